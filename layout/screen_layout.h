#pragma once

#include "layout/screen_rect.h"

// Where every element of the screen stands, named once. The drawing takes
// its places from here and the input areas are derived from the same
// rectangles, so that what is drawn and what is clicked cannot drift apart.
// Texts are placed by the top-left corner of their first 8x16 character.

// --- The chits: a 2x2 board of 200x200 cells in the window's corner --------

constexpr int kChitCellSize = 200;
// Chits 1..4 in reading order: top left, top right, bottom left, bottom right.
constexpr ScreenRect kChitCells[4] = {{0, 0, kChitCellSize, kChitCellSize},
                                      {kChitCellSize, 0, kChitCellSize, kChitCellSize},
                                      {0, kChitCellSize, kChitCellSize, kChitCellSize},
                                      {kChitCellSize, kChitCellSize, kChitCellSize, kChitCellSize}};
// Each chit is drawn, and turns, about its cell's centre.
constexpr ScreenPoint kChitCentres[4] = {kChitCells[0].Centre(), kChitCells[1].Centre(),
                                         kChitCells[2].Centre(), kChitCells[3].Centre()};
// The whole board: what a roll keeps as the last positions.
constexpr ScreenRect kChitArea = {0, 0, 2 * kChitCellSize, 2 * kChitCellSize};
// A flipping chit is squashed to its cell's full width, whatever its picture's.
constexpr int kChitSquashWidth = kChitCellSize;

// --- The dice, right of the board -------------------------------------------

// Top-left corners of dice 1..4, in the chits' reading order.
constexpr ScreenPoint kDiceCorners[4] = {{450, 20}, {510, 20}, {450, 80}, {510, 80}};
// A die covers 41x41 pixels from its corner, less the four corner pixels.
constexpr int kDieSize = 41;
// The roll animation stands 5 pixels up and left of the dice: its backdrop
// from die 1's corner, each of its pictures from the corner of its die.
constexpr ScreenPoint kRollAnimationCorners[4] = {
    Offset(kDiceCorners[0], -5, -5), Offset(kDiceCorners[1], -5, -5),
    Offset(kDiceCorners[2], -5, -5), Offset(kDiceCorners[3], -5, -5)};
constexpr ScreenPoint kDiceBackdropCorner = kRollAnimationCorners[0];

// --- The three buttons, right of the dice -----------------------------------

constexpr int kButtonX = 580;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 40;
constexpr ScreenRect kRollDiceButton = {kButtonX, 20, kButtonWidth, kButtonHeight};
constexpr ScreenRect kGetHelpButton = {kButtonX, 80, kButtonWidth, kButtonHeight};
constexpr ScreenRect kRandomiseChitsButton = {kButtonX, 140, kButtonWidth, kButtonHeight};
// Each button's two label lines; "RANDOMISE CHITS" is as wide as its button.
constexpr ScreenPoint kRollDiceLabels[2] = {Offset(kRollDiceButton.Corner(), 10, 5),
                                            Offset(kRollDiceButton.Corner(), 10, 20)};
constexpr ScreenPoint kGetHelpLabels[2] = {Offset(kGetHelpButton.Corner(), 10, 5),
                                           Offset(kGetHelpButton.Corner(), 10, 20)};
constexpr ScreenPoint kRandomiseChitsLabels[2] = {Offset(kRandomiseChitsButton.Corner(), 10, 5),
                                                  Offset(kRandomiseChitsButton.Corner(), 0, 25)};

// --- The title block, top right ---------------------------------------------

constexpr int kTitleX = 720;
constexpr int kTitleLineY[5] = {20, 40, 80, 100, 120};  // no line at 60

// --- The last-positions panel, below the buttons ----------------------------

// The snapshot of the 400x400 board, reduced: each cell becomes 125x125.
constexpr ScreenRect kSnapshotPicture = {450, 220, 250, 250};
constexpr ScreenPoint kPanelHeading = {450, 190};
// The counts of chits 1 and 2 just above the picture, of 3 and 4 just below.
constexpr ScreenPoint kRotateLines[2] = {{450, 205}, {450, 475}};
// Each chit's value beside its corner of the picture: chits 1 and 3 end just
// left of it, chits 2 and 4 start in the first column after it.
constexpr ScreenPoint kValueTexts[4] = {{430, 230}, {700, 230}, {430, 450}, {700, 450}};
constexpr ScreenPoint kFlipTableHeading = {740, 230};
// Two rows, two columns, a cell per chit in the chits' arrangement. The
// horizontals stop two pixels short of the right-hand vertical.
constexpr ScreenSegment kFlipTableLines[6] = {
    {{770, 255}, {825, 255}}, {{770, 278}, {825, 278}}, {{770, 298}, {825, 298}},
    {{770, 255}, {770, 298}}, {{797, 255}, {797, 298}}, {{827, 255}, {827, 298}}};
// The table's entries: "F" for a flipped chit, "no" (one character wider,
// so set further left) for a normal one.
constexpr ScreenPoint kFlippedMarks[4] = {{780, 260}, {808, 260}, {780, 280}, {808, 280}};
constexpr ScreenPoint kNormalMarks[4] = {{776, 260}, {803, 260}, {776, 280}, {803, 280}};
constexpr int kNoteLinesX = 450;
constexpr int kNoteLineY[4] = {510, 530, 550, 570};

// --- The help text, in the panel's place while it is shown -------------------

constexpr int kHelpTextX = 410;
constexpr int kHelpLineY[15] = {180, 220, 240, 280, 320, 340, 360, 380,
                                420, 440, 480, 500, 520, 560, 580};

// --- Bottom left: the instructions and the message log ----------------------

constexpr int kInstructionsX = 10;
constexpr int kInstructionLineY[3] = {420, 440, 470};
constexpr int kLogX = 10;
constexpr int kLogLineY[4] = {490, 510, 530, 550};  // oldest at the top

// --- The start screen -------------------------------------------------------

// The start line begins with 43 blanks, so its words show from x 364.
constexpr ScreenPoint kStartLine = {20, 570};
