// The whole program on the headless backend for many frames of random
// clicks and keys, checking the board after every frame; a tool to run by
// hand, not a test: its figures are time and memory.
//
//   soak [FRAMES [SEED [PROGRAM-FOLDER]]]
//
// FRAMES defaults to 1000000, SEED to 1, PROGRAM-FOLDER (the folder that
// holds `game`) to the one above this tool's own, which is the build folder.
// Prints frames per second and peak memory; ends with status 1 at the first
// frame that breaks an invariant, saying which.

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "app/chit_board.h"
#include "board/dice_roll.h"
#include "layout/screen_layout.h"
#include "platform/headless_platform.h"
#include "platform/program_folder.h"

namespace {

// Why the board broke an invariant, or "" while it holds. Checked at each
// present, the one moment of the frame at which every step but the landing
// of a roll has run; the landing is seen at the next present.
std::string BrokenInvariant(const BoardState& board) {
  for (const Chit& chit : board.chits) {
    if (chit.displayAngle < 0 || chit.displayAngle > 359) return "a drawn angle outside 0..359";
    if (chit.targetAngle < 0 || chit.targetAngle > 270 || chit.targetAngle % 90 != 0) {
      return "a target angle that is no quarter turn";
    }
    if (chit.flipTimer < 0 || chit.flipTimer > 201) return "a flip timer out of range";
    if (chit.growTimer < 0 || chit.growTimer > 200) return "a grow timer out of range";
    if (chit.rotationsApplied < 0 || chit.rotationsApplied > 4) return "more than four quarter turns from one roll";
    for (const std::int32_t value : {chit.normalValue, chit.flippedValue, chit.currentValue}) {
      if (value < 0 || value > 9) return "a chit value outside 0..9";
    }
    const std::int32_t sideValue = chit.side == ChitSide::Normal ? chit.normalValue : chit.flippedValue;
    if (chit.currentValue != sideValue) return "a current value that is not its side's";
  }
  const bool rolled = board.rollHighlight != kNoRollYet;
  for (const std::int32_t die : board.centreDice) {
    if (die < 0 || die > 9 || (rolled && (die < 1 || die > 6))) return "a die out of range";
  }
  if (board.rollCountdown < 0 || board.rollCountdown > kRollAnimationFrames) return "a roll countdown out of range";
  if (board.rollPending != 0 && board.rollPending != 1) return "a roll pending flag that is not 0 or 1";
  if (rolled && (board.rollHighlight < 1 || board.rollHighlight > kRollHighlightEnd)) return "a roll flash out of range";
  if (board.helpShown != 0 && board.helpShown != 1) return "a help flag that is not 0 or 1";
  // The log fills from the bottom: once a line is written, every line below it is too.
  const auto& lines = board.messageLog.lines;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    if (!lines[k].empty() && lines[k + 1].empty()) return "a gap in the message log";
  }
  return "";
}

// A press before the frame, landing mostly on the chits and the buttons,
// where something happens, now and then anywhere, the window's edges and
// beyond included; held for a few polls, so that an area waiting for the
// release sees it, and now and then released elsewhere.
void ScheduleRandomPress(HeadlessPlatform& platform, int beforeFrame, std::mt19937& random) {
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  int button = uniform(0, 3) == 0 ? kRightButton : kLeftButton;
  int x;
  int y;
  const int where = uniform(0, 9);
  if (where < 2) {
    x = uniform(kChitArea.x, kChitArea.Right());
    y = uniform(kChitArea.y, kChitArea.Bottom());
  } else if (where < 9) {
    const ScreenRect buttons[3] = {kRollDiceButton, kGetHelpButton, kRandomiseChitsButton};
    const ScreenRect& hit = buttons[uniform(0, 3) % 3];  // the roll button twice as often
    button = kLeftButton;
    // Two pixels round each button too, its borders included.
    x = uniform(hit.x - 2, hit.Right() + 2);
    y = uniform(hit.y - 2, hit.Bottom() + 2);
  } else {
    x = uniform(-50, 950);
    y = uniform(-50, 650);
  }
  const int holdPolls = uniform(0, 8);
  const int releaseX = uniform(0, 3) == 0 ? uniform(-50, 950) : x;
  const int releaseY = uniform(0, 3) == 0 ? uniform(-50, 650) : y;
  platform.PressButton(beforeFrame, button, x, y, holdPolls, releaseX, releaseY);
}

long PeakMemoryKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 1000000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1u;
  const std::string folder = argc > 3 ? argv[3] : FolderOf(ProgramFolder(argv[0]));
  std::error_code unknown;
  if (frames < 1 || folder.empty() || (std::filesystem::current_path(folder, unknown), unknown)) {
    std::fprintf(stderr, "usage: %s [FRAMES [SEED [PROGRAM-FOLDER]]]\n", argv[0]);
    return 2;
  }

  HeadlessPlatform platform;
  BoardState board;
  std::mt19937 random(seed);
  long presses = 0;
  long keys = 0;
  long rolls = 0;
  long flips = 0;
  long turns = 0;  // changes of a target angle: hand turns, rolls and randomising alike
  BoardState previous;
  long startupPeakKiB = 0;
  std::string broken;
  int brokenAt = 0;

  platform.HitKey(0, kEnterKey);
  platform.SetMaxFrames(frames + 2);
  platform.onPresent = [&](int frame, const Canvas&) {
    if (frame == 1) startupPeakKiB = PeakMemoryKiB();
    if (broken.empty() && frame > 1) {
      broken = BrokenInvariant(board);
      if (!broken.empty()) {
        brokenAt = frame;
        platform.HitKey(frame, kEscapeKey);
        return;
      }
    }
    if (board.rollCountdown == kRollAnimationFrames) ++rolls;
    for (int i = 0; i < kChitCount; ++i) {
      flips += board.chits[i].side != previous.chits[i].side;
      turns += board.chits[i].targetAngle != previous.chits[i].targetAngle;
      previous.chits[i].side = board.chits[i].side;
      previous.chits[i].targetAngle = board.chits[i].targetAngle;
    }
    if (frame >= frames) {
      platform.HitKey(frame, kEscapeKey);
      return;
    }
    // The next frame's input, scheduled a frame ahead.
    // Sparse enough that the chits come to rest between clicks, so that
    // rolls and randomising are accepted too.
    const int dice = std::uniform_int_distribution<int>(0, 199)(random);
    if (dice < 5) {
      ScheduleRandomPress(platform, frame, random);
      ++presses;
    } else if (dice < 6) {
      platform.HitKey(frame, kEnterKey);
      ++keys;
    } else if (dice < 8) {
      platform.MoveMouse(frame, std::uniform_int_distribution<int>(-50, 950)(random),
                         std::uniform_int_distribution<int>(-50, 650)(random));
    }
  };

  const auto start = std::chrono::steady_clock::now();
  int exitCode = -1;
  try {
    RunChitBoard(platform, board);
  } catch (const ProgramEnded& end) {
    exitCode = end.exitCode;
  } catch (const ScriptExhausted&) {
    broken = broken.empty() ? "the run outlived its script" : broken;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const int shown = platform.PresentedFrames();
  std::printf("frames: %d in %.1f s, %.0f frames per second\n", shown, seconds, shown / seconds);
  std::printf("input: %ld presses, %ld Enter hits, seed %u\n", presses, keys, seed);
  std::printf("board: %ld rolls, %ld flips, %ld changes of a target angle\n", rolls, flips, turns);
  std::printf("peak memory: %.1f MiB (%.1f MiB after start-up)\n", PeakMemoryKiB() / 1024.0,
              startupPeakKiB / 1024.0);
  for (const std::string& problem : platform.StartupProblems()) std::printf("%s\n", problem.c_str());
  if (!broken.empty()) {
    std::printf("BROKEN at frame %d: %s\n", brokenAt, broken.c_str());
    return 1;
  }
  return exitCode == 0 ? 0 : 1;
}
