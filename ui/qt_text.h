#pragma once
// What the window and the program shell's dialogs share on the Qt side: the
// core's UTF-8 texts as QStrings, and the brown of their ground.

#include <QColor>
#include <QString>
#include <string_view>

#include "ui/qt_colour.h"

namespace orvane {

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The ground of the main window and the About box.
inline const QColor kBrown = ToQColor(colours::kBrown);

}  // namespace orvane
