#include "ui/clickable_label.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace orvane {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

// A click counts when the button goes up over the label it went down on.
void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
  const bool press = !event->isAutoRepeat() &&
                     (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier);
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (press) {
        event->accept();
        emit clicked();
        return;
      }
      break;
    default:
      break;
  }
  QLabel::keyPressEvent(event);
}

}  // namespace orvane
