// Lays a copy of a game folder with one kind of hostile file in it, for
// measuring what start-up makes of it (tools/measure-startup.sh).
//
//   make_hostile_folder CASE GAME-FOLDER OUT-PROGRAM-FOLDER
//
// CASE is one of: text-chunk-2gib, 16384x4096, just-over, at-limit-alone
// (a background that fills the limit with the rest of the folder), all-at-limit
// (every picture 4096 x 4096), trailing-data (image data going on for
// 5 GiB after the last row), fifo (a FIFO in place of chit1.PNG).

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "png_forge.h"

namespace fs = std::filesystem;

namespace {

bool Put(const fs::path& path, const std::string& bytes) {
  fs::remove(path);
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s CASE GAME-FOLDER OUT-PROGRAM-FOLDER\n", argv[0]);
    return 2;
  }
  const std::string kind = argv[1];
  const fs::path game = fs::path(argv[3]) / "game";
  fs::remove_all(argv[3]);
  fs::create_directories(game);
  fs::copy(argv[2], game, fs::copy_options::recursive);

  if (kind == "text-chunk-2gib") {
    return Put(game / "screen.PNG", png_forge::kSignature + png_forge::HeaderChunk(900, 600, 8, 2) +
                                        png_forge::ChunkClaiming("tEXt", 0x7fffffff) + "Title")
               ? 0 : 1;
  }
  if (kind == "16384x4096") return Put(game / "chit1.PNG", png_forge::FlatGreyPng(16384, 4096, 9)) ? 0 : 1;
  if (kind == "just-over") return Put(game / "chit1.PNG", png_forge::FlatGreyPng(4097, 4096, 9)) ? 0 : 1;
  if (kind == "at-limit-alone") {
    // The sample's other pictures hold 346900 pixels; 4096 x 4011 fills the rest but for 1260.
    return Put(game / "screen.PNG", png_forge::FlatGreyPng(4096, 4011, 9)) ? 0 : 1;
  }
  if (kind == "all-at-limit") {
    const std::string picture = png_forge::FlatGreyPng(4096, 4096, 9);
    for (const fs::directory_entry& entry : fs::directory_iterator(game)) {
      if (entry.path().extension() == ".PNG" && !Put(entry.path(), picture)) return 1;
    }
    return 0;
  }
  if (kind == "trailing-data") return Put(game / "anim1.PNG", png_forge::TrailingDataPng(5000)) ? 0 : 1;
  if (kind == "fifo") {
    fs::remove(game / "chit1.PNG");
    return mkfifo((game / "chit1.PNG").c_str(), 0600) == 0 ? 0 : 1;
  }
  std::fprintf(stderr, "unknown case %s\n", kind.c_str());
  return 2;
}
