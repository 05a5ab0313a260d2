// What the real window should show at each moment the window test takes a
// screenshot: the real frame loop on the headless backend, fed the same
// input as the test gives the program, and for each moment the parts of the
// picture that this input alone decides.
//
//   render_headless PROGRAM-FOLDER OUT-FOLDER
//
// PROGRAM-FOLDER holds the game folder, as next to the program. OUT-FOLDER
// gets, for every moment, NAME.png (the frame as presented) and NAME.regions
// (see shot_regions.h). The input, in order: Enter on the start screen, a
// left click on chit 1, a right click on chit 2, the roll button, the help
// button twice, Escape.
//
// The random seed is the length of the start screen, which a person (or
// the test) cannot repeat to the frame. So the chits' starting angles, and
// once a roll has started the dice, the snapshot in the panel and its counts
// of quarter turns, are left out of the comparison.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/chit_board.h"
#include "layout/screen_layout.h"
#include "platform/font.h"
#include "platform/headless_platform.h"
#include "tools/shot_regions.h"

namespace {

using Rect = ScreenRect;

// The rows of a block of text lines, from its first line's left end to the
// window's right edge.
template <std::size_t N>
constexpr Rect TextBlock(int x, const int (&rows)[N]) {
  return {x, rows[0], kWindowWidth - x, rows[N - 1] + kGlyphHeight - rows[0]};
}

// Where the screen's elements are drawn.
constexpr Rect kStartScreenLine = {kStartLine.x, kStartLine.y, kWindowWidth - kStartLine.x,
                                   kGlyphHeight};
constexpr Rect kTitleBlock = TextBlock(kTitleX, kTitleLineY);
// From the values left of the picture down to the last note line.
constexpr Rect kLastPositionsPanel = {
    kValueTexts[0].x, kPanelHeading.y, kWindowWidth - kValueTexts[0].x,
    kNoteLineY[std::size(kNoteLineY) - 1] + kGlyphHeight - kPanelHeading.y};
constexpr Rect kHelpText = TextBlock(kHelpTextX, kHelpLineY);
constexpr Rect kInstructionLines = TextBlock(kInstructionsX, kInstructionLineY);
constexpr Rect kMessageLog = TextBlock(kLogX, kLogLineY);
constexpr Rect kWindow = {0, 0, kWindowWidth, kWindowHeight};
// The cells of the panel's four counts of quarter turns: the counts follow
// "Rotate " (7 characters) and "Rotate 0        Rotate " (23).
constexpr Rect CountCell(const ScreenPoint& line, int column) {
  return {line.x + column * kGlyphWidth, line.y, kGlyphWidth, kGlyphHeight};
}
constexpr Rect kTurnCounts[4] = {CountCell(kRotateLines[0], 7), CountCell(kRotateLines[0], 23),
                                 CountCell(kRotateLines[1], 7), CountCell(kRotateLines[1], 23)};

// Start-screen frames presented before Enter ends it; board frame b (from 1)
// is then present kStartScreenFrames + b.
constexpr int kStartScreenFrames = 3;
// Input seen in board frame b: scripted before that frame's present.
constexpr int BeforeBoardFrame(int boardFrame) { return kStartScreenFrames + boardFrame - 1; }
// Long enough for every area read before the one under the cursor.
constexpr int kHoldPolls = 100;

// What is left out of a moment's comparison.
enum class Phase {
  StartScreen,  // nothing
  BeforeRoll,   // the chits at rest
  Rolling,      // the animation, the flash, the chits turning after a roll
  AfterRoll,    // the chits at rest, the dice, the snapshot and its counts
  HelpShown,    // the chits at rest and the dice; the panel is hidden
};

struct Moment {
  const char* name;
  int boardFrame;  // 0 or less: a start-screen frame
  Phase phase;
};

constexpr Moment kMoments[] = {
    {"start", -1, Phase::StartScreen},   // the start screen
    {"board", 5, Phase::BeforeRoll},     // the first frames of the board
    {"rest", 200, Phase::BeforeRoll},    // chit 1 turned and chit 2 flipped, at rest
    {"rolling", 211, Phase::Rolling},    // the roll (clicked in 201) animates until 230
    {"flash", 236, Phase::Rolling},      // the new dice, the roll button green until 254
    {"rolled", 600, Phase::AfterRoll},   // every turn a roll can give is over
    {"help", 610, Phase::HelpShown},     // help clicked in 601
    {"closed", 620, Phase::AfterRoll},   // help clicked again in 611
};
constexpr int kRollClickFrame = 201;
constexpr int kHelpClickFrames[2] = {601, 611};
constexpr int kEscapeFrame = 625;

Rect Union(const Rect& a, const Rect& b) {
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.Right(), b.Right());
  const int bottom = std::max(a.Bottom(), b.Bottom());
  return {left, top, right - left, bottom - top};
}

// Where the chits can be: at rest each picture stands upright or on its side
// about its cell's centre; while it turns, its corners sweep a circle. One
// pixel more each way for rounding at the edges.
Rect ChitZone(const BoardState& board, bool turning) {
  Rect zone = {kChitCentres[0].x, kChitCentres[0].y, 0, 0};
  for (int i = 0; i < kChitCount; ++i) {
    for (const Image* image : {&board.chits[i].normalImage, &board.chits[i].flippedImage}) {
      const double reach = turning ? std::hypot(image->width, image->height) / 2.0
                                   : std::max(image->width, image->height) / 2.0;
      const int r = static_cast<int>(std::ceil(reach)) + 1;
      zone = Union(zone, {kChitCentres[i].x - r, kChitCentres[i].y - r, 2 * r + 1, 2 * r + 1});
    }
  }
  return zone;
}

