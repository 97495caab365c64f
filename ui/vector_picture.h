#pragma once
// Pictures drawn from their vector sources at the pixel density of the screen
// they appear on, so that they stay sharp at any scale factor.

#include <QPixmap>
#include <QSize>
#include <QString>

namespace orvane {

// The SVG `resource` drawn into a pixmap that covers `box` device-independent
// pixels at `ratio` device pixels per pixel. The drawing keeps its own
// proportions, as large as fits and centred; the rest stays transparent. A
// null pixmap when the resource cannot be read or the box is empty.
QPixmap RenderVectorPicture(const QString& resource, QSize box, qreal ratio);

}  // namespace orvane
