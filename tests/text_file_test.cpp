/*
 * Tests the plain-text reader and the chit-value reader. Each test writes its input into a TempDir
 * and reads it back through OpenTextFile, ReadTextLine, LastChars or ReadChitValues, checking how
 * line ends, NUL bytes, high bytes, missing lines and missing files come out.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/game_folder.h"
#include "platform/text_file.h"
#include "test_files.h"

namespace {

// Opens the file, reads exactly `count` lines, then closes it; when the file cannot be opened it
// fails the calling test and gives an empty vector.
std::vector<std::u16string> ReadLines(const std::string& path, int count) {
  std::vector<std::u16string> lines;
  std::optional<TextStream> stream = OpenTextFile(path);
  EXPECT_TRUE(stream.has_value()) << path;
  if (!stream) return lines;
  for (int i = 0; i < count; ++i) lines.push_back(ReadTextLine(*stream));
  CloseTextFile(*stream);
  return lines;
}

TEST(ReadTextLine, EndsLinesAtLfOrNulDropsCrAndKeepsBytes) {
  TempDir dir;
  // The explicit length keeps the embedded NUL bytes that a plain char pointer would stop at.
  const std::string path = dir.Write("lines.txt", std::string("a\r\nb\rc\0d\n\xE9\x7F\n\nlast", 18));
  const std::vector<std::u16string> lines = ReadLines(path, 7);
  EXPECT_EQ(lines[0], u"a");
  EXPECT_EQ(lines[1], u"bc");
  EXPECT_EQ(lines[2], u"d");
  // High bytes come back as single code units of the same value, not decoded as UTF-8.
  EXPECT_EQ(lines[3], (std::u16string{0xE9, 0x7F}));
  EXPECT_EQ(lines[4], u"");
  EXPECT_EQ(lines[5], u"last");
  EXPECT_EQ(lines[6], u"") << "after the end every call gives the empty string";
}

TEST(OpenTextFile, NoStreamForAMissingFileOrAFolder) {
  TempDir dir;
  EXPECT_FALSE(OpenTextFile(dir.Path() + "/missing.txt").has_value());
  EXPECT_FALSE(OpenTextFile(dir.Path()).has_value());
}

TEST(OpenTextFile, BackslashIsAFolderSeparator) {
  TempDir dir;
  dir.Write("sub/inner.txt", "inside\n");
  // Makes the relative backslash path resolve inside the temporary folder.
  ScopedCurrentDir inDir(dir.Path());
  ASSERT_TRUE(OpenTextFile(".\\sub\\inner.txt").has_value());
  EXPECT_EQ(ReadLines(".\\sub\\inner.txt", 1)[0], u"inside");
}

// When the count exceeds the length, the whole text comes back; empty text stays empty.
TEST(LastChars, GivesTheTailOrTheWholeText) {
  EXPECT_EQ(LastChars(u"chit one = 5", 1), u"5");
  EXPECT_EQ(LastChars(u"12", 1), u"2");
  EXPECT_EQ(LastChars(u"ab", 5), u"ab");
  EXPECT_EQ(LastChars(u"", 1), u"");
}

struct ValuesCase {
  const char* name;
  std::string contents;
  std::array<std::int32_t, 4> values;
};

// Lets googletest print a failing case by its name instead of its raw bytes.
void PrintTo(const ValuesCase& c, std::ostream* os) { *os << c.name; }

class ReadChitValuesTest : public testing::TestWithParam<ValuesCase> {};

TEST_P(ReadChitValuesTest, TakesTheLastCharacterOfEachOfTheFirstFourLines) {
  TempDir dir;
  const std::string path = dir.Write("values.txt", GetParam().contents);
  EXPECT_EQ(ReadChitValues(path), GetParam().values);
}

// Each case's name doubles as the test name. Worked cases: "12" gives 2 and "chit one = 5" gives
// 5, while "5 " and "5a" give 0 because the last character is no digit. "-3" gives 3.
// "1\r2\r3\r4\r" is one line "1234", so it gives 4 and the other three values are 0. "5\xC2\xB3"
// ends in a high byte, so it gives 0. The signature bytes sit before the first line's digit and
// are never read.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadChitValuesTest,
    testing::Values(
        ValuesCase{"OneDigitEach", "1\n2\n3\n4\n", {1, 2, 3, 4}},
        ValuesCase{"WorkedLines", "5\n12\nchit one = 5\n5 \n", {5, 2, 5, 0}},
        ValuesCase{"CrLfSignAndLetter", "5\r\n-3\r\n9\r\n5a\r\n", {5, 3, 9, 0}},
        ValuesCase{"EmptyAndMissingLines", "\n7\n", {0, 7, 0, 0}},
        ValuesCase{"EmptyFile", "", {0, 0, 0, 0}},
        ValuesCase{"LinesAfterTheFourthIgnored", "1\n1\n1\n1\n6\n", {1, 1, 1, 1}},
        ValuesCase{"CrOnlyIsOneLine", "1\r2\r3\r4\r", {4, 0, 0, 0}},
        ValuesCase{"NulEndsALine", std::string("1\0" "2\n3\0" "4", 7), {1, 2, 3, 4}},
        ValuesCase{"BytesAbove127AreNoDigits", "5\xC2\xB3\n\xB9\n8\n\xEF\xBC\x96\n", {0, 0, 8, 0}},
        ValuesCase{"Utf8SignatureChangesNothing", "\xEF\xBB\xBF" "3\n4\n5\n6\n", {3, 4, 5, 6}}),
    [](const testing::TestParamInfo<ValuesCase>& info) { return std::string(info.param.name); });

// A missing file counts as four missing lines.
TEST(ReadChitValues, MissingFileGivesZeros) {
  TempDir dir;
  EXPECT_EQ(ReadChitValues(dir.Path() + "/none.txt"), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
}

}  // namespace
