#include "board/dice_roll.h"

#include "input/input_areas.h"

namespace {
const char16_t* const kRollTexts[4] = {u"Dice rolled,chits will rotate if matched.",
                                       u"Position before roll shown to the right,",
                                       u"And shows how many rotations applied.",
                                       u"Look at the icons to suggest events."};
}  // namespace

void CountDownRoll(BoardState& board) {
  if (board.rollCountdown > 0) board.rollCountdown -= 1;
  if (board.rollCountdown == 1) board.rollPending = 1;
}

bool ReadRollButton(PlayerInput& input, BoardState& board) {
  // In the frame whose end applies the roll the button is not even looked
  // at, so nothing can restart the countdown before the dice fall.
  if (board.rollPending != 0) return false;
  if (!ClickInArea(input, kRollDiceArea)) return false;
  if (!AllChitsAtRest(board)) return false;
  StartRoll(board);
  return true;
}

void StartRoll(BoardState& board) {
  for (const char16_t* text : kRollTexts) PushLogLine(board.messageLog, text);
  board.rollCountdown = kRollAnimationFrames;
  for (Chit& chit : board.chits) chit.rotationsApplied = 0;
}

void ApplyRoll(Random& random, BoardState& board) {
  if (board.rollPending != 1 || board.rollCountdown != 1) return;
  board.rollPending = 0;
  board.rollHighlight = 1;
  for (std::int32_t& die : board.centreDice) die = random.RandomInt(1, 6);
  TurnMatchingChits(board);
}

void TurnMatchingChits(BoardState& board) {
  // Normal-side chits are compared first, then flipped ones, each chit with
  // die i + k for k = 0..3; every chit meets every die once whatever the order.
  for (ChitSide side : {ChitSide::Normal, ChitSide::Flipped}) {
    for (int k = 0; k < kDiceCount; ++k) {
      for (int i = 0; i < kChitCount; ++i) {
        Chit& chit = board.chits[i];
        if (chit.side != side || board.centreDice[(i + k) % kDiceCount] != chit.currentValue) {
          continue;
        }
        chit.targetAngle += 90;
        if (chit.targetAngle == 360) chit.targetAngle = 0;
        chit.rotationsApplied += 1;
      }
    }
  }
}

void AdvanceRollHighlight(BoardState& board) {
  if (board.rollHighlight < kRollHighlightEnd) board.rollHighlight += 1;
}
