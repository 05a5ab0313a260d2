#include <gtest/gtest.h>

#include "board/turning.h"
#include "test_game.h"

namespace {

// The drawn-angle step as 28 tests run in order, each adding one degree to
// D when D lies in its range and the target is its target. The sixteen tests
// inside the quarters come first, then the twelve on the quarter angles
// themselves. Every test reads D afresh, so a degree added inside a quarter
// can make a quarter-angle test hold in the same pass; the wrap from 360 to
// 0 comes after all of them.
struct AngleTest {
  int above;  // D > above and D < below; a quarter angle when both are equal
  int below;
  int target;
};
constexpr AngleTest kAngleTests[28] = {
    {0, 90, 90},    {0, 90, 180},    {0, 90, 270},    {0, 90, 0},
    {90, 180, 90},  {90, 180, 180},  {90, 180, 270},  {90, 180, 0},
    {180, 270, 90}, {180, 270, 180}, {180, 270, 270}, {180, 270, 0},
    {270, 360, 90}, {270, 360, 180}, {270, 360, 270}, {270, 360, 0},
    {0, 0, 90},     {0, 0, 180},     {0, 0, 270},
    {90, 90, 0},    {90, 90, 180},   {90, 90, 270},
    {180, 180, 0},  {180, 180, 90},  {180, 180, 270},
    {270, 270, 0},  {270, 270, 90},  {270, 270, 180}};

std::int32_t StepByTable(std::int32_t d, std::int32_t t) {
  for (const AngleTest& test : kAngleTests) {
    const bool inRange = test.above == test.below ? d == test.above : d > test.above && d < test.below;
    if (inRange && t == test.target) d += 1;
  }
  return d > 359 ? 0 : d;
}

// Steps until the chit rests; -1 if it has not after two whole turns.
int FramesToRest(std::int32_t d, std::int32_t t) {
  for (int frames = 0; frames <= 720; ++frames) {
    if (d == t) return frames;
    d = StepDrawnAngle(d, t);
  }
  return -1;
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

  // Seed 1, no draw before: the first four draws of 1..4 are 4, 3, 1, 4.
  const std::int32_t angles[4] = {270, 180, 0, 270};
  // The drawn chits turn towards the new targets: one step so far, chit 3
  // from the 90 its hand turn gave it.
  const std::int32_t drawn[4] = {1, 1, 91, 1};
  run.RunUntil(91);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(run.board.chits[i].targetAngle, angles[i]) << "chit " << i + 1;
    EXPECT_EQ(run.board.chits[i].displayAngle, drawn[i]) << "chit " << i + 1;
  }
  EXPECT_EQ(run.board.messageLog.lines,
            (std::array<std::u16string, 4>{u"Chits have been rotated to a Random position.",
                                           u"No Dice Rolls were involved, this is the",
                                           u"Starting position of the chits. From Here",
                                           u"You Roll Dice to rotate chits."}));
  run.RunUntil(90 + 268);  // turns from 0 to 270, and from 90 to 0, take 268 frames
  for (int i = 0; i < 4; ++i) EXPECT_EQ(run.board.chits[i].displayAngle, angles[i]) << "chit " << i + 1;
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
