#include <gtest/gtest.h>

#include "board/random_angles.h"
#include "board/turning.h"
#include "test_game.h"

namespace {

// The drawn-angle rule written out as its 28 ordered tests: the interval
// groups first, then the quarter angles, D re-read by every test.
std::int32_t StepByTable(std::int32_t d, std::int32_t t) {
  const std::int32_t targets[4] = {90, 180, 270, 0};
  const std::pair<int, int> intervals[4] = {{0, 90}, {90, 180}, {180, 270}, {270, 360}};
  for (const auto& [lo, hi] : intervals) {
    for (std::int32_t target : targets) {
      if (d > lo && d < hi && t == target) d += 1;
    }
  }
  const std::int32_t quarters[4][4] = {{0, 90, 180, 270}, {90, 0, 180, 270}, {180, 0, 90, 270},
                                       {270, 0, 90, 180}};
  for (const auto& q : quarters) {
    for (int k = 1; k < 4; ++k) {
      if (d == q[0] && t == q[k]) d += 1;
    }
  }
  return d > 359 ? 0 : d;
}

int FramesToRest(std::int32_t d, std::int32_t t) {
  int frames = 0;
  while (d != t) {
    d = StepDrawnAngle(d, t);
    ++frames;
  }
  return frames;
}

TEST(StepDrawnAngle, EqualsTheOrderedTestsForEveryAngleAndTarget) {
  for (std::int32_t t : {0, 90, 180, 270}) {
    for (std::int32_t d = 0; d < 360; ++d) {
      ASSERT_EQ(StepDrawnAngle(d, t), StepByTable(d, t)) << "from " << d << " to " << t;
    }
  }
}

TEST(StepDrawnAngle, FramesToRestBetweenQuarterAngles) {
  const int expected[4][4] = {{0, 90, 179, 268}, {268, 0, 90, 179}, {179, 269, 0, 90},
                              {90, 180, 269, 0}};
  for (int from = 0; from < 4; ++from) {
    for (int to = 0; to < 4; ++to) {
      EXPECT_EQ(FramesToRest(90 * from, 90 * to), expected[from][to])
          << 90 * from << " to " << 90 * to;
    }
  }
}

TEST(StepDrawnAngle, MidTurnTargetsAndPassingZero) {
  EXPECT_EQ(FramesToRest(45, 180), 134);
  EXPECT_EQ(FramesToRest(45, 0), 312);
  EXPECT_EQ(StepDrawnAngle(89, 180), 91);
  EXPECT_EQ(StepDrawnAngle(89, 90), 90);
  EXPECT_EQ(StepDrawnAngle(359, 90), 0) << "reaching 0 gives no extra degree";
  EXPECT_EQ(StepDrawnAngle(0, 90), 1);
  EXPECT_EQ(StepDrawnAngle(270, 270), 270);
}

TEST(HandTurns, FourQuickTurnsMakeOneWholeClockwiseTurn) {
  TestGameFolder folder;
  FrameRun run(folder);
  for (int frame = 1; frame <= 4; ++frame) run.ClickIn(frame, kLeftButton, 100, 100);
  int restedAfter = 0;
  int previous = 0;
  run.RunUntil(400, [&](int frame) {
    const Chit& chit = run.board.chits[0];
    if (frame <= 357) {
      EXPECT_TRUE(chit.displayAngle > previous || (previous >= 358 && chit.displayAngle == 0))
          << "always clockwise, frame " << frame;
    }
    previous = chit.displayAngle;
    if (restedAfter == 0 && frame > 4 && chit.displayAngle == chit.targetAngle) restedAfter = frame;
  });
  EXPECT_EQ(restedAfter, 357);
  EXPECT_EQ(run.board.chits[0].targetAngle, 0);
  EXPECT_EQ(run.board.messageLog.lines[3], u"You Just manualy rotated chit 1 90 degrees");
  for (int i = 1; i < 4; ++i) EXPECT_EQ(run.board.chits[i].displayAngle, 0);
}

TEST(HandTurns, EachChitLogsItsOwnTextAndBordersTurnNothing) {
  TestGameFolder folder;
  FrameRun run(folder);
  run.ClickIn(1, kLeftButton, 300, 300);
  run.ClickIn(2, kLeftButton, 200, 100);  // border line
  run.ClickIn(3, kLeftButton, 300, 100);
  run.ClickIn(4, kLeftButton, 100, 0);  // window edge
  run.RunUntil(60);  // presses on no area are held across frames, delaying later ones
  EXPECT_EQ(run.board.chits[3].targetAngle, 90);
  EXPECT_EQ(run.board.chits[1].targetAngle, 90);
  EXPECT_EQ(run.board.chits[0].targetAngle, 0);
  EXPECT_EQ(run.board.messageLog.lines[2], u"You Just manualy rotated chit 4 90 degrees");
  EXPECT_EQ(run.board.messageLog.lines[3], u"You Just manualy rotated chit 2 90 degrees");
}

TEST(Randomise, RefusedSilentlyWhileAChitTurnsTakenOnceAllRest) {
  TestGameFolder folder;
  FrameRun run(folder);
  run.ClickIn(1, kLeftButton, 100, 300);  // chit 3 starts a 90-frame turn
  run.ClickIn(2, kLeftButton, kRandomisePoint.x, kRandomisePoint.y);
  run.ClickIn(91, kLeftButton, kRandomisePoint.x, kRandomisePoint.y);
  run.RunUntil(90);
  EXPECT_EQ(run.board.messageLog.lines[3], u"You Just manualy rotated chit 3 90 degrees")
      << "the refused click wrote nothing";
  EXPECT_EQ(run.board.chits[0].targetAngle, 0);
  EXPECT_TRUE(AllChitsAtRest(run.board));

  Random expected;
  expected.SeedRandom(run.board.startCounter);
  const auto angles = PickRandomAngles(expected);
  run.RunUntil(91);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(run.board.chits[i].targetAngle, angles[i]);
  EXPECT_EQ(run.board.messageLog.lines,
            (std::array<std::u16string, 4>{u"Chits have been rotated to a Random position.",
                                           u"No Dice Rolls were involved, this is the",
                                           u"Starting position of the chits. From Here",
                                           u"You Roll Dice to rotate chits."}));
}

TEST(Randomise, AFlipDoesNotBlockIt) {
  TestGameFolder folder;
  FrameRun run(folder);
  run.ClickIn(1, kRightButton, 100, 100);
  run.ClickIn(10, kLeftButton, kRandomisePoint.x, kRandomisePoint.y);
  run.RunUntil(10);
  EXPECT_GT(run.board.chits[0].flipTimer, 0);
  EXPECT_EQ(run.board.messageLog.lines[0], u"Chits have been rotated to a Random position.");
}

}  // namespace
