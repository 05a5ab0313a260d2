/*
 * Checks that FolderOf drops a path's last part, giving "/" for a root-level name and "" for a
 * bare name, and that MakeProgramFolderCurrent reaches the test program's folder though handed a
 * path naming none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/program_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, FolderOfAPath) {
  struct Case {
    const char* path;
    const char* folder;
  };
  for (const Case c : {Case{"/opt/chit/chitboard", "/opt/chit"}, Case{"build/chitboard", "build"},
                       Case{"/chitboard", "/"}, Case{"chitboard", ""}, Case{"", ""},
                       Case{"/home/zo\xC3\xAB/Chit Board/chitboard", "/home/zo\xC3\xAB/Chit Board"}}) {
    EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
  }
}

// Started from elsewhere, the test program itself ends up in its own folder.
TEST(ProgramFolder, TheRunningProgramsFolderBecomesCurrent) {
  const fs::path before = fs::current_path();
  // Starting from the root means the test cannot pass just by already standing in the build
  // folder.
  fs::current_path(fs::current_path().root_path());
  const bool made = MakeProgramFolderCurrent("no/such/folder/chit_tests");
  const fs::path now = fs::current_path();
  // Restored before the checks, so a failure leaves later tests in the folder they started in.
  fs::current_path(before);

  EXPECT_TRUE(made);
  EXPECT_TRUE(fs::equivalent(now, BUILD_DIR "/tests")) << now;
}

}  // namespace
