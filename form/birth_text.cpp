/*
 * Reads birth fields written as text into a BirthData, and stops at the first field whose text
 * does not parse or that clashes with another field. Small parsers (SplitText, IsDigits, IsWord)
 * sit under the readers for date, clock time, coordinates, time range and fold. Per-field helpers
 * turn a failed parse into a BirthRefusal that names the field. ReadBirthFields reads the fields
 * in a fixed order because later fields depend on earlier ones: tz needs dst and the coordinates,
 * and fold needs tz. ReadBirthText then passes the birth and its filled coordinate boxes to
 * CheckBirth, and maps the window's message back to a field and that field's text.
 */
#include "form/birth_text.h"

#include <algorithm>
#include <array>
#include <utility>

#include "chart/printable_text.h"
#include "chart/text.h"
#include "form/key_filters.h"
#include "form/time_zones.h"
#include "moon/sidereal_moon.h"

namespace orvane {

// Each pass takes the text up to the next separator. When find returns npos, substr(0, npos) takes
// the whole rest, so the last piece is always pushed before returning. An empty input gives one
// empty piece, and a trailing separator gives a trailing empty piece: "12:" yields "12" and "".
std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// Empty text passes only when least is 0. Callers pass npos as most when there is no upper bound,
// since every size is at most npos.
bool IsDigits(std::string_view text, std::size_t least, std::size_t most) {
  return text.size() >= least && text.size() <= most && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

// Only `text` is lowered under kAny, so `word` must already be in small letters: "YES" matches
// "yes", but no text can ever match a word that contains capitals.
bool IsWord(std::string_view text, std::string_view word, WordCase wordCase) {
  if (wordCase == WordCase::kExact) return text == word;
  return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(),
                                                  [](char a, char b) { return AsciiLower(a) == b; });
}

std::optional<CivilDate> ReadTextDate(std::string_view text) {
  // A leading or trailing '-' adds an empty piece, which fails IsDigits, so "-1992-04-12" is
  // refused.
  const auto parts = SplitText(text, '-');
  if (parts.size() != 3 || !IsDigits(parts[0], 4, 4) || !IsDigits(parts[1], 1, 2) ||
      !IsDigits(parts[2], 1, 2)) {
    return std::nullopt;
  }
  const CivilDate date{LeadingNumber(parts[0]), LeadingNumber(parts[1]), LeadingNumber(parts[2])};
  // This is a range check only. A month or day of 0, as in "1992-00-12", is refused here, while
  // "1992-02-31" passes on to the later check.
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return std::nullopt;
  return date;
}

std::optional<ClockTime> ReadTextClockTime(std::string_view text) {
  const auto parts = SplitText(text, ':');
  // Minutes need exactly two digits, so "5:3" is refused while "5:30" and "05:30" both read as
  // 5:30. A seconds part makes three pieces and is refused.
  if (parts.size() != 2 || !IsDigits(parts[0], 1, 2) || !IsDigits(parts[1], 2, 2)) return std::nullopt;
  const ClockTime time{LeadingNumber(parts[0]), LeadingNumber(parts[1])};
  if (time.hour > 23 || time.minute > 59) return std::nullopt;
  return time;
}

std::optional<TextCoordinate> ReadTextCoordinate(std::string_view text, char positive, char negative) {
  // Guards text.back() and the size - 1 below, which need at least one character.
  if (text.empty()) return std::nullopt;
  const char hemisphere = AsciiLower(text.back());
  // The last character is taken as the hemisphere letter and the rest must be two digit runs
  // around one colon: "77:13e" with E and W gives "77", "13" and negative false. Digit counts are
  // not limited here.
  const auto parts = SplitText(text.substr(0, text.size() - 1), ':');
  if ((hemisphere != AsciiLower(positive) && hemisphere != AsciiLower(negative)) || parts.size() != 2 ||
      !IsDigits(parts[0], 1, std::string_view::npos) || !IsDigits(parts[1], 1, std::string_view::npos)) {
    return std::nullopt;
  }
  // The degree and minute views point into `text`, so they are valid only while the caller's text
  // lives.
  return TextCoordinate{parts[0], parts[1], hemisphere == AsciiLower(negative)};
}

std::optional<BirthTimeRange> ReadTextTimeRange(std::string_view text) {
  // Each side of the '-' must be a whole clock time. The two times go to RangeFromTo in the order
  // written, so "22:30-01:15" passes 22:30 first.
  const auto parts = SplitText(text, '-');
  if (parts.size() != 2) return std::nullopt;
  const auto from = ReadTextClockTime(parts[0]);
  const auto to = ReadTextClockTime(parts[1]);
  if (!from || !to) return std::nullopt;
  return RangeFromTo(*from, *to);
}

std::optional<Fold> ReadFoldWord(std::string_view text, WordCase wordCase) {
  // Empty text reads as Earlier, so a fold field that is given but blank takes that offset instead
  // of being refused.
  if (text.empty() || IsWord(text, "earlier", wordCase)) return Fold::Earlier;
  if (IsWord(text, "later", wordCase)) return Fold::Later;
  return std::nullopt;
}

}  // namespace orvane

