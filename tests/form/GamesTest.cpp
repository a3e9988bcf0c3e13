// Saves grouped into games and chained: every same-game setting splits a
// game, a damaged file is in none, and a reloaded branch shows as a branch
// whatever order the saves come in. The chain's verdicts are those of the
// comparison of the same two saves. A game is a tree: its main line, its
// branches (a branch of a branch too) and each save's verdict in words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <string_view>

#include "SaveWriter.h"
#include "TempFolder.h"
#include "form/SaveComparison.h"
#include "games/Games.h"
#include "games/SaveRows.h"

namespace tolvane::form::testing {
namespace {

namespace fs = std::filesystem;
using tolvane::testing::ExampleSave;
using tolvane::testing::PlayedExample;
using tolvane::testing::SaveDescription;
using tolvane::testing::TempFolder;

class GamesTest : public ::testing::Test {
 protected:
  fs::path Write(const std::string& name, const SaveDescription& d) {
    const fs::path path = dir_ / name;
    tolvane::testing::WriteFile(path, tolvane::testing::WriteSaveFile(d));
    return path;
  }
  std::vector<SaveRow> Rows(const std::vector<fs::path>& paths) {
    std::vector<SaveRow> rows;
    for (const fs::path& path : paths) rows.push_back(SummarizeSave(path, CalculatorSettings{}));
    return rows;
  }
  TempFolder dir_;
};

TEST_F(GamesTest, EachSameGameSettingSplitsAGameAndADamagedFileIsInNone) {
  const struct {
    const char* name;
    std::function<void(SaveDescription&)> change;
    std::string_view setting;  // the first that differs
  } kCases[] = {
      {"game name", [](SaveDescription& d) { d.gameName = "Another"; }, "Game Name"},
      {"map script", [](SaveDescription& d) { d.mapScript = "Pangaea"; }, "Map Script"},
      {"world size", [](SaveDescription& d) { d.worldSize = 3; }, "World Size"},
      {"map size", [](SaveDescription& d) { d.mapWidth += 4, d.plots.clear(); }, "Map Size"},
      {"game speed", [](SaveDescription& d) { d.gameSpeed = 1; }, "Game Speed"},
      {"start turn", [](SaveDescription& d) { d.startTurn = 75, d.elapsedTurns -= 75; }, "Starting"},
      {"era", [](SaveDescription& d) { d.startEra = 1; }, "Era"},
      {"leader", [](SaveDescription& d) { d.slots[0].leaderType = 9; }, "Leader"},
      {"civilization", [](SaveDescription& d) { d.slots[0].civType = 9; }, "Civilization"},
      {"players", [](SaveDescription& d) { d.slots[6] = {}, d.players[6] = {}; }, "Players"},
  };
  // Two saves of the example game, one changed save per setting, and a
  // file cut short, given in an order that is not the file names'.
  std::vector<fs::path> paths = {Write("z-base-later.CivWarlordsSave", PlayedExample(130, {1})),
                                 Write("a-base.CivWarlordsSave", PlayedExample(120, {1}))};
  std::vector<uint8_t> cut = tolvane::testing::WriteSaveFile(ExampleSave());
  cut.resize(cut.size() / 2);
  paths.push_back(dir_ / "m-damaged.CivWarlordsSave");
  tolvane::testing::WriteFile(paths.back(), cut);
  for (const auto& c : kCases) {
    SaveDescription d = PlayedExample(120, {1});
    c.change(d);
    paths.push_back(Write(std::string("b-") + c.name + ".CivWarlordsSave", d));
  }
  const std::vector<SaveRow> rows = Rows(paths);
  const std::vector<Game> games = GroupGames(rows);

  ASSERT_EQ(games.size(), 1 + std::size(kCases));
  // Numbered by each game's first file name: the example game ("a-base")
  // first, then the changed ones by their names.
  EXPECT_EQ(games[0].number, 1);
  ASSERT_EQ(games[0].saves.size(), 2u);
  EXPECT_EQ(games[0].saves[0].row, 1u);
  EXPECT_EQ(games[0].saves[1].row, 0u);
  EXPECT_TRUE(games[0].Continuous());
  std::vector<std::string> names;
  for (size_t g = 1; g < games.size(); ++g) {
    EXPECT_EQ(games[g].number, int(g + 1));
    ASSERT_EQ(games[g].saves.size(), 1u);
    names.push_back(rows[games[g].saves[0].row].cells[kFileNameColumn]);
  }
  // Each changed save is a game of its own, told apart by its setting.
  for (size_t k = 0; k < std::size(kCases); ++k) {
    SCOPED_TRACE(kCases[k].name);
    const SaveRow& changed = rows[3 + k];
    ASSERT_TRUE(changed.loaded);
    EXPECT_EQ(kSameGameSettings[FirstDifferingSetting(*rows[1].lineage, *changed.lineage)], kCases[k].setting);
    EXPECT_FALSE(SameGame(*rows[1].lineage, *changed.lineage));
  }
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // Games of the same name and player say what separates them: each changed
  // save names its own setting; the renamed game has no namesake.
  for (const Game& game : games) {
    const size_t row = game.saves.front().row;
    if (row < 3) continue;
    const auto& c = kCases[row - 3];
    SCOPED_TRACE(c.name);
    std::string setting(c.setting);
    std::transform(setting.begin(), setting.end(), setting.begin(), [](char ch) { return char(std::tolower(ch)); });
    if (setting == "game name") {
      EXPECT_EQ(game.distinction, "");
      continue;
    }
    EXPECT_NE(
        game.distinction.find(setting + " " +
                              rows[row].lineage->settings[FirstDifferingSetting(*rows[1].lineage, *rows[row].lineage)]),
        std::string::npos)
        << game.distinction;
    EXPECT_NE(GameLine(game, rows).find(" \u2014 " + game.distinction + ", 1 save"), std::string::npos);
  }
  // The damaged file is in no game, and its row keeps its message.
  EXPECT_FALSE(rows[2].loaded);
  EXPECT_NE(rows[2].cells[kErrorColumn], "");
  for (const Game& game : games)
    for (const ChainedSave& save : game.saves) EXPECT_NE(save.row, 2u);
}

TEST_F(GamesTest, AReloadedBranchShowsAsABranchInAnyOrderAndAgreesWithTheComparison) {
  // Sessions at turns 1, 40 and 80 up to turn 100; a reload from turn 90
  // began a session at 95 and played another line to turn 120; the main line
  // went on from turn 100 with sessions at 110 and 130.
  const std::vector<fs::path> paths = {
      Write("t050.CivWarlordsSave", PlayedExample(50, {1, 40})),
      Write("t100.CivWarlordsSave", PlayedExample(100, {1, 40, 80})),
      Write("t120.CivWarlordsSave", PlayedExample(120, {1, 40, 80, 95}, "reloaded", 90)),
      Write("t150.CivWarlordsSave", PlayedExample(150, {1, 40, 80, 110, 130})),
  };
  const std::vector<SaveRow> rows = Rows(paths);
  struct Expected {
    std::optional<bool> continuesPrevious;
    std::optional<size_t> continues;  // index into paths
  };
  const Expected kExpected[] = {{std::nullopt, std::nullopt}, {true, 0}, {false, 0}, {false, 1}};

  std::vector<size_t> order = {0, 1, 2, 3};
  do {
    std::vector<SaveRow> given;
    for (size_t i : order) given.push_back(rows[i]);
    const std::vector<Game> games = GroupGames(given);
    ASSERT_EQ(games.size(), 1u);
    const Game& game = games[0];
    EXPECT_FALSE(game.Continuous());
    ASSERT_EQ(game.saves.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(paths[i].filename().string());
      const ChainedSave& save = game.saves[i];
      EXPECT_EQ(order[save.row], i);  // turn order
      EXPECT_EQ(save.continuesPrevious, kExpected[i].continuesPrevious);
      EXPECT_EQ(save.continues.has_value(), kExpected[i].continues.has_value());
      if (save.continues) {
        EXPECT_EQ(order[*save.continues], *kExpected[i].continues);
      }
    }
    EXPECT_EQ(game.FirstBrokenLink(), &game.saves[2]);
  } while (std::next_permutation(order.begin(), order.end()));

  // Every pair, judged by the comparison of two loaded saves: the same
  // verdict and, for the save before, the same evidence.
  const std::vector<Game> games = GroupGames(rows);
  for (size_t e = 0; e < 4; ++e)
    for (size_t l = e + 1; l < 4; ++l) {
      SCOPED_TRACE(paths[e].filename().string() + " then " + paths[l].filename().string());
      const SavesToCompare forms = LoadForComparison(paths[e].string(), paths[l].string(), CalculatorSettings{});
      ASSERT_TRUE(forms.first && forms.second);
      const SaveComparison comparison = CompareSaves(*forms.first, *forms.second);
      EXPECT_EQ(comparison.continues, Continues(*rows[e].lineage, *rows[l].lineage));
      EXPECT_EQ(comparison.evidence, ContinuationEvidence(*rows[e].lineage, *rows[l].lineage));
      if (l == e + 1) {
        EXPECT_EQ(games[0].saves[l].evidence, comparison.evidence);
      }
    }
  EXPECT_EQ(games[0].saves[2].evidence,
            "The later save has a session at turn 95, before the earlier save's turn 100, which the earlier save "
            "does not have.");
  EXPECT_EQ(games[0].saves[3].evidence, "The later save has no session at turn 95, which the earlier save has.");

  // The table's game columns say the same.
  std::vector<SaveRow> table = rows;
  FillGameColumns(table, games);
  EXPECT_EQ(table[2].cells[kGameColumn], "1");
  EXPECT_EQ(table[2].cells[kContinuesPreviousColumn], "no");
  EXPECT_EQ(table[2].cells[kContinuesColumn], "t050.CivWarlordsSave");
  EXPECT_EQ(table[0].cells[kContinuesPreviousColumn], "");
}

// A game's tree from the sessions alone: the main line from the latest save
// (two saves at turn 150, told apart by their playing time), a branch of
// three saves, a branch of that branch, and a save that continues nothing,
// given in many orders.
TEST(GameTree, MainLineBranchesAndVerdictsInAnyOrder) {
  const struct {
    const char* name;
    int32_t turn, playTime;
    std::vector<int32_t> sessions;
    std::string_view line, parent, verdict;
  } kSaves[] = {
      {"a", 10, 100, {1}, "main", "", "first save"},
      {"b", 50, 500, {1, 20}, "main", "a", "continues a (turn 10)"},
      {"e", 80, 800, {1, 20, 55}, "branch 1", "b", "reload: played again from b (turn 50); the main line goes on in c"},
      {"c", 100, 1000, {1, 20, 60}, "main", "b", "continues b (turn 50)"},
      {"g",
       110,
       1100,
       {1, 20, 55, 100},
       "branch 2",
       "e",
       "reload: played again from e (turn 80); branch 1 goes on in f"},
      {"f", 120, 1200, {1, 20, 55, 90}, "branch 1", "e", "on branch 1"},
      {"i",
       130,
       1300,
       {1, 5},
       "branch 3",
       "",
       "continues nothing in this folder: The later save has a session at turn 5, before the earlier save's turn "
       "120, which the earlier save does not have."},
      {"j", 140, 1400, {1, 20, 55, 90, 130}, "branch 1", "f", "abandoned"},
      {"d", 150, 1500, {1, 20, 60, 120}, "main", "c", "continues c (turn 100)"},
      {"h", 150, 1600, {1, 20, 60, 120}, "main", "d", "continues d (turn 150)"},
  };
  const std::string kGameVerdict = "2 reloads: from turn 50 (b), from turn 80 (e); i continues nothing in this folder";

  std::vector<SaveRow> rows;
  for (const auto& s : kSaves) {
    SaveRow row;
    row.loaded = true;
    row.cells[kFileNameColumn] = s.name;
    row.lineage.emplace();
    row.lineage->gameTurn = s.turn;
    row.lineage->playTime = s.playTime;
    row.lineage->sessionTurns = s.sessions;
    rows.push_back(std::move(row));
  }
  std::vector<size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::mt19937 shuffled(24);
  for (int attempt = 0; attempt < 12; ++attempt) {
    if (attempt == 1) std::reverse(order.begin(), order.end());
    if (attempt > 1) std::shuffle(order.begin(), order.end(), shuffled);
    std::vector<SaveRow> given;
    for (size_t i : order) given.push_back(rows[i]);
    const std::vector<Game> games = GroupGames(given);
    ASSERT_EQ(games.size(), 1u);
    const Game& game = games[0];
    EXPECT_EQ(game.verdict, kGameVerdict);
    ASSERT_EQ(game.saves.size(), std::size(kSaves));
    FillGameColumns(given, games);
    for (size_t i = 0; i < std::size(kSaves); ++i) {
      const ChainedSave& save = game.saves[i];
      const SaveRow& row = given[save.row];
      SCOPED_TRACE(kSaves[i].name);
      EXPECT_EQ(row.cells[kFileNameColumn], kSaves[i].name);  // turn order
      EXPECT_EQ(row.cells[kLineColumn], kSaves[i].line);
      EXPECT_EQ(row.cells[kParentColumn], kSaves[i].parent);
      EXPECT_EQ(row.cells[kVerdictColumn], kSaves[i].verdict);
      EXPECT_EQ(save.verdict, kSaves[i].verdict);
    }
    // The lines hold every save once: the main line from the first save to
    // the latest, each branch in turn order.
    std::vector<std::vector<std::string>> lines;
    for (const std::vector<size_t>& line : game.lines) {
      lines.emplace_back();
      for (size_t i : line) lines.back().push_back(given[game.saves[i].row].cells[kFileNameColumn]);
    }
    EXPECT_EQ(lines, (std::vector<std::vector<std::string>>{{"a", "b", "c", "d", "h"}, {"e", "f", "j"}, {"g"}, {"i"}}));
    // As a tree: each branch right after the save it was played from, a
    // branch of a branch within it, the save that continues nothing last.
    // Each stands as deep as its branch is nested.
    std::vector<std::string> tree;
    for (const TreeNode node : TreeOrder(game))
      tree.push_back(std::string(size_t(node.depth), '>') + given[game.saves[node.save].row].cells[kFileNameColumn]);
    EXPECT_EQ(tree, (std::vector<std::string>{"a", "b", ">e", ">>g", ">f", ">j", "c", "d", "h", ">i"}));
    // What a timelapse plays: a line as it was played, from the game's
    // first save; or every save in turn order.
    const auto played = [&](int line) {
      std::string names;
      for (size_t i : SavesPlayed(game, line)) names += given[game.saves[i].row].cells[kFileNameColumn];
      return names;
    };
    EXPECT_EQ(played(0), "abcdh");
    EXPECT_EQ(played(1), "abefj");
    EXPECT_EQ(played(2), "abeg");
    EXPECT_EQ(played(3), "i");
    EXPECT_EQ(played(kEverySave), "abecgfijdh");
    EXPECT_EQ(played(4), "");
    ASSERT_EQ(game.reloads.size(), 2u);
    EXPECT_EQ(given[game.reloads[1].from].cells[kFileNameColumn], "e");
    EXPECT_EQ(given[game.reloads[1].firstSave].cells[kFileNameColumn], "g");
  }

  // Without the branches and the save that continues nothing, the game is
  // continuous, and its saves continue one another.
  std::vector<SaveRow> mainLine;
  for (const char* name : {"h", "c", "a", "d", "b"})
    for (const SaveRow& row : rows)
      if (row.cells[kFileNameColumn] == name) mainLine.push_back(row);
  const std::vector<Game> games = GroupGames(mainLine);
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].verdict, "continuous");
  EXPECT_TRUE(games[0].Continuous());
  EXPECT_EQ(games[0].lines.size(), 1u);
}

