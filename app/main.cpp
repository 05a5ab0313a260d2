#include "platform/program_folder.h"
#include "platform/sdl_platform.h"

int main(int /*argc*/, char** argv) {
  MakeProgramFolderCurrent(argv[0]);
  SdlPlatform platform;
  try {
    if (!platform.OpenWindow(kWindowWidth, kWindowHeight, 0, 60, 0)) {
      platform.ShowStartupProblem("Cannot open the window: " + platform.Problem());
      return 1;
    }
    platform.EndProgram(0);
  } catch (const ProgramEnded& ended) {
    return ended.exitCode;
  }
}
