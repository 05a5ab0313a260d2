#pragma once

#include "board/board_state.h"
#include "platform/platform.h"

// The whole program: start-up, the start screen, then the frame loop until
// Escape or a close request ends it through EndProgram. Never returns.
[[noreturn]] void RunChitBoard(Platform& platform, BoardState& board);

// Waits, frame by frame, for a held mouse button or Enter, counting its frames
// into startCounter (1..100000), the later random seed.
void StartScreen(Platform& platform, BoardState& board);

// One frame of the board: input, rules and the whole screen, then present.
void RunFrame(Platform& platform, BoardState& board);
