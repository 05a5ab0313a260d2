#include "screen/panels_view.h"

#include <string>

#include "board/dice_roll.h"

namespace {

struct Rect {
  int x;
  int y;
  int w;
  int h;
};
// The buttons as drawn; their input areas leave out the top row and left column.
constexpr Rect kRollDiceButtonRect = {580, 20, 120, 40};
constexpr Rect kGetHelpButtonRect = {580, 80, 120, 40};
constexpr Rect kRandomiseChitsButtonRect = {580, 140, 120, 40};

void Fill(Canvas& frame, const Rect& r) { frame.FillRect(r.x, r.y, r.w, r.h); }

constexpr int kSnapshotX = 450;
constexpr int kSnapshotY = 220;
constexpr int kSnapshotShownSize = 250;

struct Line {
  int x;
  int y;
  const char16_t* text;
};

// Lines of the flip table; the horizontals stop two pixels short of the
// right-hand vertical.
constexpr int kFlipTableLines[6][4] = {{770, 255, 825, 255}, {770, 278, 825, 278},
                                       {770, 298, 825, 298}, {770, 255, 770, 298},
                                       {797, 255, 797, 298}, {827, 255, 827, 298}};
constexpr int kFlippedMarks[4][2] = {{780, 260}, {808, 260}, {780, 280}, {808, 280}};
constexpr int kNormalMarks[4][2] = {{776, 260}, {803, 260}, {776, 280}, {803, 280}};
constexpr int kNoteLineY[4] = {510, 530, 550, 570};
constexpr int kLogLineY[4] = {490, 510, 530, 550};

const Line kTitleLines[5] = {{720, 20, u"CHIT BOARD"},
                             {720, 40, u"Dice & Icon Oracle"},
                             {720, 80, u"by the Chit Board team"},
                             {720, 100, u"Version 1.0"},
                             {720, 120, u"Solo Gamer Edition"}};

const Line kHelpLines[15] = {
    {410, 180, u"Please see sheet.png in the program folder for help."},
    {410, 220, u"When you Roll the dice the chits that match with thier -"},
    {410, 240, u"Centre Dice rotate 90 degrees per dice matched."},
    {410, 280, u"You can manualy rotate 90 degrees by clicking a chit."},
    {410, 320, u"You decide what icons on the chits are relavant to play -."},
    {410, 340, u"EG: the central right hand edges from 12oclock,3,6,9 -"},
    {410, 360, u"this may give results like HAND & SWORD etc... then you -"},
    {410, 380, u"apply that to your game in some way."},
    {410, 420, u"you could have any set of icons that you want, its where -"},
    {410, 440, u"you decide prior to asking the chits for answers by rolling."},
    {410, 480, u"This App is an algorythm A.I. for your physical boardgames."},
    {410, 500, u"The app joins sets of icons together to give game answers."},
    {410, 520, u"EG: sword ,shield, or book spell, or more icons."},
    {410, 560, u"draw your chits as shown in sheet.png add die numbers to -"},
    {410, 580, u"values.txt in the \\game folder to set the centre dice."}};

const Line kInstructionLines[3] = {{10, 420, u"Left click chit to Manualy rotate."},
                                   {10, 440, u"Right click chit to Manualy Flip."},
                                   {10, 470, u"Roll Dice & watch automatic rotations."}};

std::u16string Decimal(std::int32_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

void DrawLines(Canvas& frame, const Line* lines, int count) {
  for (int i = 0; i < count; ++i) frame.DrawTextAt(lines[i].text, lines[i].x, lines[i].y);
}

std::u16string RotateLine(const Chit& left, const Chit& right) {
  return u"Rotate " + Decimal(left.rotationsApplied) + u"        Rotate " +
         Decimal(right.rotationsApplied);
}

}  // namespace

void DrawLastPositionsPanel(Canvas& frame, const BoardState& board) {
  const auto& chits = board.chits;
  frame.DrawImageStretched(board.snapshotImage, kSnapshotX, kSnapshotY, kSnapshotShownSize,
                           kSnapshotShownSize);
  frame.DrawTextAt(u"Last Positions, Rotations go clockwise.", 450, 190);
  frame.DrawTextAt(RotateLine(chits[0], chits[1]), 450, 205);
  frame.DrawTextAt(RotateLine(chits[2], chits[3]), 450, 475);
  frame.DrawTextAt(Decimal(chits[0].currentValue) + u"=", 430, 230);
  frame.DrawTextAt(u"=" + Decimal(chits[1].currentValue), 700, 230);
  frame.DrawTextAt(Decimal(chits[2].currentValue) + u"=", 430, 450);
  frame.DrawTextAt(u"=" + Decimal(chits[3].currentValue), 700, 450);
  frame.DrawTextAt(u"Main chits Flip?", 740, 230);
  for (const auto& l : kFlipTableLines) frame.DrawLineSegment(l[0], l[1], l[2], l[3], 1);
  for (int i = 0; i < kChitCount; ++i) {
    if (chits[i].side == ChitSide::Flipped) frame.DrawTextAt(u"F", kFlippedMarks[i][0], kFlippedMarks[i][1]);
  }
  for (int i = 0; i < kChitCount; ++i) {
    if (chits[i].side == ChitSide::Normal) frame.DrawTextAt(u"no", kNormalMarks[i][0], kNormalMarks[i][1]);
  }
  for (int i = 0; i < 4; ++i) frame.DrawTextAt(board.noteLines[i], 450, kNoteLineY[i]);
}

void DrawRandomiseButton(Canvas& frame) {
  Fill(frame, kRandomiseChitsButtonRect);
  frame.SetDrawColour(0, 0, 0);
  frame.DrawTextAt(u"CLICK HERE TO", 590, 145);
  frame.DrawTextAt(u"RANDOMISE CHITS", 580, 165);
  frame.SetDrawColour(255, 255, 255);
}

void DrawRollAndHelpButtons(Canvas& frame, const BoardState& board) {
  Fill(frame, kRollDiceButtonRect);
  Fill(frame, kGetHelpButtonRect);
  frame.SetDrawColour(0, 0, 0);
  frame.DrawTextAt(u"CLICK HERE TO", 590, 25);
  frame.DrawTextAt(u"CLICK HERE TO", 590, 85);
  frame.DrawTextAt(u"  GET HELP", 590, 100);
  frame.DrawTextAt(u" ROLL  DICE", 590, 40);
  frame.SetDrawColour(0, 255, 0);
  // The flash covers the labels too: a plain green button.
  if (board.rollHighlight < kRollHighlightEnd) Fill(frame, kRollDiceButtonRect);
}

void DrawTitleBlock(Canvas& frame) {
  frame.SetDrawColour(255, 255, 255);
  DrawLines(frame, kTitleLines, 5);
}

void DrawHelpText(Canvas& frame) { DrawLines(frame, kHelpLines, 15); }

void DrawInstructionsAndLog(Canvas& frame, const BoardState& board) {
  DrawLines(frame, kInstructionLines, 3);
  frame.SetDrawColour(0, 250, 0);
  for (int i = 0; i < 4; ++i) frame.DrawTextAt(board.messageLog.lines[i], 10, kLogLineY[i]);
  frame.SetDrawColour(255, 255, 255);
}
