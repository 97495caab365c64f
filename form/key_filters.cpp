#include "form/key_filters.h"

namespace orvane {
namespace {

constexpr std::string_view kOnlyLetters = "Please Enter only Letters";
constexpr std::string_view kOnlyNumbers = "Only Numbers Are Accepted";

constexpr bool IsUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
constexpr bool IsLower(char32_t c) { return c >= U'a' && c <= U'z'; }
constexpr bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

FormMessage Refusal(KeyFilter filter) {
  if (filter == KeyFilter::Name) return {kOnlyLetters, MessageIcon::Information, FormField::None};
  return {kOnlyNumbers, MessageIcon::Error, FormField::None};
}

// The character a box keeps from inserted text, or 0.
char32_t Keep(KeyFilter filter, char32_t c) {
  if (filter == KeyFilter::Coordinate) return IsDigit(c) ? c : 0;
  if (IsLower(c)) return c - (U'a' - U'A');
  return IsUpper(c) || c == U' ' ? c : 0;
}

KeyPressResult FilterNameKey(char32_t key) {
  if (IsUpper(key) || key == U' ' || key == kEnter || key == kBackspace) return {key, std::nullopt};
  if (IsLower(key)) return {key - (U'a' - U'A'), std::nullopt};
  return {0, Refusal(KeyFilter::Name)};
}

KeyPressResult FilterCoordinateKey(char32_t key) {
  if (IsDigit(key) || key == kBackspace) return {key, std::nullopt};
  return {0, Refusal(KeyFilter::Coordinate)};
}

}  // namespace

KeyPressResult FilterKey(KeyFilter filter, char32_t key) {
  return filter == KeyFilter::Name ? FilterNameKey(key) : FilterCoordinateKey(key);
}

FilteredText FilterInsertedText(KeyFilter filter, std::u32string_view text) {
  FilteredText result;
  result.text.reserve(text.size());
  for (const char32_t c : text) {
    if (const char32_t kept = Keep(filter, c); kept != 0) {
      result.text += static_cast<char>(kept);
    } else if (!result.message) {
      result.message = Refusal(filter);
    }
  }
  return result;
}

}  // namespace orvane
