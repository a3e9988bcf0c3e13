/*
 * Groups loaded save rows into games and traces which earlier save each one continues. GroupGames
 * keys rows by their settings, sorts each game's saves by turn, and links each save to the latest
 * earlier save it continues. SplitLines then divides the saves into a main line and branches, and
 * WordVerdicts words each save's verdict from those lines; the games are numbered by their first
 * file name and told apart where they read alike. FillGameColumns, GameLine, TreeOrder, MainLine
 * and SavesPlayed read the resulting Game. Places in game.saves and row indices of the table are
 * kept apart: row and continues hold the latter.
 */
#include "games/Games.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <tuple>

namespace tolvane {

namespace {

// `row` is a table row index, not a place in game.saves.
const std::string& FileName(const std::vector<SaveRow>& rows, size_t row) { return rows[row].cells[kFileNameColumn]; }

// The branches beside the main line: again and again the latest save on no
// line yet and the saves it continues back to one on a line (or to one
// that continues none), numbered in the order of their first saves.
void SplitLines(Game& game) {
  // Maps each save's row index to its place in game.saves, because continues holds row indices.
  std::map<size_t, size_t> indexOfRow;
  for (size_t i = 0; i < game.saves.size(); ++i) indexOfRow[game.saves[i].row] = i;
  const auto parent = [&](size_t i) -> std::optional<size_t> {
    const std::optional<size_t> row = game.saves[i].continues;
    if (!row) return std::nullopt;
    return indexOfRow.at(*row);
  };
  std::vector<bool> placed(game.saves.size(), false);
  // The main line is the chain ending in the game's latest save, with its places in turn order.
  game.lines = {MainLine(game)};
  for (size_t i : game.lines.front()) placed[i] = true;
  // Walks from the latest save down; each unplaced save starts a branch and climbs its parents
  // until it meets a placed one. For saves 0 to 4 where 2 and 3 both continue 1 and 4 continues 3,
  // the main line is 0, 1, 3, 4, and the walk from 2 meets placed 1 at once and gives branch [2].
  for (size_t latest = game.saves.size(); latest-- > 0;) {
    if (placed[latest]) continue;
    std::vector<size_t> branch;
    for (std::optional<size_t> i = latest; i && !placed[*i]; i = parent(*i)) {
      branch.push_back(*i);
      placed[*i] = true;
    }
    // The climb runs back in time, so it is reversed into turn order.
    std::reverse(branch.begin(), branch.end());
    game.lines.push_back(std::move(branch));
  }
  std::sort(game.lines.begin() + 1, game.lines.end(),
            [](const std::vector<size_t>& a, const std::vector<size_t>& b) { return a.front() < b.front(); });
  // Sets each save's line number, which WordVerdicts, FillGameColumns and SaveLabel read.
  for (size_t k = 0; k < game.lines.size(); ++k)
    for (size_t i : game.lines[k]) game.saves[i].line = int(k);
}

// A save and the earlier saves it continues, one from the other, in turn
// order; indices into game.saves.
std::vector<size_t> ChainTo(const Game& game, size_t at) {
  std::vector<size_t> line;
  // Follows continues back from `at` and looks for each parent only among the saves before it. The
  // chain ends at a save that continues nothing or whose parent is not found there.
  for (;;) {
    line.push_back(at);
    const std::optional<size_t> earlier = game.saves[at].continues;
    if (!earlier) break;
    const auto found = std::find_if(game.saves.begin(), game.saves.begin() + ptrdiff_t(at),
                                    [&](const ChainedSave& s) { return s.row == *earlier; });
    if (found == game.saves.begin() + ptrdiff_t(at)) break;
    at = size_t(found - game.saves.begin());
  }
  // The chain was built from the end back, so it is reversed into turn order.
  std::reverse(line.begin(), line.end());
  return line;
}

// Each save's verdict and the game's, from its lines.
void WordVerdicts(Game& game, const std::vector<SaveRow>& rows) {
  // Every row of a game has a lineage, because GroupGames takes only such rows.
  const auto turnOf = [&](size_t row) { return rows[row].lineage->gameTurn; };
  std::map<size_t, size_t> indexOfRow;
  for (size_t i = 0; i < game.saves.size(); ++i) indexOfRow[game.saves[i].row] = i;
  std::vector<std::string> reloads, unlinked;
  for (size_t k = 0; k < game.lines.size(); ++k) {
    const std::vector<size_t>& line = game.lines[k];
    for (size_t n = 0; n < line.size(); ++n) {
      ChainedSave& save = game.saves[line[n]];
      // Place 0 is the game's earliest save in turn order.
      if (line[n] == 0) {
        save.verdict = "first save";
      } else if (!save.continues) {
        save.verdict = "continues nothing in this folder: " + save.evidence;
        unlinked.push_back(FileName(rows, save.row));
      } else if (k == 0) {
        save.verdict = fmt::format("continues {} (turn {})", FileName(rows, *save.continues), turnOf(*save.continues));
      } else if (n == 0) {
        // A reload: its parent's line goes on after the parent.
        const size_t from = indexOfRow.at(*save.continues);
        const std::vector<size_t>& fromLine = game.lines[size_t(game.saves[from].line)];
        const auto next = std::find(fromLine.begin(), fromLine.end(), from) + 1;
        std::string goesOn;
        // When the parent is last on its line, nothing goes on after it and the clause is left
        // out.
        if (next < fromLine.end())
          goesOn = fmt::format("; {} goes on in {}",
                               game.saves[from].line == 0 ? "the main line" : LineName(game.saves[from].line),
                               FileName(rows, game.saves[*next].row));
        save.verdict = fmt::format("reload: played again from {} (turn {}){}", FileName(rows, *save.continues),
                                   turnOf(*save.continues), goesOn);
        save.reloaded = true;
        // Each entry pairs the row played from with the reload's row.
        game.reloads.push_back({*save.continues, save.row});
        reloads.push_back(fmt::format("from turn {} ({})", turnOf(*save.continues), FileName(rows, *save.continues)));
      } else if (n + 1 == line.size()) {
        save.verdict = "abandoned";
      } else {
        save.verdict = "on " + LineName(int(k));
      }
    }
  }
  std::vector<std::string> parts;
  if (!reloads.empty())
    parts.push_back(
        fmt::format("{} reload{}: {}", reloads.size(), reloads.size() == 1 ? "" : "s", fmt::join(reloads, ", ")));
  for (const std::string& name : unlinked) parts.push_back(name + " continues nothing in this folder");
  // The game reads "continuous" only when it has no reload and no save that continues nothing;
  // otherwise it reads, for example, "1 reload: from turn 40 (NAME)".
  game.verdict = parts.empty() ? "continuous" : fmt::format("{}", fmt::join(parts, "; "));
}

}  // namespace

bool Game::Continuous() const { return FirstBrokenLink() == nullptr; }

// A first save's continuesPrevious is empty, and an empty optional never equals false, so only a
// later save judged not to continue the one before it counts.
const ChainedSave* Game::FirstBrokenLink() const {
  for (const ChainedSave& save : saves)
    if (save.continuesPrevious == false) return &save;
  return nullptr;
}

std::vector<Game> GroupGames(const std::vector<SaveRow>& rows) {
  // The rows of each game, the games keyed by their settings.
  std::map<std::array<std::string, kSameGameSettings.size()>, std::vector<size_t>> byKey;
  // Only loaded rows with a lineage join a game, and rows with identical settings form one game.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].loaded && rows[i].lineage) byKey[rows[i].lineage->settings].push_back(i);

  const auto lineage = [&](size_t row) -> const SaveLineage& { return *rows[row].lineage; };
  const auto name = [&](size_t row) -> const std::string& { return rows[row].cells[kFileNameColumn]; };
  std::vector<Game> games;
  games.reserve(byKey.size());
  for (auto& [key, members] : byKey) {
    // Sorts by turn, then play time, file name and row index; the index breaks every remaining
    // tie, so the order is fixed.
    std::sort(members.begin(), members.end(), [&](size_t a, size_t b) {
      return std::forward_as_tuple(lineage(a).gameTurn, lineage(a).playTime, name(a), a) <
             std::forward_as_tuple(lineage(b).gameTurn, lineage(b).playTime, name(b), b);
    });
    Game game;
    game.saves.reserve(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
      ChainedSave save{.row = members[i]};
      if (i > 0) {
        // Empty evidence means the save continues the one just before it; otherwise the evidence
        // says why not and is kept for the verdict.
        save.evidence = ContinuationEvidence(lineage(members[i - 1]), lineage(members[i]));
        save.continuesPrevious = save.evidence.empty();
        // The latest earlier save it continues: a save after a reload
        // continues the one the reload went back to.
        for (size_t j = i; j-- > 0;)
          if (j == i - 1 ? *save.continuesPrevious : Continues(lineage(members[j]), lineage(members[i]))) {
            // The nearest earlier save that it continues wins. The save just before is judged by
            // the evidence above, the others by Continues, so a save after a reload links past the
            // abandoned saves between.
            save.continues = members[j];
            break;
          }
      }
      game.saves.push_back(std::move(save));
    }
    // SplitLines must run first, because WordVerdicts reads the lines and each save's line number.
    SplitLines(game);
    WordVerdicts(game, rows);
    games.push_back(std::move(game));
  }
  // Numbered in the order of each game's first file name.
  const auto firstName = [&](const Game& game) {
    // A game is ordered by its smallest file name, with the row index breaking ties between equal
    // names.
    size_t first = game.saves.front().row;
    for (const ChainedSave& save : game.saves)
      if (std::tie(name(save.row), save.row) < std::tie(name(first), first)) first = save.row;
    return std::make_pair(name(first), first);
  };
  std::vector<std::pair<std::pair<std::string, size_t>, size_t>> order;
  for (size_t g = 0; g < games.size(); ++g) order.push_back({firstName(games[g]), g});
  // Sorts by that name, then by the game's former place; numbers start at 1.
  std::sort(order.begin(), order.end());
  std::vector<Game> numbered;
  numbered.reserve(games.size());
  for (const auto& [first, g] : order) {
    numbered.push_back(std::move(games[g]));
    numbered.back().number = int(numbered.size());
  }
  // What separates games that read alike.
  const auto player = [&](const Game& game) -> const std::string& {
    return rows[game.saves.front().row].cells[kPlayerColumn];
  };
  for (Game& game : numbered) {
    const SaveLineage& own = lineage(game.saves.front().row);
    std::vector<size_t> differing;
    for (const Game& other : numbered) {
      const SaveLineage& theirs = lineage(other.saves.front().row);
      // Only games with the same first setting and the same player cell are compared. For each,
      // the first setting where they differ is noted once, and the list is then sorted by setting
      // order.
      if (&other == &game || theirs.settings.front() != own.settings.front() || player(other) != player(game)) continue;
      const size_t setting = FirstDifferingSetting(own, theirs);
      if (setting < kSameGameSettings.size() &&
          std::find(differing.begin(), differing.end(), setting) == differing.end())
        differing.push_back(setting);
    }
    std::sort(differing.begin(), differing.end());
    std::vector<std::string> parts;
    for (const size_t setting : differing) {
      std::string settingName(kSameGameSettings[setting]);
      std::transform(settingName.begin(), settingName.end(), settingName.begin(),
                     [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
      parts.push_back(fmt::format("{} {}", settingName, own.settings[setting]));
    }
    // Empty when no other game reads alike.
    game.distinction = fmt::format("{}", fmt::join(parts, ", "));
  }
  return numbered;
}

void FillGameColumns(std::vector<SaveRow>& rows, const std::vector<Game>& games) {
  // Rows that are in no game keep their cells as they were.
  for (const Game& game : games)
    for (const ChainedSave& save : game.saves) {
      SaveRow& row = rows[save.row];
      row.cells[kGameColumn] = std::to_string(game.number);
      row.values[kGameColumn] = game.number;
      // Empty for a game's first save, which has no save before it to judge; "yes" or "no" after
      // it.
      row.cells[kContinuesPreviousColumn] = !save.continuesPrevious ? "" : *save.continuesPrevious ? "yes" : "no";
      row.cells[kContinuesColumn] = save.continues ? rows[*save.continues].cells[kFileNameColumn] : "";
      row.cells[kEvidenceColumn] = save.evidence;
      row.cells[kParentColumn] = row.cells[kContinuesColumn];
      row.cells[kLineColumn] = LineName(save.line);
      row.cells[kVerdictColumn] = save.verdict;
    }
}

// Names the game from its first and last saves in turn order, and needs at least one save, as
// GroupGames gives every game.
std::string GameLine(const Game& game, const std::vector<SaveRow>& rows) {
  const SaveRow& first = rows[game.saves.front().row];
  const SaveRow& last = rows[game.saves.back().row];
  const std::string& player = first.cells[kPlayerColumn];
  const size_t n = game.saves.size();
  return fmt::format("Game {}: {}, {}{}, {} save{}, turns {} to {}, {}", game.number,
                     first.lineage->settings.front().empty() ? "(no name)" : first.lineage->settings.front(),
                     player.empty() ? "(no player shown)" : player,
                     game.distinction.empty() ? "" : " — " + game.distinction, n, n == 1 ? "" : "s",
                     first.lineage->gameTurn, last.lineage->gameTurn, game.verdict);
}

// Branch numbers start at 1, since 0 is the main line.
std::string LineName(int line) { return line == 0 ? "main" : fmt::format("branch {}", line); }

std::string RulesVerdictText(const SaveRow& row) {
  // Anything but "yes" in the verdict cell, an empty cell included, reads as breaking.
  return row.cells[kRulesOkColumn] == "yes" ? "rules kept" : "breaks " + row.cells[kRulesBrokenColumn];
}

// Orders a game's saves as a tree, depth first. The main line is at depth 0, and after each save
// come the branches played from it, one level deeper, before the line goes on. In the earlier
// example the order is 0, 1, then 2 at depth 1, then 3 and 4.
std::vector<TreeNode> TreeOrder(const Game& game) {
  std::map<size_t, size_t> indexOfRow;
  for (size_t i = 0; i < game.saves.size(); ++i) indexOfRow[game.saves[i].row] = i;
  std::multimap<size_t, size_t> branchesFrom;  // by the save played from: its branches, in their order
  std::vector<size_t> unrooted;
  for (size_t k = 1; k < game.lines.size(); ++k) {
    // A branch whose first save continues nothing has no save to hang under, so such branches
    // follow the main line's tree at depth 1.
    const std::optional<size_t> from = game.saves[game.lines[k].front()].continues;
    if (from)
      branchesFrom.emplace(indexOfRow.at(*from), k);
    else
      unrooted.push_back(k);
  }
  std::vector<TreeNode> order;
  order.reserve(game.saves.size());
  const auto visit = [&](const auto& self, size_t line, int depth) -> void {
    for (const size_t i : game.lines[line]) {
      order.push_back({i, depth});
      // Equal keys keep the order they were emplaced in, which is line order.
      const auto [begin, end] = branchesFrom.equal_range(i);
      for (auto it = begin; it != end; ++it) self(self, it->second, depth + 1);
    }
  };
  if (!game.lines.empty()) visit(visit, 0, 0);
  for (const size_t k : unrooted) visit(visit, k, 1);
  return order;
}

std::vector<size_t> MainLine(const Game& game) {
  // An empty game has no main line.
  return game.saves.empty() ? std::vector<size_t>() : ChainTo(game, game.saves.size() - 1);
}

// A branch is played with its ancestry: ChainTo from its last save climbs back onto the lines it
// came from, so branch [2] in the example plays 0, 1, 2. kEverySave gives every place in turn
// order, and an unknown or empty line gives none.
std::vector<size_t> SavesPlayed(const Game& game, int line) {
  if (line == kEverySave) {
    std::vector<size_t> every(game.saves.size());
    for (size_t i = 0; i < every.size(); ++i) every[i] = i;
    return every;
  }
  if (line < 0 || size_t(line) >= game.lines.size() || game.lines[size_t(line)].empty()) return {};
  return ChainTo(game, game.lines[size_t(line)].back());
}

// Accepts "main", "all", and "branch" followed by a number of 1 or more, directly or after one
// space or hyphen. "branch 3", "branch-3" and "branch3" give 3, while "branch 0", "branch" and
// "branch 3x" give none.
std::optional<int> ParseLine(std::string_view text) {
  if (text == "main") return 0;
  if (text == "all") return kEverySave;
  if (!text.starts_with("branch")) return std::nullopt;
  text.remove_prefix(6);
  if (!text.empty() && (text.front() == ' ' || text.front() == '-')) text.remove_prefix(1);
  int k = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), k);
  if (error != std::errc() || end != text.data() + text.size() || k < 1) return std::nullopt;
  return k;
}

std::string LineChoiceName(int line) {
  return line == kEverySave ? "Every save" : line == 0 ? "Main line" : fmt::format("Branch {}", line);
}

// Drops the text from the last dot unless the dot comes first, then names the branch: b-a120 with
// its extension, on branch 1, gives "b-a120, branch 1".
std::string SaveLabel(const ChainedSave& save, std::string_view fileName) {
  std::string name(fileName);
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return save.line > 0 ? fmt::format("{}, branch {}", name, save.line) : name;
}

}  // namespace tolvane
