/*
 * Draws the right-hand panels, the buttons and the text blocks of the screen. It takes fixed
 * texts, places from the screen layout, and the board's chits, note lines and message log. Each
 * function draws in whatever colour is current when it starts unless it sets one itself. Some
 * leave a colour current for what is drawn next: the randomise button and the instructions leave
 * white, the roll and help buttons leave green. Numbers become UTF-16 text through std::to_string,
 * and text blocks go through DrawLines, which pairs each text with its own row.
 */
#include "screen/panels_view.h"

#include <array>
#include <string>

#include "board/dice_roll.h"
#include "layout/screen_layout.h"

namespace {

// The element type is deduced as const char16_t* and the count as five, so kTitleLineY must hold
// exactly five rows for DrawLines to compile.
const std::array kTitleTexts = {u"CHIT BOARD", u"Dice & Icon Oracle", u"by the Chit Board team",
                                u"Version 1.0", u"Solo Gamer Edition"};

// Fifteen lines, so kHelpLineY needs as many rows; they are shown as written, in whatever colour
// is current when DrawHelpText runs.
const std::array kHelpTexts = {
    u"Please see sheet.png in the program folder for help.",
    u"When you Roll the dice the chits that match with thier -",
    u"Centre Dice rotate 90 degrees per dice matched.",
    u"You can manualy rotate 90 degrees by clicking a chit.",
    u"You decide what icons on the chits are relavant to play -.",
    u"EG: the central right hand edges from 12oclock,3,6,9 -",
    u"this may give results like HAND & SWORD etc... then you -",
    u"apply that to your game in some way.",
    u"you could have any set of icons that you want, its where -",
    u"you decide prior to asking the chits for answers by rolling.",
    u"This App is an algorythm A.I. for your physical boardgames.",
    u"The app joins sets of icons together to give game answers.",
    u"EG: sword ,shield, or book spell, or more icons.",
    u"draw your chits as shown in sheet.png add die numbers to -",
    u"values.txt in the \\game folder to set the centre dice."};

const std::array kInstructionTexts = {u"Left click chit to Manualy rotate.",
                                      u"Right click chit to Manualy Flip.",
                                      u"Roll Dice & watch automatic rotations."};

void Fill(Canvas& frame, const ScreenRect& r) { frame.FillRect(r.x, r.y, r.w, r.h); }

void Text(Canvas& frame, const std::u16string& text, const ScreenPoint& at) {
  frame.DrawTextAt(text, at.x, at.y);
}

// The lines of a text block, each at its own row. N is deduced from both the
// texts and the rows, so a text without a row, or a row without a text, does
// not compile.
template <typename String, std::size_t N>
void DrawLines(Canvas& frame, const std::array<String, N>& texts, int x, const int (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i) frame.DrawTextAt(texts[i], x, rows[i]);
}

// std::to_string gives only ASCII digits and perhaps a leading minus, so widening each char one by
// one gives the same text in UTF-16: -12 becomes u"-12".
std::u16string Decimal(std::int32_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// Both chits' quarter-turn counts on one line, left chit's first: counts 3 and 0 give "Rotate 3
// Rotate 0".
std::u16string RotateLine(const Chit& left, const Chit& right) {
  return u"Rotate " + Decimal(left.rotationsApplied) + u"        Rotate " +
         Decimal(right.rotationsApplied);
}

}  // namespace

void DrawLastPositionsPanel(Canvas& frame, const BoardState& board) {
  const auto& chits = board.chits;
  const ScreenRect& picture = kSnapshotPicture;
  frame.DrawImageStretched(board.snapshotImage, picture.x, picture.y, picture.w, picture.h);
  Text(frame, u"Last Positions, Rotations go clockwise.", kPanelHeading);
  Text(frame, RotateLine(chits[0], chits[1]), kRotateLines[0]);
  Text(frame, RotateLine(chits[2], chits[3]), kRotateLines[1]);
  Text(frame, Decimal(chits[0].currentValue) + u"=", kValueTexts[0]);
  Text(frame, u"=" + Decimal(chits[1].currentValue), kValueTexts[1]);
  Text(frame, Decimal(chits[2].currentValue) + u"=", kValueTexts[2]);
  Text(frame, u"=" + Decimal(chits[3].currentValue), kValueTexts[3]);
  Text(frame, u"Main chits Flip?", kFlipTableHeading);
  for (const ScreenSegment& l : kFlipTableLines) {
    frame.DrawLineSegment(l.from.x, l.from.y, l.to.x, l.to.y, 1);
  }
  // A flipped chit gets an F at its own flipped mark; the next loop puts "no" at a separate place
  // for each chit on its Normal side.
  for (int i = 0; i < kChitCount; ++i) {
    if (chits[i].side == ChitSide::Flipped) Text(frame, u"F", kFlippedMarks[i]);
  }
  for (int i = 0; i < kChitCount; ++i) {
    if (chits[i].side == ChitSide::Normal) Text(frame, u"no", kNormalMarks[i]);
  }
  // board.noteLines must be a std::array with as many lines as kNoteLineY has rows, or this does
  // not compile; drawn in the current colour.
  DrawLines(frame, board.noteLines, kNoteLinesX, kNoteLineY);
}

void DrawRandomiseButton(Canvas& frame) {
  Fill(frame, kRandomiseChitsButton);
  frame.SetDrawColour(0, 0, 0);
  Text(frame, u"CLICK HERE TO", kRandomiseChitsLabels[0]);
  Text(frame, u"RANDOMISE CHITS", kRandomiseChitsLabels[1]);
  frame.SetDrawColour(255, 255, 255);
}

void DrawRollAndHelpButtons(Canvas& frame, const BoardState& board) {
  Fill(frame, kRollDiceButton);
  Fill(frame, kGetHelpButton);
  frame.SetDrawColour(0, 0, 0);
  Text(frame, u"CLICK HERE TO", kRollDiceLabels[0]);
  Text(frame, u"CLICK HERE TO", kGetHelpLabels[0]);
  Text(frame, u"  GET HELP", kGetHelpLabels[1]);
  Text(frame, u" ROLL  DICE", kRollDiceLabels[1]);
  // Green stays current after the return, whether or not the flash is drawn.
  frame.SetDrawColour(0, 255, 0);
  // The flash covers the labels too: a plain green button.
  if (board.rollHighlight < kRollHighlightEnd) Fill(frame, kRollDiceButton);
}

void DrawTitleBlock(Canvas& frame) {
  frame.SetDrawColour(255, 255, 255);
  DrawLines(frame, kTitleTexts, kTitleX, kTitleLineY);
}

void DrawHelpText(Canvas& frame) { DrawLines(frame, kHelpTexts, kHelpTextX, kHelpLineY); }

void DrawInstructionsAndLog(Canvas& frame, const BoardState& board) {
  DrawLines(frame, kInstructionTexts, kInstructionsX, kInstructionLineY);
  // The log is drawn green, then white is made current again for whatever is drawn next.
  frame.SetDrawColour(0, 250, 0);
  DrawLines(frame, board.messageLog.lines, kLogX, kLogLineY);
  frame.SetDrawColour(255, 255, 255);
}
