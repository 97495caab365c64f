#include "ui/program_icon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

#include "ui/vector_picture.h"

namespace orvane {
namespace {

// The drawn icon at the sizes the resources hold: window managers scale
// the nearest, and task switchers show it at 64 to 128 pixels. Each is
// decoded here, so that the icon holds the pictures themselves rather than
// file names to read again for every window.
constexpr std::array kIconResources{":/assets/icons/32x32/orvane.png", ":/assets/icons/128x128/orvane.png"};

QPixmap DrawnCrescent(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  QPainterPath disc;
  disc.addEllipse(QRectF(0.08 * s, 0.08 * s, 0.84 * s, 0.84 * s));
  QPainterPath bite;
  bite.addEllipse(QRectF(0.30 * s, 0.02 * s, 0.76 * s, 0.76 * s));
  painter.fillPath(disc.subtracted(bite), QColor(255, 224, 128));
  return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (const char* resource : kIconResources) {
    const QImage image = ReadPngPicture(QString::fromLatin1(resource));
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  if (!icon.isNull()) return icon;
  for (const int size : {16, 32, 48, 64, 256}) icon.addPixmap(DrawnCrescent(size));
  return icon;
}

}  // namespace orvane
