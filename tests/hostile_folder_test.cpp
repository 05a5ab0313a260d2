#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "png_forge.h"
#include "test_game.h"

namespace {

struct HostileCase {
  const char* name;
  std::string file;  // put in place of the test folder's own
  // Made when the case runs, not when the cases are listed: every test
  // process lists them all.
  std::function<std::string()> bytes;
  std::string expected;  // the start-up message's line for the file; "" when it starts
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

const std::string kFolderLimit =
    "more than the 16777216 (16 megapixels) that the game folder's pictures may have";

class HostileFile : public testing::TestWithParam<HostileCase> {};

// A file a player downloaded with the game may be made to hurt: start-up
// either starts or names the file and ends with status 1, before showing
// anything. Each hostile file here is tiny; what it claims is not.
TEST_P(HostileFile, StartsOrNamesTheFile) {
  const HostileCase& c = GetParam();
  TestGameFolder folder;
  TempDir scratch;
  std::filesystem::rename(scratch.Write(c.file, c.bytes()), folder.GameFile(c.file));
  BoardRun run(folder);
  run.platform.HitKey(0, kEscapeKey);
  const int status = run.Run(10);
  if (c.expected.empty()) {
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(run.platform.StartupProblems().empty());
    return;
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(run.platform.PresentedFrames(), 0);
  ASSERT_EQ(run.platform.StartupProblems().size(), 1u);
  const std::string& message = run.platform.StartupProblems()[0];
  EXPECT_NE(message.find("\n  game/" + c.file + ": " + c.expected + "\n"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, HostileFile,
    testing::Values(
        HostileCase{"TextChunkClaimingTwoGigabytes", "screen.PNG",
                    [] {
                      return png_forge::kSignature + png_forge::HeaderChunk(900, 600, 8, 2) +
                             png_forge::ChunkClaiming("tEXt", 0x7fffffff) + "Title";
                    },
                    "not a valid PNG picture (the file ends too early)"},
        HostileCase{"SixtyFourMegapixelsInAFewKilobytes", "chit1.PNG",
                    [] { return png_forge::FlatGreyPng(16384, 4096, 9); },
                    "picture too large: 16384 x 4096 pixels, " + kFolderLimit},
        HostileCase{"JustOverTheLimit", "chit2.PNG", [] { return png_forge::FlatGreyPng(4097, 4096, 9); },
                    "picture too large: 4097 x 4096 pixels, " + kFolderLimit},
        HostileCase{"ImageDataGoingOnForAGigabyte", "anim2.PNG", [] { return png_forge::TrailingDataPng(1024); },
                    "not a valid PNG picture (image data goes on after the last row)"},
        // 4096 x 4000 and the rest of the test folder fit within the limit.
        HostileCase{"LargeBackgroundWithinTheLimit", "screen.PNG", [] { return png_forge::FlatGreyPng(4096, 4000, 9); }, ""},
        HostileCase{"NeverDrawnButtonIsLeftOut", "button.PNG", [] { return png_forge::FlatGreyPng(16384, 4096, 9); }, ""}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// A background at the limit takes the whole allowance: each later picture is
// refused at its header, named with its size, and nothing more is decoded.
TEST(HostileFolder, OnlyPicturesAtTheLimitStopAfterTheFirst) {
  TestGameFolder folder;
  const std::string atLimit = png_forge::FlatGreyPng(4096, 4096, 9);
  const char* const pictures[] = {"screen.PNG",       "chit1.PNG",        "chit2.PNG",        "chit3.PNG",
                                  "chit4.PNG",        "button.PNG",       "flippedchit1.PNG", "flippedchit2.PNG",
                                  "flippedchit3.PNG", "flippedchit4.PNG", "anim1.PNG",        "anim2.PNG",
                                  "anim3.PNG",        "anim4.PNG",        "blancdice.PNG"};
  TempDir scratch;
  for (const char* name : pictures) {
    std::filesystem::rename(scratch.Write(name, atLimit), folder.GameFile(name));
  }
  BoardRun run(folder);
  EXPECT_EQ(run.Run(10), 1);
  ASSERT_EQ(run.platform.StartupProblems().size(), 1u);
  const std::string& message = run.platform.StartupProblems()[0];
  EXPECT_EQ(message.find("game/screen.PNG"), std::string::npos) << message;
  EXPECT_EQ(message.find("game/button.PNG"), std::string::npos) << message;
  const std::string refusal = ": picture too large: 4096 x 4096 pixels; with the 16777216 of the pictures "
                              "before it, " + kFolderLimit + " in all";
  for (const char* name : pictures) {
    if (std::string(name) == "screen.PNG" || std::string(name) == "button.PNG") continue;
    EXPECT_NE(message.find(std::string("game/") + name + refusal), std::string::npos) << name << " in:\n" << message;
  }
}

}  // namespace
