#pragma once

#include "board/board_state.h"
#include "platform/platform.h"

// The help button switches the right side between the last-positions panel
// and the help text, and says so in the log.
void ReadHelpButton(Platform& platform, BoardState& board);
