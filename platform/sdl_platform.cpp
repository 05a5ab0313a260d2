#include "platform/sdl_platform.h"

#include <cstdio>

// Placeholder until the SDL backend lands.
SdlPlatform::SdlPlatform() = default;
SdlPlatform::~SdlPlatform() = default;
bool SdlPlatform::OpenWindow(int, int, int, int, int) {
  SetProblem("no window backend built yet");
  return false;
}
void SdlPlatform::PresentFrame() {}
int SdlPlatform::IsMouseButtonDown(int) { return 0; }
int SdlPlatform::MousePosX() { return 0; }
int SdlPlatform::MousePosY() { return 0; }
int SdlPlatform::TakeKeyHits(int) { return 0; }
int SdlPlatform::TakeCloseRequest() { return 0; }
void SdlPlatform::FlushMouseButtons() {}
void SdlPlatform::ShowStartupProblem(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
}
