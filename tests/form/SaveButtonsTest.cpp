// The "Save …" buttons as a click runs them, in the window and in
// tolvane-report (--click): each asks the dialogs for a file, a name typed
// without an extension takes that of the file type chosen (or the button's
// own), and the file holds what the page shows; a cancelled dialog writes
// nothing, and a target that cannot be written, a save above all, is a
// failure naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "SaveWriter.h"
#include "TempFolder.h"
#include "form/Form.h"
#include "form/exports/ComparisonReport.h"
#include "form/exports/Png.h"
#include "form/exports/SaveTableText.h"
#include "games/SaveRows.h"
#include "save/Utf8Path.h"

namespace tolvane::form::testing {
namespace {

namespace fs = std::filesystem;
using tolvane::testing::TempFolder;

// The answer given beforehand, and what the form asked and noted.
struct Answers : Dialogs {
  SaveFileAnswer answer;
  std::vector<SaveFileRequest> asked;
  std::vector<std::string> notes, written;
  SaveFileAnswer AskSaveFile(const SaveFileRequest& request) override {
    asked.push_back(request);
    return answer;
  }
  void Notify(const std::string& text) override { notes.push_back(text); }
  void NotifyWritten(const std::string& text, const std::string& path) override {
    Notify(text);
    written.push_back(path);
  }
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A save loaded, its folder listed and read, and it compared with a later
// save of its game.
class SaveButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "out");
    auto later = tolvane::testing::ExampleSave();
    later.elapsedTurns = 150;
    tolvane::testing::WriteFile(dir_ / "game.CivWarlordsSave",
                                tolvane::testing::WriteSaveFile(tolvane::testing::ExampleSave()));
    tolvane::testing::WriteFile(dir_ / "later.CivWarlordsSave", tolvane::testing::WriteSaveFile(later));
    form_.SetDialogs(&answers_);
    ASSERT_TRUE(form_.LoadFile(Path("game.CivWarlordsSave")));
    ASSERT_TRUE(form_.FollowLoadedSave());
    std::vector<std::pair<fs::path, SaveRow>> rows;
    for (const fs::path& path : form_.StartReadingRows().saves)
      rows.emplace_back(path, SummarizeSave(path, form_.Calculators()));
    form_.saves.SetRows(std::move(rows));
    form_.Compare(Path("game.CivWarlordsSave"), Path("later.CivWarlordsSave"));
    ASSERT_TRUE(form_.compare.saveComparison.Enabled());
  }

  std::string Path(const std::string& name) const { return Utf8FromPath(dir_ / PathFromUtf8(name)); }
  // The comparison the Compare page shows, as a fresh comparison of the two.
  SaveComparison Compared() const {
    const SavesToCompare forms =
        LoadForComparison(Path("game.CivWarlordsSave"), Path("later.CivWarlordsSave"), form_.Calculators());
    return CompareSaves(*forms.first, *forms.second);
  }

  TempFolder dir_;
  Answers answers_;
  Form form_;
};

