// find_sweep: runs the Find command over many random births that the form
// accepts and checks every result.
//
//   find_sweep [BIRTHS [SEED]]      defaults: 1000000 births, seed 20261213
//
// Births are drawn uniformly: years 1901..2050, every valid day of every
// month, every hour and minute, all 71 zones, daylight saving on and off,
// longitudes 0°0'..179°59' East and West, latitudes 0°0'..89°59' North and
// South, and today's date (for the periods running now) anywhere in the same
// years. For each birth:
//   - the form passes its checks and the command returns no message;
//   - no double of the chart state or the Moon chart is NaN or infinite;
//   - the sign code is one of the twelve;
//   - strMoonPosition ends in the abbreviation of that sign, the Moon's
//     longitude lies in that sign's thirty degrees, and strMoonRashi names it;
//   - the panel got that sign's name and picture.
// Prints a summary with a digest of every field of every birth's chart state
// and Moon chart (bit patterns of the doubles, bytes of the texts), so that
// two builds can be compared birth for birth, and the first failures; exits 1
// when any birth failed.

#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "chart/calendar.h"
#include "chart/chart_state.h"
#include "chart/clock.h"
#include "form/birth_form.h"
#include "form/find_command.h"
#include "form/time_zones.h"
#include "moon/moon_chart.h"
#include "reading/reading_panel.h"
#include "reading/sign_table.h"

namespace orvane {
namespace {

constexpr std::uint64_t kDefaultBirths = 1'000'000;
constexpr std::uint64_t kDefaultSeed = 20261213;
// The sweep's years are the form's own year bounds, so every drawn year is one the form is meant
// to accept.
constexpr int kFirstYear = kFirstBirthYear;
constexpr int kLastYear = kLastBirthYear;
// Failures are still counted in full; only the first ten are printed, to keep the output short.
constexpr int kFailuresShown = 10;

// One seeded 64-bit Mersenne Twister feeds every draw, so the same seed gives the same births in
// the same order on any build that uses the same standard library.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : engine_(seed) {}
  // A fresh distribution per call with both ends included: Between(0, 23) yields one of 24 hours,
  // and Between(0, 1) is the coin.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  bool Coin() { return Between(0, 1) == 1; }

  // The day is drawn only after the year and month, within that month's length, so no impossible
  // date is produced; a February of a leap year can give 29.
  CivilDate Date() {
    const int year = Between(kFirstYear, kLastYear);
    const int month = Between(1, 12);
    return {year, month, Between(1, DaysInMonth(year, month))};
  }

 private:
  std::mt19937_64 engine_;
};

// The reference date for the periods running now is drawn apart from the birth date, so it can
// fall before the birth.
struct Birth {
  BirthForm form;
  CivilDate today;
};

// The order of the draws below fixes which random number feeds which field; reordering them
// changes every birth for a given seed, and so the digest.
Birth DrawBirth(Draw& draw) {
  Birth birth;
  BirthForm& form = birth.form;
  const CivilDate date = draw.Date();
  form.name = "SWEEP";
  // The form holds the month as a zero-based index while CivilDate counts from 1.
  form.monthIndex = date.month - 1;
  form.day = std::to_string(date.day);
  form.year = std::to_string(date.year);
  form.hour = std::to_string(draw.Between(0, 23));
  form.minute = std::to_string(draw.Between(0, 59));
  // Any position from 0 to kTimeZoneCount - 1, so every zone in the table can be drawn.
  form.zonePosition = draw.Between(0, kTimeZoneCount - 1);
  form.daylightSaving = draw.Coin();
  form.lonDeg = std::to_string(draw.Between(0, 179));
  form.lonMin = std::to_string(draw.Between(0, 59));
  form.east = draw.Coin();
  form.latDeg = std::to_string(draw.Between(0, 89));
  form.latMin = std::to_string(draw.Between(0, 59));
  form.south = draw.Coin();
  birth.today = draw.Date();
  return birth;
}

// Keeps what the reading wrote that the checks look at.
class LastReading final : public ReadingPanel {
 public:
  // Only entry 0, the sign's name, is kept; other result lines are accepted and dropped.
  bool SetResultText(int index, std::string_view text) override {
    if (index == 0) name = text;
    return true;
  }
  bool SetInterpretation(std::string_view) override { return true; }
  // The picture entry is stored as given; Check expects the sign's index plus one.
  bool SetPicture(int entry) override {
    picture = entry;
    return true;
  }

