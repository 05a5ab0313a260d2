/*
 * Holds back drawing while a frame repeats the last one. Each drawing method builds a Call through
 * MakeCall or PictureCall and hands it to Record. Record compares each call with the one at the
 * same index in settled_. While they match, it only queues the call in calls_; at the first
 * mismatch it draws the queue and then draws every later call as it comes. A read goes through
 * Settle, where SettleCalls either drops a full repeat or draws what is still queued, and then
 * makes the calls just seen the new settled_. Draw passes each call to the raster and sets colour
 * and rotation there only when they change.
 */
#include "platform/canvas.h"

#include <cmath>
#include <string_view>
#include <utility>

Canvas::Canvas(int width, int height) : raster_(width, height) {}

void Canvas::DrawEveryCall() {
  // Settling first draws anything held back before the mode stops holding calls back.
  Settle();
  everyCall_ = true;
}

void Canvas::SetDrawColour(int red, int green, int blue) {
  red_ = red;
  green_ = green;
  blue_ = blue;
}

void Canvas::SetDrawRotation(double degrees) {
  // A rotation that is no number draws as none; noted so, it still repeats.
  rotation_ = std::isfinite(degrees) ? degrees : 0.0;
}

Canvas::Call Canvas::MakeCall(Op op, int a, int b, int c, int d) const {
  // The text and picture fields start empty; DrawTextAt and PictureCall fill them in.
  return Call{op, a, b, c, d, red_, green_, blue_, rotation_, nullptr, 0, nullptr, 0, 0, 0.0, 0.0, 0, 0};
}

Canvas::Call Canvas::PictureCall(const Image& image, int x, int y, int w, int h) const {
  Call call = MakeCall(Op::Picture, x, y, w, h);
  call.image = &image;
  // Generation and pixel address are both kept, so a picture that is replaced or grabbed into no
  // longer counts as a repeat, even at the same address.
  call.generation = image.generation;
  call.pixels = image.pixels.data();
  call.imageWidth = image.width;
  call.imageHeight = image.height;
  call.handleX = image.handleX;
  call.handleY = image.handleY;
  return call;
}

void Canvas::ClearFrame() {
  // Black whatever the colour and rotation: they take no part in the call.
  Call call = MakeCall(Op::Clear, 0, 0, 0, 0);
  call.red = call.green = call.blue = 0;
  call.rotation = 0.0;
  Record(call);
}

void Canvas::FillRect(int x, int y, int w, int h) { Record(MakeCall(Op::Rect, x, y, w, h)); }

void Canvas::DrawLineSegment(int x1, int y1, int x2, int y2, int /*width*/) {
  Record(MakeCall(Op::Line, x1, y1, x2, y2));
}

void Canvas::FillOval(int x, int y, int w, int h) { Record(MakeCall(Op::Oval, x, y, w, h)); }

void Canvas::DrawTextAt(const std::u16string& text, int x, int y) {
  Call call = MakeCall(Op::Text, x, y, 0, 0);
  // The call keeps only an offset and length into texts_, which stay valid until the store is
  // cleared at the next settle.
  call.textStart = texts_.size();
  call.textLength = text.size();
  texts_ += text;
  Record(call);
}

void Canvas::DrawImageAt(const Image& image, int x, int y, int /*frame*/) {
  Record(PictureCall(image, x, y, image.width, image.height));
}

void Canvas::DrawImageStretched(const Image& image, int x, int y, int w, int h, int /*frame*/) {
  Record(PictureCall(image, x, y, w, h));
}

void Canvas::GrabFrameRegion(Image& image, int x, int y, int /*frame*/) const {
  // Settling first makes the grab see every call made so far.
  Settle();
  raster_.GrabFrameRegion(image, x, y);
  // Calls that drew the picture before drew other pixels than it holds now.
  image.generation = NewImageGeneration();
}

