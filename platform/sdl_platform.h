#pragma once

#include <optional>

#include "platform/frame_pacer.h"
#include "platform/platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

// The real window, on SDL2. Nothing outside platform/sdl_* sees SDL: only the
// frame's pixels, milliseconds and our own button and key codes cross over.
//
// SDL's events are taken only inside the input queries, and turned there, in
// their order, into the input state the queries report; presenting a frame
// touches no events.
class SdlPlatform : public Platform {
 public:
  SdlPlatform();
  // Closes the window and SDL; reached when EndProgram's ProgramEnded
  // unwinds main().
  ~SdlPlatform() override;

  bool OpenWindow(int width, int height, int depth, int rate, int flags) override;
  void PresentFrame() override;
  int IsMouseButtonDown(int button) override;
  int MousePosX() override;
  int MousePosY() override;
  int TakeKeyHits(int keyCode) override;
  int TakeCloseRequest() override;
  void FlushMouseButtons() override;
  void ShowStartupProblem(const std::string& message) override;

 private:
  void CloseWindow();
  // Takes every event SDL holds now and applies it to the input state.
  void ProcessEvents();
  void ApplyEvent(const SDL_Event& event);
  // Both buttons up and the key counts gone, as after switching programs.
  void DropInput();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int windowWidth_ = 0;
  int windowHeight_ = 0;

  SteadyPacingClock clock_;
  std::optional<FramePacer> pacer_;  // from the opening of the window

  bool leftHeld_ = false;
  bool rightHeld_ = false;
  int mouseX_ = 0;
  int mouseY_ = 0;
  int enterHits_ = 0;
  int escapeHits_ = 0;
  bool closeRequested_ = false;
};
