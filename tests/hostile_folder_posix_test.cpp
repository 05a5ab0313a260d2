#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "png_forge.h"
#include "test_game.h"

namespace {

class FifoInPlace : public testing::TestWithParam<std::string> {};

// Opening a FIFO for reading waits for a writer that never comes: reaching
// the end of the run at all is half of this test.
TEST_P(FifoInPlace, IsRefusedByNameWithoutWaiting) {
  TestGameFolder folder;
  const std::string path = folder.GameFile(GetParam());
  std::filesystem::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  BoardRun run(folder);
  run.platform.HitKey(0, kEscapeKey);
  if (GetParam() == "button.PNG") {
    EXPECT_EQ(run.Run(10), 0) << "the never-drawn picture is not needed";
    return;
  }
  EXPECT_EQ(run.Run(10), 1);
  ASSERT_EQ(run.platform.StartupProblems().size(), 1u);
  const std::string& message = run.platform.StartupProblems()[0];
  EXPECT_NE(message.find("game/" + GetParam() + ": not a regular file"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    EveryGameFile, FifoInPlace,
    testing::Values("screen.PNG", "chit1.PNG", "chit2.PNG", "chit3.PNG", "chit4.PNG", "button.PNG",
                    "flippedchit1.PNG", "flippedchit2.PNG", "flippedchit3.PNG", "flippedchit4.PNG",
                    "anim1.PNG", "anim2.PNG", "anim3.PNG", "anim4.PNG", "blancdice.PNG", "notes.txt",
                    "values.txt", "flippedvalues.txt"),
    [](const testing::TestParamInfo<std::string>& info) {
      std::string name = info.param;
      for (char& c : name) {
        if (c == '.') c = '_';
      }
      return name;
    });

#if defined(__SANITIZE_ADDRESS__)
#define CHITBOARD_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHITBOARD_ADDRESS_SANITIZER 1
#endif
#endif

#ifndef CHITBOARD_ADDRESS_SANITIZER
// The address space in use now, from the kernel's own count.
std::size_t AddressSpaceBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
#endif

struct ShortOfMemoryCase {
  const char* name;
  std::string file;
  std::function<std::string()> bytes;  // made when the case runs
  std::string expected;
};

void PrintTo(const ShortOfMemoryCase& c, std::ostream* os) { *os << c.name; }

class ShortOfMemory : public testing::TestWithParam<ShortOfMemoryCase> {};

// Memory that runs out while a file is read is that file's problem: the
// usual message names it and the program ends with status 1, instead of an
// uncaught std::bad_alloc ending it without a word. The run happens in a
// child whose address space is limited to a little more than it already has.
TEST_P(ShortOfMemory, NamesTheFileAndEndsWithStatusOne) {
#ifdef CHITBOARD_ADDRESS_SANITIZER
  GTEST_SKIP() << "the address sanitizer's shadow memory does not live within an address-space limit";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ShortOfMemoryCase& c = GetParam();
  TestGameFolder folder;
  {
    std::ofstream out(folder.GameFile(c.file), std::ios::binary | std::ios::trunc);
    out << c.bytes();
  }
  auto runShortOfMemory = [&] {
    BoardRun run(folder);
    run.platform.HitKey(0, kEscapeKey);
    const rlimit limit{AddressSpaceBytes() + (48u << 20), RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    const int status = run.Run(10);
    for (const std::string& message : run.platform.StartupProblems()) std::fputs(message.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(status);
  };
  EXPECT_EXIT(runShortOfMemory(), testing::ExitedWithCode(1), "game/" + c.file + ": " + c.expected);
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Files, ShortOfMemory,
    testing::Values(
        // 4096 x 4096 fits the pixel limit, but its 64 MiB of pixels do not fit the memory left.
        ShortOfMemoryCase{"PictureAtThePixelLimit", "screen.PNG", [] { return png_forge::FlatGreyPng(4096, 4096, 9); },
                          "not enough memory for its 4096 x 4096 pixels"},
        // A note line is kept whole, however long; a 40 MB one does not fit.
        ShortOfMemoryCase{"NoteLineOfFortyMegabytes", "notes.txt", [] { return std::string(40u << 20, 'n'); },
                          "not enough memory to read it"}),
    [](const testing::TestParamInfo<ShortOfMemoryCase>& info) { return std::string(info.param.name); });

}  // namespace
