#pragma once

#include "tools/sample_game/sketch.h"

// A face of a red die like the program's own, drawn as any parallelogram:
// upright, turned, or foreshortened as a side of a tumbling cube.
struct FaceMap {
  Point origin;  // corner of the face
  Point u;       // along its first edge
  Point v;       // along its second edge
  // The point at (a, b) of the unit square.
  Point At(double a, double b) const {
    return {origin.x + a * u.x + b * v.x, origin.y + a * u.y + b * v.y};
  }
};

constexpr Rgb kDieFace{170, 40, 40};  // the colours of the program's own dice
constexpr Rgb kDieLit{204, 62, 58};
constexpr Rgb kDieDark{118, 22, 22};

// An upright face `size` across, or one turned by `degrees` about its centre.
FaceMap TurnedFace(Point centre, double size, double degrees);

// The face in `colour` with a dark edge and `value` (1..6) white pips.
void DrawDieFace(Sketch& s, const FaceMap& face, int value, Rgb colour);
