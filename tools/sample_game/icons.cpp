/*
 * Draws the sixteen chit icons as vector art in an icon space of their own, with shapes within
 * about 23 units of the origin. DrawIcon sets the Sketch placement to centre and scale that space,
 * calls one drawer, and resets the placement, so every drawer works in the same coordinates.
 * Drawers build outlines with CurveTo, Mirrored, StarPoints and ArcPoints. Main shapes go through
 * Part, which gives each an ink rim, and small details are drawn plainly afterwards on top of the
 * fills. IconName gives each icon's upper-case name.
 */
#include "tools/sample_game/icons.h"

#include <functional>

namespace {

constexpr double kRim = 1.7;  // icon units
constexpr Rgb kInk{30, 24, 20};
constexpr Rgb kSteel{212, 218, 228};
constexpr Rgb kSteelShade{138, 148, 164};
constexpr Rgb kGold{236, 186, 56};
constexpr Rgb kGoldShade{176, 124, 34};
constexpr Rgb kLeather{124, 74, 40};
constexpr Rgb kRed{206, 34, 46};
constexpr Rgb kBlue{52, 92, 194};
constexpr Rgb kGreen{46, 150, 72};
constexpr Rgb kBone{240, 234, 214};
constexpr Rgb kSocket{58, 44, 38};
constexpr Rgb kSkin{242, 196, 152};
constexpr Rgb kSleeve{72, 104, 150};
constexpr Rgb kPage{252, 246, 228};
constexpr Rgb kPageLine{150, 128, 104};
constexpr Rgb kStone{168, 168, 178};
constexpr Rgb kStoneShade{114, 114, 128};
constexpr Rgb kDoor{78, 52, 38};
constexpr Rgb kStar{252, 214, 64};
constexpr Rgb kStarShine{255, 244, 170};
constexpr Rgb kWhite{250, 250, 246};
constexpr Rgb kIris{64, 128, 206};
constexpr Rgb kMoon{246, 232, 156};
constexpr Rgb kMoonShade{220, 198, 112};
constexpr Rgb kGlass{206, 230, 238};
constexpr Rgb kPotion{156, 72, 206};
constexpr Rgb kBubble{216, 170, 244};
constexpr Rgb kFlameOuter{236, 104, 28};
constexpr Rgb kFlameMiddle{250, 170, 40};
constexpr Rgb kFlameCore{255, 236, 120};

// A part of an icon with its own rim: where parts overlap, the later one's
// rim separates them.
void Part(Sketch& s, const std::function<void()>& draw) {
  // The callback runs twice, once inside the kInk outline pass of width kRim and once plainly. It
  // must therefore draw the same shapes both times and set its own fill colour.
  s.BeginOutline(kRim, kInk);
  draw();
  s.EndOutline();
  draw();
}

// A quadratic curve from a (excluded) through control c to b (included).
void CurveTo(Contour& points, Point c, Point b, int segments = 12) {
  // points must already hold the start point a. For a = (0, 0), c = (1, 2), b = (2, 0), the middle
  // sample t = 0.5 is 0.25 a + 0.5 c + 0.25 b = (1, 1).
  const Point a = points.back();
  for (int i = 1; i <= segments; ++i) {
    const double t = double(i) / segments;
    const double u = 1 - t;
    points.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x,
                      u * u * a.y + 2 * u * t * c.y + t * t * b.y});
  }
}

void Append(Contour& points, const Contour& more) {
  points.insert(points.end(), more.begin(), more.end());
}

Contour Mirrored(const Contour& points) {
  Contour m;
  // Flips x and also reverses the order, so a right half followed by its mirror continues the same
  // way round the outline.
  for (auto it = points.rbegin(); it != points.rend(); ++it) m.push_back({-it->x, it->y});
  return m;
}

Contour StarPoints(Point centre, double outer, double inner) {
  Contour points;
  // Ten points, 36 degrees apart starting at -90, alternating between outer tips and inner
  // notches, which gives five tips.
  for (int i = 0; i < 10; ++i) {
    const Point u = UnitVector(-90.0 + 36.0 * i);
    const double r = i % 2 == 0 ? outer : inner;
    points.push_back({centre.x + r * u.x, centre.y + r * u.y});
  }
  return points;
}

