/*
 * Feeds scripted button, cursor, key, focus and close events to an InputState sized for a 900x600
 * window, then checks what its queries report. The table follows the two mouse buttons and the
 * cursor through press, release, move, flush and focus events. The separate tests cover key hits,
 * which TakeKeyHits counts per key and zeroes, and the close request, which TakeCloseRequest hands
 * out once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input_state.h"
#include "platform/platform.h"

namespace {

// What the queries report after a run of events, in a 900x600 window.
struct Seen {
  int left;
  int right;
  int x;
  int y;
};

// A named event script and the Seen values it must leave behind.
struct InputCase {
  const char* name;
  std::function<void(InputState&)> events;
  Seen seen;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class InputStateButtons : public testing::TestWithParam<InputCase> {};

// Each row runs on a fresh InputState, so no held button or key hit carries over between rows.
TEST_P(InputStateButtons, HeldStateAndCursorFollowTheEventsInOrder) {
  const InputCase& c = GetParam();
  InputState input(900, 600);
  c.events(input);
  EXPECT_EQ(input.IsMouseButtonDown(kLeftButton), c.seen.left);
  EXPECT_EQ(input.IsMouseButtonDown(kRightButton), c.seen.right);
  EXPECT_EQ(input.MousePosX(), c.seen.x);
  EXPECT_EQ(input.MousePosY(), c.seen.y);
}

// A press counts only inside 0..899 by 0..599, but the cursor always takes the event's position,
// even outside. A press at x 900 leaves both buttons up with the cursor at 900,20.
INSTANTIATE_TEST_SUITE_P(
    Table, InputStateButtons,
    testing::Values(
        InputCase{"nothing yet", [](InputState&) {}, {0, 0, 0, 0}},
        InputCase{"press inside", [](InputState& i) { i.PressButton(kLeftButton, 10, 20); }, {1, 0, 10, 20}},
        InputCase{"press on the last pixel", [](InputState& i) { i.PressButton(kRightButton, 899, 599); },
                  {0, 1, 899, 599}},
        InputCase{"press on the first column", [](InputState& i) { i.PressButton(kLeftButton, 0, 300); },
                  {1, 0, 0, 300}},
        InputCase{"press on the first row", [](InputState& i) { i.PressButton(kRightButton, 450, 0); },
                  {0, 1, 450, 0}},
        InputCase{"press left of the window", [](InputState& i) { i.PressButton(kLeftButton, -1, 20); },
                  {0, 0, -1, 20}},
        InputCase{"press right of the window", [](InputState& i) { i.PressButton(kLeftButton, 900, 20); },
                  {0, 0, 900, 20}},
        InputCase{"press below the window", [](InputState& i) { i.PressButton(kRightButton, 5, 600); },
                  {0, 0, 5, 600}},
        InputCase{"cursor follows beyond the edges while held",
                  [](InputState& i) {
                    // Once a press inside is held, moving out of the window keeps the button down.
                    // The cursor reports the negative x and the y past the height exactly as
                    // given.
                    i.PressButton(kLeftButton, 10, 10);
                    i.MoveCursor(-40, 700);
                  },
                  {1, 0, -40, 700}},
        InputCase{"released outside the window",
                  [](InputState& i) {
                    i.PressButton(kLeftButton, 10, 10);
                    // A release is taken wherever it happens, and the cursor follows it to 950,-3.
                    i.ReleaseButton(kLeftButton, 950, -3);
                  },
                  {0, 0, 950, -3}},
        InputCase{"press and release in one batch",
                  [](InputState& i) {
                    // The queries report the state after the last event, not whether a press
                    // happened in between, so a press and release in one batch leave the button
                    // up.
                    i.PressButton(kLeftButton, 10, 10);
                    i.ReleaseButton(kLeftButton, 10, 10);
                  },
                  {0, 0, 10, 10}},
        InputCase{"each button on its own",
                  [](InputState& i) {
                    i.PressButton(kLeftButton, 10, 10);
                    i.PressButton(kRightButton, 20, 20);
                    // Releasing the left button leaves the right one held. The cursor is wherever
                    // the last event of either button put it.
                    i.ReleaseButton(kLeftButton, 30, 30);
                  },
                  {0, 1, 30, 30}},
        InputCase{"other buttons are not followed", [](InputState& i) { i.PressButton(3, 10, 10); },
                  {0, 0, 10, 10}},
        InputCase{"flushed: unseen until pressed again",
                  [](InputState& i) {
                    i.PressButton(kLeftButton, 10, 10);
                    // The flush drops the held left button although no release came, and the
                    // cursor stays at 10,10.
                    i.FlushMouseButtons();
                  },
                  {0, 0, 10, 10}},
        InputCase{"flushed, released and pressed again",
                  [](InputState& i) {
                    i.PressButton(kLeftButton, 10, 10);
                    i.FlushMouseButtons();
                    // The release at 11,11 and the new press at 12,12 make the left button held
                    // again.
                    i.ReleaseButton(kLeftButton, 11, 11);
                    i.PressButton(kLeftButton, 12, 12);
                  },
                  {1, 0, 12, 12}},
        InputCase{"focus switched while held",
                  [](InputState& i) {
                    i.PressButton(kLeftButton, 10, 10);
                    i.PressButton(kRightButton, 10, 10);
                    // Switching focus drops both held buttons but keeps the cursor where it was.
                    i.SwitchFocus();
                  },
                  {0, 0, 10, 10}}));

// Hits are counted per key. TakeKeyHits returns the count and zeroes it, and a hit on key 32 is
// never counted.
TEST(InputState, KeyHitsAreTakenAndResetAndOnlyEnterAndEscapeCount) {
  InputState input(900, 600);
  input.HitKey(kEnterKey);
  input.HitKey(kEscapeKey);
  input.HitKey(kEnterKey);
  input.HitKey(32);
  EXPECT_EQ(input.TakeKeyHits(kEnterKey), 2);
  EXPECT_EQ(input.TakeKeyHits(kEnterKey), 0);
  EXPECT_EQ(input.TakeKeyHits(32), 0);
  EXPECT_EQ(input.TakeKeyHits(kEscapeKey), 1);
  EXPECT_EQ(input.TakeKeyHits(kEscapeKey), 0);
}

// SwitchFocus clears key hits already waiting but not a waiting close request. A hit after the
// switch is counted anew.
TEST(InputState, SwitchingFocusDropsKeyHitsButKeepsTheCloseRequest) {
  InputState input(900, 600);
  input.HitKey(kEnterKey);
  input.HitKey(kEscapeKey);
  input.RequestClose();
  input.SwitchFocus();
  input.HitKey(kEscapeKey);
  EXPECT_EQ(input.TakeKeyHits(kEnterKey), 0);
  EXPECT_EQ(input.TakeKeyHits(kEscapeKey), 1) << "a press after the switch counts";
  EXPECT_EQ(input.TakeCloseRequest(), 1);
}

// Two requests before a take give 1, because the request is a flag and not a count. Taking it
// clears it.
TEST(InputState, CloseRequestIsAFlagTakenOnce) {
  InputState input(900, 600);
  EXPECT_EQ(input.TakeCloseRequest(), 0);
  input.RequestClose();
  input.RequestClose();
  EXPECT_EQ(input.TakeCloseRequest(), 1);
  EXPECT_EQ(input.TakeCloseRequest(), 0);
}

}  // namespace
