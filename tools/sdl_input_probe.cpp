// A manual check of the window backend: opens the real window, presents
// (black) frames at the program's pace and prints every change the input
// queries report, one line each, with the time since the opening.
//
//   sdl_input_probe [--frames N] [--gap MS] [--flush-at FRAME] [--problem TEXT]
//
// --frames N       end after N presents
// --gap MS         sleep MS before each round of queries, so that events pile
//                  up in one batch (a quick click then goes unseen)
// --flush-at F     call FlushMouseButtons before frame F
// --problem TEXT   show TEXT as a start-up problem and end
//                  (with --frames 0: after opening the window, over it)
//
// At the end it prints how far apart the presents were, in whole ms.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>

#include "platform/sdl_platform.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  long frames = -1;
  int gapMs = 0;
  long flushAt = -1;
  const char* problem = nullptr;
};

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--frames") == 0) options.frames = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--gap") == 0) options.gapMs = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--flush-at") == 0) options.flushAt = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--problem") == 0) options.problem = argv[i + 1];
  }
  return options;
}

struct Seen {
  int left = 0;
  int right = 0;
  int x = 0;
  int y = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = ReadOptions(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  SdlPlatform platform;
  const bool problemFirst = options.problem != nullptr && options.frames != 0;
  if (!problemFirst && !platform.OpenWindow(kWindowWidth, kWindowHeight, 0, 60, 0)) {
    platform.ShowStartupProblem("Cannot open the window: " + platform.Problem());
    return 1;
  }
  if (options.problem != nullptr) {
    platform.ShowStartupProblem(options.problem);
    std::printf("problem shown\n");
    return 0;
  }
  const Clock::time_point opened = Clock::now();
  const auto ms = [opened](Clock::time_point t) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(t - opened).count());
  };
  std::printf("open\n");

  Seen seen;
  int closeRequests = 0;
  std::map<long, long> gaps;  // ms between presents -> how often
  Clock::time_point lastPresent = opened;
  for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    if (options.gapMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(options.gapMs));
    if (frame == options.flushAt) {
      platform.FlushMouseButtons();
      std::printf("%6ld frame %ld: flushed\n", ms(Clock::now()), frame);
    }
    Seen now;
    now.left = platform.IsMouseButtonDown(kLeftButton);
    now.right = platform.IsMouseButtonDown(kRightButton);
    now.x = platform.MousePosX();
    now.y = platform.MousePosY();
    const int enter = platform.TakeKeyHits(kEnterKey);
    const int escape = platform.TakeKeyHits(kEscapeKey);
    const int close = platform.TakeCloseRequest();
    if (now.left != seen.left || now.right != seen.right || now.x != seen.x || now.y != seen.y ||
        enter != 0 || escape != 0 || close != 0) {
      std::printf("%6ld frame %ld: left=%d right=%d pos=(%d,%d) enter=%d escape=%d close=%d\n",
                  ms(Clock::now()), frame, now.left, now.right, now.x, now.y, enter, escape, close);
    }
    seen = now;
    closeRequests += close;
    if (closeRequests >= 2) break;
    platform.PresentFrame();
    const Clock::time_point shown = Clock::now();
    ++gaps[ms(shown) - ms(lastPresent)];
    lastPresent = shown;
  }
  std::printf("present gaps (ms: count):");
  for (const auto& [gap, count] : gaps) std::printf(" %ld:%ld", gap, count);
  std::printf("\n");
  return 0;
}
