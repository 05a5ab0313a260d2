#pragma once

#include <string>
#include <vector>

#include "platform/image.h"

// One file of the sample game folder, or the help sheet, as the generator
// makes it.
struct SampleFile {
  enum class Kind { RgbPicture, RgbaPicture, Text };
  std::string path;  // from the repository root, e.g. "game/chit1.PNG"
  Kind kind;
  Image picture;     // for the two picture kinds
  std::string text;  // for Text: the bytes of the file
};

// Every file, in the order of the program's game folder, then sheet.png.
std::vector<SampleFile> MakeSampleGame();

// The pixels that loading the file gives back: an RGB picture has its pure
// black keyed out, an RGBA one keeps its own alpha.
Image AsLoaded(const SampleFile& file);
