#include "app/chit_board.h"
#include "board/dice_roll.h"
#include "board/flipping.h"
#include "board/help_button.h"
#include "board/turning.h"
#include "layout/screen_layout.h"
#include "screen/chits_view.h"
#include "screen/dice_view.h"
#include "screen/panels_view.h"

// Input steps sit between drawing steps: what one changes shows in the same
// frame in every later drawing step, and from the next frame in earlier ones.
// The colour passes from step to step: the randomise button takes the pip
// white that the dice leave, or the background's white while they are hidden.
// A roll keeps the board area as the frame holds it when the roll starts:
// by then only the background and the chits have been drawn there.
void RunFrame(Platform& platform, BoardState& board) {
  Canvas& frame = platform.Frame();
  if (platform.TakeCloseRequest() != 0) platform.EndProgram(0);
  frame.ClearFrame();
  UpdateFlips(platform, board);
  UpdateHandTurns(platform, board);
  CountDownRoll(board);
  ReadHelpButton(platform, board);
  DrawBackground(frame, board);
  if (board.helpShown == 0) DrawLastPositionsPanel(frame, board);
  DrawChits(frame, board);
  DrawCentreDice(frame, board);
  DrawRandomiseButton(frame);
  RandomiseChits(platform, platform.Rng(), board);
  DrawRollAndHelpButtons(frame, board);
  DrawTitleBlock(frame);
  AdvanceRollHighlight(board);
  if (board.helpShown == 1) DrawHelpText(frame);
  DrawInstructionsAndLog(frame, board);
  if (ReadRollButton(platform, board)) {
    frame.GrabFrameRegion(board.snapshotImage, kChitArea.x, kChitArea.y);
  }
  DrawRollAnimation(frame, platform.Rng(), board);
  StepDrawnAngles(board);
  platform.PresentFrame();
  // A roll whose animation has just been shown lands after the present, so
  // its dice first appear in the next frame.
  ApplyRoll(platform.Rng(), board);
}
