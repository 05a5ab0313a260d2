/*
 * Renders one side of a chit as an Image. MakeChitSide picks a palette with StyleOf, then paints
 * layers on a supersampled Sketch: background stripes or inner panel, frame, corner studs, the
 * diamond, the central emblem, and last the four edge medallions with their icons. Each later
 * layer covers the earlier ones. The Sketch is resolved to a Canvas only after all vector work,
 * because the label lettering is drawn on that Canvas. CutCorners runs last on the finished Image,
 * replacing everything outside the rounded square and nudging any pure black inside it.
 */
#include "tools/sample_game/sample_chits.h"

#include <iterator>
#include <string>

#include "tools/sample_game/lettering.h"

namespace {

// Sample factor for both the picture's Sketch and the corner mask in CutCorners. The mask is built
// at the same pixel size, so its pixels line up index for index with the picture's.
constexpr int kSupersample = 4;
constexpr double kSize = kChitPictureSize;
constexpr double kCentre = kSize / 2;
constexpr double kCornerRadius = 16;
constexpr double kFrameWidth = 6;
// Each icon sits in a medallion near its edge, so that it faces the icon of
// the neighbouring chit across the shared edge.
constexpr double kMedallionInset = 31;
constexpr double kMedallionRadius = 27;
constexpr double kMedallionRim = 3;
constexpr double kIconSize = 40;
constexpr double kEmblemRadius = 37;
constexpr int kNumeralScale = 3;
constexpr int kLabelY = 68;
constexpr int kNumeralY = 84;
constexpr double kSquareEmblemHalf = 36;

// Indexed by edge: edge 0 sits at y 31, edge 1 at x kSize - 31, edge 2 at y kSize - 31 and edge 3
// at x 31. The help sheet labels these 12, 3, 6 and 9, and the last index of kChitIcons follows
// the same order.
constexpr Point kMedallionCentres[kEdgeCount] = {{kCentre, kMedallionInset},
                                                 {kSize - kMedallionInset, kCentre},
                                                 {kCentre, kSize - kMedallionInset},
                                                 {kMedallionInset, kCentre}};

// The palette for one side of one chit, built by StyleOf and handed to every drawing step so all
// of a side's parts share it.
struct SideStyle {
  Rgb base;
  Rgb pattern;   // the stripes of a flipped side, the inner panel of a normal one
  Rgb frame;
  Rgb frameShade;
  Rgb medallion;
  Rgb lettering;
};

constexpr Rgb kGoldFrame{218, 176, 80};
constexpr Rgb kGoldShade{120, 88, 34};
constexpr Rgb kSilverFrame{190, 196, 210};
constexpr Rgb kSilverShade{70, 74, 90};
constexpr Rgb kCream{246, 236, 210};
constexpr Rgb kNight{32, 34, 46};
constexpr Rgb kBrownInk{62, 40, 28};
constexpr Rgb kPaleInk{226, 230, 240};

// Normal sides: bright colours in gold frames on cream medallions; flipped
// sides: the same hue darkened, striped, in silver frames on night medallions.
SideStyle StyleOf(int chit, ChitSide side) {
  // Both tables are indexed by chit - 1, so chit must run from 1 to kChitCount.
  constexpr Rgb kNormalBase[kChitCount] = {{170, 64, 50}, {56, 128, 74}, {56, 94, 170}, {126, 70, 150}};
  constexpr Rgb kFlippedBase[kChitCount] = {{84, 28, 36}, {20, 72, 74}, {44, 36, 98}, {96, 64, 26}};
  if (side == ChitSide::Normal) {
    const Rgb base = kNormalBase[chit - 1];
    // The pattern is the base mixed with white at 0.14 here and at 0.09 for flipped sides, so
    // flipped stripes stay closer to their ground.
    return {base, Mix(base, {255, 255, 255}, 0.14), kGoldFrame, kGoldShade, kCream, kBrownInk};
  }
  const Rgb base = kFlippedBase[chit - 1];
  return {base, Mix(base, {255, 255, 255}, 0.09), kSilverFrame, kSilverShade, kNight, kPaleInk};
}

// Fills 45-degree stripes 6 wide on a 16 pitch. The stripe with its foot at x runs from (x, kSize)
// up to (x + kSize, 0). Feet start at -kSize so that the stripes reaching the corner at x 0, y 0
// are drawn too.
void DrawStripes(Sketch& s, Rgb colour) {
  constexpr double kPitch = 16;
  constexpr double kStripe = 6;
  s.SetColour(colour);
  for (double x = -kSize; x < kSize; x += kPitch) {
    s.Polygon({{x, kSize}, {x + kStripe, kSize}, {x + kStripe + kSize, 0}, {x + kSize, 0}});
  }
}

void DrawFrame(Sketch& s, const SideStyle& style) {
  const int n = 24;
  s.SetColour(style.frame);
  // Each Shape gets an outer and an inner outline and fills the band between them. The inner
  // corner radius is cut by the frame width, 16 - 6 = 10, so both curves share corner centres at
  // 16.
  s.Shape({RoundRectPoints(0, 0, kSize, kSize, kCornerRadius, n),
           RoundRectPoints(kFrameWidth, kFrameWidth, kSize - 2 * kFrameWidth, kSize - 2 * kFrameWidth,
                           kCornerRadius - kFrameWidth, n)});
  s.SetColour(style.frameShade);
  // The shade band runs from 4.5 to 6, the inner 1.5 of the frame, with radius 11.5 against 10
  // (centre again at 16). This draws a thin dark line along the frame's inside.
  s.Shape({RoundRectPoints(kFrameWidth - 1.5, kFrameWidth - 1.5, kSize - 2 * kFrameWidth + 3,
                           kSize - 2 * kFrameWidth + 3, kCornerRadius - kFrameWidth + 1.5, n),
           RoundRectPoints(kFrameWidth, kFrameWidth, kSize - 2 * kFrameWidth, kSize - 2 * kFrameWidth,
                           kCornerRadius - kFrameWidth, n)});
}

// A diamond through the four medallions ties them into one figure.
void DrawCompass(Sketch& s, const SideStyle& style) {
  s.SetColour(style.frame);
  // Copies the four medallion centres and repeats the first at the end so the Polyline closes back
  // to edge 0. The medallions drawn later cover the line ends.
  Contour diamond(std::begin(kMedallionCentres), std::end(kMedallionCentres));
  diamond.push_back(diamond.front());
  s.Polyline(diamond, 2.5);
}

void DrawEmblem(Sketch& s, const SideStyle& style, ChitSide side) {
  s.SetColour(style.frame);
  if (side == ChitSide::Normal) {
    // A frame-coloured disc under a medallion-coloured disc kMedallionRim smaller leaves a rim 3
    // wide. The square variant below does the same with corner radii 12 and 9.
    s.Disc(kCentre, kCentre, kEmblemRadius);
    s.SetColour(style.medallion);
    s.Disc(kCentre, kCentre, kEmblemRadius - kMedallionRim);
    return;
  }
  // The flipped side's emblem is square: the side shows even in the panel's small copy.
  const double h = kSquareEmblemHalf;
  s.RoundRect(kCentre - h, kCentre - h, 2 * h, 2 * h, 12);
  s.SetColour(style.medallion);
  s.RoundRect(kCentre - h + kMedallionRim, kCentre - h + kMedallionRim, 2 * (h - kMedallionRim),
              2 * (h - kMedallionRim), 12 - kMedallionRim);
}

void DrawCornerStuds(Sketch& s, const SideStyle& style) {
  constexpr double kStudInset = 20;
  // Places four studs, each 20 in from a corner. Each stud is three discs in order: a shade disc
  // offset +0.8 in x and y, the stud itself, and a highlight mixed halfway to white offset -1.2 in
  // x and y.
  for (const double x : {kStudInset, kSize - kStudInset}) {
    for (const double y : {kStudInset, kSize - kStudInset}) {
      s.SetColour(style.frameShade);
      s.Disc(x + 0.8, y + 0.8, 4.5);
      s.SetColour(style.frame);
      s.Disc(x, y, 4.2);
      s.SetColour(Mix(style.frame, {255, 255, 255}, 0.5));
      s.Disc(x - 1.2, y - 1.2, 1.5);
    }
  }
}

void DrawLabel(Canvas& canvas, int chit, ChitSide side, const SideStyle& style) {
  // The word marks the side and the numeral the chit. Both are centred on the middle column by
  // subtracting half their measured width. The numeral is measured at kNumeralScale, the scale it
  // is drawn at.
  const std::string label = side == ChitSide::Normal ? "CHIT" : "FLIP";
  const std::string numeral = std::to_string(chit);
  const int centre = static_cast<int>(kCentre);
  Letter(canvas, label, centre - TextWidth(label) / 2, kLabelY, style.lettering);
  Letter(canvas, numeral, centre - TextWidth(numeral, kNumeralScale) / 2, kNumeralY, style.lettering,
         kNumeralScale);
}

// Outside the rounded square: pure black (keyed out when loaded) or transparent.
void CutCorners(Image& picture, ChitSide side) {
  // Coverage mask: a black sketch with the rounded square in white, resolved with the same
  // supersampling so edge pixels come out grey.
  Sketch mask(kChitPictureSize, kChitPictureSize, kSupersample, {0, 0, 0});
  mask.SetColour({255, 255, 255});
  mask.RoundRect(0, 0, kSize, kSize, kCornerRadius);
  const Image coverage = mask.Resolve();
  const Pixel outside = side == ChitSide::Normal ? PackPixel(0, 0, 0) : kTransparent;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    Pixel& p = picture.pixels[i];
    // A red value below 128 means under about half the pixel lies in the rounded square, so it
    // counts as outside. For example, pixel (0, 0) lies beyond the corner arc of radius 16 and
    // takes the outside value.
    if (PixelRed(coverage.pixels[i]) < 128) {
      p = outside;
    } else if ((p & 0x00FFFFFFu) == 0) {
      p = PackPixel(1, 1, 1);  // inside, pure black would be keyed out too
    }
  }
}

}  // namespace

