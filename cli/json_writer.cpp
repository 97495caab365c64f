/*
 * Writes JSON, indented or on one line, into one string as calls arrive. level_ is the nesting
 * depth used for indentation. empty_ says the current container has no entry yet. afterKey_ says a
 * key was just written, so its value gets neither a comma nor a new line. The constructor opens
 * the top object or array and Finish closes it. Strings are escaped here when their UTF-8 is
 * valid, and otherwise through nlohmann with invalid bytes replaced.
 */
#include "cli/json_writer.h"

#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "chart/utf8.h"

namespace orvane::cli {
namespace {

constexpr auto kReplaceInvalidUtf8 = nlohmann::json::error_handler_t::replace;

}  // namespace

// Plain bytes are copied in runs by flush rather than one at a time. On invalid UTF-8 the partial
// output is cut back to `start` and false is returned, leaving the caller to write the string
// another way.
bool AppendJsonString(std::string_view text, std::string& out) {
  const std::size_t start = out.size();
  out += '"';
  std::size_t run = 0;  // start of the bytes not yet copied
  const auto flush = [&](std::size_t end) { out.append(text, run, end - run); };
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      const std::size_t length = DecodeUtf8Char(text.substr(i)).length;
      // A length of 0 from the decoder marks an invalid sequence.
      if (length == 0) {
        out.resize(start);
        return false;
      }
      i += length;
      continue;
    }
    if (byte >= 0x20 && byte != '"' && byte != '\\') {
      ++i;
      continue;
    }
    flush(i);
    switch (byte) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        constexpr std::string_view kHex = "0123456789abcdef";
        out += "\\u00";
        out += kHex[byte >> 4U];
        out += kHex[byte & 0x0FU];
      }
    }
    // The next run of plain bytes starts after the escaped one.
    run = ++i;
  }
  flush(text.size());
  out += '"';
  return true;
}

JsonWriter::JsonWriter(int indent, Top top) : indent_(indent), top_(top) {
  Open(top == Top::kArray ? '[' : '{');
}

void JsonWriter::NewLine(int level) {
  // A negative indent writes no line breaks at all.
  if (indent_ < 0) return;
  text_ += '\n';
  text_.append(static_cast<std::size_t>(level * indent_), ' ');
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // An item of an array.
  if (!empty_) text_ += ',';
  empty_ = false;
  NewLine(level_);
}

void JsonWriter::Open(char bracket) {
  text_ += bracket;
  ++level_;
  empty_ = true;
}

void JsonWriter::Close(char bracket) {
  --level_;
  // An empty container closes on its own line: "{}".
  if (!empty_) NewLine(level_);
  text_ += bracket;
  empty_ = false;
}

void JsonWriter::Quoted(std::string_view value) {
  if (!AppendJsonString(value, text_)) {
    text_ += nlohmann::json(value).dump(-1, ' ', false, kReplaceInvalidUtf8);
  }
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  if (!empty_) text_ += ',';
  empty_ = false;
  NewLine(level_);
  Quoted(key);
  // The space after the colon is written only in indented output.
  text_ += indent_ < 0 ? ":" : ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
  BeforeValue();
  Quoted(value);
  return *this;
}

JsonWriter& JsonWriter::Integer(std::int64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Number(double value) {
  BeforeValue();
  // JSON has no NaN or infinity, so these are written as null.
  if (!std::isfinite(value)) {
    text_ += "null";
    return *this;
  }
  // The very conversion that nlohmann::json's dump makes of a finite double
  // (shortest round-trip digits, ".0" after a whole number), without a json
  // value and a string built around it for each number.
  std::array<char, 64> digits{};
  char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
  text_.append(digits.data(), end);
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
  BeforeValue();
  text_ += json;
  return *this;
}

JsonWriter& JsonWriter::Strings(std::span<const std::string> values) {
  BeginArray();
  for (const std::string& value : values) String(value);
  return EndArray();
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  Open('{');
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  Close('}');
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  Open('[');
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  Close(']');
  return *this;
}

std::string JsonWriter::Finish() && {
  // Only the top container is closed here; nested ones must already be closed.
  Close(top_ == Top::kArray ? ']' : '}');
  return std::move(text_);
}

}  // namespace orvane::cli
