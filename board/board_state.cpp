/*
 * Keeps the message log as a sliding four-line window and checks whether every chit's displayed
 * angle has reached its target.
 */
#include "board/board_state.h"

#include <utility>

void PushLogLine(MessageLog& log, std::u16string text) {
  log.lines[0] = std::move(log.lines[1]);
  log.lines[1] = std::move(log.lines[2]);
  log.lines[2] = std::move(log.lines[3]);
  log.lines[3] = std::move(text);
}

bool AllChitsAtRest(const BoardState& board) {
  for (const Chit& chit : board.chits) {
    if (chit.targetAngle != chit.displayAngle) return false;
  }
  return true;
}
