// A frame whose calls repeat the last one's is not drawn again. These run the
// real frame loop twice side by side, once on a canvas that draws every call
// at once, and hold the two to the same pixels in every frame: for every kind
// of change a drawing step can see, the next frame is drawn, and a frame that
// is not drawn shows what drawing it would have shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "test_game.h"

namespace {

std::uint64_t Fingerprint(const Canvas& frame) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a over the pixels
  for (const Pixel p : frame.Pixels()) {
    hash ^= p;
    hash *= 1099511628211ull;
  }
  return hash;
}

struct ChangeCase {
  const char* name;
  std::function<void(FrameRun&)> change;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class FrameSkip : public testing::TestWithParam<ChangeCase> {};

TEST_P(FrameSkip, TheFrameAfterAChangeIsDrawnAndEveryFrameShowsWhatDrawingShows) {
  const ChangeCase& k = GetParam();
  const TestGameFolder folder;
  FrameRun held(folder);
  FrameRun every(folder);
  every.platform.Frame().DrawEveryCall();
  const Canvas& frame = held.platform.Frame();
  held.RunUntil(2);
  every.RunUntil(2);
  std::uint64_t version = frame.Version();
  held.RunUntil(3);
  every.RunUntil(3);
  EXPECT_EQ(frame.Version(), version) << "a frame like the last is not drawn again";

  k.change(held);
  k.change(every);
  version = frame.Version();
  held.RunUntil(4);
  every.RunUntil(4);
  EXPECT_NE(frame.Version(), version) << k.name << ": the next frame is drawn";
  ASSERT_EQ(frame.Pixels(), every.platform.Frame().Pixels()) << k.name;
  // The change plays out (turns, flips, the roll, the flash) and comes to rest.
  for (int n = 5; n <= 400; ++n) {
    held.RunUntil(n);
    every.RunUntil(n);
    ASSERT_EQ(Fingerprint(frame), Fingerprint(every.platform.Frame())) << k.name << ", frame " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfChange, FrameSkip,
    testing::Values(
        ChangeCase{"a turn step",
                   [](FrameRun& r) {
                     r.board.chits[1].targetAngle = 90;
                     r.board.chits[1].displayAngle = 1;
                   }},
        ChangeCase{"a flip step", [](FrameRun& r) { r.ClickIn(4, kRightButton, kChitCentres[2].x, kChitCentres[2].y); }},
        ChangeCase{"a hand turn", [](FrameRun& r) { r.ClickIn(4, kLeftButton, kChitCentres[3].x, kChitCentres[3].y); }},
        ChangeCase{"a log line", [](FrameRun& r) { PushLogLine(r.board.messageLog, u"something new"); }},
        ChangeCase{"a roll: counters, animation, dice, flash",
                   [](FrameRun& r) { r.ClickIn(4, kLeftButton, kRollPoint.x, kRollPoint.y); }},
        ChangeCase{"the roll countdown alone", [](FrameRun& r) { r.board.rollCountdown = 3; }},
        ChangeCase{"the flash", [](FrameRun& r) { r.board.rollHighlight = 20; }},
        ChangeCase{"help on", [](FrameRun& r) { r.ClickIn(4, kLeftButton, kHelpPoint.x, kHelpPoint.y); }},
        ChangeCase{"help off",
                   [](FrameRun& r) {
                     r.board.helpShown = 1;
                     r.ClickIn(4, kLeftButton, kHelpPoint.x, kHelpPoint.y);
                   }},
        ChangeCase{"randomise", [](FrameRun& r) { r.ClickIn(4, kLeftButton, kRandomisePoint.x, kRandomisePoint.y); }},
        ChangeCase{"a new snapshot picture",
                   [](FrameRun& r) { r.platform.Frame().GrabFrameRegion(r.board.snapshotImage, 0, 0); }},
        ChangeCase{"the quarter turns of the last roll", [](FrameRun& r) { r.board.chits[3].rotationsApplied = 2; }},
        ChangeCase{"a chit's value", [](FrameRun& r) { r.board.chits[0].currentValue = 6; }},
        ChangeCase{"a chit's side", [](FrameRun& r) { r.board.chits[0].side = ChitSide::Flipped; }},
        ChangeCase{"a die", [](FrameRun& r) { r.board.centreDice[2] = 5; }},
        ChangeCase{"a note line", [](FrameRun& r) { r.board.noteLines[1] = u"changed"; }}));

// The whole program from the start screen, clicked through every action: each
// presented frame is the same as when every call draws, and most frames of a
// board at rest are not drawn at all.
TEST(FrameSkip, AScriptedRunPresentsTheSameFramesAsDrawingEveryCall) {
  const TestGameFolder folder;
  const auto script = [](HeadlessPlatform& p) {
    p.PressButton(20, kLeftButton, kChitCentres[0].x, kChitCentres[0].y, 100);
    p.PressButton(40, kRightButton, kChitCentres[1].x, kChitCentres[1].y, 100);
    p.PressButton(250, kLeftButton, kRollPoint.x, kRollPoint.y, 100);
    p.PressButton(700, kLeftButton, kHelpPoint.x, kHelpPoint.y, 100);
    p.PressButton(760, kLeftButton, kHelpPoint.x, kHelpPoint.y, 100);
    p.PressButton(800, kLeftButton, kRandomisePoint.x, kRandomisePoint.y, 100);
  };
  constexpr int kFrames = 1200;
  std::vector<std::uint64_t> held;
  std::vector<std::uint64_t> every;
  int drawn = 0;
  {
    BoardRun run(folder);
    script(run.platform);
    std::uint64_t version = run.platform.Frame().Version();
    run.afterFrame = [&](int) {
      const Canvas& frame = run.platform.Frame();
      held.push_back(Fingerprint(frame));
      drawn += frame.Version() != version ? 1 : 0;
      version = frame.Version();
    };
    EXPECT_EQ(run.Run(kFrames), -1);
  }
  {
    BoardRun run(folder);
    run.platform.Frame().DrawEveryCall();
    script(run.platform);
    run.afterFrame = [&](int) { every.push_back(Fingerprint(run.platform.Frame())); };
    EXPECT_EQ(run.Run(kFrames), -1);
  }
  ASSERT_EQ(held.size(), static_cast<std::size_t>(kFrames));
  EXPECT_EQ(held, every);
  EXPECT_LT(drawn, kFrames / 2) << "frames of a board at rest are left as they are";
}

}  // namespace
