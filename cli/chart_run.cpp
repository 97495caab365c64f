#include "cli/chart_run.h"

#include "chart/clock.h"
#include "cli/chart_report.h"
#include "cli/place_options.h"
#include "form/birth_clock.h"
#include "form/birth_form.h"
#include "form/birthplace_choice.h"
#include "form/find_command.h"
#include "form/place_lookup.h"
#include "form/time_zones.h"
#include "reading/sign_table.h"

namespace orvane::cli {
ChartOutcome RunChart(const ChartArguments& given, ReportForm form, Atlas& atlas, ReadingLines* lines) {
  ChartArguments args = given;
  std::optional<AtlasPlace> place;
  if (args.place) {
    PlaceChoice choice = ResolvePlace(atlas, *args.place);
    if (!choice.place) return {false, std::move(choice.error)};
    place = std::move(choice.place);
    ApplyPlace(*place, args);
    // The place's own clock, unless a zone was given.
    if (!args.zoneGiven && args.tz.empty()) args.tz = PlaceZoneId(*place);
  }

  // The atlas is opened for --tz nearest only when that is asked for.
  const bool nearestWanted = args.tz == "nearest";
  if (nearestWanted && !atlas.Available()) return {false, "--tz nearest: " + std::string(atlas.Problem())};
  ParsedRequest parsed =
      ParseChartArguments(args, nearestWanted ? AtlasNearestZone(atlas) : NearestZoneFinder{});
  if (auto* refused = std::get_if<BirthRefusal>(&parsed)) {
    // The nearest place's row was found damaged: the atlas says so, not
    // that no place is near.
    if (nearestWanted && !atlas.Available()) return {false, "--tz nearest: " + std::string(atlas.Problem())};
    return {false, OptionMessage(*refused), std::move(*refused)};
  }
  const ChartRequest& request = std::get<ChartRequest>(parsed);

  const SystemClock systemClock;
  const FixedClock fixedClock(request.today.value_or(CivilDate{}));
  const Clock& clock = request.today ? static_cast<const Clock&>(fixedClock) : systemClock;
  const BirthData& birth = request.birth;
  ReadingContext context;
  context.language = given.language;
  if (place) context.place = BoxesForPlace(*place).names;
  context.documents = form == ReportForm::kText;
  const FindResult session = Find(birth, clock.Today(), context);
  constexpr std::string_view kNoSign = "the Moon's sign could not be determined";
  if (FindSign(session.strSignCode) == nullptr) return {false, std::string(kNoSign)};

  const AtlasPlace* usedPlace = place ? &*place : nullptr;
  if (form == ReportForm::kText) return {true, TextReport(session)};
  ClockDetails details;
  if (!UsesBirthplaceClock(birth) && birth.zonePosition >= 0 && birth.zonePosition < kTimeZoneCount) {
    details.listAbbreviation = kTimeZones[static_cast<std::size_t>(birth.zonePosition)].abbreviation;
  }
  if (session.birthClock && session.birthClock->other) {
    // The other offset's sign takes a second run of the computation; like
    // "signCode", it is the tropical sign.
    BirthData tropical = birth;
    tropical.zodiac = Zodiac::kTropical;
    details.alternativeSignCode = SignCodeForOffset(tropical, session.birthClock->other->utcOffsetSeconds);
  }
  std::string report = JsonReport(session, details, usedPlace, form == ReportForm::kJson ? 2 : -1, lines);
  if (report.empty()) return {false, std::string(kNoSign)};
  return {true, std::move(report)};
}

}  // namespace orvane::cli
