#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "platform/png_file.h"
#include "platform/text_file.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// "Zoë Łódź" in UTF-8: Ł and ź are in no Western code page, so a file
// opened through the ANSI calls would not be found.
const std::string kOddName = "Zo\xC3\xAB \xC5\x81\xC3\xB3" "d\xC5\xBA";

TEST(OpenGameFile, OnlyRegularFilesOpen) {
  TempDir dir;
  const std::string file = dir.Write("values.txt", "5\n");
  const std::string odd = dir.Write(kOddName + "/notes.txt", "a\n");

  struct Case {
    std::string path;
    const char* problem;  // "" when it opens
  };
  const Case cases[] = {
      {file, ""},
      {odd, ""},
      {dir.Path() + "\\" + kOddName + "\\notes.txt", ""},
      {dir.Path() + "/missing.txt", "file not found"},
      {dir.Path() + "/missing/values.txt", "file not found"},
      {file + "/values.txt", "file not found"},  // a file where a folder should be
      {dir.Path(), "is a folder, not a file"},
      {dir.Path() + "/" + kOddName, "is a folder, not a file"},
      {"NUL", "not a regular file"},
      {dir.Path() + "/NUL", "not a regular file"},  // device names hold in every folder
      {"", "file not found"},
      {dir.Path() + "/bad\xFF.txt", "file not found"},  // not UTF-8: names no file
  };
  for (const Case& c : cases) {
    std::string problem;
    const FilePtr opened = OpenGameFile(c.path, problem);
    EXPECT_EQ(opened != nullptr, c.problem[0] == '\0') << c.path;
    EXPECT_EQ(problem, c.problem) << c.path;
  }
}

// A file that another program holds without sharing cannot be read now;
// it is there, so it is not "not found".
TEST(OpenGameFile, FileHeldWithoutSharingCannotBeRead) {
  TempDir dir;
  const std::string path = dir.Write("chit1.PNG", "x");
  HANDLE held = CreateFileW(fs::u8path(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  std::string problem;
  EXPECT_EQ(OpenGameFile(path, problem), nullptr);
  EXPECT_EQ(problem, "cannot be read");
  CloseHandle(held);
  EXPECT_NE(OpenGameFile(path, problem), nullptr) << "readable again once let go";
}

// What is read is the file's bytes as stored: no text-mode CR LF folding and
// no stop at a Ctrl-Z, as the C library's text mode would do.
TEST(OpenGameFile, ReadsTheBytesAsStored) {
  TempDir dir;
  const std::string bytes("5\r\n\x1A" "6\r\n", 6);
  const std::string path = dir.Write(kOddName + "/values.txt", bytes);
  std::string problem;
  const FilePtr file = OpenGameFile(path, problem);
  ASSERT_NE(file, nullptr) << problem;
  char read[16] = {};
  EXPECT_EQ(std::fread(read, 1, sizeof read, file.get()), bytes.size());
  EXPECT_EQ(std::string(read, bytes.size()), bytes);
}

// Both kinds of game file go through the same opening.
TEST(OpenGameFile, PicturesAndTextFilesRefuseADevice) {
  EXPECT_EQ(LoadPngFile("NUL").problem, "not a regular file");
  std::string problem;
  EXPECT_FALSE(OpenTextFile("NUL", problem).has_value());
  EXPECT_EQ(problem, "not a regular file");
}

}  // namespace
