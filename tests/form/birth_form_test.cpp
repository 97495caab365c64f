/*
 * Tests ValidateBirthData, the text-to-number helpers and month lengths. In the table of cases,
 * each row starts from a form that passes and makes one change, and Expect checks the message,
 * icon and focused field that come back, or that nothing does. Other tests fix the exact message
 * texts, show that refusals are reported in a fixed order, and pin how LeadingNumber and
 * LeadingInt16 read and clamp text.
 */
#include "form/birth_form.h"

#include <climits>
#include <functional>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A form that passes every check: 15 March 1990, 77:13 E, 28:36 N.
BirthForm GoodForm() {
  // monthIndex counts from zero, so 2 is March; the time and zone stay at their defaults.
  BirthForm form;
  form.name = "ANITA";
  form.monthIndex = 2;
  form.day = "15";
  form.year = "1990";
  form.lonDeg = "77";
  form.lonMin = "13";
  form.latDeg = "28";
  form.latMin = "36";
  return form;
}

// One row of the validation table: a label for failure traces, the edit to the good form, and the
// refusal it should bring.
struct CheckCase {
  const char* label;
  std::function<void(BirthForm&)> change;
  std::string_view message;  // empty: the form passes
  // These defaults suit refusals that are errors with no field to focus; the date rows override
  // only the icon.
  MessageIcon icon = MessageIcon::Error;
  FormField focus = FormField::None;
};

void Expect(const CheckCase& c) {
  SCOPED_TRACE(c.label);
  BirthForm form = GoodForm();
  c.change(form);
  const auto result = ValidateBirthData(form);
  if (c.message.empty()) {
    // The streamed text is evaluated only when the expectation fails, which is exactly when result
    // holds a refusal to read.
    EXPECT_FALSE(result.has_value()) << result->text;
    return;
  }
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->text, c.message);
  EXPECT_EQ(result->icon, c.icon);
  EXPECT_EQ(result->focus, c.focus);
}

using enum MessageIcon;

TEST(ValidateBirthData, EachCheckWithItsMessageIconAndFocus) {
  // Rows bracket each range from both sides: longitude degrees run 0 to 179, minutes 0 to 59, and
  // latitude degrees stop at 89. Blanks, a sign even on zero, and trailing letters are refused;
  // any number of leading zeros is read through, and a number too large is refused.
  const CheckCase cases[] = {
      {"good form", [](BirthForm&) {}, ""},
      {"empty name", [](BirthForm& f) { f.name = ""; }, kMsgEnterName, Error, FormField::Name},
      {"name of spaces", [](BirthForm& f) { f.name = "   "; }, kMsgEnterName, Error, FormField::Name},
      {"lon degrees empty", [](BirthForm& f) { f.lonDeg = " "; }, kMsgLongitudeDegrees, Error,
       FormField::LonDeg},
      {"lon degrees 180", [](BirthForm& f) { f.lonDeg = "180"; }, kMsgLongitudeDegrees, Error,
       FormField::LonDeg},
      {"lon degrees 179", [](BirthForm& f) { f.lonDeg = "179"; }, ""},
      {"lon degrees 0", [](BirthForm& f) { f.lonDeg = "0"; }, ""},
      {"lon degrees negative", [](BirthForm& f) { f.lonDeg = "-1"; }, kMsgLongitudeDegrees, Error,
       FormField::LonDeg},
      {"lon degrees huge", [](BirthForm& f) { f.lonDeg = "99999999999999999999999"; }, kMsgLongitudeDegrees,
       Error, FormField::LonDeg},
      {"lon minutes empty", [](BirthForm& f) { f.lonMin = ""; }, kMsgLongitudeMinutes, Error,
       FormField::LonMin},
      {"lon minutes 60", [](BirthForm& f) { f.lonMin = "60"; }, kMsgLongitudeMinutes, Error,
       FormField::LonMin},
      {"lon minutes 59", [](BirthForm& f) { f.lonMin = "59"; }, ""},
      {"lon minutes 00", [](BirthForm& f) { f.lonMin = "00"; }, ""},
      {"lon minutes not a number", [](BirthForm& f) { f.lonMin = "1x"; }, kMsgLongitudeMinutes, Error,
       FormField::LonMin},
      {"lon minutes signed", [](BirthForm& f) { f.lonMin = "-0"; }, kMsgLongitudeMinutes, Error,
       FormField::LonMin},
      {"lat degrees 90", [](BirthForm& f) { f.latDeg = "90"; }, kMsgLatitudeDegrees, Error,
       FormField::LatDeg},
      {"lat degrees 89", [](BirthForm& f) { f.latDeg = "89"; }, ""},
      {"lat degrees empty", [](BirthForm& f) { f.latDeg = ""; }, kMsgLatitudeDegrees, Error,
       FormField::LatDeg},
      {"lat minutes 60", [](BirthForm& f) { f.latMin = "60"; }, kMsgLatitudeMinutes, Error,
       FormField::LatMin},
      {"lat minutes long run", [](BirthForm& f) { f.latMin = "000000000000000000000000000000007"; }, ""},
      {"lat minutes huge", [](BirthForm& f) { f.latMin = "1000000000000000000000"; }, kMsgLatitudeMinutes,
       Error, FormField::LatMin},
      {"29 Feb 1904",
       [](BirthForm& f) {
         // 29 February passes in the leap years 1904 and 2000 and is refused in 1901; day 30 is
         // refused even in a leap year.
         f.monthIndex = 1;
         f.day = "29";
         f.year = "1904";
       },
       ""},
      {"29 Feb 1901",
       [](BirthForm& f) {
         f.monthIndex = 1;
         f.day = "29";
         f.year = "1901";
       },
       kMsgFebruaryDay, Information},
      {"29 Feb 2000",
       [](BirthForm& f) {
         f.monthIndex = 1;
         f.day = "29";
         f.year = "2000";
       },
       ""},
      {"30 Feb 2000",
       [](BirthForm& f) {
         f.monthIndex = 1;
         f.day = "30";
         f.year = "2000";
       },
       kMsgFebruaryDay, Information},
      {"28 Feb 1901",
       [](BirthForm& f) {
         f.monthIndex = 1;
         f.day = "28";
         f.year = "1901";
       },
       ""},
      {"31 Apr",
       [](BirthForm& f) {
         // Day 31 is refused in each of the four thirty-day months and accepted in May and
         // December; date refusals carry the Information icon and focus no field.
         f.monthIndex = 3;
         f.day = "31";
       },
       kMsgThirtyDayMonth, Information},
      {"31 Jun",
       [](BirthForm& f) {
         f.monthIndex = 5;
         f.day = "31";
       },
       kMsgThirtyDayMonth, Information},
      {"31 Sep",
       [](BirthForm& f) {
         f.monthIndex = 8;
         f.day = "31";
       },
       kMsgThirtyDayMonth, Information},
      {"31 Nov",
       [](BirthForm& f) {
         f.monthIndex = 10;
         f.day = "31";
       },
       kMsgThirtyDayMonth, Information},
      {"30 Apr",
       [](BirthForm& f) {
         f.monthIndex = 3;
         f.day = "30";
       },
       ""},
      {"31 May",
       [](BirthForm& f) {
         f.monthIndex = 4;
         f.day = "31";
       },
       ""},
      {"31 Dec",
       [](BirthForm& f) {
         f.monthIndex = 11;
         f.day = "31";
       },
       ""},
  };
  for (const CheckCase& c : cases) Expect(c);
}

