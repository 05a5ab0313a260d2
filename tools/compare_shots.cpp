// Compares a screenshot of the real window with the headless drawing of the
// same moment, pixel for pixel in red, green and blue (what a window shows).
//
//   compare_shots SHOT REFERENCE [REGIONS [DIFF]]
//
// Without REGIONS the whole pictures are compared. With a regions file (see
// shot_regions.h) only its compare regions, less its skip regions; each
// differing pixel counts for the first compare region that holds it. DIFF
// gets, when they differ, the shot dimmed with the differing pixels red.
// Prints a line for each region that differs. Exit code 0 when they agree,
// 1 when they do not, 2 when a file cannot be read.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/png_file.h"
#include "tools/shot_regions.h"

namespace {

constexpr Pixel kColourBits = 0x00FFFFFFu;
constexpr Pixel kMarked = PackPixel(255, 0, 0);

struct Tally {
  long differing = 0;
  long compared = 0;
  int firstX = -1;
  int firstY = -1;
};

bool Load(const char* path, Image& image) {
  ImageLoad load = LoadPngFile(path);
  if (!load.Loaded()) {
    std::fprintf(stderr, "compare_shots: %s: %s\n", path, load.problem.c_str());
    return false;
  }
  image = std::move(load.image);
  return true;
}

Pixel Dimmed(Pixel p) {
  return PackPixel(PixelRed(p) / 3, PixelGreen(p) / 3, PixelBlue(p) / 3);
}

void PrintColour(const char* label, Pixel p) {
  std::printf("%s %d,%d,%d", label, PixelRed(p), PixelGreen(p), PixelBlue(p));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr, "usage: %s SHOT REFERENCE [REGIONS [DIFF]]\n", argv[0]);
    return 2;
  }
  Image shot;
  Image reference;
  if (!Load(argv[1], shot) || !Load(argv[2], reference)) return 2;
  if (shot.width != reference.width || shot.height != reference.height) {
    std::printf("  size: the shot is %dx%d, the reference %dx%d\n", shot.width, shot.height,
                reference.width, reference.height);
    return 1;
  }

  std::vector<ShotRegion> regions = {{false, 0, 0, shot.width, shot.height, "the whole picture"}};
  if (argc >= 4) {
    std::optional<std::vector<ShotRegion>> read = ReadShotRegions(argv[3]);
    if (!read) {
      std::fprintf(stderr, "compare_shots: %s: cannot be read\n", argv[3]);
      return 2;
    }
    regions = std::move(*read);
  }

  std::vector<Tally> tallies(regions.size());
  Image diff = shot;
  long differing = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      diff.At(x, y) = Dimmed(shot.At(x, y));
      std::size_t owner = regions.size();
      for (std::size_t i = 0; i < regions.size(); ++i) {
        if (!regions[i].Holds(x, y)) continue;
        if (regions[i].skip) {
          owner = regions.size();
          break;
        }
        if (owner == regions.size()) owner = i;
      }
      if (owner == regions.size()) continue;
      Tally& tally = tallies[owner];
      ++tally.compared;
      if (((shot.At(x, y) ^ reference.At(x, y)) & kColourBits) == 0) continue;
      if (tally.differing++ == 0) {
        tally.firstX = x;
        tally.firstY = y;
      }
      diff.At(x, y) = kMarked;
      ++differing;
    }
  }

  for (std::size_t i = 0; i < regions.size(); ++i) {
    const Tally& tally = tallies[i];
    if (tally.differing == 0) continue;
    std::printf("  %s: %ld of %ld pixels differ, the first at (%d,%d): ", regions[i].name.c_str(),
                tally.differing, tally.compared, tally.firstX, tally.firstY);
    PrintColour("shot", shot.At(tally.firstX, tally.firstY));
    PrintColour(", expected", reference.At(tally.firstX, tally.firstY));
    std::printf("\n");
  }
  if (differing == 0) return 0;
  if (argc == 5 && !SavePngFile(argv[4], diff)) {
    std::fprintf(stderr, "compare_shots: cannot write %s\n", argv[4]);
  }
  return 1;
}
