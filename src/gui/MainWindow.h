// The main window: the File menu, the file controls on top, the pages below,
// each widget bound to its control of the form (form::Form). The window only
// draws the form and passes the user's actions on to it.
#pragma once

#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "form/Form.h"
#include "gui/Binder.h"
#include "gui/JobRunner.h"
#include "gui/RecentFiles.h"

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QShortcut;
class QTabWidget;

namespace tolvane::gui {

class FileDialogs;
class SavesController;

// The Help menu's "About Tolvane": version, Qt's version and the licence.
QString AboutText();

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The window remembers its geometry, the last folder, the recent files and
  // the Saves page's rules file in the user's settings, or in `settingsFile`
  // (an INI file) when given.
  explicit MainWindow(const QString& settingsFile = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Every load (chosen, typed, dropped, recent, Reload, Next/Previous) is
  // the form's job: the window reads the save on a worker thread while it
  // takes input, with "Loading NAME…" and Cancel in the status bar, then
  // shows it; a save that cannot be read shows its message in a message box
  // and leaves the pages as they were. A load started while another runs
  // replaces it: the older one's result is dropped. LoadFinished tells how
  // the load ended. A comparison runs alike (ComparisonFinished), and so
  // does a long write, with "Writing NAME…", its progress and Cancel
  // (WriteFinished).
  void StartLoad(const QString& path);
  // Stops the load under way (Cancel, Escape): its result is dropped.
  void CancelLoad();
  bool Loading() const;
  // Stops the write under way (its Cancel): nothing is written.
  void CancelWrite();
  bool Writing() const;
  // The saves named on the command line ("Open with" of a file manager):
  // the first is loaded as soon as the window is up.
  void OpenAtStart(const QStringList& paths);

  const form::Form& Form() const { return *form_; }
  form::Form& Form() { return *form_; }
  QTabWidget* Pages() const { return pages_; }
  RecentFiles& Recent() { return *recent_; }
  // The folder the open dialog starts in: the last one a save was opened from.
  QString LastFolder() const;
  // The Saves page's folder, its reading and its actions.
  SavesController& Saves() const { return *saves_; }
  // The runner of the form's jobs.
  const JobRunner& Jobs() const { return *jobs_; }

  // How the window tells the user of a failure (a save not loaded, a file
  // not written): a message box unless replaced, e.g. by tests or the
  // picture run.
  void SetMessageBox(std::function<void(const QString&)> show) { messageBox_ = std::move(show); }
  // Who answers the form's questions (the file to open or write, the
  // folder, the rules file): the window's file dialogs, unless replaced by
  // tests or the picture run (nullptr: the dialogs again). The notes go to
  // the status bar all the same. Returns the one it replaces (nullptr for
  // the dialogs).
  form::Dialogs* SetDialogs(form::Dialogs* dialogs);
  // The widgets of the form's controls.
  const Binder& Widgets() const { return *binder_; }
  // Makes the page's tab the current one.
  void ShowTab(const form::Page& page);

 Q_SIGNALS:
  // A load ended: true when its save is shown. A load replaced by a newer
  // one ends without a signal of its own; a cancelled one with false.
  void LoadFinished(bool loaded);
  // A comparison ended: true when both saves loaded and the Compare page
  // shows them.
  void ComparisonFinished(bool compared);
  // A write run as a job ended: true when the file was written; false when
  // it failed or was cancelled.
  void WriteFinished(bool written);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QWidget* TopRow();
  void CreateMenus();
  void FillRecentMenu();
  struct Asking;

  // Runs one action of the user, then brings the widgets and the tabs up to
  // the form's state and shows the messages the action added (an action of
  // the user's clears the status bar of older ones). While another action
  // is under way (a dialog open in it, say) the user's action is not run
  // (it is the refresh's own echo, or the dialog holds the input) and the
  // program's own work waits until that action ends. True when it ran.
  bool Run(const Action& action, bool byUser = true);
  // Runs the work that waited for an action to end.
  void RunWaiting();
  // The form's job runner: the job's work on a worker thread.
  void StartJob(form::Job job);
  // A job's end, as an action of the program (after the action under way,
  // and only while its ticket is current then); then what the window does
  // after a job of that kind.
  void EndJob(const JobRunner::Ticket& ticket, const form::JobEnd& end);
  void AfterJob(form::JobKind kind, bool done);
  // The status bar's job lines as the jobs run; Escape stops the load, else
  // the write, else the Saves page's reading.
  void ShowJobs();
  void Refresh();
  // The messages from `from` on: failures in a message box, the others in
  // the status bar.
  void ShowMessages(size_t from);
  // The note of the action that ended, for a while (a file written: with
  // the button that opens its folder).
  void ShowNote();

  // After a load: the title names the loaded file, and it heads the recent ones.
  void Remember();

  std::unique_ptr<QSettings> settings_;
  RecentFiles* recent_;
  std::unique_ptr<form::Form> form_;
  Binder* binder_;
  JobRunner* jobs_;
  SavesController* saves_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QPushButton* loadButton_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QAction* reload_ = nullptr;
  // While a save loads: its name and Cancel; while a file is written: its
  // name, the progress and Cancel.
  QLabel* loadingText_ = nullptr;
  QPushButton* loadCancel_ = nullptr;
  QLabel* writingText_ = nullptr;
  QProgressBar* writingBar_ = nullptr;
  QPushButton* writeCancel_ = nullptr;
  QShortcut* loadEscape_ = nullptr;
  QShortcut* writeEscape_ = nullptr;
  QString loadingFile_;  // the file of the load under way, for the recent files
  std::unique_ptr<FileDialogs> fileDialogs_;
  std::unique_ptr<Asking> asking_;
  std::function<void(const QString&)> messageBox_;
  QString note_;           // a note of the action under way for the status bar
  QString writtenFolder_;  // the folder of the file the note says was written
  QPushButton* openWritten_ = nullptr;
  bool running_ = false;
  std::vector<std::function<void()>> waiting_;  // the program's work waiting for an action to end
  std::vector<int> tabsVisible_;                // each page's visibility as its tab last took it (-1: not yet)
  bool shown_ = false;
};

}  // namespace tolvane::gui
