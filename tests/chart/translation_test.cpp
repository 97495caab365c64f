/*
 * Checks how a language is chosen and how texts are looked up. LanguageOfEnvironment picks a
 * Language from the four locale variables, and LanguageOfCode and LanguageCode map between
 * languages and their two-letter codes. FillIn puts numbered pieces into a pattern, and Translate
 * looks a text up by its context and its source string.
 */
#include "chart/translation.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(TranslationTest, TheEnvironmentNamesTheLanguageAsTheCLibraryReadsIt) {
  struct Row {
    const char* name;
    const char* language;  // LANGUAGE
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
  };
  // These rows fix the order. LANGUAGE counts only when a locale is set and it is not C, C.UTF-8
  // or POSIX; then its first colon-separated entry that is spoken wins. Otherwise LC_ALL is read,
  // then LC_MESSAGES, then LANG. An empty value counts as unset, and a language that is not spoken
  // gives English.
  const Row rows[] = {
      {"nothing set", nullptr, nullptr, nullptr, nullptr, Language::kEnglish},
      {"LANG alone", nullptr, nullptr, nullptr, "de_DE.UTF-8", Language::kGerman},
      {"LANG with a modifier", nullptr, nullptr, nullptr, "es_ES@euro", Language::kSpanish},
      {"LC_ALL before LC_MESSAGES and LANG", nullptr, "es_MX.UTF-8", "de_DE.UTF-8", "hi_IN",
       Language::kSpanish},
      {"an empty LC_ALL counts as unset", nullptr, "", "hi_IN.UTF-8", "de_DE", Language::kHindi},
      {"LC_MESSAGES before LANG", nullptr, nullptr, "de_AT.UTF-8", "es_ES.UTF-8", Language::kGerman},
      {"LANGUAGE before the locale", "hi:en", nullptr, nullptr, "en_GB.UTF-8", Language::kHindi},
      {"LANGUAGE's first spoken entry", "fr:pt_BR:es:de", nullptr, nullptr, "en_US.UTF-8",
       Language::kSpanish},
      {"LANGUAGE with nothing spoken falls to the locale", "fr:it", nullptr, nullptr, "de_CH.UTF-8",
       Language::kGerman},
      {"LANGUAGE is ignored under the C locale", "de", "C", nullptr, nullptr, Language::kEnglish},
      {"LANGUAGE is ignored under C.UTF-8", "de", nullptr, nullptr, "C.UTF-8", Language::kEnglish},
      {"LANGUAGE is ignored without a locale", "de", nullptr, nullptr, nullptr, Language::kEnglish},
      {"a language not spoken", nullptr, nullptr, nullptr, "fr_FR.UTF-8", Language::kEnglish},
      {"POSIX", nullptr, "POSIX", nullptr, "de_DE", Language::kEnglish},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(LanguageOfEnvironment(row.language, row.lcAll, row.lcMessages, row.lang), row.expected)
        << row.name;
  }
}

TEST(TranslationTest, CodesAsLocalesWriteThem) {
  EXPECT_EQ(LanguageOfCode("hi"), Language::kHindi);
  EXPECT_EQ(LanguageOfCode("hi_IN.UTF-8"), Language::kHindi);
  EXPECT_EQ(LanguageOfCode("de-CH"), Language::kGerman);
  EXPECT_EQ(LanguageOfCode("en"), Language::kEnglish);
  // A code must begin with two lowercase letters of a spoken language and end there or at a
  // separator. A third letter, upper case or an unspoken language such as fr is refused.
  for (const char* code : {"", "C", "hin", "d", "deu", "fr_FR", "HI"}) {
    EXPECT_FALSE(LanguageOfCode(code).has_value()) << code;
  }
  // LanguageCode gives back the code of every row of kLanguages, so it inverts LanguageOfCode.
  for (const LanguageName& name : kLanguages) EXPECT_EQ(LanguageCode(name.language), name.code);
}

// Pieces are numbered from %1, and %% writes one percent sign.
TEST(TranslationTest, FillInPutsThePiecesWhereThePatternSays) {
  EXPECT_EQ(FillIn("%1 %2 %3", {"14", "March", "1987"}), "14 March 1987");
  // A translation may reorder and repeat them.
  EXPECT_EQ(FillIn("%3: %1, %1", {"a", "b", "c"}), "c: a, a");
  EXPECT_EQ(FillIn("%1%% lit", {"59"}), "59% lit");
  // A piece is not read as a pattern again.
  EXPECT_EQ(FillIn("%1 and %2", {"%2", "x"}), "%2 and x");
  // Past the last piece, and a lone percent sign, stay as written.
  EXPECT_EQ(FillIn("%1 %2 100%", {"a"}), "a %2 100%");
  // An empty pattern gives an empty result, whatever the pieces.
  EXPECT_EQ(FillIn("", {"a"}), "");
}

TEST(TranslationTest, TextsComeFromTheTablesAndEnglishIsTheSource) {
  constexpr std::string_view kAries = "Aries";
  // English is the source itself, not a copy.
  EXPECT_EQ(Translate(Language::kEnglish, "Sign", kAries).data(), kAries.data());
  EXPECT_EQ(Translate(Language::kGerman, "Sign", "Aries"), "Widder");
  EXPECT_EQ(Translate(Language::kSpanish, "Sign", "Gemini"), "G\u00E9minis");
  EXPECT_EQ(Translate(Language::kHindi, "Sign", "Aries"), "\u092E\u0947\u0937");  // मेष
  EXPECT_EQ(Translate(Language::kHindi, "Nakshatra", "Krittika"),
            "\u0915\u0943\u0924\u094D\u0924\u093F\u0915\u093E");  // कृत्तिका
  // The context is part of the key; an unknown text is its own translation.
  EXPECT_EQ(Translate(Language::kGerman, "Month", "Aries"), "Aries");
  // Only an exact match of the source text is translated, and an empty text stays empty.
  EXPECT_EQ(Translate(Language::kGerman, "Sign", "Ariesx"), "Ariesx");
  EXPECT_EQ(Translate(Language::kGerman, "Sign", ""), "");
}

}  // namespace
}  // namespace orvane
