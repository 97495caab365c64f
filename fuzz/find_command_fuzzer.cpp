// Builds an input form from the fuzz input and runs the form checks and the
// Find command on it. The lists hold only their own items, so the month, day,
// year, hour, minute and zone are drawn from them (zone -1: nothing
// selected); the text boxes take any bytes, as a paste could bring.
//
// Checked on every run:
//   - ParseBirth refuses exactly what ValidateBirthData refuses, with the
//     same message;
//   - an accepted form always yields one of the twelve sign codes, with its
//     reading document, and no double of the
//     result is NaN or infinite.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "chart/clock.h"
#include "form/birth_form.h"
#include "form/find_command.h"
#include "form/time_zones.h"
#include "reading/reading_panel.h"
#include "reading/sign_table.h"

namespace {

using namespace orvane;

constexpr std::size_t kLongestText = 40;

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "\nBROKEN PROMISE: %s\n", what);
  __builtin_trap();
}

bool AllFinite(const FindResult& s) {
  const ChartState& c = s.chart;
  const MoonChart& m = s.moon;
  for (const double v : {c.dblLocalHour,
                         c.dblZone,
                         c.dblLongitude,
                         c.dblLatitude,
                         c.dblUT,
                         c.dblJulianDay,
                         c.dblCenturies,
                         c.dblAyanamsa,
                         c.dblRAMC,
                         c.dblObliquity,
                         c.dblMidheaven,
                         c.dblAscendant,
                         c.dblMeanLongitude,
                         c.dblPlanetLongitude,
                         m.dblUT,
                         m.dblJulianDay,
                         m.dblMoonCenturies,
                         m.dblMoonSiderealTime,
                         m.dblMoonObliquity,
                         m.dblMoonLongitude,
                         m.dblMoonRA,
                         m.dblMoonDecl,
                         m.dblTopoMoonLongitude}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  BirthForm form;
  form.monthIndex = in.ConsumeIntegralInRange(0, 11);
  form.day = std::to_string(in.ConsumeIntegralInRange(1, 31));
  form.year = std::to_string(in.ConsumeIntegralInRange(kFirstBirthYear, kLastBirthYear));
  form.hour = std::to_string(in.ConsumeIntegralInRange(0, 23));
  form.minute = std::to_string(in.ConsumeIntegralInRange(0, 59));
  // The list's zones, nothing selected, or the birthplace's clock of one of
  // a few zones with local mean time, half hours, skipped days and war time
  // (and one that does not exist).
  form.zonePosition = in.ConsumeIntegralInRange(-1, kBirthplaceClockPosition);
  if (form.zonePosition == kBirthplaceClockPosition) {
    constexpr std::array<const char*, 6> kZones = {"Europe/London",       "Europe/Amsterdam",
                                                   "Pacific/Apia",        "America/Sao_Paulo",
                                                   "Australia/Lord_Howe", "Mars/Olympus"};
    form.zoneId = kZones[in.ConsumeIntegralInRange<std::size_t>(0, kZones.size() - 1)];
    form.fold = in.ConsumeBool() ? Fold::Later : Fold::Earlier;
  }
  form.east = in.ConsumeBool();
  form.south = in.ConsumeBool();
  form.daylightSaving = in.ConsumeBool();
  const CivilDate today{in.ConsumeIntegralInRange(1901, 2100), in.ConsumeIntegralInRange(1, 12),
                        in.ConsumeIntegralInRange(1, 28)};
  form.lonDeg = in.ConsumeRandomLengthString(kLongestText);
  form.lonMin = in.ConsumeRandomLengthString(kLongestText);
  form.latDeg = in.ConsumeRandomLengthString(kLongestText);
  form.latMin = in.ConsumeRandomLengthString(kLongestText);
  form.name = in.ConsumeRemainingBytesAsString();

  const auto checked = ValidateBirthData(form);
  const auto parsed = ParseBirth(form);
  const auto* refused = std::get_if<FormMessage>(&parsed);
  if (checked.has_value() != (refused != nullptr)) Broken("the reader and the checks disagree");
  if (refused != nullptr) {
    if (refused->text != checked->text || refused->focus != checked->focus) {
      Broken("the reader and the checks give different messages");
    }
    return 0;
  }
  const FindResult session = Find(std::get<BirthData>(parsed), today);
  const Sign* sign = FindSign(session.strSignCode);
  if (sign == nullptr) Broken("an accepted form gave no sign code");
  if (!session.reading || session.reading->pictureKey != sign->pictureKey) {
    Broken("the reading shows another sign");
  }
  if (!AllFinite(session)) Broken("a NaN or infinity in the result");
  return 0;
}