namespace orvane {
namespace {

// In the order of BirthField.
constexpr std::array<std::string_view, 13> kFieldNames = {"name",  "date",   "time",      "zone", "tz",
                                                          "fold",  "place",  "lon",       "lat",  "dst",
                                                          "today", "zodiac", "time_range"};

// A kText refusal always quotes its text in RefusalMessage, even when that text is empty.
BirthRefusal Refused(BirthField field, std::string_view text, std::string reason) {
  return {field, std::string(text), std::move(reason), RefusalKind::kText};
}

// A kClash refusal is shown by RefusalMessage as its reason alone, with no label or quoted text.
BirthRefusal Clash(BirthField field, std::string_view text, std::string_view reason) {
  return {field, std::string(text), std::string(reason), RefusalKind::kClash};
}

std::optional<BirthRefusal> ReadName(std::string_view text, BirthData& birth) {
  // A name goes through the same key filter as a name typed in the window. The filter's message
  // becomes a kWindowCheck refusal; otherwise birth.name takes the filtered text, which can differ
  // from `text`.
  FilteredText filtered = FilterInsertedUtf8(KeyFilter::Name, text);
  if (filtered.message) {
    return BirthRefusal{BirthField::Name, std::string(text), std::string(filtered.message->text),
                        RefusalKind::kWindowCheck};
  }
  birth.name = std::move(filtered.text);
  return std::nullopt;
}

std::optional<BirthRefusal> ReadDate(std::string_view text, BirthData& birth) {
  const auto date = ReadTextDate(text);
  if (!date) return Refused(BirthField::Date, text, "expected a date as YYYY-MM-DD");
  // The refusal builds its message from kFirstBirthYear and kLastBirthYear, so the message always
  // matches the limits tested.
  if (date->year < kFirstBirthYear || date->year > kLastBirthYear) {
    return Refused(BirthField::Date, text,
                   "the year must lie between " + std::to_string(kFirstBirthYear) + " and " +
                       std::to_string(kLastBirthYear));
  }
  // A day that the month does not have is the window's check.
  birth.date = *date;
  return std::nullopt;
}

std::optional<BirthRefusal> ReadTime(std::string_view text, BirthData& birth) {
  // A birth whose clock time is not known is read for noon, as the window's
  // "Birth time unknown" box has it.
  if (IsWord(text, kUnknownTime, WordCase::kAny)) {
    // Matched in any case, so "Unknown" works. birth.time is left as it was, and only timeUnknown
    // is set.
    birth.timeUnknown = true;
    return std::nullopt;
  }
  const auto time = ReadTextClockTime(text);
  if (!time)
    return Refused(BirthField::Time, text, "expected a clock time as HH:MM, 00:00 to 23:59, or unknown");
  birth.time = *time;
  return std::nullopt;
}

// Holds what differs between longitude and latitude, so that one ReadCoordinate serves both.
struct CoordinateForm {
  BirthField field;
  char positive;
  char negative;
  std::string_view example;
  std::size_t degreeDigits;  // the most that the window's boxes take
  std::size_t minuteDigits;
};

constexpr CoordinateForm kLongitudeForm{BirthField::Lon, 'E', 'W', "77:13E", kLonDegMaxLength,
                                        kLonMinMaxLength};
constexpr CoordinateForm kLatitudeForm{BirthField::Lat, 'N', 'S', "28:36N", kLatDegMaxLength,
                                       kLatMinMaxLength};

// D:MM followed by one of the two hemisphere letters; the ranges are the
// window's checks.
std::optional<BirthRefusal> ReadCoordinate(std::string_view text, const CoordinateForm& form,
                                           Coordinate& coordinate, bool& negative) {
  const auto read = ReadTextCoordinate(text, form.positive, form.negative);
  if (!read) {
    return Refused(form.field, text,
                   std::string("expected D:MM followed by ") + form.positive + " or " + form.negative +
                       ", e.g. " + std::string(form.example));
  }
  // The limits count characters, not value, so leading zeros count against them.
  if (read->degrees.size() > form.degreeDigits || read->minutes.size() > form.minuteDigits) {
    return Refused(form.field, text,
                   "at most " + std::to_string(form.degreeDigits) + " digits of degrees and " +
                       std::to_string(form.minuteDigits) + " of minutes");
  }
  // Both outputs are written only on success, so after a refusal the coordinate and its sign keep
  // their earlier values.
  coordinate = {LeadingNumber(read->degrees), LeadingNumber(read->minutes)};
  negative = read->negative;
  return std::nullopt;
}

// The birthplace's own clock, by zone id or as the zone of the atlas place
// nearest to the coordinates already read.
std::optional<BirthRefusal> ReadBirthplaceZone(std::string_view text, ZoneIds zoneIds,
                                               const NearestZoneFinder& nearest, bool haveCoordinates,
                                               BirthData& birth) {
  // zoneId starts as the text. "nearest" clears it, and it stays empty when no finder is given,
  // which leaves the clock to be found later.
  std::string zoneId(text);
  if (text == kNearestZone) {
    zoneId.clear();
    if (nearest) {
      if (!haveCoordinates) return Refused(BirthField::Tz, text, "needs --lon and --lat");
      // Signed decimal latitude: 28°36' S gives -(28 + 36/60) = -28.6.
      const double latitude =
          (birth.latitude.degrees + birth.latitude.minutes / 60.0) * (birth.south ? -1 : 1);
      const auto found = nearest(latitude, LongitudeEastOf(birth));
      if (!found) return Refused(BirthField::Tz, text, "no atlas place near these coordinates");
      // A found zone id is checked even under ZoneIds::kAsGiven. ZoneFileProblem supplies a
      // specific reason when it returns one; otherwise the generic wording is used.
      if (!IsKnownZone(found->zoneId)) {
        const std::string why = ZoneFileProblem(found->zoneId);
        return Refused(BirthField::Tz, text,
                       "the nearest atlas place, " + found->placeName + ", keeps the time zone " +
                           found->zoneId +
                           (why.empty() ? ", which the tz database does not know" : ": " + why));
      }
      zoneId = found->zoneId;
    }
  } else if (zoneIds == ZoneIds::kChecked && !IsKnownZone(zoneId)) {
    if (std::string why = ZoneFileProblem(zoneId); !why.empty()) return Refused(BirthField::Tz, text, why);
    return Refused(BirthField::Tz, text,
                   "unknown time zone; give an IANA id such as Europe/London, or nearest");
  }
  // A tz zone replaces any zone-list position with kBirthplaceClockPosition and turns daylight
  // saving off. This is why ReadBirthFields refuses dst=yes together with tz before calling here.
  birth.zoneId = std::move(zoneId);
  birth.zonePosition = kBirthplaceClockPosition;
  birth.daylightSaving = false;
  return std::nullopt;
}

// The field whose text the window's check is about.
BirthField FieldOf(const FormMessage& message) {
  // Maps the focus of the window's message to the field whose text the refusal quotes. Focuses on
  // other boxes fall through to the test below.
  switch (message.focus) {
    case FormField::Name:
      return BirthField::Name;
    case FormField::LonDeg:
    case FormField::LonMin:
      return BirthField::Lon;
    case FormField::LatDeg:
    case FormField::LatMin:
      return BirthField::Lat;
    case FormField::None:
    case FormField::City:
    case FormField::State:
    case FormField::Country:
      break;
  }
  // With no mapped focus, only the birthplace-clock message is put on tz; every other message is
  // reported against date.
  return message.text == kMsgBirthplaceClock ? BirthField::Tz : BirthField::Date;
}

std::optional<std::string_view> TextOf(const BirthText& text, BirthField field) {
  // Only fields that a window check can name return text. Other fields, and fields that were not
  // given, return nullopt, and the caller then quotes an empty text.
  switch (field) {
    case BirthField::Name:
      return text.name;
    case BirthField::Date:
      return text.date;
    case BirthField::Tz:
      return text.tz;
    case BirthField::Lon:
      return text.lon;
    case BirthField::Lat:
      return text.lat;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Indexes kFieldNames by the enum's value, so the array must keep the enum's order and length.
std::string_view FieldName(BirthField field) { return kFieldNames[static_cast<std::size_t>(field)]; }

std::string QuotedText(std::string_view text) {
  // A long text shows its first forty bytes or so, then "...".
  constexpr std::size_t kLongest = 43;
  // PrintableText is given the limit of 43, and the result is wrapped in single quotes.
  return '\'' + PrintableText(text, kLongest) + '\'';
}

std::string RefusalMessage(const BirthRefusal& refusal, std::string_view label) {
  if (refusal.kind == RefusalKind::kClash) return refusal.reason;
  std::string message(label);
  // Text is quoted for every kText refusal, but for a kWindowCheck refusal only when text exists.
  // That gives "lon: ..." when lon was not given.
  if (refusal.kind == RefusalKind::kText || !refusal.text.empty()) message += ' ' + QuotedText(refusal.text);
  return message + ": " + refusal.reason;
}

std::variant<bool, BirthRefusal> ReadYesNoText(std::string_view text) {
  if (IsWord(text, "yes", WordCase::kAny)) return true;
  if (IsWord(text, "no", WordCase::kAny)) return false;
  // The refusal is always filed under Dst, whichever field the caller reads with it.
  return Refused(BirthField::Dst, text, "expected yes or no");
}

std::variant<int, BirthRefusal> ReadZoneText(std::string_view text) {
  // All-digit text is always read as a position, never as an abbreviation. Any number of digits
  // passes this test, so the bound is checked against kTimeZoneCount.
  if (IsDigits(text, 1, std::string_view::npos)) {
    const int position = LeadingNumber(text);
    if (position < kTimeZoneCount) return position;
    return Refused(BirthField::Zone, text, "zone positions run from 0 to 70 (see --list-zones)");
  }
  std::vector<int> matches;
  for (int i = 0; i < kTimeZoneCount; ++i) {
    const std::string_view abbreviation = kTimeZones[static_cast<std::size_t>(i)].abbreviation;
    // Both sides are lowered before comparing, so "gmt" matches "GMT". Every entry is scanned, so
    // each entry with that abbreviation is collected.
    if (text.size() == abbreviation.size() &&
        std::equal(text.begin(), text.end(), abbreviation.begin(),
                   [](char a, char b) { return AsciiLower(a) == AsciiLower(b); })) {
      matches.push_back(i);
    }
  }
  if (matches.size() == 1) return matches.front();
  if (matches.empty()) {
    return Refused(BirthField::Zone, text, "no zone has this position or abbreviation (see --list-zones)");
  }
  std::string positions;
  // Joins the matching positions with commas, giving text like "3, 17" for two matches.
  for (const int i : matches) positions += (positions.empty() ? "" : ", ") + std::to_string(i);
  return Refused(BirthField::Zone, text,
                 "the abbreviation names several zones; give one of the positions " + positions);
}

ReadFields ReadBirthFields(const BirthText& text, ZoneIds zoneIds, const NearestZoneFinder& nearest) {
  ReadFields read;
  BirthData& birth = read.birth;
  // A birth with no date field still holds a date within the accepted years.
  birth.date = {kFirstBirthYear, 1, 1};
  // The lambda lets each field return its refusal at once, while `read.birth` keeps the fields
  // already stored. The order matters: time comes before time_range for their clash, and dst and
  // both coordinates come before tz.
  const auto fields = [&]() -> std::optional<BirthRefusal> {
    if (text.name) {
      if (auto refused = ReadName(*text.name, birth)) return refused;
    }
    if (text.date) {
      if (auto refused = ReadDate(*text.date, birth)) return refused;
    }
    if (text.time) {
      if (auto refused = ReadTime(*text.time, birth)) return refused;
    }
    if (text.timeRange) {
      if (text.time) {
        return Clash(BirthField::TimeRange, *text.timeRange, "time and time_range cannot both be given");
      }
      const auto range = ReadTextTimeRange(*text.timeRange);
      if (!range) {
        return Refused(BirthField::TimeRange, *text.timeRange,
                       "expected a range of clock times as HH:MM-HH:MM, 00:00 to 23:59");
      }
      birth.timeRange = *range;
      // The birth time is the range's first minute: firstMinute 1350 gives {22, 30}.
      birth.time = {range->firstMinute / 60, range->firstMinute % 60};
    }
    if (text.zone) {
      auto zone = ReadZoneText(*text.zone);
      // A refusal is moved out of the variant; past this line the int alternative is certain.
      if (auto* refused = std::get_if<BirthRefusal>(&zone)) return std::move(*refused);
      birth.zonePosition = std::get<int>(zone);
    }
    if (text.dst) {
      auto dst = ReadYesNoText(*text.dst);
      if (auto* refused = std::get_if<BirthRefusal>(&dst)) return std::move(*refused);
      birth.daylightSaving = std::get<bool>(dst);
    }
    // A missing coordinate leaves its boxes empty, as in the window, and the
    // window's checks name it.
    read.filled.lonDegrees = read.filled.lonMinutes = false;
    // A lon text overrides the named place's longitude, which is used only when lon is absent. A
    // negative place longitude means west.
    if (!text.lon && text.placeLongitude) {
      birth.longitude = {text.placeLongitude->degrees, text.placeLongitude->minutes};
      birth.east = !text.placeLongitude->negative;
      read.filled.lonDegrees = read.filled.lonMinutes = true;
    }
    if (text.lon) {
      bool west = false;
      if (auto refused = ReadCoordinate(*text.lon, kLongitudeForm, birth.longitude, west)) return refused;
      birth.east = !west;
      read.filled.lonDegrees = read.filled.lonMinutes = true;
    }
    read.filled.latDegrees = read.filled.latMinutes = false;
    if (!text.lat && text.placeLatitude) {
      birth.latitude = {text.placeLatitude->degrees, text.placeLatitude->minutes};
      birth.south = text.placeLatitude->negative;
      read.filled.latDegrees = read.filled.latMinutes = true;
    }
    if (text.lat) {
      // Latitude writes straight into birth.south, because its negative letter is S.
      if (auto refused = ReadCoordinate(*text.lat, kLatitudeForm, birth.latitude, birth.south))
        return refused;
      read.filled.latDegrees = read.filled.latMinutes = true;
    }
    // An empty tz counts as not given, both for the clashes below and for reading the zone.
    const std::string_view tz = text.tz.value_or("");
    if (!tz.empty()) {
      if (birth.daylightSaving) {
        return Clash(BirthField::Tz, tz,
                     "tz and dst=yes cannot both be given; tz's clock knows its own summer time");
      }
      if (text.zone) return Clash(BirthField::Tz, tz, "tz and zone cannot both be given");
      // Coordinates count as available only when both degree boxes were filled, from text or from
      // the named place.
      if (auto refused = ReadBirthplaceZone(tz, zoneIds, nearest,
                                            read.filled.lonDegrees && read.filled.latDegrees, birth))
        return refused;
    } else if (text.fold && !text.fold->empty()) {
      return Clash(BirthField::Fold, *text.fold, "fold requires tz");
    }
    if (text.fold) {
      const auto fold = ReadFoldWord(*text.fold, WordCase::kAny);
      if (!fold) return Refused(BirthField::Fold, *text.fold, "expected earlier or later");
      birth.fold = *fold;
    }
    if (text.zodiac) {
      const auto zodiac = ZodiacFromWord(*text.zodiac);
      if (!zodiac) return Refused(BirthField::Zodiac, *text.zodiac, "expected tropical or sidereal");
      birth.zodiac = *zodiac;
    }
    return std::nullopt;
  };
  // read.refusal holds the first refusal, if any, and read.birth keeps every field read before it.
  read.refusal = fields();
  return read;
}

std::variant<BirthData, BirthRefusal> ReadBirthText(const BirthText& text, const NearestZoneFinder& nearest) {
  ReadFields read = ReadBirthFields(text, ZoneIds::kChecked, nearest);
  if (read.refusal) return std::move(*read.refusal);
  // CheckBirth runs only once every field has been read. It gets the filled flags, so an empty
  // coordinate box is reported as the window would report it.
  if (const auto message = CheckBirth(read.birth, read.filled)) {
    const BirthField field = FieldOf(*message);
    // The refusal quotes the text of the field that the message is about, or nothing when that
    // field was not given.
    return BirthRefusal{field, std::string(TextOf(text, field).value_or("")), std::string(message->text),
                        RefusalKind::kWindowCheck};
  }
  return std::move(read.birth);
}

}  // namespace orvane
