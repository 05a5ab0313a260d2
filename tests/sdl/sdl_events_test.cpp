// The window backend's translation of SDL's events into the input state, on
// SDL's dummy video driver: events are pushed into SDL's queue as the window
// system would deliver them, and read back through the input queries.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/sdl_platform.h"

namespace {

// Opens a 900x600 window through SdlPlatform on SDL's dummy driver. Each test pushes synthetic
// events and then reads them back through the platform's queries. The tests rely on each query
// taking in every event pushed before it, so pushes must come before the query that should see
// them.
class SdlEvents : public testing::Test {
 protected:
  void SetUp() override {
    // Set before OpenWindow so that SDL picks the dummy driver and needs no display.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(platform.OpenWindow(900, 600, 0, 0, 0)) << platform.Problem();
    // Whatever SDL said about opening the window is taken first.
    platform.FlushMouseButtons();
    // Leaves the Enter and Escape counts and the close request at zero, so the counts the tests
    // expect are their own.
    platform.TakeKeyHits(kEnterKey);
    platform.TakeKeyHits(kEscapeKey);
    platform.TakeCloseRequest();
  }

  static void PushButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    // The state mirrors the type, as in SDL's own button events.
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
  static void PushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
  }
  // A nonzero repeat marks an auto-repeat of a held key; the tests pass 1 for those.
  static void PushKey(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
  }
  static void PushWindow(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
  }

  SdlPlatform platform;
};

// x = -5 and y = 600 both lie outside the 900x600 window, whose rows run 0..599. So neither press
// is held, though the cursor still takes the press's coordinates.
TEST_F(SdlEvents, APressOutsideTheWindowIsNotHeldButMovesTheCursor) {
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, -5, 300);
  EXPECT_EQ(platform.IsMouseButtonDown(kLeftButton), 0);
  EXPECT_EQ(platform.MousePosX(), -5);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 450, 600);
  EXPECT_EQ(platform.IsMouseButtonDown(kRightButton), 0);
}

// A press made inside stays held while the cursor moves to (950, -20), and the release at (960,
// -30) outside still ends it.
TEST_F(SdlEvents, AHeldButtonFollowsTheCursorBeyondTheWindowAndIsReleasedAnywhere) {
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100);
  PushMotion(950, -20);
  EXPECT_EQ(platform.IsMouseButtonDown(kRightButton), 1);
  EXPECT_EQ(platform.IsMouseButtonDown(kLeftButton), 0);
  EXPECT_EQ(platform.MousePosX(), 950);
  EXPECT_EQ(platform.MousePosY(), -20);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 960, -30);
  EXPECT_EQ(platform.IsMouseButtonDown(kRightButton), 0);
  EXPECT_EQ(platform.MousePosX(), 960);
}

// One query takes both events, so the down state is never observed; only the release's position
// remains.
TEST_F(SdlEvents, APressAndItsReleaseInOneBatchAreNeverSeen) {
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 40);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 641, 41);
  EXPECT_EQ(platform.IsMouseButtonDown(kLeftButton), 0);
  EXPECT_EQ(platform.MousePosX(), 641);
  EXPECT_EQ(platform.MousePosY(), 41);
}

// The same sequence runs for each focus change. The Escape pushed before the change is dropped,
// not counted.
TEST_F(SdlEvents, LosingOrGainingTheFocusReleasesButtonsAndDropsKeyPresses) {
  for (const SDL_WindowEventID change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    EXPECT_EQ(platform.IsMouseButtonDown(kLeftButton), 1);
    PushKey(SDLK_ESCAPE);
    PushWindow(change);
    EXPECT_EQ(platform.IsMouseButtonDown(kLeftButton), 0) << "focus change " << change;
    EXPECT_EQ(platform.TakeKeyHits(kEscapeKey), 0) << "focus change " << change;
    // The button's own release later changes nothing, and a new press counts.
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    EXPECT_EQ(platform.IsMouseButtonDown(kLeftButton), 1);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100);
  }
}

