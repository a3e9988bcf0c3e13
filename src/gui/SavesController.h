// The window's side of the Saves page: the File menu's entries for it, the
// progress and the Cancel button in the status bar, the folder's watch, and
// the reading of the saves on worker threads (SaveTableRun) whose rows
// come back to the page on the window's thread a batch at a time
// (RowInbox), under a ticket of the window's job runner. Which folder
// is listed, which rows are read and when they are read again are the
// form's.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "form/Form.h"
#include "gui/Binder.h"
#include "gui/JobRunner.h"

class QAction;
class QFileSystemWatcher;
class QLabel;
class QProgressBar;
class QPushButton;
class QShortcut;
class QTimer;

namespace tolvane::gui {

class MainWindow;

class SavesController : public QObject {
  Q_OBJECT
 public:
  // `run` runs the program's own work on the form as the user's actions run
  // (the widgets follow it); while an action is under way the work waits
  // for it to end.
  SavesController(MainWindow& window, form::Form& form, Binder& binder, JobRunner& jobs,
                  std::function<void(const Action&)> run);
  ~SavesController() override;

  // The File menu's actions, in menu order.
  QAction* OpenFolderAction() const { return openFolder_; }
  QAction* SaveTableAction() const { return saveTable_; }
  QAction* NextSaveAction() const { return nextSave_; }
  QAction* PreviousSaveAction() const { return previousSave_; }

  // Runs inside each action: stops a reading the page no longer wants,
  // reads the saves waiting on the page, follows a folder listed anew with
  // the watch, and has the rows read again (after a pause for more) when
  // the calculators' settings changed.
  void AfterAction();

  // Saves being read (or waiting for a reading to begin).
  bool Reading() const;
  // A reading was stopped and its workers have not ended yet (the rows they
  // still deliver are dropped).
  bool Draining() const { return !stopped_.empty(); }
  // Escape stops the reading while the Cancel button shows, unless a load
  // or a write has the key.
  void SetEscapeCancels(bool cancels);

 Q_SIGNALS:
  // The last save waiting was read (or the reading was cancelled).
  void ReadingEnded();

 private:
  struct Reader;

  // Starts reading the saves waiting on the page, when no reading runs.
  void ReadWaiting();
  // Stops the reading under way; its loads end in the background.
  void StopReading();
  // The reading under `ticket` is the one under way.
  bool Reads(const JobRunner::Ticket& ticket) const;
  void TakeRows(const JobRunner::Ticket& ticket);
  void ReaderEnded(const JobRunner::Ticket& ticket);
  // A stopped reader's threads have ended: it goes.
  void ForgetStopped(const JobRunner::Ticket& ticket);
  void Watch();
  void ShowStatus();

  MainWindow& window_;
  form::Form& form_;
  form::SavesPage& page_;
  JobRunner& jobs_;
  std::function<void(const Action&)> run_;
  QAction* openFolder_;
  QAction* saveTable_;
  QAction* nextSave_;
  QAction* previousSave_;
  QLabel* progressText_;
  QProgressBar* progressBar_;
  QPushButton* cancelButton_;
  QShortcut* escape_;
  QFileSystemWatcher* watcher_;
  QTimer* rescanTimer_;       // a folder's changes come in bursts
  QTimer* recalculateTimer_;  // so do the calculators' edits
  std::unique_ptr<Reader> reader_;
  std::vector<std::unique_ptr<Reader>> stopped_;  // cancelled readers whose loads still end
  uint64_t listing_ = 0;                          // the revision of the page's folder the watch follows
  bool wasReading_ = false;
};

}  // namespace tolvane::gui
