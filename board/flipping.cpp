#include "board/flipping.h"

#include "input/input_areas.h"

namespace {

constexpr std::int32_t kFlipStart = 201;  // 201 - 40 * 5 = 1: the side changes in the 40th frame
constexpr std::int32_t kFlipStep = 5;
constexpr std::int32_t kGrowEnd = 200;

const char16_t* const kFlippedTexts[4] = {
    u"Chit 1 has just been flipped to flipped side.", u"Chit 2 has just been flipped to flipped side.",
    u"Chit 3 has just been flipped to flipped side.", u"Chit 4 has just been flipped to flipped side."};
const char16_t* const kNormalTexts[4] = {
    u"Chit 1 has just been flipped to Normal side.", u"Chit 2 has just been flipped to Normal side.",
    u"Chit 3 has just been flipped to Normal side.", u"Chit 4 has just been flipped to Normal side."};

}  // namespace

void UpdateFlips(PlayerInput& input, BoardState& board) {
  for (int i = 0; i < kChitCount; ++i) {
    Chit& chit = board.chits[i];
    // The click comes before the side test, so a click in the frame that
    // would change the side postpones the change by another 40 frames.
    if (ClickInArea(input, kChitFlipAreas[i])) chit.flipTimer = kFlipStart;
    if (chit.flipTimer == 1) {
      chit.side = chit.side == ChitSide::Normal ? ChitSide::Flipped : ChitSide::Normal;
      const bool normal = chit.side == ChitSide::Normal;
      chit.currentValue = normal ? chit.normalValue : chit.flippedValue;
      PushLogLine(board.messageLog, normal ? kNormalTexts[i] : kFlippedTexts[i]);
      chit.growTimer = 1;
    }
    if (chit.growTimer > 0) chit.growTimer += kFlipStep;
    if (chit.growTimer > kGrowEnd) chit.growTimer = 0;
    if (chit.flipTimer > 0) chit.flipTimer -= kFlipStep;
    if (chit.flipTimer < 0) chit.flipTimer = 0;
  }
}
