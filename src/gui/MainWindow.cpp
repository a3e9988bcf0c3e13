#include "gui/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <initializer_list>

#include "gui/EditFocus.h"
#include "gui/FileDialogs.h"
#include "gui/PageKeys.h"
#include "gui/Pages.h"
#include "gui/QtText.h"
#include "gui/SavesController.h"
#include "gui/UserGuide.h"
#include "version/Version.h"

namespace tolvane::gui {

namespace {

// The one local file of a drag, or "" when it carries anything else.
QString DroppedFile(const QMimeData* data) {
  if (!data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return {};
  return data->urls().front().toLocalFile();
}

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kLastFolderKey = QStringLiteral("lastFolder");
const QString kRulesFileKey = QStringLiteral("saves/rulesFile");

QString Title() { return QStringLiteral("Tolvane (version %1)").arg(QString::fromLatin1(kVersion)); }

}  // namespace

// The form's questions, passed on to whoever answers them (the window's
// dialogs, or the answers tests give), and its notes, shown in the status
// bar after the action.
struct MainWindow::Asking : form::Dialogs {
  Asking(MainWindow& owner, form::Dialogs* answering) : window(owner), answers(answering) {}
  std::string AskOpenFile() override { return answers->AskOpenFile(); }
  std::string AskFolder(const std::string& start) override { return answers->AskFolder(start); }
  form::SaveFileAnswer AskSaveFile(const form::SaveFileRequest& request) override {
    return answers->AskSaveFile(request);
  }
  std::string AskRulesFile(const std::string& start) override { return answers->AskRulesFile(start); }
  void Notify(const std::string& text) override {
    answers->Notify(text);
    window.note_ = Q(text);
    window.writtenFolder_.clear();
  }
  void NotifyWritten(const std::string& text, const std::string& path) override {
    answers->NotifyWritten(text, path);
    window.note_ = Q(text);
    window.writtenFolder_ = QFileInfo(Q(path)).absolutePath();
  }
  // The clipboard is the system's, whoever answers the questions.
  void CopyText(const std::string& text, const std::string& mediaType) override {
    auto* data = new QMimeData;
    if (!mediaType.empty()) data->setData(Q(mediaType), QByteArray::fromStdString(text));
    data->setText(Q(text));
    QApplication::clipboard()->setMimeData(data);
  }
  MainWindow& window;
  form::Dialogs* answers;  // the window's file dialogs, or the answers that replace them
};

QString AboutText() {
  return QStringLiteral(
             "<h3>Tolvane %1</h3>"
             "<p>Shows everything a saved game holds: settings, leaders and teams, the replay, histories, "
             "research, cities, reloads and the score calculators. Saves are only read, never changed.</p>"
             "<p>Built with Qt %2, running on Qt %3.</p>"
             "<p>Released under the MIT licence (see LICENSE).</p>")
      .arg(QString::fromLatin1(kVersion), QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()));
}

MainWindow::MainWindow(const QString& settingsFile, QWidget* parent)
    : QMainWindow(parent),
      settings_(settingsFile.isEmpty() ? std::make_unique<QSettings>()
                                       : std::make_unique<QSettings>(settingsFile, QSettings::IniFormat)),
      recent_(new RecentFiles(*settings_, this)),
      form_(std::make_unique<form::Form>()),
      binder_(new Binder([this](const Action& action) { Run(action); }, this)),
      jobs_(new JobRunner([this](const JobRunner::Ticket& ticket, const form::JobEnd& end) { EndJob(ticket, end); },
                          this)),
      fileDialogs_(std::make_unique<FileDialogs>(this, [this] { return LastFolder(); })),
      asking_(std::make_unique<Asking>(*this, fileDialogs_.get())) {
  setWindowTitle(Title());
  setWindowIcon(QIcon(QStringLiteral(":/tolvane.svg")));
  messageBox_ = [this](const QString& text) { QMessageBox::warning(this, QApplication::applicationName(), text); };
  form_->SetDialogs(asking_.get());
  form_->SetJobRunner([this](form::Job job) { StartJob(std::move(job)); });

  // The pages' widgets keep what the user arranges in them (the Saves
  // page's columns) in the window's settings.
  binder_->KeepViewsIn(settings_.get());
  pages_ = new QTabWidget;
  pages_->setObjectName(QStringLiteral("PageControls"));
  // One tab per page of the form, in its order.
  for (form::Page* page : form_->Pages())
    pages_->addTab(kit::Scrolling(BuildPage(*binder_, *page)), QString::fromStdString(page->Caption()));

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(TopRow());
  layout->addWidget(pages_, 1);
  setCentralWidget(central);
  AddPageKeys(this, pages_);
  SelectOnlyWhenTabbedInto(this);
  statusBar();

  // Files are dropped on the window as a whole, not into an edit.
  for (QWidget* child : findChildren<QWidget*>()) child->setAcceptDrops(false);
  setAcceptDrops(true);

  saves_ = new SavesController(*this, *form_, *binder_, *jobs_,
                               [this](const Action& action) { Run(action, /*byUser=*/false); });
  // While a save loads: its name and Cancel (or Escape) in the status bar;
  // while a file is written, its name, the progress and Cancel.
  loadingText_ = new QLabel;
  loadingText_->setObjectName(QStringLiteral("LoadingL"));
  loadCancel_ = new QPushButton(QStringLiteral("Cancel"));
  loadCancel_->setObjectName(QStringLiteral("LoadCancelButton"));
  loadCancel_->setToolTip(QStringLiteral("Stop loading (Esc)"));
  connect(loadCancel_, &QPushButton::clicked, this, &MainWindow::CancelLoad);
  loadEscape_ = new QShortcut(QKeySequence(Qt::Key_Escape), loadCancel_);
  connect(loadEscape_, &QShortcut::activated, loadCancel_, &QPushButton::click);
  writingText_ = new QLabel;
  writingText_->setObjectName(QStringLiteral("WritingL"));
  writingBar_ = new QProgressBar;
  writingBar_->setObjectName(QStringLiteral("WriteProgressBar"));
  writingBar_->setMaximumWidth(Binder::Scaled(120));
  writingBar_->setTextVisible(false);
  writeCancel_ = new QPushButton(QStringLiteral("Cancel"));
  writeCancel_->setObjectName(QStringLiteral("WriteCancelButton"));
  writeCancel_->setToolTip(QStringLiteral("Stop writing (Esc)"));
  connect(writeCancel_, &QPushButton::clicked, this, &MainWindow::CancelWrite);
  writeEscape_ = new QShortcut(QKeySequence(Qt::Key_Escape), writeCancel_);
  connect(writeEscape_, &QShortcut::activated, writeCancel_, &QPushButton::click);
  for (QWidget* widget :
       std::initializer_list<QWidget*>{loadingText_, loadCancel_, writingText_, writingBar_, writeCancel_})
    statusBar()->addPermanentWidget(widget);
  // After a file is written, its note and a button that opens its folder,
  // both until the next message.
  openWritten_ = new QPushButton(QStringLiteral("Open Folder"));
  openWritten_->setObjectName(QStringLiteral("OpenWrittenFolderButton"));
  openWritten_->setFocusPolicy(Qt::NoFocus);
  openWritten_->hide();
  statusBar()->addPermanentWidget(openWritten_);
  connect(openWritten_, &QPushButton::clicked, this, [this] {
    QDesktopServices::openUrl(QUrl::fromLocalFile(openWritten_->property("folder").toString()));
  });
  connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
    if (message != openWritten_->property("note").toString()) openWritten_->hide();
  });
  connect(jobs_, &JobRunner::RunningChanged, this, &MainWindow::ShowJobs);
  connect(jobs_, &JobRunner::Progressed, this, [this](form::JobKind kind, qint64 done, qint64 total) {
    if (kind != form::JobKind::Write) return;
    writingBar_->setRange(0, int(total));
    writingBar_->setValue(int(done));
  });
  ShowJobs();
  CreateMenus();
  // The form learns the page shown: the Saves page and the World page have
  // the loaded save's folder read.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index >= 0 && size_t(index) < form_->Pages().size())
      Run([this, index] { form_->ShowPage(*form_->Pages()[size_t(index)]); }, /*byUser=*/false);
  });

  binder_->Refresh(/*all=*/true);
  Refresh();
  pages_->setCurrentIndex(0);
  // The Saves page judges by the rules file of the last run; one that is
  // gone or refused now is named in the status bar and forgotten.
  if (const QString rules = settings_->value(kRulesFileKey).toString(); !rules.isEmpty())
    Run([this, rules] { form_->saves.OpenRules(std::filesystem::path(rules.toStdU16String())); }, /*byUser=*/false);
  if (form_->saves.RulesPath().empty()) settings_->remove(kRulesFileKey);
  binder_->Watch(form_->saves.rulesFile, [this] {
    const std::filesystem::path& rules = form_->saves.RulesPath();
    if (rules.empty())
      settings_->remove(kRulesFileKey);
    else
      settings_->setValue(kRulesFileKey, QString::fromStdU16String(rules.u16string()));
  });
  // The size the window had when it was closed last, or else the design's
  // size, never more than the screen holds.
  if (!restoreGeometry(settings_->value(kGeometryKey).toByteArray())) {
    QSize size(900, 650);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
  }
}

