#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/frame_pacer.h"
#include "platform/platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

// The real window, on SDL2. Nothing outside platform/sdl_* sees SDL: only the
// frame's pixels, milliseconds and our own button and key codes cross over.
//
// SDL's events are taken only inside the input queries (and the wait for a
// release), and turned there, in their order, into calls on the input state;
// presenting a frame touches no events.
//
// Frames go to the window's own surface, without a GL renderer (shared
// memory on X11, GDI on Windows); only where the window has no surface does
// a renderer's streaming texture take its place. Only the rows that differ
// from the frame last shown are copied and shown.
class SdlPlatform : public Platform {
 public:
  SdlPlatform();
  // Closes the window and SDL; reached when EndProgram's ProgramEnded
  // unwinds main().
  ~SdlPlatform() override;

  bool OpenWindow(int width, int height, int depth, int rate, int flags) override;
  void PresentFrame() override;
  void WaitForButtonRelease(int button) override;
  void ShowStartupProblem(const std::string& message) override;

 private:
  void CloseWindow();
  // The stand-in where the window has no surface: a renderer and its
  // streaming texture.
  bool OpenTexture();
  bool CreateTexture();
  // Takes every event SDL holds now and applies it to the input state.
  void ProcessEvents() override;
  void ApplyEvent(const SDL_Event& event);
  // Copies rows top..bottom-1 of a frame to the window, not yet shown (all
  // of them to a new window surface, which widens the range); false if
  // there is nothing to copy them to.
  bool CopyRows(const Pixel* frame, int& top, int& bottom);
  // Shows rows top..bottom-1 of what was copied.
  void ShowRows(int top, int bottom);
  // The window shows the frame last shown once more, all of it: after it
  // was uncovered, or its renderer lost its textures.
  void ShowAgain();
  // Black, before the first frame.
  void ShowBlack();

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's, as last copied to
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;

  SteadyPacingClock clock_;
  std::optional<FramePacer> pacer_;  // from the opening of the window
  std::optional<std::int64_t> lastPump_;  // when SDL last looked for events

  // The frame as last shown (none yet while empty), and the canvas version
  // it was taken at.
  std::vector<Pixel> shown_;
  std::optional<std::uint64_t> shownVersion_;
};
