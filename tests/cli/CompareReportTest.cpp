// tolvane-report --compare on the demo folder's saves: the Compare page as
// text, the JSON object's verdicts in either order, the exit statuses, and
// the same comparison saved from the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "RunReport.h"
#include "TempFolder.h"
#include "form/Form.h"
#include "form/SaveComparison.h"

namespace {

using nlohmann::json;
using tolvane::testing::Outcome;
using tolvane::testing::RunReport;
using tolvane::testing::RunReportErrors;
using tolvane::testing::TempFolder;

// Builds the example save's full path, quoted as one command-line argument. For example, "demo"
// becomes '<source dir>/examples/demo.CivWarlordsSave'.
std::string Example(const std::string& name) {
  return std::string("'") + TOLVANE_SOURCE_DIR + "/examples/" + name + ".CivWarlordsSave'";
}

// Covers the demo pairs given earlier-first and later-first, a reloaded branch, and a different
// game. The last case also checks that given_later_first is reported whenever the later save comes
// first.
TEST(CompareReport, JsonVerdictsOnTheDemoSavesInEitherOrder) {
  const struct {
    std::string first, second;
    bool laterFirst, sameGame;
    // A json rather than a bool, so the different-games case can expect null, which neither true
    // nor false would match.
    json continues;
    std::string evidence;
  } kCases[] = {
      {"demo-turn-120", "demo", false, true, true, ""},
      {"demo", "demo-turn-120", true, true, true, ""},
      {"demo-turn-120", "demo-reloaded", false, true, false,
       "The later save has a session at turn 104, before the earlier save's turn 120, which the earlier save does not "
       "have."},
      {"demo", "demo-reloaded", true, true, false,
       "The later save has no session at turn 104, which the earlier save has."},
      {"demo", "second-game", true, false, nullptr,
       "The saves are of different games: the Game Name differs, \"Northern Reach\" in the earlier save, \"Seven "
       "Rivers\" in the later one."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.first + " " + c.second);
    // With --json the report prints one JSON object, which is parsed as a whole. A status other
    // than 0 ends the case before the parse.
    const Outcome run = RunReport("--compare " + Example(c.first) + " " + Example(c.second) + " --json");
    ASSERT_EQ(run.status, 0);
    const json j = json::parse(run.out);
    EXPECT_EQ(j["given_later_first"], c.laterFirst);
    EXPECT_EQ(j["same_game"], c.sameGame);
    EXPECT_EQ(j["continues"], c.continues);
    EXPECT_EQ(j["evidence"], c.evidence);
    // The page's verdict line, and what its lists of lines hold.
    const std::string verdict = j["verdict"];
    // The verdict's label is its text up to the first colon. It follows from the other fields:
    // continues true gives "Continues", otherwise the same game gives "Does not continue",
    // otherwise "Different games".
    EXPECT_EQ(verdict.substr(0, verdict.find(':')), c.continues == true ? "Continues"
                                                    : c.sameGame        ? "Does not continue"
                                                                        : "Different games");
    // The lists hold lines that differ, rather than lines added, whenever continues is not true,
    // including null for different games.
    EXPECT_EQ(j["lines_differ"], c.continues != true);
  }
}

// Turns 120 and 180 give turns_played 60, the later turn minus the earlier. These saves add no
// session.
TEST(CompareReport, JsonHoldsTheSpanAndThePlayersAsNumbers) {
  const Outcome run = RunReport("--compare " + Example("demo-turn-120") + " " + Example("demo") + " --json");
  ASSERT_EQ(run.status, 0);
  const json j = json::parse(run.out);
  EXPECT_EQ(j["earlier"]["turn"], 120);
  EXPECT_EQ(j["later"]["turn"], 180);
  EXPECT_EQ(j["turns_played"], 60);
  EXPECT_TRUE(j["playing_time_added_seconds"].is_number_integer());
  EXPECT_EQ(j["sessions_added"], 0);
  // Exactly ten settings are compared, and Game Name comes first.
  ASSERT_EQ(j["settings"].size(), 10u);
  EXPECT_EQ(j["settings"][0]["setting"], "Game Name");
  const json& first = j["players"][0];
  EXPECT_EQ(first["slot"], 1);
  for (const char* key : {"score", "land", "population", "gold"}) {
    SCOPED_TRACE(key);
    // Each change must equal later minus earlier, for whatever values the saves hold; for example,
    // 12 then 20 must give 8.
    EXPECT_EQ(first[key]["change"], first[key]["later"].get<int>() - first[key]["earlier"].get<int>());
  }
  EXPECT_TRUE(first["technologies_learned"].is_array());
  EXPECT_FALSE(j["replay_lines_added"].empty());
  // Only the length of the colour text is checked, not its characters.
  EXPECT_EQ(j["replay_lines_added"][0]["color"].get<std::string>().size(), 7u);
  // The first player's log_lines_added is a count. It must equal the number of entries in the list
  // log_lines_added whose slot is 1, the first player's slot checked above.
  EXPECT_EQ(first["log_lines_added"], [&] {
    int lines = 0;
    for (const json& line : j["log_lines_added"]) lines += line["slot"] == 1;
    return lines;
  }());
}

// The text page pads its labels to a fixed column, so each search includes the exact spacing; a
// change to that width fails these checks.
TEST(CompareReport, TextIsTheComparePage) {
  const Outcome run = RunReport("--compare " + Example("demo-turn-120") + " " + Example("demo-reloaded"));
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("== Compare ==\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n  Same game                                  Yes\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n  Continues                                  No\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n  Evidence                                   The later save has a session at turn 104"),
            std::string::npos);
  // The settings row shows the earlier save's value, then the later save's; both are Seven Rivers
  // here.
  EXPECT_NE(run.out.find("\n  Game Name    Seven Rivers Seven Rivers\n"), std::string::npos);
  // The later save does not continue the earlier: its lines are not added
  // lines but lines that differ.
  EXPECT_NE(run.out.find("\n  Verdict                                    Does not continue: the later save has a "
                         "session at turn 104"),
            std::string::npos);
  EXPECT_NE(run.out.find("\n  Replay lines that differ from the earlier save\n"), std::string::npos);
}

