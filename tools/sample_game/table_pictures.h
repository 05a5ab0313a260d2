#pragma once

#include "platform/image.h"

// The pictures around the chits: the table they lie on, the dice tray, the
// dice tumbling in it during a roll, and the spare button picture.

// screen.PNG: 900 x 600 dark green felt with darker panels under the
// program's texts. Contains no pure black.
Image MakeTable();
// blancdice.PNG: the empty dice tray, 110 x 110, drawn from (445,15) during
// a roll; the table shows the same tray under the dice.
Image MakeDiceTray();
// anim1..4.PNG (k = 1..4): a red die tumbling, about 50 x 50, on pure black,
// which is keyed out when loaded, so only the die and its streaks cover the tray.
Image MakeRollFrame(int k);
// button.PNG: a 120 x 40 button face; the program loads it and never draws it.
Image MakeButtonFace();
