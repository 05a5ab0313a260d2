#pragma once

#include <cstdint>

// The program's one random sequence. PCG32 with a rejection step for the
// range, so one seed gives one sequence with every compiler and library.
class Random {
 public:
  Random() { SeedRandom(1); }
  // Restarts the sequence; the same seed gives the same sequence.
  void SeedRandom(std::int32_t seed);
  // Restarts the sequence as PCG32's own seeding (pcg32_srandom_r) does, on
  // the stream of its choosing; SeedRandom keeps to one fixed stream. This
  // lets the generator be checked against PCG32's published output.
  void SeedStream(std::uint64_t initState, std::uint64_t initSequence);
  // A whole number from lo to hi inclusive, each equally likely (lo <= hi).
  std::int32_t RandomInt(std::int32_t lo, std::int32_t hi);

 private:
  std::uint32_t Next();
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};
