#include <cstddef>
#include <string>
#include <vector>

#include "app/game_folder.h"
#include "checks.h"
#include "platform/text_file.h"

namespace {

// The lines as cut by hand: LF or NUL ends one, CR is dropped, every other
// byte is one character; nothing after the last separator means no line.
std::vector<std::u16string> CutLines(const std::string& bytes) {
  std::vector<std::u16string> lines;
  std::u16string line;
  bool open = false;
  for (const char c : bytes) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte == '\n' || byte == '\0') {
      lines.push_back(line);
      line.clear();
      open = false;
    } else {
      if (byte != '\r') line.push_back(byte);
      open = true;
    }
  }
  if (open) lines.push_back(line);
  return lines;
}

}  // namespace

std::string CheckTextRead(const std::string& path, const std::string& bytes) {
  const std::vector<std::u16string> expected = CutLines(bytes);
  std::optional<TextStream> stream = OpenTextFile(path);
  if (!stream) return "a regular file did not open";
  // Two more than there are, to see that the end reads as empty lines.
  for (std::size_t i = 0; i < expected.size() + 2; ++i) {
    const std::u16string line = ReadTextLine(*stream);
    const std::u16string want = i < expected.size() ? expected[i] : std::u16string();
    if (line != want) return "line " + std::to_string(i + 1) + " differs from the bytes cut by hand";
  }
  CloseTextFile(*stream);

  const std::array<std::int32_t, 4> values = ReadChitValues(path);
  for (std::size_t k = 0; k < 4; ++k) {
    std::int32_t want = 0;
    if (k < expected.size() && !expected[k].empty()) {
      const char16_t last = expected[k].back();
      if (last >= u'0' && last <= u'9') want = last - u'0';
    }
    if (values[k] != want) return "value " + std::to_string(k + 1) + " is not the last digit of its line";
  }
  return "";
}
