#pragma once

#include "board/board_state.h"
#include "platform/player_input.h"

// The help button switches the right side between the last-positions panel
// and the help text, and says so in the log.
void ReadHelpButton(PlayerInput& input, BoardState& board);
