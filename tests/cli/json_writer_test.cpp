// The report writer against nlohmann::json's own dump of the same document.

#include "cli/json_writer.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace orvane::cli {
namespace {

// Dump's `replace` handler writes each invalid UTF-8 byte as U+FFFD instead of throwing, so every
// string below has a reference text to compare against.
constexpr auto kReplace = nlohmann::json::error_handler_t::replace;

// The reference: the string alone, dumped compactly (indent -1) with ensure_ascii off, so valid
// non-ASCII stays as raw bytes and only the required characters are escaped.
std::string Dumped(const std::string& text) { return nlohmann::json(text).dump(-1, ' ', false, kReplace); }

TEST(JsonWriter, StringsAreWrittenAsDumpWritesThem) {
  // The cases cover the escapes, control bytes, valid two-, three- and four-byte characters, and
  // several ill-formed sequences, which the writer must turn into exactly what `replace` writes.
  const std::vector<std::string> cases = {
      "",
      "plain",
      "quote \" and backslash \\",
      "lines\r\nand\ttabs\b\f",
      std::string("nul \0 and \x01\x1f\x7f", 14),
      "Z\xC3\xBCrich \xE2\x80\x98quoted\xE2\x80\x99 \xF0\x9F\x8C\x99",  // two, three and four bytes
      "\xC0\xAF",                                                       // overlong
      "\xED\xA0\x80",                                                   // a surrogate
      "\xF4\x90\x80\x80",                                               // beyond U+10FFFF
      "cut \xE2\x80",                                                   // a sequence cut short
      "\xFF lone",
  };
  // Each case gets a fresh writer, so the expected text is always a single-key object around the
  // dumped string.
  for (const std::string& text : cases) {
    JsonWriter j;
    j.Key("k").String(text);
    // Finish is called on an rvalue, so the writer is consumed to yield its text; streaming `text`
    // names the failing case.
    EXPECT_EQ(std::move(j).Finish(), "{\"k\":" + Dumped(text) + "}") << text;
  }

  // Random bytes, most of them near the boundaries of the UTF-8 forms.
  std::mt19937 random(20261213);
  // The explicit length keeps the six ASCII bytes, including quote, backslash and newline, as one
  // piece; the rest are the non-ASCII bytes the random strings are built from.
  const std::string alphabet =
      std::string("a\"\\\n\x01\x7f", 6) +
      "\x80\x8f\x90\x9f\xa0\xbf\xc0\xc1\xc2\xdf\xe0\xe1\xed\xee\xef\xf0\xf1\xf4\xf5\xff";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  // Lengths run from 0 to 12, so the empty string and sequences cut at any point both occur.
  std::uniform_int_distribution<int> length(0, 12);
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    for (int i = length(random); i > 0; --i) text += alphabet[pick(random)];
    std::string written;
    // When AppendJsonString accepts, its output must equal the `replace` dump byte for byte.
    if (AppendJsonString(text, written)) {
      ASSERT_EQ(written, Dumped(text));
    } else {
      // When it refuses, it must leave `written` untouched (still empty here), and nlohmann's
      // default strict handler must reject the same bytes.
      ASSERT_TRUE(written.empty());
      ASSERT_THROW((void)nlohmann::json(text).dump(), nlohmann::json::type_error);  // dump refuses it too
    }
  }
}

TEST(JsonWriter, LayoutMatchesDumpOnOneLineAndIndented) {
  // ordered_json keeps keys in insertion order, which must match the order the writer emits them.
  nlohmann::ordered_json place;
  place["name"] = "Madrid";
  place["population"] = 3255944;
  place["latitude"] = 40.4165;

  nlohmann::ordered_json expected;
  expected["text"] = "a";
  expected["number"] = 0.1;
  // A whole-valued double dumps as "2451545.0", so Number must keep the fraction and not print it
  // as an integer.
  expected["whole"] = 2451545.0;
  expected["integer"] = -25200;
  expected["none"] = nullptr;
  expected["names"] = {"Sun", "Moon"};
  expected["emptyList"] = nlohmann::ordered_json::array();
  expected["nested"] = {{"changes", nlohmann::ordered_json::array({{{"from", "AR"}, {"to", "TA"}}})}};
  expected["place"] = place;

  // -1 is the compact one-line form; 2 and 4 are indented with spaces, as dump does.
  for (const int indent : {-1, 2, 4}) {
    JsonWriter j(indent);
    j.Key("text").String("a");
    j.Key("number").Number(0.1);
    j.Key("whole").Number(2451545.0);
    j.Key("integer").Integer(-25200);
    j.Key("none").Null();
    const std::vector<std::string> names = {"Sun", "Moon"};
    j.Key("names").Strings(names);
    // An empty array stays "[]" even when indented, as in dump.
    j.Key("emptyList").BeginArray().EndArray();
    j.Key("nested").BeginObject();
    j.Key("changes").BeginArray();
    // The calls chain: each returns the writer, so an object can be opened, filled and closed in
    // one statement.
    j.BeginObject().Key("from").String("AR").Key("to").String("TA").EndObject();
    j.EndArray();
    j.EndObject();
    j.Key("place").BeginObject();
    j.Key("name").String("Madrid").Key("population").Integer(3255944).Key("latitude").Number(40.4165);
    j.EndObject();
    EXPECT_EQ(std::move(j).Finish(), expected.dump(indent, ' ', false, kReplace)) << "indent " << indent;

    // A list as the whole document, empty and not.
    EXPECT_EQ(JsonWriter(indent, JsonWriter::Top::kArray).Finish(), "[]");
    // With Top::kArray the document is a list, so objects are added directly with no keys.
    JsonWriter list(indent, JsonWriter::Top::kArray);
    list.BeginObject().Key("name").String("Madrid").EndObject();
    list.BeginObject().Key("population").Integer(3255944).EndObject();
    // The outer braces make a list of two single-key objects.
    const nlohmann::ordered_json expectedList = {{{"name", "Madrid"}}, {{"population", 3255944}}};
    EXPECT_EQ(std::move(list).Finish(), expectedList.dump(indent, ' ', false, kReplace))
        << "indent " << indent;
  }
}

}  // namespace
}  // namespace orvane::cli
