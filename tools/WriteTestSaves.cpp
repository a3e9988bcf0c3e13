// write_test_saves FOLDER: writes a save of every kind the pages treat apart
// (the test save library's SavesOfEveryKind: normal, other, restricted,
// password, score-error, damaged) as FOLDER/KIND.CivWarlordsSave, for the
// tests that run the programs on files, such as the browser's.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "SaveWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_test_saves FOLDER\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const tolvane::testing::SaveKind& kind : tolvane::testing::SavesOfEveryKind())
      tolvane::testing::WriteFile(folder / (kind.name + ".CivWarlordsSave"), kind.bytes);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "write_test_saves: %s\n", e.what());
    return 1;
  }
  return 0;
}
