#include <gtest/gtest.h>

#include <vector>

#include "test_game.h"

namespace {

// The height a chit is drawn at after its flip update (0: whole).
int DrawnHeight(const Chit& chit) {
  if (chit.growTimer > 0) return chit.growTimer;
  return chit.flipTimer;
}

struct FlipTrace {
  std::vector<int> heights;  // index 0 is the click frame F0
  std::vector<ChitSide> sides;
};

// Right clicks on chit 1 seen in the given timeline frames (F0 = frame 1).
FlipTrace TraceFlip(const std::vector<int>& clickFrames, int frames) {
  TestGameFolder folder;
  FrameRun run(folder);
  for (int f : clickFrames) run.ClickIn(f + 1, kRightButton, 100, 100);
  FlipTrace trace;
  run.RunUntil(frames, [&](int) {
    trace.heights.push_back(DrawnHeight(run.board.chits[0]));
    trace.sides.push_back(run.board.chits[0].side);
  });
  return trace;
}

TEST(Flip, UndisturbedTimeline) {
  const FlipTrace trace = TraceFlip({0}, 100);
  for (int k = 0; k <= 39; ++k) {
    EXPECT_EQ(trace.heights[k], 196 - 5 * k) << "F" << k;
    EXPECT_EQ(trace.sides[k], ChitSide::Normal) << "F" << k;
  }
  for (int m = 0; m <= 38; ++m) {
    EXPECT_EQ(trace.heights[40 + m], 6 + 5 * m) << "F" << 40 + m;
    EXPECT_EQ(trace.sides[40 + m], ChitSide::Flipped) << "F" << 40 + m;
  }
  for (int k = 79; k < 100; ++k) EXPECT_EQ(trace.heights[k], 0) << "whole from F79";
}

TEST(Flip, SideValueAndLogChangeInTheFortiethFrame) {
  TestGameFolder folder({}, "1\n2\n3\n4\n", "5\n6\n1\n2\n");
  FrameRun run(folder);
  run.ClickIn(1, kRightButton, 300, 100);  // chit 2
  run.RunUntil(40);
  EXPECT_EQ(run.board.chits[1].currentValue, 2);
  EXPECT_EQ(run.board.messageLog.lines[3], u"");
  run.RunUntil(41);
  EXPECT_EQ(run.board.chits[1].side, ChitSide::Flipped);
  EXPECT_EQ(run.board.chits[1].currentValue, 6);
  EXPECT_EQ(run.board.messageLog.lines[3], u"Chit 2 has just been flipped to flipped side.");
  run.ClickIn(101, kRightButton, 300, 100);
  run.RunUntil(141);
  EXPECT_EQ(run.board.chits[1].side, ChitSide::Normal);
  EXPECT_EQ(run.board.chits[1].currentValue, 2);
  EXPECT_EQ(run.board.messageLog.lines[3], u"Chit 2 has just been flipped to Normal side.");
}

TEST(Flip, FurtherClickWhileShrinkingOrInTheChangeFrameRestartsTheShrink) {
  for (int j : {10, 40}) {
    const FlipTrace trace = TraceFlip({0, j}, j + 100);
    EXPECT_EQ(trace.heights[j], 196) << "click in F" << j;
    for (int k = 0; k < j + 40; ++k) ASSERT_EQ(trace.sides[k], ChitSide::Normal) << j << " F" << k;
    EXPECT_EQ(trace.sides[j + 40], ChitSide::Flipped) << "one change, 40 frames after the last click";
    EXPECT_EQ(trace.heights[j + 40], 6);
    EXPECT_EQ(trace.heights[j + 78], 196);
    EXPECT_EQ(trace.heights[j + 79], 0);
  }
}

TEST(Flip, FurtherClickWhileGrowingFinishesTheGrowThenShrinksBack) {
  const int j = 50;
  const FlipTrace trace = TraceFlip({0, j}, 200);
  for (int k = 40; k <= 78; ++k) {
    ASSERT_EQ(trace.heights[k], 6 + 5 * (k - 40)) << "the grow is never cut short, F" << k;
  }
  EXPECT_EQ(trace.heights[79], 196 - 5 * (79 - j)) << "the height it had in F" << j - 1;
  EXPECT_EQ(trace.heights[79], trace.heights[j - 1]);
  EXPECT_EQ(trace.heights[j + 39], 1);
  EXPECT_EQ(trace.sides[j + 39], ChitSide::Flipped);
  EXPECT_EQ(trace.sides[j + 40], ChitSide::Normal);
  EXPECT_EQ(trace.heights[j + 40], 6);
  EXPECT_EQ(trace.heights[j + 79], 0);
}

TEST(Flip, EqualValuesOnBothSidesStillFlipAndLog) {
  TestGameFolder folder({}, "3\n3\n3\n3\n", "3\n3\n3\n3\n");
  FrameRun run(folder);
  run.ClickIn(1, kRightButton, 100, 300);
  run.RunUntil(41);
  EXPECT_EQ(run.board.chits[2].side, ChitSide::Flipped);
  EXPECT_EQ(run.board.chits[2].currentValue, 3);
  EXPECT_EQ(run.board.messageLog.lines[3], u"Chit 3 has just been flipped to flipped side.");
}

TEST(Flip, TwoChitsChangingInOneFrameLogInChitOrder) {
  TestGameFolder folder;
  FrameRun run(folder);
  // Chit 1's area is read before chit 4's: a press on chit 4 followed by one
  // on chit 1 flips chit 1 a frame later, the other way round both in frame 1.
  run.ClickIn(1, kRightButton, 300, 300);
  run.ClickIn(1, kRightButton, 100, 100);
  run.RunUntil(42);
  EXPECT_EQ(run.board.messageLog.lines[2], u"Chit 4 has just been flipped to flipped side.");
  EXPECT_EQ(run.board.messageLog.lines[3], u"Chit 1 has just been flipped to flipped side.");

  FrameRun sameFrame(folder);
  sameFrame.ClickIn(1, kRightButton, 100, 100);
  sameFrame.ClickIn(1, kRightButton, 300, 300);
  sameFrame.RunUntil(41);
  EXPECT_EQ(sameFrame.board.messageLog.lines[2], u"Chit 1 has just been flipped to flipped side.");
  EXPECT_EQ(sameFrame.board.messageLog.lines[3], u"Chit 4 has just been flipped to flipped side.");
}

TEST(Flip, ASideChangeLogsBeforeAHandTurnInTheSameFrame) {
  TestGameFolder folder;
  FrameRun run(folder);
  run.ClickIn(1, kRightButton, 100, 100);  // chit 1 changes side in frame 41
  run.ClickIn(41, kLeftButton, 300, 100);
  run.RunUntil(41);
  EXPECT_EQ(run.board.messageLog.lines[2], u"Chit 1 has just been flipped to flipped side.");
  EXPECT_EQ(run.board.messageLog.lines[3], u"You Just manualy rotated chit 2 90 degrees");
}

}  // namespace
