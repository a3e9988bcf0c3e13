// The main window's logic without a toolkit: the file bar and the pages
// (each a class of its own under form/pages), the loaded save, and the
// messages shown to the user.
//
// A view (the Qt window, tolvane-report) reads the pages' controls and
// passes the user's actions on to them; it never fills a control itself.
// Handlers run to completion; a failure for the user (a text that is no
// number, a score without a value, a save that cannot be read) ends up in
// Messages().
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Model.h"
#include "form/Dialogs.h"
#include "form/Jobs.h"
#include "form/LoadedSave.h"
#include "form/MessageLog.h"
#include "form/SaveComparison.h"
#include "form/pages/AttitudesPage.h"
#include "form/pages/BasePage.h"
#include "form/pages/CitiesPage.h"
#include "form/pages/ComparePage.h"
#include "form/pages/FileBar.h"
#include "form/pages/GraphPage.h"
#include "form/pages/HeaderPage.h"
#include "form/pages/KavrelPage.h"
#include "form/pages/LeadersPage.h"
#include "form/pages/MapPage.h"
#include "form/pages/PlayerLogPage.h"
#include "form/pages/PlayerPage.h"
#include "form/pages/ReloadsPage.h"
#include "form/pages/ReplayPage.h"
#include "form/pages/SavesPage.h"
#include "form/pages/TeamsPage.h"
#include "form/pages/WorldPage.h"
#include "save/SaveFile.h"

namespace tolvane::form {

// What the form's jobs do apart from the form: read a save, read the two
// saves of a comparison, write a timelapse. A test replaces a part to see a
// job wait or fail.
struct JobWork {
  std::function<LoadOutcome(const std::string& path, const ScoreFactors& factors)> load = TryLoadSave;
  std::function<SavesToCompare(const std::string& first, const std::string& second, const CalculatorSettings& settings)>
      compare = LoadForComparison;
  std::function<void(const std::string& path, const TimelapseRequest& request, const std::stop_token& stop,
                     const JobProgress& progress)>
      writeTimelapse = WorldPage::WriteTimelapse;
};

// The saves of the Saves page that a reading takes on, the settings to
// score them with, and the page's reading round they belong to.
struct RowsToRead {
  std::vector<std::filesystem::path> saves;
  CalculatorSettings settings;
  uint64_t round = 0;
};

class Form {
  // Declared before the pages, which show them.
  MessageLog messages_;
  // The save the pages show, set as a whole by a successful load only: an
  // empty game without a path until the first load.
  LoadedSave shown_;
  Analysis& analysis_ = shown_.analysis;
  // Its facts, taken at each load.
  SaveFacts facts_;
  bool loaded_ = false;
  // Filled by the pages declared below.
  PageList pages_{analysis_, facts_, messages_};

 public:
  Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  FileBar fileBar;
  // The pages, each declared once, in tab order: the window's tabs, the
  // fill on every load and the report follow this list.
  BasePage base{pages_};
  HeaderPage header{pages_};
  MapPage map{pages_};
  WorldPage world{pages_};
  LeadersPage leaders{pages_};
  TeamsPage teams{pages_};
  ReplayPage replay{pages_};
  GraphPage graph{pages_};
  PlayerLogPage playerLog{pages_};
  ReloadsPage reloads{pages_};
  PlayerPage player{pages_};
  KavrelPage kavrel{pages_};
  CitiesPage cities{pages_};
  AttitudesPage attitudes{pages_};
  SavesPage saves{pages_};
  ComparePage compare{pages_};

  // The pages in tab order.
  const std::vector<Page*>& Pages() const { return pages_.All(); }
  // Every control: the file bar's, then the pages' in tab order.
  const std::vector<Control*>& Controls() const { return all_.All(); }
  // The control of that window name, or nullptr.
  const Control* Find(std::string_view name) const { return all_.Find(name); }
  // Every message shown to the user, oldest first.
  const std::vector<std::string>& Messages() const { return messages_.All(); }
  // The input whose text message i refuses, or nullptr.
  const Edit* FieldOfMessage(size_t i) const { return messages_.FieldOf(i); }

