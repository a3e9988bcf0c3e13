#include "gui/Screenshots.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <string>
#include <utility>

#include "form/Dialogs.h"
#include "gui/MainWindow.h"
#include "gui/QtText.h"
#include "gui/SavesController.h"

namespace tolvane::gui {

namespace {

// The answer of the rules dialog: the folder's rules file.
struct RulesAnswer : form::Dialogs {
  explicit RulesAnswer(std::string file) : rules(std::move(file)) {}
  std::string AskRulesFile(const std::string& /*start*/) override { return rules; }
  std::string rules;
};

// A click on the button of a control, as the user's.
void Click(const MainWindow& window, const form::Control& control) {
  if (auto* button = qobject_cast<QAbstractButton*>(window.Widgets().WidgetOf(control))) button->click();
}

}  // namespace

Screenshots::Screenshots(MainWindow& window, QString dir, QObject* parent)
    : QObject(parent), window_(window), dir_(std::move(dir)) {}

void Screenshots::Start() {
  if (!QDir().mkpath(dir_)) {
    error_ = QStringLiteral("cannot create %1").arg(dir_);
    Finish();
    return;
  }
  QTabWidget* pages = window_.Pages();
  current_ = pages->currentIndex();
  pages->setCurrentIndex(0);
  Later([this] {
    if (Save(window_.grab(), QStringLiteral("00-window"))) ShowPage(0);
  });
}

void Screenshots::Later(const std::function<void()>& next) { QTimer::singleShot(0, this, next); }

void Screenshots::WhenRead(const std::function<void()>& next) {
  SavesController& saves = window_.Saves();
  if (!saves.Reading()) {
    Later(next);
    return;
  }
  connect(
      &saves, &SavesController::ReadingEnded, this, [this, next] { WhenRead(next); }, Qt::SingleShotConnection);
}

void Screenshots::ShowPage(int p) {
  QTabWidget* pages = window_.Pages();
  if (p == pages->count()) {
    pages->setCurrentIndex(current_);
    Finish();
    return;
  }
  // A hidden page is shown just long enough to be laid out and drawn.
  visible_ = pages->isTabVisible(p);
  enabled_ = pages->isTabEnabled(p);
  pages->setTabVisible(p, true);
  pages->setTabEnabled(p, true);
  pages->setCurrentIndex(p);
  size_ = window_.size();
  // The Saves page lists the loaded save's folder, the World page steps
  // through its game: both once every row is read.
  WhenRead([this, p] {
    const form::Form& form = window_.Form();
    if (form.Pages()[size_t(p)] != &form.saves) {
      TakePage(p);
      return;
    }
    // In a window wide enough for every column.
    if (auto* table = qobject_cast<QTableView*>(window_.Widgets().WidgetOf(form.saves.table))) {
      const int hidden = table->horizontalHeader()->length() - table->viewport()->width();
      if (hidden > 0) window_.resize(std::min(window_.width() + hidden + 4, 3200), window_.height());
    }
    Later([this, p] { TakePage(p); });
  });
}

void Screenshots::TakePage(int p) {
  const QPixmap picture = window_.Pages()->widget(p)->grab();
  const form::Form& form = window_.Form();
  if (form.Pages()[size_t(p)] == &form.saves)
    TakeGrouped(p, picture);
  else
    EndPage(p, picture, {});
}

// The Saves page grouped by game and judged by the folder's
// "event-rules.json" (when it has one), as the user's clicks get there, in
// a window 1280 pixels wide; the page is left as it was.
void Screenshots::TakeGrouped(int p, const QPixmap& picture) {
  const form::SavesPage& page = window_.Form().saves;
  const QString rules = QDir(QPath(page.Folder())).filePath(QStringLiteral("event-rules.json"));
  if (QFileInfo::exists(rules)) {
    RulesAnswer answer(rules.toStdString());
    form::Dialogs* before = window_.SetDialogs(&answer);
    Click(window_, page.openRules);
    window_.SetDialogs(before);
  }
  // Grouped, the columns a referee reads come first: a common screen's
  // width shows them.
  window_.resize(std::max(size_.width(), 1280), window_.height());
  Click(window_, page.groupByGame);
  Later([this, p, picture] {
    const QPixmap grouped = window_.Pages()->widget(p)->grab();
    const form::SavesPage& saves = window_.Form().saves;
    Click(window_, saves.groupByGame);
    if (saves.dropRules.Enabled()) Click(window_, saves.dropRules);
    Later([this, p, picture, grouped] { EndPage(p, picture, grouped); });
  });
}

void Screenshots::EndPage(int p, const QPixmap& picture, const QPixmap& grouped) {
  QTabWidget* pages = window_.Pages();
  window_.resize(size_);
  pages->setTabEnabled(p, enabled_);
  pages->setTabVisible(p, visible_);
  const QString name = QStringLiteral("%1-%2")
                           .arg(p + 1, 2, 10, QLatin1Char('0'))
                           .arg(pages->tabText(p).toLower().replace(QLatin1Char(' '), QLatin1Char('-')));
  if (!Save(picture, name)) return;
  if (!grouped.isNull() && !Save(grouped, name + QStringLiteral("-grouped"))) return;
  ShowPage(p + 1);
}

// Written whole: the picture that was there stays until the new one is
// complete. A failure ends the pictures.
bool Screenshots::Save(const QPixmap& picture, const QString& name) {
  const QString path = QDir(dir_).filePath(name + QStringLiteral(".png"));
  QSaveFile file(path);
  if (picture.isNull() || !file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) {
    error_ = QStringLiteral("cannot write %1").arg(path);
    window_.Pages()->setCurrentIndex(current_);
    Finish();
    return false;
  }
  written_ << path;
  return true;
}

void Screenshots::Finish() { Q_EMIT Finished(written_, error_); }

}  // namespace tolvane::gui
