#pragma once
// Finding the window's widgets by object name and picking list items, as the
// window tests drive them.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>

namespace orvane::testing {

// The child of `parent` with this object name; a missing one ends the test
// program, naming what was looked for.
template <typename T>
T* FindChild(const QObject& parent, const char* name) {
  T* child = parent.findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr) qFatal("no %s named %s", T::staticMetaObject.className(), name);
  return child;
}

// Selects the item whose text is exactly `item`; fails the test when the list
// has none.
inline void PickItem(QComboBox& combo, const QString& item) {
  const int index = combo.findText(item, Qt::MatchExactly);
  QVERIFY2(index >= 0, qPrintable(item));
  combo.setCurrentIndex(index);
}

// Types `text` into `widget` one character at a time, as a keyboard layout
// of its script would: QTest::keyClicks knows only ASCII keys.
inline void TypeText(QWidget* widget, const QString& text) {
  for (const char32_t c : text.toStdU32String()) {
    const QString character = QString::fromUcs4(&c, 1);
    if (c < 0x80) {
      QTest::keyClicks(widget, character);
    } else {
      QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
    }
  }
}

// What a screen reader would find wanting in `window` as it is shown: each
// control that takes the keyboard focus and each picture shown, named by
// nothing, or a drop-down list named by one of its own items ("January").
// One line per fault, with the widget's object name.
inline QStringList UnnamedControls(QWidget& window) {
  QStringList faults;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window)) continue;
    const auto* label = qobject_cast<QLabel*>(widget);
    const bool picture = label != nullptr && !label->pixmap().isNull();
    if (widget->focusPolicy() == Qt::NoFocus && !picture) continue;
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(widget);
    const QString name = described != nullptr ? described->text(QAccessible::Name).trimmed() : QString();
    if (name.isEmpty()) faults << widget->objectName() + QStringLiteral(": no name");
    if (const auto* list = qobject_cast<QComboBox*>(widget); list != nullptr && list->findText(name) >= 0) {
      faults << widget->objectName() + QStringLiteral(": named by its item ") + name;
    }
  }
  return faults;
}

// Whether a control added to the window stands clear: inside its parent's
// contents and over none of its sibling widgets that `counts` takes into
// account (every sibling when it is empty). One line per fault, naming the
// control and what it overlaps.
inline QStringList OverlapFaults(const QWidget& control,
                                 const std::function<bool(const QWidget& other)>& counts = {}) {
  QStringList faults;
  const QWidget* parent = control.parentWidget();
  if (parent == nullptr) return {control.objectName() + QStringLiteral(": no parent")};
  if (!parent->contentsRect().contains(control.geometry())) {
    faults << control.objectName() + QStringLiteral(" lies outside ") + parent->objectName();
  }
  for (const QObject* child : parent->children()) {
    const auto* other = qobject_cast<const QWidget*>(child);
    if (other == nullptr || other == &control || (counts && !counts(*other))) continue;
    if (control.geometry().intersects(other->geometry())) {
      faults << QStringLiteral("%1 overlaps %2").arg(control.objectName(), other->objectName());
    }
  }
  return faults;
}

// The widgets that Tab reaches in turn from the one in focus, round to it.
inline QStringList TabStops(QWidget& window) {
  QStringList stops;
  QWidget* start = window.focusWidget();
  for (int step = 0; step < 100 && start != nullptr; ++step) {
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    QWidget* now = window.focusWidget();
    if (now == start) break;
    stops << (now != nullptr ? now->objectName() : QStringLiteral("(none)"));
  }
  return stops;
}

}  // namespace orvane::testing
