#include "platform/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kCaption = "Chit Board";
// How long one sleep for the next event may last while a button is held.
// Events end it at once; the bound only caps a wake-up that went missing.
constexpr int kReleaseWaitMs = 250;
// Asking the window system for events costs some system calls each time.
constexpr std::int64_t kPumpGapMicros = 1000;
// Our Pixel packing, red in the low byte.
constexpr Uint32 kFramePixelFormat = SDL_PIXELFORMAT_ABGR8888;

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
  if (window_ != nullptr) SDL_DestroyWindow(window_);  // and its surface
  texture_ = nullptr;
  renderer_ = nullptr;
  surface_ = nullptr;
  window_ = nullptr;
}

bool SdlPlatform::OpenWindow(int width, int height, int /*depth*/, int rate, int /*flags*/) {
  // The window's surface as it is, not a GL texture behind it: nothing of
  // Mesa is loaded, and a frame reaches the screen through shared memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // For the renderer that stands in where there is no window surface:
  // pacing is ours, by sleeping, and pixels stay sharp.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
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
  // SDL opens the session bus only for what this program leaves alone (an
  // input method for typed text, holding off the screen saver). Where no
  // bus is named, libdbus would start a search for one, even a new bus
  // daemon; an address it cannot use makes it give up at once. Elsewhere
  // the variable means nothing.
  SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);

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
  if (SDL_GetWindowSurface(window_) == nullptr && !OpenTexture()) return fail();
  // No text is typed into this program; without text input no input method
  // stands between the keys and their events.
  SDL_StopTextInput();

  // Black until the first frame, instead of whatever the screen held.
  ShowBlack();

  if (rate > 0) {
    pacer_.emplace(clock_, rate);
    pacer_->Start();
  }
  return true;
}

bool SdlPlatform::OpenTexture() {
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  return renderer_ != nullptr && CreateTexture();
}

bool SdlPlatform::CreateTexture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, kFramePixelFormat, SDL_TEXTUREACCESS_STREAMING,
                               Frame().Width(), Frame().Height());
  if (texture_ == nullptr) return false;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return true;
}

void SdlPlatform::PresentFrame() {
  if (window_ == nullptr) return;
  const Canvas& frame = Frame();
  const auto width = static_cast<std::size_t>(frame.Width());
  const Pixel* now = frame.Pixels().data();
  // Only rows that differ from those on the screen are copied and shown;
  // a frame the canvas did not draw again differs in none.
  int top = 0;
  int bottom = shown_.empty() ? frame.Height() : 0;
  if (!shown_.empty() && frame.Version() != shownVersion_) {
    const auto rowDiffers = [&](int y) {
      const std::size_t at = static_cast<std::size_t>(y) * width;
      return std::memcmp(now + at, shown_.data() + at, width * sizeof(Pixel)) != 0;
    };
    bottom = frame.Height();
    while (top < bottom && !rowDiffers(top)) ++top;
    while (bottom > top && !rowDiffers(bottom - 1)) --bottom;
  }
  int copiedTop = top;
  int copiedBottom = bottom;
  const bool copied = bottom > top && CopyRows(now, copiedTop, copiedBottom);
  // The frame is ready before the sleep and shown right after it, so frames
  // reach the screen at their target times, evenly spaced, however long
  // each took to draw; an unchanged frame still takes its time.
  if (pacer_) pacer_->WaitForFrameTime();
  if (copied) ShowRows(copiedTop, copiedBottom);
  // Kept once the frame is on the screen: the first copy is the first touch
  // of its memory, which need not delay the first frame.
  if (shown_.empty()) {
    shown_.assign(now, now + width * frame.Height());
  } else {
    std::copy(now + top * width, now + bottom * width, shown_.begin() + static_cast<std::ptrdiff_t>(top * width));
  }
  shownVersion_ = frame.Version();
}

