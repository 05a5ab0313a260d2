#include "platform/program_folder.h"

#include <unistd.h>

#include <vector>

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return std::string();
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

namespace {

// The executable as the kernel sees it, links resolved; "" where there is
// no /proc.
std::string ExecutablePath() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return std::string();
    // A full buffer may mean a cut path: try again with more room.
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

std::string ProgramFolder(const char* argv0) {
  std::string folder = FolderOf(ExecutablePath());
  if (folder.empty() && argv0 != nullptr) folder = FolderOf(argv0);
  return folder;
}

bool MakeProgramFolderCurrent(const char* argv0) {
  const std::string folder = ProgramFolder(argv0);
  return !folder.empty() && chdir(folder.c_str()) == 0;
}
