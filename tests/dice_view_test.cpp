#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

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

TEST(DrawDie, PipShowsAShadowCrescentAboveLeftAndARimCrescentBelowRight) {
  const Canvas c = DieCanvas(1);  // the pip's box corner is (15, 15)
  EXPECT_EQ(Rgb(c.At(kX + 15, kY + 19)), Rgb(kPipShadow));
  EXPECT_EQ(Rgb(c.At(kX + 19, kY + 15)), Rgb(kPipShadow));
  EXPECT_EQ(Rgb(c.At(kX + 23, kY + 19)), Rgb(kPipRim));
  EXPECT_EQ(Rgb(c.At(kX + 19, kY + 23)), Rgb(kPipRim));
  EXPECT_EQ(Rgb(c.At(kX + 19, kY + 19)), Rgb(kPip));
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

}  // namespace
