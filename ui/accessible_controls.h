#pragma once
// What screen readers are told about the window's own kinds of control.
//   - A drop-down list is named by its accessible name. Qt 6.4 on Linux
//     names it by its current item instead ("January", "0"), so that a
//     list of numbers cannot be told from the next one.
//   - A clickable label is a link that can be pressed.

namespace orvane {

// Registers the descriptions with Qt's accessibility; calling it again
// changes nothing.
void InstallAccessibleControls();

}  // namespace orvane
