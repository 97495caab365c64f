#pragma once
// The reader's language for the core's own sentences: the reading, its
// labels, the Moon's day, the phase and the zodiac lines. English is the
// source; the other languages come from translations/orvane_*.ts, turned
// into tables when the program is built (tools/make-translation-tables), so
// that no part of the core needs Qt to speak them.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Marks a text for lupdate, which collects it into the .ts files under
// `scope`; the text itself is left as it is. The same definition as Qt's, so
// that a unit that also includes Qt sees one macro.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace orvane {

enum class Language { kEnglish, kHindi, kSpanish, kGerman };

struct LanguageName {
  Language language;
  std::string_view code;    // ISO 639-1: "en", "hi", "es", "de"
  std::string_view native;  // as its readers write it: "हिन्दी"
};

inline constexpr std::array<LanguageName, 4> kLanguages{{
    {Language::kEnglish, "en", "English"},
    {Language::kHindi, "hi", "\u0939\u093F\u0928\u094D\u0926\u0940"},
    {Language::kSpanish, "es", "Espa\u00F1ol"},
    {Language::kGerman, "de", "Deutsch"},
}};

// "hi" for Language::kHindi.
std::string_view LanguageCode(Language language);

// The language of a code as locales write it: "de", "de_DE", "de_AT.UTF-8",
// "es_MX@euro"; nothing for "C", "POSIX", an empty text or a language the
// program does not speak.
std::optional<Language> LanguageOfCode(std::string_view code);

// The language the environment asks for, as the C library's message
// catalogues read it: the first of LC_ALL, LC_MESSAGES and LANG that is set
// names the locale; unless that is "C" or "POSIX", LANGUAGE (a list such as
// "de:en") goes before it, its first entry that the program speaks winning.
// English when nothing matches. A null pointer is an unset variable.
Language LanguageOfEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                               const char* lang);

// The translation of `source`, marked under `context`, in `language`;
// `source` itself in English or where no translation exists. The returned
// text lives as long as the program.
std::string_view Translate(Language language, std::string_view context, std::string_view source);

// `pattern` with %1 to %9 replaced by the arguments (the first is %1), each
// as many times as it occurs; "%%" is one "%". A number past the last
// argument is left as written. Translations put the pieces of a sentence in
// their own order this way.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace orvane
