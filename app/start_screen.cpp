#include "app/chit_board.h"
#include "layout/screen_layout.h"

namespace {
constexpr int kStartCounterWrap = 100000;
const std::u16string kStartText = std::u16string(43, u' ') + u"!PRESS ENTER OR CLICK MOUSE!";
}  // namespace

void StartScreen(Platform& platform, BoardState& board) {
  for (;;) {
    // Never cleared: the line is drawn over whatever the frame holds.
    platform.Frame().DrawTextAt(kStartText, kStartLine.x, kStartLine.y);
    // The buttons are tested before the count and Enter after it.
    if (platform.IsMouseButtonDown(kLeftButton) != 0) return;
    if (platform.IsMouseButtonDown(kRightButton) != 0) return;
    board.startCounter += 1;
    if (board.startCounter > kStartCounterWrap) board.startCounter = 1;
    if (platform.TakeKeyHits(kEnterKey) != 0) return;
    platform.PresentFrame();
  }
}
