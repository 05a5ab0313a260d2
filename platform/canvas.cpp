#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/font.h"

namespace {

constexpr Pixel kBlack = PackPixel(0, 0, 0);
constexpr Pixel kOpaqueBits = 0xFF000000u;
// Alpha is the top byte, so the pixels with alpha of one half (128) or more
// are exactly those at or above this value.
constexpr Pixel kHalfAlpha = 0x80000000u;
constexpr double kPi = 3.14159265358979323846;
// Handles beyond this put any picture far off the frame; the upright blit
// leaves them to the general path, which needs no integer offset.
constexpr double kLargeHandle = 1e9;

bool IsDrawn(Pixel p) { return p >= kHalfAlpha; }

int ClampChannel(int c) { return std::clamp(c, 0, 255); }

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

// For every byte of glyph bits, the mask of each of its eight pixels: all
// ones where the bit is set. Blending a glyph row through it needs no branch
// per pixel, and the compiler turns the row into a few vector operations.
struct GlyphRowMasks {
  Pixel masks[256][kGlyphWidth];
};
constexpr GlyphRowMasks BuildGlyphRowMasks() {
  GlyphRowMasks table{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int c = 0; c < kGlyphWidth; ++c) table.masks[bits][c] = (bits & (0x80 >> c)) != 0 ? ~Pixel{0} : 0;
  }
  return table;
}
constexpr GlyphRowMasks kGlyphRowMasks = BuildGlyphRowMasks();

