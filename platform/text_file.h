#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "platform/file_system.h"

// A text file opened for reading, its bytes read as stored.
class TextStream {
 public:
  explicit TextStream(FilePtr file) : file_(std::move(file)) {}
  std::FILE* File() const { return file_.get(); }
  void Close() { file_.reset(); }

 private:
  FilePtr file_;
};

// "\" in a path is a folder separator, wherever the program runs.
std::string NativePath(const std::string& path);

// No stream when the file cannot be opened for reading: missing, not a
// regular file, or unreadable; the second form says which.
std::optional<TextStream> OpenTextFile(const std::string& path);
std::optional<TextStream> OpenTextFile(const std::string& path, std::string& problem);
// Bytes up to the next LF, NUL or the end of the file; the LF or NUL is
// consumed, CR dropped wherever it stands, each byte one character 0..255.
// At the end of the file, and at every later call, the empty string.
std::u16string ReadTextLine(TextStream& stream);
void CloseTextFile(TextStream& stream);

// The last n characters; the whole text if it is shorter.
std::u16string LastChars(const std::u16string& text, int n);
