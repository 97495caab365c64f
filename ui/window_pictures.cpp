/*
 * Keeps the main window's pictures in step with its pixel density and with the reading shown. Sign
 * pictures are drawn from SVG into IMG when first shown and redrawn when their ratio no longer
 * matches the window's. The last MoonAtBirth is kept so that Printed can draw all three pictures
 * at print resolution. WindowShown connects screen changes to Redraw and queues the first Redraw,
 * which draws the side picture.
 */
#include "ui/window_pictures.h"

#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "reading/sign_table.h"
#include "ui/moon_pictures.h"
#include "ui/qt_text.h"
#include "ui/reading_printout.h"
#include "ui/vector_picture.h"

namespace orvane {
namespace {

constexpr int kPrintedPicturePixels = 440;  // about 1000 dpi across the printed picture's width

// Entries count from 1 and file names from 0, so entry 1 reads signs/0.svg.
QString SignResource(int entry) { return QStringLiteral(":/assets/signs/%1.svg").arg(entry - 1); }

}  // namespace

WindowPictures::WindowPictures(QWidget& window, Widgets widgets)
    : QObject(&window), window_(window), widgets_(widgets) {}

bool WindowPictures::ShowSign(int entry) {
  if (entry < 1 || entry > static_cast<int>(IMG.size())) return false;
  QPixmap& picture = IMG[static_cast<std::size_t>(entry - 1)];
  // A cached picture is reused only while its ratio equals the window's.
  if (picture.isNull() || picture.devicePixelRatio() != window_.devicePixelRatioF()) {
    picture = SignPicture(entry, widgets_.sign->size());
  }
  if (picture.isNull()) return false;
  widgets_.sign->setPixmap(picture);
  widgets_.sign->setAccessibleName(FromUtf8(kSigns[static_cast<std::size_t>(entry - 1)].name) +
                                   QStringLiteral(" emblem"));
  shownPicture_ = entry;
  return true;
}

void WindowPictures::ShowMoon(const MoonAtBirth& moon, const QString& moonLine) {
  // Only ShowMoon updates moon_, so Printed's day strip follows the last ShowMoon, not
  // ShowMoonDay.
  moon_ = moon;
  widgets_.moonLine->setText(moonLine);
  widgets_.moon->SetMoon(moon.illuminatedFraction, moon.litOnTheRight);
  widgets_.moon->setAccessibleDescription(moonLine);
}

void WindowPictures::ShowMoonDay(const MoonAtBirth& moon, const QString& dayLine) {
  widgets_.moonDay->SetDay(moon.day, moon.birthMinute, moon.range);
  widgets_.moonDay->setAccessibleDescription(dayLine);
}

QPixmap WindowPictures::SignPicture(int entry, QSize box) const {
  return RenderVectorPicture(SignResource(entry), box, window_.devicePixelRatioF());
}

ReadingPictures WindowPictures::Printed() const {
  ReadingPictures pictures;
  if (shownPicture_ > 0) {
    // The print picture is drawn at ratio 1, whatever the screen's density.
    pictures.sign = RenderVectorPicture(SignResource(shownPicture_),
                                        QSize(kPrintedPicturePixels, kPrintedPicturePixels), 1.0)
                        .toImage();
  }
  // Drawn at four times their size on paper, about 400 dpi.
  constexpr qreal kPrintedRatio = 4;
  // At ratio 4, the 48 by 48 picture is 192 device pixels on a side.
  pictures.moon = MoonImage(moon_.illuminatedFraction, moon_.litOnTheRight, QSize(48, 48), kPrintedRatio);
  QFont font;
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(11);
  pictures.moonDay =
      MoonDayImage(moon_.day, moon_.birthMinute, kMoonDayPrintedSize, kPrintedRatio, font, Qt::black);
  return pictures;
}

void WindowPictures::Redraw() {
  const qreal ratio = window_.devicePixelRatioF();
  QLabel* side = widgets_.side;
  // The side picture is drawn only when it is missing or was drawn for another density.
  if (side != nullptr && (side->pixmap().isNull() || side->pixmap().devicePixelRatio() != ratio)) {
    side->setPixmap(PictureAtDensity(u"decor", side->size(), ratio));
  }
  if (shownPicture_ > 0) ShowSign(shownPicture_);
}

void WindowPictures::WindowShown() {
  if (QWindow* handle = window_.windowHandle(); handle != nullptr) {
    // UniqueConnection keeps repeated calls from connecting Redraw twice.
    connect(handle, &QWindow::screenChanged, this, &WindowPictures::Redraw, Qt::UniqueConnection);
  }
  // The zero-delay timer runs Redraw once control is back in the event loop.
  QTimer::singleShot(0, this, &WindowPictures::Redraw);
}

}  // namespace orvane
