#pragma once

#include "layout/screen_layout.h"
#include "platform/player_input.h"

// A mouse button and an open rectangle: the border lines belong to no area.
struct InputArea {
  int button;
  int x0;
  int x1;
  int y0;
  int y1;
};

// The area of a drawn rectangle. Every bound is strict, so it leaves out the
// rectangle's left column and top row; its right and bottom bounds are the
// first column and row past it, which belong to no area either.
constexpr InputArea AreaOf(int button, const ScreenRect& drawn) {
  return {button, drawn.x, drawn.Right(), drawn.y, drawn.Bottom()};
}

// The chits' cells, read with the right button for flips and the left one
// for hand turns; index 0 is chit 1.
constexpr InputArea kChitFlipAreas[4] = {
    AreaOf(kRightButton, kChitCells[0]), AreaOf(kRightButton, kChitCells[1]),
    AreaOf(kRightButton, kChitCells[2]), AreaOf(kRightButton, kChitCells[3])};
constexpr InputArea kChitTurnAreas[4] = {
    AreaOf(kLeftButton, kChitCells[0]), AreaOf(kLeftButton, kChitCells[1]),
    AreaOf(kLeftButton, kChitCells[2]), AreaOf(kLeftButton, kChitCells[3])};
constexpr InputArea kRollDiceArea = AreaOf(kLeftButton, kRollDiceButton);
constexpr InputArea kGetHelpArea = AreaOf(kLeftButton, kGetHelpButton);
constexpr InputArea kRandomiseChitsArea = AreaOf(kLeftButton, kRandomiseChitsButton);

// True when the button is held with the cursor strictly inside the area, and
// then only once it has been released: until then it waits, and nothing is
// drawn. The position at the press decides, not at the release.
bool ClickInArea(PlayerInput& input, int button, int x0, int x1, int y0, int y1);
inline bool ClickInArea(PlayerInput& input, const InputArea& area) {
  return ClickInArea(input, area.button, area.x0, area.x1, area.y0, area.y1);
}
