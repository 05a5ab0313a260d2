#include <windows.h>

#include <string>

#include "platform/program_folder.h"

// The executable's path in UTF-16, as the system keeps it: the ANSI variant
// of this call would turn every letter outside the code page into "?".
std::filesystem::path ExecutablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    // A full buffer means a cut path: try again with more room.
    if (length < buffer.size()) {
      buffer.resize(length);
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
}
