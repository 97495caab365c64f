#include "form/scrambler.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(ScramblerTest, MovesEveryAsciiCharacterByTheOffset) {
  const std::string scrambled = ScrambleText("Duration");
  ASSERT_EQ(scrambled.size(), 8u);
  EXPECT_EQ(scrambled, "M~{j}rxw");
  EXPECT_EQ(ScrambleText("12/13/2026"), ":;8:<8;9;?");
  EXPECT_EQ(ScrambleText(""), "");
}

TEST(ScramblerTest, KeyAndDatesStayPrintableAscii) {
  for (const std::string_view text : {"Duration", "12/13/2026", "13.12.2026", "2026-12-13", "2026/12/13"}) {
    for (const char c : ScrambleText(text)) {
      EXPECT_GE(c, 0x20) << text;
      EXPECT_LE(c, 0x7E) << text;
    }
  }
}

TEST(ScramblerTest, UnscrambleUndoesScramble) {
  for (const std::string_view text :
       {"Duration", "13.12.2026", "١٣‏/١٢‏/٢٠٢٦", "2026年12月13日", ""}) {
    EXPECT_EQ(UnscrambleText(ScrambleText(text)), text);
  }
}

TEST(ScramblerTest, DamagedValuesStayDamaged) {
  // Characters below the offset, and broken UTF-8, cannot come from
  // ScrambleText; they read back as U+FFFD, never as a plausible digit.
  EXPECT_EQ(UnscrambleText(std::string("\x01:", 2)),
            "\xEF\xBF\xBD"
            "1");
  EXPECT_EQ(UnscrambleText("\xC3"), "\xEF\xBF\xBD");
  EXPECT_EQ(UnscrambleText("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace orvane
