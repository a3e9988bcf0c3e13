// A temporary folder for one test: made fresh under the system's temporary
// folder when constructed, removed with all it holds when destroyed.
//
// Its name holds the running test's name (where one runs) and a random part,
// and an existing folder is never taken over, so the same test run by
// another build or another ctest job at the same time has a folder of its
// own. Removal ignores errors: a destructor must not throw, and a folder
// left behind fails no test.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace tolvane::testing {

class TempFolder {
 public:
  TempFolder() {
    const std::filesystem::path parent = std::filesystem::temp_directory_path();
    const std::string test = TestName();
    std::random_device device;
    static std::atomic<uint32_t> made{0};
    // A name taken already (by another process, or an earlier run that left
    // its folder) is passed over for the next.
    for (;;) {
      path_ = parent / ("tolvane-" + test + std::to_string(device()) + "-" + std::to_string(made++));
      if (std::filesystem::create_directory(path_)) return;
    }
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& part) const { return path_ / part; }

 private:
  // "Name-" of the running test, its characters kept to letters, digits and
  // '_' (a parameterised test's name holds a '/'); "" outside a test.
  static std::string TestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (info == nullptr) return "";
    std::string name = info->name();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "-";
  }

  std::filesystem::path path_;
};

}  // namespace tolvane::testing
