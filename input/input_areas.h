#pragma once

#include "platform/platform.h"

// A mouse button and an open rectangle: the border lines belong to no area.
struct InputArea {
  int button;
  int x0;
  int x1;
  int y0;
  int y1;
};

// The chits' cells, read with the right button for flips and the left one
// for hand turns; index 0 is chit 1.
constexpr InputArea kChitFlipAreas[4] = {{kRightButton, 0, 200, 0, 200},
                                         {kRightButton, 200, 400, 0, 200},
                                         {kRightButton, 0, 200, 200, 400},
                                         {kRightButton, 200, 400, 200, 400}};
constexpr InputArea kChitTurnAreas[4] = {{kLeftButton, 0, 200, 0, 200},
                                         {kLeftButton, 200, 400, 0, 200},
                                         {kLeftButton, 0, 200, 200, 400},
                                         {kLeftButton, 200, 400, 200, 400}};
// Each button's area is its drawn rectangle less its leftmost column and top row.
constexpr InputArea kRollDiceButton = {kLeftButton, 580, 700, 20, 60};
constexpr InputArea kGetHelpButton = {kLeftButton, 580, 700, 80, 120};
constexpr InputArea kRandomiseChitsButton = {kLeftButton, 580, 700, 140, 180};

// True when the button is held with the cursor strictly inside the area, and
// then only once it has been released: until then it waits, and nothing is
// drawn. The position at the press decides, not at the release.
bool ClickInArea(Platform& platform, int button, int x0, int x1, int y0, int y1);
inline bool ClickInArea(Platform& platform, const InputArea& area) {
  return ClickInArea(platform, area.button, area.x0, area.x1, area.y0, area.y1);
}
