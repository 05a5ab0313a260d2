/*
 * Draws filled shapes on a canvas supersample times the picture's size and averages it down in
 * Resolve. Each shape maps its points through the placement (origin plus unit times point) and the
 * supersample factor, then ends in FillCanvasContours, a scanline even-odd fill; lines and
 * outlines add round-ended strokes built from quads and discs. Placement, fill colour and outline
 * mode persist across calls until changed, and angles reach cos and sin only through UnitVector.
 */
#include "tools/sample_game/sketch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Taylor series, enough terms for |x| <= pi/4 to full double precision.
double SinSeries(double x) {
  const double x2 = x * x;
  return x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42 * (1 - x2 / 72 * (1 - x2 / 110 *
                                                                           (1 - x2 / 156))))));
}
double CosSeries(double x) {
  const double x2 = x * x;
  return 1 - x2 / 2 * (1 - x2 / 12 * (1 - x2 / 30 * (1 - x2 / 56 * (1 - x2 / 90 *
                                                                       (1 - x2 / 132)))));
}

// Rounds half up and clamps to 0..255: 127.5 gives 128, -3 gives 0, 300 gives 255.
std::uint8_t Channel(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
}

// Enough corners that a polygon passes for a circle at this radius in canvas pixels.
int SegmentsFor(double radius) {
  // Radius plus 16, held to 24..360: radius 4 gives 24, radius 100 gives 116, radius 1000 gives
  // 360.
  return std::clamp(static_cast<int>(radius) + 16, 24, 360);
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
  return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t),
          Channel(a.b + (b.b - a.b) * t)};
}

Point UnitVector(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  // The angle is reduced to x in [-45, 45) around the nearest multiple of 90, whose index mod 4
  // picks the quadrant: 100 gives index 1 and x = 10, returning (-sin 10, cos 10) = (cos 100, sin
  // 100); 350 gives index 4, so quadrant 0 with x = -10.
  const int quadrant = static_cast<int>(std::floor((d + 45.0) / 90.0)) % 4;
  const double x = (d - 90.0 * std::floor((d + 45.0) / 90.0)) * kPi / 180.0;
  const double c = CosSeries(x);
  const double s = SinSeries(x);
  switch (quadrant) {
    case 0: return {c, s};
    case 1: return {-s, c};
    case 2: return {-c, -s};
    default: return {s, -c};
  }
}

// Returns segments + 1 points; a full 0..360 sweep repeats its first point exactly, since
// UnitVector reduces 360 to 0, which is why closed shapes drop the last.
Contour ArcPoints(Point centre, double rx, double ry, double a0, double a1, int segments) {
  Contour points;
  for (int i = 0; i <= segments; ++i) {
    const Point u = UnitVector(a0 + (a1 - a0) * i / segments);
    points.push_back({centre.x + rx * u.x, centre.y + ry * u.y});
  }
  return points;
}

// Four quarter arcs in screen-clockwise order, starting at the bottom-right corner (0 to 90
// degrees, 3 to 6 o'clock); the straight sides are the gaps between one arc's end and the next
// arc's start.
Contour RoundRectPoints(double x, double y, double w, double h, double radius, int cornerSegments) {
  Contour points;
  const auto corner = [&](double cx, double cy, double a0) {
    const Contour arc = ArcPoints({cx, cy}, radius, radius, a0, a0 + 90.0, cornerSegments);
    points.insert(points.end(), arc.begin(), arc.end());
  };
  corner(x + w - radius, y + h - radius, 0.0);
  corner(x + radius, y + h - radius, 90.0);
  corner(x + radius, y + radius, 180.0);
  corner(x + w - radius, y + radius, 270.0);
  return points;
}

Sketch::Sketch(int width, int height, int supersample, Rgb ground)
    : width_(width),
      height_(height),
      supersample_(supersample),
      canvas_(width * supersample, height * supersample) {
  canvas_.SetDrawColour(ground.r, ground.g, ground.b);
  canvas_.FillRect(0, 0, canvas_.Width(), canvas_.Height());
}

Sketch::Sketch(const Image& ground, int supersample)
    : width_(ground.width),
      height_(ground.height),
      supersample_(supersample),
      canvas_(ground.width * supersample, ground.height * supersample) {
  canvas_.DrawImageStretched(ground, 0, 0, canvas_.Width(), canvas_.Height());
}

void Sketch::Place(double originX, double originY, double unit) {
  originX_ = originX;
  originY_ = originY;
  unit_ = unit;
}

// Example: origin (100, 50), unit 2, supersample 4 and p = (3, 1) map to ((100 + 6) * 4, (50 + 2)
// * 4) = (424, 208).
Point Sketch::ToCanvas(Point p) const {
  return {(originX_ + unit_ * p.x) * supersample_, (originY_ + unit_ * p.y) * supersample_};
}

void Sketch::BeginOutline(double grow, Rgb colour) {
  outlining_ = true;
  grow_ = grow;
  outlineColour_ = colour;
}