QString MainWindow::LastFolder() const { return settings_->value(kLastFolderKey).toString(); }

void MainWindow::Remember() {
  const QString path = QString::fromStdString(form_->LoadedPath());
  const QFileInfo file(path);
  reload_->setEnabled(true);
  setWindowFilePath(file.absoluteFilePath());
  setWindowTitle(file.fileName() + QStringLiteral(" — ") + Title());
  settings_->setValue(kLastFolderKey, file.absolutePath());
  recent_->Add(path);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  settings_->setValue(kGeometryKey, saveGeometry());
  QMainWindow::closeEvent(event);
}

// The widgets read the form until they are gone: they go first, and the
// focus that leaves them on the way is no action of the user. The jobs under
// way end before the form goes.
MainWindow::~MainWindow() {
  running_ = true;
  delete saves_;
  delete takeCentralWidget();
  delete jobs_;
}

form::Dialogs* MainWindow::SetDialogs(form::Dialogs* dialogs) {
  form::Dialogs* before = asking_->answers == fileDialogs_.get() ? nullptr : asking_->answers;
  asking_->answers = dialogs ? dialogs : fileDialogs_.get();
  return before;
}

// The File menu (opening, the folder's saves, quitting) and the Help menu.
void MainWindow::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* open =
      file->addAction(QStringLiteral("&Open…"), this, [this] { Run([this] { form_->fileBar.loadFile.Click(); }); });
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  recentMenu_ = file->addMenu(QStringLiteral("Open &Recent"));
  connect(recent_, &RecentFiles::Changed, this, &MainWindow::FillRecentMenu);
  FillRecentMenu();
  reload_ = file->addAction(QStringLiteral("Re&load"), this, [this] { Run([this] { form_->Reload(); }); });
  reload_->setShortcut(QKeySequence(Qt::Key_F5));
  reload_->setEnabled(false);
  file->addSeparator();
  file->addAction(saves_->OpenFolderAction());
  file->addAction(saves_->SaveTableAction());
  // The loaded save's pages as one HTML page.
  file->addAction(QStringLiteral("Export &HTML…"), this, [this] { Run([this] { form_->ExportHtml(); }); });
  file->addSeparator();
  file->addAction(saves_->NextSaveAction());
  file->addAction(saves_->PreviousSaveAction());
  file->addSeparator();
  QAction* quit = file->addAction(QStringLiteral("&Quit"), this, &QWidget::close);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // The keys work wherever the focus is in the window, menu bar shown or not.
  for (QAction* action : {open, reload_, quit}) addAction(action);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  QAction* guide = help->addAction(QStringLiteral("&User Guide"), this, [this] { ShowUserGuide(this); });
  guide->setShortcut(QKeySequence::HelpContents);
  addAction(guide);
  help->addAction(QStringLiteral("&About Tolvane"), this,
                  [this] { QMessageBox::about(this, QStringLiteral("About Tolvane"), AboutText()); });
}

