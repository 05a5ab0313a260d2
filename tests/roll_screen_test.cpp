#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/png_file.h"
#include "screen/dice_view.h"
#include "screen_probe.h"
#include "test_game.h"

namespace {

constexpr Pixel kWhite = PackPixel(255, 255, 255);
constexpr Pixel kBlack = PackPixel(0, 0, 0);
constexpr Pixel kPipWhite = PackPixel(250, 250, 250);
constexpr Pixel kFlashGreen = PackPixel(0, 255, 0);
constexpr Pixel kDieFace = PackPixel(170, 40, 40);
constexpr Pixel kBackdrop = PackPixel(90, 90, 90);

// A picture opaque only in its left `columns` and its top `rows`, transparent
// elsewhere, so that what was drawn before it stays visible beneath.
Image LeftAndTopStrips(int size, int columns, int rows, Pixel colour) {
  Image image = MakeBlankImage(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (x < columns || y < rows) image.At(x, y) = colour;
    }
  }
  return image;
}

Pixel AnimColour(int k) { return PackPixel(static_cast<std::uint8_t>(50 * k), 250, 250); }

bool IsAnimColour(Pixel p) {
  for (int k = 1; k <= 4; ++k) {
    if (p == AnimColour(k)) return true;
  }
  return false;
}

// Pip white pixels of one face-1 die: the unit in which a die's face is read.
int PipArea() {
  Canvas c(41, 41);
  DrawDie(c, 0, 0, 1);
  return CountIn(c, 0, 0, 40, 40, kPipWhite);
}

// What one frame shows of the dice area and the buttons.
struct Seen {
  int diceFaces = 0;            // dice whose face colour shows
  std::array<int, 4> pips{};    // pips read from each die
  bool backdrop = false;        // the backdrop's top strip, beside the pictures
  bool animation = false;       // an animation picture at each of the four points
  bool animationOverDie1 = false;
  Pixel randomiseFill = 0;
  bool rollGreen = false;       // the whole roll button plain green
  bool rollLabelled = false;    // white with black labels and nothing else
};

// Where the dice and the animation pictures stand.
constexpr int kDieCorners[4][2] = {{450, 20}, {510, 20}, {450, 80}, {510, 80}};
constexpr int kAnimationCorners[4][2] = {{445, 15}, {505, 15}, {445, 75}, {505, 75}};

Seen Look(const Canvas& frame, int pipArea) {
  Seen s;
  for (int i = 0; i < 4; ++i) {
    const int x = kDieCorners[i][0];
    const int y = kDieCorners[i][1];
    s.diceFaces += frame.At(x + 3, y + 3) == kDieFace ? 1 : 0;
    s.pips[i] = CountIn(frame, x, y, x + 40, y + 40, kPipWhite) / pipArea;
  }
  s.backdrop = frame.At(480, 17) == kBackdrop;
  s.animation = true;
  for (const auto& p : kAnimationCorners) s.animation &= IsAnimColour(frame.At(p[0] + 1, p[1] + 1));
  s.animationOverDie1 = IsAnimColour(frame.At(451, 21));
  s.randomiseFill = frame.At(585, 142);  // left of and above its labels
  const int area = 120 * 40;
  s.rollGreen = CountIn(frame, 580, 20, 699, 59, kFlashGreen) == area;
  const int white = CountIn(frame, 580, 20, 699, 59, kWhite);
  const int black = CountIn(frame, 580, 20, 699, 59, kBlack);
  s.rollLabelled = frame.At(585, 22) == kWhite && black > 0 && white + black == area;
  return s;
}

TEST(DiceOnScreen, EachDieCoversItsSquareFromItsCorner) {
  TestGameFolder folder;
  FrameRun run(folder);
  run.RunUntil(1);
  const Canvas& frame = run.platform.Frame();
  const Pixel outerTopLeft = PackPixel(130, 0, 0);
  const Pixel outerBottomRight = PackPixel(80, 0, 0);
  for (const auto& corner : kDieCorners) {
    const int x = corner[0];
    const int y = corner[1];
    SCOPED_TRACE("die at (" + std::to_string(x) + "," + std::to_string(y) + ")");
    EXPECT_EQ(Rgb(frame.At(x, y)), Rgb(kTestBackground)) << "a corner pixel left out";
    EXPECT_EQ(Rgb(frame.At(x + 1, y)), Rgb(outerTopLeft));
    EXPECT_EQ(Rgb(frame.At(x, y + 1)), Rgb(outerTopLeft));
    EXPECT_EQ(Rgb(frame.At(x + 1, y - 1)), Rgb(kTestBackground));
    EXPECT_EQ(Rgb(frame.At(x - 1, y + 1)), Rgb(kTestBackground));
    EXPECT_EQ(Rgb(frame.At(x + 40, y + 39)), Rgb(outerBottomRight));
    EXPECT_EQ(Rgb(frame.At(x + 39, y + 40)), Rgb(outerBottomRight));
    EXPECT_EQ(Rgb(frame.At(x + 41, y + 39)), Rgb(kTestBackground));
    EXPECT_EQ(Rgb(frame.At(x + 39, y + 41)), Rgb(kTestBackground));
  }
}

