#include "platform/sdl_platform.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kCaption = "Chit Board";

// Without a desktop SDL 2.26 falls back to drivers that draw nowhere; a
// window there would open "successfully" and wait unseen for a click that
// can never come. Unless asked for by name (SDL_VIDEODRIVER), they count as
// no display at all.
bool IsInvisibleVideoDriver(const char* driver) {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && asked[0] != '\0') return false;
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
         std::strcmp(driver, "dummy") == 0;
}

}  // namespace

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
  CloseWindow();
  SDL_Quit();
}

void SdlPlatform::CloseWindow() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

bool SdlPlatform::OpenWindow(int width, int height, int /*depth*/, int rate, int /*flags*/) {
  // Pacing is ours, by sleeping; waiting for the retrace would add to it.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // Should the output ever be larger than the frame, pixels stay sharp.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // A press inside the window keeps the cursor reported beyond its edges
  // until the release (SDL's default, which the click areas rely on).
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  // SDL would turn Ctrl-C and SIGTERM into a close request, which the
  // start screen does not look at; let them end the process as usual.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A board helper waits for the player for long stretches: let the
  // screen saver come, and leave desktop compositing alone (a windowed
  // tool, not a game that wants every frame straight to the screen).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const auto fail = [this] {
    SetProblem(SDL_GetError());
    CloseWindow();
    return false;
  };
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail();
  const char* driver = SDL_GetCurrentVideoDriver();
  if (IsInvisibleVideoDriver(driver)) {
    SDL_SetError("no display to show a window on (only SDL's \"%s\" video driver started)",
                 driver != nullptr ? driver : "");
    return fail();
  }
  window_ = SDL_CreateWindow(kCaption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_SHOWN);
  if (window_ == nullptr) return fail();
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) return fail();
  // ABGR8888 is our Pixel packing (red in the low byte): frames upload as they are.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                               Frame().Width(), Frame().Height());
  if (texture_ == nullptr) return fail();
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  windowWidth_ = width;
  windowHeight_ = height;
  // No text is typed into this program; without text input no input method
  // stands between the keys and their events.
  SDL_StopTextInput();

  // Black until the first frame, instead of whatever the screen held.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);

  if (rate > 0) {
    pacer_.emplace(clock_, rate);
    pacer_->Start();
  }
  return true;
}

void SdlPlatform::PresentFrame() {
  if (renderer_ == nullptr) return;
  const Canvas& frame = Frame();
  SDL_UpdateTexture(texture_, nullptr, frame.Pixels().data(),
                    frame.Width() * static_cast<int>(sizeof(Pixel)));
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  // The frame is ready before the sleep and shown right after it, so frames
  // reach the screen at their target times, evenly spaced, however long
  // each took to draw.
  if (pacer_) pacer_->WaitForFrameTime();
  SDL_RenderPresent(renderer_);
}

void SdlPlatform::ProcessEvents() {
  if (window_ == nullptr) return;
  // One batch: what has arrived by now, applied in order, so that a press
  // and its release in the same batch leave the button up.
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    ApplyEvent(event);
  }
}

void SdlPlatform::DropInput() {
  leftHeld_ = false;
  rightHeld_ = false;
  enterHits_ = 0;
  escapeHits_ = 0;
}

void SdlPlatform::ApplyEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      mouseX_ = event.motion.x;
      mouseY_ = event.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      mouseX_ = event.button.x;
      mouseY_ = event.button.y;
      bool* held = event.button.button == SDL_BUTTON_LEFT    ? &leftHeld_
                   : event.button.button == SDL_BUTTON_RIGHT ? &rightHeld_
                                                             : nullptr;
      if (held == nullptr) break;
      if (event.type == SDL_MOUSEBUTTONUP) {
        *held = false;
      } else if (mouseX_ >= 0 && mouseX_ < windowWidth_ && mouseY_ >= 0 && mouseY_ < windowHeight_) {
        // While the mouse is captured, presses outside the window reach us
        // too; only those made on the window count.
        *held = true;
      }
      break;
    }
    case SDL_KEYDOWN:
      if (event.key.repeat != 0) break;  // a held key counts once
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) ++enterHits_;
      if (event.key.keysym.sym == SDLK_ESCAPE) ++escapeHits_;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
          event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        DropInput();
      } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        closeRequested_ = true;
      }
      break;
    case SDL_QUIT:  // also follows the close of our only window
      closeRequested_ = true;
      break;
    default:
      break;
  }
}

int SdlPlatform::IsMouseButtonDown(int button) {
  ProcessEvents();
  if (button == kLeftButton) return leftHeld_ ? 1 : 0;
  if (button == kRightButton) return rightHeld_ ? 1 : 0;
  return 0;
}

int SdlPlatform::MousePosX() {
  ProcessEvents();
  return mouseX_;
}

int SdlPlatform::MousePosY() {
  ProcessEvents();
  return mouseY_;
}

int SdlPlatform::TakeKeyHits(int keyCode) {
  ProcessEvents();
  int* hits = keyCode == kEnterKey ? &enterHits_ : keyCode == kEscapeKey ? &escapeHits_ : nullptr;
  if (hits == nullptr) return 0;
  const int taken = *hits;
  *hits = 0;
  return taken;
}

int SdlPlatform::TakeCloseRequest() {
  ProcessEvents();
  const bool requested = closeRequested_;
  closeRequested_ = false;
  return requested ? 1 : 0;
}

void SdlPlatform::FlushMouseButtons() {
  ProcessEvents();
  // A button still down stays unseen: its release finds it up already, and
  // only a new press makes it held again.
  leftHeld_ = false;
  rightHeld_ = false;
}

void SdlPlatform::ShowStartupProblem(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  // Fails quietly where there is no desktop to show it on; the line above
  // has said it then.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kCaption, message.c_str(), window_);
}
