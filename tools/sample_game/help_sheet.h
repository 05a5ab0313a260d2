#pragma once

#include "platform/image.h"

// sheet.png, the help sheet the program's help text points to: how to draw
// a chit, which files hold which side, that black is transparent in
// pictures without alpha, and where the die values go.
Image MakeHelpSheet();
