#include "moon/vimshottari.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "chart/angles.h"
#include "chart/calendar.h"
#include "chart/text.h"

namespace orvane {
namespace {

constexpr double kMansionMinutes = 800;  // 13° 20' of arc

// Lord numbers are mostly 0..8 already; only others take the division.
int WrapLord(int k) {
  if (k >= 0 && k < kLordCount) return k;
  k %= kLordCount;
  return k < 0 ? k + kLordCount : k;
}

int NextLord(int k) { return WrapLord(k + 1); }

double YearsOf(int k) { return aintDashaYears[static_cast<std::size_t>(WrapLord(k))]; }

// Each lord's share of the cycle, years / 120: the same correctly rounded
// quotient whether divided here or at run time.
constexpr std::array<double, kLordCount> CycleShares() {
  std::array<double, kLordCount> shares{};
  for (std::size_t k = 0; k < shares.size(); ++k) shares[k] = aintDashaYears[k] / 120.0;
  return shares;
}
constexpr std::array<double, kLordCount> kCycleShares = CycleShares();

double ShareOf(int k) { return kCycleShares[static_cast<std::size_t>(WrapLord(k))]; }

// "Sa/Ra/Ju" into `text`, laid out in place in the storage it already has:
// every lord has two letters (the table asserts it), so the text always has
// eight characters.
void WriteLordTriple(int period, int sub, int subSub, std::string& text) {
  constexpr std::size_t kLetters = 2;
  text.resize(3 * kLetters + 2);
  char* out = text.data();
  for (const int lord : {period, sub, subSub}) {
    if (out != text.data()) *out++ = '/';
    const std::string_view abbrev = DashaLord(lord);
    out = std::copy_n(abbrev.data(), kLetters, out);
  }
}

// Nearest whole number, halves to the even neighbour whatever the rounding
// mode.
double RoundHalfEven(double x) { return x - std::remainder(x, 1.0); }

// The walk through the sub-periods of lord L: the last lord j reached and the
// share c of L's period covered up to the end of j's sub-period.
struct SubPeriodWalk {
  int j;
  double c;
  double elapsed;  // e = 1 - r
};

SubPeriodWalk WalkSubPeriods(double r, int L) {
  SubPeriodWalk walk{WrapLord(L), 0.0, 1.0 - r};
  for (int pass = 0; pass < kLordCount; ++pass) {
    walk.c += ShareOf(walk.j);
    if (walk.c > walk.elapsed) return walk;
    walk.j = NextLord(walk.j);
  }
  // Only the last bits of c at the very end of a period get here; j is L.
  return walk;
}

}  // namespace

std::string_view DashaLord(int k) { return kPeriodLords[static_cast<std::size_t>(WrapLord(k))].abbrev; }

std::string_view LordName(std::string_view abbrev) {
  for (const PeriodLord& lord : kPeriodLords) {
    if (lord.abbrev == abbrev) return lord.name;
  }
  return abbrev;
}

std::string_view NakshatraName(int i) {
  if (i < 0 || i >= static_cast<int>(astrNakshatras.size())) return {};
  return astrNakshatras[static_cast<std::size_t>(i)];
}

std::string_view NakshatraReadingName(int i) {
  if (i < 0 || i >= static_cast<int>(kNakshatraReadingNames.size())) return {};
  return kNakshatraReadingNames[static_cast<std::size_t>(i)];
}

int SubPeriodLord(double r, int L) { return WalkSubPeriods(r, L).j; }

namespace {

// The sub-sub-period's lord, from the walk that found the sub-period's.
int SubSubPeriodLordAfter(const SubPeriodWalk& walk) {
  const double r2 = (walk.c - walk.elapsed) / ShareOf(walk.j);
  return SubPeriodLord(r2, walk.j);
}

// "Ke/Su/Mo": the lords of the period, sub-period and sub-sub-period at the
// share r of lord L's period still to run, into `text`.
void WriteLordsAt(double r, int L, std::string& text) {
  const SubPeriodWalk walk = WalkSubPeriods(r, L);
  WriteLordTriple(L, walk.j, SubSubPeriodLordAfter(walk), text);
}

}  // namespace

int SubSubPeriodLord(double r, int L) { return SubSubPeriodLordAfter(WalkSubPeriods(r, L)); }

namespace {

// "(M/D/Y) " and three numbers of at most 20 characters, with two slashes.
using PeriodDateBuffer = std::array<char, 8 + 3 * 20 + 2>;

// Writes "(M/D/Y) 3/1/2001" for the day number x into `buffer`; returns the
// text written.
std::string_view PutPeriodDate(double x, PeriodDateBuffer& buffer) {
  const CivilDate date = PeriodDate(x);
  constexpr std::string_view kLead = "(M/D/Y) ";
  std::size_t size = kLead.copy(buffer.data(), kLead.size());
  const auto put = [&buffer, &size](long long value) {
    size = static_cast<std::size_t>(
        std::to_chars(buffer.data() + size, buffer.data() + buffer.size(), value).ptr - buffer.data());
  };
  const auto slash = [&buffer, &size] {
    if (size < buffer.size()) buffer[size++] = '/';
  };
  put(date.month);
  slash();
  put(date.day);
  slash();
  put(date.year);
  return {buffer.data(), size};
}

}  // namespace

CivilDate PeriodDate(double x) {
  // Day numbers far outside any calendar are held to a range where the
  // calendar arithmetic cannot overflow.
  if (std::isnan(x)) x = 0;
  x = std::clamp(x, -1e12, 1e12);
  return CivilFromJulianDay(static_cast<long long>(std::floor(x + 0.5)));
}

std::string FormatPeriodDate(double x) {
  PeriodDateBuffer buffer;  // written before read
  return std::string(PutPeriodDate(x, buffer));
}

std::string PeriodLordsOnDay(double d, int L) {
  std::string text;
  WritePeriodLordsOnDay(d, L, text);
  return text;
}

void WritePeriodLordsOnDay(double d, int L, std::string& text) {
  // Whole cycles off in both directions, so that d lies in 0 to under one
  // cycle and the search below always stops inside it.
  d = ReduceBelowTurn(d, kCycleDays);

  int j = WrapLord(L);
  double c = 0;
  for (int pass = 0; pass < kLordCount; ++pass) {
    c += kDaysPerYear * YearsOf(j);
    if (c > d) break;
    j = NextLord(j);
  }
  const double r = (c - d) / (kDaysPerYear * YearsOf(j));
  WriteLordsAt(r, j, text);
}

BirthPeriods BirthPeriodNumbers(double x, double N) {
  BirthPeriods periods;
  double n = 60.0 * x / kMansionMinutes;  // in mansion spans
  periods.nakshatra = NakshatraName(n >= 0 && n < 28 ? static_cast<int>(n) : -1);

  // Whole rounds of nine mansions off. Below four rounds one subtraction of
  // 9, 18 or 27 gives exactly what fmod gives: n and the whole rounds lie
  // within a factor of two of each other, so the difference is exact.
  if (!std::isfinite(n)) n = 0;
  if (n >= 0 && n < 36.0) {
    const double rounds = n < 9.0 ? 0.0 : (n < 18.0 ? 9.0 : (n < 27.0 ? 18.0 : 27.0));
    n -= rounds;
  } else {
    n = std::fmod(n, 9.0);
  }
  if (n < 0) n += 9.0;
  if (n >= 9.0) n = 0;
  const double whole = std::floor(n);
  periods.lord = static_cast<int>(whole);
  periods.remaining = 1.0 - (n - whole);
  periods.periodEnd = N + kDaysPerYear * YearsOf(periods.lord) * periods.remaining;
  periods.nextLord = NextLord(periods.lord);
  return periods;
}

void WriteBirthPeriodTexts(const BirthPeriods& periods, std::string& dashaAtBirth, std::string& nextDasha) {
  WriteLordsAt(periods.remaining, periods.lord, dashaAtBirth);

  // "Me/Me  " and the date, laid out in place.
  PeriodDateBuffer buffer;  // written before read
  const std::string_view date = PutPeriodDate(periods.periodEnd, buffer);
  const std::string_view next = DashaLord(periods.nextLord);
  constexpr std::string_view kGap = "  ";
  nextDasha.resize(next.size() + 1 + next.size() + kGap.size() + date.size());
  char* out = std::copy(next.begin(), next.end(), nextDasha.data());
  *out++ = '/';
  out = std::copy(next.begin(), next.end(), out);
  out = std::copy(kGap.begin(), kGap.end(), out);
  std::copy(date.begin(), date.end(), out);
}

BirthPeriods BirthReckoning(double x, double N) {
  BirthPeriods periods = BirthPeriodNumbers(x, N);
  WriteBirthPeriodTexts(periods, periods.dashaAtBirth, periods.nextDasha);
  return periods;
}

std::string DashaShift(const BirthPeriods& geocentric, const BirthPeriods& topocentric) {
  std::string text;
  WriteDashaShift(geocentric, topocentric, text);
  return text;
}

void WriteDashaShift(const BirthPeriods& geocentric, const BirthPeriods& topocentric, std::string& text) {
  const int Lg = geocentric.lord;
  const int Lt = topocentric.lord;
  double s = RoundHalfEven(std::fabs(topocentric.periodEnd - geocentric.periodEnd));
  if (Lt != Lg) {
    // Only the second branch is rounded again; the first keeps the quarter
    // days of 365.25 and loses them when the days are written.
    if (Lg < Lt) {
      s = kDaysPerYear * YearsOf(Lt) - s;
    } else {
      s = RoundHalfEven(std::fabs(kDaysPerYear * YearsOf(Lg) - s));
    }
  }

  text.clear();
  const double years = std::floor(s / kDaysPerYear);
  if (years != 0) {
    AppendWholeNumber(years, text);
    text += " year ";
    s -= years * kDaysPerYear;
  }
  const double months = std::floor(s / 30.0);
  if (months != 0) {
    AppendWholeNumber(months, text);
    text += " month(s) ";
  }
  if (s >= 30.0) s = std::fmod(s, 30.0);  // whole months off, exactly
  AppendWholeNumber(std::floor(s), text);
  text += " days";
}

}  // namespace orvane