  // --- The user's actions on a control named by its window name, as
  // tolvane-report gives them. Each runs the handler the window binds to that
  // action. A name that is not a control of the right kind throws
  // std::invalid_argument; an item the combo box does not hold throws
  // std::out_of_range. Nothing changes then.
  // The user changes the text of an edit (its change handler runs).
  void SetEditText(std::string_view name, std::string text);
  // The focus leaves an edit (its exit handler runs).
  void ExitEdit(std::string_view name);
  // The user picks item `index` of a combo box (its change handler runs).
  void SelectItem(std::string_view name, int index);
  // The user types a text into a combo box: no item is selected any more
  // (index -1) and its change handler runs.
  void TypeComboText(std::string_view name, std::string text);
  // The user clicks a check box: it toggles and its click handler runs.
  void ClickCheckBox(std::string_view name);
  // The user clicks a button: its click handler runs unless it is disabled.
  void ClickButton(std::string_view name);
  // The user moves a slider to `position` (its change handler runs); a
  // position outside its range throws std::out_of_range.
  void MoveSlider(std::string_view name, int position);

  // --- Where the actions ask the user (files, folders) and how the jobs
  // (a load, a comparison, a long write) run. By default every question is
  // answered "cancelled" and a job runs at once; the window asks with its
  // dialogs and runs each job's work on a worker thread, then its end here.
  void SetDialogs(Dialogs* dialogs) { dialogs_ = dialogs ? dialogs : &noDialogs_; }
  void SetJobRunner(std::function<void(Job)> run) { runJob_ = std::move(run); }
  void SetJobWork(JobWork work) { work_ = std::move(work); }

  // "Load File" with a path (typed, chosen, dropped, recent, Reload): runs
  // the load as a job.
  void Load(const std::string& path);
  // "Reload" (F5): loads the loaded save again and notes "Reloaded NAME".
  void Reload();
  // The user cancelled the load of `path`: a note says so, and the Path
  // field shows the loaded save's path again (as after a refused load).
  void LoadCancelled(const std::string& path);
  // The job of a load: reads the save at `path` apart from the form (scored
  // with the Base page's factors), then shows it (FinishLoad). Whatever the
  // reading throws is a failure of the load, named in a message.
  Job LoadJob(const std::string& path);
  // Compares two saves (UTF-8 paths, in the order given) on the Compare
  // page, the pages of the loaded save untouched; as a job.
  void Compare(const std::string& first, const std::string& second);
  Job CompareJob(const std::string& first, const std::string& second);
  // A save dropped with Shift held: the loaded save compared with it.
  void CompareWithLoaded(const std::string& dropped);
  // The second half of a comparison: shows it, or the message of the save
  // that failed. True when both saves loaded.
  bool FinishComparison(const SavesToCompare& pair);

  // --- The Saves page's folder and the next and previous save.
  // The Saves page lists the loaded save's folder, unless it lists that
  // folder already or the user opened a folder since that save was loaded.
  // True when the page lists a folder anew.
  bool FollowLoadedSave();
  // "Open Folder…" with the folder chosen: it stays on the page until the
  // next load.
  bool OpenSavesFolder(const std::string& folder);
  // The save `step` places after (1) or before (-1) the loaded one in its
  // own folder, as the Saves page orders and filters it; the page lists
  // that folder first when it lists another. None at either end.
  std::optional<std::string> NeighbourSave(int step);
  // "Next Save" / "Previous Save": loads that save, or notes that there is none.
  void StepSave(int step);
  // The window shows `page` now. The Saves page, and the World page for its
  // timelapse, list the loaded save's folder (FollowLoadedSave) while shown,
  // and after every load.
  void ShowPage(const Page& page);

  // --- The Saves page's rows, read by the window's workers.
  // The saves waiting for their rows, now being read, with the calculators'
  // settings of now.
  RowsToRead StartReadingRows();
  // The calculators' settings changed since the rows were read: the window
  // has them read again (ReadRowsAgain) once the user pauses.
  bool RowsOutdated() const;
  // Every row waits to be read again with the settings of now, the reading
  // under way of no use any more. Nothing when the rows are up to date.
  void ReadRowsAgain();

