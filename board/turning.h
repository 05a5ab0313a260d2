#pragma once

#include "board/board_state.h"
#include "platform/player_input.h"
#include "platform/random.h"

// Left clicks on the chits: each adds a quarter turn to that chit's target.
void UpdateHandTurns(PlayerInput& input, BoardState& board);

// The randomise button: new random targets for all four chits, refused
// without a word while any chit still turns.
void RandomiseChits(PlayerInput& input, Random& random, BoardState& board);

// Moves every drawn angle one step clockwise towards its target.
void StepDrawnAngles(BoardState& board);

// One step of a drawn angle D towards the target T: one degree clockwise,
// and one more when that lands on 90, 180 or 270 and it is not the target
// (landing on 0 gives none), so a quarter turn takes 90 frames.
std::int32_t StepDrawnAngle(std::int32_t displayAngle, std::int32_t targetAngle);
