// A load replaces everything: whatever save was shown before, the pages show
// exactly the new save, as a fresh form does; a save that cannot be loaded
// changes nothing. Only what the user set on purpose stays.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SaveWriter.h"
#include "TempFolder.h"
#include "form/Form.h"
#include "save/Utf8Path.h"

namespace tolvane::form::testing {
namespace {

namespace fs = std::filesystem;
using tolvane::testing::ExampleSave;
using tolvane::testing::SaveDescription;
using tolvane::testing::TempFolder;
using tolvane::testing::WriteFile;
using tolvane::testing::WriteSaveFile;

// Everything a control shows, as text: two controls in the same state give
// the same text.
std::string StateOf(const Control& c) {
  // Each branch casts with As<> and formats only what that kind of control shows. The first kind
  // that matches decides the text. {:?} quotes and escapes text, so an empty text, trailing spaces
  // or a changed padding still give a different state.
  if (const auto* e = As<Edit>(&c)) return fmt::format("{:?} marked {}", e->Text(), e->Marked());
  if (const auto* l = As<Label>(&c)) return fmt::format("{:?}", l->Text());
  if (const auto* b = As<Button>(&c)) return fmt::format("enabled {}", b->Enabled());
  if (const auto* x = As<CheckBox>(&c)) return fmt::format("checked {}", x->Checked());
  // A combo box is compared by its item list, chosen index, text, visibility and drop-down row
  // count together, so a refilled list with the same text still differs.
  if (const auto* box = As<ComboBox>(&c))
    return fmt::format("{} {} {:?} visible {} rows {}", box->Items(), box->Index(), box->Text(), box->Visible(),
                       box->DropDownCount());
  if (const auto* list = As<ListBox>(&c)) return fmt::format("{}", list->Lines());
  if (const auto* rich = As<RichText>(&c)) {
    std::string s;
    // Each rich line becomes its colour as six hex digits plus its quoted text, so a line
    // recoloured with unchanged words still shows up.
    for (const RichLine& line : rich->Lines()) s += fmt::format("{:06X} {:?}\n", line.color, line.text);
    return s;
  }
  if (const auto* grid = As<Grid>(&c)) {
    // The size comes first, then every column width, then one line per row, so widths that differ
    // after a load are caught even when the cells agree.
    std::string s = fmt::format("{}x{}\n", grid->ColCount(), grid->RowCount());
    for (int col = 0; col < grid->ColCount(); ++col) s += fmt::format("{} ", grid->ColWidth(col));
    for (const auto& row : grid->Rows()) s += fmt::format("\n{}", row);
    return s;
  }
  if (const auto* table = As<Table>(&c))
    return fmt::format("{} {} {} {} {}", table->Rows(), table->SortColumn(), table->SortAscending(), table->MarkedRow(),
                       table->SelectedRows());
  if (const auto* chart = As<Chart>(&c)) {
    // The axis range and each series' title, colour, width, legend flag and points are all
    // included.
    std::string s = fmt::format("{} .. {}", chart->AxisMin(), chart->AxisMax());
    for (const ChartSeries& series : chart->Series())
      s +=
          fmt::format("\n{:?} {:06X} {} {} {}", series.title, series.color, series.width, series.legend, series.points);
    return s;
  }
  if (const auto* slider = As<Slider>(&c))
    return fmt::format("{} of {} visible {}", slider->Position(), slider->Count(), slider->Visible());
  if (const auto* picture = As<Picture>(&c)) {
    // Pixels are reduced to width, height and a hash of their bytes rather than listed, which
    // keeps each picture's state to one short line.
    const Raster& image = picture->Image();
    // The view spans pixels.size() times the element size, so every byte of the buffer is hashed
    // whatever the pixel type.
    const std::string_view bytes(reinterpret_cast<const char*>(image.pixels.data()),
                                 image.pixels.size() * sizeof(image.pixels[0]));
    return fmt::format("{}x{} {}", image.width, image.height, std::hash<std::string_view>{}(bytes));
  }
  // A kind not handled above gives "?", so two such controls always count as the same.
  return "?";
}

// Every control of the form by window name, and every tab's visibility.
std::map<std::string, std::string> StateOf(const Form& form) {
  std::map<std::string, std::string> state;
  // Controls are keyed by Name(); the ordered map makes Differences report in name order.
  for (const Control* c : form.Controls()) state[c->Name()] = StateOf(*c);
  // Tab visibility is stored under "tab " plus the caption, beside the controls.
  for (const Page* page : form.Pages()) state["tab " + page->Caption()] = fmt::format("visible {}", page->Visible());
  return state;
}

// The differences between two states, one line per control.
std::vector<std::string> Differences(const std::map<std::string, std::string>& expected,
                                     const std::map<std::string, std::string>& actual) {
  std::vector<std::string> lines;
  // Only names in expected are walked; at() throws std::out_of_range if actual lacks one.
  for (const auto& [name, state] : expected)
    if (actual.at(name) != state) lines.push_back(fmt::format("{}: {} instead of {}", name, actual.at(name), state));
  // An empty result means the states match; the tests compare with an empty vector so a failure
  // prints every differing line.
  return lines;
}

class LoadAfterLoadTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    WriteFile(dir_ / name, bytes);
    // The UTF-8 form of the path is returned, as LoadFile takes.
    return Utf8FromPath(dir_ / name);
  }

