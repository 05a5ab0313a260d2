#pragma once

#include <string>

#include "platform/image.h"

// What loading a picture gave: the picture, or what went wrong with it.
struct ImageLoad {
  Image image;          // empty when loading failed
  std::string problem;  // empty on success, else e.g. "file not found"
  bool Loaded() const { return problem.empty(); }
};

// Decodes a PNG file to 8-bit RGBA, masked: a picture without an alpha
// channel or a tRNS chunk gets pure black transparent and every other pixel
// opaque; one with alpha or tRNS keeps its own. Handle at (0,0). Never
// aborts: a missing, unreadable, oversized or corrupt file gives a problem.
ImageLoad LoadPngFile(const std::string& path);

// Writes 8-bit RGBA pixels as a PNG file; false with nothing left behind on failure.
bool SavePngFile(const std::string& path, const Image& image);
// The same, colours only: an RGB PNG without alpha, so that a loader keys
// its pure black as transparent. The pixels' alpha is dropped.
bool SavePngFileRgb(const std::string& path, const Image& image);
