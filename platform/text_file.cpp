/*
 * Opens text files after turning every backslash into a slash, reads them line by line, and keeps
 * the tail of a text. OpenTextFile hands its stream to ReadTextLine, which reads until
 * CloseTextFile.
 */
#include "platform/text_file.h"

#include <algorithm>

std::string NativePath(const std::string& path) {
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

std::optional<TextStream> OpenTextFile(const std::string& path) {
  std::string ignored;
  return OpenTextFile(path, ignored);
}

std::optional<TextStream> OpenTextFile(const std::string& path, std::string& problem) {
  FilePtr file = OpenGameFile(NativePath(path), problem);
  if (file == nullptr) return std::nullopt;
  return TextStream(std::move(file));
}

std::u16string ReadTextLine(TextStream& stream) {
  std::u16string line;
  std::FILE* file = stream.File();
  if (file == nullptr) return line;
  // getc yields each byte as 0..255 or EOF, so every stored byte becomes one character.
  for (int c = std::getc(file); c != EOF && c != '\n' && c != '\0'; c = std::getc(file)) {
    if (c != '\r') line.push_back(static_cast<char16_t>(c));
  }
  return line;
}

void CloseTextFile(TextStream& stream) { stream.Close(); }

std::u16string LastChars(const std::u16string& text, int n) {
  if (n <= 0) return std::u16string();
  const std::size_t count = static_cast<std::size_t>(n);
  // For "abcdef" and n = 3, substr(3) gives "def".
  return text.size() <= count ? text : text.substr(text.size() - count);
}
