#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/file_system.h"
#include "platform/png_file.h"
#include "platform/text_file.h"
#include "test_files.h"

namespace {

// What opening each kind of path gives; a FIFO would block a plain fopen()
// for as long as nobody writes to it, so reaching the end is half the test.
TEST(OpenGameFile, OnlyRegularFilesOpen) {
  TempDir dir;
  const std::string file = dir.Write("values.txt", "5\n");
  const std::string fifo = dir.Path() + "/chit1.PNG";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

  struct Case {
    std::string path;
    const char* problem;  // "" when it opens
  };
  const Case cases[] = {
      {file, ""},
      {dir.Path() + "/missing.txt", "file not found"},
      {dir.Path() + "/missing/values.txt", "file not found"},
      {file + "/values.txt", "file not found"},  // a file where a folder should be
      {dir.Path(), "is a folder, not a file"},
      {fifo, "not a regular file"},
      {"/dev/null", "not a regular file"},
  };
  for (const Case& c : cases) {
    std::string problem;
    const FilePtr opened = OpenGameFile(c.path, problem);
    EXPECT_EQ(opened != nullptr, c.problem[0] == '\0') << c.path;
    EXPECT_EQ(problem, c.problem) << c.path;
  }
}

TEST(OpenGameFile, UnreadableFileIsSaidSo) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempDir dir;
  const std::string file = dir.Write("notes.txt", "a\n");
  ASSERT_EQ(chmod(file.c_str(), 0), 0);
  std::string problem;
  EXPECT_EQ(OpenGameFile(file, problem), nullptr);
  EXPECT_EQ(problem, "cannot be read");
}

// Both kinds of game file go through the same opening, FIFOs refused.
TEST(OpenGameFile, PicturesAndTextFilesRefuseAFifo) {
  TempDir dir;
  const std::string fifo = dir.Path() + "/screen.PNG";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(LoadPngFile(fifo).problem, "not a regular file");
  std::string problem;
  EXPECT_FALSE(OpenTextFile(fifo, problem).has_value());
  EXPECT_EQ(problem, "not a regular file");
}

}  // namespace
