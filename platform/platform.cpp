#include "platform/platform.h"

#include "platform/text_file.h"

Platform::Platform() : frame_(kWindowWidth, kWindowHeight) {}

void Platform::EndProgram(int exitCode) { throw ProgramEnded{exitCode}; }

ImageLoad Platform::LoadMaskedImage(const std::string& path, int /*flags*/) {
  // Every picture of the program is loaded masked and unsmoothed; the flags
  // ask for nothing else.
  ImageLoad load = LoadPngFile(NativePath(path), picturePixels_);
  if (!load.Loaded()) return load;
  picturePixels_ += load.image.pixels.size();
  if (autoCentre_) CentreImageHandle(load.image);
  return load;
}

Image Platform::CreateGrabImage(int width, int height, int /*frames*/, int flags) {
  Image image = MakeBlankImage(width, height);
  image.masked = (flags & 1) != 0;
  if (autoCentre_) CentreImageHandle(image);
  return image;
}
