#pragma once

#include "board/board_state.h"
#include "platform/canvas.h"

// The right side while the help text is hidden: the snapshot taken when the
// last roll started, the quarter turns it gave, the live values and sides,
// and the note lines.
void DrawLastPositionsPanel(Canvas& frame, const BoardState& board);

// Filled in whatever colour is current: pip white after the dice, white
// while the roll animation hides them.
void DrawRandomiseButton(Canvas& frame);

// Both buttons with their labels; the roll button plain green while it flashes.
void DrawRollAndHelpButtons(Canvas& frame, const BoardState& board);

void DrawTitleBlock(Canvas& frame);
void DrawHelpText(Canvas& frame);
void DrawInstructionsAndLog(Canvas& frame, const BoardState& board);
