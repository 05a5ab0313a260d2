#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "screen/chits_view.h"
#include "screen_probe.h"
#include "test_game.h"

namespace {

// A cell or a strip of it, columns x0..x1 by rows y0..y1.
struct Box {
  int x0;
  int y0;
  int x1;
  int y1;
  bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The cells of chits 1..4.
Box CellOf(int chit) {
  const Box cells[4] = {{0, 0, 199, 199}, {200, 0, 399, 199}, {0, 200, 199, 399}, {200, 200, 399, 399}};
  return cells[chit - 1];
}

// Counts the frame's pixels that differ from the expected picture and
// describes the first few.
int Mismatches(const Canvas& frame, const std::function<Pixel(int, int)>& expected,
               std::string* firstFew) {
  int count = 0;
  std::ostringstream out;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const Pixel want = expected(x, y);
      if (frame.At(x, y) == want) continue;
      if (++count <= 5) {
        out << " (" << x << "," << y << ") is " << Rgb(frame.At(x, y)) << " not " << Rgb(want);
      }
    }
  }
  *firstFew = out.str();
  return count;
}

// The test folder's board with every chit at rest at 0; the background and
// then the chits are drawn into a frame of their own.
class ChitsView : public testing::Test {
 protected:
  // Only this chit keeps its pictures, so that nothing covers it.
  void KeepOnly(int chit) {
    for (int i = 0; i < kChitCount; ++i) {
      if (i == chit - 1) continue;
      board.chits[i].normalImage = Image{};
      board.chits[i].flippedImage = Image{};
    }
  }
  void Draw() {
    DrawBackground(frame, board);
    DrawChits(frame, board);
  }

  TestGameFolder folder;
  FrameRun run{folder};
  BoardState& board = run.board;
  Canvas frame{kWindowWidth, kWindowHeight};
};

struct QuarterCase {
  int chit;
  int angle;  // drawn
  ChitSide side;
  int target = -1;  // the drawn angle unless given: the chit at rest
};

void PrintTo(const QuarterCase& c, std::ostream* os) {
  *os << "chit " << c.chit << " at " << c.angle << (c.side == ChitSide::Flipped ? " flipped" : "");
  if (c.target >= 0) *os << " turning to " << c.target;
}

class ChitAtQuarterAngle : public ChitsView, public testing::WithParamInterface<QuarterCase> {};

// The yellow bar lies along the picture's top edge: the turn carries it
// clockwise to the right, the bottom, the left. The flipped pictures have a
// transparent pixel at their bottom-left corner, which shows that the
// picture is turned, not mirrored.
TEST_P(ChitAtQuarterAngle, CoversExactlyItsCellWithItsTopEdgeWhereTheTurnTakesIt) {
  const QuarterCase& c = GetParam();
  KeepOnly(c.chit);
  Chit& chit = board.chits[c.chit - 1];
  chit.side = c.side;
  chit.displayAngle = c.angle;
  chit.targetAngle = c.target >= 0 ? c.target : c.angle;
  Draw();

  const Box cell = CellOf(c.chit);
  const Box bar = c.angle == 0    ? Box{cell.x0, cell.y0, cell.x1, cell.y0 + 9}
                  : c.angle == 90 ? Box{cell.x1 - 9, cell.y0, cell.x1, cell.y1}
                  : c.angle == 180 ? Box{cell.x0, cell.y1 - 9, cell.x1, cell.y1}
                                   : Box{cell.x0, cell.y0, cell.x0 + 9, cell.y1};
  const int hole[4][2] = {{cell.x0, cell.y1}, {cell.x0, cell.y0}, {cell.x1, cell.y0}, {cell.x1, cell.y1}};
  const int holeX = hole[c.angle / 90][0];
  const int holeY = hole[c.angle / 90][1];
  const bool flipped = c.side == ChitSide::Flipped;
  std::string where;
  EXPECT_EQ(Mismatches(frame,
                       [&](int x, int y) {
                         if (!cell.Holds(x, y)) return kTestBackground;
                         if (flipped && x == holeX && y == holeY) return kTestBackground;
                         if (bar.Holds(x, y)) return kTestChitMark;
                         return TestChitColour(c.chit, c.side);
                       },
                       &where),
            0)
      << where;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChitAtQuarterAngle,
    testing::Values(QuarterCase{1, 0, ChitSide::Normal}, QuarterCase{2, 90, ChitSide::Normal},
                    QuarterCase{3, 180, ChitSide::Normal}, QuarterCase{4, 270, ChitSide::Normal},
                    QuarterCase{4, 0, ChitSide::Flipped}, QuarterCase{3, 90, ChitSide::Flipped},
                    QuarterCase{2, 180, ChitSide::Flipped}, QuarterCase{1, 270, ChitSide::Flipped},
                    // On its way to another angle a chit is drawn at the angle it has reached.
                    QuarterCase{2, 90, ChitSide::Normal, 180},
                    QuarterCase{3, 270, ChitSide::Flipped, 0}));

struct SquashCase {
  int angle;
  int growTimer;
  int flipTimer;
  Box strip;     // what chit 2 covers
  Box keptEdge;  // its outermost line, the picture's top row: yellow
  Box farEdge;   // the line at the other end of the strip: the chit's colour
  int pictureSize = 200;
};

void PrintTo(const SquashCase& c, std::ostream* os) {
  *os << c.angle << " degrees, grow " << c.growTimer << ", flip " << c.flipTimer;
}