// The recent saves, newest first, numbered for the keyboard; "Clear" empties
// the list. A save that is gone when chosen leaves the list.
void MainWindow::FillRecentMenu() {
  recentMenu_->clear();
  const QStringList& files = recent_->Files();
  for (int i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
    recentMenu_->addAction(number + QLatin1Char(' ') + QDir::toNativeSeparators(path), this,
                           [this, path] { Run([this, path] { form_->Load(path.toStdString()); }); });
  }
  recentMenu_->addSeparator();
  QAction* clear = recentMenu_->addAction(QStringLiteral("&Clear"), recent_, &RecentFiles::Clear);
  clear->setEnabled(!files.isEmpty());
}

QWidget* MainWindow::TopRow() {
  auto* top = new QWidget;
  auto* grid = new QGridLayout(top);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(4);
  // Two lines: the path, then the buttons with the file's date between them.
  form::FileBar& bar = form_->fileBar;
  grid->addWidget(binder_->Caption(bar.savePath), 0, 0);
  QLineEdit* path = binder_->Edit(bar.savePath);
  // Enter in the path loads the path typed; the empty window says how to
  // open a save.
  path->setPlaceholderText(QStringLiteral("Drop a save onto the window, or open one with Ctrl+O"));
  connect(path, &QLineEdit::returnPressed, this, [this, path] {
    const QString typed = path->text().trimmed();
    if (!typed.isEmpty()) Run([this, typed] { form_->Load(typed.toStdString()); });
  });
  grid->addWidget(path, 0, 1, 1, 5);
  QPushButton* load = loadButton_ = binder_->Button(bar.loadFile);
  QPushButton* save = binder_->Button(bar.saveFile);
  for (QPushButton* button : {load, save}) button->setMinimumWidth(Binder::Scaled(93));
  grid->addWidget(load, 1, 1);
  grid->addWidget(binder_->Caption(bar.fileDate), 1, 2, Qt::AlignRight);
  grid->addWidget(binder_->Edit(bar.fileDate, 18), 1, 3);
  grid->addWidget(save, 1, 5);
  grid->setColumnStretch(4, 1);
  // A save that hides pages says so over them; the line is gone otherwise.
  QLabel* note = binder_->Label(bar.viewNote);
  note->setTextFormat(Qt::PlainText);
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("QLabel { background: #FFF4C8; border: 1px solid #C8A000; padding: 3px; }"));
  binder_->Watch(bar.viewNote, [note, &bar] { note->setVisible(!bar.viewNote.Text().empty()); });
  grid->addWidget(note, 2, 0, 1, 6);
  return top;
}