  // --- Writing files ("Save …").
  // Asks the dialogs for a file to write; a name typed without an extension
  // takes that of the file type chosen, or the request's default. "" when
  // the user cancels.
  std::string AskFileToWrite(const SaveFileRequest& request);
  // The file a "Save …" proposes: `name` after the loaded save's name, in
  // its folder ("game-world.png"); `name` alone before the first load.
  std::string ProposedFile(std::string_view name) const;
  // A "Save …" that writes at once: asks for the file, then runs `write`
  // with it (false: nothing written, a message says why). Whatever `write`
  // throws becomes a message naming the file. The path written, or "".
  std::string WriteAs(const SaveFileRequest& request, const std::function<bool(const std::string& path)>& write);

  // --- The file bar's actions.
  // "Load File" with the path the user chose (UTF-8 text, as are all paths
  // here), at once whatever runs the jobs. Reads, inflates and analyses the
  // save; only when all of it succeeds does the form show the new save. On
  // failure the message is added and nothing else changes. True on success.
  bool LoadFile(const std::string& path);
  // The second half of a load read aside (TryLoadSave with the factors of
  // the Base page): shows the save, or adds the message of its failure and
  // changes nothing else. True when the save is shown.
  bool FinishLoad(LoadOutcome outcome);
  // "Save File" (the button stays disabled): writes the decompressed image to
  // `imagePath` unless it is empty (the dialog was cancelled), then the map
  // text to `mapPath`. A file that cannot be written adds a message.
  void SaveFile(const std::string& imagePath, const std::string& mapPath);

  // "Export HTML…" (the File menu): the pages as one HTML page (FormHtml),
  // to the file the user names; a file that cannot be written adds a
  // message.
  void ExportHtml();

  // The second half of a load: shows a save read by LoadSave (with the
  // factors of Base()), its path and date in the file bar.
  void Show(LoadedSave save);
  // Takes an analysis (and the image it was made from) as the form's save:
  // every page returns to its start state (Page::Reset) and fills anew, so
  // that nothing of the previous save stays. The file bar stays as it is.
  void Show(Analysis analysis, SaveImage image);

  // The calculators' settings now, and the settings of another form for the
  // next load (the values shown stay until then).
  CalculatorSettings Calculators() const;
  void AdoptCalculators(const CalculatorSettings& settings);

  // --- What the form holds.
  bool Loaded() const { return loaded_; }
  // The save the pages show (set only by a successful load), or nullptr.
  const LoadedSave* Shown() const { return loaded_ ? &shown_ : nullptr; }
  // Its path as it was loaded (UTF-8); "" before the first load. The Path
  // field is the user's input and may hold anything else.
  const std::string& LoadedPath() const { return shown_.path; }
  // Whether message i is a failure (a save not loaded, a file not written).
  bool IsFailure(size_t i) const { return messages_.IsFailure(i); }
  const Analysis& Model() const { return analysis_; }
  const SaveImage& Image() const { return shown_.image; }
  // The text of "map.txt" for the loaded save ("y/x;" before any load).
  std::string MapText() const;

 private:
  template <typename T>
  T& Lookup(std::string_view name);

  void BindButtons();
  // Hands the World page the frames of the loaded save's game.
  void ShowGame();
  // Runs a job as the job runner runs it, or at once.
  void Run(Job job);
  // "Save Timelapse…": the game's frames written as a job.
  void SaveTimelapse();
  // The note "WHAT went to PATH" of a file written.
  void NoteWritten(const std::string& what, const std::string& path);
  // The Path field shows the loaded save's path again (after a load that
  // failed or was cancelled); with none loaded it keeps what was typed.
  void ShowLoadedPath();

  ControlList all_;
  Dialogs noDialogs_;
  Dialogs* dialogs_ = &noDialogs_;
  std::function<void(Job)> runJob_;
  JobWork work_;
  const Page* pageShown_ = &base;
  CalculatorSettings rowSettings_;  // the settings the Saves page's rows are read with
  // Loads so far, and the load whose save's folder the Saves page last
  // followed (or since which the user opened a folder).
  uint64_t loads_ = 0, followedLoad_ = 0;
};

}  // namespace tolvane::form
