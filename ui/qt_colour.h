#pragma once
// The window's colours as Qt takes them.

#include <QColor>

#include "form/window_colours.h"

namespace orvane {

inline QColor ToQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

}  // namespace orvane
