#include "form/find_command.h"

#include "chart/chart_table.h"
#include "chart/time_scale.h"
#include "form/time_zones.h"
#include "reading/sign_table.h"

namespace orvane {
namespace {

std::int16_t Magnitude(std::int16_t v) {
  return static_cast<std::int16_t>(v < 0 ? -v : v);  // the table's shifts lie within +-13 h
}

}  // namespace

std::optional<std::string_view> SignCodeOfMoonRow(std::string_view row) {
  if (row.size() < 6) return std::nullopt;
  const std::string_view abbreviation = row.substr(3, 3);
  for (int k = 0; k < kSignCount; ++k) {
    if (SignAbbrev(k) == abbreviation) return kZodiac[static_cast<std::size_t>(k)].code;
  }
  return std::nullopt;
}

void StoreBirthForm(const BirthForm& form, ChartState& chart) {
  chart.strBirthName = form.name;
  Zone_Calculation(form.zonePosition, chart);
  chart.intBirthMonth = static_cast<std::int16_t>(form.monthIndex + 1);
  chart.intBirthDay = LeadingInt16(form.day);
  chart.intBirthYear = LeadingInt16(form.year);
  chart.intBirthHour = LeadingInt16(form.hour);
  chart.intBirthMinute = LeadingInt16(form.minute);
  chart.intZoneHours = Magnitude(chart.intZoneShiftHours);
  chart.intZoneMinutes = Magnitude(chart.intZoneShiftMinutes);
  chart.intLongDeg = LeadingInt16(form.lonDeg);
  chart.intLongMin = LeadingInt16(form.lonMin);
  chart.intLatDeg = LeadingInt16(form.latDeg);
  chart.intLatMin = LeadingInt16(form.latMin);
  chart.bLongEast = form.east ? kTrue : kFalse;
  chart.bLatSouth = form.south ? kTrue : kFalse;
  chart.bDaylightSaving = form.daylightSaving ? kTrue : kFalse;
}

std::optional<FormMessage> RunFindCommand(const BirthForm& form, FindSession& session,
                                          const Clock& clock, ReadingPanel& panel) {
  if (auto failed = ValidateBirthData(form)) return failed;

  StoreBirthForm(form, session.chart);
  ComputeChartAngles(session.chart);
  CalculateMoon(session.chart, session.moon, clock);
  ComputeChart(session.chart);

  if (const auto code = SignCodeOfMoonRow(session.chart.astrChartPositions[1])) {
    session.strSignCode = *code;
  }
  ShowMoonSignReading(session.strSignCode, panel);
  return std::nullopt;
}

}  // namespace orvane
