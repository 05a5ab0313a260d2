#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/png_codec.h"
#include "png_forge.h"
#include "test_files.h"

namespace {

using png_forge::Chunk;
using png_forge::ChunkClaiming;
using png_forge::HeaderChunk;
using png_forge::kSignature;

struct Outcome {
  bool loaded = false;
  std::string problem;
  PngReaderCost cost{};
};

// Both steps of the reader on a file, as the loader runs them.
Outcome Read(const std::string& bytes) {
  TempDir dir;
  const std::string path = dir.Write("hostile.png", bytes);
  Outcome outcome;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  PngReader* reader = PngReaderOpen(file.get());
  if (reader == nullptr) return outcome;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  if (PngReadHeader(reader, &width, &height) && std::uint64_t{width} * height <= (1u << 20)) {
    std::vector<std::uint32_t> pixels(std::size_t{width} * height);
    outcome.loaded = PngReadPixels(reader, pixels.data()) != 0;
  }
  outcome.problem = PngReaderProblem(reader);
  outcome.cost = PngReaderCostSoFar(reader);
  PngReaderClose(reader);
  return outcome;
}

// A valid 1x1 picture; made on first use, since png_forge's own constants
// may not be there yet while this file's are made.
const std::string& OnePixel() {
  static const std::string picture = png_forge::Png(1, 8, 0, {std::string(1, '\x80')});
  return picture;
}

// The file up to the image data, and what follows it, of that picture.
std::string BeforeData() { return OnePixel().substr(0, OnePixel().find("IDAT") - 4); }
std::string FromData() { return OnePixel().substr(OnePixel().find("IDAT") - 4); }
std::string BeforeEnd() { return OnePixel().substr(0, OnePixel().size() - 12); }

// A chunk that declares almost 2 GiB and holds a few bytes is how a 47-byte
// file once made start-up allocate and zero 2 GiB. Every ancillary chunk,
// known to libpng or not, before the image data or after it, is skipped
// without its data being held; libpng's memory stays that of a tiny picture.
TEST(PngReaderCost, ChunksClaimingGigabytesCostNoMemory) {
  constexpr std::size_t kTinyPictureMemory = 128 * 1024;
  for (const char* type : {"tEXt", "zTXt", "iTXt", "iCCP", "eXIf", "sPLT", "pCAL", "sCAL", "prVt"}) {
    for (const bool afterData : {false, true}) {
      const std::string claim = ChunkClaiming(type, 0x7fffffff) + "Title";
      const std::string bytes = afterData ? BeforeEnd() + claim : BeforeData() + claim;
      const Outcome outcome = Read(bytes);
      const std::string what = std::string(type) + (afterData ? " after the image data" : " before it");
      EXPECT_FALSE(outcome.loaded) << what;
      EXPECT_EQ(outcome.problem, "not a valid PNG picture (the file ends too early)") << what;
      EXPECT_LT(outcome.cost.libpngPeakBytes, kTinyPictureMemory) << what;
    }
  }
  // A real chunk of a megabyte is skipped too, and the picture loads.
  const Outcome longText = Read(BeforeData() + Chunk("tEXt", "Comment" + std::string(1 + (1 << 20), 'x')) + FromData());
  EXPECT_TRUE(longText.loaded) << longText.problem;
  EXPECT_LT(longText.cost.libpngPeakBytes, kTinyPictureMemory);
  // An unknown critical chunk is still refused.
  EXPECT_FALSE(Read(BeforeData() + Chunk("CRIT", "x") + FromData()).loaded);
}

// Reading the end inflates whatever image data is left after the last row;
// it stops a small, fixed budget past the last row instead of inflating a
// quarter of a gigabyte, and a few stray bytes within it are let be.
TEST(PngReaderCost, ImageDataAfterTheLastRowIsReadOnlyWithinABudget) {
  const std::string hostile = png_forge::TrailingDataPng(256);
  ASSERT_GT(hostile.size(), std::size_t{200 * 1024});
  const Outcome outcome = Read(hostile);
  EXPECT_FALSE(outcome.loaded);
  EXPECT_EQ(outcome.problem, "not a valid PNG picture (image data goes on after the last row)");
  // What libpng had read ahead while decoding the row, then the budget.
  EXPECT_LT(outcome.cost.fileBytesRead, std::size_t{64 * 1024});

  const Outcome slight = Read(png_forge::TrailingDataPng(1));
  EXPECT_TRUE(slight.loaded) << slight.problem;
}

// libpng's own memory has a ceiling that holds whatever a file makes it
// ask for: the widest picture the program takes, 16-bit RGBA, needs its rows
// and libpng's state, well under it; a row buffer for a million pixels,
// which the loader itself would refuse before libpng got to it, is refused
// by the ceiling.
TEST(PngReaderCost, LibpngsMemoryStopsAtItsCeiling) {
  const Outcome widest = Read(png_forge::Png(16384, 16, 6, {std::string(16384 * 8, '\x11')}));
  EXPECT_EQ(widest.problem, "");
  EXPECT_LT(widest.cost.libpngPeakBytes, std::size_t{kPngLibpngMemoryMax} / 4);

  const std::string millionWide = kSignature + HeaderChunk(1000000, 1, 16, 6) +
                                  Chunk("IDAT", png_forge::Zlib(std::string(1, '\0'))) + Chunk("IEND", "");
  const Outcome refused = Read(millionWide);
  EXPECT_FALSE(refused.loaded);
  EXPECT_NE(refused.problem, "");
  EXPECT_LE(refused.cost.libpngPeakBytes, std::size_t{kPngLibpngMemoryMax});
}

}  // namespace
