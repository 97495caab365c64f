/*
 * Tests the key filters on the form's boxes. One table of single typed characters checks
 * FilterKey, and another of whole inserted pieces of text checks FilterInsertedText. A character
 * that the name filter takes comes back upper-cased, sometimes as more than one character (ß gives
 * SS), and a refused one comes back empty with the filter's message. The coordinate cases let 0, 9
 * and backspace through and refuse every other key tried. Each case carries a label that serves as
 * its gtest name and as its printed form in failure output.
 */
#include "form/key_filters.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// These are the two refusal texts, compared exactly: the first is the name filter's and the second
// the coordinate filter's.
constexpr std::string_view kOnlyLetters = "Please Enter only Letters";
constexpr std::string_view kOnlyNumbers = "Only Numbers Are Accepted";

// This is one typed character with the filter it goes through and what the box should receive. The
// taken text can be longer than the key, because upper-casing may expand a letter.
struct KeyCase {
  const char* label;
  KeyFilter filter;
  char32_t typed;
  std::u32string_view taken;  // empty: discarded with the filter's message
};

// gtest finds this overload by argument-dependent lookup and uses it to print a parameter, so a
// failure shows only the case's label.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.label; }

class TypedKey : public testing::TestWithParam<KeyCase> {};

// A kept key must come with no message, and a refused key must come with its filter's message. The
// icons differ, Information for names and Error for coordinates, and neither message moves the
// focus.
TEST_P(TypedKey, PassesReplacesOrRefuses) {
  const KeyCase& c = GetParam();
  const KeyPressResult result = FilterKey(c.filter, c.typed);
  EXPECT_EQ(result.key, c.taken);
  if (!c.taken.empty()) {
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

// Enter (13) and backspace (8) pass the name filter unchanged, but tab (9) is refused. The
// coordinate filter passes backspace and refuses Enter. Marks with no case, such as the Devanagari
// vowel sign and the combining acute, pass as typed. gtest needs each returned label to be unique
// and made only of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedKey,
    testing::Values(
        KeyCase{"NameLowerA", KeyFilter::Name, U'a', U"A"},
        KeyCase{"NameLowerZ", KeyFilter::Name, U'z', U"Z"},
        KeyCase{"NameUpperM", KeyFilter::Name, U'M', U"M"}, KeyCase{"NameSpace", KeyFilter::Name, U' ', U" "},
        KeyCase{"NameEnter", KeyFilter::Name, 13, U"\r"}, KeyCase{"NameBackspace", KeyFilter::Name, 8, U"\b"},
        // Punctuation is refused, hyphens, full stops and apostrophes too.
        KeyCase{"NameHyphen", KeyFilter::Name, U'-', U""},
        KeyCase{"NameFullStop", KeyFilter::Name, U'.', U""},
        KeyCase{"NameApostrophe", KeyFilter::Name, U'\'', U""},
        KeyCase{"NameTypographicApostrophe", KeyFilter::Name, U'\u2019', U""},
        // Letters of any script, in upper case by the full mapping.
        KeyCase{"NameAccented", KeyFilter::Name, U'\u00e9', U"\u00c9"},
        KeyCase{"NameSharpS", KeyFilter::Name, U'\u00df', U"SS"},
        KeyCase{"NameGreekFinalSigma", KeyFilter::Name, U'\u03c2', U"\u03a3"},
        KeyCase{"NameCyrillic", KeyFilter::Name, U'\u0436', U"\u0416"},
        KeyCase{"NameHan", KeyFilter::Name, U'\u674e', U"\u674e"},
        KeyCase{"NameHanExtensionB", KeyFilter::Name, U'\U00020000', U"\U00020000"},
        KeyCase{"NameDevanagariVowelSign", KeyFilter::Name, U'\u093f', U"\u093f"},
        KeyCase{"NameCombiningAcute", KeyFilter::Name, U'\u0301', U"\u0301"},
        // Still refused: digits of any script, symbols, other punctuation.
        KeyCase{"NameDigit", KeyFilter::Name, U'7', U""}, KeyCase{"NameAt", KeyFilter::Name, U'@', U""},
        KeyCase{"NameAfterZ", KeyFilter::Name, U'[', U""},
        KeyCase{"NameBeforeLowerA", KeyFilter::Name, U'`', U""},
        KeyCase{"NameAfterLowerZ", KeyFilter::Name, U'{', U""},
        KeyCase{"NameDevanagariDigit", KeyFilter::Name, U'\u0967', U""},
        KeyCase{"NameEmoji", KeyFilter::Name, U'\U0001F600', U""},
        KeyCase{"NameZeroWidthJoiner", KeyFilter::Name, U'\u200d', U""},
        KeyCase{"NameTab", KeyFilter::Name, 9, U""}, KeyCase{"CoordZero", KeyFilter::Coordinate, U'0', U"0"},
        KeyCase{"CoordNine", KeyFilter::Coordinate, U'9', U"9"},
        KeyCase{"CoordBackspace", KeyFilter::Coordinate, 8, U"\b"},
        KeyCase{"CoordMinus", KeyFilter::Coordinate, U'-', U""},
        KeyCase{"CoordFullStop", KeyFilter::Coordinate, U'.', U""},
        KeyCase{"CoordSpace", KeyFilter::Coordinate, U' ', U""},
        KeyCase{"CoordEnter", KeyFilter::Coordinate, 13, U""},
        KeyCase{"CoordEscape", KeyFilter::Coordinate, 27, U""},
        KeyCase{"CoordSlash", KeyFilter::Coordinate, U'/', U""},
        KeyCase{"CoordColon", KeyFilter::Coordinate, U':', U""},
        KeyCase{"CoordLetter", KeyFilter::Coordinate, U'N', U""},
        KeyCase{"CoordArabicDigit", KeyFilter::Coordinate, U'\u0663', U""}),
    [](const testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.label); });

