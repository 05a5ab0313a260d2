/*
 * Each angle is 90 times one less than a draw from 1 to 4, so 0, 90, 180 or 270.
 */
#include "board/random_angles.h"

std::array<std::int32_t, 4> PickRandomAngles(Random& random) {
  std::array<std::int32_t, 4> angles{};
  for (std::int32_t& angle : angles) angle = 90 * (random.RandomInt(1, 4) - 1);
  return angles;
}
