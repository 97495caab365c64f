#include "ui/accessible_controls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVariant>
#include <QWindow>
#include <vector>

#include "ui/clickable_label.h"

namespace orvane {
namespace {

// The dynamic property by which a text box knows its DropDownList.
constexpr const char* kDropDownProperty = "orvaneDropDown";

// A drop-down list as Qt describes it (the list of items as its child, the
// current item as its value, opened by its actions), named by its
// accessible name when it has one.
class AccessibleList final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // An editable list's text is its line edit's, a child of its own.
    if (type == QAccessible::TextInterface && !List()->isEditable())
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Value();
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

  // The current item as read-only text: what a screen reader reads as the
  // list's value, asked afresh each time.
  void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QString text(int startOffset, int endOffset) const override {
    const QString value = Value();
    if (endOffset < 0 || endOffset > value.size()) endOffset = static_cast<int>(value.size());
    if (startOffset < 0 || startOffset > endOffset) return {};
    return value.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Value().size()); }
  QRect characterRect(int /*offset*/) const override { return {}; }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = offset;
    *endOffset = offset;
    return {};
  }

 private:
  QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
  QString Value() const { return List()->isEditable() ? List()->lineEdit()->text() : List()->currentText(); }
};

// A row of a DropDownList: a list item named by its text and described by
// its tooltip, read live from the list's model; pressing it chooses it as
// Enter does.
class AccessibleDropDownRow final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  AccessibleDropDownRow(DropDownList* list, int row) : list_(list), row_(row) {}

  bool isValid() const override {
    return list_ != nullptr && list_->model() != nullptr && row_ < list_->model()->rowCount();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_ != nullptr ? list_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    switch (kind) {
      case QAccessible::Name:
        return Index().data(Qt::DisplayRole).toString();
      case QAccessible::Description:
        return Index().data(Qt::ToolTipRole).toString();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect area = list_->visualRect(Index());
    return QRect(list_->viewport()->mapToGlobal(area.topLeft()), area.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    if (!isValid() || !list_->isVisible()) {
      state.invisible = true;
      state.offscreen = true;
      return state;
    }
    const bool current = list_->currentIndex() == Index();
    state.selected = current || list_->selectionModel()->isSelected(Index());
    state.focused = current && list_->hasFocus();
    state.active = current;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action != pressAction() || !isValid()) return;
    list_->setCurrentIndex(Index());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(list_, &enter);
  }
  QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

 private:
  QModelIndex Index() const { return list_->model()->index(row_, list_->modelColumn()); }

  QPointer<DropDownList> list_;
  int row_;
};

// A DropDownList: a list whose parent in the tree is its box's, where it
// stands right after the box, and whose rows are AccessibleDropDownRow.
class AccessibleDropDown final : public QAccessibleWidget {
 public:
  explicit AccessibleDropDown(DropDownList* list) : QAccessibleWidget(list, QAccessible::List) {}
  ~AccessibleDropDown() override {
    for (const QAccessible::Id id : rows_) QAccessible::deleteAccessibleInterface(id);
  }
  AccessibleDropDown(const AccessibleDropDown&) = delete;
  AccessibleDropDown& operator=(const AccessibleDropDown&) = delete;