bool SdlPlatform::CopyRows(const Pixel* frame, int& top, int& bottom) {
  const int width = Frame().Width();
  const Pixel* rows = frame + static_cast<std::size_t>(top) * width;
  const int pitch = width * static_cast<int>(sizeof(Pixel));
  if (renderer_ != nullptr) {
    const SDL_Rect band{0, top, width, bottom - top};
    return texture_ != nullptr && SDL_UpdateTexture(texture_, &band, rows, pitch) == 0;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return false;
  if (surface != surface_) {
    // A new surface holds nothing of ours yet.
    surface_ = surface;
    top = 0;
    bottom = Frame().Height();
    return CopyRows(frame, top, bottom);
  }
  const int last = std::min(bottom, surface->h);
  if (top >= last) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  // One pass from our packing into the surface's, whatever that is.
  auto* target = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(top) * surface->pitch;
  const int converted = SDL_ConvertPixels(std::min(width, surface->w), last - top, kFramePixelFormat,
                                          rows, pitch, surface->format->format, target, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  bottom = last;
  return converted == 0;
}

void SdlPlatform::ShowRows(int top, int bottom) {
  if (renderer_ != nullptr) {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return;
  }
  const SDL_Rect band{0, top, Frame().Width(), bottom - top};
  SDL_UpdateWindowSurfaceRects(window_, &band, 1);
}

void SdlPlatform::ShowAgain() {
  if (shown_.empty()) {
    ShowBlack();
    return;
  }
  int top = 0;
  int bottom = Frame().Height();
  if (!CopyRows(shown_.data(), top, bottom)) return;
  if (renderer_ != nullptr) {
    ShowRows(top, bottom);
  } else {
    SDL_UpdateWindowSurface(window_);
  }
}

void SdlPlatform::ShowBlack() {
  if (renderer_ != nullptr) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  surface_ = surface;
  SDL_UpdateWindowSurface(window_);
}

void SdlPlatform::WaitForButtonRelease(int button) {
  for (;;) {
    ProcessEvents();
    if (Input().IsMouseButtonDown(button) == 0) return;
    // Sleeps until SDL has an event, leaving it queued for ProcessEvents.
    SDL_WaitEventTimeout(nullptr, kReleaseWaitMs);
  }
}

void SdlPlatform::ProcessEvents() {
  if (window_ == nullptr) return;
  // One batch: what has arrived by now, applied in order, so that a press
  // and its release in the same batch leave the button up. A frame asks a
  // dozen times within some microseconds; asking the window system again
  // within a millisecond is left out, as if its events had come a moment
  // later (what SDL already holds, say after a wait, is still taken).
  const std::int64_t now = clock_.NowMicros();
  if (!lastPump_ || now - *lastPump_ >= kPumpGapMicros) {
    SDL_PumpEvents();
    lastPump_ = now;
  }
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    ApplyEvent(event);
  }
}

void SdlPlatform::ApplyEvent(const SDL_Event& event) {
  InputState& input = Input();
  const auto ourButton = [](Uint8 button) {
    return button == SDL_BUTTON_LEFT ? kLeftButton : button == SDL_BUTTON_RIGHT ? kRightButton : 0;
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      input.MoveCursor(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      input.PressButton(ourButton(event.button.button), event.button.x, event.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      input.ReleaseButton(ourButton(event.button.button), event.button.x, event.button.y);
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat != 0) break;  // a held key counts once
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
        input.HitKey(kEnterKey);
      } else if (event.key.keysym.sym == SDLK_ESCAPE) {
        input.HitKey(kEscapeKey);
      }
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          input.SwitchFocus();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          input.RequestClose();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          // Uncovered: what was shown is shown again at once, also while a
          // button is held and no frame is drawn.
          ShowAgain();
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_DEVICE_RESET:
      // The renderer's textures are gone; the stand-in needs a new one.
      if (renderer_ != nullptr && CreateTexture()) ShowAgain();
      break;
    case SDL_RENDER_TARGETS_RESET:
      if (renderer_ != nullptr) ShowAgain();
      break;
    case SDL_QUIT:  // also follows the close of our only window
      input.RequestClose();
      break;
    default:
      break;
  }
}

void SdlPlatform::ShowStartupProblem(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  // Fails quietly where there is no desktop to show it on; the line above
  // has said it then.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kCaption, message.c_str(), window_);
}