void DrawSword(Sketch& s) {
  Part(s, [&] {
    s.SetColour(kSteel);
    s.Polygon({{0, -23}, {4.5, -17}, {4.5, 9}, {-4.5, 9}, {-4.5, -17}});
  });
  s.SetColour(kSteelShade);
  s.Line({0, -16}, {0, 7}, 1.6);
  Part(s, [&] {
    s.SetColour(kLeather);
    s.Rect(-2.5, 12, 5, 9);
  });
  Part(s, [&] {
    s.SetColour(kGold);
    s.RoundRect(-13, 8, 26, 5, 2);
    s.Disc(-13, 10.5, 3);
    s.Disc(13, 10.5, 3);
  });
  Part(s, [&] {
    s.SetColour(kGold);
    s.Disc(0, 22, 3.5);
  });
}

Contour ShieldOutline(double k) {
  // The right half from the top centre down to the point, scaled by k about (0, -1).
  Contour half{{0, -20}, {17, -20}, {17, -4}};
  CurveTo(half, {16, 13}, {0, 22});
  Contour points = half;
  Contour left = Mirrored(half);
  // The mirrored half starts at the point and ends at the top centre, both already in half, so its
  // first and last points are skipped.
  points.insert(points.end(), left.begin() + 1, left.end() - 1);
  // Scales about (0, -1). For k = 0.78, the top y of -20 becomes -1 - 19 × 0.78 = -15.82 and the
  // point y of 22 becomes -1 + 23 × 0.78 = 16.94, so the blue face sits inside the gold border.
  for (Point& p : points) p = {p.x * k, -1 + (p.y + 1) * k};
  return points;
}

void DrawShield(Sketch& s) {
  Part(s, [&] {
    s.SetColour(kGold);
    s.Polygon(ShieldOutline(1.0));
  });
  s.SetColour(kBlue);
  s.Polygon(ShieldOutline(0.78));
  s.SetColour(kGold);
  // A gold cross over the blue face, drawn without rims.
  s.Rect(-2.5, -15, 5, 29);
  s.Rect(-12.5, -6, 25, 4.5);
}

void DrawBook(Sketch& s) {
  Part(s, [&] {
    s.SetColour(kLeather);
    s.Polygon({{-23, -12}, {0, -8}, {23, -12}, {23, 16}, {0, 20}, {-23, 16}});
  });
  const Contour leftPage{{-21, -15}, {-1, -11}, {-1, 16}, {-21, 12}};
  Part(s, [&] {
    s.SetColour(kPage);
    s.Polygon(leftPage);
  });
  Part(s, [&] {
    s.SetColour(kPage);
    s.Polygon(Mirrored(leftPage));
  });
  s.SetColour(kPageLine);
  for (int k = 0; k < 5; ++k) {
    const double y = -9.5 + k * 4.8;
    // Each text line drops 14 × 4 / 20 = 2.8 over its 14 units, the same slope as the page tops,
    // which fall 4 over 20.
    s.Line({-18, y}, {-4, y + 14.0 * 4 / 20}, 1.3);
    s.Line({18, y}, {4, y + 14.0 * 4 / 20}, 1.3);
  }
  Part(s, [&] {
    s.SetColour(kRed);
    s.Polygon({{1.5, 14}, {5, 14}, {5, 23}, {3.25, 21}, {1.5, 23}});
  });
}

void DrawHand(Sketch& s) {
  constexpr double kFingerX[4] = {-8.1, -2.7, 2.7, 8.1};
  constexpr double kTipY[4] = {-16, -20, -17.5, -12};
  const auto body = [&] {
    s.SetColour(kSkin);
    s.RoundRect(-11, -3, 22, 21, 7);
    // Fingers are thick lines from y 2 to their tips. The thumb is a two-segment polyline.
    for (int i = 0; i < 4; ++i) s.Line({kFingerX[i], 2}, {kFingerX[i], kTipY[i]}, 5.2);
    s.Polyline({{-7, 11}, {-14.5, 3}, {-18, -3.5}}, 5.6);
  };
  Part(s, body);
  s.SetColour(kInk);
  for (int i = 0; i < 3; ++i) {
    const double x = (kFingerX[i] + kFingerX[i + 1]) / 2;
    // A crease starts 3 past the larger of two neighbouring tip y values. For fingers 0 and 1,
    // with tips -16 and -20, it runs from -13 to -2 at x -5.4.
    const double top = (kTipY[i] > kTipY[i + 1] ? kTipY[i] : kTipY[i + 1]) + 3;
    s.Line({x, top}, {x, -2}, 1.1);
  }
  Part(s, [&] {
    s.SetColour(kSleeve);
    s.RoundRect(-11.5, 16, 23, 7, 2);
  });
}

