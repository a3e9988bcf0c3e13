// write_web_saves FOLDER [COUNT]: writes COUNT (20 unless given) saves of
// every kind the pages and the reading treat apart, each kind from its own
// seeds, as FOLDER/KIND-NN.CivWarlordsSave, for the tests that hold the web
// page's engine against tolvane-report. The played kind is one game played
// on, with a reloaded branch, so that the folder also holds games to chain.
// write_web_saves --large FILE: the large save of the benchmarks (an
// inflated body of about 15 MB) as FILE.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SaveWriter.h"

namespace {

using tolvane::testing::SaveDescription;

struct Kind {
  const char* name;
  std::function<std::vector<uint8_t>(int seed)> bytes;
};

std::vector<uint8_t> Write(const SaveDescription& d) { return tolvane::testing::WriteSaveFile(d); }

const std::vector<Kind>& Kinds() {
  using tolvane::testing::ExampleSave;
  static const std::vector<Kind> kinds = {
      {"normal", [](int seed) { return Write(ExampleSave(uint64_t(seed))); }},
      {"other",
       [](int seed) {
         SaveDescription d = ExampleSave(uint64_t(seed));
         d.slots[0].leaderName = "Ottilie";
         d.gameScore = 1000 + 17 * seed;
         d.elapsedTurns = 100 + seed;
         return Write(d);
       }},
      // An administrator's password on a running game: the first team's view.
      {"restricted",
       [](int seed) {
         SaveDescription d = ExampleSave(uint64_t(seed));
         d.adminPassword = "referee";
         return Write(d);
       }},
      {"finished",
       [](int seed) {
         SaveDescription d = ExampleSave(uint64_t(seed));
         d.adminPassword = "referee";
         d.gameState = 1;
         d.victoryType = seed % 6;
         return Write(d);
       }},
      {"password",
       [](int seed) {
         SaveDescription d = ExampleSave(uint64_t(seed));
         d.slots[0].password = "secret";
         return Write(d);
       }},
      // A score part without a value: the calculators' message.
      {"score-error",
       [](int seed) {
         SaveDescription d = ExampleSave(uint64_t(seed));
         d.maxPopScore = -400 - seed;
         return Write(d);
       }},
      // Narrow texts, junk lists of every length, an old version's speeds, a
      // tail after the stream.
      {"narrow",
       [](int seed) {
         SaveDescription d = ExampleSave(uint64_t(seed));
         d.options.texts = tolvane::testing::TextWidth::Narrow;
         d.options.counts = tolvane::testing::JunkCounts::Mixed;
         d.saveVersion = 101;
         d.gameSpeed = 1;
         d.tail = {1, 2, 3, uint8_t(seed)};
         return Write(d);
       }},
      // The file ends inside the compressed body.
      {"cut-short",
       [](int seed) {
         std::vector<uint8_t> bytes = Write(ExampleSave(uint64_t(seed)));
         bytes.resize(bytes.size() * size_t(20 + seed) / 50);
         return bytes;
       }},
      // Bytes of the compressed body overwritten: zlib's own words.
      {"damaged",
       [](int seed) {
         std::vector<uint8_t> bytes = Write(ExampleSave(uint64_t(seed)));
         for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i) bytes[i] = uint8_t(i * 31 + size_t(seed));
         return bytes;
       }},
      // One game played on, saved every ten turns; from the eleventh save on
      // a branch reloaded from turn 90.
      {"played",
       [](int seed) {
         const int32_t turn = 10 * seed + 10;
         std::vector<int32_t> sessions = {1};
         for (int32_t t = 40; t < turn; t += 40) sessions.push_back(t);
         if (seed > 10) return Write(tolvane::testing::PlayedExample(turn, {1, 40, 80, 95}, "reloaded", 90));
         return Write(tolvane::testing::PlayedExample(turn, sessions));
       }},
      {"not-a-save",
       [](int seed) {
         std::vector<uint8_t> bytes(size_t(seed) * 7);
         for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t('a' + i % 26);
         return bytes;
       }},
  };
  return kinds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: write_web_saves FOLDER [COUNT] | --large FILE\n");
    return 2;
  }
  try {
    if (std::string(argv[1]) == "--large" && argc == 3) {
      tolvane::testing::WriteFile(argv[2], Write(tolvane::testing::LargeSave()));
      return 0;
    }
    const std::filesystem::path folder = argv[1];
    const int count = argc == 3 ? std::stoi(argv[2]) : 20;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const Kind& kind : Kinds())
      for (int seed = 1; seed <= count; ++seed) {
        char name[64];
        std::snprintf(name, sizeof name, "%s-%02d.CivWarlordsSave", kind.name, seed);
        tolvane::testing::WriteFile(folder / name, kind.bytes(seed));
      }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "write_web_saves: %s\n", e.what());
    return 1;
  }
  return 0;
}
