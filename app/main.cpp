#include <cstdio>
#include <exception>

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
  } catch (const std::exception& failure) {
    // Start-up turns its own failures into a message naming the file; this
    // is the last resort for anything else, so that nothing ends in abort().
    std::fprintf(stderr, "Chit Board stopped: %s\n", failure.what());
    return 1;
  }
}
