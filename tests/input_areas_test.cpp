/*
 * Drives ClickInArea with presses scripted on a HeadlessPlatform and checks whether each area
 * reports them. A table probes points just inside and just outside the edges of each chit cell and
 * button. The single tests cover the wrong button, a press held across many polls, a click already
 * over, and a button held elsewhere.
 */
#include <gtest/gtest.h>

#include <string>

#include "input/input_areas.h"
#include "platform/headless_platform.h"

namespace {

// One table row: a label for messages, the area under test, the press position, and whether the
// press should be reported.
struct AreaCase {
  const char* area;
  InputArea bounds;
  int x;
  int y;
  bool seen;
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.area << " at " << c.x << "," << c.y; }

class ClickInAreaBounds : public testing::TestWithParam<AreaCase> {};

// Every bound is strict: the border lines of the chit cells and the top row
// and left column of the buttons belong to no area.
TEST_P(ClickInAreaBounds, SeesOnlyPressesStrictlyInside) {
  const AreaCase& c = GetParam();
  HeadlessPlatform platform;
  // The press starts at poll 0, uses the area's own button and lasts one poll, so only the
  // position decides the answer.
  platform.PressButton(0, c.bounds.button, c.x, c.y, 1);
  EXPECT_EQ(ClickInArea(platform, c.bounds), c.seen) << c.area << " at " << c.x << "," << c.y;
}

// For chit1, an x or y of 0 or 200 is refused while 1 and 199 are seen, so its inside runs 1..199.
// Chit2's inside starts at 201, past the border at 200.
INSTANTIATE_TEST_SUITE_P(
    Table, ClickInAreaBounds,
    testing::Values(
        AreaCase{"chit1", kChitTurnAreas[0], 0, 100, false},
        AreaCase{"chit1", kChitTurnAreas[0], 1, 1, true},
        AreaCase{"chit1", kChitTurnAreas[0], 100, 0, false},
        AreaCase{"chit1", kChitTurnAreas[0], 199, 199, true},
        AreaCase{"chit1", kChitTurnAreas[0], 200, 100, false},
        AreaCase{"chit1", kChitTurnAreas[0], 100, 200, false},
        AreaCase{"chit2", kChitFlipAreas[1], 200, 100, false},
        AreaCase{"chit2", kChitFlipAreas[1], 201, 100, true},
        AreaCase{"chit2", kChitFlipAreas[1], 399, 199, true},
        AreaCase{"chit2", kChitFlipAreas[1], 400, 100, false},
        AreaCase{"chit3", kChitFlipAreas[2], 100, 200, false},
        AreaCase{"chit3", kChitFlipAreas[2], 100, 201, true},
        AreaCase{"chit3", kChitFlipAreas[2], 100, 400, false},
        AreaCase{"chit4", kChitTurnAreas[3], 300, 399, true},
        AreaCase{"chit4", kChitTurnAreas[3], 400, 300, false},
        AreaCase{"roll", kRollDiceArea, 580, 40, false},
        AreaCase{"roll", kRollDiceArea, 581, 21, true},
        AreaCase{"roll", kRollDiceArea, 640, 20, false},
        AreaCase{"roll", kRollDiceArea, 699, 59, true},
        AreaCase{"roll", kRollDiceArea, 700, 40, false},
        AreaCase{"roll", kRollDiceArea, 640, 60, false},
        AreaCase{"help", kGetHelpArea, 640, 80, false},
        AreaCase{"help", kGetHelpArea, 699, 119, true},
        AreaCase{"help", kGetHelpArea, 640, 120, false},
        AreaCase{"randomise", kRandomiseChitsArea, 640, 140, false},
        AreaCase{"randomise", kRandomiseChitsArea, 699, 179, true},
        AreaCase{"randomise", kRandomiseChitsArea, 640, 180, false}));

// The same right press at 100,100 is refused by chit 1's turn area and seen by its flip area, so
// the button is part of each area's match.
TEST(ClickInArea, WrongButtonIsNotSeen) {
  HeadlessPlatform platform;
  platform.PressButton(0, kRightButton, 100, 100, 5);
  EXPECT_FALSE(ClickInArea(platform, kChitTurnAreas[0]));
  EXPECT_TRUE(ClickInArea(platform, kChitFlipAreas[0]));
}

// The press starts inside the help area at 640,100 and is released at y 590. The call must read
// until the release, decide by where the press began, and consume the click.
TEST(ClickInArea, WaitsForTheReleaseWithoutPresentingAndThePressPositionDecides) {
  HeadlessPlatform platform;
  // Held for 1000 polls, released far outside the area.
  platform.PressButton(0, kLeftButton, 640, 100, 1000, 10, 590);
  EXPECT_TRUE(ClickInArea(platform, kGetHelpArea));
  EXPECT_EQ(platform.PresentedFrames(), 0);
  EXPECT_EQ(platform.IsMouseButtonDown(kLeftButton), 0) << "released by the time it returns";
  EXPECT_EQ(platform.MousePosY(), 590);
  EXPECT_FALSE(ClickInArea(platform, kGetHelpArea)) << "one press acts once";
}

// A hold of zero polls is over before ClickInArea first reads, so nothing is reported.
TEST(ClickInArea, ClickOverBeforeTheReadIsNeverSeen) {
  HeadlessPlatform platform;
  platform.PressButton(0, kLeftButton, 100, 100, 0);
  EXPECT_FALSE(ClickInArea(platform, kChitTurnAreas[0]));
}

// Every area refuses the left button held at 500,500 at once. After the presented frame, the move
// to 640,40 at poll 1 has taken effect and the roll area sees the same held button.
TEST(ClickInArea, ButtonHeldOutsideDoesNotBlockUntilTheCursorMovesIn) {
  HeadlessPlatform platform;
  platform.PressButton(0, kLeftButton, 500, 500, 1000000);
  platform.MoveMouse(1, 640, 40);
  for (const InputArea& area : kChitTurnAreas) EXPECT_FALSE(ClickInArea(platform, area));
  EXPECT_FALSE(ClickInArea(platform, kRollDiceArea));
  platform.PresentFrame();
  EXPECT_TRUE(ClickInArea(platform, kRollDiceArea));
}

}  // namespace