void DrawSkull(Sketch& s) {
  Part(s, [&] {
    s.SetColour(kBone);
    s.Disc(0, -5, 16.5);
    s.RoundRect(-9.5, 3, 19, 16, 4);
  });
  s.SetColour(kSocket);
  s.Disc(-6.5, -4, 5);
  s.Disc(6.5, -4, 5);
  s.Polygon({{0, 2}, {-3, 8}, {3, 8}});
  s.SetColour(kInk);
  s.Line({-7, 12}, {7, 12}, 1.2);
  for (const double x : {-4.5, -1.5, 1.5, 4.5}) s.Line({x, 10}, {x, 17}, 1.2);
}

void DrawCrown(Sketch& s) {
  Part(s, [&] {
    s.SetColour(kGold);
    s.Polygon({{-19, 14}, {-19, -11}, {-9.5, -1}, {0, -16}, {9.5, -1}, {19, -11}, {19, 14}});
    s.Disc(-19, -13, 3.2);
    s.Disc(0, -18, 3.2);
    s.Disc(19, -13, 3.2);
  });
  // The band and each gem are separate Parts, so each gets its own rim over what lies beneath.
  Part(s, [&] {
    s.SetColour(kGoldShade);
    s.Rect(-19, 6, 38, 9);
  });
  Part(s, [&] {
    s.SetColour(kRed);
    s.Disc(0, 10.5, 3);
  });
  Part(s, [&] {
    s.SetColour(kBlue);
    s.Disc(-11, 10.5, 2.3);
  });
  Part(s, [&] {
    s.SetColour(kGreen);
    s.Disc(11, 10.5, 2.3);
  });
}

void DrawCoin(Sketch& s) {
  Part(s, [&] {
    s.SetColour(kGold);
    s.Disc(7, -9, 13);
  });
  s.SetColour(kGoldShade);
  s.Ring(7, -9, 10, 1.6);
  s.Polygon(StarPoints({7, -9.5}, 6.5, 2.8));
  for (int i = 0; i < 3; ++i) {
    // Stacks three coins at y 16, 9.5 and 3, the middle one shifted 2 in x. Each has a shade side
    // (a rectangle plus the lower ellipse) and a gold top ellipse, and later coins cover earlier
    // ones.
    const double x = -5 + (i == 1 ? 2 : 0);
    const double y = 16 - 6.5 * i;
    Part(s, [&] {
      s.SetColour(kGoldShade);
      s.Rect(x - 14, y, 28, 4);
      s.Ellipse(x, y + 4, 14, 5);
      s.SetColour(kGold);
      s.Ellipse(x, y, 14, 5);
    });
    s.SetColour(kGoldShade);
    s.Ring(x, y, 10.5, 1.3);
  }
}

void DrawKey(Sketch& s) {
  Part(s, [&] {
    s.SetColour(kGold);
    // Bow, shaft, two bits and collar are one Part, so the whole key shares a single rim.
    s.Ring(0, -13, 9.5, 5);
    s.Line({0, -4}, {0, 21}, 5);
    s.Rect(2, 12, 7.5, 4);
    s.Rect(2, 18, 5.5, 4);
    s.Rect(-4.5, -5, 9, 3.5);
  });
}

void DrawStar(Sketch& s) {
  Part(s, [&] {
    s.SetColour(kStar);
    s.Polygon(StarPoints({0, 1.5}, 22, 9));
  });
  s.SetColour(kStarShine);
  s.Polygon(StarPoints({-1, 0}, 9, 3.8));
}

void DrawHeart(Sketch& s) {
  // The arcs meet at the top cusp (0, -11.27); the straight sides touch the
  // circles at 141.8 and 38.2 degrees, so the outline has no corner there.
  Contour points{{0, 21}};
  // The outline starts at the bottom tip (0, 21), then follows the left arc and the right arc. The
  // right arc runs past 360 to 398.16 so its angles rise steadily.
  Append(points, ArcPoints({-8.5, -6}, 10, 10, 141.84, 328.21, 40));
  Append(points, ArcPoints({8.5, -6}, 10, 10, 211.79, 398.16, 40));
  Part(s, [&] {
    s.SetColour(kRed);
    s.Polygon(points);
  });
  s.SetColour({246, 128, 138});
  s.Disc(-9, -8, 3.2);
}

