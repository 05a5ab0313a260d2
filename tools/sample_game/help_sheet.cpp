/*
 * Composes the help-sheet Image in four passes. First, shapes go on a supersampled paper Sketch:
 * header band, rule, template, transparency tiles, value boxes and the die. That Sketch is
 * resolved to a Canvas, where chit pictures from MakeChitSide are stretched in for the example
 * board and the turned chit. The Canvas is then wrapped in a new Sketch so the highlight rings
 * land on top of those pictures. The last Canvas receives all the lettering, which is never
 * resampled.
 */
#include "tools/sample_game/help_sheet.h"

#include <string>
#include <vector>

#include "tools/sample_game/die_face.h"
#include "tools/sample_game/lettering.h"
#include "tools/sample_game/sample_chits.h"
#include "tools/sample_game/sketch.h"

namespace {

constexpr int kSheetWidth = 960;
constexpr int kSheetHeight = 720;
constexpr int kSupersample = 2;
// Vertical distance between successive Paragraph lines; kHeadingGap separates a heading from the
// text under it.
constexpr int kLineStep = 18;
constexpr int kHeadingGap = 26;

constexpr Rgb kPaper{240, 232, 212};
constexpr Rgb kPaperShade{226, 214, 186};
constexpr Rgb kInk{48, 34, 24};
constexpr Rgb kHeading{128, 40, 30};
constexpr Rgb kGuide{140, 112, 84};
constexpr Rgb kHighlight{214, 60, 40};
constexpr Rgb kBoxPaper{252, 248, 236};

// Three columns; the lower band holds the values.
constexpr int kColumn1 = 40;
constexpr int kColumn2 = 340;
constexpr int kColumn3 = 690;
constexpr int kTopRow = 76;
constexpr int kLowerBand = 512;

// The template: a chit at its real size.
constexpr int kTemplateY = kTopRow + 26;
constexpr int kChit = kChitPictureSize;
// Uses the same 31 inset as kMedallionInset in chit_pictures.cpp, so the template's rings sit
// where chit medallions do. The radius is one less than the medallion's 27.
constexpr double kPlaceInset = 31;
constexpr double kPlaceRadius = 26;

// The 2 x 2 example board, chits at half size.
constexpr int kBoardY = kTopRow + 26;
// Board chits are drawn two by two at half size, so the whole board spans one full chit width.
constexpr int kHalfChit = kChit / 2;

// The transparency example.
constexpr int kClearY = 340;
// Tile side. The chequer in DrawClearTiles is 6 cells of 10 pixels, the same 60.
constexpr int kTile = 60;

// The value example: a die, an arrow, the chit it turns.
constexpr int kTurnX = 700;
constexpr int kTurnY = 580;
constexpr int kDie = 40;
constexpr int kThumb = 90;

constexpr int kBoxWidth = 150;
constexpr int kBoxHeight = 100;
constexpr int kBoxY = kLowerBand + 40;

// Draws each string kLineStep below the one before it; an empty string leaves a blank line.
void Paragraph(Canvas& c, int x, int y, const std::vector<std::string>& lines, Rgb colour = kInk) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Letter(c, lines[i], x, y + static_cast<int>(i) * kLineStep, colour);
  }
}

void Heading(Canvas& c, int x, int y, const std::string& text) { Letter(c, text, x, y, kHeading); }

// Dashes along a horizontal or vertical line.
void DashedLine(Sketch& s, Point a, Point b, double width) {
  constexpr double kDash = 6;
  // Only for horizontal or vertical lines with b right of or below a: then one difference is zero
  // and the sum is the length. Dashes and gaps are 6 each. For length 100, dashes cover 0-6, 12-18
  // and so on, and the last, starting at 96, is cut to 100. With b left of or above a, the length
  // is not positive and nothing is drawn.
  const double length = (b.x - a.x) + (b.y - a.y);
  for (double t = 0; t < length; t += 2 * kDash) {
    const double t1 = t + kDash < length ? t + kDash : length;
    s.Line({a.x + (b.x - a.x) * t / length, a.y + (b.y - a.y) * t / length},
           {a.x + (b.x - a.x) * t1 / length, a.y + (b.y - a.y) * t1 / length}, width);
  }
}

void Arrow(Sketch& s, Point a, Point b, Rgb colour) {
  s.SetColour(colour);
  // The shaft stops 6 short of b so the head, 9 long and 10 wide, covers its end. The head always
  // points toward +x.
  s.Line(a, {b.x - 6, b.y}, 2);
  s.Polygon({{b.x, b.y}, {b.x - 9, b.y - 5}, {b.x - 9, b.y + 5}});
}

