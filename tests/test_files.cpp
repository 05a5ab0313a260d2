#include "test_files.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

// Paths are UTF-8 strings here as in the program; u8path and u8string keep
// them so on Windows, where the plain conversions use the ANSI code page.
TempDir::TempDir() {
  std::random_device seed;
  std::mt19937 pick(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate =
        fs::temp_directory_path() / ("chitboard-test-" + std::to_string(pick() % 1000000000));
    // False, without an error, when the name is taken: then another one.
    if (fs::create_directory(candidate)) {
      path_ = candidate.u8string();
      return;
    }
  }
  throw std::runtime_error("no free name for a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(fs::u8path(path_), ignored);
}

std::string TempDir::Write(const std::string& relativePath, const std::string& bytes) const {
  const fs::path full = fs::u8path(path_) / fs::u8path(relativePath);
  fs::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return full.u8string();
}

ScopedCurrentDir::ScopedCurrentDir(const std::string& path)
    : previous_(fs::current_path().u8string()) {
  fs::current_path(fs::u8path(path));
}

ScopedCurrentDir::~ScopedCurrentDir() {
  std::error_code ignored;
  fs::current_path(fs::u8path(previous_), ignored);
}
