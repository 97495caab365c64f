#include "chart/utf8.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// The well-formed sequences are those of the Unicode Standard's table 3-7:
// each boundary of a row, and the sequences just outside it.
TEST(Utf8, DecodesTheWellFormedSequencesAndNothingElse) {
  struct Case {
    std::string_view bytes;
    char32_t code;
    std::size_t length;  // 0: not well formed
  };
  const Case cases[] = {
      {"A", U'A', 1},
      {"\x7F", 0x7F, 1},
      {"\xC2\x80", 0x80, 2},
      {"\xDF\xBF", 0x7FF, 2},
      {"\xC0\x80", 0, 0},  // overlong NUL
      {"\xC1\xBF", 0, 0},  // overlong
      {"\xE0\xA0\x80", 0x800, 3},
      {"\xE0\x9F\xBF", 0, 0},  // overlong
      {"\xED\x9F\xBF", 0xD7FF, 3},
      {"\xED\xA0\x80", 0, 0},  // surrogate
      {"\xEE\x80\x80", 0xE000, 3},
      {"\xEF\xBF\xBD", 0xFFFD, 3},
      {"\xF0\x90\x80\x80", 0x10000, 4},
      {"\xF0\x8F\xBF\xBF", 0, 0},  // overlong
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"\xF4\x90\x80\x80", 0, 0},  // beyond U+10FFFF
      {"\xF5\x80\x80\x80", 0, 0},
      {"\x80", 0, 0},          // a continuation byte alone
      {"\xC3", 0, 0},          // cut short
      {"\xE2\x82", 0, 0},      // cut short
      {"\xE2\x28\xA1", 0, 0},  // not a continuation
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    const Utf8Char read = DecodeUtf8Char(c.bytes);
    EXPECT_EQ(read.length, c.length) << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(read.code, c.code) << testing::PrintToString(std::string(c.bytes));
  }
  // Only the first character is read.
  EXPECT_EQ(DecodeUtf8Char("\xC3\xA9t\xC3\xA9").length, 2U);
}

TEST(Utf8, WritesWhatItReadsAndReplacesWhatCannotBeWritten) {
  for (const char32_t code :
       {U'A', char32_t{0x7FF}, char32_t{0x800}, char32_t{0xFFFD}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
    std::string text;
    AppendUtf8(text, code);
    const Utf8Char read = DecodeUtf8Char(text);
    EXPECT_EQ(read.code, code);
    EXPECT_EQ(read.length, text.size());
  }
  std::string text;
  AppendUtf8(text, 0xD800);
  AppendUtf8(text, 0x110000);
  EXPECT_EQ(text, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace orvane
