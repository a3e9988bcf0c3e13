// The form and a folder's games as HTML pages, without a browser (the
// browser's own tests are in tests/browser): what the page holds and what
// it must never hold, the fragments a live page redraws, and the two
// "Export HTML…" actions through the form's dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "SaveWriter.h"
#include "TempFolder.h"
#include "form/Form.h"
#include "form/exports/FormHtml.h"
#include "form/exports/HtmlDocument.h"
#include "form/exports/Timelapse.h"
#include "games/SaveRows.h"

namespace tolvane::form::testing {
namespace {

namespace fs = std::filesystem;
using tolvane::testing::PlayedExample;
using tolvane::testing::SaveDescription;
using tolvane::testing::TempFolder;

struct PageDialogs : Dialogs {
  std::string answer;
  std::vector<SaveFileRequest> asked;
  SaveFileAnswer AskSaveFile(const SaveFileRequest& request) override {
    asked.push_back(request);
    return {answer, ""};
  }
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class HtmlExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "saves");
    form_.SetDialogs(&dialogs_);
  }
  fs::path Write(const std::string& name, const SaveDescription& d) {
    const fs::path path = dir_ / "saves" / (name + ".CivWarlordsSave");
    tolvane::testing::WriteFile(path, tolvane::testing::WriteSaveFile(d));
    return path;
  }

  TempFolder dir_;
  PageDialogs dialogs_;
  Form form_;
};

