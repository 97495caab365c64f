#include "chart/unicode_text.h"

#include <string>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Expected values from the Unicode Character Database itself (UnicodeData.txt
// and SpecialCasing.txt of Unicode 15.0); the whole tables are compared with
// Qt's own in tests/ui/name_box_test.cpp.
TEST(UnicodeText, LettersAndMarksOfAnyScript) {
  for (const char32_t c :
       {U'A', U'z', U'\u00e9', U'\u00df', U'\u03c9', U'\u0416', U'\u05d0', U'\u0627', U'\u0930', U'\u093f',
        U'\u0301', U'\u0e01', U'\u3042', U'\u674e', U'\uac00', U'\U00020000', U'\u02bc'}) {
    EXPECT_TRUE(IsLetterOrMark(c)) << std::hex << static_cast<unsigned>(c);
  }
  for (const char32_t c : {U'0', U'9', U'@', U' ', U'-', U'.', U'\'', U'\u00d7', U'\u0967', U'\u200d',
                           U'\u3000', U'\U0001F600', U'\uFFFD', char32_t{0x10FFFF}, char32_t{0}}) {
    EXPECT_FALSE(IsLetterOrMark(c)) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(UnicodeText, UpperCaseByTheFullMapping) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ravi Kumar", "RAVI KUMAR"},
      {"Jos\u00e9 \u00d1\u00fa\u00f1ez", "JOS\u00c9 \u00d1\u00da\u00d1EZ"},
      {"Stra\u00dfe", "STRASSE"},                                // SpecialCasing: ß is SS
      {"\u0149", "\u02bcN"},                                     // ŉ
      {"\u0390", "\u0399\u0308\u0301"},                          // ΐ: three characters
      {"\u01c6", "\u01c4"},                                      // ǆ to Ǆ, not the title case ǅ
      {"\u03c3\u03c2", "\u03a3\u03a3"},                          // both sigmas
      {"\u0456\u0432\u0430\u043d", "\u0406\u0412\u0410\u041d"},  // Cyrillic
      {"\u674e\u5c0f\u9f8d", "\u674e\u5c0f\u9f8d"},              // no case
      {"\u0930\u0935\u093f", "\u0930\u0935\u093f"},              // no case
      {"i", "I"},                                                // no Turkish rule: it is conditional
      {"\xff", "\xef\xbf\xbd"},                                  // a malformed byte
  };
  for (const auto& [text, upper] : cases) EXPECT_EQ(UpperCaseText(text), upper) << text;
}

}  // namespace
}  // namespace orvane
