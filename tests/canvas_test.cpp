/*
 * Pins the Canvas drawing rules pixel by pixel on small frames. It covers rectangles, lines and
 * ovals with their end pixels and clipping, and pictures turned about their handle, stretched,
 * masked and tinted. It also covers grabs from the frame and text in the 8x16 font. Most tests
 * draw on a black canvas, or on one filled grey or blue, and then compare the frame with an
 * expected picture, written as rows of characters by Picture, or count with CountNot the pixels
 * that differ from the background. Coordinates and sizes at INT_MIN and INT_MAX check that
 * clipping neither wraps round nor draws outside the frame.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/font.h"

namespace {

constexpr Pixel kBlack = PackPixel(0, 0, 0);
constexpr Pixel kWhite = PackPixel(255, 255, 255);
constexpr Pixel kRed = PackPixel(255, 0, 0);
constexpr Pixel kGreen = PackPixel(0, 255, 0);
constexpr Pixel kBlue = PackPixel(0, 0, 255);
// A background no test picture uses, so CountNot against it counts exactly the pixels a picture
// wrote.
constexpr Pixel kGrey = PackPixel(60, 60, 60);

// The frame as rows of text, one character per pixel: '.' black, '#' white,
// letters as the legend says, '?' anything else.
std::vector<std::string> Picture(const Canvas& c, const std::map<Pixel, char>& legend = {}) {
  std::vector<std::string> rows;
  for (int y = 0; y < c.Height(); ++y) {
    std::string row;
    for (int x = 0; x < c.Width(); ++x) {
      const Pixel p = c.At(x, y);
      const auto found = legend.find(p);
      // The legend is tried first, so it can also rename black or white.
      row += found != legend.end() ? found->second : p == kBlack ? '.' : p == kWhite ? '#' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

int CountNot(const Canvas& c, Pixel background) {
  int n = 0;
  for (const Pixel p : c.Pixels()) n += p != background;
  return n;
}

Image SolidImage(int w, int h, Pixel p) {
  Image image = MakeBlankImage(w, h);
  for (Pixel& q : image.pixels) q = p;
  return image;
}

// Every pixel different, so that where each one lands can be told.
Image NumberedImage(int w, int h) {
  Image image = MakeBlankImage(w, h);
  for (int i = 0; i < w * h; ++i) {
    // Red holds the index's low byte, green the next, and blue always has 0x80 set, so up to 65536
    // pixels are all distinct and none is black or kGrey.
    image.pixels[i] = PackPixel(static_cast<std::uint8_t>(i & 0xFF), static_cast<std::uint8_t>(i >> 8),
                                static_cast<std::uint8_t>(i >> 16 | 0x80));
  }
  return image;
}

void FillFrame(Canvas& c, int r, int g, int b) {
  // Rotation is reset first so the fill covers the whole frame upright; the fill colour is left
  // current.
  c.SetDrawRotation(0);
  c.SetDrawColour(r, g, b);
  c.FillRect(0, 0, c.Width(), c.Height());
}

}  // namespace

TEST(Canvas, StartsBlackAndOpaqueDrawingWhiteUnturned) {
  Canvas c(4, 3);
  for (const Pixel p : c.Pixels()) EXPECT_EQ(p, kBlack);
  c.FillRect(0, 0, 2, 1);  // white and unturned: exactly two pixels
  EXPECT_EQ(Picture(c), (std::vector<std::string>{"##..", "....", "...."}));
  c.ClearFrame();
  for (const Pixel p : c.Pixels()) EXPECT_EQ(p, kBlack);
}

TEST(Canvas, FillRectCoversItsLastColumnAndRowAndNothingBeyond) {
  struct Case {
    int x, y, w, h;
    std::vector<std::string> expected;
  };
  // Sizes are half open from x and y: 1,2 at 3x2 fills columns 1..3 and rows 2..3. Zero or
  // negative sizes draw nothing. INT_MIN plus INT_MAX ends at -1, left of the frame, while -5 plus
  // INT_MAX reaches past the frame and fills all of it.
  const std::vector<Case> cases = {
      {1, 2, 3, 2, {"......", "......", ".###..", ".###..", "......"}},
      {4, 3, 5, 9, {"......", "......", "......", "....##", "....##"}},  // clipped right and below
      {-2, -1, 3, 2, {"#.....", "......", "......", "......", "......"}},  // clipped left and above
      {0, 0, 1, 1, {"#.....", "......", "......", "......", "......"}},
      {1, 1, 0, 3, {"......", "......", "......", "......", "......"}},
      {1, 1, 3, -1, {"......", "......", "......", "......", "......"}},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, {"......", "......", "......", "......", "......"}},
      {INT_MAX, 0, INT_MAX, 5, {"......", "......", "......", "......", "......"}},
      {-5, -5, INT_MAX, INT_MAX, {"######", "######", "######", "######", "######"}},
  };
  for (const Case& k : cases) {
    Canvas c(6, 5);
    c.FillRect(k.x, k.y, k.w, k.h);
    EXPECT_EQ(Picture(c), k.expected) << "FillRect " << k.x << "," << k.y << " " << k.w << "x" << k.h;
  }
}

TEST(Canvas, LineIncludesBothEndPixels) {
  struct Case {
    int x1, y1, x2, y2;
    std::vector<std::string> expected;
  };
  // Both end points are drawn whichever way the line runs; 0,0 to 5,2 steps two pixels per row,
  // covering columns 0..5 over rows 0..2.
  const std::vector<Case> cases = {
      {1, 1, 4, 1, {"......", ".####.", "......", "......", "......"}},
      {4, 3, 1, 3, {"......", "......", "......", ".####.", "......"}},
      {2, 0, 2, 4, {"..#...", "..#...", "..#...", "..#...", "..#..."}},
      {3, 3, 3, 3, {"......", "......", "......", "...#..", "......"}},
      {0, 0, 4, 4, {"#.....", ".#....", "..#...", "...#..", "....#."}},
      {5, 0, 1, 4, {".....#", "....#.", "...#..", "..#...", ".#...."}},
      {0, 0, 5, 2, {"##....", "..##..", "....##", "......", "......"}},
      {0, 4, 1, 0, {".#....", ".#....", ".#....", "#.....", "#....."}},
      {-10, 2, 100, 2, {"......", "......", "######", "......", "......"}},  // clipped, both sides
  };
  for (const Case& k : cases) {
    Canvas c(6, 5);
    c.DrawLineSegment(k.x1, k.y1, k.x2, k.y2, 1);
    EXPECT_EQ(Picture(c), k.expected) << k.x1 << "," << k.y1 << " to " << k.x2 << "," << k.y2;
  }
}

TEST(Canvas, LineOfHugeLengthDrawsOnlyItsPartOnTheFrame) {
  Canvas c(5, 5);
  // With end points near the int limits, only the five diagonal pixels inside the frame appear.
  c.DrawLineSegment(INT_MIN + 1, INT_MIN + 1, INT_MAX, INT_MAX, 1);  // through the frame's diagonal
  EXPECT_EQ(Picture(c), (std::vector<std::string>{"#....", ".#...", "..#..", "...#.", "....#"}));
  c.ClearFrame();
  c.DrawLineSegment(INT_MIN, 2, INT_MAX, 2, 1);
  // Drawn from bottom to top and ending at INT_MIN, the vertical still covers all five rows.
  c.DrawLineSegment(2, INT_MAX, 2, INT_MIN, 1);
  EXPECT_EQ(Picture(c), (std::vector<std::string>{"..#..", "..#..", "#####", "..#..", "..#.."}));
}

TEST(Canvas, DiscsOfEightAndSevenFillTheirBoxesSymmetrically) {
  Canvas c(10, 10);
  // The disc of 8 covers rows and columns 1..8, and its rows 3..6 fill all eight columns.
  c.FillOval(1, 1, 8, 8);
  EXPECT_EQ(Picture(c), (std::vector<std::string>{
                            "..........",
                            "...####...",
                            "..######..",
                            ".########.",
                            ".########.",
                            ".########.",
                            ".########.",
                            "..######..",
                            "...####...",
                            "..........",
                        }));
  c.ClearFrame();
  // The odd disc of 7 is symmetric about its middle row and column, both 4.
  c.FillOval(1, 1, 7, 7);
  EXPECT_EQ(Picture(c), (std::vector<std::string>{
                            "..........",
                            "...###....",
                            "..#####...",
                            ".#######..",
                            ".#######..",
                            ".#######..",
                            "..#####...",
                            "...###....",
                            "..........",
                            "..........",
                        }));
}

// A die's pip: a shadow disc of 8 at the corner, a rim disc of 8 one pixel
// down and right, and the white pip, a disc of 7 sharing the rim's corner.
// The pip leaves a crescent of rim below and to the right, and the rim one of
// shadow above and to the left.
TEST(Canvas, PipLayersLeaveThinCrescents) {
  Canvas c(10, 10);
  // These are the shadow, rim and pip colours and disc sizes that DrawDie uses.
  c.SetDrawColour(90, 0, 0);
  c.FillOval(0, 0, 8, 8);
  c.SetDrawColour(190, 0, 0);
  c.FillOval(1, 1, 8, 8);
  c.SetDrawColour(250, 250, 250);
  c.FillOval(1, 1, 7, 7);
  const std::map<Pixel, char> legend = {{PackPixel(90, 0, 0), 'S'},
                                        {PackPixel(190, 0, 0), 'R'},
                                        {PackPixel(250, 250, 250), 'P'}};
  EXPECT_EQ(Picture(c, legend), (std::vector<std::string>{
                                    "..SSSS....",
                                    ".SSPPPR...",
                                    "SSPPPPPR..",
                                    "SPPPPPPPR.",
                                    "SPPPPPPPR.",
                                    "SPPPPPPPR.",
                                    ".RPPPPPRR.",
                                    "..RPPPRR..",
                                    "...RRRR...",
                                    "..........",
                                }));
}

TEST(Canvas, OvalsOfEverySizeAreMirrorSymmetricAndTouchEachSideOfTheirBox) {
  for (int w = 1; w <= 13; ++w) {
    // For each width: a square, a flatter oval and a taller one.
    for (const int h : {w, w / 2 + 1, w + 3}) {
      Canvas c(20, 20);
      c.FillOval(2, 3, w, h);
      auto on = [&](int x, int y) { return c.At(x, y) == kWhite; };
      for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
          const bool inBox = x >= 2 && x < 2 + w && y >= 3 && y < 3 + h;
          if (!inBox) {
            ASSERT_FALSE(on(x, y)) << w << "x" << h << " outside its box at " << x << "," << y;
            continue;
          }
          // Mirror columns: for w = 5 the box is x 2..6, and x = 3 pairs with 2 + (6 - 3) = 5.
          ASSERT_EQ(on(x, y), on(2 + (2 + w - 1 - x), y)) << w << "x" << h << " left/right";
          ASSERT_EQ(on(x, y), on(x, 3 + (3 + h - 1 - y))) << w << "x" << h << " top/bottom";
        }
      }
      // The middle row reaches both side columns, and the middle column reaches both the top and
      // bottom rows.
      EXPECT_TRUE(on(2, 3 + h / 2) && on(1 + w, 3 + h / 2)) << w << "x" << h << " left and right";
      EXPECT_TRUE(on(2 + w / 2, 3) && on(2 + w / 2, 2 + h)) << w << "x" << h << " top and bottom";
    }
  }
  Canvas c(8, 5);
  c.FillOval(1, 1, 6, 3);
  // A 6x3 oval keeps its full width only in its middle row.
  EXPECT_EQ(Picture(c), (std::vector<std::string>{"........", "..####..", ".######.", "..####..", "........"}));
}

// Where each picture pixel (i, j) of a 5x3 picture drawn at (5, 5) must land:
// origin + i * iStep + j * jStep. Worked out from the pixel's own square
// turned clockwise about the drawing point: the one frame pixel whose centre
// lies in the turned square (squares are half open, so a centre on an edge
// belongs to the square on its right or below before turning).
TEST(Canvas, QuarterTurnsMovePicturePixelsAsAnExactPermutation) {
  struct Case {
    double degrees;
    double handleX, handleY;
    int originX, originY;
    int iStepX, iStepY;
    int jStepX, jStepY;
  };
  // -90 must land like 270, and 450 like 90. With handle 2.5 at 0 degrees, picture column 0 spans
  // 2.5..3.5 about x 5, so frame pixel 2 takes it, since its centre 2.5 lies on that square's left
  // edge: origin 2.
  const std::vector<Case> cases = {
      {0, 2, 1, 3, 4, 1, 0, 0, 1},         {90, 2, 1, 5, 3, 0, 1, -1, 0},
      {180, 2, 1, 6, 5, -1, 0, 0, -1},     {270, 2, 1, 4, 6, 0, -1, 1, 0},
      {0, 2.5, 1.5, 2, 3, 1, 0, 0, 1},     {90, 2.5, 1.5, 6, 2, 0, 1, -1, 0},
      {180, 2.5, 1.5, 7, 6, -1, 0, 0, -1}, {270, 2.5, 1.5, 3, 7, 0, -1, 1, 0},
      {-90, 2, 1, 4, 6, 0, -1, 1, 0},      {450, 2, 1, 5, 3, 0, 1, -1, 0},
  };
  const Image base = NumberedImage(5, 3);
  for (const Case& k : cases) {
    Canvas c(12, 12);
    FillFrame(c, 60, 60, 60);
    c.SetDrawColour(255, 255, 255);
    c.SetDrawRotation(k.degrees);
    Image image = base;
    image.handleX = k.handleX;
    image.handleY = k.handleY;
    c.DrawImageAt(image, 5, 5);
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 5; ++i) {
        const int x = k.originX + i * k.iStepX + j * k.jStepX;
        const int y = k.originY + i * k.iStepY + j * k.jStepY;
        // The frame holds the drawn pixel opaque, so the expected value is the picture pixel with
        // full alpha.
        EXPECT_EQ(c.At(x, y), image.At(i, j) | 0xFF000000u)
            << k.degrees << " degrees, handle " << k.handleX << ": pixel " << i << "," << j;
      }
    }
    // Exactly the 15 picture pixels differ from the grey, with none doubled or spilled.
    EXPECT_EQ(CountNot(c, kGrey), 15) << k.degrees << " degrees, handle " << k.handleX;
  }
}

TEST(Canvas, CentredOddSizedPictureTurnsByQuarterTurnsWithoutLosingAPixel) {
  Image image = NumberedImage(201, 201);
  CentreImageHandle(image);  // 100.5
  for (const double degrees : {90.0, 180.0, 270.0}) {
    Canvas c(240, 240);
    FillFrame(c, 60, 60, 60);
    c.SetDrawColour(255, 255, 255);
    c.SetDrawRotation(degrees);
    c.DrawImageAt(image, 120, 120);
    std::set<Pixel> seen;
    for (const Pixel p : c.Pixels()) {
      if (p != kGrey) seen.insert(p);
    }
    // Both counts equal 201 * 201 = 40401: with the handle on a pixel centre, each quarter turn
    // maps pixels one to one.
    EXPECT_EQ(CountNot(c, kGrey), 201 * 201) << degrees;
    EXPECT_EQ(seen.size(), 201u * 201u) << degrees;
  }
}

TEST(Canvas, FortyFiveDegreesTurnsASquareIntoADiamondClockwise) {
  // A 20x20 picture, its quarters red (top left), green (top right), blue
  // (bottom left), white, centred on (50, 50). Turned clockwise, its top-left
  // corner points up and its top-right corner to the right; the corners lie
  // 14.1 pixels from the centre.
  Image image = MakeBlankImage(20, 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) image.At(x, y) = y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite);
  }
  CentreImageHandle(image);
  Canvas c(100, 100);
  c.SetDrawRotation(45);
  c.DrawImageAt(image, 50, 50);
  // 13 above the centre, inside the top corner at 14.1.
  EXPECT_EQ(c.At(50, 37), kRed);
  EXPECT_EQ(c.At(62, 50), kGreen);
  EXPECT_EQ(c.At(37, 50), kBlue);
  EXPECT_EQ(c.At(50, 62), kWhite);
  EXPECT_EQ(c.At(50, 35), kBlack);  // beyond the top corner
  EXPECT_EQ(c.At(64, 50), kBlack);  // beyond the right corner
  // Pixel 41,41 lies inside the upright square, but its centre's offsets sum to 8.5 + 8.5 = 17,
  // beyond the diamond's 14.14.
  EXPECT_EQ(c.At(41, 41), kBlack);  // a corner of the square unturned
  // Centre offsets 4.5 and 7.5 sum to 12, which is inside the diamond.
  EXPECT_EQ(c.At(45, 42), kRed);
  // The diamond is |a| + |b| <= 14.14 about (50, 50). Pixel centres lie at
  // half-pixel offsets a, b from it, so |a| + |b| is a whole number there and
  // the centres with a sum of 14 or less count 4 * (1 + 2 + ... + 14).
  EXPECT_EQ(CountNot(c, kBlack), 420);
}

TEST(Canvas, PicturesAreMaskedAtOneHalfAndMultipliedByTheColourOnEveryPath) {
  struct Path {
    const char* name;
    double degrees;
    double handle;
    int x, y, w, h;  // w == 0: DrawImageAt
  };
  // Each path covers frame pixel (5, 5) with the 4x4 picture.
  const std::vector<Path> paths = {
      {"upright", 0, 0, 3, 3, 0, 0},          {"quarter turn", 90, 2, 5, 5, 0, 0},
      {"45 degrees", 45, 2, 5, 5, 0, 0},      {"quarter-pixel handle", 0, 0.25, 3, 3, 0, 0},
      {"stretched", 0, 0, 3, 3, 6, 6},        {"stretched and turned", 180, 0, 8, 8, 6, 6},
  };
  struct Case {
    Pixel picture;
    int r, g, b;  // current colour
    Pixel expected;
  };
  // At alpha 127 the picture pixel is left out whatever the colour; at 128 it replaces the frame
  // pixel outright. Each channel is then scaled by the colour over 255, so 200,100,50 under
  // 255,128,0 becomes 200,50,0.
  const std::vector<Case> cases = {
      {PackPixel(200, 100, 50, 127), 255, 255, 255, kGrey},
      {PackPixel(200, 100, 50, 0), 255, 255, 255, kGrey},
      {PackPixel(200, 100, 50, 128), 255, 255, 255, PackPixel(200, 100, 50)},  // replaced, not blended
      {PackPixel(200, 100, 50, 255), 255, 255, 255, PackPixel(200, 100, 50)},
      {PackPixel(200, 100, 50, 255), 255, 128, 0, PackPixel(200, 50, 0)},
      {PackPixel(255, 255, 255, 200), 250, 250, 250, PackPixel(250, 250, 250)},
      {PackPixel(200, 100, 50, 127), 10, 10, 10, kGrey},
  };
  // Every case runs on every path, so masking and tinting hold alike upright, turned, with
  // sub-pixel handles and stretched.
  for (const Path& path : paths) {
    for (const Case& k : cases) {
      Canvas c(12, 12);
      FillFrame(c, 60, 60, 60);
      c.SetDrawColour(k.r, k.g, k.b);
      c.SetDrawRotation(path.degrees);
      Image image = SolidImage(4, 4, k.picture);
      image.handleX = image.handleY = path.handle;
      if (path.w == 0) {
        c.DrawImageAt(image, path.x, path.y);
      } else {
        c.DrawImageStretched(image, path.x, path.y, path.w, path.h);
      }
      EXPECT_EQ(c.At(5, 5), k.expected) << path.name << ", alpha " << int(PixelAlpha(k.picture))
                                        << ", colour " << k.r << "," << k.g << "," << k.b;
    }
  }
}

TEST(Canvas, StretchedPictureKeepsItsHandleOffsetUnscaled) {
  // A 20x20 picture with its handle at its centre, squashed to 20x5 at
  // (15, 15): it covers v -10..-5 about the point, turned with the rotation,
  // so the squashed strip keeps the picture's top edge wherever it is turned.
  struct Case {
    double degrees;
    int left, top, right, bottom;
  };
  // At 0 degrees the handle offset stays 10 while the height drops to 5: x runs 15-10..15+9 and y
  // 15-10..15-6, that is 5..24 and 5..9.
  const std::vector<Case> cases = {
      {0, 5, 5, 24, 9}, {90, 20, 5, 24, 24}, {180, 5, 20, 24, 24}, {270, 5, 5, 9, 24}};
  Image image = SolidImage(20, 20, kRed);
  CentreImageHandle(image);
  for (const Case& k : cases) {
    Canvas c(30, 30);
    c.SetDrawRotation(k.degrees);
    c.DrawImageStretched(image, 15, 15, 20, 5);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        const bool inside = x >= k.left && x <= k.right && y >= k.top && y <= k.bottom;
        ASSERT_EQ(c.At(x, y), inside ? kRed : kBlack) << k.degrees << " degrees at " << x << "," << y;
      }
    }
  }
}

TEST(Canvas, StretchedPictureTakesTheNearestPixel) {
  // Drawn twice as wide and half as high, frame row centres fall on picture
  // rows 1 and 3 (at t = 1.0 and 3.0, the top edges of those rows).
  Image image = SolidImage(2, 4, kGrey);
  image.At(0, 1) = kRed;
  image.At(1, 1) = kGreen;
  image.At(0, 3) = kBlue;
  image.At(1, 3) = kWhite;
  Canvas c(5, 4);
  c.DrawImageStretched(image, 0, 0, 4, 2);
  const std::map<Pixel, char> legend = {{kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kGrey, 'x'}};
  EXPECT_EQ(Picture(c, legend), (std::vector<std::string>{"rrgg.", "bb##.", ".....", "....."}));
  c.ClearFrame();
  // A zero width or a negative height draws nothing.
  c.DrawImageStretched(image, 0, 0, 0, 4);
  c.DrawImageStretched(image, 0, 0, 3, -1);
  EXPECT_EQ(CountNot(c, kBlack), 0);
}

TEST(Canvas, PicturesClipAtTheFrameAndNoPictureDrawsNothing) {
  const Image image = NumberedImage(4, 4);
  struct Case {
    double degrees;
    int x, y;
    int frameX, frameY, i, j;  // frame pixel and the picture pixel it shows
    int visible;
  };
  // At -3,-3 with no turn, only picture pixel 3,3 lands in the frame, at 0,0; at 2,2 all 16 fit.
  const std::vector<Case> cases = {
      {0, -3, -3, 0, 0, 3, 3, 1},  {180, 1, 1, 0, 0, 0, 0, 1}, {0, 2, 2, 5, 5, 3, 3, 16},
      {90, 2, -2, 1, 1, 3, 0, 4},  {90, 2, -2, 0, 0, 2, 1, 4}, {270, -2, 1, 0, 0, 0, 2, 2},
  };
  for (const Case& k : cases) {
    Canvas c(6, 6);
    c.SetDrawRotation(k.degrees);
    c.DrawImageAt(image, k.x, k.y);
    EXPECT_EQ(c.At(k.frameX, k.frameY), image.At(k.i, k.j)) << k.degrees << " at " << k.x << "," << k.y;
    EXPECT_EQ(CountNot(c, kBlack), k.visible) << k.degrees << " at " << k.x << "," << k.y;
  }
  Canvas c(6, 6);
  for (const double degrees : {0.0, 90.0, 33.0}) {
    c.SetDrawRotation(degrees);
    // An empty picture, one of width 0, placements at the int limits and a picture with fewer
    // pixels than its size calls for each draw nothing at all three angles.
    c.DrawImageAt(Image{}, 2, 2);
    c.DrawImageAt(MakeBlankImage(0, 5), 2, 2);
    c.DrawImageAt(image, INT_MAX, INT_MAX);
    c.DrawImageAt(image, INT_MIN, 3);
    c.DrawImageStretched(image, INT_MIN, INT_MIN, 5, 5);
    Image broken = image;
    broken.pixels.resize(3);
    c.DrawImageAt(broken, 2, 2);
  }
  EXPECT_EQ(CountNot(c, kBlack), 0);
  c.SetDrawRotation(0);
  // Stretched across the whole frame from far outside, the picture covers all 36 pixels.
  c.DrawImageStretched(image, -1000000000, -1000000000, 2000000000, 2000000000);  // over the frame
  EXPECT_EQ(CountNot(c, kBlack), 36);
  c.ClearFrame();
  c.SetDrawRotation(33);
  // A size of INT_MAX, turned, still draws the part that falls on the frame.
  c.DrawImageStretched(image, 3, 3, INT_MAX, INT_MAX);
  EXPECT_GT(CountNot(c, kBlack), 0);
}

TEST(Canvas, GrabTurnsPureBlackTransparentAndKeepsTheRest) {
  Canvas c(4, 2);
  c.SetDrawColour(1, 0, 0);
  c.FillRect(1, 0, 1, 1);
  c.SetDrawColour(0, 0, 1);
  c.FillRect(2, 0, 1, 1);
  c.SetDrawColour(255, 255, 255);
  c.FillRect(3, 0, 1, 2);
  // The masked 3x3 target has its pixels replaced. Pure black becomes transparent while 1,0,0 and
  // 0,0,1 stay, and row 2, below the two-row frame, comes back transparent.
  Image masked = MakeBlankImage(3, 3);
  masked.masked = true;
  masked.pixels.assign(9, kRed);  // replaced wholesale
  c.GrabFrameRegion(masked, 1, 0);
  const std::vector<Pixel> expected = {PackPixel(1, 0, 0),  PackPixel(0, 0, 1), kWhite,
                                       kTransparent,        kTransparent,       kWhite,
                                       kTransparent,        kTransparent,       kTransparent};
  EXPECT_EQ(masked.pixels, expected);

  Image plain = MakeBlankImage(2, 1);
  plain.masked = false;
  // Unmasked, the black at 0,0 stays black; only column -1, off the frame, is transparent.
  c.GrabFrameRegion(plain, -1, 0);
  EXPECT_EQ(plain.pixels, (std::vector<Pixel>{kTransparent, kBlack}));  // off-frame part transparent

  // Both corners are off the frame, so every pixel comes back transparent.
  c.GrabFrameRegion(plain, INT_MAX, INT_MIN);
  EXPECT_EQ(plain.pixels, (std::vector<Pixel>{kTransparent, kTransparent}));
}

TEST(Canvas, GrabbedFrameDrawsBackTheSamePixels) {
  Canvas c(8, 8);
  c.SetDrawColour(200, 10, 10);
  c.FillOval(1, 1, 6, 6);
  Image snapshot = MakeBlankImage(8, 8);
  c.GrabFrameRegion(snapshot, 0, 0);
  Canvas copy(8, 8);
  FillFrame(copy, 0, 0, 255);
  copy.SetDrawColour(255, 255, 255);
  // The grab's black does not draw, so the blue fill shows there; every other pixel comes back as
  // it was.
  copy.DrawImageAt(snapshot, 0, 0);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(copy.At(x, y), c.At(x, y) == kBlack ? kBlue : c.At(x, y));
  }
}

TEST(CanvasText, BlockCellsCoverEightBySixteenPerCharacter) {
  Canvas c(24, 20);
  c.DrawTextAt(u"\x7f\x7f", 1, 2);  // 127 is a solid block: it shows the cells
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 24; ++x) {
      // Two cells of 8x16 starting at 1,2: x 1..16 and y 2..17.
      const bool inCells = x >= 1 && x <= 16 && y >= 2 && y <= 17;
      ASSERT_EQ(c.At(x, y), inCells ? kWhite : kBlack) << x << "," << y;
    }
  }
}

TEST(CanvasText, CharactersWithoutGlyphTakeNoRoomAndThePenAdvancesEight) {
  Canvas expected(40, 20);
  expected.DrawTextAt(u"A", 3, 2);
  expected.DrawTextAt(u"g", 11, 2);
  expected.DrawTextAt(u"~", 19, 2);
  // Control codes, 0x80, a curly quote, a newline, a surrogate pair and 0xFFFF are all skipped
  // without moving the pen, leaving the same pixels as "Ag~".
  for (const std::u16string& text : {std::u16string(u"Ag~"), std::u16string(u"\x1f" u"A\x80g\x2019~\n"),
                                     std::u16string(u"A\U0001F600g\xffff~")}) {
    Canvas c(40, 20);
    c.DrawTextAt(text, 3, 2);
    EXPECT_EQ(c.Pixels(), expected.Pixels());
  }
}

TEST(CanvasText, OnlyTheGlyphsOwnPixelsAreDrawnInTheCurrentColour) {
  Canvas c(16, 16);
  FillFrame(c, 0, 0, 255);
  c.SetDrawColour(0, 255, 0);
  c.DrawTextAt(u"H ", 0, 0);
  const std::uint8_t* glyph = GlyphRows(u'H');
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The top bit of each glyph row is the leftmost pixel; the space adds nothing, so the blue
      // fill stays.
      const bool set = x < 8 && (glyph[y] & (0x80 >> x)) != 0;
      ASSERT_EQ(c.At(x, y), set ? kGreen : kBlue) << x << "," << y;
    }
  }
}

TEST(CanvasText, TextClipsAtTheFrame) {
  Canvas expected(10, 10);
  expected.DrawTextAt(u"B", 0, -3);
  Canvas c(10, 10);
  // Starting at -8, A lies wholly off the left edge and B lands at 0, the same as drawing B alone.
  c.DrawTextAt(u"AB", -8, -3);
  EXPECT_EQ(c.Pixels(), expected.Pixels());
  // Starts near the int limits add nothing, even a pen that would pass INT_MAX within 100000
  // characters.
  c.DrawTextAt(u"AB", INT_MAX - 3, 0);
  c.DrawTextAt(u"AB", INT_MIN, INT_MIN);
  c.DrawTextAt(std::u16string(100000, u'W'), INT_MAX - 100, 0);
  EXPECT_EQ(c.Pixels(), expected.Pixels());
}

TEST(CanvasText, TurnedTextTurnsAboutItsStartLikeAPicture) {
  Canvas c(24, 24);
  c.SetDrawRotation(90);
  c.DrawTextAt(u"\x7f", 20, 2);  // cell u 0..8, v 0..16 turned: x 4..19, y 2..9
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      ASSERT_EQ(c.At(x, y), x >= 4 && x <= 19 && y >= 2 && y <= 9 ? kWhite : kBlack) << x << "," << y;
    }
  }
}

// Codes 32..127 each have a glyph, every one distinct and only the space blank; 31 and 128 have
// none.
TEST(Font, EveryPrintableCodeHasItsOwnVisibleGlyph) {
  EXPECT_EQ(GlyphRows(31), nullptr);
  EXPECT_EQ(GlyphRows(128), nullptr);
  std::set<std::vector<std::uint8_t>> shapes;
  for (char16_t code = 32; code <= 127; ++code) {
    const std::uint8_t* rows = GlyphRows(code);
    ASSERT_NE(rows, nullptr) << int(code);
    const std::vector<std::uint8_t> shape(rows, rows + kGlyphHeight);
    int set = 0;
    for (const std::uint8_t r : shape) set += r != 0;
    EXPECT_EQ(set == 0, code == 32) << "glyph " << int(code);
    EXPECT_TRUE(shapes.insert(shape).second) << "glyph " << int(code) << " repeats another";
  }
}

TEST(CanvasTurned, ShapesTurnAboutTheirDrawingPoint) {
  Canvas c(10, 10);
  c.SetDrawRotation(90);
  c.FillRect(6, 1, 4, 2);  // u 0..4, v 0..2: x 4..5, y 1..4
  c.DrawLineSegment(1, 8, 4, 8, 1);  // swings down from (1, 8) to (1, 11)
  EXPECT_EQ(Picture(c), (std::vector<std::string>{
                            "..........",
                            "....##....",
                            "....##....",
                            "....##....",
                            "....##....",
                            "..........",
                            "..........",
                            "..........",
                            ".#........",
                            ".#........",
                        }));
  c.ClearFrame();
  c.SetDrawRotation(180);
  c.FillOval(9, 9, 8, 8);  // the disc of 8 turned half about its corner: x 1..8, y 1..8
  Canvas upright(10, 10);
  upright.FillOval(1, 1, 8, 8);
  // Turned half about 9,9, the disc lands on the same pixels as the upright one at 1,1, so the
  // disc of 8 is symmetric under a half turn.
  EXPECT_EQ(c.Pixels(), upright.Pixels());
}
