#include "cli/chart_report.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "cli/place_options.h"
#include "form/moon_day_line.h"
#include "form/time_zones.h"
#include "reading/sign_table.h"

namespace orvane::cli {
namespace {

// The panel's paragraphs are separated by CR LF; a terminal wants LF alone.
std::string UnixLines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// The birth date's Moon day: the date, the signs at 00:00 and 23:59 and
// each change with the first clock minute in the new sign.
nlohmann::ordered_json MoonDayJson(const MoonDay& day) {
  std::array<char, 16> date{};
  std::snprintf(date.data(), date.size(), "%04d-%02d-%02d", day.year, day.month, day.day);
  nlohmann::ordered_json changes = nlohmann::ordered_json::array();
  for (const MoonDayChange& change : day.changes) {
    nlohmann::ordered_json entry;
    entry["localTime"] = ClockText(change.minuteOfDay);
    entry["from"] = change.from;
    entry["to"] = change.to;
    changes.push_back(std::move(entry));
  }
  nlohmann::ordered_json j;
  j["date"] = date.data();
  j["signAtStart"] = day.signAtStart;
  j["signAtEnd"] = day.signAtEnd;
  j["changes"] = std::move(changes);
  return j;
}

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

constexpr auto kReplaceInvalidUtf8 = nlohmann::json::error_handler_t::replace;

nlohmann::ordered_json ReadingObject(const Sign& sign) {
  nlohmann::ordered_json reading;
  reading["name"] = sign.name;
  reading["keyPhrase"] = sign.keyPhrase;
  reading["bodyPart"] = sign.bodyPart;
  reading["symbol"] = sign.symbol;
  reading["element"] = sign.element;
  reading["rulingPlanet"] = sign.rulingPlanet;
  reading["quality"] = sign.quality;
  reading["moonText"] = sign.moonText;
  reading["interpretation"] = Interpretation(sign);
  reading["pictureKey"] = sign.pictureKey;
  return reading;
}

// The reading object of each sign on one line. Its long texts are the same
// for every chart of the sign, so they are escaped once, not once a row.
const std::string& CompactReading(const Sign& sign) {
  static const std::array<std::string, kSigns.size()> kLines = [] {
    std::array<std::string, kSigns.size()> lines;
    for (std::size_t k = 0; k < kSigns.size(); ++k) {
      lines[k] = ReadingObject(kSigns[k]).dump(-1, ' ', false, kReplaceInvalidUtf8);
    }
    return lines;
  }();
  return kLines[static_cast<std::size_t>(&sign - kSigns.data())];
}

}  // namespace

bool RecordedReading::SetResultText(int index, std::string_view text) {
  if (index < 0 || index >= kResultLabels) return false;
  results_[static_cast<std::size_t>(index)] = text;
  ++written_;
  return true;
}

bool RecordedReading::SetInterpretation(std::string_view text) {
  interpretation_ = text;
  ++written_;
  return true;
}

bool RecordedReading::SetPicture(int /*entry*/) {
  ++written_;
  return true;
}

std::string TextReport(const RecordedReading& reading, const AtlasPlace* place) {
  std::string out;
  if (place != nullptr) out += "Place              " + PlaceLabel(*place) + "\n";
  for (std::size_t i = 0; i < kResultHeadings.size(); ++i) {
    std::string heading(kResultHeadings[i]);
    heading.resize(19, ' ');
    out += heading;
    out += UnixLines(reading.results()[i]);
    out += '\n';
  }
  out += "\nInterpretation\n";
  out += UnixLines(reading.interpretation());
  out += '\n';
  return out;
}

std::string JsonReport(const FindSession& session, const ClockDetails& clock, const AtlasPlace* place,
                       int indent) {
  const Sign* sign = FindSign(session.strSignCode);
  if (sign == nullptr) return {};
  const ChartState& c = session.chart;
  const MoonChart& m = session.moon;

  nlohmann::ordered_json j;
  j["strBirthName"] = c.strBirthName;
  j["signCode"] = session.strSignCode;
  j["intZoneShiftHours"] = c.intZoneShiftHours;
  j["intZoneShiftMinutes"] = c.intZoneShiftMinutes;
  if (session.birthClock) {
    const LocalTimeResolution& used = *session.birthClock;
    j["zoneId"] = session.zoneId;
    j["utcOffsetSeconds"] = used.used.utcOffsetSeconds;
    j["zoneAbbreviation"] = used.used.abbreviation;
    j["localTimeKind"] = LocalTimeKindName(used.kind);
    if (used.other && clock.alternativeSignCode) {
      j["alternative"] = {{"utcOffsetSeconds", used.other->utcOffsetSeconds},
                          {"signCode", *clock.alternativeSignCode}};
    } else {
      j["alternative"] = nullptr;
    }
  } else {
    // A list entry: its offset with the daylight-saving hour, always unique.
    j["zoneId"] = nullptr;
    j["utcOffsetSeconds"] =
        -(3600 * c.intZoneShiftHours + 60 * c.intZoneShiftMinutes + c.intZoneShiftSeconds) +
        (c.bDaylightSaving != kFalse ? 3600 : 0);
    j["zoneAbbreviation"] = clock.listAbbreviation;
    j["localTimeKind"] = LocalTimeKindName(LocalTimeKind::Unique);
    j["alternative"] = nullptr;
  }
  j["dblUT"] = c.dblUT;
  j["dblJulianDay"] = c.dblJulianDay;
  j["dblCenturies"] = c.dblCenturies;
  j["dblMidheaven"] = c.dblMidheaven;
  j["dblAscendant"] = c.dblAscendant;
  j["strAscendant"] = c.strAscendant;
  j["strMidheaven"] = c.strMidheaven;
  j["strAyanamsa"] = c.strAyanamsa;
  j["strMoonPosition"] = c.strMoonPosition;
  j["dblMoonLongitude"] = m.dblMoonLongitude;
  j["dblTopoMoonLongitude"] = m.dblTopoMoonLongitude;
  j["strTopoMoonPosition"] = m.strTopoMoonPosition;
  j["strMoonNakshatra"] = m.strMoonNakshatra;
  j["strTopoNakshatra"] = m.strTopoNakshatra;
  j["strDashaAtBirth"] = m.strDashaAtBirth;
  j["strTopoDashaAtBirth"] = m.strTopoDashaAtBirth;
  j["strNextDasha"] = m.strNextDasha;
  j["strTopoNextDasha"] = m.strTopoNextDasha;
  j["strDashaShift"] = m.strDashaShift;
  j["strDashaNow"] = m.strDashaNow;
  j["strTopoDashaNow"] = m.strTopoDashaNow;
  j["strMoonRashi"] = m.strMoonRashi;
  j["astrChartNames"] = c.astrChartNames;
  j["astrChartPositions"] = c.astrChartPositions;
  j["place"] = place != nullptr ? PlaceObject(*place) : nlohmann::ordered_json(nullptr);
  j["moonDay"] = MoonDayJson(session.moonDay);
  // "reading" comes last. Shortest text that reads back to the same double;
  // UTF-8 kept as it is.
  if (indent < 0) {
    std::string line = j.dump(-1, ' ', false, kReplaceInvalidUtf8);
    line.pop_back();  // the closing brace
    line += ",\"reading\":";
    line += CompactReading(*sign);
    line += "}\n";
    return line;
  }
  j["reading"] = ReadingObject(*sign);
  return j.dump(indent, ' ', false, kReplaceInvalidUtf8) + "\n";
}

std::string ZoneList() {
  std::string out;
  for (int i = 0; i < kTimeZoneCount; ++i) {
    std::string position = std::to_string(i);
    position.insert(0, 2 - std::min<std::size_t>(2, position.size()), ' ');
    out += position;
    out += "  ";
    out += kTimeZones[static_cast<std::size_t>(i)].text;
    out += '\n';
  }
  return out;
}

}  // namespace orvane::cli
