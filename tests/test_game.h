#pragma once

#include <functional>
#include <set>
#include <string>

#include "board/board_state.h"
#include "layout/screen_layout.h"
#include "platform/headless_platform.h"
#include "test_files.h"

// Colours of the test game folder's pictures, so a test can tell on screen
// which picture it sees.
Pixel TestChitColour(int chit, ChitSide side);  // chit 1..4
constexpr Pixel kTestBackground = PackPixel(20, 40, 60);
constexpr Pixel kTestChitMark = PackPixel(255, 255, 0);  // a bar along each chit's top edge

// A small complete game folder in a temporary folder: a plain background,
// 200x200 chits of one colour each with a yellow bar along their top 10 rows
// (all written with an alpha channel, so black in them is drawn black; the
// flipped sides use it for one transparent corner pixel), and the text files.
// Files named in `omit` are left out.
class TestGameFolder {
 public:
  explicit TestGameFolder(const std::set<std::string>& omit = {},
                          const std::string& values = "1\n2\n3\n4\n",
                          const std::string& flippedValues = "5\n6\n1\n2\n",
                          const std::string& notes = "note one\nnote two\nnote three\nnote four\n");
  // The folder that holds `game`.
  const std::string& Root() const { return dir_.Path(); }
  std::string GameFile(const std::string& name) const { return Root() + "/game/" + name; }

 private:
  TempDir dir_;
};

// The real program on the headless backend in a test game folder. Enter is
// hit before the first start-screen frame, so the board's frame k is the
// k-th frame presented and startCounter is 2.
class BoardRun {
 public:
  explicit BoardRun(const TestGameFolder& folder) : folder_(folder) {}

  HeadlessPlatform platform;
  BoardState board;
  // Called after each presented frame with its number.
  std::function<void(int)> afterFrame;

  // Runs until the program ends or `frames` frames have been presented.
  // Gives the exit code, or -1 when the frame limit ended the run.
  int Run(int frames, bool hitEnterAtStart = true);

 private:
  const TestGameFolder& folder_;
};

// The frame loop alone, on a board loaded from a test game folder with every
// chit at rest at 0 degrees. Frame k (from 1) is the k-th RunFrame; input
// for it is scripted "before frame k - 1" presents.
class FrameRun {
 public:
  explicit FrameRun(const TestGameFolder& folder);

  HeadlessPlatform platform;
  BoardState board;

  // A press at (x, y) seen in frame k by the first area under it, and
  // released while that area waits.
  void ClickIn(int frame, int button, int x, int y);
  // Runs frames until `frames` frames have run in all, calling `each` after
  // every frame with its number.
  void RunUntil(int frames, const std::function<void(int)>& each = nullptr);
  int FramesRun() const { return framesRun_; }

 private:
  int framesRun_ = 0;
};

// Where the tests click the three buttons: their centres.
constexpr ScreenPoint kRollPoint = kRollDiceButton.Centre();
constexpr ScreenPoint kHelpPoint = kGetHelpButton.Centre();
constexpr ScreenPoint kRandomisePoint = kRandomiseChitsButton.Centre();
