#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/image.h"
#include "tools/sample_game/sketch.h"

// Text in our own 8x16 font on finished pictures; text is drawn after the
// smooth shapes are averaged down, so that its pixels stay crisp.

// The text with its top-left corner at (x, y), `scale` times the font's size.
void Letter(Canvas& canvas, const std::string& text, int x, int y, Rgb colour, int scale = 1);
// The same with a shadow one pixel (times scale) down and to the right.
void LetterShadowed(Canvas& canvas, const std::string& text, int x, int y, Rgb colour,
                    Rgb shadow, int scale = 1);
int TextWidth(const std::string& text, int scale = 1);

// A picture laid on a canvas of its size, and the canvas copied back out.
Canvas CanvasOf(const Image& image);
Image ImageOf(const Canvas& canvas);
