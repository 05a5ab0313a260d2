#pragma once

#include <string>

#include "platform/canvas.h"

// Readings of a drawn frame for the screen tests. The font's glyph shapes are
// the canvas's own, so texts are recognised by drawing them once more on a
// scratch canvas and comparing glyph pixel by glyph pixel.

// "(r,g,b)", so that a failing comparison says which colours it saw.
std::string Rgb(Pixel p);

// Every glyph pixel of the text, drawn from (x, y), shows the colour.
bool ShowsText(const Canvas& frame, const std::u16string& text, int x, int y, Pixel colour);

// Inside the box x0..x1 by y0..y1, the pixels of the colour are exactly the
// glyph pixels of the text drawn from (x, y): that text and nothing else in it.
bool OnlyTextInBox(const Canvas& frame, int x0, int y0, int x1, int y1, const std::u16string& text,
                   int x, int y, Pixel colour);

// Pixels of the colour in the box x0..x1 by y0..y1.
int CountIn(const Canvas& frame, int x0, int y0, int x1, int y1, Pixel colour);
