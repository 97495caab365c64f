/*
 * Gives today's date from the local calendar, and UTC seconds from the system clock.
 */
#include "chart/clock.h"

#include <ctime>

namespace orvane {

CivilDate SystemClock::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

long long Clock::UtcSeconds() const {
  const CivilDate today = Today();
  constexpr long long kSecondsPerDay = 86400;
  return DaysFromCivil(today.year, today.month, today.day) * kSecondsPerDay;
}

long long SystemClock::UtcSeconds() const { return static_cast<long long>(std::time(nullptr)); }

}  // namespace orvane