  std::string name;
  // Stays 0 when no picture was set, which never equals an index plus one.
  int picture = 0;
};

// Changes ASCII letters only; other bytes pass through unchanged.
std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// The name of the first double that is NaN or infinite, or nothing.
std::string_view FirstNonFinite(const ChartState& c, const MoonChart& m) {
  // The size must equal the number of entries: more entries fail to compile, and fewer would leave
  // trailing pairs with an empty name and 0.0, which always pass.
  const std::array<std::pair<std::string_view, double>, 34> fields{{
      {"dblLocalHour", c.dblLocalHour},
      {"dblZone", c.dblZone},
      {"dblLongitude", c.dblLongitude},
      {"dblLatitude", c.dblLatitude},
      {"dblUT", c.dblUT},
      {"dblJulianDay", c.dblJulianDay},
      {"dblCenturies", c.dblCenturies},
      {"dblAyanamsa", c.dblAyanamsa},
      {"dblLongitudeShift", c.dblLongitudeShift},
      {"dblRAMC", c.dblRAMC},
      {"dblObliquity", c.dblObliquity},
      {"dblMidheaven", c.dblMidheaven},
      {"dblAscendant", c.dblAscendant},
      {"dblSemiMajorAxis", c.dblSemiMajorAxis},
      {"dblEccentricity", c.dblEccentricity},
      {"dblInclination", c.dblInclination},
      {"dblNodeLongitude", c.dblNodeLongitude},
      {"dblPerihelionLongitude", c.dblPerihelionLongitude},
      {"dblMeanLongitude", c.dblMeanLongitude},
      {"dblKeplerTolerance", c.dblKeplerTolerance},
      {"dblPlanetLongitude", c.dblPlanetLongitude},
      {"moon.dblLocalHour", m.dblLocalHour},
      {"moon.dblZone", m.dblZone},
      {"moon.dblLongitude", m.dblLongitude},
      {"moon.dblLatitude", m.dblLatitude},
      {"moon.dblUT", m.dblUT},
      {"moon.dblJulianDay", m.dblJulianDay},
      {"moon.dblMoonCenturies", m.dblMoonCenturies},
      {"moon.dblMoonSiderealTime", m.dblMoonSiderealTime},
      {"moon.dblMoonObliquity", m.dblMoonObliquity},
      {"moon.dblMoonLongitude", m.dblMoonLongitude},
      {"moon.dblMoonRA", m.dblMoonRA},
      {"moon.dblMoonDecl", m.dblMoonDecl},
      {"moon.dblTopoMoonLongitude", m.dblTopoMoonLongitude},
  }};
  // Fields are tested in the listed order, so a chart field is named before any Moon field.
  for (const auto& [name, value] : fields) {
    if (!std::isfinite(value)) return name;
  }
  // An empty view means every field is finite; Check tests for emptiness.
  return {};
}

// FNV-1a over the fields' bytes, in a fixed order.
class Digest {
 public:
  // Hashing the bit pattern makes 0.0 and -0.0, or two NaNs with different payloads, count as
  // different results.
  void Add(double v) { AddWord(std::bit_cast<std::uint64_t>(v)); }
  void Add(std::int64_t v) { AddWord(static_cast<std::uint64_t>(v)); }
  void Add(std::string_view text) {
    // The length goes in first, so "ab" then "c" hashes differently from "a" then "bc".
    AddWord(text.size());
    for (const char c : text) AddByte(static_cast<unsigned char>(c));
  }
  template <std::size_t N>
  void Add(const std::array<std::string, N>& texts) {
    for (const std::string& text : texts) Add(std::string_view(text));
  }
  std::uint64_t value() const { return hash_; }