// The line a timelapse plays, as --line and the World page name it, and a
// save as its caption names it.
TEST(GameTree, LineNamesAndSaveLabels) {
  const struct {
    std::string_view text;
    std::optional<int> line;
    std::string choice;
  } kLines[] = {
      {"main", 0, "Main line"},       {"all", kEverySave, "Every save"}, {"branch 2", 2, "Branch 2"},
      {"branch-12", 12, "Branch 12"}, {"branch3", 3, "Branch 3"},        {"branch 0", std::nullopt, ""},
      {"branch", std::nullopt, ""},   {"branch 2x", std::nullopt, ""},   {"Main", std::nullopt, ""},
      {"", std::nullopt, ""},         {"branch -1", std::nullopt, ""},
  };
  for (const auto& c : kLines) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseLine(c.text), c.line);
    if (c.line) {
      EXPECT_EQ(LineChoiceName(*c.line), c.choice);
    }
  }
  ChainedSave save;
  EXPECT_EQ(SaveLabel(save, "z-a100.CivWarlordsSave"), "z-a100");
  save.line = 1;
  EXPECT_EQ(SaveLabel(save, "b-a120.CivWarlordsSave"), "b-a120, branch 1");
  EXPECT_EQ(SaveLabel(save, ".hidden"), ".hidden, branch 1");
  EXPECT_EQ(SaveLabel(save, "Zoë's game"), "Zoë's game, branch 1");
}

// The replay decides where the sessions agree: a changed line, and a save
// whose replay is a prefix of the earlier one's, do not continue it.
TEST_F(GamesTest, ContinuationByTheReplayLines) {
  SaveLineage earlier;
  earlier.gameTurn = 10;
  earlier.replayShown = true;
  AppendReplayLine(earlier, 2, "a");
  AppendReplayLine(earlier, 4, "b");
  SaveLineage later = earlier;
  EXPECT_TRUE(Continues(earlier, later));
  AppendReplayLine(later, 6, "c");
  EXPECT_TRUE(Continues(earlier, later));
  EXPECT_FALSE(Continues(later, earlier));
  EXPECT_EQ(ContinuationEvidence(later, earlier),
            "Replay line 3 differs: turn 6 \"c\" in the earlier save, none in the later one.");
  SaveLineage changed = earlier;
  changed.replayText.back() = 'B';  // line 2 "b" is "B"; its prefix hashes left stale: the lines decide
  EXPECT_FALSE(Continues(earlier, changed));
  changed.replayShown = false;
  EXPECT_EQ(ContinuationEvidence(earlier, changed), "Replay line 2 differs.");
}

}  // namespace
}  // namespace tolvane::form::testing
