// tolvane-report --games run as a process on the examples folder: its game
// with a reloaded branch, the second game and the damaged save apart, the
// event rules judged, in JSON, text and CSV; the table's game and rules
// columns say what the games say; exit statuses 0, 1 and 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "RunReport.h"
#include "TempFolder.h"

namespace tolvane::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The tests below find six saves in this folder: four of Seven Rivers, one of Northern Reach and
// one damaged.
const std::string kExamples = std::string(TOLVANE_SOURCE_DIR) + "/examples";
const std::string kRules = kExamples + "/event-rules.json";

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

TEST(GamesReport, TheExamplesGamesWithTheirBranchAndTheTableAgrees) {
  const Outcome run = RunReport("--games " + Quoted(kExamples) + " --format json --rules " + Quoted(kRules));
  // The status is 1 because of the damaged save alone; the games are still printed in full.
  EXPECT_EQ(run.status, 1);  // the damaged save
  const Json games = Json::parse(run.out);
  // Two games plus one entry for the save that could not be loaded.
  ASSERT_EQ(games.size(), 3u);

  const Json& first = games[0];
  EXPECT_EQ(first["game"], 1);
  EXPECT_EQ(first["game_name"], "Seven Rivers");
  EXPECT_EQ(first["continuous"], false);
  // One reload: demo-reloaded was played again from the turn-60 save, whose turn is given as
  // from_turn.
  EXPECT_EQ(first["reloads"], Json::parse(R"([{"from": "demo-turn-060.CivWarlordsSave", "from_turn": 60,
                                               "first_save": "demo-reloaded.CivWarlordsSave"}])"));
  // continuesPrevious and continues are json so the first save can expect null. continues names
  // the save continued, and parent must equal it.
  const struct {
    const char* file;
    int turn;
    Json continuesPrevious, continues;
    bool rulesOk;
    const char *line, *verdict;
  } kSaves[] = {
      {"demo-turn-060.CivWarlordsSave", 60, nullptr, nullptr, true, "main", "first save"},
      {"demo-turn-120.CivWarlordsSave", 120, true, "demo-turn-060.CivWarlordsSave", true, "main",
       "continues demo-turn-060.CivWarlordsSave (turn 60)"},
      // Reloaded from before turn 120: a branch from the save at 60.
      {"demo-reloaded.CivWarlordsSave", 150, false, "demo-turn-060.CivWarlordsSave", false, "branch 1",
       "reload: played again from demo-turn-060.CivWarlordsSave (turn 60); the main line goes on in "
       "demo-turn-120.CivWarlordsSave"},
      // The game played on from turn 120.
      {"demo.CivWarlordsSave", 180, false, "demo-turn-120.CivWarlordsSave", true, "main",
       "continues demo-turn-120.CivWarlordsSave (turn 120)"},
  };
  ASSERT_EQ(first["saves"].size(), std::size(kSaves));
  for (size_t i = 0; i < std::size(kSaves); ++i) {
    const Json& save = first["saves"][i];
    SCOPED_TRACE(kSaves[i].file);
    EXPECT_EQ(save["file_name"], kSaves[i].file);
    EXPECT_EQ(save["turn"], kSaves[i].turn);
    EXPECT_EQ(save["continues_previous"], kSaves[i].continuesPrevious);
    EXPECT_EQ(save["continues"], kSaves[i].continues);
    EXPECT_EQ(save["parent"], kSaves[i].continues);
    EXPECT_EQ(save["line"], kSaves[i].line);
    EXPECT_EQ(save["verdict"], kSaves[i].verdict);
    // Evidence is empty when continues_previous is true or null. It is filled only when it is
    // false, as for demo-reloaded and demo here.
    EXPECT_EQ(save["evidence"] == "", kSaves[i].continuesPrevious != false);
    EXPECT_EQ(save["rules_ok"], kSaves[i].rulesOk);
  }
  // Three play sessions against "at most 2": in game 1, only the reloaded save breaks a rule.
  EXPECT_EQ(first["saves"][2]["rules_broken"], Json::array({"play_sessions"}));
  EXPECT_EQ(first["saves"][2]["rules_detail"],
            Json::parse(R"([{"key": "play_sessions", "value": "3", "rule": "at most 2"}])"));
  EXPECT_EQ(first["saves"][3]["rules_detail"], Json::array());
  EXPECT_EQ(first["saves"][3]["evidence"], "The later save has no session at turn 104, which the earlier save has.");

  EXPECT_EQ(games[1]["game_name"], "Northern Reach");
  EXPECT_EQ(games[1]["continuous"], true);
  EXPECT_EQ(games[1]["reloads"], Json::array());
  EXPECT_EQ(games[1]["saves"][0]["rules_broken"],
            Json::array({"difficulty", "game_speed", "play_sessions", "options"}));
  // The file that could not be loaded, in no game.
  const Json& apart = games[2];
  // The unloaded save has no game and no rules verdict, but it carries an error.
  EXPECT_TRUE(apart["game"].is_null());
  ASSERT_EQ(apart["saves"].size(), 1u);
  EXPECT_EQ(apart["saves"][0]["file_name"], "damaged.CivWarlordsSave");
  EXPECT_TRUE(apart["saves"][0]["rules_ok"].is_null());
  EXPECT_NE(apart["saves"][0]["error"], "");

  // The table's rows carry the same verdicts.
  const Outcome table = RunReport("--table " + Quoted(kExamples) + " --format json --rules " + Quoted(kRules));
  EXPECT_EQ(table.status, 1);
  size_t compared = 0;
  // Each table row is matched to a game's save by file name. Keys that are null in the games
  // output are skipped, and rules details are compared only where rules were judged.
  for (const Json& row : Json::parse(table.out))
    for (const Json& game : games)
      for (const Json& save : game["saves"])
        if (save["file_name"] == row["file_name"]) {
          SCOPED_TRACE(row["file_name"].get<std::string>());
          EXPECT_EQ(row["game"], game["game"]);
          EXPECT_EQ(row["continues_previous"], save["continues_previous"]);
          EXPECT_EQ(row["continues"], save["continues"]);
          for (const char* key : {"parent", "line", "verdict"})
            if (!save[key].is_null()) {
              EXPECT_EQ(row[key], save[key]) << key;
            }
          EXPECT_EQ(row["rules_ok"], save["rules_ok"]);
          if (!save["rules_ok"].is_null()) {
            EXPECT_EQ(row["rules_broken"], save["rules_broken"]);
            EXPECT_EQ(row["rules_detail"], save["rules_detail"]);
          }
          ++compared;
        }
  // Six matches, 4 + 1 + 1, one for each file in the folder.
  EXPECT_EQ(compared, 6u);
}

