#include "form/key_filters.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace orvane {
namespace {

constexpr std::string_view kOnlyLetters = "Please Enter only Letters";
constexpr std::string_view kOnlyNumbers = "Only Numbers Are Accepted";

struct KeyCase {
  const char* label;
  KeyFilter filter;
  char32_t typed;
  char32_t taken;  // 0: discarded with the filter's message
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.label; }

class TypedKey : public testing::TestWithParam<KeyCase> {};

TEST_P(TypedKey, PassesReplacesOrRefuses) {
  const KeyCase& c = GetParam();
  const KeyPressResult result = FilterKey(c.filter, c.typed);
  EXPECT_EQ(result.key, c.taken);
  if (c.taken != 0) {
    EXPECT_FALSE(result.message.has_value());
  } else if (c.filter == KeyFilter::Name) {
    ASSERT_TRUE(result.message.has_value());
    EXPECT_EQ(result.message->text, kOnlyLetters);
    EXPECT_EQ(result.message->icon, MessageIcon::Information);
    EXPECT_EQ(result.message->focus, FormField::None);
  } else {
    ASSERT_TRUE(result.message.has_value());
    EXPECT_EQ(result.message->text, kOnlyNumbers);
    EXPECT_EQ(result.message->icon, MessageIcon::Error);
    EXPECT_EQ(result.message->focus, FormField::None);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedKey,
    testing::Values(
        KeyCase{"NameLowerA", KeyFilter::Name, U'a', U'A'},
        KeyCase{"NameLowerZ", KeyFilter::Name, U'z', U'Z'},
        KeyCase{"NameUpperM", KeyFilter::Name, U'M', U'M'}, KeyCase{"NameSpace", KeyFilter::Name, U' ', U' '},
        KeyCase{"NameEnter", KeyFilter::Name, 13, 13}, KeyCase{"NameBackspace", KeyFilter::Name, 8, 8},
        KeyCase{"NameMinus", KeyFilter::Name, U'-', 0}, KeyCase{"NameFullStop", KeyFilter::Name, U'.', 0},
        KeyCase{"NameDigit", KeyFilter::Name, U'7', 0}, KeyCase{"NameBeforeA", KeyFilter::Name, U'@', 0},
        KeyCase{"NameAfterZ", KeyFilter::Name, U'[', 0},
        KeyCase{"NameBeforeLowerA", KeyFilter::Name, U'`', 0},
        KeyCase{"NameAfterLowerZ", KeyFilter::Name, U'{', 0},
        KeyCase{"NameAccented", KeyFilter::Name, U'\u00e9', 0}, KeyCase{"NameTab", KeyFilter::Name, 9, 0},
        KeyCase{"CoordZero", KeyFilter::Coordinate, U'0', U'0'},
        KeyCase{"CoordNine", KeyFilter::Coordinate, U'9', U'9'},
        KeyCase{"CoordBackspace", KeyFilter::Coordinate, 8, 8},
        KeyCase{"CoordMinus", KeyFilter::Coordinate, U'-', 0},
        KeyCase{"CoordFullStop", KeyFilter::Coordinate, U'.', 0},
        KeyCase{"CoordSpace", KeyFilter::Coordinate, U' ', 0},
        KeyCase{"CoordEnter", KeyFilter::Coordinate, 13, 0},
        KeyCase{"CoordEscape", KeyFilter::Coordinate, 27, 0},
        KeyCase{"CoordSlash", KeyFilter::Coordinate, U'/', 0},
        KeyCase{"CoordColon", KeyFilter::Coordinate, U':', 0},
        KeyCase{"CoordLetter", KeyFilter::Coordinate, U'N', 0},
        KeyCase{"CoordArabicDigit", KeyFilter::Coordinate, U'\u0663', 0}),
    [](const testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.label); });

struct InsertCase {
  const char* label;
  KeyFilter filter;
  std::u32string_view inserted;
  std::string_view kept;
  bool refused;  // the filter's message comes back
};

void PrintTo(const InsertCase& c, std::ostream* out) { *out << c.label; }

class InsertedText : public testing::TestWithParam<InsertCase> {};

TEST_P(InsertedText, KeepsOnlyWhatTypingCouldAdd) {
  const InsertCase& c = GetParam();
  const FilteredText result = FilterInsertedText(c.filter, c.inserted);
  EXPECT_EQ(result.text, c.kept);
  ASSERT_EQ(result.message.has_value(), c.refused);
  if (c.refused) {
    EXPECT_EQ(result.message->text, c.filter == KeyFilter::Name ? kOnlyLetters : kOnlyNumbers);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, InsertedText,
    testing::Values(InsertCase{"NameCleanMixedCase", KeyFilter::Name, U"Ann Lee", "ANN LEE", false},
                    InsertCase{"NamePunctuation", KeyFilter::Name, U"mary-jane o'neil", "MARYJANE ONEIL",
                               true},
                    InsertCase{"NameLineBreakDropped", KeyFilter::Name, U"Ann\r\n", "ANN", true},
                    InsertCase{"NameBackspaceDropped", KeyFilter::Name, U"A\bB", "AB", true},
                    InsertCase{"NameNonLatin", KeyFilter::Name, U"Zo\u00eb", "ZO", true},
                    InsertCase{"NameEmpty", KeyFilter::Name, U"", "", false},
                    InsertCase{"CoordDigits", KeyFilter::Coordinate, U"051", "051", false},
                    InsertCase{"CoordSignedDecimal", KeyFilter::Coordinate, U"-122.5", "1225", true},
                    InsertCase{"CoordDegreesSign", KeyFilter::Coordinate, U"51\u00b0", "51", true},
                    InsertCase{"CoordSurroundingBlanks", KeyFilter::Coordinate, U" 7 ", "7", true},
                    InsertCase{"CoordNothingLeft", KeyFilter::Coordinate, U"N", "", true}),
    [](const testing::TestParamInfo<InsertCase>& row) { return std::string(row.param.label); });

}  // namespace
}  // namespace orvane
