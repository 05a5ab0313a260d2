/*
 * Turns game-folder paths into names for messages and reads four chit values from a values file.
 * The path overload opens the file and hands the stream to the stream overload, which reads it and
 * closes it.
 */
#include "app/game_folder.h"

#include "platform/text_file.h"

std::string DisplayName(const std::string& path) {
  std::string name = NativePath(path);
  if (name.rfind("./", 0) == 0) name.erase(0, 2);
  return name;
}

std::array<std::int32_t, 4> ReadChitValues(const std::string& path) {
  std::optional<TextStream> stream = OpenTextFile(path);
  if (!stream) return {};
  return ReadChitValues(*stream);
}

std::array<std::int32_t, 4> ReadChitValues(TextStream& stream) {
  std::array<std::int32_t, 4> values{};
  for (std::int32_t& value : values) {
    // Only the very last character counts: no trimming, no number parsing,
    // so "12" gives 2 and "5 " gives 0.
    const std::u16string last = LastChars(ReadTextLine(stream), 1);
    // An empty line, or one ending in any non-digit, leaves that value at 0.
    if (!last.empty() && last[0] >= u'0' && last[0] <= u'9') value = last[0] - u'0';
  }
  CloseTextFile(stream);
  return values;
}
