// The Graph page's exports without a window: "Save Chart…" draws the chart
// with the form's own renderer (SVG text, PNG pixels from one layout),
// "Save Data…" writes its lines, "Copy Data" hands them to the clipboard;
// each asks through the form's dialogs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "SaveWriter.h"
#include "TempFolder.h"
#include "form/Form.h"
#include "form/PlayerColors.h"
#include "form/exports/ChartPicture.h"
#include "form/exports/Markup.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace tolvane::form::testing {
namespace {

namespace fs = std::filesystem;
using tolvane::testing::TempFolder;

struct ChartDialogs : Dialogs {
  std::string answer;
  std::vector<SaveFileRequest> asked;
  std::vector<std::string> notes;
  std::vector<std::pair<std::string, std::string>> copied;  // text, media type
  SaveFileAnswer AskSaveFile(const SaveFileRequest& request) override {
    asked.push_back(request);
    return {answer, ""};
  }
  void Notify(const std::string& text) override { notes.push_back(text); }
  void CopyText(const std::string& text, const std::string& mediaType) override {
    copied.emplace_back(text, mediaType);
  }
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

Raster DecodePng(const std::string& bytes) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width,
                                          &height, &channels, 4);
  if (!pixels) return {};
  Raster r(width, height);
  std::memcpy(r.pixels.data(), pixels, r.pixels.size() * sizeof(Rgba));
  stbi_image_free(pixels);
  return r;
}

// Whether xmllint (libxml2-utils) takes the file for well-formed XML; the
// Windows build's tests, run under Wine, take its word for it.
bool WellFormed(const fs::path& path) {
#ifdef _WIN32
  (void)path;
  return true;
#else
  return std::system(("xmllint --noout '" + path.string() + "' 2>/dev/null").c_str()) == 0;
#endif
}

// How many pixels have exactly the colour.
size_t Count(const Raster& r, Rgb color) {
  const Rgba want{uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color), 255};
  size_t n = 0;
  for (const Rgba& p : r.pixels) n += p == want;
  return n;
}

// The example game (slots 0 .. 6 and the barbarians) loaded from a file whose
// first leader's name holds markup, every line drawn.
class ChartExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto save = tolvane::testing::ExampleSave();
    save.slots[0].leaderName = "Ilsa <&> \"I\"";
    save_ = dir_ / "example.CivWarlordsSave";
    tolvane::testing::WriteFile(save_, tolvane::testing::WriteSaveFile(save));
    form_.SetDialogs(&dialogs_);
    ASSERT_TRUE(form_.LoadFile(PathText(save_)));
    form_.ClickCheckBox("ShowAICheckBox");
  }

  // Clicks a button with the dialog answering `name` in the folder.
  fs::path Click(const std::string& button, const std::string& name) {
    dialogs_.answer = name.empty() ? "" : PathText(dir_ / name);
    form_.ClickButton(button);
    return dir_ / name;
  }

  std::vector<size_t> Drawn() const {
    std::vector<size_t> drawn;
    for (size_t s = 0; s < form_.graph.chart.Series().size(); ++s)
      if (form_.graph.chart.Series()[s].legend) drawn.push_back(s);
    return drawn;
  }

  TempFolder dir_;
  fs::path save_;
  ChartDialogs dialogs_;
  Form form_;
};

