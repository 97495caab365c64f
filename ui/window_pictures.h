#pragma once
// The main window's pictures: the side picture, the sign's picture of the
// reading, the Moon at birth and the Moon's day. Each is drawn for the
// screen's pixel density, again when the window moves to a screen of
// another density, and at print resolution for paper and PDF.

#include <QObject>
#include <QPixmap>
#include <QString>
#include <array>
#include <optional>
#include <utility>

#include "moon/moon_day.h"

class QLabel;
class QWidget;

namespace orvane {

class MoonDayStrip;
class MoonPicture;
struct ReadingPictures;

// What the Moon's pictures show of one reading.
struct MoonAtBirth {
  double illuminatedFraction = 0;
  bool litOnTheRight = true;
  MoonDay day;
  std::optional<int> birthMinute;  // the birth's minute of the day; nothing when the time is unknown
  // A birth time range's first and last minute of the day; nothing without.
  std::optional<std::pair<int, int>> range;
};

class WindowPictures final : public QObject {
 public:
  // The widgets that show the pictures, all children of `window`.
  struct Widgets {
    QLabel* side = nullptr;           // Picture1
    QLabel* sign = nullptr;           // imgSign
    MoonPicture* moon = nullptr;      // imgMoon
    QLabel* moonLine = nullptr;       // lblMoonPhase
    MoonDayStrip* moonDay = nullptr;  // imgMoonDay
  };

  WindowPictures(QWidget& window, Widgets widgets);

  // The sign's picture; `entry` counts from 1 as the image list does. False
  // for an entry out of range or a picture that cannot be drawn.
  bool ShowSign(int entry);
  // The Moon at birth with its line, and the Moon's day strip described by
  // the Moon day's line.
  void ShowMoon(const MoonAtBirth& moon, const QString& moonLine);
  void ShowMoonDay(const MoonAtBirth& moon, const QString& dayLine);

  // The sign's picture and the Moon's two, for paper and PDF.
  ReadingPictures Printed() const;

  // The window has been shown: the side picture is drawn just after, so that
  // drawing it never delays the window, and every picture is drawn again
  // when the window moves to a screen of another pixel density.
  void WindowShown();

 private:
  // Draws again what needs the window's present pixel density.
  void Redraw();
  QPixmap SignPicture(int entry, QSize box) const;

  QWidget& window_;
  Widgets widgets_;
  // The image list: the twelve sign pictures, entry i + 1 at position i,
  // each drawn when it is first shown.
  std::array<QPixmap, 12> IMG;
  int shownPicture_ = 0;  // the entry in imgSign; 0 before any
  MoonAtBirth moon_;
};

}  // namespace orvane
