#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/image.h"

// Drawing of the sample pictures: smooth shapes for icons, drawn on the
// project's canvas at several times the picture's size and averaged down, so
// that edges come out antialiased. Only correctly rounded operations are used
// (+, -, *, /, sqrt, floor; sines from our own series, not the C library's),
// so the pictures come out the same to the bit on every machine: the
// committed game folder is checked against a fresh drawing.

struct Rgb {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
};

constexpr Pixel ToPixel(Rgb c) { return PackPixel(c.r, c.g, c.b); }
// t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);

struct Point {
  double x;
  double y;
};
using Contour = std::vector<Point>;

// (cos, sin) of an angle in degrees, clockwise on screen from 3 o'clock,
// from our own series rather than the C library's.
Point UnitVector(double degrees);

// Points along an ellipse from angle a0 to a1 (degrees), ends included.
Contour ArcPoints(Point centre, double rx, double ry, double a0, double a1, int segments);

// The outline of a rectangle with round corners, clockwise.
Contour RoundRectPoints(double x, double y, double w, double h, double radius, int cornerSegments);

class Sketch {
 public:
  // A width x height picture drawn `supersample` times larger, on `ground`.
  Sketch(int width, int height, int supersample, Rgb ground);
  // Shapes over a finished picture (pictures' own edges stay as they are).
  Sketch(const Image& ground, int supersample);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Later coordinates p land at origin + unit * p in picture pixels, and
  // widths and radii are multiplied by unit: icons are drawn in their own box.
  void Place(double originX, double originY, double unit = 1.0);
  void ResetPlacement() { Place(0.0, 0.0, 1.0); }

  void SetColour(Rgb colour) { colour_ = colour; }
  void Rect(double x, double y, double w, double h);
  void RoundRect(double x, double y, double w, double h, double radius);
  void Ellipse(double cx, double cy, double rx, double ry);
  void Disc(double cx, double cy, double r) { Ellipse(cx, cy, r, r); }
  void Ring(double cx, double cy, double r, double width);
  void Polygon(const Contour& points);
  // Several contours filled together by the even-odd rule: a contour inside
  // another cuts a hole.
  void Shape(const std::vector<Contour>& contours);
  // A stroke with round ends.
  void Line(Point a, Point b, double width);
  void Polyline(const Contour& points, double width);

  // Until EndOutline every shape is drawn grown by `grow` (in placed units)
  // in the outline colour. Drawing an icon once inside an outline and once
  // after it gives the icon a rim of that width.
  void BeginOutline(double grow, Rgb colour);
  void EndOutline() { outlining_ = false; }

  // The picture: each pixel the average of its supersample x supersample
  // block, fully opaque.
  Image Resolve() const;

 private:
  Point ToCanvas(Point p) const;
  void FillCanvasContours(const std::vector<Contour>& contours, Rgb colour);
  void FillCanvasDisc(Point centre, double r, Rgb colour);
  void FillCanvasStroke(Point a, Point b, double halfWidth, Rgb colour);

  int width_;
  int height_;
  int supersample_;
  Canvas canvas_;
  Rgb colour_{255, 255, 255};
  double originX_ = 0.0;
  double originY_ = 0.0;
  double unit_ = 1.0;
  bool outlining_ = false;
  double grow_ = 0.0;
  Rgb outlineColour_{0, 0, 0};
};
