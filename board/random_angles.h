#pragma once

#include <array>
#include <cstdint>

#include "platform/random.h"

// Four random quarter angles (0, 90, 180 or 270), for chits 1..4 in this
// order, from four consecutive draws of the sequence.
std::array<std::int32_t, 4> PickRandomAngles(Random& random);
