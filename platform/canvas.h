#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/raster.h"

// The frame being drawn: an opaque RGB frame in memory that every drawing
// operation writes to, the same on every backend. Backends only present it.
// All primitives clip to the frame.
//
// A board that stands still draws the same calls frame after frame. So the
// canvas notes each call (its arguments, the colour and rotation it is drawn
// with, and the picture by address and generation) and holds back drawing
// while the calls repeat those drawn up to the last read of the pixels. At
// the first call that differs it draws the held-back ones and then every call
// as it comes; a read (Pixels, At, a grab, a present) draws what is still
// held back, unless the calls since the last read repeat those before it in
// full: drawn again over their own result they would change no pixel, since
// every primitive writes what it covers without looking at what lay there.
// So the pixels are always what drawing every call at once would give.
//
// A picture that is drawn must stay alive and unchanged until the next read
// of the frame; pictures change only by being replaced or by a grab, which
// give them a new generation.
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return raster_.Width(); }
  int Height() const { return raster_.Height(); }
  const std::vector<Pixel>& Pixels() const {
    Settle();
    return raster_.Pixels();
  }
  Pixel At(int x, int y) const {
    Settle();
    return raster_.At(x, y);
  }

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

  // Draws whatever the calls since the last read still owe the pixels.
  void Settle() const {
    if (!calls_.empty()) SettleCalls();
  }
  // Changes whenever the pixels may have changed; while it stays the same,
  // so do they.
  std::uint64_t Version() const { return version_; }
  // From now on every call draws at once and nothing is held back: the
  // plain drawing that tests hold the held-back one against.
  void DrawEveryCall();

 private:
  enum class Op : std::uint8_t { Clear, Rect, Line, Oval, Text, Picture };
  // One drawing call with everything its pixels depend on.
  struct Call {
    Op op;
    int a, b, c, d;  // the rectangle x, y, w, h, or the line's ends
    int red, green, blue;
    double rotation;
    const Image* image;        // a picture: this one,
    std::uint64_t generation;  // in this generation,
    const Pixel* pixels;       // with these pixels,
    int imageWidth, imageHeight;
    double handleX, handleY;  // and this handle
    std::size_t textStart, textLength;  // a text: these characters of the text store
  };

  Call MakeCall(Op op, int a, int b, int c, int d) const;
  Call PictureCall(const Image& image, int x, int y, int w, int h) const;
  void Record(const Call& call);
  bool RepeatsSettled(const Call& call) const;
  void Draw(const Call& call, const std::u16string& texts) const;
  void SettleCalls() const;

  // The pixels, and the colour and rotation the raster was last set to.
  mutable Raster raster_;
  mutable int rasterRed_ = 255, rasterGreen_ = 255, rasterBlue_ = 255;
  mutable double rasterRotation_ = 0.0;

  // The colour and rotation later calls are drawn with.
  int red_ = 255, green_ = 255, blue_ = 255;
  double rotation_ = 0.0;

  // The calls since the last read, and those the pixels were last read with.
  mutable std::vector<Call> calls_;
  mutable std::u16string texts_;
  mutable std::vector<Call> settled_;
  mutable std::u16string settledTexts_;
  // calls_ no longer repeat settled_: each one has been drawn as it came.
  mutable bool drawing_ = false;
  mutable std::uint64_t version_ = 0;
  bool everyCall_ = false;
};
