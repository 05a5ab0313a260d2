#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_system.h"

FilePtr OpenGameFile(const std::string& path, std::string& problem) {
  // Non-blocking, so that opening a FIFO returns at once instead of waiting
  // for a writer; what it is decides only after it is open, from the very
  // file that was opened.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = errno == ENOENT || errno == ENOTDIR ? "file not found" : "cannot be read";
    return nullptr;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    close(fd);
    problem = "cannot be read";
    return nullptr;
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    problem = S_ISDIR(info.st_mode) ? "is a folder, not a file" : "not a regular file";
    return nullptr;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    problem = "cannot be read";
    return nullptr;
  }
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    close(fd);
    problem = "cannot be read";
    return nullptr;
  }
  return FilePtr(file);
}