TEST_F(SaveButtonsTest, EachWritesWhatItsPageShowsUnderTheNameChosen) {
  const struct {
    const char* button;
    const char* title;
    std::string typed, filter, written;
    std::function<std::string()> expected;
  } kCases[] = {
      {"WorldSavePictureButton", "Save Picture", "out/map", "PNG image (*.png)", "out/map.png",
       [&] { return EncodePng(form_.world.picture.Image()); }},
      {"WorldSavePictureButton", "Save Picture", "out/map", "", "out/map.png",
       [&] { return EncodePng(form_.world.picture.Image()); }},
      {"CompareSaveButton", "Save Comparison", "out/verdict", "JSON file (*.json)", "out/verdict.json",
       [&] { return ComparisonJson(Compared()); }},
      {"CompareSaveButton", "Save Comparison", "out/verdict", "", "out/verdict.txt",
       [&] { return ComparisonText(Compared()); }},
      {"CompareSaveButton", "Save Comparison", "out/verdict.JSON", "Text file (*.txt)", "out/verdict.JSON",
       [&] { return ComparisonJson(Compared()); }},
      {"SaveTableButton", "Save Table", "out/rows", "", "out/rows.csv",
       [&] { return SaveTableCsv(form_.saves.ShownRows()); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.typed + " " + c.filter);
    answers_.answer = {Path(c.typed), c.filter};
    form_.ClickButton(c.button);
    EXPECT_EQ(answers_.asked.back().title, c.title);
    ASSERT_TRUE(fs::exists(PathFromUtf8(Path(c.written))));
    EXPECT_EQ(ReadAll(PathFromUtf8(Path(c.written))), c.expected());
    EXPECT_EQ(answers_.notes.back().substr(answers_.notes.back().size() - Path(c.written).size()), Path(c.written));
    // The window offers the written file's folder.
    ASSERT_FALSE(answers_.written.empty());
    EXPECT_EQ(answers_.written.back(), Path(c.written));
    answers_.written.clear();
    fs::remove(PathFromUtf8(Path(c.written)));
  }
  EXPECT_TRUE(form_.Messages().empty());
  // "Save File" names both files it wrote, or the map alone when no save was asked for.
  form_.SaveFile(Path("out/copy.CivWarlordsSave"), Path("out/map.txt"));
  EXPECT_EQ(answers_.notes.back(),
            "The save went to " + Path("out/copy.CivWarlordsSave") + " and its map to " + Path("out/map.txt"));
  EXPECT_EQ(answers_.written.back(), Path("out/copy.CivWarlordsSave"));
  form_.SaveFile("", Path("out/map.txt"));
  EXPECT_EQ(answers_.notes.back(), "The map went to " + Path("out/map.txt"));
  EXPECT_EQ(answers_.written.back(), Path("out/map.txt"));
  // The picture is proposed after the loaded save, beside it.
  answers_.answer = {};
  form_.ClickButton("WorldSavePictureButton");
  EXPECT_EQ(answers_.asked.back().proposed, Path("game-world.png"));
  EXPECT_EQ(answers_.asked.back().defaultExtension, "png");
}

TEST_F(SaveButtonsTest, CancelledWritesNothingAndAFileThatCannotBeWrittenIsAFailureNamingIt) {
  const std::string save = Path("game.CivWarlordsSave");
  const std::string before = ReadAll(PathFromUtf8(save));
  for (const char* button : {"WorldSavePictureButton", "CompareSaveButton", "SaveTableButton"}) {
    SCOPED_TRACE(button);
    answers_.answer = {};
    const size_t messages = form_.Messages().size(), notes = answers_.notes.size();
    form_.ClickButton(button);
    EXPECT_EQ(form_.Messages().size(), messages);
    EXPECT_TRUE(fs::is_empty(dir_ / "out"));

    answers_.answer = {save, ""};
    form_.ClickButton(button);
    ASSERT_EQ(form_.Messages().size(), messages + 1);
    EXPECT_EQ(form_.Messages().back(),
              "Cannot write \"" + save + "\". It holds a saved game, and Tolvane never writes over a save.");
    EXPECT_TRUE(form_.IsFailure(messages));
    EXPECT_EQ(ReadAll(PathFromUtf8(save)), before);

    answers_.answer = {Path("missing/x"), ""};
    form_.ClickButton(button);
    ASSERT_EQ(form_.Messages().size(), messages + 2);
    EXPECT_EQ(form_.Messages().back().rfind("Cannot write \"" + Path("missing/x."), 0), 0u);
    EXPECT_TRUE(form_.IsFailure(messages + 1));
    EXPECT_EQ(answers_.notes.size(), notes);
  }
  EXPECT_EQ(form_.LoadedPath(), save);
}

TEST(FileToWrite, ANameWithoutAnExtensionTakesTheFileTypesOrTheDefault) {
  const struct {
    std::string path, filter, defaultExtension, written;
  } kCases[] = {
      {"", "PNG image (*.png)", "png", ""},
      {"/a/chart", "SVG image (*.svg)", "png", "/a/chart.svg"},
      {"/a/chart", "", "png", "/a/chart.png"},
      {"/a/chart", "All files (*)", "csv", "/a/chart.csv"},
      {"/a/chart.PNG", "SVG image (*.svg)", "png", "/a/chart.PNG"},
      {"/a.b/chart", "", "txt", "/a.b/chart.txt"},
      {"/a/chart", "", "", "/a/chart"},
      {"/a/Карта", "CSV files (*.csv)", "txt", "/a/Карта.csv"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path + " " + c.filter);
    EXPECT_EQ(FileToWrite({c.path, c.filter}, {"Save", "", "", c.defaultExtension}), c.written);
  }
  EXPECT_EQ(FilterExtension("Text file (*.txt);;JSON file (*.json)"), "txt");
}

}  // namespace
}  // namespace tolvane::form::testing
