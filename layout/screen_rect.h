#pragma once

// Places on the 900x600 window, in window pixels: origin at the top-left
// corner, y downwards.
struct ScreenPoint {
  int x;
  int y;
};

// Columns x..x+w-1 by rows y..y+h-1, the pixels FillRect covers.
struct ScreenRect {
  int x;
  int y;
  int w;
  int h;

  constexpr ScreenPoint Corner() const { return {x, y}; }
  constexpr ScreenPoint Centre() const { return {x + w / 2, y + h / 2}; }
  // The first column and row past the rectangle.
  constexpr int Right() const { return x + w; }
  constexpr int Bottom() const { return y + h; }
};

constexpr ScreenPoint Offset(ScreenPoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

// A line segment, both end pixels drawn.
struct ScreenSegment {
  ScreenPoint from;
  ScreenPoint to;
};
