#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "screen/dice_view.h"
#include "screen_probe.h"

namespace {

constexpr Pixel kUnder = PackPixel(1, 2, 3);  // what lies beneath the die
constexpr Pixel kFace = PackPixel(170, 40, 40);
constexpr Pixel kPip = PackPixel(250, 250, 250);
constexpr Pixel kPipShadow = PackPixel(90, 0, 0);
constexpr Pixel kPipRim = PackPixel(190, 0, 0);
constexpr int kX = 10;  // the die's corner on its small canvas
constexpr int kY = 10;

Canvas DieCanvas(int value) {
  Canvas c(61, 61);
  c.SetDrawColour(PixelRed(kUnder), PixelGreen(kUnder), PixelBlue(kUnder));
  c.FillRect(0, 0, 61, 61);
  DrawDie(c, kX, kY, value);
  return c;
}

struct ColourRun {
  int x0;
  int y0;
  int x1;
  int y1;
  Pixel colour;
};

TEST(DrawDie, EdgeLinesCornersAndFace) {
  const Canvas c = DieCanvas(0);
  // Final colours of the bevel, the later lines over the earlier ones.
  const ColourRun runs[] = {
      {kX + 1, kY, kX + 39, kY, PackPixel(130, 0, 0)},            // outer top
      {kX, kY + 1, kX, kY + 39, PackPixel(130, 0, 0)},            // outer left
      {kX + 1, kY + 1, kX + 38, kY + 1, PackPixel(170, 0, 0)},    // inner top
      {kX + 1, kY + 1, kX + 1, kY + 38, PackPixel(170, 0, 0)},    // inner left
      {kX + 39, kY + 1, kX + 39, kY + 39, PackPixel(100, 0, 0)},  // inner right
      {kX + 1, kY + 39, kX + 39, kY + 39, PackPixel(100, 0, 0)},  // inner bottom
      {kX + 1, kY + 40, kX + 39, kY + 40, PackPixel(80, 0, 0)},   // outer bottom
      {kX + 40, kY + 1, kX + 40, kY + 39, PackPixel(80, 0, 0)},   // outer right
      {kX + 2, kY + 2, kX + 38, kY + 38, kFace},
  };
  for (const ColourRun& r : runs) {
    const int area = (r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1);
    EXPECT_EQ(CountIn(c, r.x0, r.y0, r.x1, r.y1, r.colour), area)
        << Rgb(r.colour) << " from (" << r.x0 << "," << r.y0 << ")";
  }
  // The inner right and bottom edges end over the inner top and left ones.
  EXPECT_EQ(Rgb(c.At(kX + 39, kY + 1)), Rgb(PackPixel(100, 0, 0)));
  EXPECT_EQ(Rgb(c.At(kX + 1, kY + 39)), Rgb(PackPixel(100, 0, 0)));
  // The four corners of the 41x41 square and everything around it untouched.
  for (const auto& corner : {std::pair{kX, kY}, {kX + 40, kY}, {kX, kY + 40}, {kX + 40, kY + 40}}) {
    EXPECT_EQ(Rgb(c.At(corner.first, corner.second)), Rgb(kUnder));
  }
  EXPECT_EQ(CountIn(c, 0, 0, 60, 60, kUnder), 61 * 61 - (41 * 41 - 4));
}

struct FaceCase {
  int value;
  std::vector<std::pair<int, int>> pipCentres;  // from the die's corner
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << "face " << c.value; }

class DieFace : public testing::TestWithParam<FaceCase> {};

// A white pip is a disc of 7 in a box one pixel right of and below its
// pip-table offset, so its centre pixel is 4 further: columns 9, 19 and 29;
// rows 9, 19 and 29, for face 6 rows 7, 19 and 32.
TEST_P(DieFace, WhitePipsStandWhereTheFaceHasThem) {
  const FaceCase& f = GetParam();
  const Canvas c = DieCanvas(f.value);
  const Canvas one = DieCanvas(1);
  const int pipArea = CountIn(one, 0, 0, 60, 60, kPip);
  ASSERT_GT(pipArea, 30);

  EXPECT_EQ(CountIn(c, 0, 0, 60, 60, kPip), pipArea * static_cast<int>(f.pipCentres.size()));
  for (const auto& [dx, dy] : f.pipCentres) {
    EXPECT_EQ(Rgb(c.At(kX + dx, kY + dy)), Rgb(kPip)) << "pip centre (" << dx << "," << dy << ")";
  }
  // Every white pixel belongs to a 7x7 box about one of the centres, and the
  // shadows and rims stay inside the face.
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      const Pixel p = c.At(x, y);
      if (p == kPip) {
        bool near = false;
        for (const auto& [dx, dy] : f.pipCentres) {
          near = near || (std::abs(x - kX - dx) <= 3 && std::abs(y - kY - dy) <= 3);
        }
        EXPECT_TRUE(near) << "white at (" << x - kX << "," << y - kY << ")";
      }
      if (p == kPip || p == kPipShadow || p == kPipRim) {
        EXPECT_TRUE(x >= kX + 5 && x <= kX + 33 && y >= kY + 3 && y <= kY + 36)
            << "pip pixel at (" << x - kX << "," << y - kY << ")";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faces, DieFace,
    testing::Values(FaceCase{1, {{19, 19}}}, FaceCase{2, {{9, 9}, {29, 29}}},
                    FaceCase{3, {{9, 9}, {19, 19}, {29, 29}}},
                    FaceCase{4, {{9, 9}, {29, 9}, {9, 29}, {29, 29}}},
                    FaceCase{5, {{9, 9}, {29, 9}, {9, 29}, {29, 29}, {19, 19}}},
                    FaceCase{6, {{9, 7}, {29, 7}, {9, 32}, {29, 32}, {29, 19}, {9, 19}}}));

// The pixels of x0..x1 by y0..y1 (from the die's corner) as rows of text:
// '.' face, 's' pip shadow, 'r' pip rim, 'W' pip, '?' anything else.
std::vector<std::string> PipPicture(const Canvas& c, int x0, int y0, int x1, int y1) {
  std::vector<std::string> rows;
  for (int y = y0; y <= y1; ++y) {
    std::string row;
    for (int x = x0; x <= x1; ++x) {
      const Pixel p = c.At(kX + x, kY + y);
      row += p == kFace ? '.' : p == kPipShadow ? 's' : p == kPipRim ? 'r' : p == kPip ? 'W' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// Face 1's pip, its box from (15,15): the shadow disc of 8 in the box, the
// rim disc of 8 and the white disc of 7 one pixel right and down, so the
// shadow shows above and left, the rim below and right.
TEST(DrawDie, PipShowsAShadowCrescentAboveLeftAndARimCrescentBelowRight) {
  const Canvas c = DieCanvas(1);
  EXPECT_EQ(PipPicture(c, 14, 14, 24, 24), (std::vector<std::string>{
                                                "...........",
                                                "...ssss....",
                                                "..ssWWWr...",
                                                ".ssWWWWWr..",
                                                ".sWWWWWWWr.",
                                                ".sWWWWWWWr.",
                                                ".sWWWWWWWr.",
                                                "..rWWWWWrr.",
                                                "...rWWWrr..",
                                                "....rrrr...",
                                                "...........",
                                            }));
}

TEST(DrawDie, BlankDieHasItsFaceAndEdgesOnly) {
  for (int value : {0, 7, 9, -1}) {
    const Canvas c = DieCanvas(value);
    EXPECT_EQ(CountIn(c, kX + 2, kY + 2, kX + 38, kY + 38, kFace), 37 * 37) << "face " << value;
  }
}

TEST(DrawDie, LeavesPipWhiteCurrentEvenWithoutPips) {
  for (int value : {0, 6}) {
    Canvas c = DieCanvas(value);
    c.FillRect(0, 0, 1, 1);
    EXPECT_EQ(Rgb(c.At(0, 0)), Rgb(kPip)) << "face " << value;
  }
}

Image Solid(int width, int height, Pixel colour) {
  Image image = MakeBlankImage(width, height);
  for (Pixel& p : image.pixels) p = colour;
  return image;
}

constexpr Pixel kBackdrop = PackPixel(90, 90, 90);
constexpr Pixel kAnimation[4] = {PackPixel(200, 0, 0), PackPixel(0, 200, 0), PackPixel(0, 0, 200),
                                 PackPixel(200, 200, 0)};

// A backdrop larger than the dice area and four 3x3 animation pictures of
// one colour each, on a black frame.
class RollAnimation : public testing::Test {
 protected:
  RollAnimation() {
    board.diceBackdropImage = Solid(120, 120, kBackdrop);
    for (int k = 0; k < 4; ++k) board.rollAnimImages[k] = Solid(3, 3, kAnimation[k]);
    board.rollCountdown = 12;
    frame.ClearFrame();
  }
  BoardState board;
  Canvas frame{640, 200};
};

// Seed 792 draws 7, 2, 8, 5 and then 4, 1, 6, 3 from 1..8: every draw once.
// Draws 1 and 5 show the first picture, 2 and 6 the second, and so on.
TEST_F(RollAnimation, EachDrawShowsItsPictureAtItsPoint) {
  Random random;
  random.SeedRandom(792);
  const int expected[2][4] = {{3, 2, 4, 1}, {4, 1, 2, 3}};
  const int points[4][2] = {{445, 15}, {505, 15}, {445, 75}, {505, 75}};
  for (const auto& pictures : expected) {
    DrawRollAnimation(frame, random, board);
    for (int p = 0; p < 4; ++p) {
      const int x = points[p][0];
      const int y = points[p][1];
      const Pixel colour = kAnimation[pictures[p] - 1];
      SCOPED_TRACE("point " + std::to_string(p + 1));
      EXPECT_EQ(Rgb(frame.At(x, y)), Rgb(colour));
      EXPECT_EQ(Rgb(frame.At(x + 2, y + 2)), Rgb(colour));
      EXPECT_NE(Rgb(frame.At(x - 1, y)), Rgb(colour));
      EXPECT_NE(Rgb(frame.At(x, y - 1)), Rgb(colour));
    }
  }
}

TEST_F(RollAnimation, BackdropFromItsCornerUnderThePictures) {
  Random random;
  DrawRollAnimation(frame, random, board);
  EXPECT_EQ(Rgb(frame.At(445, 20)), Rgb(kBackdrop));
  EXPECT_EQ(Rgb(frame.At(450, 15)), Rgb(kBackdrop));
  EXPECT_EQ(Rgb(frame.At(564, 134)), Rgb(kBackdrop));
  EXPECT_EQ(Rgb(frame.At(444, 20)), Rgb(PackPixel(0, 0, 0)));
  EXPECT_EQ(Rgb(frame.At(450, 14)), Rgb(PackPixel(0, 0, 0)));
  EXPECT_EQ(Rgb(frame.At(565, 134)), Rgb(PackPixel(0, 0, 0)));
}

TEST_F(RollAnimation, DrawsNothingAndTakesNoNumberOnceTheCountdownIsOver) {
  board.rollCountdown = 0;
  Random random;
  random.SeedRandom(792);
  DrawRollAnimation(frame, random, board);
  EXPECT_EQ(CountIn(frame, 0, 0, 639, 199, PackPixel(0, 0, 0)), 640 * 200);
  EXPECT_EQ(random.RandomInt(1, 8), 7) << "the sequence has not moved";
}

}  // namespace
