#include "gui/SavesController.h"

#include <QAction>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "form/exports/WorldFrame.h"
#include "games/RowInbox.h"
#include "games/SaveTableRun.h"
#include "gui/MainWindow.h"
#include "gui/QtText.h"

namespace tolvane::gui {

namespace fs = std::filesystem;

namespace {

// The most files the folder's watch follows one by one (beyond them, a file
// that changes in place shows only when the folder changes too).
constexpr qsizetype kMostWatchedFiles = 1000;

}  // namespace

// One reading: the run of workers, the rows on their way, the ticket they
// come back under and the page's reading round it serves.
struct SavesController::Reader {
  JobRunner::Ticket ticket;
  uint64_t round = 0;
  std::shared_ptr<RowInbox> inbox = std::make_shared<RowInbox>();
  std::unique_ptr<SaveTableRun> run;
};

SavesController::SavesController(MainWindow& window, form::Form& form, Binder& binder, JobRunner& jobs,
                                 std::function<void(const Action&)> run)
    : QObject(&window),
      window_(window),
      form_(form),
      page_(form.saves),
      jobs_(jobs),
      run_(std::move(run)),
      openFolder_(new QAction(QStringLiteral("Open &Folder…"), this)),
      saveTable_(new QAction(QStringLiteral("Save &Table…"), this)),
      nextSave_(new QAction(QStringLiteral("&Next Save"), this)),
      previousSave_(new QAction(QStringLiteral("&Previous Save"), this)),
      progressText_(binder.Label(form.saves.progress)),
      progressBar_(new QProgressBar),
      cancelButton_(binder.Button(form.saves.cancel, /*mnemonic=*/false)),
      watcher_(new QFileSystemWatcher(this)),
      rescanTimer_(new QTimer(this)),
      recalculateTimer_(new QTimer(this)),
      listing_(form.saves.folder.Revision()) {
  // The keys of the tab bar (Ctrl+Tab, Ctrl+PgUp and Ctrl+PgDown, with Shift
  // too) stay the tab bar's.
  openFolder_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  nextSave_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_PageDown));
  previousSave_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_PageUp));
  // The menu's entries are the page's buttons; a folder opened from the
  // menu is shown on its page.
  connect(openFolder_, &QAction::triggered, this, [this, &binder] {
    const uint64_t listed = page_.folder.Revision();
    binder.Run([this] { page_.openFolder.Click(); });
    if (page_.folder.Revision() != listed) window_.ShowTab(page_);
  });
  connect(saveTable_, &QAction::triggered, this, [this, &binder] { binder.Run([this] { page_.saveTable.Click(); }); });
  // The menu's "Save Table…" is enabled as the page's button is.
  binder.Watch(page_.saveTable, [this] { saveTable_->setEnabled(page_.saveTable.Enabled()); });
  connect(nextSave_, &QAction::triggered, this, [this, &binder] { binder.Run([this] { form_.StepSave(1); }); });
  connect(previousSave_, &QAction::triggered, this, [this, &binder] { binder.Run([this] { form_.StepSave(-1); }); });

  // The page's Cancel in the status bar, or Escape (Alt+C is the Saves
  // page's "Compare"), stops the reading: the page starts a new round.
  escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), cancelButton_);
  connect(escape_, &QShortcut::activated, cancelButton_, &QPushButton::click);
  cancelButton_->setToolTip(cancelButton_->toolTip() + QStringLiteral(" (Esc)"));

  progressBar_->setObjectName(QStringLiteral("SavesProgressBar"));
  progressBar_->setMaximumWidth(Binder::Scaled(160));
  progressBar_->setTextVisible(false);
  QStatusBar* status = window.statusBar();
  status->addPermanentWidget(progressText_);
  status->addPermanentWidget(progressBar_);
  status->addPermanentWidget(cancelButton_);

  rescanTimer_->setSingleShot(true);
  rescanTimer_->setInterval(300);
  connect(rescanTimer_, &QTimer::timeout, this, [this] {
    run_([this] {
      page_.Rescan();
      Watch();
    });
  });
  connect(watcher_, &QFileSystemWatcher::directoryChanged, rescanTimer_, qOverload<>(&QTimer::start));
  connect(watcher_, &QFileSystemWatcher::fileChanged, rescanTimer_, qOverload<>(&QTimer::start));

  recalculateTimer_->setSingleShot(true);
  recalculateTimer_->setInterval(500);
  connect(recalculateTimer_, &QTimer::timeout, this, [this] { run_([this] { form_.ReadRowsAgain(); }); });
  ShowStatus();
}

// The loads under way end first: their rows have nowhere to go.
SavesController::~SavesController() {
  StopReading();
  stopped_.clear();
}

