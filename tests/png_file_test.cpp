/*
 * Checks LoadPngFile, SavePngFile and SavePngFileRgb. Files of the PngSuite test set, found
 * through PNGSUITE_DIR, are decoded and compared with the set's json pixel arrays; corrupt ones
 * must be refused. Files built with png_forge cover black keying, tRNS, 16-bit samples, damaged
 * data, failed saves and the folder's pixel limit. A small chunk walker and a JSON integer-array
 * reader give the expectations without libpng. Each fixture test works in its own temporary
 * folder, cleared before and removed after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/png_file.h"
#include "png_forge.h"

namespace {

namespace fs = std::filesystem;
using png_forge::Chunk;
using png_forge::HeaderChunk;
using png_forge::kSignature;

// A worktree or clone that does not sit beside the shared folder can name
// the test set in the environment.
fs::path SuiteDir() {
  const char* override = std::getenv("PNGSUITE_DIR");
  // An empty variable counts as unset, and the build's PNGSUITE_DIR path is used instead.
  return override != nullptr && *override != '\0' ? fs::path(override) : fs::path(PNGSUITE_DIR);
}
const fs::path kSuiteDir = SuiteDir();
// The prefix of every malformed-file problem. Tests that expect libpng's own reason after it
// compare only this start.
constexpr const char kInvalid[] = "not a valid PNG picture (";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string, since the iterator range of a failed
  // stream is empty.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  // compare limits the length to what the text has, so a text shorter than the prefix compares
  // unequal instead of throwing.
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The suite's json files are one flat array of non-negative integers.
bool ReadIntegerArray(const fs::path& path, std::vector<int>& values) {
  // Scans from the first '[' and alternates between expecting a value and expecting a comma,
  // skipping whitespace anywhere.
  const std::string text = ReadBytes(path);
  std::size_t i = text.find('[');
  if (i == std::string::npos) return false;
  bool expectValue = true;
  for (++i; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    // A ']' ends with success wherever it comes, so "[]" succeeds and appends nothing.
    if (c == ']') return true;
    if (c == ',' && !expectValue) {
      expectValue = true;
    } else if (c >= '0' && c <= '9' && expectValue) {
      int value = 0;
      // Reads the whole run of digits; "255" gives 2, 25, then 255. i ends past the run, and the
      // step back lets the loop's ++i land on the next character.
      for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
      --i;
      values.push_back(value);
      expectValue = false;
    } else {
      // A sign, a second comma, two values without a comma, or any other character fails. Values
      // read before it stay appended.
      return false;
    }
  }
  // Running out of text before the closing ']' is a failure.
  return false;
}

std::uint32_t ReadBigEndian32(const std::string& bytes, std::size_t at) {
  // Each byte is widened through unsigned char so that bytes above 127 do not sign-extend into the
  // high bits. The bytes 00 00 00 0D give 13.
  auto byte = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k])); };
  return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

// What a file declares about itself, read from its chunks without libpng, so
// that the masking expected of it does not come from the code under test.
struct PngHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bitDepth = 0;
  int colourType = 0;
  bool hasTrns = false;
};

bool ReadPngHeader(const std::string& bytes, PngHeader& header) {
  // Chunks start after the 8-byte signature. Each chunk is a 4-byte length, a 4-byte type, the
  // data and a 4-byte CRC, so the next one is 12 plus the length further on.
  std::size_t at = 8;
  bool sawHeader = false;
  while (at + 12 <= bytes.size()) {
    const std::uint32_t length = ReadBigEndian32(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    // IHDR data holds width, height, bit depth and colour type at offsets 0, 4, 8 and 9, that is
    // at+8, at+12, at+16 and at+17 from the chunk's start.
    if (type == "IHDR" && length == 13 && at + 8 + 13 <= bytes.size()) {
      header.width = ReadBigEndian32(bytes, at + 8);
      header.height = ReadBigEndian32(bytes, at + 12);
      header.bitDepth = static_cast<unsigned char>(bytes[at + 16]);
      header.colourType = static_cast<unsigned char>(bytes[at + 17]);
      sawHeader = true;
    }
    if (type == "tRNS") header.hasTrns = true;
    // Stops at IEND so that bytes after it are never read as chunks.
    if (type == "IEND") break;
    at += 12 + static_cast<std::size_t>(length);
  }
  return sawHeader;
}

// Stems of the suite's files, valid ones or the corrupt "x" ones; a single
// empty name when the folder is missing, so that the case can say so.
std::vector<std::string> SuiteFiles(bool corrupt) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error_code form, a missing folder yields no entries instead of throwing.
  for (const fs::directory_entry& entry : fs::directory_iterator(kSuiteDir / "png", error)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".png" && (stem[0] == 'x') == corrupt) names.push_back(stem);
  }
  // Sorted so the case list is the same on every run, whatever order the directory gives.
  std::sort(names.begin(), names.end());
  if (names.empty()) names.push_back("");
  return names;
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
  // A valid case name for the empty stem of a missing folder, since gtest does not take an empty
  // name.
  return info.param.empty() ? "SuiteFolderMissing" : info.param;
}

class PngSuiteValid : public ::testing::TestWithParam<std::string> {};
class PngSuiteCorrupt : public ::testing::TestWithParam<std::string> {};

TEST_P(PngSuiteValid, DecodesToTheReferencePixelsMasked) {
  // The lone empty case skips and shows the folder it looked in, instead of failing on a missing
  // file.
  if (GetParam().empty()) GTEST_SKIP() << "PngSuite folder not found: " << kSuiteDir / "png";
  const fs::path file = kSuiteDir / "png" / (GetParam() + ".png");
  PngHeader header;
  ASSERT_TRUE(ReadPngHeader(ReadBytes(file), header));

  // 16-bit files are compared with their 8-bit copy where there is one,
  // else with their 16-bit values brought to 8 bits; either way rounding
  // may differ by one. Black is keyed on the file's own values, so for a
  // 16-bit file on its 16-bit values, not on the rounded ones.
  const bool sixteen = header.bitDepth == 16;
  // decoded holds the file's own samples, four per pixel. expected starts as a copy and becomes
  // the 8-bit target.
  std::vector<int> decoded;
  ASSERT_TRUE(ReadIntegerArray(kSuiteDir / "json" / (GetParam() + ".json"), decoded));
  std::vector<int> expected = decoded;
  const fs::path to8 = kSuiteDir / "json" / (GetParam() + "_to8.json");
  if (sixteen && fs::exists(to8)) {
    expected.clear();
    ASSERT_TRUE(ReadIntegerArray(to8, expected));
  } else if (sixteen) {
    // Scales 16 bits to 8 with rounding: 65535 gives (65535+128)/257 = 255, and 32896 gives
    // 33024/257, truncated to 128.
    for (int& v : expected) v = (v + 128) / 257;
  }
  ASSERT_EQ(expected.size(), decoded.size());
  const int tolerance = sixteen ? 1 : 0;
  // Only pictures with no alpha channel (bit 4 of the colour type clear) and no tRNS chunk are
  // expected to be keyed on black.
  const bool keyedOnBlack = (header.colourType & 4) == 0 && !header.hasTrns;

  const ImageLoad load = LoadPngFile(file.string());
  ASSERT_TRUE(load.Loaded()) << load.problem;
  const Image& image = load.image;
  ASSERT_EQ(image.width, static_cast<int>(header.width));
  ASSERT_EQ(image.height, static_cast<int>(header.height));
  EXPECT_EQ(image.handleX, 0.0);
  EXPECT_EQ(image.handleY, 0.0);
  EXPECT_TRUE(image.masked);
  ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height);
  // The json arrays hold four samples for every pixel, grey files included.
  ASSERT_EQ(expected.size(), image.pixels.size() * 4);

  int mismatches = 0;
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    int want[4];
    for (int c = 0; c < 4; ++c) want[c] = expected[i * 4 + c];
    // For keyed files, the expected alpha is 0 only when the file's own red, green and blue are
    // all zero. The check reads decoded, so a 16-bit value of 1 is not black.
    if (keyedOnBlack) want[3] = (decoded[i * 4] | decoded[i * 4 + 1] | decoded[i * 4 + 2]) == 0 ? 0 : 255;
    const Pixel p = image.pixels[i];
    const int got[4] = {PixelRed(p), PixelGreen(p), PixelBlue(p), PixelAlpha(p)};
    bool same = std::abs(got[3] - want[3]) <= tolerance;
    // The colour of an invisible pixel is nobody's business.
    for (int c = 0; c < 3 && want[3] != 0; ++c) same = same && std::abs(got[c] - want[c]) <= tolerance;
    // Only the first three mismatches are printed, but the count covers them all.
    if (!same && ++mismatches <= 3) {
      ADD_FAILURE() << "pixel (" << i % image.width << "," << i / image.width << "): want " << want[0] << ","
                    << want[1] << "," << want[2] << "," << want[3] << " got " << got[0] << "," << got[1] << ","
                    << got[2] << "," << got[3];
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST_P(PngSuiteCorrupt, IsRefusedWithAProblem) {
  if (GetParam().empty()) GTEST_SKIP() << "PngSuite folder not found: " << kSuiteDir / "png";
  const ImageLoad load = LoadPngFile((kSuiteDir / "png" / (GetParam() + ".png")).string());
  EXPECT_FALSE(load.Loaded());
  // Every corrupt file must be refused with the malformed-file prefix and leave an empty image.
  EXPECT_TRUE(StartsWith(load.problem, kInvalid)) << load.problem;
  EXPECT_TRUE(load.image.IsEmpty());
  EXPECT_TRUE(load.image.pixels.empty());
}

INSTANTIATE_TEST_SUITE_P(PngSuite, PngSuiteValid, ::testing::ValuesIn(SuiteFiles(false)), CaseName);
INSTANTIATE_TEST_SUITE_P(PngSuite, PngSuiteCorrupt, ::testing::ValuesIn(SuiteFiles(true)), CaseName);

class PngFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Named after the test, so each test has its own folder. Anything left from an earlier run is
    // removed first.
    dir_ = fs::path(::testing::TempDir()) / (std::string("png_file_test_") + test->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(PngFixture, OnlyPicturesWithoutTransparencyAreKeyedOnExactBlack) {
  const std::string black("\0\0\0", 3), nearBlack("\0\0\1", 3), white("\xff\xff\xff", 3);
  const std::vector<std::string> rows = {black + nearBlack + white};

  WriteBytes(PathOf("rgb.png"), png_forge::Png(3, 8, 2, rows));
  const ImageLoad plain = LoadPngFile(PathOf("rgb.png"));
  ASSERT_TRUE(plain.Loaded()) << plain.problem;
  // With no alpha and no tRNS, only exact black becomes kTransparent, and 0,0,1, one step away,
  // stays.
  EXPECT_EQ(plain.image.pixels, (std::vector<Pixel>{kTransparent, PackPixel(0, 0, 1), PackPixel(255, 255, 255)}));

  // With a tRNS chunk the file's own transparency (here: white) rules, and black is drawn.
  const std::string whiteIsClear = Chunk("tRNS", std::string("\0\xff\0\xff\0\xff", 6));
  WriteBytes(PathOf("trns.png"), png_forge::Png(3, 8, 2, rows, whiteIsClear));
  const ImageLoad keyed = LoadPngFile(PathOf("trns.png"));
  ASSERT_TRUE(keyed.Loaded()) << keyed.problem;
  ASSERT_EQ(keyed.image.pixels.size(), 3u);
  // Black now loads opaque, with alpha 255.
  EXPECT_EQ(keyed.image.pixels[0], PackPixel(0, 0, 0, 255));
  EXPECT_EQ(keyed.image.pixels[1], PackPixel(0, 0, 1, 255));
  EXPECT_EQ(PixelAlpha(keyed.image.pixels[2]), 0);
}

// Two saves of one image must give the same bytes, written as 8-bit colour type 6, which holds
// alpha.
TEST_F(PngFixture, SavedRgbaComesBackExactlyAndTheSameBytesEveryTime) {
  Image image = MakeBlankImage(3, 2);
  image.pixels = {PackPixel(0, 0, 0, 255),  PackPixel(0, 0, 0, 0),       PackPixel(10, 20, 30, 128),
                  PackPixel(255, 0, 0, 1),  PackPixel(0, 255, 0, 254),   PackPixel(1, 2, 3, 0)};
  ASSERT_TRUE(SavePngFile(PathOf("a.png"), image));
  ASSERT_TRUE(SavePngFile(PathOf("b.png"), image));

  const std::string bytes = ReadBytes(PathOf("a.png"));
  EXPECT_EQ(bytes, ReadBytes(PathOf("b.png")));
  PngHeader header;
  ASSERT_TRUE(ReadPngHeader(bytes, header));
  EXPECT_EQ(header.bitDepth, 8);
  EXPECT_EQ(header.colourType, 6);

  const ImageLoad load = LoadPngFile(PathOf("a.png"));
  ASSERT_TRUE(load.Loaded()) << load.problem;
  EXPECT_EQ(load.image.width, 3);
  EXPECT_EQ(load.image.height, 2);
  // Every alpha from 0 to 255 comes back as saved, and so do the colours of the alpha-0 pixels, so
  // a file with alpha is not keyed on black.
  EXPECT_EQ(load.image.pixels, image.pixels);
}

TEST_F(PngFixture, SavedRgbDropsAlphaAndComesBackKeyedOnBlack) {
  Image image = MakeBlankImage(4, 1);
  // Alpha is dropped whatever it was, so a "transparent" colour comes back opaque.
  image.pixels = {PackPixel(0, 0, 0, 255), PackPixel(0, 0, 1, 255), PackPixel(10, 20, 30, 0),
                  PackPixel(0, 0, 0, 0)};
  ASSERT_TRUE(SavePngFileRgb(PathOf("rgb.png"), image));

  PngHeader header;
  ASSERT_TRUE(ReadPngHeader(ReadBytes(PathOf("rgb.png")), header));
  EXPECT_EQ(header.bitDepth, 8);
  // Colour type 2 is RGB without alpha, and no tRNS chunk is added.
  EXPECT_EQ(header.colourType, 2);
  EXPECT_FALSE(header.hasTrns);

  const ImageLoad load = LoadPngFile(PathOf("rgb.png"));
  ASSERT_TRUE(load.Loaded()) << load.problem;
  // Pixels 0 and 3 were black in colour and key out as kTransparent, whatever alpha they had.
  EXPECT_EQ(load.image.pixels, (std::vector<Pixel>{kTransparent, PackPixel(0, 0, 1),
                                                    PackPixel(10, 20, 30), kTransparent}));

  // One pixel short of width times height: the save fails and leaves no file.
  image.pixels.pop_back();
  EXPECT_FALSE(SavePngFileRgb(PathOf("short.png"), image));
  EXPECT_FALSE(fs::exists(dir_ / "short.png"));
}

// A missing folder is not created, and an empty Image and a short pixel vector are refused. None
// of the three leaves anything behind.
TEST_F(PngFixture, SaveFailsWithoutLeavingAFile) {
  Image image = MakeBlankImage(2, 2);
  EXPECT_FALSE(SavePngFile(PathOf("missing/a.png"), image));
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  EXPECT_FALSE(SavePngFile(PathOf("empty.png"), Image{}));
  image.pixels.pop_back();
  EXPECT_FALSE(SavePngFile(PathOf("short.png"), image));
  EXPECT_TRUE(fs::is_empty(dir_));
}

// A missing file and a missing folder on its path give the same problem, and a folder named like a
// picture is told apart.
TEST_F(PngFixture, MissingAndUnreadableFilesGivePlainProblems) {
  EXPECT_EQ(LoadPngFile(PathOf("none.png")).problem, "file not found");
  EXPECT_EQ(LoadPngFile(PathOf("nofolder/none.png")).problem, "file not found");
  fs::create_directories(dir_ / "folder.png");
  const ImageLoad folder = LoadPngFile(PathOf("folder.png"));
  EXPECT_EQ(folder.problem, "is a folder, not a file");
  EXPECT_TRUE(folder.image.IsEmpty());
}

TEST_F(PngFixture, DamagedFilesAreRefused) {
  // Noise, so that the image data is long and a cut lands well inside it.
  Image noise = MakeBlankImage(64, 64);
  std::uint32_t seed = 12345;
  // Each pixel takes the next value of a fixed-seed linear congruential sequence, so the picture
  // is the same on every run and compresses poorly.
  for (Pixel& p : noise.pixels) p = seed = seed * 1664525u + 1013904223u;
  ASSERT_TRUE(SavePngFile(PathOf("noise.png"), noise));
  const std::string whole = ReadBytes(PathOf("noise.png"));
  // Over 10000 bytes, with the first IDAT in the first half, so the cut at half the size lands
  // inside the image data.
  ASSERT_GT(whole.size(), 10000u);
  ASSERT_LT(whole.find("IDAT"), whole.size() / 2);

  // A damaged chunk after the image data shows only when the end is read.
  std::string trailing = Chunk("IDAT", "");
  // Flipping a bit in the last CRC byte of an empty IDAT keeps the chunk's layout but fails its
  // check.
  trailing.back() ^= 1;
  // Drops the file's 12-byte IEND and puts the damaged chunk and a fresh IEND in its place.
  const std::string badTrailer = whole.substr(0, whole.size() - 12) + trailing + Chunk("IEND", "");

  struct Case {
    const char* what;
    std::string bytes;
    std::string problem;  // the whole text, or how libpng's reason is introduced
  };
  const Case cases[] = {
      {"zero bytes", "", "not a valid PNG picture (empty file)"},
      {"cut in the signature", whole.substr(0, 5), "not a valid PNG picture (the file ends too early)"},
      {"cut in the header", whole.substr(0, 20), "not a valid PNG picture (the file ends too early)"},
      {"cut in the image data", whole.substr(0, whole.size() / 2),
       "not a valid PNG picture (the file ends too early)"},
      {"end chunk missing", whole.substr(0, whole.size() - 12), "not a valid PNG picture (the file ends too early)"},
      {"bad CRC after the image data", badTrailer, kInvalid},
      {"a text chunk claiming 2 GiB", kSignature + HeaderChunk(1, 1, 8, 0) + png_forge::ChunkClaiming("tEXt", 0x7fffffff) + "Title",
       "not a valid PNG picture (the file ends too early)"},
      {"image data going on after the last row", png_forge::TrailingDataPng(64),
       "not a valid PNG picture (image data goes on after the last row)"},
  };
  // Every case writes the same bad.png, and each compares only the start of the problem.
  for (const Case& c : cases) {
    WriteBytes(PathOf("bad.png"), c.bytes);
    const ImageLoad load = LoadPngFile(PathOf("bad.png"));
    EXPECT_TRUE(StartsWith(load.problem, c.problem)) << c.what << ": " << load.problem;
    EXPECT_TRUE(load.image.IsEmpty()) << c.what;
    EXPECT_TRUE(load.image.pixels.empty()) << c.what;
  }
  // The undamaged file still loads, so each refusal above comes from its damage.
  EXPECT_TRUE(LoadPngFile(PathOf("noise.png")).Loaded());
}

// Key on the samples as the file holds them: a 16-bit near-black rounds to
// 8-bit black but is not black, so it stays, drawn black.
TEST_F(PngFixture, SixteenBitPicturesAreKeyedOnTheirOwnValues) {
  auto rgb16 = [](std::uint16_t r, std::uint16_t g, std::uint16_t b) {
    std::string bytes;
    // Packs each 16-bit sample high byte first, as PNG stores them.
    for (std::uint16_t v : {r, g, b}) bytes += {static_cast<char>(v >> 8), static_cast<char>(v)};
    return bytes;
  };
  const Pixel opaqueBlack = PackPixel(0, 0, 0, 255);
  // Blue 66 and 128 round to 0 yet are not black, so they stay as opaque black. Blue 129 rounds to
  // 1 ((129+128)/257), and red 256 to 1.
  const std::string row = rgb16(0, 0, 0) + rgb16(0, 0, 66) + rgb16(0, 0, 128) + rgb16(0, 0, 129) +
                          rgb16(256, 0, 0) + rgb16(65535, 65535, 65535);
  // A 2x1 interlaced picture has one pixel in the first pass and one in the sixth.
  const std::string interlaced = kSignature + HeaderChunk(2, 1, 16, 2, 1) +
                                 png_forge::ImageData(png_forge::Zlib('\0' + rgb16(0, 0, 0) + '\0' + rgb16(0, 0, 1))) +
                                 Chunk("IEND", "");
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Pixel> pixels;
  };
  const Case cases[] = {
      {"RGB", png_forge::Png(6, 16, 2, {row}),
       {kTransparent, opaqueBlack, opaqueBlack, PackPixel(0, 0, 1), PackPixel(1, 0, 0), PackPixel(255, 255, 255)}},
      {"grey", png_forge::Png(3, 16, 0, {std::string("\0\0\0\1\xff\xff", 6)}),
       {kTransparent, opaqueBlack, PackPixel(255, 255, 255)}},
      {"interlaced RGB", interlaced, {kTransparent, opaqueBlack}},
  };
  for (const Case& c : cases) {
    WriteBytes(PathOf("deep.png"), c.bytes);
    const ImageLoad load = LoadPngFile(PathOf("deep.png"));
    // Stops at the first load that fails, since the pixel comparison needs an image.
    ASSERT_TRUE(load.Loaded()) << c.what << ": " << load.problem;
    EXPECT_EQ(load.image.pixels, c.pixels) << c.what;
  }
}

// The limit is the game folder's: 16 megapixels in all, 16384 pixels a side.
// A refusal says the picture's size and the limit it breaks, before a pixel
// is allocated; a picture that fits loads whole.
TEST_F(PngFixture, PicturesBeyondTheFoldersPixelLimitAreRefusedWithTheirSize) {
  // An image data chunk, so that the header is read as far as a real file's.
  auto header = [](std::uint32_t width, std::uint32_t height) {
    return kSignature + HeaderChunk(width, height, 8, 0) + Chunk("IDAT", png_forge::Zlib("")) + Chunk("IEND", "");
  };
  const std::string folderLimit = "more than the 16777216 (16 megapixels) that the game folder's pictures may have";
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t pixelsTaken;
    std::string problem;  // "" when it loads
  };
  // 4097 x 4096 is 16781312, which is 4096 over 16777216. When both limits are broken, as at
  // 100000 x 100000, the side limit is the one named.
  const Case cases[] = {
      {"16384 x 4096", header(16384, 4096), 0, "picture too large: 16384 x 4096 pixels, " + folderLimit},
      {"just over", header(4097, 4096), 0, "picture too large: 4097 x 4096 pixels, " + folderLimit},
      {"a side too long", header(16385, 1), 0,
       "picture too large: 16385 x 1 pixels, more than the 16384 a side that a picture may have"},
      {"100000 x 100000", header(100000, 100000), 0,
       "picture too large: 100000 x 100000 pixels, more than the 16384 a side that a picture may have"},
      {"at the limit", png_forge::FlatGreyPng(4096, 4096, 7), 0, ""},
      {"a long side at the limit", png_forge::FlatGreyPng(16384, 1, 7), 0, ""},
      {"fills what is left", png_forge::FlatGreyPng(2, 2, 7), kPicturePixelsMax - 4, ""},
      {"one pixel more than is left", png_forge::FlatGreyPng(2, 2, 7), kPicturePixelsMax - 3,
       "picture too large: 2 x 2 pixels; with the 16777213 of the pictures before it, " + folderLimit + " in all"},
  };
  for (const Case& c : cases) {
    WriteBytes(PathOf("big.png"), c.bytes);
    // The second argument counts the pixels of pictures loaded before this one. 16777212 + 4 fits,
    // 16777213 + 4 does not.
    const ImageLoad load = LoadPngFile(PathOf("big.png"), c.pixelsTaken);
    EXPECT_EQ(load.problem, c.problem) << c.what;
    if (!c.problem.empty()) {
      EXPECT_TRUE(load.image.pixels.empty()) << c.what;
      continue;
    }
    // The expected size comes from the file's own header, read without libpng.
    const PngHeader declared = [&] {
      PngHeader h;
      ReadPngHeader(c.bytes, h);
      return h;
    }();
    ASSERT_EQ(load.image.width, static_cast<int>(declared.width)) << c.what;
    ASSERT_EQ(load.image.height, static_cast<int>(declared.height)) << c.what;
    ASSERT_EQ(load.image.pixels.size(), std::size_t{declared.width} * declared.height) << c.what;
    // Grey 7 is not black, so it loads opaque, and the first and last pixels show the whole
    // picture was decoded.
    EXPECT_EQ(load.image.pixels.front(), PackPixel(7, 7, 7)) << c.what;
    EXPECT_EQ(load.image.pixels.back(), PackPixel(7, 7, 7)) << c.what;
  }
}

}  // namespace
