#include "platform/png_file.h"

// Placeholder until the libpng reader and writer land.
ImageLoad LoadPngFile(const std::string&) { return {Image{}, "PNG support not built yet"}; }
bool SavePngFile(const std::string&, const Image&) { return false; }