void DrawEye(Sketch& s) {
  // Lids: two arcs through the corners (+-21, 0), 11 units above and below.
  constexpr double kLidRadius = 25.545;
  // From R - c = 11 and R² = 21² + c²: 22c + 121 = 441, so c = 320 / 22 ≈ 14.545 and R ≈ 25.545.
  // The corner angle is atan(14.545 / 21) ≈ 34.707 degrees.
  constexpr double kLidCentre = 14.545;
  constexpr double kCorner = 34.707;  // degrees from the lid's centre to a corner
  Contour almond = ArcPoints({0, kLidCentre}, kLidRadius, kLidRadius, 180 + kCorner, 360 - kCorner, 30);
  Append(almond, ArcPoints({0, -kLidCentre}, kLidRadius, kLidRadius, kCorner, 180 - kCorner, 30));
  s.SetColour(kInk);
  // Five lashes, 17 degrees apart about 270, sit on the arc centred at (0, kLidCentre); at 270 the
  // root is (0, -11). Each reaches 5.5 beyond the lid and is drawn before the white, so the
  // almond's rim covers the roots.
  for (const double a : {236.0, 253.0, 270.0, 287.0, 304.0}) {
    const Point u = UnitVector(a);
    s.Line({u.x * kLidRadius, kLidCentre + u.y * kLidRadius},
           {u.x * (kLidRadius + 5.5), kLidCentre + u.y * (kLidRadius + 5.5)}, 2);
  }
  Part(s, [&] {
    s.SetColour(kWhite);
    s.Polygon(almond);
  });
  s.SetColour(kIris);
  s.Disc(0, 0, 8.5);
  s.SetColour(kInk);
  s.Disc(0, 0, 4);
  s.SetColour(kWhite);
  s.Disc(2.8, -2.8, 1.8);
}

void DrawTower(Sketch& s) {
  Part(s, [&] {
    s.SetColour(kStone);
    s.Rect(-11, -8, 22, 31);
    s.Rect(-14.5, -14, 29, 7);
    // Three merlons 6.5 wide at x -14.5, -3.25 and 8, symmetric about 0 and flush with the 29-wide
    // ledge.
    for (const double x : {-14.5, -3.25, 8.0}) s.Rect(x, -21, 6.5, 8);
  });
  s.SetColour(kStoneShade);
  s.Line({-11, -7.5}, {11, -7.5}, 1.4);
  s.Line({-11, 2}, {11, 2}, 1.1);
  s.Line({-11, 10}, {-5, 10}, 1.1);
  s.Line({5, 10}, {11, 10}, 1.1);
  s.Line({-4, 2}, {-4, -7}, 1.1);
  s.Line({6, 2}, {6, 10}, 1.1);
  s.SetColour(kDoor);
  s.Rect(-4.5, 13, 9, 10);
  // A disc of the door's half width on the door's top edge rounds it into an arch. The small
  // rounded rectangle after it is the window.
  s.Disc(0, 13, 4.5);
  s.RoundRect(-1.6, -5, 3.2, 5.5, 1.5);
}

void DrawMoon(Sketch& s) {
  // The disc of radius 19 about (0,0) less the disc of radius 15.5 about
  // (7,-6); the two circles cross at 13.4 and 265.4 degrees of the first.
  Contour crescent = ArcPoints({0, 0}, 19, 19, 13.434, 265.363, 48);
  Append(crescent, ArcPoints({7, -6}, 15.5, 15.5, 236.584, 42.213, 40));
  Part(s, [&] {
    s.SetColour(kMoon);
    s.Polygon(crescent);
  });
  s.SetColour(kMoonShade);
  s.Disc(-11, 4, 2.6);
  s.Disc(-4, 12, 1.9);
  s.Disc(-13, -5, 1.5);
  Part(s, [&] {
    s.SetColour(kStarShine);
    s.Polygon(StarPoints({13, 10}, 5.5, 2.3));
  });
}

void DrawPotion(Sketch& s) {
  Part(s, [&] {
    s.SetColour(kLeather);
    s.RoundRect(-4, -22, 8, 8, 1.5);
  });
  Part(s, [&] {
    s.SetColour(kGlass);
    s.Disc(0, 9, 13.5);
    s.Rect(-4.5, -12, 9, 12);
    s.RoundRect(-7, -15, 14, 4, 1.5);
  });
  // The liquid fills the bowl below y 3.
  s.SetColour(kPotion);
  // The ends at -33.06 and 213.06 degrees lie 11 × sin 33.06° ≈ 6 from the centre y of 9, at y 3.
  // The polygon closes along that chord as the liquid's surface.
  s.Polygon(ArcPoints({0, 9}, 11, 11, -33.06, 213.06, 40));
  s.SetColour(kBubble);
  s.Disc(-3.5, 10, 1.8);
  s.Disc(3, 14, 1.3);
  s.Disc(1.5, 7, 1.1);
  s.SetColour(kWhite);
  s.Line({-8, 2}, {-9, 8}, 1.6);
}