// The window's "Save Comparison…" writes what --compare prints, as text and
// as JSON.
TEST(CompareReport, SavedComparisonIsWhatTheReportPrints) {
  const std::string dir = std::string(TOLVANE_SOURCE_DIR) + "/examples/";
  // Builds the comparison in-process, as the window does, writes it from the Compare page, and
  // then matches it byte for byte with the report's output for the same pair.
  const tolvane::form::SavesToCompare forms =
      tolvane::form::LoadForComparison(dir + "demo-turn-120.CivWarlordsSave", dir + "demo-reloaded.CivWarlordsSave",
                                       tolvane::form::Form().Calculators());
  ASSERT_EQ(forms.error, "");
  tolvane::form::Form window;
  window.compare.Show(tolvane::form::CompareSaves(*forms.first, *forms.second));
  const TempFolder folder;
  const auto saved = folder / "compared";
  for (const char* type : {".txt", ".json"}) {
    SCOPED_TRACE(type);
    // The extension decides the format. ".txt" is matched with a run without --json, ".json" with
    // a run using it.
    const std::string path = saved.string() + type;
    window.compare.WriteComparison(path);
    std::string text;
    {
      // Closed before it is removed (Windows removes no open file).
      std::ifstream in(path, std::ios::binary);
      // Read in binary, so line endings are compared exactly as written.
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(path);
    const Outcome run = RunReport("--compare " + Example("demo-turn-120") + " " + Example("demo-reloaded") +
                                  (type == std::string(".json") ? " --json" : ""));
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(text, run.out);
  }
}

// Status 1 means a save could not be loaded, including a path that does not exist. Status 2 means
// the command line was refused.
TEST(CompareReport, ExitStatuses) {
  // A save that cannot be loaded: 1, its message, nothing printed.
  Outcome run = RunReport("--compare " + Example("demo") + " " + Example("damaged") + " --json");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(RunReport("--compare " + Example("demo") + " '/no/such/save.CivWarlordsSave'").status, 1);
  // Usage errors: one save, three, or with a save to load or the table.
  for (const std::string& args :
       {"--compare " + Example("demo"), "--compare " + Example("demo") + " " + Example("demo") + " " + Example("demo"),
        Example("demo") + " --compare " + Example("demo") + " " + Example("demo"),
        "--compare " + Example("demo") + " " + Example("demo") + " --table " + Example("demo"),
        "--compare " + Example("demo") + " " + Example("demo") + " --set NickE=x"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(RunReport(args).status, 2);
  }
  // One save, or three: the message says what --compare takes.
  for (const std::string& args :
       {"--compare " + Example("demo"), "--compare " + Example("demo") + " " + Example("demo") + " " + Example("demo"),
        Example("demo") + " --compare " + Example("demo") + " " + Example("demo")}) {
    SCOPED_TRACE(args);
    // Only the wrong-count argument lists are checked for this text; the --table and --set
    // combinations are checked by status alone.
    EXPECT_EQ(RunReportErrors(args),
              "tolvane-report: --compare takes two saves: --compare EARLIER LATER\n"
              "Run with --help for more information.\n");
  }
}

}  // namespace
