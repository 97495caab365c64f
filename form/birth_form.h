#pragma once
// The input form's values as the window holds them, without any widgets, and
// the checks that the Find command runs before anything is computed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "chart/calendar.h"  // DaysInMonth
#include "chart/clock.h"
#include "chart/translation.h"
#include "form/time_zones.h"
#include "moon/sidereal_moon.h"
#include "tz/zone_clock.h"

namespace orvane {

// The years that the year list offers; orvane-chart accepts the same.
inline constexpr int kFirstBirthYear = 1901;
inline constexpr int kLastBirthYear = 2050;

// The texts and choices of the input panel. List values are the texts of the
// selected items, exactly as the lists show them.
struct BirthForm {
  std::string name;       // txtName
  int monthIndex = 0;     // cboMonth list position, 0 = January
  std::string day = "1";  // cboDate
  std::string year = std::to_string(kFirstBirthYear);
  std::string hour = "0";  // cboHH
  std::string minute = "0";
  int zonePosition = kDefaultTimeZone;  // cmbTimeZone list position; -1 when nothing is selected
  // The birthplace's clock (an IANA id) when the zone list's last entry is
  // chosen; empty for a list entry.
  std::string zoneId;
  Fold fold = Fold::Earlier;    // which offset of a skipped or repeated time
  std::string lonDeg;           // txtLonD
  std::string lonMin;           // txtLonM
  std::string latDeg;           // txtLatD
  std::string latMin;           // txtLatM
  bool east = true;             // optLong(0)
  bool south = false;           // optLat(1)
  bool daylightSaving = false;  // chkDST
  bool timeUnknown = false;     // chkTimeUnknown: the hour and minute are not read
  // cboTimeKnown: how well the time is known. A margin of minutes either
  // side of the hour and minute (0: exactly), or, with timeFromTo, the
  // stretch from the hour and minute to toHour and toMinute.
  int timeMarginMinutes = 0;
  bool timeFromTo = false;
  std::string toHour = "0";
  std::string toMinute = "0";