class SquashedChit : public ChitsView, public testing::WithParamInterface<SquashCase> {};

TEST_P(SquashedChit, ShrinksTowardsTheEdgeItsTopWasTurnedTo) {
  const SquashCase& c = GetParam();
  KeepOnly(2);
  Chit& chit = board.chits[1];
  if (c.pictureSize != 200) {
    // Coloured as the test folder's chit 2, its top tenth yellow.
    Image picture = MakeBlankImage(c.pictureSize, c.pictureSize);
    for (int y = 0; y < c.pictureSize; ++y) {
      for (int x = 0; x < c.pictureSize; ++x) {
        picture.At(x, y) = y < c.pictureSize / 10 ? kTestChitMark : TestChitColour(2, ChitSide::Normal);
      }
    }
    CentreImageHandle(picture);
    chit.normalImage = picture;
  }
  chit.displayAngle = chit.targetAngle = c.angle;
  chit.growTimer = c.growTimer;
  chit.flipTimer = c.flipTimer;
  Draw();

  std::string where;
  EXPECT_EQ(Mismatches(frame,
                       [&](int x, int y) {
                         if (!c.strip.Holds(x, y)) return kTestBackground;
                         // Inside the strip only the two colours of the
                         // picture; the edges are checked below.
                         const Pixel p = frame.At(x, y);
                         return p == kTestChitMark ? p : TestChitColour(2, ChitSide::Normal);
                       },
                       &where),
            0)
      << where;
  const int area = (c.keptEdge.x1 - c.keptEdge.x0 + 1) * (c.keptEdge.y1 - c.keptEdge.y0 + 1);
  EXPECT_EQ(CountIn(frame, c.keptEdge.x0, c.keptEdge.y0, c.keptEdge.x1, c.keptEdge.y1, kTestChitMark),
            area);
  EXPECT_EQ(CountIn(frame, c.farEdge.x0, c.farEdge.y0, c.farEdge.x1, c.farEdge.y1,
                    TestChitColour(2, ChitSide::Normal)),
            area);
}

// Chit 2's cell is x 200..399, y 0..199; every strip is 50 high in the chit's
// own frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, SquashedChit,
    testing::Values(
        SquashCase{0, 0, 50, {200, 0, 399, 49}, {200, 0, 399, 0}, {200, 49, 399, 49}},
        SquashCase{90, 0, 50, {350, 0, 399, 199}, {399, 0, 399, 199}, {350, 0, 350, 199}},
        SquashCase{180, 0, 50, {200, 150, 399, 199}, {200, 199, 399, 199}, {200, 150, 399, 150}},
        SquashCase{270, 0, 50, {200, 0, 249, 199}, {200, 0, 200, 199}, {249, 0, 249, 199}},
        // After a further click while growing, the grow height decides.
        SquashCase{90, 50, 150, {350, 0, 399, 199}, {399, 0, 399, 199}, {350, 0, 350, 199}},
        SquashCase{90, 0, 150, {250, 0, 399, 199}, {399, 0, 399, 199}, {250, 0, 250, 199}},
        // A 100x100 picture is squashed 200 wide all the same, its handle
        // offset unscaled: u -50..150, v -50..0 about the centre (300,100).
        SquashCase{0, 0, 50, {250, 50, 449, 99}, {250, 50, 449, 50}, {250, 99, 449, 99}, 100}));

TEST_F(ChitsView, InTheFrameBeforeItsSideChangesAChitIsOneRowHigh) {
  KeepOnly(2);
  board.chits[1].flipTimer = 1;
  Draw();
  EXPECT_EQ(CountIn(frame, 200, 0, 399, 0, kTestBackground), 0);
  EXPECT_EQ(CountIn(frame, 200, 1, 399, 199, kTestBackground), 200 * 199);
}

TEST_F(ChitsView, AtFortyFiveDegreesLaterChitsCoverEarlierOnes) {
  for (Chit& chit : board.chits) chit.displayAngle = chit.targetAngle = 45;
  Draw();
  // Each turned square is a diamond reaching 141 pixels from its centre, so
  // the middles of the cell borders lie under two chits and the board's
  // centre under none.
  struct Probe {
    int x;
    int y;
    Pixel colour;
  };
  const Probe probes[] = {{200, 100, TestChitColour(2, ChitSide::Normal)},
                          {100, 200, TestChitColour(3, ChitSide::Normal)},
                          {300, 200, TestChitColour(4, ChitSide::Normal)},
                          {200, 300, TestChitColour(4, ChitSide::Normal)},
                          {200, 200, kTestBackground},
                          {100, 100, TestChitColour(1, ChitSide::Normal)},
                          {410, 300, TestChitColour(4, ChitSide::Normal)},
                          {5, 5, kTestBackground}};
  for (const Probe& p : probes) {
    EXPECT_EQ(Rgb(frame.At(p.x, p.y)), Rgb(p.colour)) << "at (" << p.x << "," << p.y << ")";
  }
}

TEST_F(ChitsView, RotationIsBackAtZeroAfterTheChits) {
  for (Chit& chit : board.chits) chit.displayAngle = chit.targetAngle = 45;
  Draw();
  frame.SetDrawColour(255, 0, 0);
  frame.FillRect(600, 300, 10, 10);
  const Pixel red = PackPixel(255, 0, 0);
  EXPECT_EQ(CountIn(frame, 590, 290, 619, 319, red), 100);
  EXPECT_EQ(CountIn(frame, 600, 300, 609, 309, red), 100) << "an upright square";
}

}  // namespace
