/*
 * Draws die faces onto any parallelogram described by a FaceMap. TurnedFace builds a square face
 * of side size, turned by degrees about its centre. DrawDieFace maps a rounded unit square and the
 * pip layout through FaceMap::At, draws the dark edge, fills the face in the given colour, and
 * adds the pips.
 */
#include "tools/sample_game/die_face.h"

namespace {

constexpr Rgb kDieEdge{84, 8, 8};
constexpr Rgb kPip{250, 250, 250};
constexpr double kEdge = 0.7;
constexpr double kPipRadius = 0.09;
constexpr double kCornerRadius = 0.16;

// Row value - 1 holds that value's pip centres in unit-square coordinates. Only the row's first
// value entries are read.
constexpr Point kPips[6][6] = {
    {{.5, .5}},
    {{.27, .27}, {.73, .73}},
    {{.27, .27}, {.5, .5}, {.73, .73}},
    {{.27, .27}, {.73, .27}, {.27, .73}, {.73, .73}},
    {{.27, .27}, {.73, .27}, {.27, .73}, {.73, .73}, {.5, .5}},
    {{.27, .22}, {.73, .22}, {.27, .5}, {.73, .5}, {.27, .78}, {.73, .78}},
};

}  // namespace

FaceMap TurnedFace(Point centre, double size, double degrees) {
  const Point u = UnitVector(degrees);
  const Point du{u.x * size, u.y * size};
  const Point dv{-u.y * size, u.x * size};
  // dv is du turned a quarter turn, so the face stays square. Subtracting half of du + dv from
  // centre puts the unit square's middle (0.5, 0.5) on centre.
  return {{centre.x - (du.x + dv.x) / 2, centre.y - (du.y + dv.y) / 2}, du, dv};
}

void DrawDieFace(Sketch& s, const FaceMap& face, int value, Rgb colour) {
  Contour outline;
  for (const Point& p : RoundRectPoints(0, 0, 1, 1, kCornerRadius, 6)) outline.push_back(face.At(p.x, p.y));
  s.BeginOutline(kEdge, kDieEdge);
  s.Polygon(outline);
  s.EndOutline();
  s.SetColour(colour);
  s.Polygon(outline);
  // Values outside 1 to 6 leave a blank face, which also keeps the kPips index in range.
  if (value < 1 || value > 6) return;
  s.SetColour(kPip);
  for (int i = 0; i < value; ++i) {
    Contour pip;
    for (const Point& q : ArcPoints(kPips[value - 1][i], kPipRadius, kPipRadius, 0, 360, 20)) {
      pip.push_back(face.At(q.x, q.y));
    }
    s.Polygon(pip);
  }
}
