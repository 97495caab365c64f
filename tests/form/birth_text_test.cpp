#include "form/birth_text.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(BirthText, DatesTakeFourDigitsOfYearAndAMonthAndDayInRange) {
  const auto date = ReadTextDate("1992-4-02");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->year, 1992);
  EXPECT_EQ(date->month, 4);
  EXPECT_EQ(date->day, 2);
  EXPECT_TRUE(ReadTextDate("2000-02-31"));  // whether February has it is the form's check
  for (const char* refused :
       {"92-04-12", "1992-13-01", "1992-00-10", "1992-04-32", "1992-04-0", "1992-004-12", "1992/04/12",
        "1992-04", "1992-04-12-", " 1992-04-12", "+992-04-12", ""}) {
    EXPECT_FALSE(ReadTextDate(refused)) << refused;
  }
}

TEST(BirthText, ClockTimesRunFromMidnightToAMinuteBefore) {
  const auto time = ReadTextClockTime("5:07");
  ASSERT_TRUE(time);
  EXPECT_EQ(time->hour, 5);
  EXPECT_EQ(time->minute, 7);
  EXPECT_TRUE(ReadTextClockTime("23:59"));
  EXPECT_TRUE(ReadTextClockTime("00:00"));
  for (const char* refused : {"24:00", "12:60", "12:5", "123:00", "12", "12:00:00", "-1:00", ""}) {
    EXPECT_FALSE(ReadTextClockTime(refused)) << refused;
  }
}

TEST(BirthText, CoordinatesKeepTheirDigitsAsWrittenAndTakeEitherCase) {
  const auto east = ReadTextCoordinate("077:13E", 'E', 'W');
  ASSERT_TRUE(east);
  EXPECT_EQ(east->degrees, "077");
  EXPECT_EQ(east->minutes, "13");
  EXPECT_FALSE(east->negative);
  const auto south = ReadTextCoordinate("28:6s", 'N', 'S');
  ASSERT_TRUE(south);
  EXPECT_TRUE(south->negative);
  for (const char* refused : {"77:13", "77:13N", "77E", ":13E", "77:E", "77:1:3E", "7a:13E", "E", ""}) {
    EXPECT_FALSE(ReadTextCoordinate(refused, 'E', 'W')) << refused;
  }
}

TEST(BirthText, KeywordsInSmallLettersOrInAnyCase) {
  EXPECT_TRUE(IsWord("unknown", "unknown", WordCase::kExact));
  EXPECT_FALSE(IsWord("Unknown", "unknown", WordCase::kExact));
  EXPECT_TRUE(IsWord("UnKnOwN", "unknown", WordCase::kAny));
  EXPECT_FALSE(IsWord("unknow", "unknown", WordCase::kAny));
  EXPECT_EQ(ReadFoldWord("", WordCase::kExact), Fold::Earlier);
  EXPECT_EQ(ReadFoldWord("later", WordCase::kExact), Fold::Later);
  EXPECT_FALSE(ReadFoldWord("Later", WordCase::kExact));
  EXPECT_EQ(ReadFoldWord("LATER", WordCase::kAny), Fold::Later);
  EXPECT_FALSE(ReadFoldWord("late", WordCase::kAny));
}

}  // namespace
}  // namespace orvane
