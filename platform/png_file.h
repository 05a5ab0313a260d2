#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/image.h"

// What a game folder may hold: its pictures together at most 16 megapixels
// (the sample folder has under one; a background and chits drawn at four
// times their size still fit), none wider or taller than 16384 pixels. The
// limit holds for the folder, not per picture, because every picture stays
// in memory for the whole run.
constexpr std::size_t kPicturePixelsMax = std::size_t{1} << 24;
constexpr std::uint32_t kPictureSideMax = 16384;

// What loading a picture gave: the picture, or what went wrong with it.
struct ImageLoad {
  Image image;          // empty when loading failed
  std::string problem;  // empty on success, else e.g. "file not found"
  bool Loaded() const { return problem.empty(); }
};

// Decodes a PNG file to 8-bit RGBA, masked: a picture without an alpha
// channel or a tRNS chunk gets pure black transparent and every other pixel
// opaque; one with alpha or tRNS keeps its own. Handle at (0,0). Never
// aborts or throws: a missing, unreadable, oversized or corrupt file, or a
// picture there is no memory for, gives a problem. `pixelsTaken` is what the
// pictures loaded before it hold, counted against kPicturePixelsMax.
ImageLoad LoadPngFile(const std::string& path, std::size_t pixelsTaken = 0);

// Writes 8-bit RGBA pixels as a PNG file; false with nothing left behind on failure.
bool SavePngFile(const std::string& path, const Image& image);
// The same, colours only: an RGB PNG without alpha, so that a loader keys
// its pure black as transparent. The pixels' alpha is dropped.
bool SavePngFileRgb(const std::string& path, const Image& image);