// Escape counts as 1: one fresh press, and two repeats that add nothing. Keypad Enter and Return
// each count once and the Return repeat adds nothing, giving 2, and Space counts for neither.
// Taking a count resets it, so the second read is 0.
TEST_F(SdlEvents, AHeldKeyCountsOnceAndKeypadEnterIsEnter) {
  PushKey(SDLK_ESCAPE);
  PushKey(SDLK_ESCAPE, 1);
  PushKey(SDLK_ESCAPE, 1);
  PushKey(SDLK_KP_ENTER);
  PushKey(SDLK_RETURN);
  PushKey(SDLK_RETURN, 1);
  PushKey(SDLK_SPACE);
  EXPECT_EQ(platform.TakeKeyHits(kEscapeKey), 1);
  EXPECT_EQ(platform.TakeKeyHits(kEnterKey), 2);
  EXPECT_EQ(platform.TakeKeyHits(kEnterKey), 0);
}

// A window close and SDL_QUIT in one batch merge into a single request, which taking it clears.
TEST_F(SdlEvents, TheCloseBoxAndQuitAreOneCloseRequest) {
  PushWindow(SDL_WINDOWEVENT_CLOSE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(platform.TakeCloseRequest(), 1);
  EXPECT_EQ(platform.TakeCloseRequest(), 0);
}

// WaitForButtonRelease blocks until the release comes from the other thread. Events met meanwhile
// are still recorded: the Escape hit and the close request. The exposure event does not end the
// wait.
TEST_F(SdlEvents, TheWaitForAReleaseSleepsUntilItAndCountsEscapeMeanwhile) {
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 40);
  ASSERT_EQ(platform.IsMouseButtonDown(kLeftButton), 1);
  // The 30 ms sleeps make it likely that the wait is already blocking when the events arrive.
  std::thread player([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    PushWindow(SDL_WINDOWEVENT_EXPOSED);  // shown again, the wait goes on
    PushKey(SDLK_ESCAPE);
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 590);
  });
  platform.WaitForButtonRelease(kLeftButton);
  player.join();
  EXPECT_EQ(platform.IsMouseButtonDown(kLeftButton), 0);
  EXPECT_EQ(platform.MousePosY(), 590);
  EXPECT_EQ(platform.TakeKeyHits(kEscapeKey), 1);
  EXPECT_EQ(platform.TakeCloseRequest(), 1);
}

// The window's surface, read back as our pixels.
std::vector<Pixel> Shown() {
  // Takes window ID 1 as the fixture's window. A missing window or surface gives an empty vector,
  // which cannot equal the frame's pixels.
  SDL_Window* window = SDL_GetWindowFromID(1);
  SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr) return {};
  std::vector<Pixel> pixels(static_cast<std::size_t>(surface->w) * surface->h);
  // Converts the surface's format into ABGR8888 with a row pitch of w*4, the byte layout this
  // comparison assumes for Pixel.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_ABGR8888, pixels.data(), surface->w * 4);
  for (Pixel& p : pixels) p |= 0xFF000000u;  // the surface keeps no alpha
  return pixels;
}

// The surface must match the frame in four cases: after the first full present, after a present
// where only two corner pixels changed, after a present with no change, and after an exposure
// event has been handled.
TEST_F(SdlEvents, EveryPresentLeavesTheWindowShowingTheFrame) {
  Canvas& frame = platform.Frame();
  EXPECT_EQ(Shown(), frame.Pixels()) << "black before the first frame";
  frame.SetDrawColour(10, 200, 30);
  frame.FillRect(0, 0, 900, 600);
  frame.SetDrawColour(250, 5, 90);
  frame.DrawTextAt(u"rows", 20, 570);
  platform.PresentFrame();
  EXPECT_EQ(Shown(), frame.Pixels());
  // Only a few rows differ from the last frame, on the first and last rows.
  frame.FillRect(0, 0, 1, 1);
  frame.FillRect(899, 599, 1, 1);
  platform.PresentFrame();
  EXPECT_EQ(Shown(), frame.Pixels());
  platform.PresentFrame();
  PushWindow(SDL_WINDOWEVENT_EXPOSED);
  // Taking the close request processes the pending exposure event before the surface is read.
  platform.TakeCloseRequest();
  EXPECT_EQ(Shown(), frame.Pixels());
}

}  // namespace