// This is a piece of text inserted at once, as by pasting. The kept field is what stays in the box
// after filtering.
struct InsertCase {
  const char* label;
  KeyFilter filter;
  std::u32string_view inserted;
  std::string_view kept;
  bool refused;  // the filter's message comes back
};

void PrintTo(const InsertCase& c, std::ostream* out) { *out << c.label; }

class InsertedText : public testing::TestWithParam<InsertCase> {};

// Refused characters are dropped one by one and the rest are kept upper-cased, and a single
// refused character anywhere brings the message. For example, "R2D2@x" keeps RDX and reports,
// while an empty insertion keeps nothing and reports nothing.
TEST_P(InsertedText, KeepsOnlyWhatTypingCouldAdd) {
  const InsertCase& c = GetParam();
  const FilteredText result = FilterInsertedText(c.filter, c.inserted);
  EXPECT_EQ(result.text, c.kept);
  ASSERT_EQ(result.message.has_value(), c.refused);
  if (c.refused) {
    EXPECT_EQ(result.message->text, c.filter == KeyFilter::Name ? kOnlyLetters : kOnlyNumbers);
  }
}

// Coordinates keep digits only, so "-122.5" loses its sign and point and becomes 1225, and " 7 "
// becomes 7. A decomposed accent, e followed by a combining diaeresis, stays two code points after
// upper-casing.
INSTANTIATE_TEST_SUITE_P(
    Pieces, InsertedText,
    testing::Values(
        InsertCase{"NameCleanMixedCase", KeyFilter::Name, U"Ann Lee", "ANN LEE", false},
        InsertCase{"NamePunctuation", KeyFilter::Name, U"mary-jane o'neil jr.", "MARYJANE ONEIL JR", true},
        InsertCase{"NameSpanish", KeyFilter::Name, U"Jos\u00e9 \u00d1\u00fa\u00f1ez",
                   "JOS\u00c9 \u00d1\u00da\u00d1EZ", false},
        InsertCase{"NameGerman", KeyFilter::Name, U"Stra\u00dfe", "STRASSE", false},
        InsertCase{"NameChinese", KeyFilter::Name, U"\u674e\u5c0f\u9f8d", "\u674e\u5c0f\u9f8d", false},
        InsertCase{"NameHindi", KeyFilter::Name, U"\u0930\u0935\u093f", "\u0930\u0935\u093f", false},
        InsertCase{"NameDecomposedAccent", KeyFilter::Name, U"Zoe\u0308", "ZOE\u0308", false},
        InsertCase{"NameDigitAndAt", KeyFilter::Name, U"R2D2@x", "RDX", true},
        InsertCase{"NameLineBreakDropped", KeyFilter::Name, U"Ann\r\n", "ANN", true},
        InsertCase{"NameBackspaceDropped", KeyFilter::Name, U"A\bB", "AB", true},
        InsertCase{"NameEmpty", KeyFilter::Name, U"", "", false},
        InsertCase{"CoordDigits", KeyFilter::Coordinate, U"051", "051", false},
        InsertCase{"CoordSignedDecimal", KeyFilter::Coordinate, U"-122.5", "1225", true},
        InsertCase{"CoordDegreesSign", KeyFilter::Coordinate, U"51\u00b0", "51", true},
        InsertCase{"CoordSurroundingBlanks", KeyFilter::Coordinate, U" 7 ", "7", true},
        InsertCase{"CoordNothingLeft", KeyFilter::Coordinate, U"N", "", true}),
    [](const testing::TestParamInfo<InsertCase>& row) { return std::string(row.param.label); });

}  // namespace
}  // namespace orvane
