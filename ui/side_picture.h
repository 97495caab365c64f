#pragma once
// The side picture beside the form: the size it takes in the window, which
// the build also draws it at ahead of time, at scales 1 and 2.

#include <QSize>

namespace orvane {

inline constexpr QSize kSidePictureSize(153, 256);
// What it shows, for screen readers.
inline constexpr const char* kSidePictureName =
    "A crescent Moon in a ring of the twelve signs over hills at night";

}  // namespace orvane
