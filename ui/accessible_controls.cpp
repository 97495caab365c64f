#include "ui/accessible_controls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

#include "ui/clickable_label.h"

namespace orvane {
namespace {

// A drop-down list as Qt describes it (the list of items as its child, the
// current item as its value, opened by its actions), named by its
// accessible name when it has one.
class AccessibleList final : public QAccessibleWidget {
 public:
  explicit AccessibleList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value)
      return List()->isEditable() ? List()->lineEdit()->text() : List()->currentText();
    if (kind == QAccessible::Name && List()->accessibleName().isEmpty()) return List()->currentText();
    return QAccessibleWidget::text(kind);
  }

  int childCount() const override { return List()->isEditable() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(List()->view());
    if (index == 1 && List()->isEditable()) return QAccessible::queryAccessibleInterface(List()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* item) const override {
    if (item == nullptr) return -1;
    if (item->object() == List()->view()) return 0;
    if (List()->isEditable() && item->object() == List()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (List()->isEditable() &&
        List()->lineEdit()->rect().contains(List()->lineEdit()->mapFromGlobal(QPoint(x, y)))) {
      return child(1);
    }
    return nullptr;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    if (List()->view()->isVisible()) {
      List()->hidePopup();
    } else {
      List()->showPopup();
    }
  }
  QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

 private:
  QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

// A clickable label: a link, named by its text, that its press action opens.
class AccessibleLink final : public QAccessibleWidget {
 public:
  explicit AccessibleLink(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && Label()->accessibleName().isEmpty()) return Label()->text();
    return QAccessibleWidget::text(kind);
  }
  QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      emit Label()->clicked();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  ClickableLabel* Label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* Describe(const QString& className, QObject* object) {
  if (className == QLatin1String("QComboBox")) {
    if (auto* list = qobject_cast<QComboBox*>(object)) return new AccessibleList(list);
  }
  if (className == QLatin1String(ClickableLabel::staticMetaObject.className())) {
    if (auto* label = qobject_cast<ClickableLabel*>(object)) return new AccessibleLink(label);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() { QAccessible::installFactory(&Describe); }

}  // namespace orvane
