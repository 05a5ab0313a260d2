/*
 * Tests the start screen, the seeding of the chit angles from its frame counter, and the random
 * angle picker, on the headless platform, whose scripted inputs are keyed by frame index.
 * StartScreen runs until Enter or a held button ends it, and the tests check board.startCounter
 * and how many frames were presented. StartChitBoard then seeds its random draws with that
 * counter, so each counter in the table gives a fixed set of four angles.
 */
#include <gtest/gtest.h>

#include "app/chit_board.h"
#include "app/startup.h"
#include "board/random_angles.h"
#include "platform/headless_platform.h"
#include "screen_probe.h"

namespace {

struct StartCase {
  int endFrame;  // the start-screen frame (1 = the first) that sees the input
  bool byEnter;
  // The value expected in board.startCounter when the screen ends.
  int counter;
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << (c.byEnter ? "Enter" : "button") << " in frame " << c.endFrame;
}

class StartScreenCount : public testing::TestWithParam<StartCase> {};

// Buttons are tested before the frame is counted and Enter after it.
TEST_P(StartScreenCount, CountsFramesUntilEnterOrAHeldButton) {
  const StartCase& c = GetParam();
  HeadlessPlatform platform;
  BoardState board;
  if (c.byEnter) {
    // Script frames count from 0, so index endFrame - 1 is the one-based frame endFrame that the
    // case names.
    platform.HitKey(c.endFrame - 1, kEnterKey);
  } else {
    platform.PressButton(c.endFrame - 1, kRightButton, 300, 300, 50);
  }
  StartScreen(platform, board);
  EXPECT_EQ(board.startCounter, c.counter);
  EXPECT_EQ(platform.PresentedFrames(), c.endFrame - 1) << "the ending frame is not presented";
}

// Enter in frame 7 gives 8, and a button gives 7, because Enter is read after the counter steps.
// The high cases show the counter starting again at 1: Enter in frame 100000 gives 1 rather than
// 100001, a button in frame 100001 gives 1, and Enter in frame 100002 gives 3.
INSTANTIATE_TEST_SUITE_P(Frames, StartScreenCount,
                         testing::Values(StartCase{1, true, 2}, StartCase{1, false, 1},
                                         StartCase{7, true, 8}, StartCase{7, false, 7},
                                         StartCase{99999, true, 100000},
                                         StartCase{100000, true, 1},
                                         StartCase{100001, false, 1},
                                         StartCase{100002, true, 3}));

// Escape in frame 2 and the close request in frame 3 do not end the screen. It runs until Enter at
// script frame 9, presents the 9 frames before that one, and leaves both inputs untaken.
TEST(StartScreen, IgnoresEscapeAndTheCloseRequest) {
  HeadlessPlatform platform;
  BoardState board;
  platform.HitKey(2, kEscapeKey);
  platform.RequestClose(3);
  platform.HitKey(9, kEnterKey);
  StartScreen(platform, board);
  EXPECT_EQ(platform.PresentedFrames(), 9);
  // Both are kept for the frame loop.
  EXPECT_EQ(platform.TakeKeyHits(kEscapeKey), 1);
  EXPECT_EQ(platform.TakeCloseRequest(), 1);
}

// The blue square drawn beforehand survives, so the start screen does not clear the frame. With
// white set as the draw colour, every white pixel on rows 570..585 lies at an x from 364 up to
// 588.
TEST(StartScreen, DrawsItsLineWithoutClearing) {
  HeadlessPlatform platform;
  BoardState board;
  platform.Frame().SetDrawColour(0, 0, 255);
  platform.Frame().FillRect(0, 0, 10, 10);
  platform.Frame().SetDrawColour(255, 255, 255);
  platform.HitKey(1, kEnterKey);
  StartScreen(platform, board);
  EXPECT_EQ(platform.Frame().At(5, 5), PackPixel(0, 0, 255));
  int white = 0;
  for (int y = 570; y < 586; ++y) {
    for (int x = 0; x < 900; ++x) {
      if (platform.Frame().At(x, y) == PackPixel(255, 255, 255)) {
        ++white;
        EXPECT_GE(x, 364) << "43 blanks come first";
        EXPECT_LT(x, 588);
      }
    }
  }
  EXPECT_GT(white, 0);
  EXPECT_TRUE(ShowsText(platform.Frame(), u"!PRESS ENTER OR CLICK MOUSE!", 364, 570,
                        PackPixel(255, 255, 255)));
}

TEST(StartChitBoard, AnglesDependOnlyOnTheCounterAndShowAtOnce) {
  // The first four draws of 1..4 after seeding with the counter, as angles.
  const struct {
    int counter;
    std::int32_t angles[4];
  } cases[] = {{1, {270, 180, 0, 270}},
               {2, {180, 270, 0, 180}},
               {777, {270, 90, 0, 180}},
               {100000, {90, 90, 270, 180}}};
  for (const auto& c : cases) {
    HeadlessPlatform platform;
    BoardState board;
    board.startCounter = c.counter;
    StartChitBoard(platform, board);
    for (int i = 0; i < kChitCount; ++i) {
      // targetAngle and displayAngle both equal the drawn angle, so no turn is left to animate at
      // the start.
      EXPECT_EQ(board.chits[i].targetAngle, c.angles[i]) << "counter " << c.counter << ", chit " << i + 1;
      EXPECT_EQ(board.chits[i].displayAngle, c.angles[i]) << "counter " << c.counter << ", chit " << i + 1;
    }
  }
}

TEST(StartChitBoard, ForgetsTheButtonThatEndedTheStartScreen) {
  HeadlessPlatform platform;
  BoardState board;
  // The left button is held from script frame 0 for 1000 frames. After StartChitBoard it reads as
  // up although the script still holds it.
  platform.PressButton(0, kLeftButton, 100, 100, 1000);
  StartScreen(platform, board);
  StartChitBoard(platform, board);
  EXPECT_EQ(platform.IsMouseButtonDown(kLeftButton), 0);
}

TEST(PickRandomAngles, GivesEveryQuarterAngleForEveryChit) {
  Random random;
  random.SeedRandom(5);
  std::array<std::array<int, 4>, 4> seen{};
  // 400 draws from seed 5 must give every quarter angle to every chit more than 50 times, against
  // 100 for an even share.
  for (int round = 0; round < 400; ++round) {
    const auto angles = PickRandomAngles(random);
    for (int i = 0; i < 4; ++i) {
      ASSERT_EQ(angles[i] % 90, 0);
      ASSERT_GE(angles[i], 0);
      ASSERT_LE(angles[i], 270);
      // Dividing by 90 maps 0, 90, 180 and 270 to the counters 0..3.
      ++seen[i][angles[i] / 90];
    }
  }
  for (const auto& chit : seen) {
    for (int count : chit) EXPECT_GT(count, 50);
  }
}

}  // namespace
