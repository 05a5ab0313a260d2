#pragma once

#include <string_view>
#include <vector>

#include "platform/image.h"

// The rasteriser: an opaque RGB frame in memory and the primitives that draw
// into it at once. Every primitive clips to the frame, and every one writes
// each pixel it covers with a value that depends only on its arguments, the
// current colour and rotation and the picture, never on the pixel below: the
// canvas relies on that to skip a frame that repeats the last one.
class Raster {
 public:
  Raster(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<Pixel>& Pixels() const { return pixels_; }
  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  void ClearFrame();
  void SetDrawColour(int red, int green, int blue);
  void SetDrawRotation(double degrees);

  void FillRect(int x, int y, int w, int h);
  void DrawLineSegment(int x1, int y1, int x2, int y2);
  void FillOval(int x, int y, int w, int h);
  void DrawTextAt(std::u16string_view text, int x, int y);
  void DrawImageScaled(const Image& image, int x, int y, int w, int h);
  void GrabFrameRegion(Image& image, int x, int y) const;

 private:
  bool IsUnturned() const { return cos_ == 1.0 && sin_ == 0.0; }
  Pixel Colour() const;
  // Pixels x0..x1 of row y, clipped.
  void FillSpan(long long y, long long x0, long long x1, Pixel colour);
  void PlotClipped(long long x, long long y, Pixel colour);
  void DrawLinePixels(long long x1, long long y1, long long x2, long long y2, Pixel colour);
  void DrawTextUpright(std::u16string_view text, int x, int y, Pixel colour);
  void DrawTextTurned(std::u16string_view text, int x, int y, Pixel colour);
  void BlitUpright(const Image& image, int x, int y);

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
  int red_ = 255;
  int green_ = 255;
  int blue_ = 255;
  // The rotation as used: exactly 0 or +-1 at quarter turns, so that those
  // turn pictures by a pure permutation of their pixels.
  double cos_ = 1.0;
  double sin_ = 0.0;
};