bool SavesController::Reading() const { return reader_ != nullptr || page_.Reading(); }

void SavesController::SetEscapeCancels(bool cancels) { escape_->setEnabled(cancels); }

void SavesController::AfterAction() {
  // A reading the page no longer wants (another folder, Cancel, the rows
  // to be read again) stops; a folder listed anew moves the watch.
  if (reader_ && reader_->round != page_.ReadingRound()) StopReading();
  if (page_.folder.Revision() != listing_) {
    listing_ = page_.folder.Revision();
    Watch();
  }
  ReadWaiting();
  // New factors read the rows again once the user pauses.
  if (form_.RowsOutdated()) recalculateTimer_->start();
  ShowStatus();
  const bool reading = Reading();
  if (wasReading_ && !reading) Q_EMIT ReadingEnded();
  wasReading_ = reading;
}

void SavesController::ReadWaiting() {
  if (reader_) return;
  form::RowsToRead rows = form_.StartReadingRows();
  if (rows.saves.empty()) return;
  auto reader = std::make_unique<Reader>();
  reader->ticket = jobs_.Begin(form::JobKind::Rows);
  reader->round = rows.round;
  auto named = std::make_shared<const std::vector<fs::path>>(rows.saves);
  const std::shared_ptr<RowInbox> inbox = reader->inbox;
  const JobRunner::Ticket ticket = reader->ticket;
  reader->run = std::make_unique<SaveTableRun>(
      std::move(rows.saves), rows.settings,
      // Each row keeps its save's world frame for the World page's timelapse.
      SaveTableRun::Options{.order = SaveTableRun::Order::Completion, .background = true, .keep = form::KeepGameFrame},
      [this, inbox, named, ticket](size_t index, SaveRow row) {
        if (inbox->Add((*named)[index], std::move(row))) jobs_.Deliver(ticket, [this, ticket] { TakeRows(ticket); });
      },
      [this, ticket] {
        // The reader's threads end here: a stopped reader is let go, the
        // current one hands on its last rows.
        QMetaObject::invokeMethod(
            this, [this, ticket] { ForgetStopped(ticket); }, Qt::QueuedConnection);
        jobs_.Deliver(ticket, [this, ticket] { ReaderEnded(ticket); });
      });
  reader_ = std::move(reader);
}

void SavesController::StopReading() {
  if (!reader_) return;
  reader_->inbox->Stop();
  reader_->run->Cancel();
  jobs_.Cancel(form::JobKind::Rows);
  stopped_.push_back(std::move(reader_));
}

bool SavesController::Reads(const JobRunner::Ticket& ticket) const {
  return reader_ && reader_->ticket.number == ticket.number && jobs_.Current(ticket);
}

void SavesController::TakeRows(const JobRunner::Ticket& ticket) {
  run_([this, ticket] {
    if (!Reads(ticket)) return;
    RowInbox::Rows rows = reader_->inbox->Take();
    if (!rows.empty()) page_.SetRows(std::move(rows));
  });
}

void SavesController::ReaderEnded(const JobRunner::Ticket& ticket) {
  run_([this, ticket] {
    if (!Reads(ticket)) return;
    RowInbox::Rows rows = reader_->inbox->Take();
    if (!rows.empty()) page_.SetRows(std::move(rows));
    // The reader's threads have ended (or are ending): they join at once.
    reader_.reset();
  });
}

void SavesController::ForgetStopped(const JobRunner::Ticket& ticket) {
  std::erase_if(stopped_, [&ticket](const std::unique_ptr<Reader>& r) { return r->ticket.number == ticket.number; });
}

void SavesController::Watch() {
  QSet<QString> wanted;
  if (!page_.Folder().empty()) {
    wanted << QPath(page_.Folder());
    for (const fs::path& save : page_.Listed()) {
      if (wanted.size() > kMostWatchedFiles) break;
      wanted << QPath(save);
    }
  }
  const QStringList dirs = watcher_->directories(), files = watcher_->files();
  QSet<QString> watched(dirs.begin(), dirs.end());
  watched.unite(QSet<QString>(files.begin(), files.end()));
  const QSet<QString> gone = watched - wanted, added = wanted - watched;
  if (!gone.isEmpty()) watcher_->removePaths(gone.values());
  if (!added.isEmpty()) watcher_->addPaths(added.values());
}

void SavesController::ShowStatus() {
  const bool reading = Reading();
  progressText_->setVisible(reading);
  progressBar_->setVisible(reading);
  cancelButton_->setVisible(reading);
  progressBar_->setRange(0, int(std::max<size_t>(1, page_.ReadingTotal())));
  progressBar_->setValue(int(page_.ReadingDone()));
}

}  // namespace tolvane::gui
