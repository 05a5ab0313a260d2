#pragma once

#include <optional>
#include <string>
#include <vector>

// The parts of a screenshot worth comparing with the headless drawing of the
// same moment, as the window test passes them from render_headless to
// compare_shots. One region a line, name last so that it may hold blanks:
//
//   compare X Y W H NAME    pixels compared; a difference counts for the
//                           first compare region that holds the pixel
//   skip X Y W H NAME       pixels left out (what the script cannot fix,
//                           such as the chits' random starting angles)
struct ShotRegion {
  bool skip = false;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string name;

  bool Holds(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
};

bool WriteShotRegions(const std::string& path, const std::vector<ShotRegion>& regions);
// Nothing when the file cannot be read or a line is not of the form above.
std::optional<std::vector<ShotRegion>> ReadShotRegions(const std::string& path);