  // cboZodiac: the zodiac whose sign the reading shows.
  Zodiac zodiac = Zodiac::kTropical;
};

enum class MessageIcon { Error, Information };

// The control that gets the keyboard focus after a message.
enum class FormField { None, Name, LonDeg, LonMin, LatDeg, LatMin, City, State, Country };

struct FormMessage {
  std::string_view text;
  MessageIcon icon = MessageIcon::Error;
  FormField focus = FormField::None;
};

// Messages of the checks, in the order the checks run.
inline constexpr std::string_view kMsgEnterName = QT_TRANSLATE_NOOP("Message", "Please Enter Name");
inline constexpr std::string_view kMsgLongitudeDegrees =
    QT_TRANSLATE_NOOP("Message", "Please Enter Value Between 0 And 179 in the Degree of Longitude");
inline constexpr std::string_view kMsgLongitudeMinutes =
    QT_TRANSLATE_NOOP("Message", "Please Enter Value Between 0 And 59 in the  Minute of Longitude");
inline constexpr std::string_view kMsgLatitudeDegrees =
    QT_TRANSLATE_NOOP("Message", "Please Enter Value Between 0 And 89 in the Degree of Latitude");
inline constexpr std::string_view kMsgLatitudeMinutes =
    QT_TRANSLATE_NOOP("Message", "Please Enter Value Between 0 And 59 in the  Minute of Latitude");
inline constexpr std::string_view kMsgFebruaryDay =
    QT_TRANSLATE_NOOP("Message", "Please Enter Correct Date Or Month!");
inline constexpr std::string_view kMsgThirtyDayMonth =
    QT_TRANSLATE_NOOP("Message", "Please Enter Correct Date Or Month !");
inline constexpr std::string_view kMsgBirthplaceClock = QT_TRANSLATE_NOOP(
    "Message",
    "The birthplace's clock is not known. Please pick the birthplace in the atlas or choose a zone from the "
    "list.");

// A clock time of day as the form's boxes give it.
struct ClockTime {
  int hour = 0;
  int minute = 0;
};

// Whole degrees and minutes of the birthplace's longitude or latitude.
struct Coordinate {
  int degrees = 0;
  int minutes = 0;
};

// A birth time known only as a stretch of the clock: its first minute,
// counted from 00:00 of the birth date (negative: the day before; 1440 and
// more: the days after), and how many clock minutes it holds, the first
// and the last included (14:00 to 16:00 holds 121).
struct BirthTimeRange {
  int firstMinute = 0;
  int minutes = 1;
  friend bool operator==(const BirthTimeRange&, const BirthTimeRange&) = default;
};

// One birth as the form gives it, read once: every number taken from its
// text. The computations, the birthplace's clock, orvane-chart and --batch
// work from this value, never from the texts.
struct BirthData {
  std::string name;
  CivilDate date;  // month 1..12
  // The clock time as typed; with timeUnknown the chart is computed for noon
  // instead (see ComputedTime).
  ClockTime time;
  bool timeUnknown = false;
  // The stretch of clock times the birth lies in, when the time is known
  // only so well; the chart is then computed for its middle minute.
  std::optional<BirthTimeRange> timeRange;
  Coordinate longitude;
  bool east = true;
  Coordinate latitude;
  bool south = false;
  int zonePosition = kDefaultTimeZone;  // the list entry; -1 when nothing is selected
  std::string zoneId;                   // the birthplace's clock; empty for a list entry
  Fold fold = Fold::Earlier;
  bool daylightSaving = false;  // the box; not read for the birthplace's clock
  Zodiac zodiac = Zodiac::kTropical;
};

// The clock time the chart is computed for: noon when the time is unknown.
ClockTime ComputedTime(const BirthData& birth);

// The clock minutes within `margin` minutes either side of `time`, and
// those from `from` to `to`; a `to` before `from` runs into the next day.
BirthTimeRange RangeAround(ClockTime time, int margin);
BirthTimeRange RangeFromTo(ClockTime from, ClockTime to);

// The range's middle minute (its earlier one for an even count), counted
// like its first.
int MiddleMinuteOf(const BirthTimeRange& range);

// The birth at clock minute `minute` counted from 00:00 of its date (the
// date moves on or back for a minute outside the day), its time known.
BirthData BirthAtMinute(const BirthData& birth, int minute);

// The birth as the chart is computed for it: noon of the date for an
// unknown time, the middle minute of a time range, else as typed.
BirthData ComputedBirth(const BirthData& birth);

// True when the form asks for the birthplace's own clock rather than one of
// the list's zones.
bool UsesBirthplaceClock(const BirthForm& form);
bool UsesBirthplaceClock(const BirthData& birth);

// The longitude in degrees, East positive.
double LongitudeEastOf(const BirthData& birth);

// The form's numbers, each read by its leading number, without any check:
// what the window shows while the form is being filled in.
BirthData ReadBirth(const BirthForm& form);

// The birth the form gives, or the message of its first failing check.
std::variant<BirthData, FormMessage> ParseBirth(const BirthForm& form);

// The first failing check, or nothing when the form may be computed.
std::optional<FormMessage> ValidateBirthData(const BirthForm& form);

// Which coordinate boxes hold a value the checks can read: the degree boxes
// anything, the minute boxes digits only.
struct FilledBoxes {
  bool lonDegrees = true;
  bool lonMinutes = true;
  bool latDegrees = true;
  bool latMinutes = true;
};

// The window's checks, in their order, on a birth already read into
// numbers: the first that fails, or nothing.
std::optional<FormMessage> CheckBirth(const BirthData& birth, FilledBoxes filled = {});

// The whole number that `text`, without leading and trailing spaces, begins
// with: an optional sign and the digits that follow it; 0 when the text does
// not begin with a number. Digit runs too long for an int give INT_MAX (or
// INT_MIN), so that any range check refuses them.
int LeadingNumber(std::string_view text);

// LeadingNumber brought into the range of a 16-bit field.
std::int16_t LeadingInt16(std::string_view text);

}  // namespace orvane
