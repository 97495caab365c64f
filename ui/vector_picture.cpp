#include "ui/vector_picture.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace orvane {

QPixmap RenderVectorPicture(const QString& resource, QSize box, qreal ratio) {
  if (box.isEmpty() || ratio <= 0) return {};
  QSvgRenderer renderer(resource);
  if (!renderer.isValid()) return {};

  QSizeF drawing = renderer.viewBoxF().size();
  if (drawing.isEmpty()) drawing = QSizeF(renderer.defaultSize());
  if (drawing.isEmpty()) return {};
  drawing.scale(QSizeF(box), Qt::KeepAspectRatio);
  const QRectF target((box.width() - drawing.width()) / 2, (box.height() - drawing.height()) / 2,
                      drawing.width(), drawing.height());

  QPixmap pixmap(static_cast<int>(std::ceil(box.width() * ratio)),
                 static_cast<int>(std::ceil(box.height() * ratio)));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  renderer.render(&painter, target);
  return pixmap;
}

}  // namespace orvane