TEST(RollOnScreen, DiceAnimationRandomiseFillAndFlashFrameByFrame) {
  TestGameFolder folder({}, "1\n2\n3\n4\n");
  SavePngFile(folder.GameFile("blancdice.PNG"), LeftAndTopStrips(110, 5, 5, kBackdrop));
  for (int k = 1; k <= 4; ++k) {
    SavePngFile(folder.GameFile("anim" + std::to_string(k) + ".PNG"),
                LeftAndTopStrips(50, 7, 0, AnimColour(k)));
  }
  FrameRun run(folder);
  constexpr int kF0 = 3;
  run.ClickIn(kF0, kLeftButton, kRollPoint.x, kRollPoint.y);
  const int pipArea = PipArea();
  std::vector<Seen> seen(1);  // seen[frame], from frame 1
  run.RunUntil(kF0 + 60, [&](int) { seen.push_back(Look(run.platform.Frame(), pipArea)); });
  const std::array<int, 4> before = {1, 2, 3, 4};
  const std::array<int, 4> rolled = run.board.centreDice;

  for (int frame = 1; frame < static_cast<int>(seen.size()); ++frame) {
    const Seen& s = seen[frame];
    const int f = frame - kF0;  // F0 is the frame in which the roll starts
    SCOPED_TRACE("F" + std::to_string(f));
    const bool animating = f >= 0 && f <= 29;
    const bool diceDrawn = f <= 0 || f >= 30;
    EXPECT_EQ(s.backdrop, animating);
    EXPECT_EQ(s.animation, animating);
    EXPECT_EQ(s.animationOverDie1, animating) << "drawn after the dice, over them";
    EXPECT_EQ(s.diceFaces, diceDrawn ? 4 : 0);
    if (diceDrawn) {
      EXPECT_EQ(s.pips, f <= 0 ? before : rolled);
    }
    EXPECT_EQ(Rgb(s.randomiseFill), Rgb(diceDrawn ? kPipWhite : kWhite));
    const bool flash = f >= 30 && f <= 53;
    EXPECT_EQ(s.rollGreen, flash);
    EXPECT_EQ(s.rollLabelled, !flash);
  }
}

TEST(RollOnScreen, PanelShowsTheReducedSnapshotWithPureBlackLeftOut) {
  TestGameFolder folder;
  // Chit 1 with its lower half opaque pure black (the picture has alpha, so
  // black is drawn as it stands).
  Image chit1 = MakeBlankImage(200, 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      chit1.At(x, y) = y < 10 ? kTestChitMark : y < 100 ? TestChitColour(1, ChitSide::Normal) : kBlack;
    }
  }
  SavePngFile(folder.GameFile("chit1.PNG"), chit1);
  FrameRun run(folder);
  run.ClickIn(2, kLeftButton, kRollPoint.x, kRollPoint.y);

  run.RunUntil(2);  // F0: the snapshot is taken after the panel was drawn
  const Canvas& frame = run.platform.Frame();
  ASSERT_EQ(Rgb(frame.At(100, 150)), Rgb(kBlack)) << "pure black in the chit area";
  EXPECT_EQ(Rgb(frame.At(500, 300)), Rgb(kTestBackground)) << "the empty snapshot shows nothing";

  run.RunUntil(3);
  // 400x400 reduced to 250x250 at (450,220): each cell 125 square, the
  // 10-row bar 6 rows, chit 1's black half from row 220 + 62.5.
  struct Probe {
    int x;
    int y;
    Pixel colour;
  };
  const Probe probes[] = {
      {450, 220, kTestChitMark},
      {699, 225, kTestChitMark},
      {500, 226, TestChitColour(1, ChitSide::Normal)},
      {500, 281, TestChitColour(1, ChitSide::Normal)},
      {500, 282, kTestBackground},  // black became transparent
      {574, 340, kTestBackground},
      {574, 250, TestChitColour(1, ChitSide::Normal)},
      {575, 250, TestChitColour(2, ChitSide::Normal)},
      {699, 344, TestChitColour(2, ChitSide::Normal)},
      {450, 345, kTestChitMark},
      {500, 400, TestChitColour(3, ChitSide::Normal)},
      {699, 469, TestChitColour(4, ChitSide::Normal)},
      {449, 400, kTestBackground},
      {700, 400, kTestBackground},
      {600, 470, kTestBackground},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(Rgb(frame.At(p.x, p.y)), Rgb(p.colour)) << "at (" << p.x << "," << p.y << ")";
  }
}

TEST(RollOnScreen, SnapshotKeepsTheBoardAsItStoodWhenTheRollStarted) {
  TestGameFolder folder;
  FrameRun run(folder);
  run.ClickIn(2, kLeftButton, kRollPoint.x, kRollPoint.y);
  run.ClickIn(3, kLeftButton, 100, 100);  // chit 1 starts turning
  run.RunUntil(47);
  const Canvas& frame = run.platform.Frame();
  ASSERT_EQ(run.board.chits[0].displayAngle, 45);
  ASSERT_EQ(Rgb(frame.At(0, 0)), Rgb(kTestBackground)) << "on the board chit 1 stands turned";
  // In the panel it still stands upright, its yellow edge at the top.
  EXPECT_EQ(Rgb(frame.At(450, 220)), Rgb(kTestChitMark));
  EXPECT_EQ(Rgb(frame.At(574, 225)), Rgb(kTestChitMark));
  EXPECT_EQ(Rgb(frame.At(450, 300)), Rgb(TestChitColour(1, ChitSide::Normal)));
}

}  // namespace
