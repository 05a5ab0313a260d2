#include <unistd.h>

#include <vector>

#include "platform/program_folder.h"

// The executable as the kernel sees it, links resolved; empty where there
// is no /proc.
std::filesystem::path ExecutablePath() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    // A full buffer may mean a cut path: try again with more room.
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}
