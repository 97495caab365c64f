#include "reading/reading_export.h"

#include <cstdio>
#include <cstdlib>

namespace orvane {
namespace {

constexpr std::size_t kHeadingColumn = 16;  // "Ruling Planet" and two blanks, rounded up

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// "29° 45' N"
std::string Angle(int degrees, int minutes, char hemisphere) {
  return std::to_string(degrees) + "\u00B0 " + std::to_string(minutes) + "' " + hemisphere;
}

std::string BornText(const ReadingBirth& birth) {
  const bool knownMonth = birth.month >= 1 && birth.month <= 12;
  const std::string month = knownMonth ? std::string(kMonthNames[static_cast<std::size_t>(birth.month - 1)])
                                       : "month " + std::to_string(birth.month);
  const std::string date = std::to_string(birth.day) + " " + month + " " + std::to_string(birth.year);
  if (birth.timeUnknown) {
    const std::string hours = birth.signHours.empty() ? "" : "this sign for births " + birth.signHours;
    if (!birth.readForNoon) return date + ", time unknown (" + hours + ")";
    return date + ", time unknown (read for 12:00 clock time" + (hours.empty() ? "" : "; " + hours) + ")";
  }
  return date + ", " + TwoDigits(birth.hour) + ":" + TwoDigits(birth.minute) + " clock time";
}

std::string PlaceText(const ReadingBirth& birth) {
  std::string place;
  for (const std::string* part : {&birth.city, &birth.state, &birth.country}) {
    if (part->empty()) continue;
    if (!place.empty()) place += ", ";
    place += *part;
  }
  const std::string coordinates = Angle(birth.latDeg, birth.latMin, birth.south ? 'S' : 'N') + ", " +
                                  Angle(birth.lonDeg, birth.lonMin, birth.east ? 'E' : 'W');
  return place.empty() ? coordinates : place + " (" + coordinates + ")";
}

void AppendField(std::string& out, const ReadingField& field) {
  std::string heading(field.heading);
  heading.resize(std::max(kHeadingColumn, heading.size() + 1), ' ');
  out += heading;
  out += field.value;
  out += '\n';
}

}  // namespace

std::string ZoneOffsetText(const ZoneUsed& zone) {
  if (!zone.birthplaceClock.empty()) return std::string(zone.zoneName) + ", " + zone.birthplaceClock;
  const int offset = -zone.shiftMinutes + (zone.daylightSaving ? 60 : 0);  // clock minus UT
  const int magnitude = std::abs(offset);
  return std::string(zone.zoneName) + (zone.daylightSaving ? ", daylight saving time" : ", standard time") +
         " (UTC" + (offset < 0 ? "-" : "+") + TwoDigits(magnitude / 60) + ":" + TwoDigits(magnitude % 60) +
         ")";
}

ReadingDocument MakeReadingDocument(const ReadingBirth& birth, const Sign& sign) {
  ReadingDocument document;
  document.title = "Moon Sign Reading for " + birth.name;
  document.birth = {
      {"Born", BornText(birth)}, {"Place", PlaceText(birth)}, {"Time zone", ZoneOffsetText(birth.zone)}};
  if (!birth.clockNote.empty()) document.birth.push_back({"Clock", birth.clockNote});
  const std::array<ReadingField, 4> zodiac{{{"Zodiac", birth.zodiac},
                                            {"Lunar mansion", birth.lunarMansion},
                                            {"Period at birth", birth.periodAtBirth},
                                            {"Other zodiac", birth.otherZodiac}}};
  for (const ReadingField& field : zodiac) {
    if (!field.value.empty()) document.birth.push_back(field);
  }
  if (!birth.moonDay.empty()) document.birth.push_back({"Moon's day", birth.moonDay});
  if (!birth.moonPhase.empty()) document.birth.push_back({"Moon's phase", birth.moonPhase});
  const std::array<std::string_view, 7> values{sign.name,    sign.keyPhrase,    sign.bodyPart, sign.symbol,
                                               sign.element, sign.rulingPlanet, sign.quality};
  for (std::size_t i = 0; i < values.size(); ++i) {
    document.attributes.push_back(
        {kResultHeadings[i], i == 0 ? UpperCase(values[i]) : std::string(values[i])});
  }
  if (!birth.rashi.empty()) document.attributes.front().value += " (" + birth.rashi + ")";
  document.moonHeading = kResultHeadings[7];
  document.moonText = sign.moonText;
  document.interpretationHeading = kInterpretationHeading;
  document.interpretation.assign(sign.interpretation.begin(), sign.interpretation.end());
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
  for (std::size_t i = 0; i < document.interpretation.size(); ++i) {
    if (i > 0) out += '\n';
    out += document.interpretation[i];
    out += '\n';
  }
  return out;
}

}  // namespace orvane
