/*
 * Builds one save's row for the table of many saves by loading the save into a form of its own and
 * reading back what that form's pages show. SummarizeSave gives the form the calculator settings
 * and fills the pages from the save's analysis. RowOfForm then copies the text and value of each
 * column's control, but only from pages that are visible. When a world frame is asked for,
 * FiguresOfForm also reads the Leaders grid and the Graph chart, and for that it sets the Graph
 * page's controls. A save that fails to load gets a row from FailedRow or NameTheFile, holding
 * only the file's name, its date and a reason.
 */
#include "form/SaveSummary.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <exception>
#include <memory>
#include <new>
#include <optional>

#include "form/Blanks.h"
#include "form/LoadedSave.h"
#include "form/SaveFolder.h"
#include "form/Workers.h"
#include "save/SaveError.h"

namespace tolvane::form {

namespace {

// The players the Leaders page lists (the barbarians are no player).
int PlayersListed(const LeadersPage& page) {
  int players = 0;
  // Row 0 of the grid is its header, so a slot's row is one past the slot. A slot counts when its
  // cell in column 1 is not blank once trimmed.
  for (int slot = 0; slot < kBarbarianSlot; ++slot) players += !Trimmed(page.leaders.Cell(1, slot + 1)).empty();
  return players;
}

// A row that names its file alone: its name and date, no other cell.
void NameTheFile(SaveRow& row, const std::filesystem::path& path) {
  row.cells[kFileNameColumn] = PathText(path.filename());
  FileTime fileTime = FileTimeOf(path);
  row.cells[kFileDateColumn] = std::move(fileTime.text);
  row.values[kFileDateColumn] = fileTime.seconds;
}

}  // namespace

SaveRow RowOfForm(const Form& form, const std::filesystem::path& path) {
  SaveRow row;
  auto& cells = row.cells;
  cells[kFileNameColumn] = PathText(path.filename());
  FileTime fileTime = FileTimeOf(path);
  cells[kFileDateColumn] = std::move(fileTime.text);
  row.values[kFileDateColumn] = fileTime.seconds;
  // Each column's control, the page that shows it and the value it shows
  // (none for a text).
  const GameFigures& game = form.base.Figures();
  const SessionFigures& sessions = form.reloads.Figures();
  auto value = [](const auto& v) { return v ? std::optional<int64_t>(*v) : std::nullopt; };
  // The turn has a value only when both the current and the last turn are known. TurnOrder folds
  // the two together so that the column sorts by the current turn first, then by the last turn.
  const std::optional<int64_t> turn =
      game.turn && game.lastTurn ? std::optional<int64_t>(TurnOrder(*game.turn, *game.lastTurn)) : std::nullopt;
  // Each entry ties a column to its page, its control and its sort value. A hidden page leaves
  // both the cell and the value empty, which is how the restricted and not-available views keep
  // their hidden parts out of the row.
  const struct {
    SaveColumnIndex column;
    const Page& page;
    const Edit& edit;
    std::optional<int64_t> value;
  } kShown[] = {
      {kPlayerColumn, form.base, form.base.nick, {}},
      {kLeaderColumn, form.base, form.base.leader, {}},
      {kCivilizationColumn, form.base, form.base.civilization, {}},
      {kDifficultyColumn, form.base, form.base.difficulty, {}},
      {kGameSpeedColumn, form.map, form.map.gameSpeed, {}},
      {kWorldSizeColumn, form.map, form.map.worldSize, {}},
      {kMapScriptColumn, form.map, form.map.mapScript, {}},
      {kTurnColumn, form.base, form.base.turn, turn},
      {kDateColumn, form.base, form.base.date, value(game.year)},
      {kGameStatusColumn, form.base, form.base.gameStatus, {}},
      {kGameScoreColumn, form.base, form.base.gameScore, value(game.gameScore)},
      {kFinalScoreColumn, form.base, form.base.finalScore, value(game.finalScore)},
      {kKavrelScoreColumn, form.kavrel, form.kavrel.finalScoreSum, value(form.kavrel.ScoreShown())},
      {kSessionsColumn, form.reloads, form.reloads.sessions, value(sessions.sessions)},
      {kPreSessionsColumn, form.reloads, form.reloads.preSessions, value(sessions.preSessions)},
      {kPlaySessionsColumn, form.reloads, form.reloads.playSessions, value(sessions.playSessions)},
      {kAverageSessionTimeColumn, form.reloads, form.reloads.averageSessionTime, value(sessions.averageSessionTime)},
      {kPlayingTimeColumn, form.base, form.base.playingTime, value(game.playingTime)},
  };
  for (const auto& shown : kShown)
    if (shown.page.Visible()) {
      cells[shown.column] = Trimmed(shown.edit.Text());
      row.values[shown.column] = shown.value;
    }
  // The list columns keep their raw lines in `items` and join them into the cell: the lines "Time"
  // and "Space" become "Time, Space". When the Map page is hidden, `items` stays absent.
  if (form.map.Visible()) {
    for (const auto& [column, list] : {std::pair<size_t, const ListBox*>{kVictoriesColumn, &form.map.victoryConditions},
                                       {kOptionsColumn, &form.map.gameOptions}}) {
      row.items[column] = list->Lines();
      for (const std::string& line : list->Lines()) cells[column] += (cells[column].empty() ? "" : ", ") + line;
    }
  }
  // The lineage is set whether or not any page is visible.
  row.lineage = LineageOf(form);
  if (form.leaders.Visible()) {
    const int players = PlayersListed(form.leaders);
    cells[kPlayersColumn] = std::to_string(players);
    row.values[kPlayersColumn] = players;
  }
  row.loaded = form.Loaded();
  return row;
}

SaveFigures FiguresOfForm(Form& form) {
  SaveFigures figures;
  const Grid& leaders = form.leaders.leaders;
  // Row 0 is kept as the header. A later row is kept only when its column-1 cell names a player.
  if (form.leaders.Visible() && leaders.RowCount() > 0) {
    figures.leaderHeaders = leaders.Rows().front();
    for (int r = 1; r < leaders.RowCount(); ++r)
      if (!Trimmed(leaders.Cell(1, r)).empty()) figures.leaders.push_back(leaders.Rows()[size_t(r)]);
  }
  GraphPage& graph = form.graph;
  // The history selector goes back to its first entry and "Show AI" is ticked before the series
  // are read. Click toggles the box, so it is clicked only when the box is unticked. This is why
  // the form is not const here.
  if (graph.historySelector.Index() != 0) graph.historySelector.Select(0);
  if (!graph.showAi.Checked()) graph.showAi.Click();
  // A series missing from the legend keeps only its title, colour and width, and its last member
  // is emptied.
  for (const ChartSeries& series : graph.chart.Series())
    figures.scoreLines.push_back(series.legend ? series
                                               : ChartSeries{series.title, series.color, series.width, false, {}});
  figures.axisMin = graph.chart.AxisMin();
  figures.axisMax = graph.chart.AxisMax();
  return figures;
}

SaveRow SummarizeSave(const std::filesystem::path& path, const CalculatorSettings& settings) {
  SaveBuffers buffers;
  return SummarizeSave(path, settings, buffers);
}

SaveRow SummarizeSave(const std::filesystem::path& path, const CalculatorSettings& settings, SaveBuffers& buffers,
                      bool worldFrame) {
  SaveRow row;
  try {
    const auto form = std::make_unique<Form>();
    form->AdoptCalculators(settings);
    // The row names the file: a save that cannot be loaded shows the reason
    // alone.
    std::string reason;
    bool loaded = false;
    try {
      // Only a SaveError is caught here, and its reason goes into the error column. Any other
      // exception escapes to the outer catch.
      form->ShowRowPages(AnalyseSave(PathText(path), form->base.Factors(), buffers, SessionScanThread::Same));
      loaded = true;
    } catch (const SaveError& e) {
      reason = e.Reason();
    }
    if (loaded) {
      row = RowOfForm(*form, path);
      if (worldFrame) {
        WorldFrame frame = WorldFrameOf(form->Shown()->analysis);
        frame.fileName = PathText(path.filename());
        row.world = std::make_shared<const WorldFrame>(std::move(frame));
        row.figures = std::make_shared<const SaveFigures>(FiguresOfForm(*form));
      }
    }
    // A loaded save's messages are joined with "; ", so "A" and "B" become "A; B". A save that did
    // not load shows its reason instead.
    row.cells[kErrorColumn] = loaded ? fmt::format("{}", fmt::join(form->Messages(), "; ")) : reason;
    row.loaded = loaded;
  } catch (...) {
    // This catch also covers building the form, reading the row and making the world frame.
    return FailedRow(path, std::current_exception());
  }
  // Loaded rows already got the file's name and date in RowOfForm; this adds them for failed rows.
  if (!row.loaded) NameTheFile(row, path);
  return row;
}

SaveRow FailedRow(const std::filesystem::path& path, const std::exception_ptr& failure) {
  SaveRow row;
  try {
    // The exception is rethrown so its type picks the text. A SaveError gives its reason, running
    // out of memory gives a fixed sentence, and anything else goes to FailureText.
    std::rethrow_exception(failure);
  } catch (const SaveError& e) {
    row.cells[kErrorColumn] = e.Reason();
  } catch (const std::bad_alloc&) {
    row.cells[kErrorColumn] = "There is not enough memory to read this save.";
  } catch (...) {
    row.cells[kErrorColumn] = FailureText(std::current_exception());
  }
  NameTheFile(row, path);
  return row;
}

}  // namespace tolvane::form
