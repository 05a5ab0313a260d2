/*
 * Shared half of every backend: the fixed 900x600 canvas and the input state. Each input query
 * runs the backend's ProcessEvents before reading InputState, and picture loading applies
 * auto-centring and keeps a running pixel total.
 */
#include "platform/platform.h"

#include "platform/text_file.h"

Platform::Platform() : frame_(kWindowWidth, kWindowHeight), input_(kWindowWidth, kWindowHeight) {}

int Platform::IsMouseButtonDown(int button) {
  ProcessEvents();
  return input_.IsMouseButtonDown(button);
}

int Platform::MousePosX() {
  ProcessEvents();
  return input_.MousePosX();
}

int Platform::MousePosY() {
  ProcessEvents();
  return input_.MousePosY();
}

int Platform::TakeKeyHits(int keyCode) {
  ProcessEvents();
  return input_.TakeKeyHits(keyCode);
}

int Platform::TakeCloseRequest() {
  ProcessEvents();
  return input_.TakeCloseRequest();
}

void Platform::FlushMouseButtons() {
  ProcessEvents();
  input_.FlushMouseButtons();
}

void Platform::WaitForButtonRelease(int button) {
  // Each pass goes through the virtual IsMouseButtonDown, so events are processed on every poll.
  while (IsMouseButtonDown(button) != 0) {
  }
}

void Platform::EndProgram(int exitCode) { throw ProgramEnded{exitCode}; }

ImageLoad Platform::LoadMaskedImage(const std::string& path, int /*flags*/) {
  // Every picture of the program is loaded masked and unsmoothed; the flags
  // ask for nothing else.
  ImageLoad load = LoadPngFile(NativePath(path), picturePixels_);
  // A failed load adds nothing to the total.
  if (!load.Loaded()) return load;
  // The new total is what the next LoadPngFile is given.
  picturePixels_ += load.image.pixels.size();
  if (autoCentre_) CentreImageHandle(load.image);
  return load;
}

Image Platform::CreateGrabImage(int width, int height, int /*frames*/, int flags) {
  Image image = MakeBlankImage(width, height);
  // Only bit 1 of flags is read: it chooses masking.
  image.masked = (flags & 1) != 0;
  if (autoCentre_) CentreImageHandle(image);
  return image;
}
