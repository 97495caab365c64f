/*
 * Draws SVG resources through Qt's svg image reader into centred, transparent canvases, and reads
 * PNG resources without format detection. PictureAtDensity uses a build-time PNG only for ratios
 * of exactly 1 or 2, and otherwise draws the SVG.
 */
#include "ui/vector_picture.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace orvane {

QImage RenderVectorImage(const QString& resource, QSize box, qreal ratio) {
  if (box.isEmpty() || ratio <= 0) return {};
  // Qt's SVG image plug-in draws the picture: the SVG library is loaded the
  // first time a picture is drawn, not with the program.
  QImageReader reader(resource, "svg");
  const QSize natural = reader.size();
  if (natural.isEmpty()) return {};

  // The pixel count is rounded up; for example, a 153 by 256 box at ratio 1.5 gives a 230 by 384
  // canvas.
  const QSize pixels(static_cast<int>(std::ceil(box.width() * ratio)),
                     static_cast<int>(std::ceil(box.height() * ratio)));
  const QSize drawing = natural.scaled(pixels, Qt::KeepAspectRatio);
  reader.setScaledSize(drawing);
  const QImage picture = reader.read();
  if (picture.isNull()) return {};

  QImage canvas(pixels, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  // Integer division puts an odd leftover pixel on the right or bottom.
  painter.drawImage(QPoint((pixels.width() - drawing.width()) / 2, (pixels.height() - drawing.height()) / 2),
                    picture);
  painter.end();
  // With this ratio, the canvas measures box in device-independent pixels.
  canvas.setDevicePixelRatio(ratio);
  return canvas;
}

QPixmap RenderVectorPicture(const QString& resource, QSize box, qreal ratio) {
  return QPixmap::fromImage(RenderVectorImage(resource, box, ratio));
}

QString RenderedPictureResource(QStringView name, int ratio) {
  return QStringLiteral(":/assets/rendered/%1%2.png")
      .arg(name, ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio));
}

QImage ReadPngPicture(const QString& resource) {
  QImageReader reader(resource, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QPixmap PictureAtDensity(QStringView name, QSize box, qreal ratio) {
  for (const int drawn : {1, 2}) {
    if (ratio != drawn) continue;
    QImage image = ReadPngPicture(RenderedPictureResource(name, drawn));
    // A null image has an empty size, so an unreadable bitmap also fails this check and falls back
    // to the SVG.
    if (image.size() != box * drawn) break;
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
  }
  return RenderVectorPicture(QStringLiteral(":/assets/%1.svg").arg(name), box, ratio);
}

}  // namespace orvane
