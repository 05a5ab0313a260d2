/*
 * Checks two board-state helpers. PushLogLine must scroll a four-line log up by one, dropping the
 * top line and storing the new text unchanged at the bottom. AllChitsAtRest must compare only each
 * chit's drawn angle with its target angle.
 */
#include <gtest/gtest.h>

#include "board/board_state.h"

TEST(MessageLog, PushDropsTheOldestAndKeepsTextsAsGiven) {
  MessageLog log;
  PushLogLine(log, u"first");
  EXPECT_EQ(log.lines[0], u"");
  EXPECT_EQ(log.lines[2], u"");
  EXPECT_EQ(log.lines[3], u"first");
  PushLogLine(log, u"second");
  PushLogLine(log, u"  third ");
  PushLogLine(log, u"fourth");
  PushLogLine(log, u"");
  EXPECT_EQ(log.lines[0], u"second");
  EXPECT_EQ(log.lines[1], u"  third ");
  EXPECT_EQ(log.lines[2], u"fourth");
  EXPECT_EQ(log.lines[3], u"");
}

TEST(AllChitsAtRest, LooksOnlyAtTheAnglesOfEveryChit) {
  BoardState board;
  // A fresh board counts as at rest, and neither a flip timer nor the roll countdown changes that.
  EXPECT_TRUE(AllChitsAtRest(board));
  board.chits[1].flipTimer = 100;
  board.rollCountdown = 12;
  EXPECT_TRUE(AllChitsAtRest(board));
  board.chits[3].targetAngle = 90;
  EXPECT_FALSE(AllChitsAtRest(board));
  board.chits[3].displayAngle = 90;
  EXPECT_TRUE(AllChitsAtRest(board));
  // A turn from 270 to 0 draws angles above its target on the way.
  board.chits[0].displayAngle = 300;
  board.chits[0].targetAngle = 0;
  EXPECT_FALSE(AllChitsAtRest(board));
}
