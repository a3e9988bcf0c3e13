/*
 * Groups the table's loaded rows into games by their settings, orders each game's saves by turn,
 * playing time, file name and row, and links each save both to the one before it and to the latest
 * earlier save it continues. The games are numbered by their smallest file name. FillGameColumns
 * writes this chaining into the rows, GameLine and VerdictText word it, and MainLine follows the
 * continues links back from the last save. ChainedSave::row indexes the vector given to
 * GroupGames, so the other functions must get that same vector.
 */
#include "form/Games.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace tolvane::form {

bool Game::Continuous() const { return FirstBrokenLink() == nullptr; }

const ChainedSave* Game::FirstBrokenLink() const {
  // Only a game's first save has no continuesPrevious value; comparing the optional with false
  // skips it and finds the first explicit false.
  for (const ChainedSave& save : saves)
    if (save.continuesPrevious == false) return &save;
  return nullptr;
}

std::vector<Game> GroupGames(const std::vector<SaveRow>& rows) {
  // The rows of each game, the games keyed by their settings.
  std::map<std::array<std::string, kSameGameSettings.size()>, std::vector<size_t>> byKey;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].loaded && rows[i].lineage) byKey[rows[i].lineage->settings].push_back(i);

  const auto lineage = [&](size_t row) -> const SaveLineage& { return *rows[row].lineage; };
  const auto name = [&](size_t row) -> const std::string& { return rows[row].cells[kFileNameColumn]; };
  std::vector<Game> games;
  games.reserve(byKey.size());
  for (auto& [key, members] : byKey) {
    // The row index as the last key makes the order total, so saves with equal turn, playing time
    // and name still sort the same way each time.
    std::sort(members.begin(), members.end(), [&](size_t a, size_t b) {
      return std::forward_as_tuple(lineage(a).gameTurn, lineage(a).playTime, name(a), a) <
             std::forward_as_tuple(lineage(b).gameTurn, lineage(b).playTime, name(b), b);
    });
    Game game;
    for (size_t i = 0; i < members.size(); ++i) {
      ChainedSave save{members[i], std::nullopt, "", std::nullopt};
      if (i > 0) {
        save.evidence = ContinuationEvidence(lineage(members[i - 1]), lineage(members[i]));
        // A save continues the one before it exactly when ContinuationEvidence returns no text.
        save.continuesPrevious = save.evidence.empty();
        // The latest earlier save it continues: a save after a reload
        // continues the one the reload went back to.
        for (size_t j = i; j-- > 0;)
          if (j == i - 1 ? *save.continuesPrevious : Continues(lineage(members[j]), lineage(members[i]))) {
            // Found by walking j down from i-1, reusing continuesPrevious for the nearest save.
            // For saves A, B, C where C does not continue B but continues A, j=1 fails, j=0
            // succeeds and continues holds A's row.
            save.continues = members[j];
            break;
          }
      }
      game.saves.push_back(std::move(save));
    }
    games.push_back(std::move(game));
  }
  // Numbered in the order of each game's first file name.
  const auto firstName = [&](const Game& game) {
    // The smallest file name, the row index breaking ties, so games whose first names are equal
    // are still ordered by row.
    size_t first = game.saves.front().row;
    for (const ChainedSave& save : game.saves)
      if (std::tie(name(save.row), save.row) < std::tie(name(first), first)) first = save.row;
    return std::make_pair(name(first), first);
  };
  std::vector<std::pair<std::pair<std::string, size_t>, size_t>> order;
  for (size_t g = 0; g < games.size(); ++g) order.push_back({firstName(games[g]), g});
  std::sort(order.begin(), order.end());
  std::vector<Game> numbered;
  numbered.reserve(games.size());
  for (const auto& [first, g] : order) {
    numbered.push_back(std::move(games[g]));
    // Numbers start at 1 and follow the sorted order.
    numbered.back().number = int(numbered.size());
  }
  return numbered;
}

void FillGameColumns(std::vector<SaveRow>& rows, const std::vector<Game>& games) {
  for (const Game& game : games)
    for (const ChainedSave& save : game.saves) {
      SaveRow& row = rows[save.row];
      row.cells[kGameColumn] = std::to_string(game.number);
      row.values[kGameColumn] = game.number;
      // Empty for a game's first save, else "yes" or "no".
      row.cells[kContinuesPreviousColumn] = !save.continuesPrevious ? "" : *save.continuesPrevious ? "yes" : "no";
      row.cells[kContinuesColumn] = save.continues ? rows[*save.continues].cells[kFileNameColumn] : "";
      row.cells[kEvidenceColumn] = save.evidence;
    }
}

std::string GameLine(const Game& game, const std::vector<SaveRow>& rows) {
  const SaveRow& first = rows[game.saves.front().row];
  const SaveRow& last = rows[game.saves.back().row];
  const std::string& player = first.cells[kPlayerColumn];
  std::string verdict = "continuous";
  if (const ChainedSave* broken = game.FirstBrokenLink())
    verdict = fmt::format("{} does not continue the save before it: {}", rows[broken->row].cells[kFileNameColumn],
                          broken->evidence);
  const size_t n = game.saves.size();
  // The first settings entry serves as the game's name; the turn span runs from the first to the
  // last save in turn order.
  return fmt::format("Game {}: {}, {}, {} save{}, turns {} to {}, {}", game.number,
                     first.lineage->settings.front().empty() ? "(no name)" : first.lineage->settings.front(),
                     player.empty() ? "(no player shown)" : player, n, n == 1 ? "" : "s", first.lineage->gameTurn,
                     last.lineage->gameTurn, verdict);
}

std::string VerdictText(const ChainedSave& save, const std::vector<SaveRow>& rows) {
  if (!save.continuesPrevious) return "first save";
  if (*save.continuesPrevious) return "continues the previous save";
  return fmt::format(
      "does not continue the previous save; {}: {}",
      save.continues ? "continues " + rows[*save.continues].cells[kFileNameColumn] : "continues no earlier save",
      save.evidence);
}

std::string RulesVerdictText(const SaveRow& row) {
  // Only "yes" in the rules column counts as kept; anything else reads the broken keys.
  return row.cells[kRulesOkColumn] == "yes" ? "rules kept" : "breaks " + row.cells[kRulesBrokenColumn];
}

std::vector<size_t> MainLine(const Game& game) {
  std::vector<size_t> line;
  if (game.saves.empty()) return line;
  size_t at = game.saves.size() - 1;
  for (;;) {
    line.push_back(at);
    const std::optional<size_t> earlier = game.saves[at].continues;
    if (!earlier) break;
    // Only saves before `at` are searched, so `at` strictly decreases and the walk ends.
    const auto found = std::find_if(game.saves.begin(), game.saves.begin() + ptrdiff_t(at),
                                    [&](const ChainedSave& s) { return s.row == *earlier; });
    if (found == game.saves.begin() + ptrdiff_t(at)) break;
    at = size_t(found - game.saves.begin());
  }
  // Collected latest first; saves 0 to 3, where 3 continues 1 and 1 continues 0, give 3, 1, 0,
  // reversed to 0, 1, 3, with save 2 beside the line.
  std::reverse(line.begin(), line.end());
  return line;
}

}  // namespace tolvane::form
