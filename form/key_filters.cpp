/*
 * Decides which characters the name box and the coordinate boxes accept, for a single typed key
 * and for text inserted in one piece. FilterKey sends a typed key to FilterNameKey or
 * FilterCoordinateKey, which return the characters to insert or a refusal. Inserted text goes
 * through Keep one character at a time, collecting UTF-8 and remembering only the first refusal.
 */
#include "form/key_filters.h"

#include "chart/translation.h"
#include "chart/unicode_text.h"
#include "chart/utf8.h"

namespace orvane {
namespace {

constexpr std::string_view kOnlyLetters = QT_TRANSLATE_NOOP("Message", "Please Enter only Letters");
constexpr std::string_view kOnlyNumbers = QT_TRANSLATE_NOOP("Message", "Only Numbers Are Accepted");

constexpr bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Names are refused with the information symbol and everything else with the error symbol; neither
// message moves the focus.
FormMessage Refusal(KeyFilter filter) {
  if (filter == KeyFilter::Name) return NameRefusal();
  return {kOnlyNumbers, MessageIcon::Error, FormField::None};
}

// Appends what a box keeps of one inserted character; false when it keeps
// nothing.
bool Keep(KeyFilter filter, char32_t c, std::string& out) {
  // The narrowing cast keeps the character intact because only 0-9 get this far. Enter and
  // Backspace fail both tests, so inserted text never keeps them.
  if (filter == KeyFilter::Coordinate) {
    if (!IsDigit(c)) return false;
    out += static_cast<char>(c);
    return true;
  }
  if (!IsNameCharacter(c)) return false;
  AppendUpperCase(c, out);
  return true;
}

KeyPressResult FilterNameKey(char32_t key) {
  if (key == kEnter || key == kBackspace) return {std::u32string(1, key), std::nullopt};
  if (!IsNameCharacter(key)) return {{}, Refusal(KeyFilter::Name)};
  std::string upper;
  AppendUpperCase(key, upper);
  KeyPressResult result;
  // Upper case can be several characters long, so the UTF-8 result is decoded back into code
  // points, one per pass.
  for (std::string_view rest = upper; !rest.empty();) {
    const Utf8Char decoded = DecodeUtf8Char(rest);
    result.key += decoded.code;
    rest.remove_prefix(decoded.length);
  }
  return result;
}

KeyPressResult FilterCoordinateKey(char32_t key) {
  if (IsDigit(key) || key == kBackspace) return {std::u32string(1, key), std::nullopt};
  return {{}, Refusal(KeyFilter::Coordinate)};
}

}  // namespace

FormMessage NameRefusal() { return {kOnlyLetters, MessageIcon::Information, FormField::None}; }

bool IsNameCharacter(char32_t c) { return c == U' ' || IsLetterOrMark(c); }

KeyPressResult FilterKey(KeyFilter filter, char32_t key) {
  return filter == KeyFilter::Name ? FilterNameKey(key) : FilterCoordinateKey(key);
}

FilteredText FilterInsertedText(KeyFilter filter, std::u32string_view text) {
  FilteredText result;
  result.text.reserve(text.size());
  for (const char32_t c : text) {
    // Later refusals leave the first message in place, and the loop runs to the end so every
    // acceptable character is still kept.
    if (!Keep(filter, c, result.text) && !result.message) result.message = Refusal(filter);
  }
  return result;
}

FilteredText FilterInsertedUtf8(KeyFilter filter, std::string_view text) {
  FilteredText result;
  result.text.reserve(text.size());
  while (!text.empty()) {
    const Utf8Char decoded = DecodeUtf8Char(text);
    // A malformed byte decodes with length zero; skipping one byte keeps the loop moving, and the
    // byte counts as refused.
    text.remove_prefix(decoded.length == 0 ? 1 : decoded.length);
    const bool kept = decoded.length != 0 && Keep(filter, decoded.code, result.text);
    if (!kept && !result.message) result.message = Refusal(filter);
  }
  return result;
}

}  // namespace orvane
