// Text in the built-in 8x16 font.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/raster.h"
#include "platform/turned_item.h"

using raster_detail::Along;
using raster_detail::ForEachRun;
using raster_detail::TurnedItem;

namespace {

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

}  // namespace

void Raster::DrawTextAt(std::u16string_view text, int x, int y) {
  if (IsUnturned()) {
    DrawTextUpright(text, x, y, Colour());
  } else {
    DrawTextTurned(text, x, y, Colour());
  }
}

void Raster::DrawTextUpright(std::u16string_view text, int x, int y, Pixel colour) {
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

void Raster::DrawTextTurned(std::u16string_view text, int x, int y, Pixel colour) {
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