bool MainWindow::Run(const Action& action, bool byUser) {
  // A handler runs to completion before the next; a focus change that the
  // refresh itself causes is no action of the user.
  if (running_) {
    if (!byUser) waiting_.push_back([this, action] { Run(action, /*byUser=*/false); });
    return false;
  }
  running_ = true;
  note_.clear();
  const size_t before = form_->Messages().size();
  QString failure;
  try {
    action();
    saves_->AfterAction();
  } catch (...) {
    // A fault of a handler ends the handler, not the program.
    failure = Q(form::FailureReason(std::current_exception()));
  }
  Refresh();
  running_ = false;
  // The program's own actions (rows that arrive) leave the status bar alone
  // unless they have something to say.
  if (byUser || form_->Messages().size() > before) ShowMessages(before);
  ShowNote();
  if (!failure.isEmpty()) messageBox_(failure);
  RunWaiting();
  return true;
}

void MainWindow::ShowNote() {
  if (note_.isEmpty()) return;
  // The note of a file written stays longer, with its folder's button.
  openWritten_->setProperty("note", note_);
  openWritten_->setProperty("folder", writtenFolder_);
  statusBar()->showMessage(note_, writtenFolder_.isEmpty() ? 5000 : 15000);
  openWritten_->setVisible(!writtenFolder_.isEmpty());
  note_.clear();
  writtenFolder_.clear();
}

void MainWindow::RunWaiting() {
  while (!running_ && !waiting_.empty()) {
    const std::function<void()> work = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    work();
  }
}

void MainWindow::Refresh() {
  binder_->Refresh();
  tabsVisible_.resize(size_t(pages_->count()), -1);
  for (int p = 0; p < pages_->count(); ++p) {
    // A tab follows its page when the page is shown or hidden (a picture of
    // a hidden page opens its tab meanwhile). A hidden tab is disabled too,
    // or the keyboard would still step onto it. The last tab is only
    // disabled: Qt's tab bar (6.4) scrolls its tabs out of place while its
    // last tab is hidden.
    const bool visible = form_->Pages()[size_t(p)]->Visible();
    if (tabsVisible_[size_t(p)] == int(visible)) continue;
    tabsVisible_[size_t(p)] = int(visible);
    const bool shown = visible || p == pages_->count() - 1;
    if (pages_->isTabVisible(p) != shown) pages_->setTabVisible(p, shown);
    if (pages_->isTabEnabled(p) != visible) pages_->setTabEnabled(p, visible);
  }
}

// A failure (a save not loaded, a file not written) stops the user in a
// message box; the other messages, such as the calculators', which arise
// while typing, go to the status bar and leave the typing alone. A
// calculator's message names the field it refuses and stays as long as that
// field is still marked.
void MainWindow::ShowMessages(size_t from) {
  const auto& messages = form_->Messages();
  auto text = [this, &messages](size_t i) {
    const QString message = Q(messages[i]);
    const form::Edit* field = form_->FieldOfMessage(i);
    if (!field) return message;
    const QString title = Q(field->Title());
    return message.startsWith(title) ? message : title + QStringLiteral(": ") + message;
  };
  QStringList failures, others;
  for (size_t i = from; i < messages.size(); ++i) (form_->IsFailure(i) ? failures : others) << text(i);
  if (!others.isEmpty()) {
    statusBar()->showMessage(others.join(QStringLiteral("; ")));
  } else {
    statusBar()->clearMessage();
    for (size_t i = messages.size(); i-- > 0;)
      if (const form::Edit* field = form_->FieldOfMessage(i); field && field->Marked()) {
        statusBar()->showMessage(text(i));
        break;
      }
  }
  if (!failures.isEmpty()) messageBox_(failures.join('\n'));
}

