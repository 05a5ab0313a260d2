#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "platform/program_folder.h"

namespace {

std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

std::string RealPath(const std::string& path) {
  char buffer[PATH_MAX];
  return realpath(path.c_str(), buffer) != nullptr ? std::string(buffer) : std::string();
}

TEST(ProgramFolder, FolderOfAPath) {
  struct Case {
    const char* path;
    const char* folder;
  };
  for (const Case c : {Case{"/opt/chit/chitboard", "/opt/chit"}, Case{"build/chitboard", "build"},
                       Case{"/chitboard", "/"}, Case{"chitboard", ""}, Case{"", ""}}) {
    EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
  }
}

// Started from elsewhere, the test program itself ends up in its own folder.
TEST(ProgramFolder, TheRunningProgramsFolderBecomesCurrent) {
  const std::string before = CurrentDirectory();
  ASSERT_EQ(chdir("/"), 0);
  const bool made = MakeProgramFolderCurrent("no/such/folder/chit_tests");
  const std::string now = CurrentDirectory();
  ASSERT_EQ(chdir(before.c_str()), 0);

  EXPECT_TRUE(made);
  EXPECT_EQ(now, RealPath(BUILD_DIR "/tests"));
}

}  // namespace
