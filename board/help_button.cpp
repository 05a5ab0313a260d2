#include "board/help_button.h"

#include "input/input_areas.h"

// A click in the help area toggles helpShown and logs the new state.
void ReadHelpButton(PlayerInput& input, BoardState& board) {
  if (!ClickInArea(input, kGetHelpArea)) return;
  board.helpShown += 1;
  // Wraps 2 back to 0, so helpShown only alternates between 0 and 1.
  if (board.helpShown > 1) board.helpShown = 0;
  PushLogLine(board.messageLog, board.helpShown == 1
                                    ? u"Help text just displayed, click again to close"
                                    : u"Help text just closed, click again to open");
}
