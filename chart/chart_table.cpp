/*
 * Assembles the chart state for one birth from the results of the earlier steps. ComputeChart runs
 * the planet step itself and copies the birth inputs into 16-bit number and flag fields. It copies
 * the time scale and angles unchanged and keeps the Earth's elements from the planet step.
 * MakeChartTable then cuts each long-form position, including the Moon's and the two angles', to
 * its short form for the fourteen table rows.
 */
#include "chart/chart_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "chart/position_text.h"
#include "chart/text.h"

namespace orvane {
namespace {

// The fourteen rows from the long-form texts of the bodies, the Moon and the
// two angles; row 1 is the Moon.
ChartTable MakeChartTable(const Planets& planets, std::string_view moonPosition, std::string_view ascendant,
                          std::string_view midheaven) {
  // Reads the long-form text of one element slot; every caller passes a kSlot constant, all of
  // which lie within 0..8.
  const auto planet = [&planets](int slot) -> std::string_view {
    return planets.positions[static_cast<std::size_t>(slot)];
  };
  // Each row's name and the long-form text its position is cut from; the
  // planets are named as the element table names them.
  struct Row {
    std::string_view name;
    std::string_view position;
  };
  // Rows run in chart order, not slot order: the Sun from slot 2 comes first, then the Moon, then
  // Mercury from slot 0.
  const std::array<Row, kChartRows> rows{{
      {PlanetName(kSlotSun), planet(kSlotSun)},
      {"Moon", moonPosition},
      {PlanetName(kSlotMercury), planet(kSlotMercury)},
      {PlanetName(kSlotVenus), planet(kSlotVenus)},
      {PlanetName(kSlotMars), planet(kSlotMars)},
      {PlanetName(kSlotJupiter), planet(kSlotJupiter)},
      {PlanetName(kSlotSaturn), planet(kSlotSaturn)},
      {PlanetName(kSlotUranus), planet(kSlotUranus)},
      {PlanetName(kSlotNeptune), planet(kSlotNeptune)},
      {PlanetName(kSlotPluto), planet(kSlotPluto)},
      {"Ascendant", ascendant},
      {"Midheaven", midheaven},
      {"Rahu", planets.rahu},
      {"Ketu", planets.ketu},
  }};
  ChartTable table;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    table.names[row] = std::string(rows[row].name);
    // A long text such as 5° 12' 30" Ari becomes 05 Ari 12; a text without a degree sign, such as
    // an empty node text, leaves the row's position empty.
    table.positions[row] = ShortPosition(rows[row].position);
  }
  return table;
}

}  // namespace

ChartState ComputeChart(std::string_view name, const BirthMoment& moment, const ChartAngles& angles,
                        std::string_view moonPosition) {
  const Planets planets = ComputePlanets(moment);
  const BirthInputs& birth = moment.birth;
  const UniversalTime& ut = angles.time;
  // Narrows to the 16-bit fields by saturating rather than wrapping: a year of 40000 is stored as
  // 32767.
  const auto field = [](int value) { return static_cast<std::int16_t>(std::clamp(value, -32768, 32767)); };

  ChartState chart;
  chart.strBirthName = std::string(name);
  chart.intZoneShiftHours = field(birth.shiftHours);
  chart.intZoneShiftMinutes = field(birth.shiftMinutes);
  chart.intZoneShiftSeconds = field(birth.shiftSeconds);
  chart.intBirthMonth = field(birth.month);
  chart.intBirthDay = field(birth.day);
  chart.intBirthYear = field(birth.year);
  chart.intBirthHour = field(birth.hour);
  chart.intBirthMinute = field(birth.minute);
  // The magnitudes are stored apart from the signed shifts: a shift of -5 hours gives 5 here.
  chart.intZoneHours = field(std::abs(birth.shiftHours));
  chart.intZoneMinutes = field(std::abs(birth.shiftMinutes));
  chart.intLongDeg = field(birth.place.longDeg);
  chart.intLongMin = field(birth.place.longMin);
  chart.intLatDeg = field(birth.place.latDeg);
  chart.intLatMin = field(birth.place.latMin);
  chart.bLongEast = birth.place.east ? kTrue : kFalse;
  chart.bLatSouth = birth.place.south ? kTrue : kFalse;
  chart.bDaylightSaving = birth.daylightSaving ? kTrue : kFalse;

  chart.dblLocalHour = ut.dblLocalHour;
  chart.dblZone = ut.dblZone;
  chart.dblLongitude = ut.dblLongitude;
  chart.dblLatitude = ut.dblLatitude;
  chart.dblUT = ut.dblUT;
  chart.dblJulianDay = ut.dblJulianDay;
  chart.dblCenturies = angles.centuries;
  // The text keeps the sign, the field its size.
  chart.dblAyanamsa = std::fabs(angles.ayanamsa);
  chart.strAyanamsa = angles.ayanamsaText;
  chart.dblLongitudeShift = kLongitudeShift;
  chart.dblRAMC = angles.ramc;
  chart.dblObliquity = angles.obliquity;
  chart.dblMidheaven = angles.midheaven;
  chart.dblAscendant = angles.ascendant;
  chart.strAscendant = angles.ascendantText;
  chart.strMidheaven = angles.midheavenText;

  // The planet step keeps the Earth's elements, the last body's longitude
  // and the tolerance it solved Kepler's equation to.
  const OrbitalElements& earth = planets.earth;
  chart.dblSemiMajorAxis = earth.dblSemiMajorAxis;
  chart.dblEccentricity = earth.dblEccentricity;
  chart.dblInclination = earth.dblInclination;
  chart.dblNodeLongitude = earth.dblNodeLongitude;
  chart.dblPerihelionLongitude = earth.dblPerihelionLongitude;
  chart.dblMeanLongitude = earth.dblMeanLongitude;
  chart.dblKeplerTolerance = kKeplerTolerance;
  // The planet loop ends at slot 8, so this is Pluto's longitude in degrees.
  chart.dblPlanetLongitude = planets.lastLongitude;
  for (int slot = 0; slot < kPlanetSlots; ++slot) {
    chart.astrPlanetNames[static_cast<std::size_t>(slot)] = std::string(PlanetName(slot));
  }
  chart.astrPlanetPositions = planets.positions;
  chart.strRahu = planets.rahu;
  chart.strKetu = planets.ketu;

  // The Moon text is kept whole here and is also cut to the short form for row 1 of the table.
  chart.strMoonPosition = std::string(moonPosition);
  ChartTable table = MakeChartTable(planets, moonPosition, angles.ascendantText, angles.midheavenText);
  // The table is local and not read again, so its strings are moved rather than copied.
  chart.astrChartNames = std::move(table.names);
  chart.astrChartPositions = std::move(table.positions);
  return chart;
}

}  // namespace orvane
