/*
 * Checks one load of a picture against what start-up relies on. A refused picture must leave no
 * pixels and give one of the known problems. A loaded one must have sides and a pixel count within
 * the limits, a zero handle and the mask flag. When the file's own chunks show no alpha channel
 * and no tRNS, every pixel must be either opaque or transparent black, as keying on black gives.
 * The chunks are walked here on the raw bytes, apart from the loader.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "checks.h"
#include "platform/png_file.h"

namespace {

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t k = 0; k < 4; ++k) value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
  return value;
}

// Whether the file, as its chunks declare, may have transparency of its
// own: an alpha channel or any tRNS chunk (libpng ignores a broken one).
// Only a file that surely has none must come out keyed on black.
bool MayHaveOwnAlpha(const std::string& bytes) {
  // The walk starts past the 8-byte signature. Each chunk has 4 length bytes, 4 type bytes, its
  // data and a 4-byte CRC, so it takes 12 bytes besides its data.
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint32_t length = BigEndian32(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    if (type == "tRNS") return true;
    // IHDR data starts at at + 8, and its colour type is data byte 9 (after width, height and bit
    // depth), so it sits at at + 17. Bit 4 is set for grey-alpha (4) and RGBA (6).
    if (type == "IHDR" && at + 8 + 13 <= bytes.size() && (static_cast<unsigned char>(bytes[at + 17]) & 4) != 0) {
      return true;
    }
    if (type == "IEND") return false;
    // The length is compared with what remains, so a huge length cannot wrap at + 12 + length. The
    // loop condition keeps the subtraction from going below zero.
    if (length > bytes.size() - at - 12) return true;  // lost track of the chunks: unsure
    at += 12 + static_cast<std::size_t>(length);
  }
  // Running off the end without IEND counts as unsure.
  return true;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::string CheckPictureLoad(const std::string& path, const std::string& bytes) {
  const ImageLoad load = LoadPngFile(path);
  const Image& image = load.image;
  if (!load.Loaded()) {
    if (!image.IsEmpty() || !image.pixels.empty()) return "a refused picture left pixels behind";
    for (const char* known : {"not a valid PNG picture", "picture too large: ", "not enough memory",
                              "cannot be read"}) {
      // Problems are matched by prefix, since "picture too large: " goes on with details.
      if (StartsWith(load.problem, known)) return "";
    }
    return "refused with an unknown problem: " + load.problem;
  }
  if (image.width <= 0 || image.height <= 0) return "loaded an empty picture";
  if (static_cast<std::uint32_t>(image.width) > kPictureSideMax ||
      static_cast<std::uint32_t>(image.height) > kPictureSideMax) {
    return "loaded a picture with a side over the limit";
  }
  // The product is taken in size_t, so two large sides cannot overflow int.
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  if (count > kPicturePixelsMax) return "loaded a picture over the pixel limit";
  if (image.pixels.size() != count) return "pixel count differs from width x height";
  if (image.handleX != 0.0 || image.handleY != 0.0 || !image.masked) return "handle or mask flag wrong";
  // A file that may carry its own alpha can have any alpha values, so only keyed files are checked
  // pixel by pixel.
  if (MayHaveOwnAlpha(bytes)) return "";
  for (const Pixel p : image.pixels) {
    const std::uint8_t alpha = PixelAlpha(p);
    if (alpha != 0 && alpha != 255) return "a keyed picture has partial alpha";
    if (alpha == 0 && p != kTransparent) return "a keyed picture has a transparent colour that is not black";
  }
  return "";
}