// The SVG holds a group per line, named by its <title>, in the line's
// colour, clipped to the plot; the title line names the save, the history
// and the turn; the file is well-formed although a name holds markup.
TEST_F(ChartExportTest, SaveChartWritesAnSvgOfEveryLineUnderItsTitle) {
  const fs::path svg = Click("SaveChartButton", "chart.svg");
  ASSERT_EQ(dialogs_.asked.size(), 1u);
  EXPECT_EQ(dialogs_.asked[0].title, "Save Chart");
  EXPECT_EQ(dialogs_.asked[0].filters, "PNG image (*.png);;SVG image (*.svg)");
  EXPECT_EQ(dialogs_.asked[0].proposed, PathText(dir_ / "example-Score.png"));
  EXPECT_EQ(dialogs_.notes.back(), "The chart went to " + PathText(svg));
  const std::string text = ReadAll(svg);
  ASSERT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_TRUE(WellFormed(svg));
  EXPECT_NE(text.find("<title>example.CivWarlordsSave — Score, turn 120</title>"), std::string::npos);
  EXPECT_NE(text.find(">Score</text>"), std::string::npos);  // the value axis
  EXPECT_NE(text.find(">Turn</text>"), std::string::npos);
  const std::vector<size_t> drawn = Drawn();
  ASSERT_EQ(drawn.size(), 8u);
  std::smatch m;
  std::vector<std::string> titles;
  const std::regex group(
      "<g class=\"series\"><title>([^<]*)</title><polyline points=\"([^\"]*)\" fill=\"none\" "
      "stroke=\"(#[0-9A-F]{6})\" stroke-width=\"2\"[^>]*clip-path=\"url\\(#chart-plot\\)\"/>");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), group); it != std::sregex_iterator(); ++it) {
    const ChartSeries& series = form_.graph.chart.Series()[drawn[titles.size()]];
    EXPECT_EQ((*it)[3], RgbText(series.color));
    // One vertex per point.
    const std::string points = (*it)[2];
    EXPECT_EQ(size_t(std::count(points.begin(), points.end(), ' ')) + 1, series.points.size());
    titles.push_back((*it)[1]);
  }
  EXPECT_EQ(titles.size(), drawn.size());
  EXPECT_EQ(titles.front(), "Ilsa &lt;&amp;&gt; &quot;I&quot;");
  EXPECT_EQ(text.find("<&>"), std::string::npos);
}

// The PNG is the same layout at twice the pixels: every line drawn shows in
// its colour, no colour of a line not drawn shows, the plot is grey; a zoom
// the window's view shows is drawn, and every new drawing shows all again.
TEST_F(ChartExportTest, SaveChartWritesAPngAtTwiceItsPixelsWithTheZoomShown) {
  const Raster png = DecodePng(ReadAll(Click("SaveChartButton", "chart.png")));
  ASSERT_EQ(png.width, 2 * 960);
  ASSERT_EQ(png.height, 2 * 560);
  std::set<Rgb> drawn;
  for (size_t s : Drawn()) {
    drawn.insert(form_.graph.chart.Series()[s].color);
    EXPECT_GT(Count(png, form_.graph.chart.Series()[s].color), 200u) << s;
  }
  for (Rgb color : kPlayerColors)
    if (!drawn.count(color) && color != 0xFFFFFF && color != 0x000000) {
      EXPECT_EQ(Count(png, color), 0u) << color;
    }
  EXPECT_GT(Count(png, 0xC0C0C0), size_t(png.width) * size_t(png.height) / 3);

  // Upper half of the turns, lower half of the values: a line's own pixels
  // change.
  const ChartRange full = FullRange(DataOf(form_.graph.chart));
  form_.graph.SetZoom(ChartRange{(full.xMin + full.xMax) / 2, full.xMax, full.yMin, (full.yMin + full.yMax) / 2});
  const Raster zoomed = DecodePng(ReadAll(Click("SaveChartButton", "zoomed.png")));
  EXPECT_NE(zoomed.pixels, png.pixels);
  EXPECT_NE(
      ChartSvg(DataOf(form_.graph.chart), form_.graph.PictureOptions("x")),
      ChartSvg(DataOf(form_.graph.chart), ChartPictureOptions{.title = "x — Score, turn 120", .valueTitle = "Score"}));
  form_.SelectItem("GraphSelect", 0);
  EXPECT_EQ(form_.graph.Zoom(), std::nullopt);
  EXPECT_EQ(DecodePng(ReadAll(Click("SaveChartButton", "again.png"))).pixels, png.pixels);
}

