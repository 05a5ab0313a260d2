#pragma once

#include <string>
#include <vector>

#include "platform/image.h"

// The frame being drawn: an opaque RGB frame in memory that every drawing
// operation writes to, the same on every backend. Backends only present it.
// All primitives clip to the frame.
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<Pixel>& Pixels() const { return pixels_; }
  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Fills the whole frame with black.
  void ClearFrame();

  // Current colour of rectangles, lines, ovals and text; pictures are
  // multiplied by it. White at the start.
  void SetDrawColour(int red, int green, int blue);
  // Current rotation in degrees, clockwise on screen, about each item's own
  // drawing point. 0 at the start.
  void SetDrawRotation(double degrees);

  // Pixels x..x+w-1 by y..y+h-1.
  void FillRect(int x, int y, int w, int h);
  // One pixel wide, both end pixels included.
  void DrawLineSegment(int x1, int y1, int x2, int y2, int width = 1);
  // The ellipse inscribed in the rectangle x, y, w, h.
  void FillOval(int x, int y, int w, int h);
  // 8x16 cells from the top-left of the first character; codes 32..127 only,
  // any other character draws nothing and takes no room; only glyph pixels drawn.
  void DrawTextAt(const std::u16string& text, int x, int y);

  // The picture at its own size with its handle on (x, y), turned by the
  // current rotation about that point, colours multiplied by the current
  // colour; pixels with alpha below one half skipped, the rest replace.
  void DrawImageAt(const Image& image, int x, int y, int frame = 0);
  // The whole picture scaled to w x h, covering (-hx,-hy)..(w-hx,h-hy) about
  // (x, y): the handle offset is not scaled. Nearest picture pixel.
  void DrawImageStretched(const Image& image, int x, int y, int w, int h, int frame = 0);
  // Copies the image-sized rectangle at (x, y) of the frame into the image;
  // in a masked image pure black becomes transparent, the rest opaque.
  void GrabFrameRegion(Image& image, int x, int y, int frame = 0) const;

 private:
  bool IsUnturned() const { return cos_ == 1.0 && sin_ == 0.0; }
  Pixel Colour() const;
  // Pixels x0..x1 of row y, clipped.
  void FillSpan(long long y, long long x0, long long x1, Pixel colour);
  void PlotClipped(long long x, long long y, Pixel colour);
  void DrawLinePixels(long long x1, long long y1, long long x2, long long y2, Pixel colour);
  void DrawTextUpright(const std::u16string& text, int x, int y, Pixel colour);
  void DrawTextTurned(const std::u16string& text, int x, int y, Pixel colour);
  void DrawImageScaled(const Image& image, int x, int y, int w, int h);
  void BlitUpright(const Image& image, int x, int y);

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
  int red_ = 255;
  int green_ = 255;
  int blue_ = 255;
  double rotation_ = 0.0;
  // The rotation as used: exactly 0 or +-1 at quarter turns, so that those
  // turn pictures by a pure permutation of their pixels.
  double cos_ = 1.0;
  double sin_ = 0.0;
};
