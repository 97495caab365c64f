/*
 * Looks up the core's sentences in generated tables. Each row holds byte spans into one joined
 * text, and the rows are sorted by context, then source. Translate finds a row by binary search
 * and reads the column of the requested language. Compile-time checks keep that order and keep
 * every span inside the text, which the search and TextOf rely on. The locale helpers turn
 * environment values into a Language, and FillIn places arguments into a translated pattern.
 */
#include "chart/translation.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace orvane {
namespace {

// A text of the table: its place in kTranslationTexts, in bytes.
struct TextSpan {
  std::uint32_t offset;
  std::uint32_t length;
};

// One source text and its translations in the order of kTranslated; an
// empty translation is a text not translated yet.
struct TranslationRow {
  TextSpan context;
  TextSpan source;
  // Read by Translate; cppcheck does not see the table's included
  // initialisers.
  std::array<TextSpan, 3> text;  // cppcheck-suppress unusedStructMember
};

// clang-format off
#include "chart/translation_tables.inc"
// clang-format on

constexpr std::string_view TextOf(TextSpan span) { return {kTranslationTexts + span.offset, span.length}; }

// Gives the column order of TranslationRow::text; English has no column, so Translate returns the
// source for it.
constexpr std::array<Language, 3> kTranslated{Language::kHindi, Language::kSpanish, Language::kGerman};

constexpr bool RowLess(const TranslationRow& a, const TranslationRow& b) {
  return std::pair(TextOf(a.context), TextOf(a.source)) < std::pair(TextOf(b.context), TextOf(b.source));
}
static_assert(std::is_sorted(kTranslationRows.begin(), kTranslationRows.end(), RowLess),
              "the generated rows must be sorted by context and source");

constexpr bool SpansLieInTheTexts() {
  for (const TranslationRow& row : kTranslationRows) {
    for (const TextSpan span : {row.context, row.source, row.text[0], row.text[1], row.text[2]}) {
      // The minus one keeps a span off the array's last byte, its terminating zero.
      if (span.offset + span.length > sizeof(kTranslationTexts) - 1) return false;
    }
  }
  return true;
}
static_assert(SpansLieInTheTexts(), "every text of the generated rows lies in the generated texts");

}  // namespace

std::string_view LanguageCode(Language language) {
  for (const LanguageName& name : kLanguages)
    if (name.language == language) return name.code;
  return "en";
}

std::optional<Language> LanguageOfCode(std::string_view code) {
  // Cuts off the territory, codeset or modifier, so "de_AT.UTF-8" gives "de"; npos keeps the whole
  // text.
  const std::size_t end = code.find_first_of("_.@-");
  const std::string_view bare = code.substr(0, end);
  for (const LanguageName& name : kLanguages)
    if (bare == name.code) return name.language;
  return std::nullopt;
}

Language LanguageOfEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                               const char* lang) {
  std::string_view locale;
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  // C and POSIX ask for English, and because they are checked first they also override LANGUAGE.
  if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return Language::kEnglish;
  // LANGUAGE counts only when some locale is set; "de:en" tries "de", then "en", and an entry
  // naming no spoken language is skipped.
  if (language != nullptr && !locale.empty()) {
    std::string_view list = language;
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      if (const auto found = LanguageOfCode(list.substr(0, colon))) return *found;
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
  }
  return LanguageOfCode(locale).value_or(Language::kEnglish);
}

std::string_view Translate(Language language, std::string_view context, std::string_view source) {
  const auto column = std::find(kTranslated.begin(), kTranslated.end(), language);
  // Languages without a column, English among them, get the source back.
  if (column == kTranslated.end()) return source;
  const auto key = std::pair(context, source);
  // lower_bound relies on the sort that RowLess checks; it yields the first row not less than the
  // key, which still needs the equality test below.
  const auto row = std::lower_bound(kTranslationRows.begin(), kTranslationRows.end(), key,
                                    [](const TranslationRow& a, const auto& b) {
                                      return std::pair(TextOf(a.context), TextOf(a.source)) < b;
                                    });
  if (row == kTranslationRows.end() || TextOf(row->context) != context || TextOf(row->source) != source)
    return source;
  const std::string_view text = TextOf(row->text[static_cast<std::size_t>(column - kTranslated.begin())]);
  // Falling back keeps a half-translated table from showing blank texts.
  return text.empty() ? source : text;
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string out;
  out.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // A % at the very end has no next character and is copied as written.
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next == '%') {
        out += '%';
        ++i;
        continue;
      }
      // Only one digit is read, so "%10" is %1 followed by "0".
      if (next >= '1' && next <= '9') {
        const auto index = static_cast<std::size_t>(next - '1');
        if (index < arguments.size()) {
          out += *(arguments.begin() + index);
          ++i;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

}  // namespace orvane
