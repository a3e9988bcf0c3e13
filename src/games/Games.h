// The saves of a folder grouped into games and chained: the saves of one
// game (the same settings throughout, see SaveLineage.h) in turn order, and
// for each save whether it continues the one before it, and which earlier
// save it does continue (its parent). A game is a tree of its saves: its
// main line runs from its latest save back through the parents, and the
// saves played on from a reload stand on branches beside it. Works on the
// rows of the table alone, whatever their number, without loading a save
// again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/SaveTable.h"

namespace tolvane {

// A save in its game.
struct ChainedSave {
  size_t row = 0;  // its index among the rows grouped
  // Whether it continues the save before it; none for the game's first.
  std::optional<bool> continuesPrevious;
  // The first evidence that it does not continue the save before it, or "".
  std::string evidence;
  // The latest earlier save of its game that it continues (its row): its
  // parent; none when it continues none.
  std::optional<size_t> continues;
  // Its line: 0 for the main line, K for branch K.
  int line = 0;
  // It is the first save of a branch, played on from a reload of its parent.
  bool reloaded = false;
  // Its place in the game in plain words: "first save", "continues FILE
  // (turn N)", "reload: played again from FILE (turn N); the main line goes
  // on in FILE2", "on branch K", "abandoned", or "continues nothing in this
  // folder: EVIDENCE".
  std::string verdict;
};

// A reload: a branch whose first save continues a save of another line.
struct Reload {
  size_t from = 0;       // the row of the save played again
  size_t firstSave = 0;  // the row of the branch's first save
};

// Whether a save stands where its game's course breaks: a reload, or a save
// (not the game's first) that continues none.
inline bool BreaksCourse(const ChainedSave& save) {
  return save.reloaded || (save.continuesPrevious.has_value() && !save.continues);
}

struct Game {
  int number = 0;                  // 1, 2, ... in the order of each game's first file name
  std::vector<ChainedSave> saves;  // in turn order (ties: playing time, then file name)
  // Its lines as indices into saves, each in turn order: the main line
  // first, then branch 1, 2, ... in the order of their first saves.
  std::vector<std::vector<size_t>> lines;
  std::vector<Reload> reloads;  // in the order of the branches
  // What separates it from a game of the same name and first player, e.g.
  // "map script Z" (the first setting in which they differ, with its value
  // here); "" when no other game shares its name and player.
  std::string distinction;
  // The game's course in plain words: "continuous", or "K reloads: from
  // turn N (FILE), ..." and the saves that continue nothing in this folder.
  std::string verdict;
  // Every save continues the one before it.
  bool Continuous() const;
  // The first save that does not continue the one before it; null when the
  // game is continuous.
  const ChainedSave* FirstBrokenLink() const;
};

// Groups the rows' saves into games, in the order of their numbers. Rows
// of saves that could not be loaded belong to no game.
std::vector<Game> GroupGames(const std::vector<SaveRow>& rows);

// Writes the game columns of each row of a game (its number, whether it
// continues the save before it, the file name of the save it continues,
// the evidence that it does not continue the save before it).
void FillGameColumns(std::vector<SaveRow>& rows, const std::vector<Game>& games);

// The line of the grouped view for a game: its name, first player (and
// what separates it from a namesake), saves, turn span, and its verdict.
std::string GameLine(const Game& game, const std::vector<SaveRow>& rows);

// A line's name as the reports give it: "main" or "branch K".
std::string LineName(int line);
// The rules' verdict on a save: "rules kept", or "breaks KEY, KEY".
std::string RulesVerdictText(const SaveRow& row);

// A save in its game's tree: its index in game.saves and how deep it
// stands (0 on the main line, 1 on a branch played from it, 2 on a branch
// of that branch, ...; 1 on a branch that continues no save of the game).
struct TreeNode {
  size_t save = 0;
  int depth = 0;
};

// The game's saves as a tree: the main line in turn order, each branch
// right after the save it was played from (its own branches after its saves
// in turn), then the branches that continue no save of the game.
std::vector<TreeNode> TreeOrder(const Game& game);

// The game's main line: its latest save (the last in turn order) and the
// earlier saves it continues, one from the other, in turn order; indices
// into game.saves. The saves of a reload that was given up stand beside it.
std::vector<size_t> MainLine(const Game& game);

// What a timelapse of a game plays: a line (0, the main line; K, branch K)
// or every save of the game in turn order (kEverySave).
inline constexpr int kEverySave = -1;

// The saves a timelapse of `line` plays, indices into game.saves in turn
// order: the main line; a branch as it was played, its saves and the saves
// it goes back to (the reloaded save and those before it); or every save.
// Empty for a branch the game does not have.
std::vector<size_t> SavesPlayed(const Game& game, int line);

// A line as `--line` takes it: "main", "all", or "branch K" (also
// "branchK", "branch-K"); none for any other text.
std::optional<int> ParseLine(std::string_view text);

// A line as a choice names it: "Main line", "Branch K", "Every save".
std::string LineChoiceName(int line);

// How a timelapse's caption names a save of a game: its file name
// (UTF-8) without the extension, and its branch when it stands on one
// ("b-a120, branch 1").
std::string SaveLabel(const ChainedSave& save, std::string_view fileName);

}  // namespace tolvane
