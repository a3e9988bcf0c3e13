/*
 * Writes one game's timelapse as a GIF. Every refusal comes as early as it can: the build's
 * support, the check box names, then the target, all before any save is read. The rows are read
 * with world frames kept and grouped into games; the game number is checked, and saves that failed
 * to load are named. The chosen line's saves give the frames and their labels; saves with no map
 * are skipped. leftOut carries any skipped save into exit status 1 once the GIF is written.
 */
#include "cli/TimelapseReport.h"

#include <fmt/format.h>

#include <memory>
#include <ostream>
#include <vector>

#include "cli/WriteTarget.h"
#include "form/Form.h"
#include "games/Games.h"
#include "save/FileWrite.h"
#include "save/SaveError.h"
#include "save/Utf8Path.h"

namespace tolvane::report {

namespace {

const std::string& FileName(const SaveRow& row) { return row.cells[kFileNameColumn]; }

}  // namespace

int WriteTimelapse(const TimelapseRequest& request, std::ostream& err) {
  if (!form::CanEncodeTimelapse()) {
    try {
      // Called with no frames only to get the build's own message for why it cannot encode; 2 is
      // returned either way.
      form::EncodeTimelapse({}, request.gif);
    } catch (const SaveError& e) {
      err << "tolvane-report: " << e.what() << "\n";
    }
    return 2;
  }
  // The World page's layers, as its check boxes are left by the clicks.
  form::Form form;
  const form::WorldPage& world = form.world;
  for (const std::string& name : request.checks) {
    // Only the World page's three layer check boxes are taken.
    if (name != world.showOwners.Name() && name != world.showCities.Name() && name != world.showResources.Name()) {
      err << "tolvane-report: --check with --timelapse takes the World page's check boxes (" << world.showOwners.Name()
          << ", " << world.showCities.Name() << ", " << world.showResources.Name() << "), not " << name << "\n";
      return 2;
    }
    form.ClickCheckBox(name);
  }
  form::TimelapseOptions options = request.gif;
  // The layers are read from the check boxes as all the clicks left them.
  options.layers = {.owners = world.showOwners.Checked(),
                    .cities = world.showCities.Checked(),
                    .resources = world.showResources.Checked()};
  // The target before a single save is read: a long read is not wasted.
  if (!CheckTarget(request.output, err)) return 1;
  TableOptions table = request.table;
  // Without this the rows keep no world frame for WorldFrameOf to return.
  table.worldFrames = true;
  const std::vector<SaveRow> rows = ReadRows(table, err);
  const std::vector<Game> games = GroupGames(rows);
  // Game 0 stands for the only game, so with several games the user must pick one; the listing
  // helps them choose.
  if (games.size() > 1 && request.game == 0) {
    err << fmt::format("tolvane-report: the saves hold {} games; pick one with --game N:\n", games.size());
    for (const Game& game : games) err << "  " << GameLine(game, rows) << "\n";
    return 2;
  }
  // Numbers are 1-based: with 3 games, --game 4 is refused. With no games, game 0 passes this
  // check and ends at the empty-games check below.
  if (request.game < 0 || (request.game > 0 && size_t(request.game) > games.size())) {
    err << fmt::format("tolvane-report: --game {}: the saves hold {} game{}.\n", request.game, games.size(),
                       games.size() == 1 ? "" : "s");
    return 2;
  }
  // A save that could not be loaded belongs to no game: it is named, and
  // it fails the run unless a game is picked (it then is not the game's).
  bool leftOut = false;
  for (const SaveRow& row : rows)
    if (!row.loaded) {
      err << fmt::format("tolvane-report: left out \"{}\": {}\n", FileName(row), row.cells[kErrorColumn]);
      // Assigned, not or-ed: with a game picked it stays false, since a save that failed to load
      // belongs to no game.
      leftOut = request.game == 0;
    }
  if (games.empty()) {
    err << fmt::format("tolvane-report: Cannot write \"{}\". No save could be loaded: no timelapse written.\n",
                       request.output);
    return 1;
  }
  // --game N picks index N-1; game 0 picks index 0, the only game by the checks above.
  const Game& game = games[size_t(request.game > 0 ? request.game - 1 : 0)];
  // The command line has already checked --line with ParseLine, so the fallback 0 is not reached
  // from main.
  const int line = ParseLine(request.line).value_or(0);
  const std::vector<size_t> played = SavesPlayed(game, line);
  if (played.empty()) {
    // The branch count is the game's lines less one; a game with no lines gives 0.
    const size_t branches = game.lines.empty() ? 0 : game.lines.size() - 1;
    err << fmt::format("tolvane-report: --line {}: game {} has {}.\n", request.line, game.number,
                       branches == 0 ? "no branch" : fmt::format("{} branch{}", branches, branches == 1 ? "" : "es"));
    return 2;
  }
  std::vector<std::shared_ptr<const form::WorldFrame>> frames;
  for (const size_t i : played) {
    const SaveRow& row = rows[game.saves[i].row];
    std::shared_ptr<const form::WorldFrame> frame = form::WorldFrameOf(row);
    // A missing frame or a zero-sized world gives no picture, so the save is skipped and the run
    // ends with status 1.
    if (!frame || frame->world.width == 0 || frame->world.height == 0) {
      err << fmt::format(
          "tolvane-report: left out \"{}\": the save shows no map (its first slot has a password, or "
          "it holds none).\n",
          FileName(row));
      leftOut = true;
      continue;
    }
    frames.push_back(std::move(frame));
    // Labels are pushed only with a frame, so they stay parallel to frames.
    options.labels.push_back(SaveLabel(game.saves[i], FileName(row)));
  }
  std::vector<uint8_t> gif;
  try {
    gif = form::EncodeTimelapse(frames, options);
  } catch (const SaveError& e) {
    err << fmt::format("tolvane-report: Cannot write \"{}\". {}\n", request.output, e.what());
    return 1;
  }
  try {
    // The file is written only after encoding succeeds, so a failed encoding leaves the target
    // untouched.
    WriteBytes(PathFromUtf8(request.output), std::string_view(reinterpret_cast<const char*>(gif.data()), gif.size()));
  } catch (const SaveError& e) {
    err << "tolvane-report: " << e.what() << "\n";
    return 1;
  }
  return leftOut ? 1 : 0;
}

}  // namespace tolvane::report
