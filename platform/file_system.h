#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens a file of the game folder to read its bytes. The path is UTF-8 with
// "/" between folders. Only a regular file is a game file: a folder, a FIFO
// or a device is refused without a byte being read from it (reading a FIFO
// would wait for a writer that never comes). On failure: null, and the
// problem as the start-up message words it ("file not found",
// "is a folder, not a file", "not a regular file", "cannot be read").
FilePtr OpenGameFile(const std::string& path, std::string& problem);
