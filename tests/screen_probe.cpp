/*
 * Reads text and colour counts out of a drawn frame for the screen tests. GlyphMask draws the text
 * once more on a scratch canvas at its origin, and IsGlyph takes that canvas's white pixels as the
 * glyph shape. ShowsText and OnlyTextInBox shift that mask to (x, y) in the frame and compare it
 * pixel by pixel. CountIn only tallies one colour in a box.
 */
#include "screen_probe.h"

#include <cstdio>

#include "platform/font.h"

namespace {

constexpr Pixel kGlyph = PackPixel(255, 255, 255);

// The text alone, white on black, from the scratch canvas's corner.
Canvas GlyphMask(const std::u16string& text) {
  Canvas mask(static_cast<int>(text.size()) * kGlyphWidth + 1, kGlyphHeight);
  mask.DrawTextAt(text, 0, 0);
  return mask;
}

bool IsGlyph(const Canvas& mask, int mx, int my) {
  // Coordinates outside the mask count as not glyph, so OnlyTextInBox can ask about box pixels
  // beyond the text without its own bounds check.
  return mx >= 0 && my >= 0 && mx < mask.Width() && my < mask.Height() && mask.At(mx, my) == kGlyph;
}

}  // namespace

std::string Rgb(Pixel p) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d,%d,%d)", PixelRed(p), PixelGreen(p), PixelBlue(p));
  return text;
}

bool ShowsText(const Canvas& frame, const std::u16string& text, int x, int y, Pixel colour) {
  const Canvas mask = GlyphMask(text);
  int glyphPixels = 0;
  for (int my = 0; my < mask.Height(); ++my) {
    for (int mx = 0; mx < mask.Width(); ++mx) {
      if (!IsGlyph(mask, mx, my)) continue;
      ++glyphPixels;
      const int fx = x + mx;
      const int fy = y + my;
      // A glyph pixel that falls outside the frame fails the match rather than being skipped.
      if (fx < 0 || fy < 0 || fx >= frame.Width() || fy >= frame.Height()) return false;
      if (frame.At(fx, fy) != colour) return false;
    }
  }
  // A text whose mask has no glyph pixels, such as an empty string, gives false rather than an
  // empty match.
  return glyphPixels > 0;
}

bool OnlyTextInBox(const Canvas& frame, int x0, int y0, int x1, int y1, const std::u16string& text,
                   int x, int y, Pixel colour) {
  const Canvas mask = GlyphMask(text);
  for (int fy = y0; fy <= y1; ++fy) {
    for (int fx = x0; fx <= x1; ++fx) {
      // Both directions fail: a pixel of the colour off the glyph, and a glyph pixel in another
      // colour. The box is inclusive and is not clipped to the frame.
      if ((frame.At(fx, fy) == colour) != IsGlyph(mask, fx - x, fy - y)) return false;
    }
  }
  return true;
}

int CountIn(const Canvas& frame, int x0, int y0, int x1, int y1, Pixel colour) {
  int n = 0;
  // Bounds are inclusive, so the box 0..9 by 0..9 covers 100 pixels.
  for (int fy = y0; fy <= y1; ++fy) {
    for (int fx = x0; fx <= x1; ++fx) n += frame.At(fx, fy) == colour ? 1 : 0;
  }
  return n;
}
