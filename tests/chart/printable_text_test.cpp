#include "chart/printable_text.h"

#include <string>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Whatever would act on a terminal or turn text round becomes '?', a line
// break a space; everything else stays as it is.
TEST(PrintableText, ControlsAndBidirectionalCharactersAreReplaced) {
  struct Row {
    std::string text;
    std::string printable;
  };
  const Row rows[] = {
      {"Madrid", "Madrid"},
      {"Zürich · 東京", "Zürich · 東京"},
      {"a\x1b]0;title\x07z", "a?]0;title?z"},    // a terminal title sequence
      {"a\tb\nc\rd", "a b c d"},                 // line breaks
      {"x\x7Fy", "x?y"},                         // DEL
      {"x\xC2\x85y\xC2\x9B", "x?y?"},            // C1: NEL, CSI
      {"x\xE2\x80\xAEy\xE2\x81\xA6z", "x?y?z"},  // an override, an isolate
      {"x\xE2\x80\x8Fy\xD8\x9C", "x?y?"},        // marks
      {"x\xE2\x80\xA8y", "x?y"},                 // line separator
      {"x\xFFy\xC3", "x?y?"},                    // not UTF-8
      {std::string("a\0b", 3), "a?b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(PrintableText(row.text), row.printable);
    EXPECT_EQ(IsPrintableText(row.text),
              row.text == row.printable && row.text.find('\t') == std::string::npos);
  }
}

TEST(PrintableText, ALongTextIsCutAtACharacterWithAnEllipsis) {
  EXPECT_EQ(PrintableText("abcdef", 6), "abcdef");
  EXPECT_EQ(PrintableText("abcdefg", 6), "abc...");
  EXPECT_EQ(PrintableText("ééééé", 8), "éé...");  // never half a character
  EXPECT_EQ(PrintableText("abc", 1), "abc");      // at least room for the ellipsis
}

}  // namespace
}  // namespace orvane
