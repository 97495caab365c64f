#pragma once
// The Moon as it looked at birth and the Moon's day as a 24-hour strip,
// drawn from shapes at whatever density they are painted at: on screen in
// their own widgets, sharp at any scale factor, and into images for the PDF
// and the printout.

#include <QFont>
#include <QImage>
#include <QWidget>
#include <optional>
#include <utility>

#include "moon/moon_day.h"
#include "moon/moon_phase.h"

class QPainter;

namespace orvane {

// Whether the lit part is on the right: a waxing Moon as seen from north of
// the equator, a waning one from south of it, where the sky is seen the
// other way up.
bool LitOnTheRight(bool waxing, bool southernSky);

// Paints the disc into the square `disc`: the dark part, and the lit part
// whose area is `illuminatedFraction` of the disc's, bounded by the limb and
// the terminator (a half ellipse); a thin rim just outside it.
void PaintMoon(QPainter& painter, const QRectF& disc, double illuminatedFraction, bool litOnRight);

// The strip's bar within the area it is painted into.
QRectF MoonDayBar(const QRectF& area, const QFont& font);

// Where minute 0..1440 of the day falls across the bar.
double MinuteX(const QRectF& bar, int minute);

// Paints the Moon's day into `area`: a bar under one line of labels,
// coloured by sign, each change marked in ChangeMarkColour and labelled with
// its clock time, the birth marked in BirthMarkColour and labelled with its
// time (nothing when `birthMinute` is empty), and each sign named over its
// stretch where there is room. Labels in `textColour`.
void PaintMoonDay(QPainter& painter, const QRectF& area, const MoonDay& day, std::optional<int> birthMinute,
                  const QFont& font, const QColor& textColour);

QColor ChangeMarkColour();
QColor BirthMarkColour();

// The colour of a sign's stretch of the strip ("AR".."PI"; grey for any
// other code).
QColor SignColour(std::string_view code);

// The pictures as images `size` pixels large (device-independent) at
// `ratio` device pixels each, on a transparent ground.
QImage MoonImage(double illuminatedFraction, bool litOnRight, QSize size, qreal ratio);
QImage MoonDayImage(const MoonDay& day, std::optional<int> birthMinute, QSize size, qreal ratio,
                    const QFont& font, const QColor& textColour);

// The Moon as it looked at birth.
class MoonPicture final : public QWidget {
  Q_OBJECT

 public:
  explicit MoonPicture(QWidget* parent = nullptr);
  void SetMoon(double illuminatedFraction, bool litOnRight);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double fraction_ = 0;
  bool litOnRight_ = true;
};

// The birth date's Moon day.
class MoonDayStrip final : public QWidget {
  Q_OBJECT

 public:
  explicit MoonDayStrip(QWidget* parent = nullptr);
  // `range`: the first and last minute of a birth time range, marked on
  // the bar; nothing for a single time.
  void SetDay(MoonDay day, std::optional<int> birthMinute,
              std::optional<std::pair<int, int>> range = std::nullopt);
  std::optional<std::pair<int, int>> Range() const { return range_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MoonDay day_;
  std::optional<int> birthMinute_;
  std::optional<std::pair<int, int>> range_;
};

}  // namespace orvane
