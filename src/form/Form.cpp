/*
 * Registers every control of the file bar and pages under its name and wires their buttons to
 * actions that ask Dialogs for a file, then write, load or compare. Loads, comparisons and
 * timelapse writes become Jobs: their work reads or writes, then returns an end that applies the
 * result to the pages. Run passes each Job to runJob_ when set, else to RunAtOnce. The loaded save
 * lives in shown_; each Show bumps loads_, and followedLoad_ lets the Saves page follow that
 * save's folder at most once per load. rowSettings_ keeps the calculator settings the Saves page's
 * rows were read with.
 */
#include "form/Form.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "form/SaveComparison.h"
#include "form/exports/FormHtml.h"
#include "form/exports/MapText.h"
#include "form/pages/SaveView.h"
#include "save/FileWrite.h"
#include "save/SaveError.h"
#include "save/Utf8Path.h"

namespace tolvane::form {

// Every control of the file bar and of each page goes into all_, which is what Lookup searches by
// name; each page keeps its state here, before any save is shown.
Form::Form() {
  for (Control* c : fileBar.Controls()) all_.Add(c);
  for (Page* page : Pages()) {
    for (Control* c : page->Controls()) all_.Add(c);
    page->KeepStartState();
  }
  fileBar.saveFile.SetEnabled(false);
  // Leaving the Kavrel page's date recomputes the Base page's scores.
  kavrel.date.OnExit([this] { base.RecomputeScores(); });
  // The Saves page holds a pointer to shown_.path and so sees each new loaded path without being
  // told.
  saves.SetLoadedPath(&shown_.path);
  // The World page's timelapse follows the games of the Saves page's rows.
  saves.OnGames([this] { ShowGame(); });
  BindButtons();
  // The rows count as read with the start-up settings, so RowsOutdated stays false until a
  // calculator setting changes.
  rowSettings_ = Calculators();
}

void Form::BindButtons() {
  fileBar.loadFile.OnClick([this] {
    const std::string path = dialogs_->AskOpenFile();
    // A cancelled dialog answers "", and nothing is loaded.
    if (!path.empty()) Load(path);
  });
  // A cancelled dialog still writes "map.txt".
  fileBar.saveFile.OnClick([this] {
    // A name typed without an extension gets the filter's, so "game" becomes
    // "game.CivWarlordsSave"; SaveFile skips the image when the path is "".
    SaveFile(AskFileToWrite({"Save File", "Saves (*.CivWarlordsSave)", "", "CivWarlordsSave"}), "map.txt");
  });
  saves.openFolder.OnClick([this] {
    // The dialog starts in the folder the Saves page lists, or gets "" when none is listed.
    const std::string folder = dialogs_->AskFolder(saves.Folder().empty() ? "" : PathText(saves.Folder()));
    if (!folder.empty()) OpenSavesFolder(folder);
  });
  saves.saveTable.OnClick([this] {
    // The rows are counted before the write, so the note gives the number shown when the button
    // was pressed.
    const size_t rows = saves.ShownRows().size();
    const std::string path =
        WriteAs({"Save Table", "CSV files (*.csv)",
                 PathText(saves.Folder().empty() ? "saves.csv" : saves.Folder() / "saves.csv"), "csv"},
                [this](const std::string& file) {
                  // A throw from the write is caught in WriteAs, which reports it and answers "",
                  // so no note follows.
                  saves.WriteTable(PathFromUtf8(file));
                  return true;
                });
    if (!path.empty()) NoteWritten(fmt::format("The table of {} saves", rows), path);
  });
  // A save opened from the Saves page's rows is loaded like one chosen in the open dialog.
  saves.OnOpen([this](const std::filesystem::path& save) { Load(PathText(save)); });
  saves.exportHtml.OnClick([this] {
    const std::string path =
        WriteAs({"Export HTML", "HTML page (*.html)",
                 PathText(saves.Folder().empty() ? "games.html" : saves.Folder() / "games.html"), "html"},
                [this](const std::string& file) {
                  WriteBytes(PathFromUtf8(file), saves.GamesPage());
                  return true;
                });
    if (!path.empty()) NoteWritten("The page of the games", path);
  });
  // The Graph page's chart and its lines.
  graph.saveChart.OnClick([this] {
    // With "C:/s/game.CivWarlordsSave" loaded and an export name "scores", the proposal is
    // "C:/s/game-scores.png"; choosing the SVG type and typing "scores" gives "scores.svg".
    const std::string path = WriteAs(
        {"Save Chart", "PNG image (*.png);;SVG image (*.svg)", ProposedFile(graph.ExportName() + ".png"), "png"},
        [this](const std::string& file) {
          // The chart is given the loaded save's file name, e.g. "game.CivWarlordsSave"; with no
          // save loaded shown_.path is "" and so is the name.
          graph.SaveChart(file, PathText(PathFromUtf8(shown_.path).filename()));
          return true;
        });
    if (!path.empty()) NoteWritten("The chart", path);
  });
  // Copying asks for no file and writes no note.
  graph.copyData.OnClick([this] { dialogs_->CopyText(graph.DataCsv(), "text/csv"); });
  graph.saveData.OnClick([this] {
    const std::string path =
        WriteAs({"Save Data", "CSV file (*.csv)", ProposedFile(graph.ExportName() + ".csv"), "csv"},
                [this](const std::string& file) {
                  graph.SaveData(file);
                  return true;
                });
    if (!path.empty()) NoteWritten("The chart's data", path);
  });
  saves.compare.OnClick([this] {
    // Nothing happens when the Saves page offers no pair of saves to compare.
    if (const auto pair = saves.ComparedSaves()) Compare(PathText(pair->first), PathText(pair->second));
  });
  saves.compareLink.OnClick([this] {
    if (const auto pair = saves.LinkedSaves()) Compare(PathText(pair->first), PathText(pair->second));
  });
  // The rules dialog starts at the rules file in use, or in the folder listed.
  saves.openRules.OnClick([this] {
    // The start is the rules file in use, else the folder listed, else "" when neither is set.
    const std::filesystem::path& start = saves.RulesPath().empty() ? saves.Folder() : saves.RulesPath();
    const std::string path = dialogs_->AskRulesFile(start.empty() ? "" : PathText(start));
    // A file the user picked that is refused stops the user, naming it.
    if (!path.empty()) saves.OpenRules(PathFromUtf8(path), SavesPage::Refusal::Failure);
  });
  world.savePicture.OnClick([this] {
    const std::string path = WriteAs({"Save Picture", "PNG image (*.png)", ProposedFile("world.png"), "png"},
                                     [this](const std::string& file) { return world.SavePicture(file); });
    if (!path.empty()) NoteWritten("The picture", path);
  });
  world.saveTimelapse.OnClick([this] { SaveTimelapse(); });
  compare.saveComparison.OnClick([this] {
    // Choosing the JSON type and typing "comparison" gives "comparison.json"; a typed extension is
    // kept as it is.
    const std::string path =
        WriteAs({"Save Comparison", "Text file (*.txt);;JSON file (*.json)", ProposedFile("comparison.txt"), "txt"},
                [this](const std::string& file) {
                  compare.WriteComparison(file);
                  return true;
                });
    if (!path.empty()) NoteWritten("The comparison", path);
  });
}

// Asks for a GIF file and runs its writing as a Job, so the writer gets the stop token and
// progress, and the note comes only after the frames were written.
void Form::SaveTimelapse() {
  // Nothing to ask for without a timelapse: the message says so.
  std::optional<TimelapseRequest> request = world.TimelapseToSave();
  if (!request) return;
  const std::string path =
      AskFileToWrite({"Save Timelapse", "GIF image (*.gif)", ProposedFile("timelapse.gif"), "gif"});
  // A cancelled dialog ends here, with no Job run.
  if (path.empty()) return;
  // The frames are shared, never changed: the work holds them apart from
  // the page, which may show another game meanwhile.
  auto frames = std::make_shared<const TimelapseRequest>(std::move(*request));
  Run({.kind = JobKind::Write,
       .file = path,
       .work = [write = work_.writeTimelapse, path, frames, this](std::stop_token stop,
                                                                  const JobProgress& progress) -> JobEnd {
         // The writer is the one held in work_ when the Job was made; stop and progress pass
         // straight to it.
         write(path, *frames, stop, progress);
         return [this, path] {
           NoteWritten("The timelapse", path);
           return true;
         };
       },
       .fail =
           [this, path](const std::exception_ptr& error) {
             // A failed write is reported with the path, and no note is written.
             messages_.AddFailure(FailureMessage(error, fmt::format("Cannot write \"{}\".", path)));
           }});
}

void Form::Run(Job job) {
  // runJob_ decides how and where the Job runs; without it, the Job goes to RunAtOnce.
  if (runJob_)
    runJob_(std::move(job));
  else
    RunAtOnce(job);
}

void Form::ExportHtml() {
  // With no save loaded, the proposal is a bare name, in no folder.
  std::string proposed = "tolvane.html";
  if (loaded_ && !shown_.path.empty()) {
    const std::filesystem::path save = PathFromUtf8(shown_.path);
    // The page is proposed beside the save under its stem: "C:/s/game.CivWarlordsSave" gives
    // "C:/s/game.html".
    proposed = PathText(save.parent_path() / PathFromUtf8(PathText(save.stem()) + ".html"));
  }
  const std::string path =
      WriteAs({"Export HTML", "HTML page (*.html)", proposed, "html"}, [this](const std::string& file) {
        WriteBytes(PathFromUtf8(file), FormHtml(*this));
        return true;
      });
  if (!path.empty()) NoteWritten("The page", path);
}

void Form::ShowGame() {
  // With no save loaded the World page keeps the game it has.
  if (loaded_ && !shown_.path.empty()) world.SetGame(saves.FramesOfGame(PathFromUtf8(shown_.path)));
}

template <typename T>
T& Form::Lookup(std::string_view name) {
  // Any name for which the lookup yields no control of kind T throws invalid_argument, naming the
  // kind that was wanted.
  T* c = As<T>(all_.Find(name));
  if (!c) throw std::invalid_argument(fmt::format("no {} named '{}'", KindName(T::kKind), name));
  return *c;
}

void Form::SetEditText(std::string_view name, std::string text) { Lookup<Edit>(name).SetText(std::move(text)); }

void Form::ExitEdit(std::string_view name) { Lookup<Edit>(name).Exit(); }

void Form::SelectItem(std::string_view name, int index) {
  ComboBox& box = Lookup<ComboBox>(name);
  // A box of 3 items takes indexes 0 to 2; -1 or 3 throws out_of_range before anything is
  // selected.
  if (index < 0 || index >= int(box.Items().size()))
    throw std::out_of_range(fmt::format("'{}' has no item {}", name, index));
  box.Select(index);
}

void Form::TypeComboText(std::string_view name, std::string text) { Lookup<ComboBox>(name).Type(std::move(text)); }

void Form::ClickCheckBox(std::string_view name) { Lookup<CheckBox>(name).Click(); }

void Form::ClickButton(std::string_view name) { Lookup<Button>(name).Click(); }

void Form::MoveSlider(std::string_view name, int position) {
  Slider& slider = Lookup<Slider>(name);
  // A slider of 5 positions takes 0 to 4; any other position throws out_of_range before the slider
  // moves.
  if (position < 0 || position >= slider.Count())
    throw std::out_of_range(fmt::format("'{}' has no position {}", name, position));
  slider.Move(position);
}

void Form::Load(const std::string& path) { Run(LoadJob(path)); }

void Form::Reload() {
  // Reloading needs a loaded save; otherwise it does nothing.
  if (!loaded_ || shown_.path.empty()) return;
  Job job = LoadJob(shown_.path);
  // The load's own work is wrapped so that its end runs first and the "Reloaded …" note appears
  // only when FinishLoad succeeded.
  job.work = [work = std::move(job.work), this](std::stop_token stop, const JobProgress& progress) -> JobEnd {
    JobEnd end = work(std::move(stop), progress);
    return [end = std::move(end), this] {
      if (!end()) return false;
      dialogs_->Notify("Reloaded " + PathText(PathFromUtf8(shown_.path).filename()));
      return true;
    };
  };
  Run(std::move(job));
}

void Form::LoadCancelled(const std::string& path) {
  // Only the file name is named, and the file bar is set back to the loaded save's path.
  dialogs_->Notify("The load of " + PathText(PathFromUtf8(path).filename()) + " was cancelled.");
  ShowLoadedPath();
}

void Form::ShowLoadedPath() {
  // With no save loaded the file bar's path is left as it is.
  if (loaded_ && !shown_.path.empty()) fileBar.savePath.SetText(shown_.path);
}

Job Form::LoadJob(const std::string& path) {
  return {
      .kind = JobKind::Load,
      .file = path,
      .work = [read = work_.load, path, factors = base.Factors(), this](std::stop_token, const JobProgress&) -> JobEnd {
        auto outcome = std::make_shared<LoadOutcome>(read(path, factors));
        // The end moves the outcome into FinishLoad, which puts it on the pages or reports its
        // error.
        return [this, outcome] { return FinishLoad(std::move(*outcome)); };
      },
      .fail =
          [this, path](const std::exception_ptr& error) {
            messages_.AddFailure(FailureMessage(error, fmt::format("Cannot load \"{}\".", path)));
            // After a failure the file bar shows the loaded save's path again.
            ShowLoadedPath();
          }};
}

void Form::NoteWritten(const std::string& what, const std::string& path) {
  // The note reads, e.g., "The chart went to C:/s/game-chart.png" and carries the path so the
  // window can offer its folder.
  dialogs_->NotifyWritten(what + " went to " + path, path);
}

void Form::Compare(const std::string& first, const std::string& second) { Run(CompareJob(first, second)); }

Job Form::CompareJob(const std::string& first, const std::string& second) {
  // The Job names the second save as its file; the calculator settings are taken when the Job is
  // made.
  return {.kind = JobKind::Compare,
          .file = second,
          .work = [read = work_.compare, first, second, settings = Calculators(), this](std::stop_token,
                                                                                        const JobProgress&) -> JobEnd {
            auto loaded = std::make_shared<SavesToCompare>(read(first, second, settings));
            return [this, loaded] { return FinishComparison(*loaded); };
          },
          .fail =
              [this, first, second](const std::exception_ptr& error) {
                // Failures go to the Compare page rather than messages_.
                compare.Fail(FailureMessage(error, fmt::format("Cannot compare \"{}\" with \"{}\".", first, second)));
              }};
}

void Form::CompareWithLoaded(const std::string& dropped) {
  // The loaded save is always the first of the pair; with no save loaded a dropped file is
  // ignored.
  if (loaded_) Compare(shown_.path, dropped);
}

bool Form::FinishComparison(const SavesToCompare& pair) {
  if (!pair.error.empty()) {
    compare.Fail(pair.error);
    return false;
  }
  // With no error, both saves are dereferenced, so an empty error requires both to be set.
  compare.Show(CompareSaves(*pair.first, *pair.second));
  return true;
}

namespace {

// The folder of a save: "." for a bare file name.
std::filesystem::path FolderOf(const std::string& save) {
  std::filesystem::path folder = PathFromUtf8(save).parent_path();
  // "game.CivWarlordsSave" alone gives ".", so the Saves page can still list the working folder.
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

bool Form::FollowLoadedSave() {
  // followedLoad_ equal to loads_ means this load was already followed: with loads_ 3 and
  // followedLoad_ 2 the folder is followed once, and a second call returns false at once.
  if (!loaded_ || followedLoad_ == loads_) return false;
  followedLoad_ = loads_;
  const std::filesystem::path folder = FolderOf(shown_.path);
  // True only when the folder was not listed yet and opening it succeeded.
  return !saves.Lists(folder) && saves.OpenFolder(folder);
}

bool Form::OpenSavesFolder(const std::string& folder) {
  // A folder the user chose counts as followed for the current load, so switching pages does not
  // replace it with the loaded save's folder until the next load.
  followedLoad_ = loads_;
  return saves.OpenFolder(PathFromUtf8(folder));
}

std::optional<std::string> Form::NeighbourSave(int step) {
  if (loaded_) {
    const std::filesystem::path folder = FolderOf(shown_.path);
    // Stepping moves through the loaded save's folder, opening it first when the Saves page lists
    // another; with no save loaded it steps through whatever is listed.
    if (!saves.Lists(folder)) {
      followedLoad_ = loads_;
      if (!saves.OpenFolder(folder)) return std::nullopt;
    }
  }
  const std::optional<std::filesystem::path> save = saves.NeighbourSave(step);
  // No save in that direction, or a folder that would not open, gives no path.
  if (!save) return std::nullopt;
  return PathText(*save);
}

void Form::StepSave(int step) {
  // A failed step loads nothing and says so; any step not above zero gets the "previous" note.
  if (const std::optional<std::string> save = NeighbourSave(step))
    Load(*save);
  else
    dialogs_->Notify(step > 0 ? "No next save in the folder." : "No previous save in the folder.");
}

namespace {

// The pages that need the Saves page's rows of the loaded save's folder:
// the page itself, and the World page for its game's timelapse.
bool ListsLoadedFolder(const Form& form, const Page& page) { return &page == &form.saves || &page == &form.world; }

}  // namespace

void Form::ShowPage(const Page& page) {
  // The page kept here is the one FinishLoad checks; it is dereferenced there, so it must be set
  // before a load finishes.
  pageShown_ = &page;
  if (ListsLoadedFolder(*this, page)) FollowLoadedSave();
}

RowsToRead Form::StartReadingRows() {
  // The settings are recorded only when there are saves to read, so rowSettings_ stays the
  // settings the listed rows were last read with.
  RowsToRead rows{saves.StartReading(), Calculators(), saves.ReadingRound()};
  if (!rows.saves.empty()) rowSettings_ = rows.settings;
  return rows;
}

// With no saves listed the rows are never outdated, whatever the settings.
bool Form::RowsOutdated() const { return saves.SaveCount() > 0 && Calculators() != rowSettings_; }

void Form::ReadRowsAgain() {
  if (!RowsOutdated()) return;
  // Every row is read again, then the settings in use become the ones the rows were read with.
  saves.ReadAllAgain();
  rowSettings_ = Calculators();
}

std::string Form::AskFileToWrite(const SaveFileRequest& request) {
  // The answer becomes a file through FileToWrite: "chart" with the SVG type chosen gives
  // "chart.svg", and a cancel gives "".
  return FileToWrite(dialogs_->AskSaveFile(request), request);
}

std::string Form::ProposedFile(std::string_view name) const {
  if (!loaded_ || shown_.path.empty()) return std::string(name);
  const std::filesystem::path save = PathFromUtf8(shown_.path);
  // With "C:/s/game.CivWarlordsSave" loaded, "world.png" gives "C:/s/game-world.png".
  return PathText(save.parent_path() / PathFromUtf8(PathText(save.stem()) + "-" + std::string(name)));
}

// Answers the path written, or "" when the user cancels, when write returns false, or when it
// throws; a throw is reported as a failure to write that path.
std::string Form::WriteAs(const SaveFileRequest& request, const std::function<bool(const std::string& path)>& write) {
  const std::string path = AskFileToWrite(request);
  if (path.empty()) return {};
  try {
    return write(path) ? path : std::string();
  } catch (...) {
    messages_.AddFailure(FailureMessage(std::current_exception(), fmt::format("Cannot write \"{}\".", path)));
    return {};
  }
}

// Runs the load through RunAtOnce even when runJob_ is set, and answers RunAtOnce's result.
bool Form::LoadFile(const std::string& path) { return RunAtOnce(LoadJob(path)); }

bool Form::FinishLoad(LoadOutcome outcome) {
  // The new save was read and analysed aside; a failure leaves the pages on
  // the previous save.
  if (!outcome.save) {
    messages_.AddFailure(std::move(outcome.error));
    ShowLoadedPath();
    return false;
  }
  Show(std::move(*outcome.save));
  // The folder is followed only when the page shown needs the loaded save's folder listed.
  if (ListsLoadedFolder(*this, *pageShown_)) FollowLoadedSave();
  return true;
}

void Form::Show(LoadedSave save) {
  // The file bar is set before the fields are moved out of the save.
  fileBar.savePath.SetText(save.path);
  fileBar.fileDate.SetText(save.fileDate);
  shown_.path = std::move(save.path);
  shown_.fileDate = std::move(save.fileDate);
  // A new load number lets FollowLoadedSave follow this save's folder once more.
  ++loads_;
  Show(std::move(save.analysis), std::move(save.image));
  // The game is shown only after shown_.path holds the new save, since ShowGame reads it.
  saves.MarkLoaded();
  ShowGame();
}

void Form::Show(Analysis analysis, SaveImage image) {
  shown_.analysis = std::move(analysis);
  shown_.image = std::move(image);
  // The facts come from the new analysis and the calculator settings in use now.
  facts_ = FactsOf(shown_.analysis, Calculators());
  loaded_ = true;
  // Every page is reset before any is filled.
  for (Page* page : Pages()) page->Reset();
  for (Page* page : Pages()) page->Fill();
  // The tabs shown at start-up that this save hides.
  std::vector<std::string> hidden;
  for (const Page* page : Pages())
    if (page->VisibleAtStart() && !page->Visible()) hidden.push_back(page->Caption());
  fileBar.viewNote.SetText(ViewNote(analysis_, hidden));
}

CalculatorSettings Form::Calculators() const {
  // Bundles the score factors and the Kavrel page's factors and maximum; AdoptCalculators sets
  // them back on the pages in the same order.
  return {base.Factors(), kavrel.Factors(), kavrel.ModernTechnologiesMax()};
}

void Form::AdoptCalculators(const CalculatorSettings& settings) {
  base.SetFactors(settings.scoreFactors);
  kavrel.SetFactors(settings.kavrelFactors, settings.modernTechnologiesMax);
}

std::string Form::MapText() const { return form::MapText(analysis_); }

void Form::SaveFile(const std::string& imagePath, const std::string& mapPath) {
  // Each file is written on its own, so a failed image still lets the map be written; a "" image
  // path writes no image and does not count as written.
  bool imageWritten = false, mapWritten = false;
  try {
    if (!imagePath.empty()) WriteSaveImage(PathFromUtf8(imagePath), shown_.image);
    imageWritten = !imagePath.empty();
  } catch (...) {
    messages_.AddFailure(FailureMessage(std::current_exception(), fmt::format("Cannot write \"{}\".", imagePath)));
  }
  try {
    WriteBytes(PathFromUtf8(mapPath), MapText());
    mapWritten = true;
  } catch (...) {
    messages_.AddFailure(FailureMessage(std::current_exception(), fmt::format("Cannot write \"{}\".", mapPath)));
  }
  // The map's name is relative to the working folder: the note names it in full.
  std::error_code error;
  // When the full path cannot be made, the map's name is given as it was passed.
  const std::filesystem::path mapFile = std::filesystem::absolute(PathFromUtf8(mapPath), error);
  const std::string mapText = error ? mapPath : PathText(mapFile);
  // The note names what was actually written; when neither file was written there is no note, only
  // the failures.
  if (imageWritten && mapWritten)
    dialogs_->NotifyWritten(fmt::format("The save went to {} and its map to {}", imagePath, mapText), imagePath);
  else if (imageWritten)
    NoteWritten("The save", imagePath);
  else if (mapWritten)
    NoteWritten("The map", mapText);
}

}  // namespace tolvane::form
