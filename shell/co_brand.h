#pragma once

#include <QWidget>
#include <cstdint>
#include <random>

namespace orvane {

// Draws intCoBrandRandomNumber (1..7) and brings the main window's label
// "lblFullBrand" (on 2, 4, 6) or "lblCobrand" (on 1, 3, 5) to the front; on 7
// the labels keep the window's own order. Returns the number drawn. A label
// that the window lacks is skipped.
std::int16_t CoBrand_Randomize(QWidget& mainWindow, std::mt19937_64& random);

}  // namespace orvane
