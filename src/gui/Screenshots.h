// Pictures of the window's pages, for the documentation and for the tests
// that every page renders.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace tolvane::gui {

class MainWindow;

// Writes a PNG of every page, the hidden ones included ("01-base.png" ..),
// one of the whole window ("00-window.png") and one of the Saves page
// grouped by game and judged by its folder's "event-rules.json"
// ("15-saves-grouped.png") into a folder, which is created when missing.
// The pictures are taken one after another as the window's events run: a
// page once it is laid out, the Saves and World pages once the folder's
// saves are read; the window is left as it was. Finished tells the files
// written and, on a failure, the reason.
class Screenshots : public QObject {
  Q_OBJECT
 public:
  Screenshots(MainWindow& window, QString dir, QObject* parent = nullptr);
  void Start();

 Q_SIGNALS:
  void Finished(const QStringList& written, const QString& error);

 private:
  // Runs `next` once the window's events have run (the page laid out).
  void Later(const std::function<void()>& next);
  // Runs `next` once no save is being read, the events run since.
  void WhenRead(const std::function<void()>& next);
  void ShowPage(int p);
  void TakePage(int p);
  void TakeGrouped(int p, const QPixmap& picture);
  void EndPage(int p, const QPixmap& picture, const QPixmap& grouped);
  bool Save(const QPixmap& picture, const QString& name);
  void Finish();

  MainWindow& window_;
  QString dir_;
  QStringList written_;
  QString error_;
  int current_ = 0;  // the page shown before the pictures
  QSize size_;       // the window's size before a page widened it
  bool visible_ = true, enabled_ = true;
};

}  // namespace tolvane::gui
