#pragma once
// What the main window reaches outside itself: message boxes, the browser and
// the calendar. Production code passes QMessageBox- and QDesktopServices-backed
// implementations; tests pass recorders and a fixed date.

#include "chart/clock.h"
#include "form/browser.h"
#include "form/message_boxes.h"

namespace orvane {

struct WindowServices {
  MessageBoxes& messages;
  Browser& browser;
  const Clock& clock;
};

}  // namespace orvane