TEST(ValidateBirthData, MessagesReadExactlyAsTheWindowShowsThem) {
  // The texts keep the window's spacing, with two spaces before Minute, and the two date messages
  // differ only by the space before the exclamation mark, so each must match its own check.
  EXPECT_EQ(kMsgLongitudeMinutes, "Please Enter Value Between 0 And 59 in the  Minute of Longitude");
  EXPECT_EQ(kMsgLatitudeMinutes, "Please Enter Value Between 0 And 59 in the  Minute of Latitude");
  EXPECT_EQ(kMsgFebruaryDay, "Please Enter Correct Date Or Month!");
  EXPECT_EQ(kMsgThirtyDayMonth, "Please Enter Correct Date Or Month !");
}

// Each refusal is reported only when every earlier check passes.
TEST(ValidateBirthData, ChecksRunInOrder) {
  // Starting from the form as the window opens, each pass fixes only the field just refused, so
  // the next refusal shows which check runs next; day 30 of February makes the date the last to
  // fail.
  BirthForm form;  // the window as it opens: everything empty, 1 January 1901
  form.monthIndex = 1;
  form.day = "30";
  const std::string_view expected[] = {kMsgEnterName,       kMsgLongitudeDegrees, kMsgLongitudeMinutes,
                                       kMsgLatitudeDegrees, kMsgLatitudeMinutes,  kMsgFebruaryDay};
  const std::function<void(BirthForm&)> fixes[] = {
      [](BirthForm& f) { f.name = "A"; },   [](BirthForm& f) { f.lonDeg = "1"; },
      [](BirthForm& f) { f.lonMin = "1"; }, [](BirthForm& f) { f.latDeg = "1"; },
      [](BirthForm& f) { f.latMin = "1"; }, [](BirthForm& f) { f.day = "28"; }};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto result = ValidateBirthData(form);
    ASSERT_TRUE(result.has_value()) << i;
    EXPECT_EQ(result->text, expected[i]);
    fixes[i](form);
  }
  EXPECT_FALSE(ValidateBirthData(form).has_value());
}

TEST(LeadingNumber, ReadsTheNumberTheTrimmedTextBeginsWith) {
  // Leading and trailing spaces and a sign are taken, reading stops at the first non-digit, text
  // with no digits gives 0, and values beyond int clamp to INT_MAX or INT_MIN.
  const std::pair<std::string_view, int> cases[] = {
      {"42", 42},
      {"  42  ", 42},
      {"42abc", 42},
      {"4 2", 4},
      {"abc", 0},
      {"", 0},
      {"-7", -7},
      {"+7", 7},
      {"12.9", 12},
      {"007", 7},
      {"99999999999999999999", INT_MAX},
      {"-99999999999999999999", INT_MIN},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(LeadingNumber(text), value) << text;
  // LeadingInt16 clamps the same way to the 16-bit range, so 40000 gives INT16_MAX.
  EXPECT_EQ(LeadingInt16("40000"), INT16_MAX);
  EXPECT_EQ(LeadingInt16("-40000"), INT16_MIN);
  EXPECT_EQ(LeadingInt16(" 179 "), 179);
}

// Gregorian month lengths: a year dividing by 100 is a leap year only when it
// also divides by 400.
TEST(DaysInMonth, GregorianMonthLengths) {
  // Unlike the form's monthIndex, months here count from 1; 1900 divides by 100 but not by 400, so
  // its February has 28 days.
  EXPECT_EQ(DaysInMonth(1901, 1), 31);
  EXPECT_EQ(DaysInMonth(1901, 2), 28);
  EXPECT_EQ(DaysInMonth(1904, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(2050, 4), 30);
  EXPECT_EQ(DaysInMonth(2050, 12), 31);
}

}  // namespace
}  // namespace orvane