void Frame(Sketch& s, double x, double y, double w, double h, Rgb colour) {
  s.SetColour(colour);
  // Outlines the rectangle grown by 1 and the rectangle itself, filled as the band between them,
  // giving a 1-pixel border just outside.
  s.Shape({{{x - 1, y - 1}, {x + w + 1, y - 1}, {x + w + 1, y + h + 1}, {x - 1, y + h + 1}},
           {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}});
}

// Edge order is 12, 3, 6, 9 o'clock, as in kMedallionCentres, shifted onto the template's place on
// the sheet.
Point PlaceCentre(int edge) {
  const double c = kChit / 2.0;
  const Point places[kEdgeCount] = {{c, kPlaceInset}, {kChit - kPlaceInset, c}, {c, kChit - kPlaceInset},
                                    {kPlaceInset, c}};
  return {kColumn1 + places[edge].x, kTemplateY + places[edge].y};
}

void DrawTemplate(Sketch& s) {
  const double x = kColumn1, y = kTemplateY, w = kChit;
  s.SetColour(kBoxPaper);
  s.Rect(x, y, w, w);
  s.SetColour(kGuide);
  // Draws dashed cut lines on all four sides, each given left to right or top to bottom as
  // DashedLine needs.
  DashedLine(s, {x, y}, {x + w, y}, 1.5);
  DashedLine(s, {x, y + w}, {x + w, y + w}, 1.5);
  DashedLine(s, {x, y}, {x, y + w}, 1.5);
  DashedLine(s, {x + w, y}, {x + w, y + w}, 1.5);
  s.SetColour(kHighlight);
  for (int e = 0; e < kEdgeCount; ++e) s.Ring(PlaceCentre(e).x, PlaceCentre(e).y, kPlaceRadius, 2);
  // The size, under and beside the template.
  s.SetColour(kGuide);
  // Dimension lines run 10 past the bottom and right edges. Their ticks reach from 5 to 15 out, at
  // both ends t = 0 and t = w.
  s.Line({x, y + w + 10}, {x + w, y + w + 10}, 1);
  s.Line({x + w + 10, y}, {x + w + 10, y + w}, 1);
  for (const double t : {0.0, double(w)}) {
    s.Line({x + t, y + w + 5}, {x + t, y + w + 15}, 1);
    s.Line({x + w + 5, y + t}, {x + w + 15, y + t}, 1);
  }
}

void DrawTemplateText(Canvas& c) {
  const char* kPlaceNames[kEdgeCount] = {"12", "3", "6", "9"};
  for (int e = 0; e < kEdgeCount; ++e) {
    const Point p = PlaceCentre(e);
    const std::string name = kPlaceNames[e];
    // Each number is centred on its place at scale 2 and set 16 above the place centre.
    Letter(c, name, static_cast<int>(p.x) - TextWidth(name, 2) / 2, static_cast<int>(p.y) - 16,
           kHighlight, 2);
  }
  Letter(c, "your art", kColumn1 + 68, kTemplateY + 92, kGuide);
  Letter(c, "200 pixels", kColumn1 + 60, kTemplateY + kChit + 18, kGuide);
  Heading(c, kColumn1, kTopRow, "1. Draw each chit 200 x 200");
  Paragraph(c, kColumn1, kTemplateY + kChit + 46,
            {"Put one icon at the middle of each",
             "edge: at 12, 3, 6 and 9 o'clock,",
             "drawn upright. Where two chits",
             "touch, their edge icons meet and",
             "give the answer: HAND & SWORD,",
             "sword, shield, or book spell..."});
}

void DrawFileText(Canvas& c) {
  Heading(c, kColumn2, kTopRow, "2. Each chit has two sides");
  Paragraph(c, kColumn2, kTopRow + kHeadingGap,
            {"Both in the game folder next to",
             "the program:",
             "",
             "chit  normal side  flipped side",
             " 1    chit1.PNG    flippedchit1.PNG",
             " 2    chit2.PNG    flippedchit2.PNG",
             " 3    chit3.PNG    flippedchit3.PNG",
             " 4    chit4.PNG    flippedchit4.PNG",
             "",
             "A right click flips a chit to its",
             "other side, a left click turns it",
             "a quarter turn clockwise."});
}

