#include "platform/png_file.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/file_system.h"
#include "platform/png_codec.h"

ImageLoad LoadPngFile(const std::string& path) {
  std::string problem;
  const FilePtr file = OpenGameFile(path, problem);
  if (file == nullptr) return {Image{}, problem};
  PngPicture picture;
  if (!PngReadPicture(file.get(), &picture)) return {Image{}, picture.problem};

  ImageLoad load;
  Image& image = load.image;
  image.width = static_cast<int>(picture.width);
  image.height = static_cast<int>(picture.height);
  image.masked = true;
  const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
  image.pixels.resize(count);
  const unsigned char* rgba = picture.rgba;
  for (std::size_t i = 0; i < count; ++i, rgba += 4) {
    const Pixel p = PackPixel(rgba[0], rgba[1], rgba[2], rgba[3]);
    // Only a picture without transparency of its own is keyed on black.
    image.pixels[i] = picture.hasOwnAlpha ? p : MaskBlack(p);
  }
  PngFreePicture(&picture);
  return load;
}

namespace {

using PngWriter = int (*)(const char*, unsigned, unsigned, const unsigned char*);

bool SaveWith(PngWriter write, const std::string& path, const Image& image) {
  if (image.IsEmpty()) return false;
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  if (image.pixels.size() != count) return false;

  std::vector<unsigned char> rgba;
  rgba.reserve(count * 4);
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
