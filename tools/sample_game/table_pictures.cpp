#include "tools/sample_game/table_pictures.h"

#include <cstdint>

#include "layout/screen_layout.h"
#include "platform/platform.h"
#include "tools/sample_game/die_face.h"
#include "tools/sample_game/lettering.h"
#include "tools/sample_game/sketch.h"

namespace {

constexpr int kTableWidth = kWindowWidth;
constexpr int kTableHeight = kWindowHeight;
constexpr int kTableSupersample = 2;

constexpr Rgb kFelt{28, 66, 46};
constexpr Rgb kWell{20, 50, 35};           // under the chits
constexpr Rgb kWellLine{30, 64, 46};       // the cells' seams, seen while a chit turns
constexpr Rgb kFaintGold{112, 102, 62};    // frames
constexpr Rgb kPanel{14, 36, 26};          // under the right-hand panel and help text
constexpr Rgb kLogPanel{10, 22, 17};       // under the instructions and the green log
constexpr Rgb kSnapshotGround{20, 48, 34};
constexpr Rgb kButtonShadow{14, 34, 24};
constexpr Rgb kWood{60, 38, 24};
constexpr Rgb kWoodGrain{70, 46, 28};

constexpr int kTraySize = 110;
constexpr ScreenRect kButtons[3] = {kRollDiceButton, kGetHelpButton, kRandomiseChitsButton};

constexpr Rgb kTrayRim{104, 68, 38};
constexpr Rgb kTrayRimLight{140, 96, 56};
constexpr Rgb kTrayFelt{30, 42, 60};
constexpr int kTrayRimWidth = 4;

constexpr int kRollFrameSize = 50;
constexpr int kSmallSupersample = 4;  // tray, roll frames and button
constexpr Rgb kStreak{86, 110, 146};

// A small, fixed scatter of brightness for the felt's weave: the same
// pixels every run, without any library generator.
int Grain(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<int>(h % 7) - 3;
}

std::uint8_t Clamp(int v) { return static_cast<std::uint8_t>(v < 1 ? 1 : (v > 255 ? 255 : v)); }

// Grain on every pixel, never down to pure black.
void Weave(Image& image, int strength) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      Pixel& p = image.At(x, y);
      const int g = Grain(x, y) * strength;
      p = PackPixel(Clamp(PixelRed(p) + g), Clamp(PixelGreen(p) + g), Clamp(PixelBlue(p) + g));
    }
  }
}

void FrameLine(Sketch& s, double x, double y, double w, double h, double r, double width, Rgb colour) {
  s.SetColour(colour);
  s.Shape({RoundRectPoints(x, y, w, h, r, 12),
           RoundRectPoints(x + width, y + width, w - 2 * width, h - 2 * width, r - width, 12)});
}

void DrawChitWell(Sketch& s) {
  s.SetColour(kWell);
  const int board = kChitArea.w;
  s.RoundRect(-12, -12, board + 18, board + 18, 12);
  FrameLine(s, -12, -12, board + 18, board + 18, 12, 1.5, kFaintGold);
  s.SetColour(kWellLine);
  s.Rect(board / 2 - 0.5, 0, 1, board);
  s.Rect(0, board / 2 - 0.5, board, 1);
}

void DrawButtonShadows(Sketch& s) {
  s.SetColour(kButtonShadow);
  for (const ScreenRect& b : kButtons) s.RoundRect(b.x + 3, b.y + 3, b.w, b.h, 3);
}

void DrawTitlePlaque(Sketch& s) {
  s.SetColour(kWood);
  s.RoundRect(711, 9, 210, 134, 10);
  s.SetColour(kWoodGrain);
  for (int k = 0; k < 6; ++k) s.Rect(716, 18 + 22 * k, 190, 1);
  FrameLine(s, 711, 9, 210, 134, 10, 1.5, kFaintGold);
}

void DrawRightPanel(Sketch& s) {
  s.SetColour(kPanel);
  s.RoundRect(403, 173, 494, 424, 10);
  FrameLine(s, 403, 173, 494, 424, 10, 1.5, kFaintGold);
  // The place of the last positions' picture, a 2 x 2 grid until the first roll.
  const ScreenRect& snapshot = kSnapshotPicture;
  s.SetColour(kSnapshotGround);
  s.Rect(snapshot.x, snapshot.y, snapshot.w, snapshot.h);
  s.SetColour(kWellLine);
  s.Rect(snapshot.x + snapshot.w / 2 - 0.5, snapshot.y, 1, snapshot.h);
  s.Rect(snapshot.x, snapshot.y + snapshot.h / 2 - 0.5, snapshot.w, 1);
}

void DrawLogPanel(Sketch& s) {
  s.SetColour(kLogPanel);
  s.RoundRect(-12, 412, 417, 200, 10);
  FrameLine(s, -12, 412, 417, 200, 10, 1.5, kFaintGold);
  // Between the white instructions and the green log.
  s.SetColour({34, 52, 42});
  s.Rect(10, 487.5, 380, 1);
}

