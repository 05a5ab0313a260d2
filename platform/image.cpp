/*
 * Image helpers: a run-wide counter of picture generations, blank pictures and centred handles.
 */
#include "platform/image.h"

#include <atomic>

std::uint64_t NewImageGeneration() {
  static std::atomic<std::uint64_t> last{0};
  // Atomic, so no two calls return the same number; the first is 1.
  return ++last;
}

Image MakeBlankImage(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * height, kTransparent);
  return image;
}

void CentreImageHandle(Image& image) {
  image.handleX = image.width * 0.5;
  image.handleY = image.height * 0.5;
}
