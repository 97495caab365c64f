#include "cli/json_writer.h"

#include <array>

#include <nlohmann/json.hpp>

namespace orvane::cli {
namespace {

constexpr auto kReplaceInvalidUtf8 = nlohmann::json::error_handler_t::replace;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// The length of the well-formed UTF-8 sequence of more than one byte that
// starts at `i` (no overlong forms, no surrogates, nothing beyond U+10FFFF),
// or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = at(i);
  const std::size_t left = text.size() - i;
  if (lead >= 0xC2 && lead <= 0xDF) return left >= 2 && IsContinuation(at(i + 1)) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (left < 3 || !IsContinuation(at(i + 2))) return 0;
    const unsigned char second = at(i + 1);
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return second >= low && second <= high ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (left < 4 || !IsContinuation(at(i + 2)) || !IsContinuation(at(i + 3))) return 0;
    const unsigned char second = at(i + 1);
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return second >= low && second <= high ? 4 : 0;
  }
  return 0;
}

}  // namespace

bool AppendJsonString(std::string_view text, std::string& out) {
  const std::size_t start = out.size();
  out += '"';
  std::size_t run = 0;  // start of the bytes not yet copied
  const auto flush = [&](std::size_t end) { out.append(text, run, end - run); };
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      const std::size_t length = SequenceLength(text, i);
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
    run = ++i;
  }
  flush(text.size());
  out += '"';
  return true;
}

JsonWriter::JsonWriter(int indent) : indent_(indent) { Open('{'); }

void JsonWriter::NewLine(int level) {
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
  text_ += nlohmann::json(value).dump();
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

JsonWriter& JsonWriter::Value(const nlohmann::ordered_json& value) {
  BeforeValue();
  const std::string dumped = value.dump(indent_, ' ', false, kReplaceInvalidUtf8);
  // Its lines after the first move in to this level; line ends inside
  // strings are escaped, so every raw one is the layout's.
  for (const char c : dumped) {
    text_ += c;
    if (c == '\n' && indent_ >= 0) text_.append(static_cast<std::size_t>(level_ * indent_), ' ');
  }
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
  Close('}');
  return std::move(text_);
}

}  // namespace orvane::cli
