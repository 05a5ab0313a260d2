#include "platform/canvas.h"
#include <algorithm>

// Placeholder bodies until the rasteriser lands.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, PackPixel(0, 0, 0)) {}
void Canvas::ClearFrame() { std::fill(pixels_.begin(), pixels_.end(), PackPixel(0, 0, 0)); }
void Canvas::SetDrawColour(int red, int green, int blue) {
  red_ = red;
  green_ = green;
  blue_ = blue;
}
void Canvas::SetDrawRotation(double degrees) { rotation_ = degrees; }
void Canvas::FillRect(int, int, int, int) {}
void Canvas::DrawLineSegment(int, int, int, int, int) {}
void Canvas::FillOval(int, int, int, int) {}
void Canvas::DrawTextAt(const std::u16string&, int, int) {}
void Canvas::DrawImageAt(const Image&, int, int, int) {}
void Canvas::DrawImageStretched(const Image&, int, int, int, int, int) {}
void Canvas::GrabFrameRegion(Image&, int, int, int) const {}
