#pragma once
// A JSON object written straight onto one line, for the command's reports:
// keys in the order they are written, values in exactly the text that
// nlohmann::json's dump gives them (shortest round-trip numbers, UTF-8 kept,
// invalid UTF-8 replaced), without building a document first.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace orvane::cli {

class JsonLine {
 public:
  JsonLine() { text_ += '{'; }

  JsonLine& Key(std::string_view key);
  JsonLine& String(std::string_view value);
  JsonLine& Integer(std::int64_t value);
  JsonLine& Number(double value);
  JsonLine& Null();
  JsonLine& Value(const nlohmann::ordered_json& value);
  JsonLine& Raw(std::string_view json);  // a value already written as JSON
  JsonLine& Strings(std::span<const std::string> values);
  JsonLine& BeginObject();
  JsonLine& EndObject();
  JsonLine& BeginArray();
  JsonLine& EndArray();

  // The closed object.
  std::string Finish() &&;

 private:
  void Separate();
  void Quoted(std::string_view value);

  std::string text_;
  bool needsComma_ = false;
};

}  // namespace orvane::cli
