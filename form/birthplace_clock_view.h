#pragma once
// The birthplace's clock as the main window shows it: the place in use and
// the clock it gives, the line under the zone frame, the daylight-saving box
// while that clock decides it, and the question and the note for a skipped
// or repeated clock time. The window only moves these texts and states into
// its widgets.

#include <optional>
#include <string>
#include <string_view>

#include "chart/clock.h"
#include "form/birth_form.h"
#include "form/birthplace_choice.h"
#include "tz/zone_clock.h"

namespace orvane {

// A line of the window that may lack room: `shortened` is cut at its end
// where it must be, `kept` follows it whole. The whole text is the tooltip.
struct FittedLine {
  std::string shortened;
  std::string kept;
  std::string toolTip;
};

// The daylight-saving box: whether the user may tick it, and its tick.
struct DaylightSavingBox {
  bool enabled = true;
  bool checked = false;
};

// What the form shows of the birthplace's clock after a change.
struct BirthplaceClockShown {
  FittedLine offsetLine;                 // under the zone frame
  std::optional<DaylightSavingBox> box;  // nothing: the box stays as it is
};

// A skipped or repeated clock time on the birthplace's clock.
struct AmbiguousClockTime {
  LocalTimeResolution resolution;
  // Empty when both readings give the same sign: nothing is asked.
  std::string question;
  // The answers offered, in this order: the reading in use, the other one.
  std::string usedReading;
  std::string otherReading;
  // The note's outcome when nothing is asked: "the Moon was in Leo either way".
  std::string sameSignOutcome;
};

// The note under the reading, naming the place, and without it for when
// naming it would take a second line.
struct ClockNoteTexts {
  std::string withPlace;
  std::string withoutPlace;
};

// The answer that keeps the reading in use (the other is 1).
inline constexpr int kUsedReadingAnswer = 0;

// "Pick the birthplace in the atlas to use its clock": the offset line when
// no clock is known.
inline constexpr std::string_view kNoBirthplaceClockLine =
    "Pick the birthplace in the atlas to use its clock";

class BirthplaceClockView {
 public:
  BirthplaceInUse& Place() { return place_; }
  const BirthplaceInUse& Place() const { return place_; }

  // Where coordinates typed by hand find their clock; empty without an atlas.
  void SetNearestZoneFinder(NearestZoneFinder finder) {
    nearest_ = std::move(finder);
    lastNearest_.reset();
  }

  // The daylight-saving box ticked or cleared: the user's own choice while
  // a list entry is shown, given back when one is shown again.
  void DaylightSavingToggled(bool checked);

  // The reading of a skipped or repeated time kept by a birth opened from
  // the list (Earlier for a birth typed anew); Find offers it first.
  void KeepFold(Fold fold) { keptFold_ = fold; }

  // A form read from the boxes, completed: on the birthplace's clock, its
  // zone and the fold kept, and no daylight-saving tick (the database's
  // offset includes it).
  void Complete(BirthForm& form) const;

  // After any change to the form (`form` as read from the boxes, `shown`
  // the place's boxes): which clock is in use, the offset line and the box.
  BirthplaceClockShown Update(BirthForm form, const PlaceBoxes& shown);

  // The zone and the place of the clock in use; empty without one.
  const std::string& ZoneId() const { return zoneId_; }
  const std::string& PlaceName() const { return placeName_; }

  // For a completed form with a clock time the birthplace's clock skipped
  // or repeated: the texts of the question; nothing otherwise.
  std::optional<AmbiguousClockTime> Ambiguity(const BirthData& birth) const;
  // The user's answer (kUsedReadingAnswer or the other): the other turns
  // the form's fold round. The note's outcome: "read as 01:30 BST (UTC+01:00)".
  static std::string Answer(const AmbiguousClockTime& ambiguity, int answer, BirthData& birth);
  ClockNoteTexts Note(const AmbiguousClockTime& ambiguity, const BirthData& birth,
                      std::string_view outcome) const;

  // The text of a message with which the form's checks refused a Find: for
  // a birthplace clock whose zone file is refused, the reader's reason in
  // place of the plain "not known"; any other text as it is.
  static std::string ExplainRefusal(const FormMessage& refusal, const BirthForm& form);

 private:
  BirthplaceInUse place_;
  NearestZoneFinder nearest_;
  // The atlas's answer for the last point asked: typing a place's name
  // leaves the coordinates, and so the answer, as they were.
  struct NearestAnswer {
    double latitude = 0;
    double longitudeEast = 0;
    std::optional<NearZone> zone;
  };
  std::optional<NearZone> NearestZone(double latitude, double longitudeEast);
  std::optional<NearestAnswer> lastNearest_;
  std::string zoneId_;     // the clock in use
  std::string placeName_;  // the place it belongs to
  bool userDaylightSaving_ = false;
  bool showingBirthplaceClock_ = false;
  Fold keptFold_ = Fold::Earlier;
};

}  // namespace orvane
