// The window's sentences about saving, printing, remembered births and the
// other sign's button, as the user reads them.

#include "form/window_messages.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(WindowMessages, NameWhatFailedAndWhy) {
  EXPECT_EQ(SaveFailedMessage("/media/full/Ada.pdf", "No space left on device"),
            "The reading could not be saved to /media/full/Ada.pdf: No space left on device");
  EXPECT_EQ(PrintFailedMessage("Cannot load library orvane_print.so"),
            "The reading could not be printed: Cannot load library orvane_print.so");
  EXPECT_EQ(kMsgPrintFailed, "The reading could not be printed.");
  EXPECT_EQ(UnreadableBirthMessage("Ada", "its year is not a number"),
            "The birth of Ada could not be read whole: its year is not a number");
  EXPECT_EQ(ReplaceRememberedQuestion("Ada"),
            "A birth named Ada is already remembered. Replace it with this one?");
}

TEST(WindowMessages, OtherSignButtonSaysWhichSign) {
  EXPECT_EQ(OtherSignCaption("Sagittarius"), "Show Sagittarius");
  EXPECT_EQ(OtherSignSpokenName("Sagittarius"), "Show the reading for Sagittarius");
}

}  // namespace
}  // namespace orvane
