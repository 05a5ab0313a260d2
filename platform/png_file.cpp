/*
 * Loads and saves PNG pictures as Image values on top of the C codec. Loading runs open, header,
 * size check, allocation and decode in that order, so each problem is reported before the next,
 * costlier step. Saving unpacks each Pixel to RGBA bytes and hands them to whichever codec writer
 * is passed in.
 */
#include "platform/png_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "platform/file_system.h"
#include "platform/png_codec.h"

namespace {

// ReaderPtr is declared after the FilePtr in LoadPngFile, so it is destroyed first and closes the
// reader while its file is still open, on every return path.
struct ReaderCloser {
  void operator()(PngReader* reader) const { PngReaderClose(reader); }
};
using ReaderPtr = std::unique_ptr<PngReader, ReaderCloser>;

std::string SizeText(std::uint32_t width, std::uint32_t height) {
  return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// Why a picture of this size is refused, or "" when it fits.
std::string SizeProblem(std::uint32_t width, std::uint32_t height, std::size_t pixelsTaken) {
  const std::string tooLarge = "picture too large: " + SizeText(width, height);
  const std::string limit = std::to_string(kPicturePixelsMax) + " (16 megapixels)";
  if (width > kPictureSideMax || height > kPictureSideMax) {
    return tooLarge + ", more than the " + std::to_string(kPictureSideMax) +
           " a side that a picture may have";
  }
  // Both sides are at most 2^14 here, so the product cannot overflow.
  const std::size_t pixels = static_cast<std::size_t>(width) * height;
  if (pixels > kPicturePixelsMax) {
    return tooLarge + ", more than the " + limit + " that the game folder's pictures may have";
  }
  // pixelsTaken is clamped first so the subtraction cannot wrap. For example, with 2^24 - 100
  // pixels taken, a picture of 200 pixels is refused here even though it passed the check above.
  if (pixels > kPicturePixelsMax - std::min(pixelsTaken, kPicturePixelsMax)) {
    return tooLarge + "; with the " + std::to_string(pixelsTaken) +
           " of the pictures before it, more than the " + limit +
           " that the game folder's pictures may have in all";
  }
  return "";
}

// The codec can fail without saying why; the generic wording then stands in so that a failed load
// never has an empty problem, which Loaded() would read as success.
ImageLoad Refused(const PngReader* reader) {
  const std::string problem = PngReaderProblem(reader);
  return {Image{}, problem.empty() ? "not a valid PNG picture" : problem};
}

}  // namespace

ImageLoad LoadPngFile(const std::string& path, std::size_t pixelsTaken) {
  std::string problem;
  const FilePtr file = OpenGameFile(path, problem);
  if (file == nullptr) return {Image{}, problem};
  const ReaderPtr reader(PngReaderOpen(file.get()));
  if (reader == nullptr) return {Image{}, "not enough memory"};

  std::uint32_t width = 0;
  std::uint32_t height = 0;
  if (!PngReadHeader(reader.get(), &width, &height)) return Refused(reader.get());
  problem = SizeProblem(width, height, pixelsTaken);
  if (!problem.empty()) return {Image{}, problem};

  // The picture's own pixels, allocated here, outside every frame libpng
  // may jump across, and decoded into directly.
  ImageLoad load;
  Image& image = load.image;
  try {
    // The only allocation sized by the file, done in C++ where a bad_alloc can be caught rather
    // than inside the codec.
    image.pixels.resize(static_cast<std::size_t>(width) * height);
  } catch (const std::bad_alloc&) {
    return {Image{}, "not enough memory for its " + SizeText(width, height)};
  }
  // On failure the half-decoded pixels are dropped along with load; the caller gets a fresh empty
  // Image.
  if (!PngReadPixels(reader.get(), image.pixels.data())) return Refused(reader.get());
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  // Every picture this loads is flagged masked, whether its transparency came from the black key
  // or from its own alpha.
  image.masked = true;
  return load;
}

namespace {

using PngWriter = int (*)(const char*, unsigned, unsigned, const unsigned char*);

bool SaveWith(PngWriter write, const std::string& path, const Image& image) {
  // An empty picture, or one whose vector does not match its size, is refused before the writer
  // runs, so no file is created.
  if (image.IsEmpty()) return false;
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  if (image.pixels.size() != count) return false;

  std::vector<unsigned char> rgba;
  rgba.reserve(count * 4);
  // Each pixel becomes four bytes in red, green, blue, alpha order, the row layout both codec
  // writers take.
  for (Pixel p : image.pixels) {
    rgba.push_back(PixelRed(p));
    rgba.push_back(PixelGreen(p));
    rgba.push_back(PixelBlue(p));
    rgba.push_back(PixelAlpha(p));
  }
  return write(path.c_str(), static_cast<unsigned>(image.width),
               static_cast<unsigned>(image.height), rgba.data()) != 0;
}

}  // namespace

bool SavePngFile(const std::string& path, const Image& image) {
  return SaveWith(PngWritePicture, path, image);
}

bool SavePngFileRgb(const std::string& path, const Image& image) {
  return SaveWith(PngWritePictureRgb, path, image);
}
