/*
 * Gives the program's icon from the bundled resource when it exists, and otherwise builds one from
 * a crescent drawn at several sizes.
 */
#include "shell/program_icon.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orvane {
namespace {

constexpr auto kIconResource = ":/assets/icons/256x256/orvane.png";

QPixmap DrawnCrescent(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  QPainterPath disc;
  // The disc is inset by 8% of the size on each side. The bite is a smaller circle shifted right
  // and up, so subtracting it leaves a crescent along the left and lower edge.
  disc.addEllipse(QRectF(0.08 * s, 0.08 * s, 0.84 * s, 0.84 * s));
  QPainterPath bite;
  bite.addEllipse(QRectF(0.30 * s, 0.02 * s, 0.76 * s, 0.76 * s));
  painter.fillPath(disc.subtracted(bite), QColor(255, 224, 128));
  return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
  if (QFile::exists(QString::fromLatin1(kIconResource))) return QIcon(QString::fromLatin1(kIconResource));
  QIcon icon;
  // Each size is drawn at its own resolution, so the icon holds a separate pixmap for each one.
  for (const int size : {16, 32, 48, 64, 256}) icon.addPixmap(DrawnCrescent(size));
  return icon;
}

}  // namespace orvane
