#include "platform/random.h"

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// The stream of the program's sequence: its increment is 1442695040888963407.
constexpr std::uint64_t kSequence = 721347520444481703ULL;
}  // namespace

void Random::SeedRandom(std::int32_t seed) {
  SeedStream(static_cast<std::uint32_t>(seed), kSequence);
}

void Random::SeedStream(std::uint64_t initState, std::uint64_t initSequence) {
  increment_ = (initSequence << 1u) | 1u;  // odd: a full period of 2^64
  state_ = 0;
  Next();
  state_ += initState;
  Next();
}

std::uint32_t Random::Next() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + increment_;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::int32_t Random::RandomInt(std::int32_t lo, std::int32_t hi) {
  if (hi <= lo) return lo;
  const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  const std::uint64_t span = 1ULL << 32;
  // Draws at or above the last whole multiple of the range would favour the
  // low values; they are drawn again.
  const std::uint64_t limit = span - span % range;
  std::uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(draw % range));
}
