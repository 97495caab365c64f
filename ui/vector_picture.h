#pragma once
// Pictures drawn from their vector sources at the pixel density of the screen
// they appear on, so that they stay sharp at any scale factor.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringView>

namespace orvane {

// The SVG `resource` drawn into an image that covers `box` device-independent
// pixels at `ratio` device pixels per pixel. The drawing keeps its own
// proportions, as large as fits and centred; the rest stays transparent. A
// null image when the resource cannot be read or the box is empty. Needs no
// application object.
QImage RenderVectorImage(const QString& resource, QSize box, qreal ratio);

// The same as a pixmap whose device pixel ratio is `ratio`.
QPixmap RenderVectorPicture(const QString& resource, QSize box, qreal ratio);

// Where the build puts the bitmap drawn from ":/assets/<name>.svg" for
// `ratio` ("<name>.png", "<name>@2x.png"), whose content is exactly
// RenderVectorImage's for the picture's own size.
QString RenderedPictureResource(QStringView name, int ratio);

// The PNG `resource`, read by Qt's own PNG reader alone: a reader left to
// guess would load every image plug-in to ask each whether it knows the file.
// A null image when the resource cannot be read.
QImage ReadPngPicture(const QString& resource);

// The picture ":/assets/<name>.svg" for `box` at `ratio`: read from the bitmap
// the build drew for that ratio when there is one of the right size, so that
// no SVG is parsed, otherwise drawn now.
QPixmap PictureAtDensity(QStringView name, QSize box, qreal ratio);

}  // namespace orvane
