/*
 * Gives the fuzz run one scratch file of its own, made once with mkstemp and rewritten for each
 * input. Any failure ends the run through ReportFinding.
 */
#include "fuzz_input.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

const std::string& ScratchFile() {
  static const std::string path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "chitboard-fuzz-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) ReportFinding("no scratch file");
    // Only the name is kept, because each input reopens the file by path.
    close(fd);
    return pattern;
  }();
  return path;
}

std::string WriteScratchFile(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // This is tested after close, so a write that only fails on flush also counts.
  if (!out) ReportFinding("cannot write the scratch file");
  return bytes;
}

void ReportFinding(const std::string& what) {
  std::fprintf(stderr, "finding: %s\n", what.c_str());
  std::abort();
}
