#pragma once
// Today's date comes through this interface so that tests and the chart
// command's --today option can fix it.

#include "chart/calendar.h"

namespace orvane {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual CivilDate Today() const = 0;
  // Seconds since 1970-01-01 00:00 UTC: by default midnight UTC of Today(),
  // so that a fixed date gives a fixed instant too.
  virtual long long UtcSeconds() const;
};

// The computer's local calendar date.
class SystemClock final : public Clock {
 public:
  CivilDate Today() const override;
  long long UtcSeconds() const override;
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(CivilDate date) : date_(date) {}
  CivilDate Today() const override { return date_; }

 private:
  CivilDate date_;
};

}  // namespace orvane
