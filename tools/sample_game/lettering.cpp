/*
 * Puts text of the fixed-cell font on canvases, stretching a scratch rendering of it when scale
 * exceeds 1, and converts pictures to and from canvases of the same size.
 */
#include "tools/sample_game/lettering.h"

#include "platform/font.h"

namespace {

// One UTF-16 unit per byte, so the unit count equals text.size(), the count TextWidth multiplies.
std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

void Letter(Canvas& canvas, const std::string& text, int x, int y, Rgb colour, int scale) {
  canvas.SetDrawColour(colour.r, colour.g, colour.b);
  if (scale == 1) {
    canvas.DrawTextAt(Wide(text), x, y);
    return;
  }
  // White glyphs on black, grabbed masked: the glyphs alone, to be
  // stretched and tinted by the current colour.
  Canvas glyphs(TextWidth(text), kGlyphHeight);
  glyphs.DrawTextAt(Wide(text), 0, 0);
  Image picture = MakeBlankImage(glyphs.Width(), glyphs.Height());
  glyphs.GrabFrameRegion(picture, 0, 0);
  canvas.DrawImageStretched(picture, x, y, picture.width * scale, picture.height * scale);
}

void LetterShadowed(Canvas& canvas, const std::string& text, int x, int y, Rgb colour,
                    Rgb shadow, int scale) {
  // The shadow goes down first so the main text, drawn second, covers it where the two overlap.
  Letter(canvas, text, x + scale, y + scale, shadow, scale);
  Letter(canvas, text, x, y, colour, scale);
}

int TextWidth(const std::string& text, int scale) {
  return static_cast<int>(text.size()) * kGlyphWidth * scale;
}

Canvas CanvasOf(const Image& image) {
  Canvas canvas(image.width, image.height);
  canvas.DrawImageAt(image, 0, 0);
  return canvas;
}

Image ImageOf(const Canvas& canvas) {
  Image image = MakeBlankImage(canvas.Width(), canvas.Height());
  // Cleared before the grab so this copy is unmasked, unlike the glyph grab in Letter.
  image.masked = false;
  canvas.GrabFrameRegion(image, 0, 0);
  return image;
}