void DrawClearTiles(Sketch& s) {
  // A tile with pure black corners, and the same tile as drawn: on a
  // chequered ground the corners have gone.
  const auto tile = [&](double x, double y) {
    s.SetColour({56, 94, 170});
    s.RoundRect(x, y, kTile, kTile, 14);
    s.SetColour({246, 236, 210});
    s.Disc(x + kTile / 2.0, y + kTile / 2.0, 14);
  };
  const double x = kColumn2, y = kClearY + kHeadingGap;
  // The left tile sits on a black square of its own size, so its rounded corners show black, as in
  // the file.
  s.SetColour({0, 0, 0});
  s.Rect(x, y, kTile, kTile);
  tile(x, y);
  const double x2 = x + kTile + 60;
  // A 6 by 6 chequer of 10-pixel cells, coloured by the parity of cx + cy, exactly fills the
  // 60-pixel area behind the right copy.
  for (int cy = 0; cy < 6; ++cy) {
    for (int cx = 0; cx < 6; ++cx) {
      s.SetColour((cx + cy) % 2 == 0 ? Rgb{204, 204, 204} : Rgb{164, 164, 164});
      s.Rect(x2 + cx * 10, y + cy * 10, 10, 10);
    }
  }
  tile(x2, y);
  Arrow(s, {x + kTile + 10, y + kTile / 2.0}, {x2 - 10, y + kTile / 2.0}, kInk);
}

void DrawClearText(Canvas& c) {
  Heading(c, kColumn2, kClearY, "3. Black is see-through");
  Letter(c, "file", kColumn2 + 14, kClearY + kHeadingGap + kTile + 4, kGuide);
  Letter(c, "on screen", kColumn2 + kTile + 60 + 2, kClearY + kHeadingGap + kTile + 4, kGuide);
  Paragraph(c, kColumn2 + 2 * kTile + 80, kClearY + kHeadingGap,
            {"In a picture", "without alpha", "(RGB), pure", "black 0,0,0 is", "transparent."});
  Paragraph(c, kColumn2, kClearY + kHeadingGap + kTile + 40,
            {"Use 1,1,1 for a black that shows.",
             "Pictures with alpha keep theirs."});
}

void DrawBoardRings(Sketch& s) {
  const double x = kColumn3, y = kBoardY, h = kHalfChit;
  // Chit i sits at column i % 2, row i / 2 in DrawBoardPictures, so these points are the midpoints
  // of the four shared edges: between chits 1 and 2, between 3 and 4, between 1 and 3, and between
  // 2 and 4.
  const Point meets[4] = {{x + h, y + h / 2}, {x + h, y + 1.5 * h}, {x + h / 2, y + h}, {x + 1.5 * h, y + h}};
  s.SetColour(kHighlight);
  for (const Point& m : meets) s.Ring(m.x, m.y, 23, 2.5);
}

void DrawBoardPictures(Canvas& c) {
  c.SetDrawColour(255, 255, 255);
  for (int i = 0; i < kChitCount; ++i) {
    // Each chit's normal side is rendered afresh, and every pixel goes through MaskBlack before
    // the stretched draw, as in DrawTurnedChit.
    Image side = MakeChitSide(i + 1, ChitSide::Normal);
    for (Pixel& p : side.pixels) p = MaskBlack(p);
    // Chits 1 and 2 fill the first row and chits 3 and 4 the second, each kHalfChit square.
    c.DrawImageStretched(side, kColumn3 + (i % 2) * kHalfChit, kBoardY + (i / 2) * kHalfChit, kHalfChit,
                         kHalfChit);
  }
}

void DrawBoardText(Canvas& c) {
  Heading(c, kColumn3, kTopRow, "How chits meet");
  Paragraph(c, kColumn3, kBoardY + kChit + 10,
            {"After a roll, read the icons",
             "that face each other across",
             "the shared edges (circled).",
             "",
             "Also in the game folder:",
             "screen.PNG   background 900x600",
             "anim1..4.PNG dice rolling",
             "blancdice.PNG  dice backdrop",
             "button.PNG   a spare picture",
             "notes.txt    4 lines of notes"});
}

void DrawValueBoxes(Sketch& s) {
  // Draws two boxes side by side, 24 apart. DrawValueBoxText is called with the same two x
  // positions so its text lands inside.
  for (const int x : {kColumn2, kColumn2 + kBoxWidth + 24}) {
    s.SetColour(kBoxPaper);
    s.Rect(x, kBoxY, kBoxWidth, kBoxHeight);
    Frame(s, x, kBoxY, kBoxWidth, kBoxHeight, kGuide);
  }
}

