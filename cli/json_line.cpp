/*
 * Builds a one-line JSON object by appending text directly. The constructor opens the outer brace
 * and Finish closes it, so every nested object or array must already be closed. needsComma_
 * records whether the next value or key needs a comma before it.
 */
#include "cli/json_line.h"

#include <nlohmann/json.hpp>

namespace orvane::cli {
namespace {

constexpr auto kReplaceInvalidUtf8 = nlohmann::json::error_handler_t::replace;

// Printable ASCII other than the quote and the backslash is written as it is.
bool NeedsNoEscape(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes, DEL, non-ASCII bytes, the quote and the backslash all go through nlohmann's
    // escaping.
    if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') return false;
  }
  return true;
}

}  // namespace

void JsonLine::Separate() {
  if (needsComma_) text_ += ',';
  needsComma_ = true;
}

JsonLine& JsonLine::Key(std::string_view key) {
  Separate();
  Quoted(key);
  text_ += ':';
  // The value that follows a key must get no comma.
  needsComma_ = false;
  return *this;
}

JsonLine& JsonLine::String(std::string_view value) {
  Separate();
  Quoted(value);
  return *this;
}

void JsonLine::Quoted(std::string_view value) {
  if (NeedsNoEscape(value)) {
    text_ += '"';
    text_ += value;
    text_ += '"';
  } else {
    // With the replace handler, invalid UTF-8 is written as the replacement character instead of
    // throwing.
    text_ += nlohmann::json(value).dump(-1, ' ', false, kReplaceInvalidUtf8);
  }
}

JsonLine& JsonLine::Integer(std::int64_t value) {
  Separate();
  text_ += std::to_string(value);
  return *this;
}

JsonLine& JsonLine::Number(double value) {
  Separate();
  text_ += nlohmann::json(value).dump();
  return *this;
}

JsonLine& JsonLine::Null() {
  Separate();
  text_ += "null";
  return *this;
}

JsonLine& JsonLine::Value(const nlohmann::ordered_json& value) {
  return Raw(value.dump(-1, ' ', false, kReplaceInvalidUtf8));
}

JsonLine& JsonLine::Raw(std::string_view json) {
  Separate();
  text_ += json;
  return *this;
}

JsonLine& JsonLine::Strings(std::span<const std::string> values) {
  BeginArray();
  for (const std::string& value : values) String(value);
  return EndArray();
}

JsonLine& JsonLine::BeginObject() {
  Separate();
  text_ += '{';
  needsComma_ = false;
  return *this;
}

JsonLine& JsonLine::EndObject() {
  // A closing bracket ends a value, so whatever follows it needs a comma.
  text_ += '}';
  needsComma_ = true;
  return *this;
}

JsonLine& JsonLine::BeginArray() {
  Separate();
  text_ += '[';
  needsComma_ = false;
  return *this;
}

JsonLine& JsonLine::EndArray() {
  text_ += ']';
  needsComma_ = true;
  return *this;
}

std::string JsonLine::Finish() && {
  text_ += '}';
  return std::move(text_);
}

}  // namespace orvane::cli