  TempFolder dir_;
};

using Kind = tolvane::testing::SaveKind;
using tolvane::testing::SavesOfEveryKind;

TEST_F(LoadAfterLoadTest, EveryLoadShowsItsSaveAsAFreshFormDoes) {
  const std::vector<Kind> kinds = SavesOfEveryKind();
  std::vector<std::string> paths;
  for (const Kind& k : kinds) paths.push_back(Write(k.name + ".CivWarlordsSave", k.bytes));
  {
    // The kinds are what they claim to be.
    Form scoreError, damaged;
    // The fifth kind loads but reports "Invalid floating point operation" first; the sixth is
    // refused. The loops below rely on this order.
    ASSERT_TRUE(scoreError.LoadFile(paths[4]));
    ASSERT_FALSE(scoreError.Messages().empty());
    ASSERT_EQ(scoreError.Messages().front(), "Invalid floating point operation");
    ASSERT_FALSE(damaged.LoadFile(paths[5]));
  }
  // Every ordered pair is tried, a save loaded over itself included.
  for (size_t a = 0; a < kinds.size(); ++a) {
    Form before;
    // A kind that cannot be loaded first leaves nothing to replace, so it is skipped as a.
    if (!before.LoadFile(paths[a])) continue;  // nothing to load over
    for (size_t b = 0; b < kinds.size(); ++b) {
      SCOPED_TRACE(kinds[a].name + " then " + kinds[b].name);
      // A new form for each pair keeps one pair's state from leaking into the next.
      Form form;
      ASSERT_TRUE(form.LoadFile(paths[a]));
      // Inputs that the calculators refuse, marked as such.
      form.SetEditText("AnarchyCitiesE", "");
      form.ExitEdit("AnarchyCitiesE");
      form.SetEditText("InitPopE", "many");
      form.ExitEdit("InitPopE");
      // This snapshot is what the form must still show if the second load fails.
      const auto shownBefore = StateOf(form);
      const bool loaded = form.LoadFile(paths[b]);
      Form fresh;
      // A fresh form must succeed or fail exactly as the reused one did.
      EXPECT_EQ(fresh.LoadFile(paths[b]), loaded);
      // On success the form must equal the fresh one, refused inputs and their marks included; on
      // failure it must be unchanged.
      EXPECT_EQ(Differences(loaded ? StateOf(fresh) : shownBefore, StateOf(form)), std::vector<std::string>{});
    }
  }
}

TEST_F(LoadAfterLoadTest, WhatTheUserSetOnPurposeStays) {
  const std::string first = Write("first.CivWarlordsSave", WriteSaveFile(ExampleSave(1)));
  SaveDescription fewer = ExampleSave(2);
  // Changing slot 1's leader name makes the name chosen in the cities selector absent from the
  // second save.
  fewer.slots[1].leaderName = "Ottilie";
  const std::string second = Write("second.CivWarlordsSave", WriteSaveFile(fewer));
  Form form;
  ASSERT_TRUE(form.LoadFile(first));
  // The player selector's second and third items are kept by text to compare after the reload.
  const std::string bob = form.player.playerSelector.Items().at(1);
  const std::string third = form.player.playerSelector.Items().at(2);
  form.SetEditText("PopCoeffE", "9000");
  form.ExitEdit("PopCoeffE");
  form.ClickCheckBox("ShowAICheckBox");
  form.SelectItem("GraphSelect", 1);
  form.SelectItem("PlayerInfoSelect", 2);
  // Index 1 picks a leader whose name the second save replaces.
  form.SelectItem("PlayerCitySelect", 1);  // a name the next save does not have

  ASSERT_TRUE(form.LoadFile(second));
  EXPECT_EQ(form.base.Factors().popCoeff, 9000);
  // The factor is shown padded to seven characters: three spaces before the four digits of 9000.
  EXPECT_EQ(form.base.population.factor.Text(), "   9000");
  EXPECT_TRUE(form.graph.showAi.Checked());
  EXPECT_EQ(form.graph.historySelector.Index(), 1);
  // The player page keeps its choice by name: the text is still the third item of the first save.
  EXPECT_EQ(form.player.playerSelector.Text(), third);
  // The missing name falls back to index 0; bob is printed on failure.
  EXPECT_EQ(form.cities.playerSelector.Index(), 0) << bob;
  // A fresh form that adopts the settings and the choices shows the same.
  Form fresh;
  // The calculators and the check box are set before loading and the selectors after it, matching
  // the order in which the form got them.
  fresh.AdoptCalculators(form.Calculators());
  fresh.ClickCheckBox("ShowAICheckBox");
  ASSERT_TRUE(fresh.LoadFile(second));
  fresh.SelectItem("GraphSelect", 1);
  fresh.SelectItem("PlayerInfoSelect", 2);
  EXPECT_EQ(Differences(StateOf(fresh), StateOf(form)), std::vector<std::string>{});
}

}  // namespace
}  // namespace tolvane::form::testing
