#pragma once
// Today's date comes through this interface so that tests and the chart
// command's --today option can fix it.

namespace orvane {

struct CivilDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual CivilDate Today() const = 0;
};

// The computer's local calendar date.
class SystemClock final : public Clock {
 public:
  CivilDate Today() const override;
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(CivilDate date) : date_(date) {}
  CivilDate Today() const override { return date_; }

 private:
  CivilDate date_;
};

}  // namespace orvane
