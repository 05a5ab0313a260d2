#include "app/chit_board.h"

#include "app/startup.h"

namespace {
void EndOnEscape(Platform& platform) {
  if (platform.TakeKeyHits(kEscapeKey) != 0) platform.EndProgram(0);
}
}  // namespace

void RunChitBoard(Platform& platform, BoardState& board) {
  PrepareChitBoard(platform, board);
  StartScreen(platform, board);
  StartChitBoard(platform, board);
  // Escape counts every press since it was last asked, those made while
  // loading and during the start screen included.
  EndOnEscape(platform);
  for (;;) {
    RunFrame(platform, board);
    EndOnEscape(platform);
  }
}
