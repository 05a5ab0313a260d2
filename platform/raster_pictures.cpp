// Pictures: masked, tinted, turned and stretched by nearest-pixel sampling,
// and the grab of a frame region into a picture.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/raster.h"
#include "platform/turned_item.h"

using raster_detail::Along;
using raster_detail::ForEachRun;
using raster_detail::TurnedItem;

namespace {

constexpr Pixel kOpaqueBits = 0xFF000000u;
// Alpha is the top byte, so the pixels with alpha of one half (128) or more
// are exactly those at or above this value.
constexpr Pixel kHalfAlpha = 0x80000000u;
// Handles beyond this put any picture far off the frame; the upright blit
// leaves them to the general path, which needs no integer offset.
constexpr double kLargeHandle = 1e9;

bool IsDrawn(Pixel p) { return p >= kHalfAlpha; }

// The current colour as a multiplier of picture colours: c * k / 255 per
// channel, so white leaves a picture as it is.
struct Tint {
  int red;
  int green;
  int blue;

  bool IsWhite() const { return red == 255 && green == 255 && blue == 255; }
  Pixel Apply(Pixel p) const {
    return PackPixel(static_cast<std::uint8_t>(PixelRed(p) * red / 255),
                     static_cast<std::uint8_t>(PixelGreen(p) * green / 255),
                     static_cast<std::uint8_t>(PixelBlue(p) * blue / 255));
  }
};

// A picture whose vector is shorter than its size says is not drawn: reading
// it would run past the end.
bool HasPixels(const Image& image) {
  return !image.IsEmpty() && image.pixels.size() >= static_cast<std::size_t>(image.width) *
                                                        static_cast<std::size_t>(image.height);
}

// With its handle on whole or half pixels an unturned, unscaled picture lands
// on whole frame pixels, each frame pixel showing one picture pixel.
bool IsOnHalfPixel(double handle) {
  const double twice = handle * 2.0;
  return std::abs(handle) < kLargeHandle && std::floor(twice) == twice;
}

void BlitRowMasked(Pixel* dst, const Pixel* src, int n) {
  for (int i = 0; i < n; ++i) {
    const Pixel p = src[i];
    // Stored unconditionally so that the compiler can vectorise the loop.
    dst[i] = IsDrawn(p) ? (p | kOpaqueBits) : dst[i];
  }
}

void BlitRowTinted(Pixel* dst, const Pixel* src, int n, const Tint& tint) {
  for (int i = 0; i < n; ++i) {
    if (IsDrawn(src[i])) dst[i] = tint.Apply(src[i]);
  }
}

// Picture coordinates in 32.32 fixed point.
constexpr double kFixedOne = 4294967296.0;
long long ToFixed(double coordinate) { return static_cast<long long>(coordinate * kFixedOne); }

// One picture axis of a run: the fixed-point coordinate at the run's first
// pixel and its step per frame pixel (the same for every run of an item).
// The start is nudged, by far less than a pixel, so that the run's last pixel
// stays inside the picture too however the step rounded; at quarter turns the
// coordinates are whole or half numbers and the steps whole ones, exact in
// fixed point, so nothing is nudged there.
long long RunStart(double first, long long step, int steps, int size) {
  const long long last = (static_cast<long long>(size) << 32) - 1;
  long long start = std::clamp(ToFixed(first), 0LL, last);
  const long long end = start + step * steps;
  if (end > last) start -= end - last;
  if (end < 0) start -= end;
  return start;
}

// Nearest picture pixel for every frame pixel of a run. The exact test has
// put every pixel centre of the run inside the item; (s, t) are in drawn
// pixels and scaleS, scaleT take them to picture pixels.
template <bool kWhite>
void SampleRun(Pixel* row, int x0, int x1, double rowS, double rowT, const TurnedItem& item,
               const Image& image, double scaleS, double scaleT, const Tint& tint) {
  const long long stepS = ToFixed(item.StepS() * scaleS);
  const long long stepT = ToFixed(item.StepT() * scaleT);
  long long s = RunStart(Along(rowS, x0, item.StepS()) * scaleS, stepS, x1 - x0, image.width);
  long long t = RunStart(Along(rowT, x0, item.StepT()) * scaleT, stepT, x1 - x0, image.height);
  const Pixel* src = image.pixels.data();
  const auto width = static_cast<std::size_t>(image.width);
  constexpr long long kFraction = 0xFFFFFFFFLL;
  if ((stepS & kFraction) == 0 && (stepT & kFraction) == 0) {
    // Whole-pixel steps (quarter turns, and the rows of a picture squashed
    // upright): the picture pixel moves by a fixed stride.
    const long long stride = (stepS >> 32) + (stepT >> 32) * image.width;
    long long index = (t >> 32) * image.width + (s >> 32);
    for (int px = x0; px <= x1; ++px, index += stride) {
      const Pixel p = src[index];
      if (IsDrawn(p)) row[px] = kWhite ? (p | kOpaqueBits) : tint.Apply(p);
    }
    return;
  }
  for (int px = x0; px <= x1; ++px, s += stepS, t += stepT) {
    const Pixel p = src[static_cast<std::size_t>(t >> 32) * width + static_cast<std::size_t>(s >> 32)];
    if (IsDrawn(p)) row[px] = kWhite ? (p | kOpaqueBits) : tint.Apply(p);
  }
}

}  // namespace

