#pragma once

#include "board/board_state.h"
#include "platform/player_input.h"

// Right clicks on the chits, then every chit's flip timeline, chit 1 to 4.
// A flip shrinks the chit for 40 frames, changes its side and value, then
// grows it back over 39 frames.
void UpdateFlips(PlayerInput& input, BoardState& board);
