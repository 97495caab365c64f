#pragma once
// A JSON object written straight out, for the command's reports: keys in
// the order they are written, laid out exactly as nlohmann::json's dump lays
// out the same document (on one line, or indented by a number of spaces per
// level), and every value in exactly the text that dump gives it: shortest
// round-trip numbers, UTF-8 kept, invalid UTF-8 replaced by U+FFFD.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvane::cli {

class JsonWriter {
 public:
  // What the document is: an object (the reports) or an array (lists).
  enum class Top { kObject, kArray };

  // `indent` spaces per level, or one line for a negative `indent`.
  explicit JsonWriter(int indent = -1, Top top = Top::kObject);

  JsonWriter& Key(std::string_view key);
  JsonWriter& String(std::string_view value);
  JsonWriter& Integer(std::int64_t value);
  JsonWriter& Number(double value);
  JsonWriter& Null();
  JsonWriter& Raw(std::string_view json);  // a value already written, on one line
  JsonWriter& Strings(std::span<const std::string> values);
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();

  // The closed top-level object or array.
  std::string Finish() &&;

 private:
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);
  void NewLine(int level);
  void Quoted(std::string_view value);

  std::string text_;
  int indent_;
  Top top_;
  int level_ = 0;
  bool afterKey_ = false;  // a key was written; its value follows on the same line
  bool empty_ = true;      // the innermost open object or array has no item yet
};

// Appends `text` as a JSON string (quotes included) the way nlohmann::json's
// dump writes it with UTF-8 kept; false, with `out` unchanged, when `text` is
// not valid UTF-8.
bool AppendJsonString(std::string_view text, std::string& out);

}  // namespace orvane::cli
