#pragma once

#include "board/board_state.h"
#include "platform/player_input.h"
#include "platform/random.h"

constexpr std::int32_t kRollAnimationFrames = 30;
constexpr std::int32_t kRollHighlightEnd = 25;  // the roll button flashes while below

// Counts the roll animation down; marks the roll due in its last frame.
void CountDownRoll(BoardState& board);

// The roll button, read only while no roll is due; a click with every chit
// at rest starts a roll, any other click is used up without a word. True
// when a roll has started: the caller then keeps the chit area of the frame
// being drawn in snapshotImage, as the last positions.
bool ReadRollButton(PlayerInput& input, BoardState& board);

// Tells the log, starts the animation and clears the counts of quarter turns.
void StartRoll(BoardState& board);

// After the animation's last frame is shown: rolls four dice and gives every
// chit a quarter turn for each die that shows its current value.
void ApplyRoll(Random& random, BoardState& board);

// A quarter turn of a chit's target for each die equal to its current value.
void TurnMatchingChits(BoardState& board);

void AdvanceRollHighlight(BoardState& board);
