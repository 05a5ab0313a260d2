#include "platform/sdl_platform.h"

int main() {
  SdlPlatform platform;
  if (!platform.OpenWindow(kWindowWidth, kWindowHeight, 0, 60, 0)) {
    platform.ShowStartupProblem("Cannot open the window: " + platform.Problem());
    return 1;
  }
  return 0;
}
