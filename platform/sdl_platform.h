#pragma once

#include "platform/platform.h"

// The real window, on SDL2. Nothing outside platform/sdl_* sees SDL.
class SdlPlatform : public Platform {
 public:
  SdlPlatform();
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
};