void DrawStreaks(Sketch& s, const Contour& from, Point direction, double length) {
  s.SetColour(kStreak);
  for (const Point& p : from) s.Line(p, {p.x + direction.x * length, p.y + direction.y * length}, 2);
}

}  // namespace

Image MakeDiceTray() {
  Sketch s(kTraySize, kTraySize, kSmallSupersample, kFelt);
  s.SetColour(kTrayRim);
  s.RoundRect(0, 0, kTraySize, kTraySize, 8);
  s.SetColour(kTrayRimLight);
  s.RoundRect(1, 1, kTraySize - 2, kTraySize - 2, 7);
  s.SetColour(kTrayRim);
  s.RoundRect(2, 2, kTraySize - 3, kTraySize - 3, 6.5);
  s.SetColour(kTrayFelt);
  s.RoundRect(kTrayRimWidth, kTrayRimWidth, kTraySize - 2 * kTrayRimWidth, kTraySize - 2 * kTrayRimWidth, 4);
  Image tray = s.Resolve();
  Weave(tray, 1);
  return tray;
}

Image MakeTable() {
  Sketch s(kTableWidth, kTableHeight, kTableSupersample, kFelt);
  DrawChitWell(s);
  DrawTitlePlaque(s);
  DrawRightPanel(s);
  DrawButtonShadows(s);  // the lowest shadow falls on the panel's top
  DrawLogPanel(s);
  Image table = s.Resolve();
  Weave(table, 1);
  Canvas canvas = CanvasOf(table);
  canvas.DrawImageAt(MakeDiceTray(), kDiceBackdropCorner.x, kDiceBackdropCorner.y);
  return ImageOf(canvas);
}

Image MakeRollFrame(int k) {
  // Drawn on the tray's own felt so that the edges blend into it; that
  // colour is keyed out to black at the end.
  Sketch s(kRollFrameSize, kRollFrameSize, kSmallSupersample, kTrayFelt);
  switch (k) {
    case 1:  // a face turning, streaking down to the left
      DrawStreaks(s, {{16, 18}, {22, 14}, {14, 26}}, {-0.7, 0.7}, 14);
      DrawDieFace(s, TurnedFace({28, 22}, 25, 25), 5, kDieFace);
      break;
    case 2:  // a corner up: three faces
      DrawStreaks(s, {{14, 14}, {10, 24}}, {-1, 0.3}, 9);
      DrawDieFace(s, {{25, 5}, {15, 7.5}, {-15, 7.5}}, 1, kDieLit);
      DrawDieFace(s, {{10, 12.5}, {15, 7.5}, {0, 19}}, 2, kDieFace);
      DrawDieFace(s, {{25, 20}, {15, -7.5}, {0, 19}}, 3, kDieDark);
      break;
    case 3:  // a face the other way round, streaking up to the right
      DrawStreaks(s, {{30, 30}, {34, 22}, {24, 34}}, {0.75, -0.65}, 13);
      DrawDieFace(s, TurnedFace({22, 28}, 23, -38), 3, kDieFace);
      break;
    default:  // tipped over an edge
      DrawStreaks(s, {{36, 36}, {40, 28}}, {0.8, 0.5}, 9);
      DrawDieFace(s, {{20, 6}, {18, 5}, {-9, 9}}, 6, kDieLit);
      DrawDieFace(s, {{11, 15}, {18, 5}, {0, 19}}, 4, kDieFace);
      DrawDieFace(s, {{29, 20}, {9, -9}, {0, 19}}, 2, kDieDark);
      break;
  }
  Image frame = s.Resolve();
  for (Pixel& p : frame.pixels) {
    if (p == ToPixel(kTrayFelt)) {
      p = PackPixel(0, 0, 0);
    } else if ((p & 0x00FFFFFFu) == 0) {
      p = PackPixel(1, 1, 1);
    }
  }
  return frame;
}

Image MakeButtonFace() {
  constexpr int kWidth = kButtonWidth;
  constexpr int kHeight = kButtonHeight;
  Sketch s(kWidth, kHeight, kSmallSupersample, {150, 150, 150});
  s.SetColour({250, 250, 250});
  s.RoundRect(1, 1, kWidth - 2, kHeight - 2, 5);
  s.SetColour({226, 226, 226});
  s.RoundRect(3, kHeight / 2, kWidth - 6, kHeight / 2 - 3, 4);
  Canvas canvas = CanvasOf(s.Resolve());
  const std::string label = "CLICK HERE";
  Letter(canvas, label, (kWidth - TextWidth(label)) / 2, (kHeight - 16) / 2, {20, 20, 20});
  return ImageOf(canvas);
}