void DrawFlame(Sketch& s) {
  // A teardrop with a lick at the right, built from quadratic curves.
  Contour outer{{1, -23}};
  CurveTo(outer, {9, -13}, {12, -4});
  CurveTo(outer, {15, -9}, {14, -14});
  CurveTo(outer, {21, -2}, {15, 11});
  CurveTo(outer, {10, 22}, {0, 22});
  CurveTo(outer, {-12, 22}, {-15, 10});
  CurveTo(outer, {-17, -2}, {-6, -10});
  CurveTo(outer, {-2, -14}, {1, -23});
  Part(s, [&] {
    s.SetColour(kFlameOuter);
    s.Polygon(outer);
  });
  Contour middle{{0, -8}};
  CurveTo(middle, {10, 2}, {9, 11});
  CurveTo(middle, {7, 19}, {0, 19});
  CurveTo(middle, {-8, 19}, {-9, 11});
  CurveTo(middle, {-9, 1}, {0, -8});
  s.SetColour(kFlameMiddle);
  s.Polygon(middle);
  s.SetColour(kFlameCore);
  s.Ellipse(0, 12, 4.5, 6);
}

void DrawAxe(Sketch& s) {
  Part(s, [&] {
    s.SetColour(kLeather);
    s.Line({0, -19}, {0, 22}, 4.6);
  });
  // The second point is where the arc starts: 6 + 14 cos(-60°) = 13 and -7 + 14 sin(-60°) ≈ -19.1.
  // The arc sweeps to +60, and the blade closes back at the haft at (2, -2).
  Contour blade{{2, -12}, {13, -19.1}};
  Append(blade, ArcPoints({6, -7}, 14, 14, -60, 60, 24));
  blade.push_back({2, -2});
  Part(s, [&] {
    s.SetColour(kSteel);
    s.Polygon(blade);
  });
  Part(s, [&] {
    s.SetColour(kSteel);
    // The left blade is the mirror, drawn as its own Part so the two blades' rims meet at the
    // haft.
    s.Polygon(Mirrored(blade));
  });
  s.SetColour(kSteelShade);
  s.Polyline(ArcPoints({6, -7}, 11, 11, -52, 52, 16), 1.4);
  // 128 to 232 mirrors -52 to 52 about the vertical axis, matching the mirrored blade.
  s.Polyline(ArcPoints({-6, -7}, 11, 11, 128, 232, 16), 1.4);
  Part(s, [&] {
    s.SetColour(kSteelShade);
    s.RoundRect(-3.5, -14, 7, 14, 1.5);
  });
}

}  // namespace

void DrawIcon(Sketch& sketch, Icon icon, double cx, double cy, double size) {
  // Each icon unit becomes size / kIconBox on the sketch. The placement is reset after the switch
  // for any icon value.
  sketch.Place(cx, cy, size / kIconBox);
  switch (icon) {
    case Icon::Sword: DrawSword(sketch); break;
    case Icon::Shield: DrawShield(sketch); break;
    case Icon::Book: DrawBook(sketch); break;
    case Icon::Hand: DrawHand(sketch); break;
    case Icon::Skull: DrawSkull(sketch); break;
    case Icon::Crown: DrawCrown(sketch); break;
    case Icon::Coin: DrawCoin(sketch); break;
    case Icon::Key: DrawKey(sketch); break;
    case Icon::Star: DrawStar(sketch); break;
    case Icon::Heart: DrawHeart(sketch); break;
    case Icon::Eye: DrawEye(sketch); break;
    case Icon::Tower: DrawTower(sketch); break;
    case Icon::Moon: DrawMoon(sketch); break;
    case Icon::Potion: DrawPotion(sketch); break;
    case Icon::Flame: DrawFlame(sketch); break;
    case Icon::Axe: DrawAxe(sketch); break;
  }
  sketch.ResetPlacement();
}

const char* IconName(Icon icon) {
  switch (icon) {
    case Icon::Sword: return "SWORD";
    case Icon::Shield: return "SHIELD";
    case Icon::Book: return "BOOK";
    case Icon::Hand: return "HAND";
    case Icon::Skull: return "SKULL";
    case Icon::Crown: return "CROWN";
    case Icon::Coin: return "COIN";
    case Icon::Key: return "KEY";
    case Icon::Star: return "STAR";
    case Icon::Heart: return "HEART";
    case Icon::Eye: return "EYE";
    case Icon::Tower: return "TOWER";
    case Icon::Moon: return "MOON";
    case Icon::Potion: return "POTION";
    case Icon::Flame: return "FLAME";
    case Icon::Axe: return "AXE";
  }
  // Reached only for a value outside the named cases.
  return "";
}