void Sketch::Rect(double x, double y, double w, double h) {
  Polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Sketch::RoundRect(double x, double y, double w, double h, double radius) {
  // The circle count for the radius in canvas pixels is split in four: radius 10, unit 1,
  // supersample 2 gives 36, so 9 segments per corner.
  Polygon(RoundRectPoints(x, y, w, h, radius, SegmentsFor(radius * unit_ * supersample_) / 4));
}

void Sketch::Ellipse(double cx, double cy, double rx, double ry) {
  // In outline mode an ellipse grows its radii directly instead of being stroked edge by edge as
  // Shape does.
  if (outlining_) {
    rx += grow_;
    ry += grow_;
  }
  const int n = SegmentsFor(std::max(rx, ry) * unit_ * supersample_);
  Contour points = ArcPoints({cx, cy}, rx, ry, 0.0, 360.0, n);
  points.pop_back();  // the last point repeats the first
  Contour mapped;
  for (const Point& p : points) mapped.push_back(ToCanvas(p));
  FillCanvasContours({mapped}, outlining_ ? outlineColour_ : colour_);
}

void Sketch::Ring(double cx, double cy, double r, double width) {
  const int n = SegmentsFor(r * unit_ * supersample_);
  Contour outer = ArcPoints({cx, cy}, r, r, 0.0, 360.0, n);
  Contour inner = ArcPoints({cx, cy}, r - width, r - width, 0.0, 360.0, n);
  outer.pop_back();
  inner.pop_back();
  // Both circles share n, and the inner one, lying inside the outer, becomes a hole under the
  // even-odd fill.
  Shape({outer, inner});
}

void Sketch::Polygon(const Contour& points) { Shape({points}); }

void Sketch::Shape(const std::vector<Contour>& contours) {
  std::vector<Contour> mapped;
  for (const Contour& contour : contours) {
    Contour m;
    for (const Point& p : contour) m.push_back(ToCanvas(p));
    mapped.push_back(m);
  }
  if (!outlining_) {
    FillCanvasContours(mapped, colour_);
    return;
  }
  // The shape grown by a disc: itself and a round-ended stroke along every edge.
  FillCanvasContours(mapped, outlineColour_);
  // The grow in canvas pixels: 1.5 placed units with unit 1 and supersample 2 gives 3.
  const double half = grow_ * unit_ * supersample_;
  for (const Contour& m : mapped) {
    for (std::size_t i = 0; i < m.size(); ++i) {
      FillCanvasStroke(m[i], m[(i + 1) % m.size()], half, outlineColour_);
    }
  }
}

void Sketch::Line(Point a, Point b, double width) {
  // Half the width plus any outline grow: width 2 with grow 1 gives 2 placed units on either side.
  const double half = (width / 2 + (outlining_ ? grow_ : 0.0)) * unit_ * supersample_;
  FillCanvasStroke(ToCanvas(a), ToCanvas(b), half, outlining_ ? outlineColour_ : colour_);
}

void Sketch::Polyline(const Contour& points, double width) {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) Line(points[i], points[i + 1], width);
}

void Sketch::FillCanvasStroke(Point a, Point b, double halfWidth, Rgb colour) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  // A zero-length stroke skips the quad, whose normal needs the length as divisor, and leaves only
  // the end discs.
  if (length > 0) {
    const double nx = -dy / length * halfWidth;
    const double ny = dx / length * halfWidth;
    FillCanvasContours({{{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny},
                         {a.x - nx, a.y - ny}}},
                       colour);
  }
  FillCanvasDisc(a, halfWidth, colour);
  FillCanvasDisc(b, halfWidth, colour);
}

void Sketch::FillCanvasDisc(Point centre, double r, Rgb colour) {
  Contour points = ArcPoints(centre, r, r, 0.0, 360.0, SegmentsFor(r));
  points.pop_back();
  FillCanvasContours({points}, colour);
}

// Scanlines through the canvas pixels' centres; between each pair of
// crossings lies the inside (even-odd). A pixel is filled when its centre is.
void Sketch::FillCanvasContours(const std::vector<Contour>& contours, Rgb colour) {
  double minY = canvas_.Height();
  double maxY = 0;
  for (const Contour& c : contours) {
    for (const Point& p : c) {
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int y1 = std::min(canvas_.Height() - 1, static_cast<int>(std::ceil(maxY)));
  canvas_.SetDrawColour(colour.r, colour.g, colour.b);
  std::vector<double> crossings;
  for (int y = y0; y <= y1; ++y) {
    const double yc = y + 0.5;
    crossings.clear();
    for (const Contour& c : contours) {
      for (std::size_t i = 0; i < c.size(); ++i) {
        const Point& a = c[i];
        const Point& b = c[(i + 1) % c.size()];
        // The half-open test counts a vertex lying on the scanline once and skips horizontal
        // edges, so the division never sees b.y == a.y.
        if ((a.y <= yc) != (b.y <= yc)) {
          crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const double left = std::max(crossings[k], -1.0);
      const double right = std::min(crossings[k + 1], canvas_.Width() + 1.0);
      // Pixel x is filled when its centre x + 0.5 lies in [left, right): left 3.2 and right 7.5
      // give x0 = 3 and x1 = 7, filling pixels 3 to 6.
      const int x0 = static_cast<int>(std::ceil(left - 0.5));
      const int x1 = static_cast<int>(std::ceil(right - 0.5));
      if (x1 > x0) canvas_.FillRect(x0, y, x1 - x0, 1);
    }
  }
}

Image Sketch::Resolve() const {
  Image image = MakeBlankImage(width_, height_);
  const int n = supersample_ * supersample_;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      int r = 0, g = 0, b = 0;
      for (int sy = 0; sy < supersample_; ++sy) {
        for (int sx = 0; sx < supersample_; ++sx) {
          const Pixel p = canvas_.At(x * supersample_ + sx, y * supersample_ + sy);
          r += PixelRed(p);
          g += PixelGreen(p);
          b += PixelBlue(p);
        }
      }
      // Adding n / 2 rounds the average to nearest: with supersample 2, samples 255, 255, 0, 0 sum
      // to 510, and (510 + 2) / 4 = 128.
      image.At(x, y) = PackPixel(static_cast<std::uint8_t>((r + n / 2) / n),
                                 static_cast<std::uint8_t>((g + n / 2) / n),
                                 static_cast<std::uint8_t>((b + n / 2) / n));
    }
  }
  return image;
}
