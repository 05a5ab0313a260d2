#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One pixel, packed as 0xAABBGGRR: red in the low byte. The window backend
// uploads frames in exactly this packing, so no conversion happens on present.
using Pixel = std::uint32_t;

constexpr Pixel PackPixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  return static_cast<Pixel>(r) | (static_cast<Pixel>(g) << 8) | (static_cast<Pixel>(b) << 16) |
         (static_cast<Pixel>(a) << 24);
}
constexpr std::uint8_t PixelRed(Pixel p) { return static_cast<std::uint8_t>(p & 0xFF); }
constexpr std::uint8_t PixelGreen(Pixel p) { return static_cast<std::uint8_t>((p >> 8) & 0xFF); }
constexpr std::uint8_t PixelBlue(Pixel p) { return static_cast<std::uint8_t>((p >> 16) & 0xFF); }
constexpr std::uint8_t PixelAlpha(Pixel p) { return static_cast<std::uint8_t>(p >> 24); }

constexpr Pixel kTransparent = PackPixel(0, 0, 0, 0);

// A number no picture has had before in this run.
std::uint64_t NewImageGeneration();

// A picture with its handle: the point, in pixels from the top-left corner,
// that drawing places on the draw position. A default Image is "no image".
struct Image {
  int width = 0;
  int height = 0;
  double handleX = 0.0;
  double handleY = 0.0;
  bool masked = true;
  std::vector<Pixel> pixels;  // row by row, width * height
  // Tells the canvas that a picture at the same address is not the one it
  // drew before: new for every picture made, copied with it, renewed by a
  // grab. Whoever changes the pixels of a picture already drawn renews it.
  std::uint64_t generation = NewImageGeneration();

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A fully transparent image of the given size, handle at (0,0).
Image MakeBlankImage(int width, int height);

// The handle moves to the picture's centre, half pixels included (201 wide: 100.5).
void CentreImageHandle(Image& image);

// The masking rule for pictures that carry no alpha of their own: exactly
// black becomes fully transparent, every other colour fully opaque.
inline Pixel MaskBlack(Pixel p) {
  return (p & 0x00FFFFFFu) == 0 ? kTransparent : (p | 0xFF000000u);
}
