#pragma once
// Finding the window's widgets by object name and picking list items, as the
// window tests drive them.

#include <QComboBox>
#include <QObject>
#include <QString>
#include <QTest>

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

}  // namespace orvane::testing
