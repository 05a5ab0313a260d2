#pragma once

#include "board/board_state.h"
#include "platform/canvas.h"

// White, unturned, and the background picture from the window's corner.
void DrawBackground(Canvas& frame, const BoardState& board);

// The four chits at their cell centres, later ones over earlier ones; the
// rotation is 0 again afterwards, which everything drawn later relies on.
void DrawChits(Canvas& frame, const BoardState& board);

// One chit turned by its drawn angle; while it flips, squashed towards its
// own top edge. Leaves the rotation at the chit's angle.
void DrawChit(Canvas& frame, const Chit& chit, int centreX, int centreY);
