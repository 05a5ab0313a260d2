/*
 * Checks the dice roll in two ways. A table feeds TurnMatchingChits a fixed board and expects each
 * chit to take one quarter turn per die equal to its current value, added to its target angle
 * modulo 360. The remaining tests drive whole frames through FrameRun or BoardRun, clicking the
 * roll point. They follow the countdown from 30, the frame the dice land in and the message log,
 * and what becomes of presses made during the animation or while a chit turns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/dice_roll.h"
#include "test_game.h"

namespace {

struct MatchCase {
  const char* name;
  std::array<std::int32_t, 4> dice;
  std::array<std::int32_t, 4> values;      // currentValue of chits 1..4
  std::array<std::int32_t, 4> startAngles;  // targetAngle before the roll
  std::array<std::int32_t, 4> turns;        // expected rotationsApplied
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class TurnMatchingChitsTable : public testing::TestWithParam<MatchCase> {};

TEST_P(TurnMatchingChitsTable, QuarterTurnPerMatchingDie) {
  const MatchCase& c = GetParam();
  BoardState board;
  board.centreDice = c.dice;
  for (int i = 0; i < 4; ++i) {
    board.chits[i].currentValue = c.values[i];
    board.chits[i].targetAngle = c.startAngles[i];
    // Chits alternate between sides, so the table shows that matching goes by currentValue alone
    // whichever side is up.
    board.chits[i].side = i % 2 == 0 ? ChitSide::Normal : ChitSide::Flipped;
  }
  TurnMatchingChits(board);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(board.chits[i].rotationsApplied, c.turns[i]) << "chit " << i + 1;
    // The modulo keeps the target in 0..359: in ThreeWrapsPast0 chit 1 starts at 270 and takes 3
    // turns, 270 + 270 = 540, which becomes 180.
    EXPECT_EQ(board.chits[i].targetAngle, (c.startAngles[i] + 90 * c.turns[i]) % 360)
        << "chit " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnMatchingChitsTable,
    testing::Values(
        MatchCase{"NoMatch", {1, 1, 2, 2}, {3, 4, 5, 6}, {0, 90, 180, 270}, {0, 0, 0, 0}},
        MatchCase{"OneEach", {1, 2, 3, 4}, {4, 3, 2, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}},
        MatchCase{"TwoAndThree", {5, 5, 6, 6}, {5, 6, 1, 1}, {270, 180, 0, 0}, {2, 2, 0, 0}},
        MatchCase{"ThreeWrapsPast0", {2, 2, 2, 6}, {2, 6, 3, 3}, {270, 0, 0, 0}, {3, 1, 0, 0}},
        MatchCase{"FourComesBack", {4, 4, 4, 4}, {4, 4, 1, 4}, {90, 180, 0, 270}, {4, 4, 0, 4}},
        MatchCase{"OutsideOneToSixNeverTurn", {1, 2, 3, 4}, {0, 7, 8, 9}, {0, 0, 0, 0},
                  {0, 0, 0, 0}},
        MatchCase{"EqualValuesOnTwoChits", {3, 1, 3, 5}, {3, 3, 5, 2}, {0, 0, 0, 0},
                  {2, 2, 1, 0}}));

TEST(Roll, TimelineOfOneRoll) {
  TestGameFolder folder({}, "1\n2\n3\n4\n");
  FrameRun run(folder);
  run.ClickIn(3, kLeftButton, kRollPoint.x, kRollPoint.y);
  const std::array<std::int32_t, 4> before = run.board.centreDice;
  // Left from an earlier roll: a roll that starts shows 0 for every chit.
  for (int i = 0; i < 4; ++i) run.board.chits[i].rotationsApplied = 4 - i;
  std::vector<std::int32_t> countdown;
  std::vector<std::array<std::int32_t, 4>> dice;
  std::vector<std::array<std::int32_t, 4>> counts;
  // The callback runs once per frame, so index 2 holds frame 3, the frame of the click, where the
  // countdown is set to 30.
  run.RunUntil(70, [&](int) {
    countdown.push_back(run.board.rollCountdown);
    dice.push_back(run.board.centreDice);
    std::array<std::int32_t, 4> c{};
    for (int i = 0; i < 4; ++i) c[i] = run.board.chits[i].rotationsApplied;
    counts.push_back(c);
  });
  // Frame 3 is F0.
  EXPECT_EQ(countdown[2], 30);
  EXPECT_EQ(counts[1], (std::array<std::int32_t, 4>{4, 3, 2, 1})) << "kept until the roll starts";
  // Dice and counts are read one frame behind the countdown: for k = 29 the countdown is 1 at
  // index 31 while index 30 still shows the old dice; index 31 then holds the landed dice.
  for (int k = 1; k <= 29; ++k) {
    EXPECT_EQ(countdown[2 + k], 30 - k) << "F" << k;
    EXPECT_EQ(dice[2 + k - 1], before) << "the dice keep their values until the roll lands";
    EXPECT_EQ(counts[2 + k - 1], (std::array<std::int32_t, 4>{0, 0, 0, 0})) << "F" << k - 1;
  }
  EXPECT_EQ(countdown[2 + 30], 0);
  // Seed 1, no draw before the roll: 120 draws of the animation, then the
  // dice 4, 6, 6, 3, which match chit 3 (value 3) and chit 4 (value 4) once.
  EXPECT_EQ(dice[2 + 29], (std::array<std::int32_t, 4>{4, 6, 6, 3}));
  EXPECT_EQ(counts[2 + 29], (std::array<std::int32_t, 4>{0, 0, 1, 1}));
  EXPECT_EQ(run.board.messageLog.lines,
            (std::array<std::u16string, 4>{u"Dice rolled,chits will rotate if matched.",
                                           u"Position before roll shown to the right,",
                                           u"And shows how many rotations applied.",
                                           u"Look at the icons to suggest events."}));
  EXPECT_EQ(run.board.rollHighlight, 25);
  EXPECT_EQ(run.board.rollPending, 0);
}

TEST(Roll, DiceComeFromTheOneSequenceAfterTheAnimationDraws) {
  TestGameFolder folder({}, "1\n2\n3\n4\n");
  BoardRun run(folder);
  // Enter ends the start screen at once (seed 2); the roll is pressed in the
  // board's second frame, so it lands after frame 31.
  run.platform.PressButton(1, kLeftButton, kRollPoint.x, kRollPoint.y, 100);
  EXPECT_EQ(run.Run(32), -1);

  // The one sequence of seed 2: the starting angles 180, 270, 0, 180, four
  // draws in each of the 30 animation frames, then the dice 2, 6, 4, 3. They
  // match chit 2 (value 2), chit 3 (3) and chit 4 (4) once each.
  EXPECT_EQ(run.board.centreDice, (std::array<std::int32_t, 4>{2, 6, 4, 3}));
  // Starting angles 180, 270, 0, 180 with one turn for chits 2..4: 270 + 90 wraps to 0, 0 becomes
  // 90, 180 becomes 270, and chit 1 keeps 180.
  const std::int32_t targets[4] = {180, 0, 90, 270};
  const std::int32_t turns[4] = {0, 1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(run.board.chits[i].targetAngle, targets[i]) << "chit " << i + 1;
    EXPECT_EQ(run.board.chits[i].rotationsApplied, turns[i]) << "chit " << i + 1;
  }
}

TEST(Roll, RestartDuringTheAnimationLogsAgainAndRollsOnce) {
  TestGameFolder folder;
  FrameRun run(folder);
  run.ClickIn(1, kLeftButton, kRollPoint.x, kRollPoint.y);
  run.ClickIn(11, kLeftButton, kRollPoint.x, kRollPoint.y);
  int rolls = 0;
  int landedIn = 0;
  // The press in frame 11 sets the countdown back to 30, so the only landing comes 29 frames after
  // it, at frame 40, not at frame 30 from the first press.
  run.RunUntil(80, [&](int frame) {
    if (frame == 11) {
      EXPECT_EQ(run.board.rollCountdown, 30);
      EXPECT_EQ(run.board.messageLog.lines[0], u"Dice rolled,chits will rotate if matched.");
    }
    if (run.board.rollHighlight == 1) {
      ++rolls;
      landedIn = frame;
    }
  });
  EXPECT_EQ(rolls, 1);
  EXPECT_EQ(landedIn, 11 + 29) << "applied after F29 counted from the last accepted press";
}

TEST(Roll, PressInTheDueFrameWaitsForTheNextFrame) {
  // Values 0 never match, so no chit turns and a later roll is accepted.
  TestGameFolder folder({}, "0\n0\n0\n0\n");
  FrameRun run(folder);
  run.ClickIn(1, kLeftButton, kRollPoint.x, kRollPoint.y);
  // Frame 30 is F29 of the roll begun in frame 1. The roll lands there, and the press is not read
  // until frame 31, where it starts a new countdown.
  run.ClickIn(30, kLeftButton, kRollPoint.x, kRollPoint.y);  // F29: the roll is due
  run.RunUntil(30);
  EXPECT_EQ(run.board.rollHighlight, 1) << "the roll landed; the press did not restart it";
  EXPECT_EQ(run.board.rollCountdown, 1);
  run.RunUntil(31);
  EXPECT_EQ(run.board.rollCountdown, 30) << "still held, it is read in F30 as a new press";
}

TEST(Roll, PressInTheFrameBeforeTheDueOneRestartsTheRoll) {
  TestGameFolder folder({}, "0\n0\n0\n0\n");
  FrameRun run(folder);
  run.ClickIn(1, kLeftButton, kRollPoint.x, kRollPoint.y);
  // One frame earlier the roll is not yet due, so the press restarts the countdown at 30 and
  // nothing lands.
  run.ClickIn(29, kLeftButton, kRollPoint.x, kRollPoint.y);  // F28: not yet due
  run.RunUntil(29);
  EXPECT_EQ(run.board.rollCountdown, 30);
  EXPECT_EQ(run.board.rollPending, 0);
  EXPECT_EQ(run.board.rollHighlight, kNoRollYet) << "no roll has landed";
}

TEST(Roll, PressWhileAChitTurnsIsUsedUpSilently) {
  TestGameFolder folder;
  FrameRun run(folder);
  // The click at (100,100) starts a manual turn of chit 1. The roll press in the next frame then
  // starts no countdown and writes nothing to the log after the turn's message.
  run.ClickIn(1, kLeftButton, 100, 100);
  run.ClickIn(2, kLeftButton, kRollPoint.x, kRollPoint.y);
  run.RunUntil(3);
  EXPECT_EQ(run.board.rollCountdown, 0);
  EXPECT_EQ(run.board.messageLog.lines[3], u"You Just manualy rotated chit 1 90 degrees");
}

TEST(Roll, FlipDuringTheAnimationCountsWithTheNewSide) {
  TestGameFolder folder({}, "1\n1\n1\n1\n", "6\n6\n6\n6\n");
  FrameRun run(folder);
  // The right click changes chit 1's side before the dice land. From then on its value comes from
  // the second list, 6, so it counts the sixes, while chit 2 keeps the first list's 1 and counts
  // the ones.
  run.ClickIn(1, kRightButton, 100, 100);  // chit 1 changes side in frame 41
  run.ClickIn(13, kLeftButton, kRollPoint.x, kRollPoint.y);  // lands after frame 41
  run.RunUntil(42);
  ASSERT_EQ(run.board.chits[0].side, ChitSide::Flipped);
  ASSERT_EQ(run.board.rollHighlight, 1);
  int ones = 0;
  int sixes = 0;
  for (std::int32_t die : run.board.centreDice) {
    ones += die == 1 ? 1 : 0;
    sixes += die == 6 ? 1 : 0;
  }
  EXPECT_EQ(run.board.chits[0].rotationsApplied, sixes);
  EXPECT_EQ(run.board.chits[1].rotationsApplied, ones);
}

}  // namespace
