#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "platform/random.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Over the whole 32-bit range no draw is ever drawn again and lo + draw
// maps the draws one to one, so this shows the generator's own output.
std::uint32_t RawDraw(Random& random) {
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(random.RandomInt(kMin, kMax)) - kMin);
}

// The published output of the PCG32 demo program, seeded with
// pcg32_srandom_r(&rng, 42, 54).
TEST(Random, GivesThePcg32ReferenceOutput) {
  Random random;
  random.SeedStream(42, 54);
  const std::uint32_t reference[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                     0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t expected : reference) EXPECT_EQ(RawDraw(random), expected);
}

// SeedRandom is the reference seeding with the seed as the initial state, on
// the stream whose increment is 1442695040888963407. Worked out with the
// reference algorithm, so that a game's starting position cannot change
// silently with its seed.
TEST(Random, SeedRandomKeepsToOneStream) {
  Random random;
  random.SeedRandom(1);
  for (std::uint32_t expected : {0x54352d7fu, 0x6ac20236u, 0x0768dd4cu, 0x75560a43u}) {
    EXPECT_EQ(RawDraw(random), expected);
  }
  Random same;
  same.SeedStream(1, 721347520444481703ULL);
  EXPECT_EQ(RawDraw(same), 0x54352d7fu);
}

struct RangeCase {
  const char* name;
  std::int32_t lo;
  std::int32_t hi;
  std::vector<std::int32_t> values;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class RandomIntRange : public testing::TestWithParam<RangeCase> {};

// On the reference sequence 2707161783, 2068313097, 3122475824, 2211639955,
// 3215226955, 3421331566, 3217466285, 2167406445, 3860803674, 4181216144,
// 853247742, ... each value is lo + draw mod (hi - lo + 1); a draw at or
// above the largest multiple of the range that fits in 2^32 would favour the
// low values and is drawn again.
TEST_P(RandomIntRange, MapsTheReferenceDrawsIntoTheRange) {
  const RangeCase& c = GetParam();
  Random random;
  random.SeedStream(42, 54);
  for (std::int32_t expected : c.values) EXPECT_EQ(random.RandomInt(c.lo, c.hi), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RandomIntRange,
    testing::Values(RangeCase{"Die", 1, 6, {4, 4, 3, 2, 2, 5}},
                    RangeCase{"AcrossZero", -3, 3, {1, 1, 3, -3, 0, -1}},
                    // The range 2^31 + 1 refuses every draw from 2^31 + 1 up:
                    // the first, and the third to the tenth.
                    RangeCase{"HalfRefused", kMin, 0, {-79170551, -1294235906}}));

// Worked out with the reference algorithm: on stream 54 this seed's first
// draw is 0xffffffff, exactly the limit for a range of three
// (2^32 - 2^32 mod 3), and its second 0x1b406a50.
TEST(Random, ADrawExactlyAtTheLimitIsDrawnAgain) {
  constexpr std::uint64_t kSeed = 0xeafdb96f72a8b152ULL;
  Random raw;
  raw.SeedStream(kSeed, 54);
  ASSERT_EQ(RawDraw(raw), 0xffffffffu);
  Random random;
  random.SeedStream(kSeed, 54);
  EXPECT_EQ(random.RandomInt(0, 2), 1) << "0x1b406a50 mod 3, not 0xffffffff mod 3";
}

TEST(Random, OneValueRangeGivesItWithoutDrawing) {
  Random random;
  random.SeedStream(42, 54);
  EXPECT_EQ(random.RandomInt(4, 4), 4);
  EXPECT_EQ(random.RandomInt(kMin, kMin), kMin);
  EXPECT_EQ(RawDraw(random), 0xa15c02b7u) << "the sequence has not moved";
}

TEST(Random, OneSeedOneSequence) {
  Random a;
  Random b;
  a.SeedRandom(42);
  b.SeedRandom(42);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(a.RandomInt(1, 6), b.RandomInt(1, 6));
}

TEST(Random, BoundsAreInclusiveAndTheSpreadIsEven) {
  const int draws = 60000;
  for (auto [lo, hi] : {std::pair{1, 4}, std::pair{1, 6}, std::pair{1, 8}, std::pair{-3, 3}}) {
    Random random;
    random.SeedRandom(7);
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[random.RandomInt(lo, hi)];
    ASSERT_EQ(counts.begin()->first, lo);
    ASSERT_EQ(counts.rbegin()->first, hi);
    const double expected = static_cast<double>(draws) / (hi - lo + 1);
    for (auto [value, count] : counts) {
      EXPECT_NEAR(count, expected, expected * 0.05) << value << " in " << lo << ".." << hi;
    }
  }
}

}  // namespace