// The four dice, and the roll animation's backdrop and pictures in their place.
Rect DiceZone(const BoardState& board) {
  Rect zone = {kDiceCorners[0].x, kDiceCorners[0].y, kDieSize, kDieSize};
  for (const ScreenPoint& corner : kDiceCorners) {
    zone = Union(zone, {corner.x, corner.y, kDieSize, kDieSize});
  }
  const Image& backdrop = board.diceBackdropImage;
  zone = Union(zone, {kDiceBackdropCorner.x, kDiceBackdropCorner.y, backdrop.width, backdrop.height});
  for (const ScreenPoint& corner : kRollAnimationCorners) {
    for (const Image& picture : board.rollAnimImages) {
      zone = Union(zone, {corner.x, corner.y, picture.width, picture.height});
    }
  }
  return zone;
}

ShotRegion Region(bool skip, const Rect& r, const char* name) {
  return {skip, r.x, r.y, r.w, r.h, name};
}

std::vector<ShotRegion> RegionsOf(Phase phase, const BoardState& board) {
  if (phase == Phase::StartScreen) {
    return {Region(false, kStartScreenLine, "start-screen line"),
            Region(false, kWindow, "rest of the window")};
  }
  std::vector<ShotRegion> regions;
  const auto skip = [&regions](const Rect& r, const char* name) {
    regions.push_back(Region(true, r, name));
  };
  skip(ChitZone(board, phase == Phase::Rolling), "chits");
  if (phase != Phase::BeforeRoll) skip(DiceZone(board), "dice");
  if (phase == Phase::Rolling || phase == Phase::AfterRoll) {
    skip(kSnapshotPicture, "snapshot");
    for (const Rect& count : kTurnCounts) skip(count, "quarter-turn count");
  }
  if (phase == Phase::Rolling) {
    // Green while it flashes; white (not the dice's pip white) while the
    // animation hides the dice.
    skip(kRollDiceButton, "roll button");
    skip(kRandomiseChitsButton, "randomise button");
  }

  const auto compare = [&regions](const Rect& r, const char* name) {
    regions.push_back(Region(false, r, name));
  };
  compare(kRollDiceButton, "roll button");
  compare(kGetHelpButton, "help button");
  compare(kRandomiseChitsButton, "randomise button");
  compare(DiceZone(board), "dice");
  compare(kTitleBlock, "title block");
  if (phase == Phase::HelpShown) {
    compare(kHelpText, "help text");
  } else {
    compare(kLastPositionsPanel, "last positions panel");
  }
  compare(kInstructionLines, "instruction lines");
  compare(kMessageLog, "message log");
  compare(kWindow, "rest of the window");
  return regions;
}

void Script(HeadlessPlatform& platform) {
  platform.HitKey(kStartScreenFrames, kEnterKey);
  const auto click = [&platform](int boardFrame, int button, const ScreenPoint& at) {
    platform.PressButton(BeforeBoardFrame(boardFrame), button, at.x, at.y, kHoldPolls);
  };
  click(10, kLeftButton, kChitCentres[0]);
  click(20, kRightButton, kChitCentres[1]);
  click(kRollClickFrame, kLeftButton, kRollDiceButton.Centre());
  for (int frame : kHelpClickFrames) click(frame, kLeftButton, kGetHelpButton.Centre());
  platform.HitKey(BeforeBoardFrame(kEscapeFrame), kEscapeKey);
  platform.SetMaxFrames(kStartScreenFrames + kEscapeFrame + 10);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PROGRAM-FOLDER OUT-FOLDER\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  std::error_code unknown;
  std::filesystem::current_path(std::filesystem::u8path(argv[1]), unknown);
  if (unknown) {
    std::fprintf(stderr, "render_headless: cannot enter %s\n", argv[1]);
    return 2;
  }

  HeadlessPlatform platform;
  BoardState board;
  Script(platform);
  int written = 0;
  bool failed = false;
  platform.onPresent = [&](int presented, const Canvas&) {
    for (const Moment& moment : kMoments) {
      if (presented != kStartScreenFrames + moment.boardFrame) continue;
      const std::string base = out + "/" + moment.name;
      if (platform.SaveFramePng(base + ".png") &&
          WriteShotRegions(base + ".regions", RegionsOf(moment.phase, board))) {
        ++written;
      } else {
        std::fprintf(stderr, "render_headless: cannot write %s.png or .regions\n", base.c_str());
        failed = true;
      }
    }
  };

  int exitCode = -1;
  try {
    RunChitBoard(platform, board);
  } catch (const ProgramEnded& end) {
    exitCode = end.exitCode;
  } catch (const ScriptExhausted& exhausted) {
    std::fprintf(stderr, "render_headless: still running after %d frames\n",
                 exhausted.presentedFrames);
  }
  for (const std::string& problem : platform.StartupProblems()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
  }
  const int moments = static_cast<int>(sizeof kMoments / sizeof kMoments[0]);
  if (exitCode != 0 || failed || written != moments) {
    std::fprintf(stderr, "render_headless: the scripted run failed (exit code %d, %d of %d moments)\n",
                 exitCode, written, moments);
    return 1;
  }
  return 0;
}