// "Save Data…" and "Copy Data" take the lines shown as CSV; a cancelled
// dialog writes nothing, a file that cannot be written (or a save) becomes
// a message and the save stays as it was.
TEST_F(ChartExportTest, DataGoesToAFileOrTheClipboardAndFailuresBecomeMessages) {
  const std::string csv = form_.graph.DataCsv();
  ASSERT_TRUE(csv.starts_with("turn,Ilsa <&> \"\"I\"\",") || csv.starts_with("turn,\"Ilsa <&> \"\"I\"\"\","));
  EXPECT_EQ(ReadAll(Click("SaveDataButton", "score.csv")), csv);
  EXPECT_EQ(dialogs_.asked.back().proposed, PathText(dir_ / "example-Score.csv"));
  EXPECT_EQ(dialogs_.asked.back().filters, "CSV file (*.csv)");
  form_.ClickButton("CopyDataButton");
  ASSERT_EQ(dialogs_.copied.size(), 1u);
  EXPECT_EQ(dialogs_.copied[0], std::pair(csv, std::string("text/csv")));

  const size_t files = size_t(std::distance(fs::directory_iterator(dir_.path()), {}));
  Click("SaveChartButton", "");
  Click("SaveDataButton", "");
  EXPECT_EQ(size_t(std::distance(fs::directory_iterator(dir_.path()), {})), files);
  EXPECT_TRUE(form_.Messages().empty());

  Click("SaveChartButton", "no such folder/chart.png");
  ASSERT_EQ(form_.Messages().size(), 1u);
  EXPECT_TRUE(form_.Messages()[0].starts_with("Cannot write \"" + PathText(dir_ / "no such folder/chart.png")));
  const std::string before = ReadAll(save_);
  Click("SaveDataButton", "example.CivWarlordsSave");
  ASSERT_EQ(form_.Messages().size(), 2u);
  EXPECT_EQ(form_.Messages()[1],
            "Cannot write \"" + PathText(save_) + "\". It holds a saved game, and Tolvane never writes over a save.");
  EXPECT_EQ(ReadAll(save_), before);
}

// A chart without lines (a save loaded on its start turn) still has its
// axes; a title too long for the picture is cut in its middle.
TEST(ChartPicture, EmptyChartAndLongTitle) {
  const std::vector<ChartSeries> none(3);
  ChartPictureOptions options{
      .title = std::string(300, 'x') + "END", .valueTitle = "Score", .width = 400, .height = 300};
  const std::string svg = ChartSvgElement({none, 0, 0}, options);
  // Whole in the picture's title and its label, cut where it is drawn.
  const std::regex drawn("<text[^>]*>x+…x+END</text>");
  EXPECT_TRUE(std::regex_search(svg, drawn));
  EXPECT_NE(svg.find("<title>" + std::string(300, 'x') + "END</title>"), std::string::npos);
  const Raster r = ChartRaster({none, 0, 0}, options, 1);
  EXPECT_EQ(r.width, 400);
  EXPECT_EQ(r.height, 300);
  EXPECT_GT(Count(r, 0xC0C0C0), 10000u);
  const ChartRange full = FullRange({none, 0, 0});
  EXPECT_EQ(full, (ChartRange{0, 1, 0, 1}));
}

TEST(ChartPicture, TickStepsAreRound) {
  const std::pair<double, double> cases[] = {{0, 1},  {6, 1},   {7, 2},    {12, 2},     {13, 5},
                                             {30, 5}, {31, 10}, {120, 20}, {1050, 200}, {460, 100}};
  for (const auto& [span, step] : cases) EXPECT_EQ(ChartTickStep(span), step) << span;
}

TEST(Markup, XmlEscapedKeepsTextAndRefusesWhatXmlCannotHold) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain Ilsa", "plain Ilsa"},
      {"<script>&\"'", "&lt;script&gt;&amp;&quot;&#39;"},
      {"René — 1200AD", "René — 1200AD"},
      {"tab\tline\n", "tab\tline\n"},
      {std::string("a\x01z", 3), "a\xEF\xBF\xBDz"},
      {std::string("\0", 1), "\xEF\xBF\xBD"},
      {"cut \xC3", "cut \xEF\xBF\xBD"},
      {"\xE9t\xE9", "\xEF\xBF\xBDt\xEF\xBF\xBD"},  // Latin-1 bytes, not UTF-8
      {"\xC2\x85", "\xC2\x85"},                    // a Latin-1 byte 85 as UTF-8 stays
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(XmlEscaped(text), escaped) << text;
}

}  // namespace
}  // namespace tolvane::form::testing
