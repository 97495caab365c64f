/*
 * Draws a number through CoBrandNumber from a uniform value, raises one of two brand labels by
 * that number and returns it.
 */
#include "shell/co_brand.h"

#include "form/co_brand_number.h"

namespace orvane {
namespace {

void Raise(QWidget& window, const char* objectName) {
  if (auto* label = window.findChild<QWidget*>(QString::fromLatin1(objectName))) label->raise();
}

}  // namespace

std::int16_t CoBrand_Randomize(QWidget& mainWindow, std::mt19937_64& random) {
  const std::int16_t intCoBrandRandomNumber = CoBrandNumber(UniformUnit(random));
  // Even 2, 4 and 6 raise the full-brand label, odd 1, 3 and 5 the co-brand label, and any other
  // value raises neither.
  switch (intCoBrandRandomNumber) {
    case 2:
    case 4:
    case 6:
      Raise(mainWindow, "lblFullBrand");
      break;
    case 1:
    case 3:
    case 5:
      Raise(mainWindow, "lblCobrand");
      break;
    default:
      break;
  }
  return intCoBrandRandomNumber;
}

}  // namespace orvane
