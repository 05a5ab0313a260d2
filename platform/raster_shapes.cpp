// Clearing, the current colour and rotation, rectangles, lines and discs.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "platform/raster.h"
#include "platform/turned_item.h"

using raster_detail::Along;
using raster_detail::ForEachRun;
using raster_detail::TurnedItem;

namespace {

constexpr Pixel kBlack = PackPixel(0, 0, 0);
constexpr double kPi = 3.14159265358979323846;

int ClampChannel(int c) { return std::clamp(c, 0, 255); }

}  // namespace

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, kBlack) {}

void Raster::ClearFrame() { std::fill(pixels_.begin(), pixels_.end(), kBlack); }

void Raster::SetDrawColour(int red, int green, int blue) {
  red_ = ClampChannel(red);
  green_ = ClampChannel(green);
  blue_ = ClampChannel(blue);
}

Pixel Raster::Colour() const {
  return PackPixel(static_cast<std::uint8_t>(red_), static_cast<std::uint8_t>(green_),
                   static_cast<std::uint8_t>(blue_));
}

void Raster::SetDrawRotation(double degrees) {
  // A rotation that is no number would make every coordinate none either.
  double turn = std::fmod(std::isfinite(degrees) ? degrees : 0.0, 360.0);
  if (turn < 0.0) turn += 360.0;
  if (turn == 0.0 || turn == 360.0) {
    cos_ = 1.0;
    sin_ = 0.0;
  } else if (turn == 90.0) {
    cos_ = 0.0;
    sin_ = 1.0;
  } else if (turn == 180.0) {
    cos_ = -1.0;
    sin_ = 0.0;
  } else if (turn == 270.0) {
    cos_ = 0.0;
    sin_ = -1.0;
  } else {
    const double radians = turn * kPi / 180.0;
    cos_ = std::cos(radians);
    sin_ = std::sin(radians);
  }
}

void Raster::FillSpan(long long y, long long x0, long long x1, Pixel colour) {
  if (y < 0 || y >= height_) return;
  x0 = std::max(x0, 0LL);
  x1 = std::min(x1, static_cast<long long>(width_) - 1);
  if (x0 > x1) return;
  const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y * width_);
  std::fill(row + x0, row + x1 + 1, colour);
}

void Raster::PlotClipped(long long x, long long y, Pixel colour) {
  if (x >= 0 && x < width_ && y >= 0 && y < height_) {
    pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
  }
}

void Raster::FillRect(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  const Pixel colour = Colour();
  if (IsUnturned()) {
    const long long y0 = std::max(static_cast<long long>(y), 0LL);
    const long long y1 = std::min(static_cast<long long>(y) + h, static_cast<long long>(height_));
    for (long long py = y0; py < y1; ++py) {
      FillSpan(py, x, static_cast<long long>(x) + w - 1, colour);
    }
    return;
  }
  const TurnedItem item{double(w), double(h), 0.0, 0.0, double(x), double(y), cos_, sin_};
  ForEachRun(item, width_, height_,
             [&](int py, int x0, int x1, double, double) { FillSpan(py, x0, x1, colour); });
}

void Raster::DrawLineSegment(int x1, int y1, int x2, int y2) {
  // Every line is one pixel wide. Turned, the far end swings about the first.
  long long endX = x2;
  long long endY = y2;
  if (!IsUnturned()) {
    const double u = static_cast<double>(x2) - x1;
    const double v = static_cast<double>(y2) - y1;
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    endX = std::llround(std::clamp(x1 + u * cos_ - v * sin_, kLow, kHigh));
    endY = std::llround(std::clamp(y1 + u * sin_ + v * cos_, kLow, kHigh));
  }
  DrawLinePixels(x1, y1, endX, endY, Colour());
}

void Raster::DrawLinePixels(long long x1, long long y1, long long x2, long long y2, Pixel colour) {
  if (y1 == y2) {
    FillSpan(y1, std::min(x1, x2), std::max(x1, x2), colour);
    return;
  }
  if (x1 == x2) {
    const long long top = std::max(std::min(y1, y2), 0LL);
    const long long bottom = std::min(std::max(y1, y2), static_cast<long long>(height_) - 1);
    for (long long py = top; py <= bottom; ++py) PlotClipped(x1, py, colour);
    return;
  }
  const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
  const long long majorStart = xMajor ? x1 : y1;
  const long long minorStart = xMajor ? y1 : x1;
  const long long majorDelta = xMajor ? x2 - x1 : y2 - y1;
  const long long minorDelta = xMajor ? y2 - y1 : x2 - x1;
  const long long majorStep = majorDelta > 0 ? 1 : -1;
  const long long minorStep = minorDelta > 0 ? 1 : -1;
  // Ends within int range keep these below 2^32, and their product below 2^64.
  const unsigned long long major = static_cast<unsigned long long>(std::abs(majorDelta));
  const unsigned long long minor = static_cast<unsigned long long>(std::abs(minorDelta));
  const long long majorLast = (xMajor ? width_ : height_) - 1LL;
  // Only the steps whose major coordinate lies on the frame can draw, so a
  // line of any length costs at most one frame's width or height of steps.
  long long kLo = 0;
  long long kHi = static_cast<long long>(major);
  if (majorStep > 0) {
    kLo = std::max(kLo, -majorStart);
    kHi = std::min(kHi, majorLast - majorStart);
  } else {
    kLo = std::max(kLo, majorStart - majorLast);
    kHi = std::min(kHi, majorStart);
  }
  for (long long k = kLo; k <= kHi; ++k) {
    // Bresenham's choice in closed form: the minor offset after k steps is
    // k * minor / major rounded half up, which puts both ends on the line.
    const unsigned long long product = static_cast<unsigned long long>(k) * minor;
    const unsigned long long offset = product / major + ((product % major) * 2 >= major ? 1 : 0);
    const long long a = majorStart + majorStep * k;
    const long long b = minorStart + minorStep * static_cast<long long>(offset);
    PlotClipped(xMajor ? a : b, xMajor ? b : a, colour);
  }
}

void Raster::FillOval(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  const Pixel colour = Colour();
  const double dw = w;
  const double dh = h;
  const TurnedItem item{dw, dh, 0.0, 0.0, double(x), double(y), cos_, sin_};
  // In doubled coordinates from the centre (X = 2s - w, Y = 2t - h) a pixel
  // centre is inside when X^2 h^2 + Y^2 w^2 <= w^2 h^2. Unturned, X and Y are
  // whole numbers, so the test is exact and the disc symmetric for any size.
  const double w2 = dw * dw;
  const double h2 = dh * dh;
  const double limit = w2 * h2;
  ForEachRun(item, width_, height_, [&](int py, int x0, int x1, double rowS, double rowT) {
    Pixel* row = pixels_.data() + static_cast<std::size_t>(py) * width_;
    for (int px = x0; px <= x1; ++px) {
      const double cx = 2.0 * Along(rowS, px, item.StepS()) - dw;
      const double cy = 2.0 * Along(rowT, px, item.StepT()) - dh;
      if (cx * cx * h2 + cy * cy * w2 <= limit) row[px] = colour;
    }
  });
}

