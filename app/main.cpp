#include "app/chit_board.h"
#include "platform/sdl_platform.h"

int main() {
  try {
    SdlPlatform platform;
    BoardState board;
    RunChitBoard(platform, board);
  } catch (const ProgramEnded& end) {
    return end.exitCode;
  }
}