 private:
  void AddByte(unsigned char byte) {
    hash_ ^= byte;
    hash_ *= 0x100000001b3ULL;
  }
  void AddWord(std::uint64_t word) {
    // Bytes go least significant first whatever the host's byte order, so digests match across
    // machines.
    for (int i = 0; i < 8; ++i) AddByte(static_cast<unsigned char>(word >> (8 * i)));
  }
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// Called for every birth, refused ones included; a refused birth adds a default FindResult, so
// each birth adds exactly one entry.
void AddSession(Digest& d, const FindResult& s) {
  const ChartState& c = s.chart;
  for (const std::int16_t v :
       {c.intZoneShiftHours, c.intZoneShiftMinutes, c.intBirthMonth, c.intBirthDay, c.intBirthYear,
        c.intBirthHour, c.intBirthMinute, c.intZoneHours, c.intZoneMinutes, c.intLongDeg, c.intLongMin,
        c.intLatDeg, c.intLatMin, c.bLongEast, c.bLatSouth, c.bDaylightSaving}) {
    // Each short and flag is widened to 64 bits, so each adds eight bytes like a double.
    d.Add(std::int64_t{v});
  }
  for (const double v : {c.dblLocalHour,
                         c.dblZone,
                         c.dblLongitude,
                         c.dblLatitude,
                         c.dblUT,
                         c.dblJulianDay,
                         c.dblCenturies,
                         c.dblAyanamsa,
                         c.dblLongitudeShift,
                         c.dblRAMC,
                         c.dblObliquity,
                         c.dblMidheaven,
                         c.dblAscendant,
                         c.dblSemiMajorAxis,
                         c.dblEccentricity,
                         c.dblInclination,
                         c.dblNodeLongitude,
                         c.dblPerihelionLongitude,
                         c.dblMeanLongitude,
                         c.dblKeplerTolerance,
                         c.dblPlanetLongitude}) {
    d.Add(v);
  }
  for (const std::string_view t :
       {std::string_view(c.strBirthName), std::string_view(c.strAyanamsa), std::string_view(c.strAscendant),
        std::string_view(c.strMidheaven), std::string_view(c.strRahu), std::string_view(c.strKetu),
        std::string_view(c.strMoonPosition)}) {
    d.Add(t);
  }
  d.Add(c.astrPlanetNames);
  d.Add(c.astrPlanetPositions);
  d.Add(c.astrChartNames);
  d.Add(c.astrChartPositions);

  const MoonChart& m = s.moon;
  for (const double v : {m.dblLocalHour, m.dblZone, m.dblLongitude, m.dblLatitude, m.dblUT, m.dblJulianDay,
                         m.dblMoonCenturies, m.dblMoonSiderealTime, m.dblMoonObliquity, m.dblMoonLongitude,
                         m.dblMoonRA, m.dblMoonDecl, m.dblTopoMoonLongitude}) {
    d.Add(v);
  }
  // The Moon chart's strings are listed by pointer; strSignCode from the result closes the list.
  for (const std::string* t :
       {&m.strTopoMoonPosition, &m.strMoonNakshatra, &m.strTopoNakshatra, &m.strDashaAtBirth,
        &m.strTopoDashaAtBirth, &m.strNextDasha, &m.strTopoNextDasha, &m.strDashaShift, &m.strDashaNow,
        &m.strTopoDashaNow, &m.strMoonRashi, &s.strSignCode}) {
    d.Add(std::string_view(*t));
  }
}

bool EndsWith(std::string_view text, std::string_view tail) {
  // The size test comes first so that the subtraction in substr cannot wrap around.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// What is wrong with one computed birth; empty when nothing is.
std::string Check(const std::optional<FormMessage>& refused, const FindResult& s, const LastReading& panel) {
  // A refusal is reported first, then non-finite fields, both before the sign lookup, so a NaN is
  // named as such rather than as a bad sign.
  if (refused) return "the command refused the form: " + std::string(refused->text);
  if (const std::string_view field = FirstNonFinite(s.chart, s.moon); !field.empty()) {
    return std::string(field) + " is not finite";
  }
  const Sign* sign = FindSign(s.strSignCode);
  if (sign == nullptr) return "no valid sign code (\"" + s.strSignCode + "\")";
  // The sign's position in kSigns, 0 to 11, used for the abbreviation, the longitude band and the
  // picture.
  const int k = static_cast<int>(sign - kSigns.data());

  if (!EndsWith(s.chart.strMoonPosition, SignAbbrev(k))) {
    return "strMoonPosition \"" + s.chart.strMoonPosition + "\" does not end in " +
           std::string(SignAbbrev(k));
  }
  const double lambda = s.moon.dblMoonLongitude;
  // Written as a negated range so that NaN fails too; for k = 2 the longitude must lie from 60 up
  // to, but not including, 90 degrees.
  if (!(lambda >= 30.0 * k && lambda < 30.0 * (k + 1))) {
    return "dblMoonLongitude " + std::to_string(lambda) + " lies outside " + std::string(sign->name);
  }
  // The rashi text must begin with the sign's name followed by " (".
  const std::string rashiPrefix = std::string(sign->name) + " (";
  if (!s.moon.strMoonRashi.starts_with(rashiPrefix)) {
    return "strMoonRashi \"" + s.moon.strMoonRashi + "\" does not name " + std::string(sign->name);
  }
  // The panel must show the name in capitals and the picture entry one above the sign's index.
  if (panel.name != Upper(sign->name) || panel.picture != k + 1) {
    return "the panel shows \"" + panel.name + "\", picture " + std::to_string(panel.picture) + ", for " +
           std::string(sign->name);
  }
  return {};
}

void PrintBirth(std::uint64_t index, const Birth& b, std::string_view fault) {
  const BirthForm& f = b.form;
  // The fault is printed with an explicit length because a string_view need not end in a null
  // character.
  std::printf("birth %llu: %s-%02d-%s %s:%s zone %d%s lon %s:%s%c lat %s:%s%c today %d-%02d-%02d: %.*s\n",
              static_cast<unsigned long long>(index), f.year.c_str(), f.monthIndex + 1, f.day.c_str(),
              f.hour.c_str(), f.minute.c_str(), f.zonePosition, f.daylightSaving ? " dst" : "",
              f.lonDeg.c_str(), f.lonMin.c_str(), f.east ? 'E' : 'W', f.latDeg.c_str(), f.latMin.c_str(),
              f.south ? 'S' : 'N', b.today.year, b.today.month, b.today.day, static_cast<int>(fault.size()),
              fault.data());
}

bool ParseCount(const char* text, std::uint64_t& out) {
  const std::string_view s(text);
  // from_chars accepts only digits, so a sign, spaces or trailing characters, and an empty
  // argument, are all rejected.
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
  return error == std::errc{} && end == s.data() + s.size();
}

int Sweep(std::uint64_t births, std::uint64_t seed) {
  Draw draw(seed);
  std::array<std::uint64_t, kSignCount> perSign{};
  std::uint64_t failures = 0;
  Digest digest;

  const auto start = std::chrono::steady_clock::now();
  // Each birth gets a fresh panel and result, so nothing from one birth can leak into the next
  // one's checks.
  for (std::uint64_t i = 0; i < births; ++i) {
    const Birth birth = DrawBirth(draw);
    FindResult session;
    LastReading panel;
    std::optional<FormMessage> refused;
    auto parsed = ParseBirth(birth.form);
    // ParseBirth yields either the form's message or the parsed birth; only a parsed birth is
    // computed and shown.
    if (const auto* message = std::get_if<FormMessage>(&parsed)) {
      refused = *message;
    } else {
      session = Find(std::get<BirthData>(parsed), birth.today);
      ShowMoonSignReading(session.strSignCode, panel);
    }
    // Digested before checking, so failing births still shape the digest that two builds are
    // compared by.
    AddSession(digest, session);
    if (const std::string fault = Check(refused, session, panel); !fault.empty()) {
      // The post-increment prints failures 0 through 9, the first ten, while counting them all.
      if (failures++ < kFailuresShown) PrintBirth(i, birth, fault);
      continue;
    }
    // Check has already confirmed the sign code, so FindSign returns a sign here.
    ++perSign[static_cast<std::size_t>(FindSign(session.strSignCode) - kSigns.data())];
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  std::printf("births %llu, seed %llu, failures %llu, %.2f s (%.2f us per birth)\n",
              static_cast<unsigned long long>(births), static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(failures), elapsed.count(),
              births == 0 ? 0.0 : 1e6 * elapsed.count() / static_cast<double>(births));
  std::printf("per sign:");
  for (int k = 0; k < kSignCount; ++k) {
    // Only the first two characters of each sign's code are printed as its tag.
    std::printf(" %.*s %llu", 2, kSigns[static_cast<std::size_t>(k)].code.data(),
                static_cast<unsigned long long>(perSign[static_cast<std::size_t>(k)]));
  }
  std::printf("\ndigest %016llx\n", static_cast<unsigned long long>(digest.value()));
  // Exit 1 if any birth failed, 0 otherwise.
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
  std::uint64_t births = orvane::kDefaultBirths;
  std::uint64_t seed = orvane::kDefaultSeed;
  // More than two arguments, or one that is not a whole number, gets the usage text and exit 2,
  // apart from the sweep's failure code 1.
  if (argc > 3 || (argc > 1 && !orvane::ParseCount(argv[1], births)) ||
      (argc > 2 && !orvane::ParseCount(argv[2], seed))) {
    std::fprintf(stderr, "usage: find_sweep [BIRTHS [SEED]]\n");
    return 2;
  }
  return orvane::Sweep(births, seed);
}
