/*
 * Turns the chits by hand or at random, and animates the turns. The click handlers only change
 * targetAngle, and StepDrawnAngles moves displayAngle a step per call, so a turn shows gradually.
 * Each change also writes its lines to the message log.
 */
#include "board/turning.h"

#include "board/random_angles.h"
#include "input/input_areas.h"

namespace {

const char16_t* const kHandTurnTexts[4] = {u"You Just manualy rotated chit 1 90 degrees",
                                           u"You Just manualy rotated chit 2 90 degrees",
                                           u"You Just manualy rotated chit 3 90 degrees",
                                           u"You Just manualy rotated chit 4 90 degrees"};
const char16_t* const kRandomiseTexts[4] = {u"Chits have been rotated to a Random position.",
                                            u"No Dice Rolls were involved, this is the",
                                            u"Starting position of the chits. From Here",
                                            u"You Roll Dice to rotate chits."};

}  // namespace

void UpdateHandTurns(PlayerInput& input, BoardState& board) {
  for (int i = 0; i < kChitCount; ++i) {
    if (!ClickInArea(input, kChitTurnAreas[i])) continue;
    Chit& chit = board.chits[i];
    chit.targetAngle += 90;
    // Wraps 270 + 90 = 360 back to 0, so targets stay on the four quarter angles.
    if (chit.targetAngle > 359) chit.targetAngle = 0;
    PushLogLine(board.messageLog, kHandTurnTexts[i]);
  }
}

void RandomiseChits(PlayerInput& input, Random& random, BoardState& board) {
  if (!ClickInArea(input, kRandomiseChitsArea)) return;
  // ClickInArea has already waited for the release, so a refused click is gone and no target
  // changes while a chit is still turning.
  if (!AllChitsAtRest(board)) return;  // the click is used up
  const std::array<std::int32_t, 4> angles = PickRandomAngles(random);
  for (int i = 0; i < kChitCount; ++i) board.chits[i].targetAngle = angles[i];
  for (const char16_t* text : kRandomiseTexts) PushLogLine(board.messageLog, text);
}

std::int32_t StepDrawnAngle(std::int32_t displayAngle, std::int32_t targetAngle) {
  if (displayAngle == targetAngle) return displayAngle;
  std::int32_t angle = displayAngle + 1;
  // Example: from 89 towards 180, the step lands on 90, which is not the target, so it goes on to
  // 91. Towards 90, it stops at 90.
  if ((angle == 90 || angle == 180 || angle == 270) && angle != targetAngle) angle += 1;
  // 359 + 1 wraps to 0, which gets no skip, so the turn from 270 to 0 takes the same 90 steps as
  // the others.
  return angle > 359 ? 0 : angle;
}

void StepDrawnAngles(BoardState& board) {
  for (Chit& chit : board.chits) chit.displayAngle = StepDrawnAngle(chit.displayAngle, chit.targetAngle);
}
