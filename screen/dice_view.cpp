#include "screen/dice_view.h"

#include "layout/screen_layout.h"

namespace {

struct PipOffset {
  int dx;
  int dy;
};

struct Face {
  int count;
  PipOffset pips[6];
};

// Face 6 uses the rows 3, 15 and 28 (not 5, 15, 25) to fit three pairs.
constexpr Face kFaces[6] = {
    {1, {{15, 15}}},
    {2, {{5, 5}, {25, 25}}},
    {3, {{5, 5}, {15, 15}, {25, 25}}},
    {4, {{5, 5}, {25, 5}, {5, 25}, {25, 25}}},
    {5, {{5, 5}, {25, 5}, {5, 25}, {25, 25}, {15, 15}}},
    {6, {{5, 3}, {25, 3}, {5, 28}, {25, 28}, {25, 15}, {5, 15}}},
};

constexpr int kShadowSize = 8;
constexpr int kPipSize = 7;

}  // namespace

void DrawDiePips(Canvas& frame, int x, int y, int size, int value) {
  if (value < 1 || value > 6) return;
  const Face& face = kFaces[value - 1];
  for (int p = 0; p < face.count; ++p) {
    frame.FillOval(x + face.pips[p].dx, y + face.pips[p].dy, size, size);
  }
}

void DrawDie(Canvas& frame, int x, int y, int value) {
  frame.SetDrawColour(170, 40, 40);  // face
  frame.FillRect(x + 1, y + 1, 38, 38);
  frame.SetDrawColour(130, 0, 0);  // outer top and left
  frame.DrawLineSegment(x + 1, y, x + 39, y, 1);
  frame.DrawLineSegment(x, y + 1, x, y + 39, 1);
  frame.SetDrawColour(170, 0, 0);  // inner top and left
  frame.DrawLineSegment(x + 1, y + 1, x + 39, y + 1, 1);
  frame.DrawLineSegment(x + 1, y + 1, x + 1, y + 39, 1);
  // The inner right and bottom edges overdraw the last pixels of the inner
  // top and left ones.
  frame.SetDrawColour(100, 0, 0);
  frame.DrawLineSegment(x + 39, y + 1, x + 39, y + 39, 1);
  frame.DrawLineSegment(x + 1, y + 39, x + 39, y + 39, 1);
  frame.SetDrawColour(80, 0, 0);  // outer bottom and right
  frame.DrawLineSegment(x + 1, y + 40, x + 39, y + 40, 1);
  frame.DrawLineSegment(x + 40, y + 1, x + 40, y + 39, 1);
  frame.SetDrawColour(90, 0, 0);  // shadows
  DrawDiePips(frame, x, y, kShadowSize, value);
  frame.SetDrawColour(190, 0, 0);  // rims
  DrawDiePips(frame, x + 1, y + 1, kShadowSize, value);
  frame.SetDrawColour(250, 250, 250);  // pips
  DrawDiePips(frame, x + 1, y + 1, kPipSize, value);
}

void DrawCentreDice(Canvas& frame, const BoardState& board) {
  if (board.rollCountdown != 0) return;
  for (int i = 0; i < kDiceCount; ++i) {
    DrawDie(frame, kDiceCorners[i].x, kDiceCorners[i].y, board.centreDice[i]);
  }
}

void DrawRollAnimation(Canvas& frame, Random& random, const BoardState& board) {
  if (!(board.rollCountdown > 0)) return;
  frame.DrawImageAt(board.diceBackdropImage, kDiceBackdropCorner.x, kDiceBackdropCorner.y);
  for (const auto& corner : kRollAnimationCorners) {
    // Eight draws over four pictures: 1 and 5 give the first, 2 and 6 the second...
    const int k = random.RandomInt(1, 8);
    frame.DrawImageAt(board.rollAnimImages[(k - 1) % 4], corner.x, corner.y);
  }
}
