#include "input/input_areas.h"

bool ClickInArea(Platform& platform, int button, int x0, int x1, int y0, int y1) {
  if (platform.IsMouseButtonDown(button) == 0) return false;
  // Each bound reads the cursor anew and the first failing one stops.
  if (!(platform.MousePosX() > x0)) return false;
  if (!(platform.MousePosX() < x1)) return false;
  if (!(platform.MousePosY() > y0)) return false;
  if (!(platform.MousePosY() < y1)) return false;
  platform.WaitForButtonRelease(button);
  return true;
}