void Raster::DrawImageScaled(const Image& image, int x, int y, int w, int h) {
  if (!HasPixels(image) || w <= 0 || h <= 0) return;
  if (!std::isfinite(image.handleX) || !std::isfinite(image.handleY)) return;
  const bool unscaled = w == image.width && h == image.height;
  if (unscaled && IsUnturned() && IsOnHalfPixel(image.handleX) && IsOnHalfPixel(image.handleY)) {
    BlitUpright(image, x, y);
    return;
  }
  // The drawn size is w x h about the handle, which is not scaled; picture
  // pixel = drawn coordinate * picture size / drawn size.
  const TurnedItem item{double(w), double(h), image.handleX, image.handleY,
                        double(x), double(y), cos_,         sin_};
  const double scaleS = double(image.width) / w;
  const double scaleT = double(image.height) / h;
  const Tint tint{red_, green_, blue_};
  const bool white = tint.IsWhite();
  ForEachRun(item, width_, height_, [&](int py, int x0, int x1, double rowS, double rowT) {
    Pixel* row = pixels_.data() + static_cast<std::size_t>(py) * width_;
    if (white) {
      SampleRun<true>(row, x0, x1, rowS, rowT, item, image, scaleS, scaleT, tint);
    } else {
      SampleRun<false>(row, x0, x1, rowS, rowT, item, image, scaleS, scaleT, tint);
    }
  });
}

void Raster::BlitUpright(const Image& image, int x, int y) {
  // Frame column px shows the picture column whose span holds the pixel
  // centre: floor(px + 0.5 - x + hx) = px - left, with a whole-number left.
  const long long left = x - static_cast<long long>(std::floor(image.handleX + 0.5));
  const long long top = y - static_cast<long long>(std::floor(image.handleY + 0.5));
  const long long x0 = std::max(left, 0LL);
  const long long x1 = std::min(left + image.width, static_cast<long long>(width_));
  const long long y0 = std::max(top, 0LL);
  const long long y1 = std::min(top + image.height, static_cast<long long>(height_));
  if (x0 >= x1 || y0 >= y1) return;
  const Tint tint{red_, green_, blue_};
  const bool white = tint.IsWhite();
  const int n = static_cast<int>(x1 - x0);
  for (long long py = y0; py < y1; ++py) {
    const Pixel* src = image.pixels.data() + static_cast<std::size_t>((py - top) * image.width + (x0 - left));
    Pixel* dst = pixels_.data() + static_cast<std::size_t>(py * width_ + x0);
    if (white) {
      BlitRowMasked(dst, src, n);
    } else {
      BlitRowTinted(dst, src, n, tint);
    }
  }
}

void Raster::GrabFrameRegion(Image& image, int x, int y) const {
  if (image.IsEmpty()) return;
  const auto width = static_cast<std::size_t>(image.width);
  image.pixels.assign(width * static_cast<std::size_t>(image.height), kTransparent);
  const long long x0 = std::max(static_cast<long long>(x), 0LL);
  const long long x1 = std::min(static_cast<long long>(x) + image.width, static_cast<long long>(width_));
  const long long y0 = std::max(static_cast<long long>(y), 0LL);
  const long long y1 = std::min(static_cast<long long>(y) + image.height, static_cast<long long>(height_));
  for (long long py = y0; py < y1; ++py) {
    Pixel* dst = image.pixels.data() + static_cast<std::size_t>(py - y) * width;
    for (long long px = x0; px < x1; ++px) {
      const Pixel p = At(static_cast<int>(px), static_cast<int>(py));
      dst[px - x] = image.masked ? MaskBlack(p) : (p | kOpaqueBits);
    }
  }
}