bool Canvas::RepeatsSettled(const Call& call) const {
  const std::size_t n = calls_.size();
  // A call past the end of the last read's list cannot repeat it.
  if (n >= settled_.size()) return false;
  const Call& was = settled_[n];
  // Texts are compared by content, since the two offsets point into different stores.
  return call.op == was.op && call.a == was.a && call.b == was.b && call.c == was.c &&
         call.d == was.d && call.red == was.red && call.green == was.green &&
         call.blue == was.blue && call.rotation == was.rotation && call.image == was.image &&
         call.generation == was.generation && call.pixels == was.pixels &&
         call.imageWidth == was.imageWidth && call.imageHeight == was.imageHeight &&
         call.handleX == was.handleX && call.handleY == was.handleY &&
         std::u16string_view(texts_).substr(call.textStart, call.textLength) ==
             std::u16string_view(settledTexts_).substr(was.textStart, was.textLength);
}

void Canvas::Record(const Call& call) {
  if (everyCall_) {
    // Nothing is queued in this mode, so the text store can be emptied at once.
    Draw(call, texts_);
    texts_.clear();
    ++version_;
    return;
  }
  if (!drawing_) {
    // Example: the last read saw calls A, B, C. This frame A and B repeat and are only queued; a D
    // in third place draws A, B and then D.
    if (RepeatsSettled(call)) {
      calls_.push_back(call);
      return;
    }
    // The first call that differs: what was held back is drawn first.
    for (const Call& held : calls_) Draw(held, texts_);
    // From here until the next read, RepeatsSettled is no longer consulted.
    drawing_ = true;
    ++version_;
  }
  Draw(call, texts_);
  calls_.push_back(call);
}

void Canvas::SettleCalls() const {
  if (!drawing_) {
    // Calls that repeat the last read's in full would only draw its pixels
    // again; a part of them still has to be drawn over the whole.
    if (calls_.size() == settled_.size()) {
      calls_.clear();
      texts_.clear();
      return;
    }
    for (const Call& held : calls_) Draw(held, texts_);
    ++version_;
  }
  // The calls just seen become what the next frame is compared with. Swapping keeps both vectors'
  // storage for reuse.
  std::swap(settled_, calls_);
  std::swap(settledTexts_, texts_);
  calls_.clear();
  texts_.clear();
  drawing_ = false;
}

void Canvas::Draw(const Call& call, const std::u16string& texts) const {
  // Clearing takes no colour or rotation, so the raster's settings are left as they are.
  if (call.op == Op::Clear) {
    raster_.ClearFrame();
    return;
  }
  // The raster's colour and rotation are tracked in rasterRed_ and the fields beside it, which
  // start as white and 0, and are set only when a call needs other values.
  if (call.red != rasterRed_ || call.green != rasterGreen_ || call.blue != rasterBlue_) {
    raster_.SetDrawColour(call.red, call.green, call.blue);
    rasterRed_ = call.red;
    rasterGreen_ = call.green;
    rasterBlue_ = call.blue;
  }
  if (call.rotation != rasterRotation_) {
    raster_.SetDrawRotation(call.rotation);
    rasterRotation_ = call.rotation;
  }
  switch (call.op) {
    case Op::Rect:
      raster_.FillRect(call.a, call.b, call.c, call.d);
      break;
    case Op::Line:
      raster_.DrawLineSegment(call.a, call.b, call.c, call.d);
      break;
    case Op::Oval:
      raster_.FillOval(call.a, call.b, call.c, call.d);
      break;
    case Op::Text:
      raster_.DrawTextAt(std::u16string_view(texts).substr(call.textStart, call.textLength), call.a,
                         call.b);
      break;
    case Op::Picture:
      // This relies on the picture still being alive at its recorded address, as the class
      // requires until the next read.
      raster_.DrawImageScaled(*call.image, call.a, call.b, call.c, call.d);
      break;
    case Op::Clear:
      break;
  }
}
