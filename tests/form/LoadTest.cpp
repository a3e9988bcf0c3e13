// "Load File" and "Save File" on saves written by the test save writer.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "FormFixture.h"
#include "SaveWriter.h"
#include "TempFolder.h"
#include "analysis/SaveAnalyse.h"
#include "save/SaveError.h"
#include "save/Utf8Path.h"

namespace tolvane::form::testing {
namespace {

namespace fs = std::filesystem;
using tolvane::testing::ExampleSave;
using tolvane::testing::SaveDescription;
using tolvane::testing::TempFolder;
using tolvane::testing::WriteFile;
using tolvane::testing::WriteSaveFile;

class LoadTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    // The UTF-8 path is built before writing and returned as LoadFile and the exports take it.
    const std::string path = Utf8FromPath(dir_ / name);
    WriteFile(dir_ / name, bytes);
    return path;
  }
  std::string WriteSave(const std::string& name, const SaveDescription& d) { return Write(name, WriteSaveFile(d)); }

  static std::string ReadAll(const fs::path& path) {
    // Opened in binary mode so the bytes compare exactly, line endings included.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  TempFolder dir_;
  Form form_;
};

TEST_F(LoadTest, LoadingASaveFillsThePages) {
  SaveDescription d = ExampleSave(1);
  // The single byte in the leader name must reach the pages as the UTF-8 text the assertions below
  // expect.
  d.slots[0].leaderName = "Ren\xE9";
  const std::string path = WriteSave("game.CivWarlordsSave", d);
  ASSERT_TRUE(form_.LoadFile(path));
  EXPECT_TRUE(form_.Messages().empty());
  EXPECT_TRUE(form_.Loaded());
  EXPECT_EQ(form_.fileBar.savePath.Text(), path);
  EXPECT_NE(form_.fileBar.fileDate.Text(), "");
  EXPECT_EQ(form_.base.nick.Text(), "René");
  EXPECT_EQ(form_.leaders.leaders.Cell(1, 1), "René");
  EXPECT_EQ(form_.player.playerSelector.Items().front(), "René");
  EXPECT_EQ(form_.player.playerSelector.Items().back(), "Barbarians");
  EXPECT_EQ(form_.map.gameSpeed.Text(), "Normal");
  // Sessions are right-aligned to six characters by "{:6}".
  EXPECT_EQ(form_.reloads.sessions.Text(), fmt::format("{:6}", form_.Model().sessions));
  // The session list has one line fewer than the count, e.g. three sessions give two lines.
  EXPECT_EQ(form_.reloads.sessionList.Lines().size(), size_t(form_.Model().sessions - 1));
  EXPECT_FALSE(form_.replay.replay.Lines().empty());
  EXPECT_FALSE(form_.playerLog.log.Lines().empty());
  EXPECT_FALSE(form_.graph.chart.Series()[0].points.empty());
  EXPECT_NE(form_.base.population.gameScore.Text(), "");
  EXPECT_NE(form_.kavrel.finalScoreSum.Text(), "");
  EXPECT_TRUE(form_.kavrel.Visible());
  EXPECT_FALSE(form_.header.Visible());
  // The map text starts with its "y/x;0;" heading.
  EXPECT_EQ(form_.MapText().substr(0, 6), "y/x;0;");
}

TEST_F(LoadTest, AFailedLoadKeepsThePreviousSave) {
  const std::string good = WriteSave("good.CivWarlordsSave", ExampleSave(1));
  ASSERT_TRUE(form_.LoadFile(good));
  const std::string nick = form_.base.nick.Text();
  const auto replay = form_.replay.replay.Lines();
  // These snapshots are what every refused load below must leave unchanged.
  const int32_t turn = form_.Model().gameTurn;

  // A body announced shorter than the walk needs, a file cut inside its
  // stream, a damaged stream, an empty file, no save at all, a folder and no
  // file at all: each message names the file and says what is wrong.
  SaveDescription shortBody = ExampleSave(2);
  // The body length written in the file is overridden, so reading stops where the walk needs more.
  shortBody.bodyLengthOverride = 5000;
  std::vector<uint8_t> truncated = WriteSaveFile(ExampleSave(2));
  // Only the first three quarters are kept, e.g. 1000 bytes become 750.
  truncated.resize(truncated.size() * 3 / 4);
  std::vector<uint8_t> damaged = WriteSaveFile(ExampleSave(2));
  // Sixteen bytes from the middle on are XORed; the bytes before the middle stay intact.
  for (size_t i = damaged.size() / 2; i < damaged.size() / 2 + 16; ++i) damaged[i] ^= 0xA5;
  const std::string text = "A letter, not a save.\n";
  // A folder carrying a save's extension checks that the load tells folders from files.
  fs::create_directories(dir_ / "folder.CivWarlordsSave");
  // Each case pairs a path with the start of its message; "{}" becomes the path. The folder and
  // missing cases do not begin "Cannot load".
  const std::pair<std::string, std::string> cases[] = {
      {WriteSave("short.CivWarlordsSave", shortBody), "Cannot load \"{}\". The save ends inside the "},
      {Write("cut.CivWarlordsSave", truncated), "Cannot load \"{}\". The save is cut short: "},
      {Write("damaged.CivWarlordsSave", damaged), "Cannot load \"{}\". The compressed body is damaged (zlib: "},
      {Write("empty.CivWarlordsSave", {}), "Cannot load \"{}\". The file is empty."},
      {Write("letter.txt", {text.begin(), text.end()}), "Cannot load \"{}\". This file is not a saved game: "},
      {Utf8FromPath(dir_ / "folder.CivWarlordsSave"), "\"{}\" is a folder, not a saved game."},
      {Utf8FromPath(dir_ / "missing.CivWarlordsSave"), "Cannot open \"{}\". "}};
  // Each refused load must add exactly one message, so the count rises by one per case.
  size_t messages = 0;
  for (const auto& [path, start] : cases) {
    EXPECT_FALSE(form_.LoadFile(path)) << path;
    ASSERT_EQ(form_.Messages().size(), ++messages) << path;
    // Only the prefix is fixed because the tail, such as zlib's detail, varies; fmt::runtime is
    // needed because the format is not a compile-time constant.
    EXPECT_TRUE(form_.Messages().back().starts_with(fmt::format(fmt::runtime(start), path))) << form_.Messages().back();
    EXPECT_EQ(form_.fileBar.savePath.Text(), good);
    EXPECT_EQ(form_.base.nick.Text(), nick);
    EXPECT_EQ(form_.replay.replay.Lines(), replay);
    EXPECT_EQ(form_.Model().gameTurn, turn);
  }
}

TEST_F(LoadTest, ChangedFactorsScoreTheNextSave) {
  const std::string path = WriteSave("game.CivWarlordsSave", ExampleSave(1));
  ASSERT_TRUE(form_.LoadFile(path));
  const int32_t before = form_.Model().playerScore[0];
  form_.base.population.factor.SetText("9000");
  form_.base.population.factor.Exit();
  // Reloading the same file shows the score computed with the changed factor.
  ASSERT_TRUE(form_.LoadFile(path));
  EXPECT_EQ(form_.base.population.factor.Text(), "   9000");
  // The stored score must equal a fresh computation with the factors now shown, so it cannot be
  // left from the first load.
  EXPECT_EQ(form_.Model().playerScore[0], PlayerGameScore(form_.Model(), 0, form_.base.Factors()));
  EXPECT_GT(form_.Model().playerScore[0], before);
}

TEST_F(LoadTest, SaveFileWritesTheImageAndTheMap) {
  const std::string path = WriteSave("game.CivWarlordsSave", ExampleSave(1));
  ASSERT_TRUE(form_.LoadFile(path));
  form_.SaveFile(Utf8FromPath(dir_ / "image.CivWarlordsSave"), Utf8FromPath(dir_ / "map.txt"));
  // The second call fails on the image only, as the folder does not exist; its map is written to
  // the same map.txt again.
  form_.SaveFile(Utf8FromPath(dir_ / "no-such-dir" / "image.CivWarlordsSave"), Utf8FromPath(dir_ / "map.txt"));

  const auto& bytes = form_.Image().bytes;
  const std::string image = ReadAll(dir_ / "image.CivWarlordsSave");
  EXPECT_EQ(image, std::string(bytes.begin(), bytes.end()));
  // The four bytes just before bodyOffset read "BODY", e.g. an offset of 100 means bytes 96 to 99.
  EXPECT_EQ(image.substr(size_t(form_.Image().bodyOffset) - 4, 4), "BODY");
  const std::string map = ReadAll(dir_ / "map.txt");
  EXPECT_EQ(map, form_.MapText());
  // The map must not end with a CRLF pair.
  EXPECT_NE(map.substr(map.size() - 2), "\r\n");
  // Only the second image write fails; both map writes and the first image succeed.
  ASSERT_EQ(form_.Messages().size(), 1u);  // the image that could not be written
  EXPECT_EQ(form_.Messages()[0], "Cannot write \"" + Utf8FromPath(dir_ / "no-such-dir" / "image.CivWarlordsSave") +
                                     "\". No such file or directory.");
}

// No export writes over a save, neither the loaded one nor another: each is
// refused with a message naming the file, which stays byte for byte.
TEST_F(LoadTest, NoExportWritesOverASave) {
  const std::string loaded = WriteSave("game.CivWarlordsSave", ExampleSave(1));
  const std::string other = WriteSave("other.CivWarlordsSave", ExampleSave(2));
  ASSERT_TRUE(form_.LoadFile(loaded));
  const std::string map = Utf8FromPath(dir_ / "map.txt");
  struct Export {
    const char* what;
    std::function<void(const std::string&)> write;
  };
  // Each export is driven through its public entry; "Save File (the map)" passes an empty image
  // path so only the map is written.
  const Export exports[] = {
      {"Save File (the image)", [&](const std::string& path) { form_.SaveFile(path, map); }},
      {"Save File (the map)", [&](const std::string& path) { form_.SaveFile("", path); }},
      {"Save Picture", [&](const std::string& path) { form_.world.SavePicture(path); }},
      {"Save Data", [&](const std::string& path) { form_.graph.SaveData(path); }},
      {"Save Table", [&](const std::string& path) { form_.saves.WriteTable(PathFromUtf8(path)); }},
  };
  for (const Export& e : exports) {
    // Both the loaded save and another save must be refused.
    for (const std::string& target : {loaded, other}) {
      SCOPED_TRACE(fmt::format("{} onto {}", e.what, target));
      const std::string before = ReadAll(PathFromUtf8(target));
      const size_t messages = form_.Messages().size();
      std::string message;
      // A refusal may arrive as a thrown SaveError or as a form message; either lands in message
      // so one expectation covers both.
      try {
        e.write(target);
      } catch (const SaveError& error) {
        message = error.what();
      }
      // A new form message overrides a thrown one.
      if (form_.Messages().size() > messages) message = form_.Messages().back();
      EXPECT_EQ(message,
                "Cannot write \"" + target + "\". It holds a saved game, and Tolvane never writes over a save.");
      EXPECT_EQ(ReadAll(PathFromUtf8(target)), before);
    }
  }
  // The loaded save is still readable after all the refusals.
  EXPECT_TRUE(form_.LoadFile(loaded));
}

// Paths are UTF-8 text: a save in a folder named in Cyrillic is loaded, and
// its exports are written beside it.
TEST_F(LoadTest, LoadsAndExportsInAFolderNamedInCyrillic) {
  // The folder is built as UTF-8 text with '/', then converted by PathFromUtf8 for the file
  // system.
  const std::string folder = Utf8FromPath(dir_.path()) + "/Мои игры";
  fs::create_directories(PathFromUtf8(folder));
  const std::string path = folder + "/Партия 1.CivWarlordsSave";
  WriteFile(PathFromUtf8(path), WriteSaveFile(ExampleSave(1)));
  ASSERT_TRUE(form_.LoadFile(path)) << form_.Messages().back();
  EXPECT_EQ(form_.fileBar.savePath.Text(), path);
  EXPECT_NE(form_.fileBar.fileDate.Text(), "");
  // Both exports go into the Cyrillic folder beside the save.
  form_.SaveFile(folder + "/образ.CivWarlordsSave", folder + "/карта.txt");
  EXPECT_TRUE(form_.Messages().empty());
  EXPECT_EQ(ReadAll(PathFromUtf8(folder + "/карта.txt")), form_.MapText());
  // The image is checked by size here; byte equality is covered by
  // SaveFileWritesTheImageAndTheMap.
  EXPECT_EQ(fs::file_size(PathFromUtf8(folder + "/образ.CivWarlordsSave")), form_.Image().bytes.size());
}

}  // namespace
}  // namespace tolvane::form::testing
