/*
 * Keeps the state behind the birthplace-clock entry of the zone list and turns each form change
 * into the offset line and daylight-saving box the window shows. Update checks whether that entry
 * is selected, keeps the user's own tick so it can be given back when a list entry returns, and
 * looks up the clock of the place in use, using a cached nearest-zone lookup for coordinates typed
 * by hand. It then stores that clock's zone and place name. Complete writes the stored zone and
 * kept fold into a form, and Ambiguity and Note name the place that the last Update stored.
 */
#include "form/birthplace_clock_view.h"

#include "form/birth_clock.h"
#include "form/time_zones.h"
#include "reading/sign_table.h"

namespace orvane {
namespace {

// FindSign gives null for a code the table lacks, and that case reads "no sign" rather than
// failing.
std::string SignNameOf(const std::string& code) {
  const Sign* sign = FindSign(code);
  return sign != nullptr ? std::string(sign->name) : std::string("no sign");
}

}  // namespace

void BirthplaceClockView::DaylightSavingToggled(bool checked) {
  // While the birthplace clock drives the box, its tick is the database's, so a toggle then must
  // not overwrite the user's remembered choice.
  if (!showingBirthplaceClock_) userDaylightSaving_ = checked;
}

void BirthplaceClockView::Complete(BirthForm& form) const {
  if (form.zonePosition != kBirthplaceClockPosition) return;
  form.zoneId = zoneId_;
  form.fold = keptFold_;
  form.daylightSaving = false;
}

std::optional<NearZone> BirthplaceClockView::NearestZone(double latitude, double longitudeEast) {
  // The atlas is asked again only when the point differs from the last one asked (exact
  // comparison), so repeated updates for the same coordinates reuse the answer.
  if (!lastNearest_ || lastNearest_->latitude != latitude || lastNearest_->longitudeEast != longitudeEast) {
    lastNearest_ = NearestAnswer{latitude, longitudeEast, nearest_(latitude, longitudeEast)};
  }
  return lastNearest_->zone;
}

BirthplaceClockShown BirthplaceClockView::Update(BirthForm form, const PlaceBoxes& shown) {
  BirthplaceClockShown view;
  // A renamed place: the line says what Find will do about it.
  const std::string renamed = RenamedPlaceLine(place_, shown.names);
  // The renamed-place line fills the shortened text and the tooltip, with nothing kept after it;
  // when no renaming is pending, all three are empty.
  view.offsetLine = {renamed, {}, renamed};
  if (form.zonePosition != kBirthplaceClockPosition) {
    // A list entry: the box is the user's again.
    if (showingBirthplaceClock_) {
      showingBirthplaceClock_ = false;
      // The box is sent only on the switch away from the birthplace clock, enabled again with the
      // user's tick; otherwise the optional stays empty and the box is left as it is.
      view.box = DaylightSavingBox{true, userDaylightSaving_};
    }
    return view;
  }
  showingBirthplaceClock_ = true;
  // The box is disabled and unticked until a clock resolves; its tick is then set further down
  // from the offset in use.
  view.box = DaylightSavingBox{false, false};

  // The chosen place's clock, or that of the atlas place nearest to the
  // coordinates shown.
  const auto clock =
      ClockOfPlaceInUse(place_, shown,
                        nearest_ ? NearestZoneFinder([this](double latitude, double longitudeEast) {
                          return NearestZone(latitude, longitudeEast);
                        })
                                 : NearestZoneFinder());
  zoneId_ = clock ? clock->zoneId : std::string();
  placeName_ = clock ? clock->placeName : std::string();
  // The zone and place are stored even here, so ZoneId and PlaceName follow the place before it is
  // settled.
  if (!renamed.empty()) return view;  // no clock until the place is settled

  // The form is on the birthplace position here, so Complete gives it the new zone and kept fold
  // before the clock is resolved.
  Complete(form);
  // A clock found without a place name is shown by its zone id.
  const std::string place = placeName_.empty() ? zoneId_ : placeName_;
  const auto resolved = ResolveBirthClock(ReadBirth(form));
  if (!resolved) {
    // A zone whose file was refused explains the failure with the reader's reason; any other
    // failure shows the plain pick-a-place line.
    if (const auto refused = RefusedZoneFileOf(zoneId_)) {
      view.offsetLine = {place, ": zone file refused: " + refused->reason,
                         place + ": the zone file " + refused->path + " is refused: " + refused->reason};
    } else {
      view.offsetLine = {{}, std::string(kNoBirthplaceClockLine), {}};
    }
    return view;
  }
  // The tick mirrors whether the offset in use is a daylight-saving one.
  view.box->checked = resolved->used.isDst;
  // A long place name is shortened, never the offset.
  const std::string offset = ": " + DescribeOffset(resolved->used);
  view.offsetLine = {place, offset, place + offset};
  return view;
}

std::optional<AmbiguousClockTime> BirthplaceClockView::Ambiguity(const BirthData& birth) const {
  if (birth.timeUnknown) return std::nullopt;  // the reading is for noon, which no clock skips or repeats
  const auto resolved = ResolveBirthClock(birth);
  // Only a time with a second possible reading counts; a resolution with none is not ambiguous.
  if (!resolved || !resolved->other) return std::nullopt;

  AmbiguousClockTime ambiguity;
  ambiguity.resolution = *resolved;
  const std::string usedCode = SignCodeForOffset(birth, resolved->used.utcOffsetSeconds);
  const std::string otherCode = SignCodeForOffset(birth, resolved->other->utcOffsetSeconds);
  ambiguity.usedReading = DescribeClockReading(birth, resolved->used);
  ambiguity.otherReading = DescribeClockReading(birth, *resolved->other);
  // When both offsets give the same sign, no question is asked and only the note's outcome is
  // filled.
  if (usedCode == otherCode) {
    ambiguity.sameSignOutcome = "the Moon was in " + SignNameOf(usedCode) + " either way";
  } else {
    ambiguity.question =
        ClockQuestion(*resolved, birth, placeName_, SignNameOf(usedCode), SignNameOf(otherCode));
  }
  return ambiguity;
}

std::string BirthplaceClockView::Answer(const AmbiguousClockTime& ambiguity, int answer, BirthData& birth) {
  const bool other = answer != kUsedReadingAnswer;
  // Choosing the other reading flips the fold; the returned text uses the resolution's other
  // reading, which was worked out before the flip.
  if (other) birth.fold = birth.fold == Fold::Earlier ? Fold::Later : Fold::Earlier;
  return "read as " +
         DescribeClockReading(birth, other ? *ambiguity.resolution.other : ambiguity.resolution.used);
}

ClockNoteTexts BirthplaceClockView::Note(const AmbiguousClockTime& ambiguity, const BirthData& birth,
                                         std::string_view outcome) const {
  // The second note passes an empty place name, for when naming the place would need a second
  // line.
  return {ClockNote(ambiguity.resolution, birth, placeName_, outcome),
          ClockNote(ambiguity.resolution, birth, {}, outcome)};
}

std::string BirthplaceClockView::ExplainRefusal(const FormMessage& refusal, const BirthForm& form) {
  // Only the birthplace-clock message, for a form that uses that clock and has a refused zone
  // file, gets the longer text; everything else passes through unchanged.
  if (refusal.text == kMsgBirthplaceClock && UsesBirthplaceClock(form)) {
    if (const auto refused = RefusedZoneFileOf(form.zoneId)) {
      return "The birthplace's clock cannot be read: the zone file " + refused->path +
             " is refused: " + refused->reason + ". Please choose a zone from the list.";
    }
  }
  return std::string(refusal.text);
}

}  // namespace orvane
