/*
 * Builds the reading document from the computed birth data and the sign's texts, then flattens it
 * to plain text. MakeReadingDocument translates every heading through the reading's language. It
 * always fills the Born, Place and Time zone rows and adds each optional row only when its value
 * is non-empty. It then adds one attribute row per sign result and carries over the Moon text,
 * interpretation and picture key. ReadingText writes the title, birth rows, attributes, Moon text
 * and interpretation in that order, padding headings to one column.
 */
#include "reading/reading_export.h"

#include <cstdio>
#include <cstdlib>

#include "chart/unicode_text.h"

namespace orvane {
namespace {

constexpr std::size_t kHeadingColumn = 16;  // "Ruling Planet" and two blanks, rounded up

// Pads a single character to two with a leading zero: 5 gives "05".
std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

// The reading's own words in `language`; each text is marked where it is
// used, under "Reading".
std::string_view Tr(Language language, std::string_view source) {
  return Translate(language, "Reading", source);
}

// "29° 45' N"
std::string Angle(int degrees, int minutes, char hemisphere) {
  return std::to_string(degrees) + "\u00B0 " + std::to_string(minutes) + "' " + hemisphere;
}

std::string BornText(const ReadingBirth& birth) {
  const Language language = birth.language;
  // A month outside 1..12 is shown as "month 13" instead of indexing kMonthNames out of range.
  const bool knownMonth = birth.month >= 1 && birth.month <= 12;
  const std::string month =
      knownMonth
          ? std::string(Translate(language, "Month", kMonthNames[static_cast<std::size_t>(birth.month - 1)]))
          : "month " + std::to_string(birth.month);
  //: The birth date: %1 the day, %2 the month's name, %3 the year.
  const std::string date = FillIn(Tr(language, QT_TRANSLATE_NOOP("Reading", "%1 %2 %3")),
                                  {std::to_string(birth.day), month, std::to_string(birth.year)});
  // With the time unknown, a noon reading states the sign's hours only when signHours is
  // non-empty. A reading for the day's other sign always states them.
  if (birth.timeUnknown) {
    if (!birth.readForNoon) {
      //: %1 the date, %2 the clock times for which the sign holds ("before 21:33").
      return FillIn(Tr(language, QT_TRANSLATE_NOOP("Reading", "%1, time unknown (this sign for births %2)")),
                    {date, birth.signHours});
    }
    if (birth.signHours.empty())
      return FillIn(
          Tr(language, QT_TRANSLATE_NOOP("Reading", "%1, time unknown (read for 12:00 clock time)")), {date});
    return FillIn(
        Tr(language, QT_TRANSLATE_NOOP(
                         "Reading", "%1, time unknown (read for 12:00 clock time; this sign for births %2)")),
        {date, birth.signHours});
  }
  //: %1 the date, %2 the clock time ("14:05").
  return FillIn(Tr(language, QT_TRANSLATE_NOOP("Reading", "%1, %2 clock time")),
                {date, TwoDigits(birth.hour) + ":" + TwoDigits(birth.minute)});
}

std::string PlaceText(const ReadingBirth& birth) {
  std::string place;
  // Only non-empty parts are joined, so a missing city or state leaves no stray comma.
  for (const std::string* part : {&birth.city, &birth.state, &birth.country}) {
    if (part->empty()) continue;
    if (!place.empty()) place += ", ";
    place += *part;
  }
  const std::string coordinates = Angle(birth.latDeg, birth.latMin, birth.south ? 'S' : 'N') + ", " +
                                  Angle(birth.lonDeg, birth.lonMin, birth.east ? 'E' : 'W');
  // With no place text, the coordinates stand alone instead of in parentheses.
  return place.empty() ? coordinates : place + " (" + coordinates + ")";
}

// Characters, not bytes, so that headings in any script line up alike.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so "°", two bytes, counts
  // as one character.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

void AppendField(std::string& out, const ReadingField& field) {
  const std::size_t length = CharacterCount(field.heading);
  out += field.heading;
  // Pads to column 16, but a heading of 16 or more characters still gets one blank: "Born" gets 12
  // spaces and a 20-character heading gets 1.
  out.append(std::max(kHeadingColumn, length + 1) - length, ' ');
  out += field.value;
  out += '\n';
}

}  // namespace

std::string ZoneOffsetText(const ZoneUsed& zone, Language language) {
  // A birthplace clock's text already carries its own offset, so no offset is computed for it.
  if (!zone.birthplaceClock.empty()) return std::string(zone.zoneName) + ", " + zone.birthplaceClock;
  // Example: a shift of 360 minutes with daylight saving gives -360 + 60 = -300, which is written
  // "-05:00".
  const int offset = -zone.shiftMinutes + (zone.daylightSaving ? 60 : 0);  // clock minus UT
  const int magnitude = std::abs(offset);
  // The sign is taken from offset and the digits from its magnitude, so -300 gives "-", "05" and
  // "00".
  const std::string utc =
      std::string(offset < 0 ? "-" : "+") + TwoDigits(magnitude / 60) + ":" + TwoDigits(magnitude % 60);
  //: %1 the time zone's entry, %2 the offset from UTC ("-05:00").
  return FillIn(zone.daylightSaving
                    ? Tr(language, QT_TRANSLATE_NOOP("Reading", "%1, daylight saving time (UTC%2)"))
                    : Tr(language, QT_TRANSLATE_NOOP("Reading", "%1, standard time (UTC%2)")),
                {zone.zoneName, utc});
}

ReadingDocument MakeReadingDocument(const ReadingBirth& birth, const Sign& sign) {
  const Language language = birth.language;
  ReadingDocument document;
  //: The reading's title; %1 is the person's name.
  document.title =
      FillIn(Tr(language, QT_TRANSLATE_NOOP("Reading", "Moon Sign Reading for %1")), {birth.name});
  // These three rows always come first and in this order; the optional rows are appended after
  // them.
  document.birth = {
      {Tr(language, QT_TRANSLATE_NOOP("Reading", "Born")), BornText(birth)},
      {Tr(language, QT_TRANSLATE_NOOP("Reading", "Place")), PlaceText(birth)},
      {Tr(language, QT_TRANSLATE_NOOP("Reading", "Time zone")), ZoneOffsetText(birth.zone, language)}};
  if (!birth.clockNote.empty())
    document.birth.push_back({Tr(language, QT_TRANSLATE_NOOP("Reading", "Clock")), birth.clockNote});
  const std::array<ReadingField, 4> zodiac{
      {{Tr(language, QT_TRANSLATE_NOOP("Reading", "Zodiac")), birth.zodiac},
       {Tr(language, QT_TRANSLATE_NOOP("Reading", "Lunar mansion")), birth.lunarMansion},
       {Tr(language, QT_TRANSLATE_NOOP("Reading", "Period at birth")), birth.periodAtBirth},
       {Tr(language, QT_TRANSLATE_NOOP("Reading", "Other zodiac")), birth.otherZodiac}}};
  // The zodiac rows keep the array's order, and an empty value drops its row without leaving a
  // gap.
  for (const ReadingField& field : zodiac) {
    if (!field.value.empty()) document.birth.push_back(field);
  }
  if (!birth.moonDay.empty())
    document.birth.push_back({Tr(language, QT_TRANSLATE_NOOP("Reading", "Moon's day")), birth.moonDay});
  if (!birth.moonPhase.empty())
    document.birth.push_back({Tr(language, QT_TRANSLATE_NOOP("Reading", "Moon's phase")), birth.moonPhase});
  const SignTexts texts = SignTextsIn(sign, language);
  // Result i takes heading i, so kResultHeadings must have at least as many entries as
  // texts.results.
  for (std::size_t i = 0; i < texts.results.size(); ++i) {
    document.attributes.push_back({Tr(language, kResultHeadings[i]), texts.results[i]});
  }
  if (!birth.rashi.empty()) {
    // A sign that the language calls by its rashi already is not named twice.
    const std::string_view rashi = Translate(language, "Rashi", birth.rashi);
    // front() needs texts.results to have produced at least one attribute row.
    if (rashi != Translate(language, "Sign", sign.name))
      document.attributes.front().value += " (" + std::string(rashi) + ")";
  }
  document.moonHeading = Tr(language, kResultHeadings[7]);
  document.moonText = texts.moonText;
  document.interpretationHeading = Tr(language, kInterpretationHeading);
  document.interpretation = texts.interpretation;
  document.pictureKey = sign.pictureKey;
  return document;
}

std::string ReadingText(const ReadingDocument& document) {
  std::string out = document.title + "\n\n";
  for (const ReadingField& field : document.birth) AppendField(out, field);
  out += '\n';
  for (const ReadingField& field : document.attributes) AppendField(out, field);
  out += '\n';
  out += document.moonHeading;
  out += '\n';
  out += document.moonText;
  out += "\n\n";
  out += document.interpretationHeading;
  out += '\n';
  // Every paragraph ends in a newline, and each one after the first is preceded by another. This
  // leaves one blank line between paragraphs and none after the last.
  for (std::size_t i = 0; i < document.interpretation.size(); ++i) {
    if (i > 0) out += '\n';
    out += document.interpretation[i];
    out += '\n';
  }
  return out;
}

}  // namespace orvane
