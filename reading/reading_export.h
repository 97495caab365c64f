#pragma once
// The reading as a document of its own, to copy, save or print: whose it is,
// the birth data it was computed from, the sign's seven attributes, the Moon
// text and the interpretation. ReadingText gives it as plain text; the
// window lays out the same document for PDF and paper.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "chart/translation.h"
#include "reading/reading_panel.h"
#include "reading/sign_table.h"

namespace orvane {

// The heading of the interpretation box (the result labels' are
// kResultHeadings).
inline constexpr std::string_view kInterpretationHeading = QT_TRANSLATE_NOOP("Reading", "Interpretation");

inline constexpr std::array<std::string_view, 12> kMonthNames{
    QT_TRANSLATE_NOOP("Month", "January"),   QT_TRANSLATE_NOOP("Month", "February"),
    QT_TRANSLATE_NOOP("Month", "March"),     QT_TRANSLATE_NOOP("Month", "April"),
    QT_TRANSLATE_NOOP("Month", "May"),       QT_TRANSLATE_NOOP("Month", "June"),
    QT_TRANSLATE_NOOP("Month", "July"),      QT_TRANSLATE_NOOP("Month", "August"),
    QT_TRANSLATE_NOOP("Month", "September"), QT_TRANSLATE_NOOP("Month", "October"),
    QT_TRANSLATE_NOOP("Month", "November"),  QT_TRANSLATE_NOOP("Month", "December")};

// The clock the birth time was read on and how it was turned into Universal
// Time.
struct ZoneUsed {
  std::string_view zoneName;  // the time-zone list's entry as shown, or the birthplace clock's zone id
  bool daylightSaving = false;
  int shiftMinutes = 0;  // the zone's correction: add to clock time to get UT
  // The birthplace's own clock as it read at the birth ("UTC+01:00, BST,
  // summer time"); empty for a list entry.
  std::string birthplaceClock;
};

// The zone, whether daylight saving was applied, and the clock's offset from
// UT that follows: "Central Standard Time,CST,-6.0, daylight saving time
// (UTC-05:00)". The offset is clock time minus UT, so a zone whose
// correction is +6:00 with daylight saving shows UTC-05:00.
std::string ZoneOffsetText(const ZoneUsed& zone, Language language = Language::kEnglish);

// The birth as it was computed; numbers are those the chart used.
struct ReadingBirth {
  std::string name;
  int year = 0;
  int month = 1;  // 1 = January
  int day = 1;
  int hour = 0;
  int minute = 0;
  std::string city;  // the place texts as typed; any may be empty
  std::string state;
  std::string country;
  int lonDeg = 0;
  int lonMin = 0;
  bool east = true;
  int latDeg = 0;
  int latMin = 0;
  bool south = false;
  ZoneUsed zone;
  // What the birthplace's clock did at a skipped or repeated birth time
  // ("02:30 never happened that day in Berlin; ..."); empty: nothing.
  std::string clockNote;
  bool timeUnknown = false;  // the clock time given is noon, standing in for it
  // With the birth time unknown: the clock times for which the sign holds
  // ("before 21:33"; empty: the whole day), and whether the reading is
  // noon's (false for the day's other sign).
  std::string signHours;
  bool readForNoon = true;
  std::string moonDay;  // what the Moon did that day; empty: not said
  // The zodiac of the sign ("Sidereal zodiac (Vedic, Lahiri 23° 51′)"), the
  // sidereal Moon's mansion and period at birth, and the line on the other
  // zodiac's sign; each empty when not said.
  std::string zodiac;
  std::string lunarMansion;
  std::string periodAtBirth;
  std::string otherZodiac;
  std::string moonPhase;  // the Moon's phase at birth; empty: not said
  // The sign's rashi ("Thula"), said after its name in a sidereal reading;
  // empty: the Western name alone.
  std::string rashi;
  // The language of the document's own words: its headings, the sign and
  // its texts. The lines above are written in it already.
  Language language = Language::kEnglish;
};

struct ReadingField {
  std::string_view heading;  // in the document's language
  std::string value;
};

struct ReadingDocument {
  std::string title;  // "Moon Sign Reading for <name>"
  // "Born", "Place", "Time zone", the clock's note, then the zodiac's and the
  // Moon's day
  std::vector<ReadingField> birth;
  std::vector<ReadingField> attributes;  // "Moon Sign" (upper case) ... "Quality"
  std::string_view moonHeading;          // "Moon In This Sign"
  std::string_view moonText;
  std::string_view interpretationHeading;        // "Interpretation"
  std::vector<std::string_view> interpretation;  // paragraphs, in order
  std::string_view pictureKey;                   // the sign's picture, "<index>.jpg"
};

ReadingDocument MakeReadingDocument(const ReadingBirth& birth, const Sign& sign);

// The document as UTF-8 text with LF line ends: the title, a blank line, the
// birth lines, the seven attributes, then the Moon text and the
// interpretation under their headings, paragraphs separated by blank lines.
// Headings are padded to one column; nothing is wrapped.
std::string ReadingText(const ReadingDocument& document);

}  // namespace orvane
