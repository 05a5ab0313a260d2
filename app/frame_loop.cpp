#include "app/chit_board.h"

void RunFrame(Platform& platform, BoardState& board) {
  (void)board;
  if (platform.TakeCloseRequest() != 0) platform.EndProgram(0);
  platform.Frame().ClearFrame();
  platform.PresentFrame();
}
