/*
 * Writes orvane-chart's reports. JsonReport walks one FindResult through a single JsonWriter in a
 * fixed key order, handing nested objects to the Write* helpers, with "reading" always last.
 * TextReport returns the Find's reading text. ZoneList prints the numbered list. ReadingLines
 * caches each sign's reading object by its index in kSigns, so a batch of one-line reports builds
 * each sign's translated texts once and then reuses the text.
 */
#include "cli/chart_report.h"

#include <cmath>
#include <cstdio>

#include "cli/json_writer.h"
#include "cli/place_options.h"
#include "form/moon_day_line.h"
#include "form/time_zones.h"
#include "form/zodiac_lines.h"
#include "moon/moon_phase.h"
#include "moon/sidereal_moon.h"
#include "moon/vimshottari.h"
#include "reading/sign_table.h"

namespace orvane::cli {
namespace {

// The birth date's Moon day: the date, the signs at 00:00 and 23:59 and
// each change with the first clock minute in the new sign.
void WriteMoonDay(const MoonDay& day, JsonWriter& j) {
  // "YYYY-MM-DD" needs 11 bytes with its terminator; snprintf cuts off anything longer rather than
  // writing past the array.
  std::array<char, 16> date{};
  std::snprintf(date.data(), date.size(), "%04d-%02d-%02d", day.year, day.month, day.day);
  j.BeginObject();
  j.Key("date").String(date.data());
  j.Key("signAtStart").String(day.signAtStart);
  j.Key("signAtEnd").String(day.signAtEnd);
  j.Key("changes").BeginArray();
  for (const MoonDayChange& change : day.changes) {
    j.BeginObject();
    j.Key("localTime").String(ClockText(change.minuteOfDay));
    j.Key("from").String(change.from);
    j.Key("to").String(change.to);
    j.EndObject();
  }
  j.EndArray();
  j.EndObject();
}

// The Moon in the sidereal zodiac; the periods' triples as the Moon chart
// writes its own, the next period's first day as YYYY-MM-DD.
void WriteSidereal(const SiderealMoon& moon, JsonWriter& j) {
  j.BeginObject();
  j.Key("ayanamsa").Number(moon.ayanamsa);
  j.Key("moonLongitude").Number(moon.longitude);
  j.Key("signCode").String(moon.signCode);
  j.Key("rashi").String(moon.rashi);
  j.Key("nakshatra").String(moon.nakshatra);
  j.Key("nakshatraNumber").Integer(moon.nakshatraNumber);
  j.Key("pada").Integer(moon.pada);
  j.Key("periodsAtBirth").String(moon.periodsAtBirth);
  j.Key("periodsNow").String(moon.periodsNow);
  j.Key("nextPeriod").BeginObject();
  j.Key("lords").String(moon.nextPeriodLords);
  std::array<char, 80> date{};  // room for three numbers of any size
  const CivilDate& d = moon.nextPeriodDate;
  std::snprintf(date.data(), date.size(), "%04d-%02d-%02d", d.year, d.month, d.day);
  j.Key("date").String(date.data());
  j.EndObject();
  j.EndObject();
}

// The Moon's phase at the birth instant.
void WriteMoonPhase(const MoonPhase& phase, JsonWriter& j) {
  j.BeginObject();
  j.Key("elongation").Number(phase.elongation);
  j.Key("illuminatedFraction").Number(phase.illuminatedFraction);
  // The phase's enum value indexes the name table directly.
  j.Key("name").String(kMoonPhaseNames[static_cast<std::size_t>(phase.phase)]);
  // Booleans go through Raw as the bare JSON words.
  j.Key("waxing").Raw(phase.waxing ? "true" : "false");
  j.Key("ageDays").Number(phase.ageDays);
  j.Key("tithi").Integer(phase.tithi);
  // The half of the lunar month follows from the tithi number alone.
  j.Key("paksha").String(Paksha(phase.tithi));
  j.EndObject();
}

// How near the Moon stood to the edge of its sign.
void WriteSignBoundary(const SignBoundary& boundary, JsonWriter& j) {
  j.BeginObject();
  j.Key("signCode").String(boundary.signCode);
  j.Key("degrees").Number(boundary.degrees);
  j.Key("minutes").Number(boundary.minutes);
  j.Key("withinUncertainty").Raw(boundary.withinUncertainty ? "true" : "false");
  j.EndObject();
}

// The sign as other reckonings give it: from the birthplace (whose
// longitude is dblTopoMoonLongitude), and in the sidereal zodiac with each
// other ayanamsa and its value.
void WriteOtherMethods(const OtherMethods& methods, JsonWriter& j) {
  j.BeginObject();
  j.Key("allAgree").Raw(methods.allAgree ? "true" : "false");
  j.Key("topocentric").String(methods.topocentric.signCode);
  j.Key("ayanamsas").BeginArray();
  for (const OtherMethodMoon& moon : methods.ayanamsas) {
    j.BeginObject();
    j.Key("name").String(moon.method);
    j.Key("ayanamsa").Number(moon.ayanamsa);
    j.Key("signCode").String(moon.signCode);
    j.EndObject();
  }
  j.EndArray();
  j.EndObject();
}

// A share to four decimals.
double RoundedShare(double share) { return std::round(share * 1e4) / 1e4; }

// The Moon over a range of birth times: its first and last minute, and the
// runs of one sign (and of one mansion and quarter) with their share.
void WriteTimeRange(const TimeRangeSigns& signs, JsonWriter& j) {
  const BirthTimeRange& range = signs.range;
  j.BeginObject();
  j.Key("from").String(RangeMinuteStamp(signs.date, range.firstMinute));
  // The last minute is inclusive: a range starting at minute 600 that lasts 30 minutes ends at
  // 629, that is 10:29.
  j.Key("to").String(RangeMinuteStamp(signs.date, range.firstMinute + range.minutes - 1));
  j.Key("minutes").Integer(range.minutes);
  j.Key("middle").String(RangeMinuteStamp(signs.date, MiddleMinuteOf(range)));
  j.Key("segments").BeginArray();
  for (const RangeSegment& segment : signs.segments) {
    j.BeginObject();
    j.Key("from").String(RangeMinuteStamp(signs.date, segment.firstMinute));
    j.Key("to").String(RangeMinuteStamp(signs.date, segment.lastMinute));
    j.Key("signCode").String(segment.signCode);
    // Rounded to four decimals, so a share of 0.333333 is written as 0.3333.
    j.Key("share").Number(RoundedShare(ShareOf(segment, range)));
    j.EndObject();
  }
  j.EndArray();
  // Mansions and quarters are only written for the sidereal zodiac.
  if (signs.zodiac == Zodiac::kSidereal) {
    j.Key("mansionSegments").BeginArray();
    for (const RangeSegment& segment : signs.mansionSegments) {
      j.BeginObject();
      j.Key("from").String(RangeMinuteStamp(signs.date, segment.firstMinute));
      j.Key("to").String(RangeMinuteStamp(signs.date, segment.lastMinute));
      j.Key("nakshatraNumber").Integer(segment.nakshatraNumber);
      // Segments hold the mansion number from 1, while the name lookup takes an index from 0.
      j.Key("nakshatra").String(NakshatraReadingName(segment.nakshatraNumber - 1));
      j.Key("pada").Integer(segment.pada);
      j.Key("share").Number(RoundedShare(ShareOf(segment, range)));
      j.EndObject();
    }
    j.EndArray();
  }
  j.EndObject();
}

// Unique breaks out of the switch, so it and any unlisted value both give "unique".
std::string_view LocalTimeKindName(LocalTimeKind kind) {
  switch (kind) {
    case LocalTimeKind::Skipped:
      return "skipped";
    case LocalTimeKind::Repeated:
      return "repeated";
    case LocalTimeKind::Unique:
      break;
  }
  return "unique";
}

// The sign's row of the reading table, as members of the open object.
void WriteReadingMembers(const Sign& sign, Language language, JsonWriter& j) {
  // Sign texts are translated under the "Sign" context, the Moon text under "Reading"; pictureKey
  // stays untranslated.
  const auto translated = [language](std::string_view source) { return Translate(language, "Sign", source); };
  j.Key("name").String(translated(sign.name));
  j.Key("keyPhrase").String(translated(sign.keyPhrase));
  j.Key("bodyPart").String(translated(sign.bodyPart));
  j.Key("symbol").String(translated(sign.symbol));
  j.Key("element").String(translated(sign.element));
  j.Key("rulingPlanet").String(translated(sign.rulingPlanet));
  j.Key("quality").String(translated(sign.quality));
  j.Key("moonText").String(Translate(language, "Reading", sign.moonText));
  j.Key("interpretation").String(Interpretation(sign, language));
  j.Key("pictureKey").String(sign.pictureKey);
}

}  // namespace

// The slot is the sign's offset in kSigns, so `sign` must be an element of that array. An empty
// slot means the object has not been written yet. The finished object text is stored for later
// calls.
std::string_view ReadingLines::For(const Sign& sign) {
  std::string& line = lines_[static_cast<std::size_t>(&sign - kSigns.data())];
  if (line.empty()) {
    JsonWriter j;
    WriteReadingMembers(sign, language_, j);
    line = std::move(j).Finish();
  }
  return line;
}

std::string TextReport(const FindResult& result) {
  // No reading gives an empty report.
  return result.reading ? ReadingText(*result.reading) : std::string();
}

std::string JsonReport(const FindResult& session, const ClockDetails& clock, const AtlasPlace* place,
                       int indent, ReadingLines* lines) {
  // No sign for the session's code gives an empty string, which RunChart turns into its no-sign
  // message.
  const Sign* sign = FindSign(session.strSignCode);
  if (sign == nullptr) return {};
  const ChartState& c = session.chart;
  const MoonChart& m = session.moon;

  JsonWriter j(indent);
  j.Key("strBirthName").String(c.strBirthName);
  j.Key("signCode").String(session.tropicalSignCode);
  j.Key("zodiac").String(ZodiacWord(session.zodiac));
  j.Key("intZoneShiftHours").Integer(c.intZoneShiftHours);
  j.Key("intZoneShiftMinutes").Integer(c.intZoneShiftMinutes);
  // A birthplace clock reports the zone it used. "alternative" is filled only when the time had a
  // second offset and its sign was computed.
  if (session.birthClock) {
    const LocalTimeResolution& used = *session.birthClock;
    j.Key("zoneId").String(session.zoneId);
    j.Key("utcOffsetSeconds").Integer(used.used.utcOffsetSeconds);
    j.Key("zoneAbbreviation").String(used.used.abbreviation);
    j.Key("localTimeKind").String(LocalTimeKindName(used.kind));
    j.Key("alternative");
    if (used.other && clock.alternativeSignCode) {
      j.BeginObject();
      j.Key("utcOffsetSeconds").Integer(used.other->utcOffsetSeconds);
      j.Key("signCode").String(*clock.alternativeSignCode);
      j.EndObject();
    } else {
      j.Null();
    }
  } else {
    // A list entry: its offset with the daylight-saving hour, always unique.
    j.Key("zoneId").Null();
    j.Key("utcOffsetSeconds")
        .Integer(-(3600 * c.intZoneShiftHours + 60 * c.intZoneShiftMinutes + c.intZoneShiftSeconds) +
                 (c.bDaylightSaving != kFalse ? 3600 : 0));
    j.Key("zoneAbbreviation").String(clock.listAbbreviation);
    j.Key("localTimeKind").String(LocalTimeKindName(LocalTimeKind::Unique));
    j.Key("alternative").Null();
  }
  j.Key("dblUT").Number(c.dblUT);
  j.Key("dblJulianDay").Number(c.dblJulianDay);
  j.Key("dblCenturies").Number(c.dblCenturies);
  j.Key("dblMidheaven").Number(c.dblMidheaven);
  j.Key("dblAscendant").Number(c.dblAscendant);
  j.Key("strAscendant").String(c.strAscendant);
  j.Key("strMidheaven").String(c.strMidheaven);
  j.Key("strAyanamsa").String(c.strAyanamsa);
  j.Key("strMoonPosition").String(c.strMoonPosition);
  j.Key("dblMoonLongitude").Number(m.dblMoonLongitude);
  j.Key("dblTopoMoonLongitude").Number(m.dblTopoMoonLongitude);
  j.Key("strTopoMoonPosition").String(m.strTopoMoonPosition);
  j.Key("strMoonNakshatra").String(m.strMoonNakshatra);
  j.Key("strTopoNakshatra").String(m.strTopoNakshatra);
  j.Key("strDashaAtBirth").String(m.strDashaAtBirth);
  j.Key("strTopoDashaAtBirth").String(m.strTopoDashaAtBirth);
  j.Key("strNextDasha").String(m.strNextDasha);
  j.Key("strTopoNextDasha").String(m.strTopoNextDasha);
  j.Key("strDashaShift").String(m.strDashaShift);
  j.Key("strDashaNow").String(m.strDashaNow);
  j.Key("strTopoDashaNow").String(m.strTopoDashaNow);
  j.Key("strMoonRashi").String(m.strMoonRashi);
  j.Key("sidereal");
  WriteSidereal(session.sidereal, j);
  j.Key("astrChartNames").Strings(c.astrChartNames);
  j.Key("astrChartPositions").Strings(c.astrChartPositions);
  j.Key("place");
  if (place != nullptr) {
    WritePlace(*place, j);
  } else {
    j.Null();
  }
  j.Key("moonDay");
  WriteMoonDay(session.moonDay, j);
  j.Key("moonPhase");
  WriteMoonPhase(session.moonPhase, j);
  j.Key("signBoundary");
  WriteSignBoundary(session.signBoundary, j);
  j.Key("otherMethods");
  WriteOtherMethods(session.otherMethods, j);
  if (session.timeRange) {
    j.Key("timeRange");
    WriteTimeRange(*session.timeRange, j);
  }
  // "reading" comes last.
  j.Key("reading");
  // The cached line is used only for one-line output. An indented report writes the members in
  // place, so their indentation matches the rest.
  if (indent < 0 && lines != nullptr) {
    j.Raw(lines->For(*sign));
  } else {
    j.BeginObject();
    WriteReadingMembers(*sign, session.language, j);
    j.EndObject();
  }
  // The report ends in a line end.
  return std::move(j).Finish() + "\n";
}

std::string ZoneList() {
  std::string out;
  for (int i = 0; i < kTimeZoneCount; ++i) {
    std::string position = std::to_string(i);
    // Pads the position to two columns: 7 becomes " 7". The min keeps a number of three or more
    // digits from asking for negative padding.
    position.insert(0, 2 - std::min<std::size_t>(2, position.size()), ' ');
    out += position;
    out += "  ";
    out += kTimeZones[static_cast<std::size_t>(i)].text;
    out += '\n';
  }
  return out;
}

}  // namespace orvane::cli
