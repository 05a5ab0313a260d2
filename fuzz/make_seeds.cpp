// Writes the picture seeds of the fuzz corpus: small pictures of every
// colour type and bit depth, interlaced or not, with and without tRNS and
// ancillary chunks, so that the fuzzer starts from every path of the loader.
// Run as: make_fuzz_seeds fuzz/corpus/picture

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "png_forge.h"

namespace {

using png_forge::Chunk;

// Row bytes of a w-pixel row for the depth and colour type, in a pattern
// that runs through dark and light samples (black included).
std::string Row(int width, int bitDepth, int colourType, int y) {
  const int channels[] = {1, 0, 3, 1, 2, 0, 4};
  const int bits = width * bitDepth * channels[colourType];
  std::string row((bits + 7) / 8, '\0');
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<char>((i * 37 + y * 91) % 256 * (i % 5 != 0));
  return row;
}

std::string Picture(int bitDepth, int colourType, int interlace, const std::string& beforeData) {
  const int width = 5;
  const int height = 4;
  std::string raw;
  if (interlace == 0) {
    for (int y = 0; y < height; ++y) raw += '\0' + Row(width, bitDepth, colourType, y);
  } else {
    // Adam7: each pass is a smaller picture of every so many pixels.
    const int startX[] = {0, 4, 0, 2, 0, 1, 0}, stepX[] = {8, 8, 4, 4, 2, 2, 1};
    const int startY[] = {0, 0, 4, 0, 2, 0, 1}, stepY[] = {8, 8, 8, 4, 4, 2, 2};
    for (int pass = 0; pass < 7; ++pass) {
      const int columns = (width - startX[pass] + stepX[pass] - 1) / stepX[pass];
      const int rows = (height - startY[pass] + stepY[pass] - 1) / stepY[pass];
      if (columns <= 0 || rows <= 0) continue;
      for (int y = 0; y < rows; ++y) raw += '\0' + Row(columns, bitDepth, colourType, y + pass);
    }
  }
  return png_forge::kSignature + png_forge::HeaderChunk(width, height, bitDepth, colourType, interlace) +
         beforeData + png_forge::ImageData(png_forge::Zlib(raw)) + Chunk("IEND", "");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const std::string palette = Chunk("PLTE", std::string("\0\0\0\xff\xff\xff\x80\x10\x10\x01\x00\x00", 12));
  struct Seed {
    const char* name;
    int bitDepth;
    int colourType;
    std::string beforeData;
  };
  const std::vector<Seed> seeds = {
      {"grey1", 1, 0, ""},
      {"grey8", 8, 0, ""},
      {"grey16", 16, 0, ""},
      {"grey8-trns", 8, 0, Chunk("tRNS", std::string("\0\x10", 2))},
      {"rgb8", 8, 2, Chunk("gAMA", std::string("\0\0\xb1\x8f", 4))},
      {"rgb16", 16, 2, ""},
      {"rgb16-trns", 16, 2, Chunk("tRNS", std::string(6, '\0'))},
      {"palette2", 2, 3, palette},
      {"palette8-trns", 8, 3, palette + Chunk("tRNS", std::string("\0\xff", 2))},
      {"grey-alpha8", 8, 4, Chunk("tEXt", std::string("Title\0chits", 11))},
      {"grey-alpha16", 16, 4, ""},
      {"rgba8", 8, 6, Chunk("zTXt", std::string("Comment\0\0", 9) + png_forge::Zlib("drawn by hand"))},
      {"rgba16", 16, 6, Chunk("iTXt", std::string("Note\0\0\0\0\0chit", 13))},
  };
  for (const Seed& seed : seeds) {
    for (int interlace = 0; interlace <= 1; ++interlace) {
      const std::string path = folder + "/" + seed.name + (interlace ? "-interlaced" : "") + ".png";
      std::ofstream out(path, std::ios::binary);
      out << Picture(seed.bitDepth, seed.colourType, interlace, seed.beforeData);
      if (!out) return 1;
    }
  }
  return 0;
}
