#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/random.h"

namespace {

std::vector<int> Draw(int seed, int count, int lo, int hi) {
  Random random;
  random.SeedRandom(seed);
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(random.RandomInt(lo, hi));
  return values;
}

TEST(Random, OneSeedOneSequence) {
  EXPECT_EQ(Draw(42, 50, 1, 6), Draw(42, 50, 1, 6));
  EXPECT_NE(Draw(42, 50, 1, 6), Draw(43, 50, 1, 6));
  // Pinned, so the sequence cannot change silently between builds or
  // libraries: a game's starting position follows from its seed.
  EXPECT_EQ(Draw(1, 8, 1, 6), (std::vector<int>{4, 3, 1, 2, 1, 3, 4, 5}));
  EXPECT_EQ(Draw(100000, 8, 1, 4), (std::vector<int>{2, 2, 4, 3, 3, 4, 2, 3}));
}

TEST(Random, BoundsAreInclusiveAndTheSpreadIsEven) {
  const int draws = 60000;
  for (auto [lo, hi] : {std::pair{1, 4}, std::pair{1, 6}, std::pair{1, 8}, std::pair{-3, 3}}) {
    std::map<int, int> counts;
    for (int v : Draw(7, draws, lo, hi)) ++counts[v];
    ASSERT_EQ(counts.begin()->first, lo);
    ASSERT_EQ(counts.rbegin()->first, hi);
    const double expected = static_cast<double>(draws) / (hi - lo + 1);
    for (auto [value, count] : counts) {
      EXPECT_NEAR(count, expected, expected * 0.05) << value << " in " << lo << ".." << hi;
    }
  }
}

TEST(Random, SingleValueRange) { EXPECT_EQ(Draw(3, 5, 4, 4), (std::vector<int>{4, 4, 4, 4, 4})); }

}  // namespace
