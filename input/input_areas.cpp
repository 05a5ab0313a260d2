#include "input/input_areas.h"

bool ClickInArea(PlayerInput& input, int button, int x0, int x1, int y0, int y1) {
  if (input.IsMouseButtonDown(button) == 0) return false;
  // Each bound reads the cursor anew and the first failing one stops.
  if (!(input.MousePosX() > x0)) return false;
  if (!(input.MousePosX() < x1)) return false;
  if (!(input.MousePosY() > y0)) return false;
  if (!(input.MousePosY() < y1)) return false;
  input.WaitForButtonRelease(button);
  return true;
}
