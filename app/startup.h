#pragma once

#include "board/board_state.h"
#include "platform/platform.h"

// Opens the window and loads the game folder into the board. When the window
// cannot be opened or a needed file is missing or broken, it tells the user
// every such problem at once and ends the program with exit code 1.
void PrepareChitBoard(Platform& platform, BoardState& board);

// After the start screen: seeds the random sequence from startCounter,
// forgets held mouse buttons, clears the frame and gives every chit a random
// quarter angle, shown at once.
void StartChitBoard(Platform& platform, BoardState& board);