void DrawGlyphRow(Pixel* cell, unsigned bits, Pixel colour) {
  // Local copies tell the compiler that nothing here overlaps.
  Pixel mask[kGlyphWidth];
  Pixel pixels[kGlyphWidth];
  std::memcpy(mask, kGlyphRowMasks.masks[bits], sizeof mask);
  std::memcpy(pixels, cell, sizeof pixels);
  for (int c = 0; c < kGlyphWidth; ++c) pixels[c] = (colour & mask[c]) | (pixels[c] & ~mask[c]);
  std::memcpy(cell, pixels, sizeof pixels);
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

// The value of an item's own coordinate at frame column px of a row. The test
// of which pixels an item covers and every per-pixel use of the coordinates go
// through this one expression, so that they never disagree by a rounding.
inline double Along(double rowValue, int px, double step) { return rowValue + px * step; }

// An item (picture, rectangle, oval, text) in its own unturned pixel
// coordinates (s, t): it covers 0 <= s < width and 0 <= t < height, and its
// drawing point lies at (originS, originT); for a picture that is its handle.
// On the frame it is turned clockwise about the drawing point (x, y).
//
// Drawing maps back: a frame pixel belongs to the item when its centre,
// turned back about (x, y), falls inside the box. Along a frame row the
// item's coordinates change by the same step from pixel to pixel, so each row
// costs one evaluation and a run of additions. At quarter turns every value
// involved is a whole or half number, exact in a double, so those turns move
// pixels without any rounding.
struct TurnedItem {
  double width;
  double height;
  double originS;
  double originT;
  double x;
  double y;
  double cosA;
  double sinA;

  double RowS(int py) const { return (0.5 - x) * cosA + (py + 0.5 - y) * sinA + originS; }
  double RowT(int py) const { return (x - 0.5) * sinA + (py + 0.5 - y) * cosA + originT; }
  double StepS() const { return cosA; }
  double StepT() const { return -sinA; }
  bool Covers(double s, double t) const { return s >= 0.0 && s < width && t >= 0.0 && t < height; }
};

// Narrows [lo, hi] towards the columns px with 0 <= base + px*step < limit,
// keeping a column to spare at each end; the exact test trims the rest.
// inverseStep is 1 / step, found once per item.
void NarrowRoughly(double base, double step, double inverseStep, double limit, double& lo, double& hi) {
  if (step == 0.0) {
    if (!(base >= 0.0 && base < limit)) hi = lo - 1.0;
    return;
  }
  double a = -base * inverseStep;
  double b = (limit - base) * inverseStep;
  if (a > b) std::swap(a, b);
  lo = std::max(lo, std::floor(a) - 1.0);
  hi = std::min(hi, std::ceil(b) + 1.0);
}

// Calls run(py, x0, x1, rowS, rowT) for every frame row that holds pixels of
// the item, with x0..x1 the run of them (never empty, clipped to the frame)
// and rowS, rowT the row's values for Along.
template <class Run>
void ForEachRun(const TurnedItem& item, int frameWidth, int frameHeight, Run&& run) {
  double minX = std::numeric_limits<double>::infinity();
  double maxX = -minX;
  double minY = minX;
  double maxY = -minX;
  for (const double u : {-item.originS, item.width - item.originS}) {
    for (const double v : {-item.originT, item.height - item.originT}) {
      const double fx = item.x + u * item.cosA - v * item.sinA;
      const double fy = item.y + u * item.sinA + v * item.cosA;
      minX = std::min(minX, fx);
      maxX = std::max(maxX, fx);
      minY = std::min(minY, fy);
      maxY = std::max(maxY, fy);
    }
  }
  // Pixel centres (p + 0.5) within the corners' range, one to spare.
  const double colLo = std::max(0.0, std::floor(minX - 0.5) - 1.0);
  const double colHi = std::min(frameWidth - 1.0, std::ceil(maxX - 0.5) + 1.0);
  const double rowLo = std::max(0.0, std::floor(minY - 0.5) - 1.0);
  const double rowHi = std::min(frameHeight - 1.0, std::ceil(maxY - 0.5) + 1.0);
  if (colLo > colHi || rowLo > rowHi) return;

  const double stepS = item.StepS();
  const double stepT = item.StepT();
  const double inverseS = stepS != 0.0 ? 1.0 / stepS : 0.0;
  const double inverseT = stepT != 0.0 ? 1.0 / stepT : 0.0;
  for (int py = static_cast<int>(rowLo); py <= static_cast<int>(rowHi); ++py) {
    const double rowS = item.RowS(py);
    const double rowT = item.RowT(py);
    double lo = colLo;
    double hi = colHi;
    NarrowRoughly(rowS, stepS, inverseS, item.width, lo, hi);
    NarrowRoughly(rowT, stepT, inverseT, item.height, lo, hi);
    if (lo > hi) continue;
    // The covered columns of a row are one unbroken run (both coordinates
    // change monotonically along it), so trimming the ends finds it exactly.
    auto covers = [&](int px) {
      return item.Covers(Along(rowS, px, stepS), Along(rowT, px, stepT));
    };
    int x0 = static_cast<int>(lo);
    int x1 = static_cast<int>(hi);
    while (x0 <= x1 && !covers(x0)) ++x0;
    while (x1 >= x0 && !covers(x1)) --x1;
    if (x0 <= x1) run(py, x0, x1, rowS, rowT);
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

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, kBlack) {}

void Canvas::ClearFrame() { std::fill(pixels_.begin(), pixels_.end(), kBlack); }

void Canvas::SetDrawColour(int red, int green, int blue) {
  red_ = ClampChannel(red);
  green_ = ClampChannel(green);
  blue_ = ClampChannel(blue);
}

Pixel Canvas::Colour() const {
  return PackPixel(static_cast<std::uint8_t>(red_), static_cast<std::uint8_t>(green_),
                   static_cast<std::uint8_t>(blue_));
}

void Canvas::SetDrawRotation(double degrees) {
  // A rotation that is no number would make every coordinate none either.
  rotation_ = std::isfinite(degrees) ? degrees : 0.0;
  double turn = std::fmod(rotation_, 360.0);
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

void Canvas::FillSpan(long long y, long long x0, long long x1, Pixel colour) {
  if (y < 0 || y >= height_) return;
  x0 = std::max(x0, 0LL);
  x1 = std::min(x1, static_cast<long long>(width_) - 1);
  if (x0 > x1) return;
  const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y * width_);
  std::fill(row + x0, row + x1 + 1, colour);
}

void Canvas::PlotClipped(long long x, long long y, Pixel colour) {
  if (x >= 0 && x < width_ && y >= 0 && y < height_) {
    pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
  }
}

void Canvas::FillRect(int x, int y, int w, int h) {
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

void Canvas::DrawLineSegment(int x1, int y1, int x2, int y2, int /*width*/) {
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

void Canvas::DrawLinePixels(long long x1, long long y1, long long x2, long long y2, Pixel colour) {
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

void Canvas::FillOval(int x, int y, int w, int h) {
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

void Canvas::DrawTextAt(const std::u16string& text, int x, int y) {
  if (IsUnturned()) {
    DrawTextUpright(text, x, y, Colour());
  } else {
    DrawTextTurned(text, x, y, Colour());
  }
}

void Canvas::DrawTextUpright(const std::u16string& text, int x, int y, Pixel colour) {
  const long long top = y;
  const long long cellHeight = kGlyphHeight;
  const int firstRow = static_cast<int>(std::clamp(-top, 0LL, cellHeight));
  const int endRow = static_cast<int>(std::clamp(height_ - top, 0LL, cellHeight));
  if (firstRow >= endRow) return;
  long long pen = x;
  for (const char16_t code : text) {
    const std::uint8_t* glyph = GlyphRows(code);
    if (glyph == nullptr) continue;
    if (pen >= width_) break;  // this and every later cell lie right of the frame
    if (pen >= 0 && pen + kGlyphWidth <= width_) {
      for (int r = firstRow; r < endRow; ++r) {
        const unsigned bits = glyph[r];
        if (bits == 0) continue;
        DrawGlyphRow(pixels_.data() + static_cast<std::size_t>(y + r) * width_ + pen, bits, colour);
      }
    } else if (pen + kGlyphWidth > 0) {
      for (int r = firstRow; r < endRow; ++r) {
        const unsigned bits = glyph[r];
        if (bits == 0) continue;
        Pixel* row = pixels_.data() + static_cast<std::size_t>(y + r) * width_;
        for (int c = 0; c < kGlyphWidth; ++c) {
          const long long px = pen + c;
          if ((bits & (0x80u >> c)) != 0 && px >= 0 && px < width_) row[px] = colour;
        }
      }
    }
    pen += kGlyphWidth;
  }
}

void Canvas::DrawTextTurned(const std::u16string& text, int x, int y, Pixel colour) {
  // The drawn characters side by side make one item, turned like a picture.
  std::vector<const std::uint8_t*> glyphs;
  for (const char16_t code : text) {
    if (const std::uint8_t* glyph = GlyphRows(code)) glyphs.push_back(glyph);
  }
  if (glyphs.empty()) return;
  const TurnedItem item{double(glyphs.size()) * kGlyphWidth,
                        double(kGlyphHeight),
                        0.0,
                        0.0,
                        double(x),
                        double(y),
                        cos_,
                        sin_};
  ForEachRun(item, width_, height_, [&](int py, int x0, int x1, double rowS, double rowT) {
    Pixel* row = pixels_.data() + static_cast<std::size_t>(py) * width_;
    for (int px = x0; px <= x1; ++px) {
      const auto s = static_cast<std::size_t>(Along(rowS, px, item.StepS()));
      const auto t = static_cast<std::size_t>(Along(rowT, px, item.StepT()));
      const unsigned bits = glyphs[s / kGlyphWidth][t];
      if ((bits & (0x80u >> (s % kGlyphWidth))) != 0) row[px] = colour;
    }
  });
}

void Canvas::DrawImageAt(const Image& image, int x, int y, int /*frame*/) {
  DrawImageScaled(image, x, y, image.width, image.height);
}

void Canvas::DrawImageStretched(const Image& image, int x, int y, int w, int h, int /*frame*/) {
  DrawImageScaled(image, x, y, w, h);
}

void Canvas::DrawImageScaled(const Image& image, int x, int y, int w, int h) {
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

void Canvas::BlitUpright(const Image& image, int x, int y) {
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

void Canvas::GrabFrameRegion(Image& image, int x, int y, int /*frame*/) const {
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
