// Writes the repository's sample game folder and help sheet, or checks that
// the committed ones are exactly what it would write:
//
//   make_sample_game <repository root>
//   make_sample_game --check <repository root>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "platform/png_file.h"
#include "tools/sample_game/sample_game.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file unchanged in binary mode; fails only when it cannot be opened.
bool ReadBytes(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Binary mode writes the text's bytes exactly, with no line-end translation, which keeps them
// equal to what Difference compares byte for byte.
bool Write(const fs::path& root, const SampleFile& file) {
  const fs::path path = root / file.path;
  switch (file.kind) {
    case SampleFile::Kind::RgbPicture: return SavePngFileRgb(path.string(), file.picture);
    case SampleFile::Kind::RgbaPicture: return SavePngFile(path.string(), file.picture);
    case SampleFile::Kind::Text: {
      std::ofstream out(path, std::ios::binary);
      out << file.text;
      // Flushing first makes a failed write show in the returned state.
      return static_cast<bool>(out.flush());
    }
  }
  // Only reached for a kind value outside the three cases above.
  return false;
}

// Empty when the committed file is what the generator makes, else why not.
std::string Difference(const fs::path& root, const SampleFile& file) {
  const fs::path path = root / file.path;
  if (file.kind == SampleFile::Kind::Text) {
    std::string bytes;
    if (!ReadBytes(path, bytes)) return "cannot be read";
    return bytes == file.text ? "" : "its text differs";
  }
  // A picture is compared as loaded pixels, not as file bytes, against the image AsLoaded gives
  // for the file.
  const ImageLoad load = LoadPngFile(path.string());
  if (!load.Loaded()) return load.problem;
  const Image expected = AsLoaded(file);
  // Checking the size first keeps every At call below within both images.
  if (load.image.width != expected.width || load.image.height != expected.height) {
    std::ostringstream why;
    why << "is " << load.image.width << "x" << load.image.height << ", not " << expected.width << "x"
        << expected.height;
    return why.str();
  }
  // Scans row by row and reports only the first differing pixel.
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      if (load.image.At(x, y) != expected.At(x, y)) {
        std::ostringstream why;
        why << "differs first at pixel (" << x << "," << y << ")";
        return why.str();
      }
    }
  }
  return "";
}

// The folder error is ignored; if the folder is missing, the first write fails and is reported.
// Writing stops at the first failure, with exit code 1.
int WriteAll(const fs::path& root) {
  std::error_code error;
  fs::create_directories(root / "game", error);
  for (const SampleFile& file : MakeSampleGame()) {
    if (!Write(root, file)) {
      std::fprintf(stderr, "make_sample_game: cannot write %s\n", (root / file.path).string().c_str());
      return 1;
    }
    std::printf("wrote %s\n", file.path.c_str());
  }
  return 0;
}

int CheckAll(const fs::path& root) {
  int problems = 0;
  // Remembers every path the generator makes so that the folder scan below can flag extra files.
  std::set<std::string> made;
  for (const SampleFile& file : MakeSampleGame()) {
    made.insert(file.path);
    const std::string why = Difference(root, file);
    // Keeps checking after a problem, so one run reports every differing file.
    if (!why.empty()) {
      std::fprintf(stderr, "%s: %s; run make_sample_game %s and commit\n", file.path.c_str(), why.c_str(),
                   root.string().c_str());
      ++problems;
    }
  }
  std::error_code error;
  // The error_code form does not throw when the folder cannot be listed; the error is reported
  // after the loop. Only the folder's direct entries are listed, and each is named as "game/" plus
  // its file name.
  for (const fs::directory_entry& entry : fs::directory_iterator(root / "game", error)) {
    const std::string path = "game/" + entry.path().filename().string();
    if (made.count(path) == 0) {
      std::fprintf(stderr, "%s: not made by the generator\n", path.c_str());
      ++problems;
    }
  }
  if (error) {
    std::fprintf(stderr, "game: %s\n", error.message().c_str());
    ++problems;
  }
  if (problems == 0) std::printf("the sample game folder and sheet.png match their generator\n");
  return problems == 0 ? 0 : 1;
}

}  // namespace

// A single argument other than --check is the root to write. "--check" followed by a root checks
// it. Anything else, including "--check" alone, prints the usage and gives 2.
int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) != "--check") return WriteAll(argv[1]);
  if (argc == 3 && std::string(argv[1]) == "--check") return CheckAll(argv[2]);
  std::fprintf(stderr, "usage: make_sample_game [--check] <repository root>\n");
  return 2;
}