// Save texts are escaped wherever they stand; the page asks for nothing
// (its policy), names the save and holds the pages the window shows, in
// its order. What the window hides stays out: the Header page with the
// game's passwords, the folders the save lies in.
TEST_F(HtmlExportTest, ThePageEscapesSaveTextsAndLeavesOutWhatTheWindowHides) {
  SaveDescription d = tolvane::testing::ExampleSave();
  d.slots[0].leaderName = "<script>alert(1)</script>";
  d.slots[1].leaderName = "Bo & \"Ann\"";
  d.gameName = "<b>Seven</b>";
  d.adminPassword = "referee-secret";  // a running game: the restricted view
  const fs::path save = Write("x", d);
  ASSERT_TRUE(form_.LoadFile(PathText(save)));
  const std::string html = FormHtml(form_);

  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n"));
  EXPECT_NE(html.find(fmt::format("<meta http-equiv=\"Content-Security-Policy\" content=\"{}\">", kHtmlContentPolicy)),
            std::string::npos);
  EXPECT_EQ(kHtmlContentPolicy, "default-src 'none'; img-src data:; style-src 'unsafe-inline'");
  EXPECT_NE(html.find("<title>x.CivWarlordsSave — Tolvane</title>"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(html.find("Bo &amp; &quot;Ann&quot;"), std::string::npos);
  EXPECT_EQ(html.find("referee-secret"), std::string::npos);
  EXPECT_EQ(html.find(PathText(dir_.path())), std::string::npos);
  // The restricted view's banner, as the window shows it.
  EXPECT_TRUE(std::regex_search(html, std::regex("<p id=\"ViewNoteL\" class=\"note\" role=\"note\">An administrator")));

  // A tab and a section per visible page, in the form's order; a hidden
  // page an empty section that names its controls.
  std::string tabs, sections;
  for (const Page* page : form_.Pages()) {
    const std::string label = "<label for=\"tab-" + page->Name() + "\">";
    EXPECT_EQ(Occurrences(html, label), page->Visible() ? 1u : 0u) << page->Caption();
    if (page->Visible()) {
      EXPECT_LT(tabs.empty() ? 0 : html.find(tabs), html.find(label));
      tabs = label;
      EXPECT_NE(html.find(PageHtml(form_, *page)), std::string::npos) << page->Caption();
    } else {
      EXPECT_NE(html.find("<section id=\"" + page->Name() + "\" hidden"), std::string::npos);
    }
  }
  EXPECT_FALSE(form_.header.Visible());
  EXPECT_EQ(html.find("id=\"" + form_.header.adminPassword.Name() + "\""), std::string::npos);
  // Buttons act only in the window.
  EXPECT_EQ(html.find("<button"), std::string::npos);
  EXPECT_NE(
      FormHtml(form_, {.buttons = true}).find("<button type=\"button\" id=\"SaveChartButton\">Save Chart…</button>"),
      std::string::npos);
}

// A live page redraws one control: its element alone is the one the page
// holds.
TEST_F(HtmlExportTest, AControlsElementIsTheOneItsPageHolds) {
  ASSERT_TRUE(form_.LoadFile(PathText(Write("x", tolvane::testing::ExampleSave()))));
  form_.ClickCheckBox("ShowAICheckBox");
  const std::string page = PageHtml(form_, form_.graph);
  for (const Control* c :
       {static_cast<const Control*>(&form_.graph.chart), static_cast<const Control*>(&form_.graph.showAi),
        static_cast<const Control*>(&form_.graph.historySelector)})
    EXPECT_NE(page.find(ControlHtml(form_, *c)), std::string::npos) << c->Name();
  const std::string chart = ControlHtml(form_, form_.graph.chart);
  EXPECT_TRUE(chart.starts_with("<figure class=\"block\" id=\"HistoryChart\" data-min=\""));
  EXPECT_EQ(Occurrences(chart, "<g class=\"series\" id=\"HistoryChart-series-"), form_.graph.chart.Series().size());
  EXPECT_EQ(Occurrences(chart, "data-legend=\"true\""), 8u);
  const std::string grid = ControlHtml(form_, form_.leaders.leaders);
  EXPECT_NE(grid.find("<table id=\"LeadersGrid\""), std::string::npos);
  EXPECT_NE(grid.find("<th scope=\"col\">"), std::string::npos);
  EXPECT_NE(grid.find("<td class=\"num\">"), std::string::npos);
}

// File > Export HTML… asks where (after the save, in its folder) and
// writes the page whole; cancelled, nothing is written.
TEST_F(HtmlExportTest, ExportHtmlAsksThroughTheDialogsAndWritesThePage) {
  const fs::path save = Write("x", tolvane::testing::ExampleSave());
  ASSERT_TRUE(form_.LoadFile(PathText(save)));
  form_.ExportHtml();  // cancelled
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_EQ(dialogs_.asked[0].title, "Export HTML");
  EXPECT_EQ(dialogs_.asked[0].filters, "HTML page (*.html)");
  EXPECT_EQ(dialogs_.asked[0].proposed, PathText(dir_ / "saves" / "x.html"));
  EXPECT_FALSE(fs::exists(dir_ / "saves" / "x.html"));
  dialogs_.answer = PathText(dir_ / "page.html");
  form_.ExportHtml();
  EXPECT_EQ(ReadAll(dir_ / "page.html"), FormHtml(form_));
  dialogs_.answer = PathText(save);  // never over a save
  const std::string before = ReadAll(save);
  form_.ExportHtml();
  ASSERT_EQ(form_.Messages().size(), 1u);
  EXPECT_NE(form_.Messages()[0].find("Tolvane never writes over a save"), std::string::npos);
  EXPECT_EQ(ReadAll(save), before);
}

// The Saves page's Export HTML…: its games as a tree (a reload's save under
// the save it continues), the verdicts in the words of the games report,
// a link to each save's section, the damaged file apart.
TEST_F(HtmlExportTest, TheSavesPageExportsItsGamesAsATree) {
  Write("a050", PlayedExample(50, {1, 40}));
  Write("a100", PlayedExample(100, {1, 40, 80}));
  Write("a120", PlayedExample(120, {1, 40, 80, 95}, "reloaded", 90));
  Write("a150", PlayedExample(150, {1, 40, 80, 110, 130}));
  SaveDescription other = PlayedExample(30, {1});
  other.gameName = "<i>Another</i>";
  Write("b030", other);
  SaveDescription locked = PlayedExample(60, {1});
  locked.gameName = "Locked";
  locked.slots[0].password = "secret";  // hides the game's course: no score to draw
  Write("d060", locked);
  tolvane::testing::WriteFile(dir_ / "saves" / "c.CivWarlordsSave", std::vector<uint8_t>{'n', 'o'});
  EXPECT_FALSE(form_.saves.exportHtml.Enabled());
  ASSERT_TRUE(form_.OpenSavesFolder(PathText(dir_ / "saves")));
  std::vector<std::pair<fs::path, SaveRow>> rows;
  SaveBuffers buffers;
  for (const fs::path& path : form_.saves.StartReading())
    rows.emplace_back(path, SummarizeSave(path, form_.Calculators(), buffers, KeepGameFrame));
  form_.saves.SetRows(std::move(rows));
  ASSERT_TRUE(form_.saves.exportHtml.Enabled());
  dialogs_.answer = PathText(dir_ / "games.html");
  form_.ClickButton("SavesExportHtmlButton");
  EXPECT_EQ(dialogs_.asked.back().proposed, PathText(dir_ / "saves" / "games.html"));
  const std::string html = ReadAll(dir_ / "games.html");
  ASSERT_FALSE(html.empty());
  EXPECT_EQ(html, form_.saves.GamesPage());

  // a100 and a120 (the reload from turn 90) under a050, a150 under a100;
  // b030 a game of its own.
  const std::regex tree(
      "<ul class=\"tree\" id=\"game-1-tree\">\n"
      "<li data-file=\"a050.CivWarlordsSave\">.*first save</span>\n<ul>\n"
      "<li data-file=\"a100.CivWarlordsSave\">.*continues a050.CivWarlordsSave \\(turn 50\\)</span>\n<ul>\n"
      "<li data-file=\"a150.CivWarlordsSave\">.*\"verdict\">continues a100.CivWarlordsSave \\(turn 100\\)"
      "</span></li>\n</ul>\n</li>\n"
      "<li data-file=\"a120.CivWarlordsSave\">.*\"verdict broken\">reload: played again from a050.CivWarlordsSave "
      "\\(turn 50\\); the main line goes on in a100.CivWarlordsSave</span></li>\n</ul>\n</li>\n</ul>\n");
  EXPECT_TRUE(std::regex_search(html, tree)) << html.substr(html.find("<ul class=\"tree\""), 2000);
  EXPECT_NE(html.find("<section id=\"game-2\""), std::string::npos);
  EXPECT_NE(html.find("&lt;i&gt;Another&lt;/i&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<i>"), std::string::npos);
  EXPECT_NE(html.find("<li id=\"save-"), std::string::npos);  // c, not loaded
  // Every link leads to a save's section.
  const std::regex link("href=\"#(save-\\d+)\"");
  size_t links = 0;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it, ++links)
    EXPECT_NE(html.find("<section id=\"" + (*it)[1].str() + "\""), std::string::npos) << (*it)[1];
  EXPECT_EQ(links, 6u);
  // The score across the game, a mark per save; the main line's timelapse.
  // The locked game has neither, rather than a chart of empty lines.
  EXPECT_EQ(Occurrences(html, "-score\" aria-labelledby="), 2u);
  EXPECT_EQ(Occurrences(html, "<g class=\"mark\">"), 5u);
  EXPECT_EQ(Occurrences(html, "src=\"data:image/gif;base64,"), CanEncodeTimelapse() ? 2u : 0u);
}

}  // namespace
}  // namespace tolvane::form::testing
