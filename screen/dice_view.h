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

// Top-left corners of dice 1..4.
constexpr int kDiceCorners[4][2] = {{450, 20}, {510, 20}, {450, 80}, {510, 80}};
// Each animation picture stands 5 pixels up and left of its die.
constexpr int kRollAnimationCorners[4][2] = {{445, 15}, {505, 15}, {445, 75}, {505, 75}};
constexpr int kDiceBackdropX = 445;
constexpr int kDiceBackdropY = 15;
