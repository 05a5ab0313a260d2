#pragma once

#include "board/board_state.h"
#include "platform/canvas.h"
#include "platform/random.h"

// One die from shapes alone, top-left corner (x, y), 41x41 less its corners;
// leaves pip white current.
void DrawDie(Canvas& frame, int x, int y, int value);

// One disc of the given size per pip of the face, in the current colour;
// nothing for a value outside 1..6.
void DrawDiePips(Canvas& frame, int x, int y, int size, int value);

// The four dice, only while no roll animation runs.
void DrawCentreDice(Canvas& frame, const BoardState& board);

// While a roll animates: the backdrop, then a random animation picture at
// each of the four dice places.
void DrawRollAnimation(Canvas& frame, Random& random, const BoardState& board);
