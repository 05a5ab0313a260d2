#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>

#include "platform/file_system.h"

namespace {

// UTF-8 to the UTF-16 the system's file calls take. Opening through the
// narrow calls would go through the ANSI code page and fail for a folder
// such as C:\Users\Zoë\Desktop\Chit Board. Empty for text that is not UTF-8.
std::wstring WidePath(const std::string& path) {
  if (path.empty()) return std::wstring();
  const int size = static_cast<int>(path.size());
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
  return wide;
}

bool IsNotFound(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
         error == ERROR_INVALID_NAME || error == ERROR_DIRECTORY;
}

}  // namespace

FilePtr OpenGameFile(const std::string& path, std::string& problem) {
  const std::wstring wide = WidePath(path);
  if (wide.empty()) {
    problem = "file not found";
    return nullptr;
  }
  // Backup semantics let a folder open too, so that it can be told from a
  // file that may not be read; sharing everything keeps an editor that has
  // the file open from making it unreadable here.
  HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    problem = IsNotFound(GetLastError()) ? "file not found" : "cannot be read";
    return nullptr;
  }
  // What it is decides only now, from the very object that was opened:
  // devices (NUL, CON, COM1) and pipes are not disk files, and a folder is
  // a disk object with the folder attribute.
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    CloseHandle(handle);
    problem = "not a regular file";
    return nullptr;
  }
  if (!GetFileInformationByHandle(handle, &info)) {
    CloseHandle(handle);
    problem = "cannot be read";
    return nullptr;
  }
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    CloseHandle(handle);
    problem = "is a folder, not a file";
    return nullptr;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    problem = "cannot be read";
    return nullptr;
  }
  std::FILE* file = _fdopen(fd, "rb");
  if (file == nullptr) {
    _close(fd);  // closes the handle with it
    problem = "cannot be read";
    return nullptr;
  }
  return FilePtr(file);
}
