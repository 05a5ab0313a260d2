#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "checks.h"

namespace {

namespace fs = std::filesystem;

// Every committed input of a fuzz target: its seeds and every input that
// ever failed, which stays in the regression folder for good.
std::vector<std::string> Inputs(const std::string& target) {
  std::vector<std::string> paths;
  for (const char* folder : {"corpus", "regressions"}) {
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(SOURCE_DIR) / "fuzz" / folder / target, missing)) {
      if (entry.is_regular_file() && entry.path().filename() != ".keep") paths.push_back(entry.path().string());
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzInputs, EveryPictureInputPassesItsCheck) {
  const std::vector<std::string> inputs = Inputs("picture");
  ASSERT_FALSE(inputs.empty());
  for (const std::string& path : inputs) EXPECT_EQ(CheckPictureLoad(path, ReadBytes(path)), "") << path;
}

TEST(FuzzInputs, EveryTextInputPassesItsCheck) {
  const std::vector<std::string> inputs = Inputs("text");
  ASSERT_FALSE(inputs.empty());
  for (const std::string& path : inputs) EXPECT_EQ(CheckTextRead(path, ReadBytes(path)), "") << path;
}

}  // namespace
