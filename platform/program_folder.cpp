#include "platform/program_folder.h"

#include <system_error>

namespace fs = std::filesystem;

// Paths cross this layer as UTF-8. A std::string turned into a path by the
// plain constructor would be read in the system's narrow encoding, which on
// Windows is a code page that cannot hold most names: hence u8path/u8string.
std::string FolderOf(const std::string& path) { return fs::u8path(path).parent_path().u8string(); }

fs::path ProgramFolder(const char* argv0) {
  fs::path folder = ExecutablePath().parent_path();
  if (folder.empty() && argv0 != nullptr) folder = fs::path(argv0).parent_path();
  return folder;
}

bool MakeProgramFolderCurrent(const char* argv0) {
  const fs::path folder = ProgramFolder(argv0);
  if (folder.empty()) return false;
  std::error_code failed;
  fs::current_path(folder, failed);
  return !failed;
}
