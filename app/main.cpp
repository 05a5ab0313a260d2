#include "app/chit_board.h"
#include "platform/program_folder.h"
#include "platform/sdl_platform.h"

int main(int /*argc*/, char** argv) {
  // The game folder is looked up next to the executable, wherever the
  // program was started from.
  MakeProgramFolderCurrent(argv[0]);
  try {
    // Leaving this block closes the window, before the exit code is returned.
    SdlPlatform platform;
    BoardState board;
    RunChitBoard(platform, board);
  } catch (const ProgramEnded& end) {
    return end.exitCode;
  }
}
