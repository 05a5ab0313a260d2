#include "screen/chits_view.h"

#include "layout/screen_layout.h"

void DrawBackground(Canvas& frame, const BoardState& board) {
  frame.SetDrawColour(255, 255, 255);
  frame.SetDrawRotation(0);
  frame.DrawImageAt(board.backgroundImage, 0, 0);
}

void DrawChit(Canvas& frame, const Chit& chit, int centreX, int centreY) {
  frame.SetDrawRotation(chit.displayAngle);
  const Image& picture = chit.side == ChitSide::Normal ? chit.normalImage : chit.flippedImage;
  // The grow phase decides first: both counters run together only after a
  // further click while the chit grows, and the grow is never cut short.
  if (chit.growTimer > 0) {
    frame.DrawImageStretched(picture, centreX, centreY, kChitSquashWidth, chit.growTimer);
  } else if (chit.flipTimer > 0) {
    frame.DrawImageStretched(picture, centreX, centreY, kChitSquashWidth, chit.flipTimer);
  } else {
    frame.DrawImageAt(picture, centreX, centreY);
  }
}

void DrawChits(Canvas& frame, const BoardState& board) {
  for (int i = 0; i < kChitCount; ++i) {
    DrawChit(frame, board.chits[i], kChitCentres[i].x, kChitCentres[i].y);
  }
  frame.SetDrawRotation(0);
}