Image MakeChitSide(int chit, ChitSide side) {
  // chit must be 1 to kChitCount, since StyleOf and kChitIcons both index by chit - 1.
  const SideStyle style = StyleOf(chit, side);
  Sketch s(kChitPictureSize, kChitPictureSize, kSupersample, style.base);
  if (side == ChitSide::Flipped) {
    DrawStripes(s, style.pattern);
  } else {
    s.SetColour(style.pattern);
    s.RoundRect(16, 16, kSize - 32, kSize - 32, 10);
  }
  DrawFrame(s, style);
  DrawCornerStuds(s, style);
  DrawCompass(s, style);
  DrawEmblem(s, style, side);
  // Medallions come after the compass and the emblem, so their discs cover the diamond's corners.
  // Each gets a rim, a face of radius 24, and the 40-unit icon that kChitIcons gives for this
  // chit, side and edge.
  for (int e = 0; e < kEdgeCount; ++e) {
    const Point c = kMedallionCentres[e];
    s.SetColour(style.frame);
    s.Disc(c.x, c.y, kMedallionRadius);
    s.SetColour(style.medallion);
    s.Disc(c.x, c.y, kMedallionRadius - kMedallionRim);
    DrawIcon(s, kChitIcons[chit - 1][SideIndex(side)][e], c.x, c.y, kIconSize);
  }
  // Lettering goes on the resolved Canvas, after all Sketch work, so it is not supersampled.
  Canvas canvas = CanvasOf(s.Resolve());
  DrawLabel(canvas, chit, side, style);
  Image picture = ImageOf(canvas);
  // Runs last so the corner cut and the black nudge apply to everything drawn, lettering included.
  CutCorners(picture, side);
  return picture;
}