  QAccessibleInterface* parent() const override {
    QWidget* box = List()->Box();
    if (box != nullptr && box->parentWidget() != nullptr)
      return QAccessible::queryAccessibleInterface(box->parentWidget());
    return QAccessibleWidget::parent();
  }
  int childCount() const override { return List()->model() != nullptr ? List()->model()->rowCount() : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (rows_.size() <= static_cast<std::size_t>(index)) rows_.resize(static_cast<std::size_t>(index) + 1, 0);
    QAccessible::Id& id = rows_[static_cast<std::size_t>(index)];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new AccessibleDropDownRow(List(), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* item) const override {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
      if (rows_[row] != 0 && QAccessible::accessibleInterface(rows_[row]) == item)
        return static_cast<int>(row);
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QModelIndex index = List()->indexAt(List()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
  }

 private:
  DropDownList* List() const { return static_cast<DropDownList*>(widget()); }

  mutable std::vector<QAccessible::Id> rows_;
};

// A plain frame, as Qt describes it, whose text boxes' drop-down lists,
// while shown, stand right after their boxes among its children.
class AccessiblePanel final : public QAccessibleWidget {
 public:
  explicit AccessiblePanel(QFrame* frame) : QAccessibleWidget(frame, QAccessible::Border) {}

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QAccessibleInterface*> children = Children();
    return index >= 0 && static_cast<std::size_t>(index) < children.size()
               ? children[static_cast<std::size_t>(index)]
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* item) const override {
    const std::vector<QAccessibleInterface*> children = Children();
    for (std::size_t index = 0; index < children.size(); ++index) {
      if (children[index] == item) return static_cast<int>(index);
    }
    return -1;
  }

 private:
  std::vector<QAccessibleInterface*> Children() const {
    std::vector<QAccessibleInterface*> children;
    for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
      QAccessibleInterface* child = QAccessibleWidget::child(index);
      if (child == nullptr) continue;
      children.push_back(child);
      if (auto* box = qobject_cast<QWidget*>(child->object())) {
        DropDownList* list = DropDownOf(*box);
        if (list != nullptr && list->isVisible())
          children.push_back(QAccessible::queryAccessibleInterface(list));
      }
    }
    return children;
  }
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
  if (className == QLatin1String(DropDownList::staticMetaObject.className())) {
    if (auto* list = qobject_cast<DropDownList*>(object)) return new AccessibleDropDown(list);
  }
  if (className == QLatin1String("QFrame")) {
    if (auto* frame = qobject_cast<QFrame*>(object)) return new AccessiblePanel(frame);
  }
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

DropDownList::DropDownList(QWidget* box) : box_(box) {
  setObjectName(QStringLiteral("dropDownList"));
  // As a completer makes its own list.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  if (box != nullptr) box->setProperty(kDropDownProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

DropDownList* DropDownOf(const QWidget& box) {
  return qobject_cast<DropDownList*>(box.property(kDropDownProperty).value<QObject*>());
}

bool DropDownList::eventFilter(QObject* watched, QEvent* event) {
  if (watched != this || event->type() != QEvent::KeyPress || box_ == nullptr)
    return QListView::eventFilter(watched, event);
  // The keys that move in the list or end it are the completer's and the
  // window's; every other key edits the box. The completer would hand it
  // on itself, but then closes the list whenever the application has no
  // focus widget, as under X11 while a pop-up holds the keyboard: the list
  // would close at every second letter typed.
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_F4:
      return QListView::eventFilter(watched, event);
    default: {
      typing_ = true;
      QCoreApplication::sendEvent(box_.data(), event);
      typing_ = false;
      return true;
    }
  }
}

void DropDownList::showEvent(QShowEvent* event) {
  // Ahead of the completer's own filter, which is installed after the list
  // is made: the filter installed last sees the keys first.
  installEventFilter(this);
  QListView::showEvent(event);
  // A screen reader learns of the list among the box's neighbours.
  QAccessibleEvent shown(this, QAccessible::ObjectCreated);
  QAccessible::updateAccessibility(&shown);
}

void DropDownList::hideEvent(QHideEvent* event) {
  QListView::hideEvent(event);
  if (rowAnnounced_) FocusBackToBox();
}

void DropDownList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // A row the keyboard reaches is announced as having the focus (QListView
  // does that). One the completer makes current while it opens or fills
  // the list, as the user types, is not: the keyboard is still the box's.
  if (isVisible() && !typing_ && current.isValid()) {
    QListView::currentChanged(current, previous);
    rowAnnounced_ = true;
    return;
  }
  QAbstractItemView::currentChanged(current, previous);
  if (rowAnnounced_ && (typing_ || !current.isValid())) FocusBackToBox();
}

void DropDownList::FocusBackToBox() {
  rowAnnounced_ = false;
  if (box_ == nullptr || !box_->isVisible()) return;
  // Under X11 the application has no focus widget while a pop-up holds the
  // keyboard; the keys still reach the box.
  const QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && focus != box_) return;
  QAccessibleEvent back(box_.data(), QAccessible::Focus);
  QAccessible::updateAccessibility(&back);
}

}  // namespace orvane
