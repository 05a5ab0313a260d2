#pragma once

#include <cstdint>

// The built-in fixed-width bitmap font: one 8x16 cell per character code
// 32..127, the same on every backend.
constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 16;
constexpr char16_t kFirstGlyphCode = 32;
constexpr char16_t kLastGlyphCode = 127;

// The glyph's kGlyphHeight rows, top first, one byte each with the leftmost
// column in the high bit; nullptr for a code without a glyph, which text
// drawing skips without taking room.
const std::uint8_t* GlyphRows(char16_t code);