// values must have kChitCount entries. The file name sits 20 above the box, and row i sits 10 + 22
// i below the box top, showing the value and then its chit number.
void DrawValueBoxText(Canvas& c, int x, const std::string& file, const int* values) {
  Letter(c, file, x + 6, kBoxY - 20, kHeading);
  for (int i = 0; i < kChitCount; ++i) {
    const int y = kBoxY + 10 + i * 22;
    Letter(c, std::to_string(values[i]), x + 12, y, kInk);
    Letter(c, "<- chit " + std::to_string(i + 1), x + 44, y, kGuide);
  }
}

void DrawValuesText(Canvas& c) {
  Heading(c, kColumn1, kLowerBand + 8, "4. Die values");
  Paragraph(c, kColumn1, kLowerBand + 8 + kHeadingGap,
            {"Line N of values.txt is chit N's",
             "normal side, line N of",
             "flippedvalues.txt its flipped",
             "side. The last character of the",
             "line is the value, 1 to 6.",
             "The dice show values.txt at start."});
  DrawValueBoxText(c, kColumn2, "values.txt", kNormalValues);
  DrawValueBoxText(c, kColumn2 + kBoxWidth + 24, "flippedvalues.txt", kFlippedValues);
  Paragraph(c, kTurnX, kLowerBand + 8,
            {"A roll turns a chit 90 degrees", "clockwise for each die that", "shows its value:"});
}

void DrawTurnExample(Sketch& s) {
  // The die shows chit 1's normal value, vertically centred on the thumbnail's row; 0 degrees
  // keeps it upright.
  DrawDieFace(s, TurnedFace({kTurnX + kDie / 2.0, kTurnY + kThumb / 2.0}, kDie, 0), kNormalValues[0], kDieFace);
  Arrow(s, {kTurnX + kDie + 8.0, kTurnY + kThumb / 2.0}, {kTurnX + kDie + 52.0, kTurnY + kThumb / 2.0}, kInk);
}

// Chit 1, whose normal value the die shows, a quarter turn on.
void DrawTurnedChit(Canvas& c) {
  Image side = MakeChitSide(1, ChitSide::Normal);
  for (Pixel& p : side.pixels) p = MaskBlack(p);
  const int x = kTurnX + kDie + 62;
  c.SetDrawColour(255, 255, 255);
  // Rotation is 90 only for this draw, anchored at x + kThumb rather than x, and is reset to 0
  // before anything else is drawn.
  c.SetDrawRotation(90);
  c.DrawImageStretched(side, x + kThumb, kTurnY, kThumb, kThumb);
  c.SetDrawRotation(0);
  Letter(c, "chit 1 (value " + std::to_string(kNormalValues[0]) + ")", kTurnX + 40, kTurnY + kThumb + 8, kGuide);
}

}  // namespace

Image MakeHelpSheet() {
  Sketch paper(kSheetWidth, kSheetHeight, kSupersample, kPaper);
  paper.SetColour(kPaperShade);
  // A 58-high header band goes behind the title, and a 1.5-thick rule sits just above the lower
  // band.
  paper.Rect(0, 0, kSheetWidth, 58);
  paper.Rect(20, kLowerBand - 8, kSheetWidth - 40, 1.5);
  DrawTemplate(paper);
  DrawClearTiles(paper);
  DrawValueBoxes(paper);
  DrawTurnExample(paper);

  // The chit pictures are stretched in on this Canvas, so every vector shape beneath them must
  // already be drawn.
  Canvas pictures = CanvasOf(paper.Resolve());
  DrawBoardPictures(pictures);
  DrawTurnedChit(pictures);

  // The rings come after the board pictures so they stay visible over them, and a Sketch again
  // draws them with supersampling.
  Sketch rings(ImageOf(pictures), kSupersample);
  DrawBoardRings(rings);

  Canvas c = CanvasOf(rings.Resolve());
  const std::string title = "CHIT BOARD - HOW TO DRAW YOUR CHITS";
  // Title centred at scale 2 using its measured width.
  Letter(c, title, (kSheetWidth - TextWidth(title, 2)) / 2, 13, kHeading, 2);
  DrawTemplateText(c);
  DrawFileText(c);
  DrawClearText(c);
  DrawBoardText(c);
  DrawValuesText(c);
  return ImageOf(c);
}
