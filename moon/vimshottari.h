#pragma once
// Lunar mansions (nakshatras) and Vimshottari periods (dashas). The 27
// mansions split the ecliptic from tropical 0 degrees into equal spans of
// 13° 20'; mansion i belongs to lord i mod 9. The nine lords' periods follow
// each other in a fixed cycle of 120 years; a year is 365.25 days and a
// month 30 days. Day numbers are on the scale of JulianDayNumber.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "chart/calendar.h"
#include "chart/text.h"
#include "chart/translation.h"

namespace orvane {

inline constexpr int kLordCount = 9;

// The nine period lords in the order of the cycle, each with the length of
// its period in years; the lengths add up to 120.
struct PeriodLord {
  std::string_view abbrev;  // two letters
  std::int16_t years;
  std::string_view name;  // "Ketu"
};

// clang-format off
inline constexpr std::array<PeriodLord, kLordCount> kPeriodLords{{
  {"Ke",  7, QT_TRANSLATE_NOOP("Lord", "Ketu")},     // descending lunar node
  {"Ve", 20, QT_TRANSLATE_NOOP("Lord", "Venus")},
  {"Su",  6, QT_TRANSLATE_NOOP("Lord", "Sun")},
  {"Mo", 10, QT_TRANSLATE_NOOP("Lord", "Moon")},
  {"Ma",  7, QT_TRANSLATE_NOOP("Lord", "Mars")},
  {"Ra", 18, QT_TRANSLATE_NOOP("Lord", "Rahu")},     // ascending lunar node
  {"Ju", 16, QT_TRANSLATE_NOOP("Lord", "Jupiter")},
  {"Sa", 19, QT_TRANSLATE_NOOP("Lord", "Saturn")},
  {"Me", 17, QT_TRANSLATE_NOOP("Lord", "Mercury")},
}};
// clang-format on

constexpr bool PeriodLordsAreWellFormed() {
  int years = 0;
  for (const PeriodLord& lord : kPeriodLords) {
    if (lord.abbrev.size() != 2) return false;
    years += lord.years;
  }
  return years == 120;
}
static_assert(PeriodLordsAreWellFormed(), "two-letter lords whose periods add up to 120 years");

// Lord k (0..8) is characters 2k+1..2k+2 (1-based) of this text,
// "KeVeSu...Me", joined from the table.
inline constexpr auto kDashaLordChars = JoinFixedWidth<2>(kPeriodLords, &PeriodLord::abbrev);
inline constexpr std::string_view strDashaLords{kDashaLordChars.data(), kDashaLordChars.size()};

constexpr std::array<std::int16_t, kLordCount> PeriodYears() {
  std::array<std::int16_t, kLordCount> years{};
  for (std::size_t k = 0; k < kPeriodLords.size(); ++k) years[k] = kPeriodLords[k].years;
  return years;
}

// Length of each lord's period in years, from the table.
inline constexpr std::array<std::int16_t, kLordCount> aintDashaYears = PeriodYears();

// clang-format off
inline constexpr std::array<std::string_view, 27> astrNakshatras{
    "Aswini",          //  0    0° 00' to  13° 20'  Ke
    "Bharani",         //  1   13° 20' to  26° 40'  Ve
    "Krittika",        //  2   26° 40' to  40° 00'  Su
    "Rohini",          //  3   40° 00' to  53° 20'  Mo
    "Mrigsira",        //  4   53° 20' to  66° 40'  Ma
    "Ardra",           //  5   66° 40' to  80° 00'  Ra
    "Punarvasu",       //  6   80° 00' to  93° 20'  Ju
    "Pushya",          //  7   93° 20' to 106° 40'  Sa
    "Aslesha",         //  8  106° 40' to 120° 00'  Me
    "Magha",           //  9  120° 00' to 133° 20'  Ke
    "Purbha Phalguni", // 10  133° 20' to 146° 40'  Ve
    "Uttara Phalguni", // 11  146° 40' to 160° 00'  Su
    "Hasta",           // 12  160° 00' to 173° 20'  Mo
    "Chitra",          // 13  173° 20' to 186° 40'  Ma
    "Swati",           // 14  186° 40' to 200° 00'  Ra
    "Vishakha",        // 15  200° 00' to 213° 20'  Ju
    "Anuradha",        // 16  213° 20' to 226° 40'  Sa
    "Jyeshtha",        // 17  226° 40' to 240° 00'  Me
    "Mula",            // 18  240° 00' to 253° 20'  Ke
    "P.Shadya",        // 19  253° 20' to 266° 40'  Ve
    "U.Shadya",        // 20  266° 40' to 280° 00'  Su
    "Shravana",        // 21  280° 00' to 293° 20'  Mo
    "Dhanishtha",      // 22  293° 20' to 306° 40'  Ma
    "Shatbisha",       // 23  306° 40' to 320° 00'  Ra
    "Purbha Phadra",   // 24  320° 00' to 333° 20'  Ju
    "Uttara Phadra",   // 25  333° 20' to 346° 40'  Sa
    "Revati",          // 26  346° 40' to 360° 00'  Me
};
// clang-format on

// The mansions as readers of today know them, in the order of astrNakshatras:
// the names the window, the copied and the printed reading show. The chart's
// own fields keep the spellings above.
inline constexpr std::array<std::string_view, 27> kNakshatraReadingNames{
    QT_TRANSLATE_NOOP("Nakshatra", "Ashwini"),
    QT_TRANSLATE_NOOP("Nakshatra", "Bharani"),
    QT_TRANSLATE_NOOP("Nakshatra", "Krittika"),
    QT_TRANSLATE_NOOP("Nakshatra", "Rohini"),
    QT_TRANSLATE_NOOP("Nakshatra", "Mrigashira"),
    QT_TRANSLATE_NOOP("Nakshatra", "Ardra"),
    QT_TRANSLATE_NOOP("Nakshatra", "Punarvasu"),
    QT_TRANSLATE_NOOP("Nakshatra", "Pushya"),
    QT_TRANSLATE_NOOP("Nakshatra", "Ashlesha"),
    QT_TRANSLATE_NOOP("Nakshatra", "Magha"),
    QT_TRANSLATE_NOOP("Nakshatra", "Purva Phalguni"),
    QT_TRANSLATE_NOOP("Nakshatra", "Uttara Phalguni"),
    QT_TRANSLATE_NOOP("Nakshatra", "Hasta"),
    QT_TRANSLATE_NOOP("Nakshatra", "Chitra"),
    QT_TRANSLATE_NOOP("Nakshatra", "Swati"),
    QT_TRANSLATE_NOOP("Nakshatra", "Vishakha"),
    QT_TRANSLATE_NOOP("Nakshatra", "Anuradha"),
    QT_TRANSLATE_NOOP("Nakshatra", "Jyeshtha"),
    QT_TRANSLATE_NOOP("Nakshatra", "Mula"),
    QT_TRANSLATE_NOOP("Nakshatra", "Purva Ashadha"),
    QT_TRANSLATE_NOOP("Nakshatra", "Uttara Ashadha"),
    QT_TRANSLATE_NOOP("Nakshatra", "Shravana"),
    QT_TRANSLATE_NOOP("Nakshatra", "Dhanishta"),
    QT_TRANSLATE_NOOP("Nakshatra", "Shatabhisha"),
    QT_TRANSLATE_NOOP("Nakshatra", "Purva Bhadrapada"),
    QT_TRANSLATE_NOOP("Nakshatra", "Uttara Bhadrapada"),
    QT_TRANSLATE_NOOP("Nakshatra", "Revati"),
};

inline constexpr double kDaysPerYear = 365.25;
inline constexpr double kCycleDays = 120 * kDaysPerYear;  // 43830, all nine periods

// The two-letter abbreviation of lord k; lord numbers are cyclic, so any k
// is taken modulo 9.
std::string_view DashaLord(int k);

// The lord's name for its two-letter abbreviation ("Ke" gives "Ketu"); the
// text itself when it is no lord's.
std::string_view LordName(std::string_view abbrev);

// The name of mansion i; empty outside 0..26 (a longitude of 360 gives 27).
std::string_view NakshatraName(int i);

// The name readers know mansion i by (kNakshatraReadingNames); empty outside
// 0..26.
std::string_view NakshatraReadingName(int i);

// The sub-period lord running inside the period of lord L when the fraction
// r (0 < r <= 1) of that period is still to run. The sub-periods start with
// L's own and take each lord's share of its years out of 120.
int SubPeriodLord(double r, int L);

// The sub-sub-period lord running at the same moment.
int SubSubPeriodLord(double r, int L);

// The Gregorian date of day number x, rounded to the nearest day number.
CivilDate PeriodDate(double x);

// "(M/D/Y) 10/10/2004": the date of PeriodDate(x).
std::string FormatPeriodDate(double x);

// "Ke/Ma/Sa": the lords of the period, sub-period and sub-sub-period running
// d days after the start of a period of lord L. d is taken modulo the
// 120-year cycle, so any number of whole cycles before or after is the same.
std::string PeriodLordsOnDay(double d, int L);

// The same text written into `text`, in the storage it already has.
void WritePeriodLordsOnDay(double d, int L, std::string& text);

// The periods that follow from the Moon's longitude x (degrees, 0..360) for a
// birth on day number N (the whole day number; the time of day is not added).
struct BirthPeriods {
  std::string_view nakshatra;  // mansion of x
  int lord = 0;                // L, lord of the period running at birth
  double remaining = 1;        // r, fraction of that period still to run
  double periodEnd = 0;        // P, day number on which the birth period ends
  int nextLord = 0;            // lord of the period starting at P
  std::string dashaAtBirth;    // "Sa/Ra/Ju"
  std::string nextDasha;       // "Me/Me  (M/D/Y) 10/10/2004"
};
BirthPeriods BirthReckoning(double x, double N);

// The same periods without their texts (dashaAtBirth and nextDasha empty).
BirthPeriods BirthPeriodNumbers(double x, double N);

// The two texts of `periods` written into the given strings, in the storage
// they already have: what BirthReckoning writes into dashaAtBirth and
// nextDasha.
void WriteBirthPeriodTexts(const BirthPeriods& periods, std::string& dashaAtBirth, std::string& nextDasha);

// How far apart the geocentric and topocentric reckonings put the end of the
// birth period, as "1 year 7 days" or "2 year 2 month(s) 9 days". When the
// two fall under different lords the gap is counted across the period
// boundary.
std::string DashaShift(const BirthPeriods& geocentric, const BirthPeriods& topocentric);

// The same text written into `text`, in the storage it already has.
void WriteDashaShift(const BirthPeriods& geocentric, const BirthPeriods& topocentric, std::string& text);

}  // namespace orvane