void MainWindow::ShowTab(const form::Page& page) {
  const auto& all = form_->Pages();
  pages_->setCurrentIndex(int(std::find(all.begin(), all.end(), &page) - all.begin()));
}

void MainWindow::StartLoad(const QString& path) { form_->Load(path.toStdString()); }

bool MainWindow::Loading() const { return jobs_->Running(form::JobKind::Load); }

bool MainWindow::Writing() const { return jobs_->Running(form::JobKind::Write); }

void MainWindow::CancelLoad() {
  if (!Loading()) return;
  jobs_->Cancel(form::JobKind::Load);
  Run([this, file = loadingFile_] { form_->LoadCancelled(file.toStdString()); }, /*byUser=*/false);
  Q_EMIT LoadFinished(false);
}

void MainWindow::CancelWrite() {
  if (!Writing()) return;
  jobs_->Cancel(form::JobKind::Write);
  Q_EMIT WriteFinished(false);
}

void MainWindow::StartJob(form::Job job) {
  const form::JobKind kind = job.kind;
  const QString name = QFileInfo(Q(job.file)).fileName();
  if (kind == form::JobKind::Load) {
    loadingFile_ = Q(job.file);
    loadingText_->setText(QStringLiteral("Loading %1…").arg(name));
  } else if (kind == form::JobKind::Write) {
    writingText_->setText(QStringLiteral("Writing %1…").arg(name));
    writingBar_->setRange(0, 0);  // busy until the work tells how far it has come
  }
  jobs_->Run(std::move(job));
}

void MainWindow::ShowJobs() {
  const bool loading = Loading(), writing = Writing();
  loadingText_->setVisible(loading);
  loadCancel_->setVisible(loading);
  for (QWidget* widget : std::initializer_list<QWidget*>{writingText_, writingBar_, writeCancel_})
    widget->setVisible(writing);
  // Escape is the load's while it runs, then the write's, then the reading's.
  loadEscape_->setEnabled(loading);
  writeEscape_->setEnabled(writing && !loading);
  saves_->SetEscapeCancels(!loading && !writing);
}

void MainWindow::EndJob(const JobRunner::Ticket& ticket, const form::JobEnd& end) {
  // A dialog open in an action holds the form: the job ends after it, if it
  // is still wanted then.
  if (running_) {
    waiting_.push_back([this, ticket, end] { EndJob(ticket, end); });
    return;
  }
  if (!jobs_->Current(ticket)) return;
  running_ = true;
  note_.clear();
  const size_t before = form_->Messages().size();
  bool done = false;
  QString failure;
  try {
    done = end();
    saves_->AfterAction();
  } catch (...) {
    failure = Q(form::FailureReason(std::current_exception()));
  }
  Refresh();
  running_ = false;
  ShowMessages(before);
  ShowNote();
  if (!failure.isEmpty()) messageBox_(failure);
  AfterJob(ticket.kind, done);
  RunWaiting();
}

void MainWindow::AfterJob(form::JobKind kind, bool done) {
  switch (kind) {
    case form::JobKind::Load:
      if (done)
        Remember();
      else if (!QFileInfo::exists(loadingFile_))
        recent_->Remove(loadingFile_);  // a save that is gone leaves the recent ones
      Q_EMIT LoadFinished(done);
      break;
    case form::JobKind::Compare:
      if (done) {
        // A new comparison is read from its top: the saves and the verdict.
        ShowTab(form_->compare);
        if (auto* area = qobject_cast<QScrollArea*>(pages_->currentWidget())) area->verticalScrollBar()->setValue(0);
      }
      Q_EMIT ComparisonFinished(done);
      break;
    case form::JobKind::Write:
      Q_EMIT WriteFinished(done);
      break;
    case form::JobKind::Rows:
      break;
  }
}

void MainWindow::OpenAtStart(const QStringList& paths) {
  if (paths.isEmpty()) return;
  QTimer::singleShot(0, this, [this, path = paths.front()] { StartLoad(path); });
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // At first the focus rests on "Load File": Enter or Space opens a save.
  if (!event->spontaneous() && !shown_) {
    shown_ = true;
    loadButton_->setFocus();
  }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // With Shift held, the loaded save is compared with the dropped one.
  if (event->modifiers().testFlag(Qt::ShiftModifier) && form_->Loaded()) {
    Run([this, path] { form_->CompareWithLoaded(path.toStdString()); });
    return;
  }
  Run([this, path] { form_->Load(path.toStdString()); });
}

}  // namespace tolvane::gui
