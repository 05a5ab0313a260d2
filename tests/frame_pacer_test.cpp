#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/frame_pacer.h"

namespace {

constexpr std::int64_t kMs = 1000;  // microseconds

// Time moves only when the pacer sleeps or the test says work was done.
class FakeClock : public PacingClock {
 public:
  std::int64_t NowMicros() override { return now; }
  void SleepMicros(std::int64_t micros) override {
    sleeps.push_back(micros);
    now += micros + oversleep;
  }
  std::int64_t now = 7'654'321;  // an arbitrary, uneven opening time
  std::int64_t oversleep = 0;    // real sleeps wake a little late
  std::vector<std::int64_t> sleeps;
};

class FramePacerTest : public ::testing::Test {
 protected:
  FramePacerTest() { pacer.Start(); }

  // Spends `work` microseconds drawing, then presents; gives the moment
  // the frame is let through, from the opening.
  std::int64_t Frame(std::int64_t work) {
    clock.now += work;
    pacer.WaitForFrameTime();
    return clock.now - opened;
  }
  std::vector<std::int64_t> Frames(int count, std::int64_t work) {
    std::vector<std::int64_t> shown;
    for (int i = 0; i < count; ++i) shown.push_back(Frame(work));
    return shown;
  }

  FakeClock clock;
  const std::int64_t opened = clock.now;
  FramePacer pacer{clock, 60};
};

TEST_F(FramePacerTest, SleepsToTargets16And17And17MsApartFromTheOpening) {
  EXPECT_EQ(Frames(6, 0),
            (std::vector<std::int64_t>{16 * kMs, 33 * kMs, 50 * kMs, 66 * kMs, 83 * kMs, 100 * kMs}));
  EXPECT_EQ(clock.sleeps,
            (std::vector<std::int64_t>{16 * kMs, 17 * kMs, 17 * kMs, 16 * kMs, 17 * kMs, 17 * kMs}));
}

TEST_F(FramePacerTest, WorkWithinTheSlotDoesNotMoveTheTargets) {
  EXPECT_EQ(Frames(3, 10 * kMs), (std::vector<std::int64_t>{16 * kMs, 33 * kMs, 50 * kMs}));
  EXPECT_EQ(clock.sleeps, (std::vector<std::int64_t>{6 * kMs, 7 * kMs, 7 * kMs}));
}

TEST_F(FramePacerTest, LongRunsKeepTheTargetsExactly) {
  // Across many one-second turns of the pattern, with uneven work per frame
  // and sleeps that always wake a quarter millisecond late: the lateness
  // never adds up.
  clock.oversleep = 250;
  for (int frame = 1; frame <= 3000; ++frame) {
    ASSERT_EQ(Frame((frame * 7919) % (15 * kMs)), frame * 50 / 3 * kMs + 250) << "frame " << frame;
  }
  EXPECT_EQ(clock.now - opened, 50'000 * kMs + 250);
}

TEST_F(FramePacerTest, AFrameExactlyOnItsTargetKeepsThePace) {
  EXPECT_EQ(Frame(16 * kMs), 16 * kMs);
  EXPECT_EQ(Frames(2, 0), (std::vector<std::int64_t>{33 * kMs, 50 * kMs}));
}

TEST_F(FramePacerTest, ALateFrameIsLetThroughAndThePaceRestartsFromIt) {
  struct Case {
    std::int64_t secondFrameWork;  // after the first frame, shown at 16 ms
  };
  for (const Case c : {Case{40 * kMs}, Case{17 * kMs + 1}}) {
    FakeClock fresh;
    fresh.now = opened;
    FramePacer paced(fresh, 60);
    paced.Start();
    paced.WaitForFrameTime();
    fresh.sleeps.clear();

    fresh.now += c.secondFrameWork;
    const std::int64_t late = fresh.now;
    paced.WaitForFrameTime();
    EXPECT_EQ(fresh.now, late) << "a late frame waits for nothing";
    EXPECT_TRUE(fresh.sleeps.empty());

    std::vector<std::int64_t> shown;
    for (int i = 0; i < 4; ++i) {
      paced.WaitForFrameTime();
      shown.push_back(fresh.now - late);
    }
    EXPECT_EQ(shown, (std::vector<std::int64_t>{16 * kMs, 33 * kMs, 50 * kMs, 66 * kMs}))
        << "late by " << c.secondFrameWork - 17 * kMs << " us";
  }
}

TEST_F(FramePacerTest, ALongStallIsNotCaughtUp) {
  Frames(2, 0);
  clock.now += 2'000 * kMs;  // a button held down for two seconds
  const std::int64_t resumed = clock.now;
  Frame(0);
  clock.sleeps.clear();
  Frames(6, 0);
  EXPECT_EQ(clock.sleeps,
            (std::vector<std::int64_t>{16 * kMs, 17 * kMs, 17 * kMs, 16 * kMs, 17 * kMs, 17 * kMs}));
  EXPECT_EQ(clock.now - resumed, 100 * kMs);
}

}  // namespace
