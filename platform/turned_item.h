#pragma once

// The geometry that turned rectangles, ovals, text and pictures share: which
// frame pixels an item covers, row by row. Private to the rasteriser's files.

#include <algorithm>
#include <cmath>
#include <limits>

namespace raster_detail {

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
inline void NarrowRoughly(double base, double step, double inverseStep, double limit, double& lo, double& hi) {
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

}  // namespace raster_detail