TEST(GamesReport, TextAndCsv) {
  const Outcome text = RunReport("--games " + Quoted(kExamples));
  EXPECT_EQ(text.status, 1);
  // The first line sums up game 1: name, player, number of saves, turn span and its one reload.
  EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
            "Game 1: Seven Rivers, Ingrid, 4 saves, turns 60 to 180, 1 reload: from turn 60 "
            "(demo-turn-060.CivWarlordsSave)");
  EXPECT_NE(text.out.find("\n  demo-turn-120.CivWarlordsSave  turn 120  main  continues demo-turn-060.CivWarlordsSave "
                          "(turn 60)\n  demo-reloaded.CivWarlordsSave  turn 150  branch 1  reload: played again from "
                          "demo-turn-060.CivWarlordsSave (turn 60); the main line goes on in "
                          "demo-turn-120.CivWarlordsSave\n"),
            std::string::npos);
  EXPECT_NE(text.out.find("\nGame 2: Northern Reach, Ilsa, 1 save, turns 120 to 120, continuous\n"), std::string::npos);
  EXPECT_NE(text.out.find("\nNot loaded:\n  damaged.CivWarlordsSave  The save is cut short"), std::string::npos);

  const Outcome csv = RunReport("--games " + Quoted(kExamples) + " --format csv -j 1");
  EXPECT_EQ(csv.status, 1);
  // CSV lines end in "\r\n", so the header is taken up to the first such ending.
  EXPECT_EQ(csv.out.substr(0, csv.out.find("\r\n")),
            "game,game_name,file_name,turn,continues_previous,continues,evidence,parent,line,verdict,error");
  EXPECT_NE(csv.out.find("\r\n1,Seven Rivers,demo-turn-120.CivWarlordsSave,120,true,demo-turn-060.CivWarlordsSave,,"
                         "demo-turn-060.CivWarlordsSave,main,continues demo-turn-060.CivWarlordsSave (turn 60),\r\n"),
            std::string::npos);
  // The damaged save's row leaves game and turn empty, and its error fills the last column,
  // opening with a quote.
  EXPECT_NE(csv.out.find("\r\n,,damaged.CivWarlordsSave,,,,,,,,\"The save is cut short"), std::string::npos);
}

TEST(GamesReport, ExitStatuses) {
  const TempFolder dir;
  // Writes a rules file into the temporary folder and returns its quoted path. The temporary
  // ofstream closes at the end of the statement, before any report reads the file.
  const auto rules = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return Quoted((dir / name).string());
  };
  const std::string bad = rules("bad.json", "{\n  \"difficulty\": \"Prince\"\n  \"players\": 7\n}\n");
  // A misspelt key is refused rather than ignored, even with --table.
  const std::string unknown = rules("unknown.json", R"({"dificulty": "Prince"})");
  const std::string saves =
      Quoted(kExamples + "/demo-turn-060.CivWarlordsSave") + " " + Quoted(kExamples + "/demo.CivWarlordsSave");
  const struct {
    std::string args;
    int status;
    std::string error;  // a part of standard error
  } kCases[] = {
      {"--games " + saves, 0, ""},
      {"--games " + saves + " --rules " + Quoted(kRules) + " --format json", 0, ""},
      {"--games " + Quoted(kExamples), 1, ""},
      // A refused rules file is named.
      {"--games " + saves + " --rules " + bad, 2,
       "tolvane-report: " + (dir / "bad.json").string() + ": The rules file is not valid JSON: line 3: "},
      {"--table " + saves + " --rules " + unknown, 2,
       "tolvane-report: " + (dir / "unknown.json").string() + ": The rules file has an unknown key \"dificulty\"."},
      {"--games " + saves + " --rules " + Quoted((dir / "missing.json").string()), 2,
       "tolvane-report: Cannot open \"" + (dir / "missing.json").string() + "\". No such file or directory.\n"},
      {"--rules " + Quoted(kRules) + " " + Quoted(kExamples + "/demo.CivWarlordsSave"), 2,
       "tolvane-report: --rules needs --table or --games\n"},
      {"--games " + saves + " --table " + saves, 2, ""},
      {"--games " + saves + " --compare " + saves, 2, ""},
      {"--games " + saves + " --format xml", 2, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    const Outcome run = RunReport(c.args);
    EXPECT_EQ(run.status, c.status);
    // Status 2 means nothing was judged. For cases with an empty expected error, find("") returns
    // 0, so only the status and the empty output are really checked.
    if (c.status == 2) {
      EXPECT_EQ(run.out, "");  // nothing judged
      EXPECT_NE(RunReportErrors(c.args).find(c.error), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace tolvane::testing
