// What the window tells a screen reader, read through Qt's accessibility
// interfaces as its platform bridge reads them: the lists' names and
// values, the drop-downs of the City and Name boxes in the tree, the help
// page. The same is checked over the real accessibility bus by
// atspi_window_test.py.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <fstream>
#include <memory>

#include "form/remembered_births.h"
#include "tests/support/fakes.h"
#include "tests/support/widgets.h"
#include "ui/accessible_controls.h"
#include "ui/frm_main.h"

namespace orvane {

using testing::FindChild;
using testing::RecordingBrowser;
using testing::RecordingMessageBoxes;

class AccessibilityWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void zodiacListIsNamedZodiac();
  void listsReadTheirValueAfterTheProgramSetsIt();
  void cityDropDownStandsInTheTreeAndItsRowsChoose();
  void nameDropDownStandsInTheTreeWithTheBirthDates();
  void helpViewerIsNamed();
  void helpTellsWhatIsStoredWhere();

 private:
  template <typename T>
  T* Find(const char* name) const {
    return FindChild<T>(*window_, name);
  }
  static QAccessibleInterface* Described(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }
  // The tree's children of `parent`, as a screen reader walks them.
  static QList<QAccessibleInterface*> Children(QAccessibleInterface* parent) {
    QList<QAccessibleInterface*> children;
    for (int index = 0; index < parent->childCount(); ++index) children << parent->child(index);
    return children;
  }
  // The drop-down list that stands after `box` among the input panel's
  // children in the tree; null when none does.
  QAccessibleInterface* ListAfter(const char* box) const {
    QAccessibleInterface* panel = Described(Find<QFrame>("fraMain"));
    const QList<QAccessibleInterface*> children = Children(panel);
    for (int index = 0; index + 1 < children.size(); ++index) {
      if (children[index]->object() == Find<QLineEdit>(box)) {
        QAccessibleInterface* next = children[index + 1];
        return next->role() == QAccessible::List ? next : nullptr;
      }
    }
    return nullptr;
  }
  QAbstractItemView* Popup(const char* completer) const { return Find<QCompleter>(completer)->popup(); }
  QString ValueOf(const char* list) const {
    QAccessibleInterface* described = Described(Find<QComboBox>(list));
    QAccessibleTextInterface* text = described->textInterface();
    return text == nullptr ? QString() : text->text(0, text->characterCount());
  }

  std::unique_ptr<QTemporaryDir> dataHome_;
  std::unique_ptr<RecordingMessageBoxes> messages_;
  RecordingBrowser browser_;
  FixedClock clock_{CivilDate{2026, 12, 13}};
  std::unique_ptr<frmMain> window_;
};

void AccessibilityWindowTest::init() {
  dataHome_ = std::make_unique<QTemporaryDir>();
  const std::string people = PeopleFilePath(qPrintable(dataHome_->path()), nullptr);
  QDir().mkpath(QString::fromStdString(people).section(QLatin1Char('/'), 0, -2));
  std::ofstream(people, std::ios::binary) << "name,date,time,zone,tz,fold,place,lon,lat,dst,today,zodiac\n"
                                             "RAVI KUMAR,1992-04-12,05:30,34,,,\"Delhi, Delhi, India\","
                                             "77:13E,28:36N,no,,tropical\n";
  messages_ = std::make_unique<RecordingMessageBoxes>();
  WindowServices services{*messages_, browser_, clock_};
  services.peopleFile = people;
  window_ = std::make_unique<frmMain>(services);
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void AccessibilityWindowTest::cleanup() {
  window_.reset();
  messages_.reset();
  dataHome_.reset();
}

// Named as the other lists are, not by its item ("Tropical (Western)").
void AccessibilityWindowTest::zodiacListIsNamedZodiac() {
  QAccessibleInterface* zodiac = Described(Find<QComboBox>("cboZodiac"));
  QCOMPARE(zodiac->role(), QAccessible::ComboBox);
  QCOMPARE(zodiac->text(QAccessible::Name), QStringLiteral("Zodiac"));
  QCOMPARE(ValueOf("cboZodiac"), QStringLiteral("Tropical (Western)"));
  const QStringList faults = testing::UnnamedControls(*window_);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// A remembered birth fills the form from the program: each list's value is
// the item it now shows.
void AccessibilityWindowTest::listsReadTheirValueAfterTheProgramSetsIt() {
  QCOMPARE(ValueOf("cboDate"), QStringLiteral("1"));
  QCOMPARE(ValueOf("cboMonth"), QStringLiteral("January"));
  QTest::keyClicks(Find<QLineEdit>("txtName"), QStringLiteral("ra"));
  QTRY_VERIFY(Popup("nameCompleter")->isVisible());
  QTest::keyClick(Popup("nameCompleter"), Qt::Key_Down);
  QTest::keyClick(Popup("nameCompleter"), Qt::Key_Return);
  QTRY_COMPARE(Find<QLineEdit>("txtName")->text(), QStringLiteral("RAVI KUMAR"));
  QCOMPARE(ValueOf("cboDate"), QStringLiteral("12"));
  QCOMPARE(ValueOf("cboMonth"), QStringLiteral("April"));
  QCOMPARE(ValueOf("cboYear"), QStringLiteral("1992"));
  QCOMPARE(ValueOf("cboHH"), QStringLiteral("5"));
  QCOMPARE(ValueOf("cboMM"), QStringLiteral("30"));
  QCOMPARE(Described(Find<QComboBox>("cboDate"))->text(QAccessible::Value), QStringLiteral("12"));
  // The name stays the list's own.
  QCOMPARE(Described(Find<QComboBox>("cboDate"))->text(QAccessible::Name), QStringLiteral("Birth day"));
  // The text boxes read what the program wrote.
  QAccessibleTextInterface* city = Described(Find<QLineEdit>("txtMCity"))->textInterface();
  QVERIFY(city != nullptr);
  QCOMPARE(city->text(0, city->characterCount()), QStringLiteral("Delhi"));
}

// The Springfields: the list under City stands in the tree right after the
// box while it is open; its rows are named by the places, the one Down
// reaches is the selected one, and pressing a row chooses it.
void AccessibilityWindowTest::cityDropDownStandsInTheTreeAndItsRowsChoose() {
  auto* city = Find<QLineEdit>("txtMCity");
  city->setFocus();
  QVERIFY(ListAfter("txtMCity") == nullptr);
  QTest::keyClicks(city, QStringLiteral("Springfield"));
  QAbstractItemView* popup = Popup("cityCompleter");
  QTRY_VERIFY(popup->isVisible());
  QAccessibleInterface* list = ListAfter("txtMCity");
  QVERIFY(list != nullptr);
  QCOMPARE(list->object(), popup);
  QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Places matching the city"));
  QCOMPARE(list->parent(), Described(Find<QFrame>("fraMain")));
  QVERIFY(list->childCount() >= 2);
  QCOMPARE(list->childCount(), popup->model()->rowCount());
  for (QAccessibleInterface* row : Children(list)) {
    QCOMPARE(row->role(), QAccessible::ListItem);
    QVERIFY2(row->text(QAccessible::Name).startsWith(QStringLiteral("Springfield")),
             qPrintable(row->text(QAccessible::Name)));
    QCOMPARE(row->parent(), list);
    QCOMPARE(list->indexOfChild(row), Children(list).indexOf(row));
    QVERIFY(!row->state().selected);
  }

  // Down reaches the rows, the keyboard staying with the box for typing.
  QTest::keyClick(popup, Qt::Key_Down);
  QTest::keyClick(popup, Qt::Key_Down);
  QAccessibleInterface* second = list->child(1);
  QVERIFY(second->state().selected);
  QVERIFY(second->state().focused);
  QVERIFY(!list->child(0)->state().selected);
  const QString chosen = second->text(QAccessible::Name);

  // Pressing the row chooses it, as Enter does.
  second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTRY_VERIFY(!popup->isVisible());
  QVERIFY(ListAfter("txtMCity") == nullptr);
  QVERIFY2(chosen.contains(Find<QLineEdit>("txtMState")->text()), qPrintable(chosen));
  QVERIFY(!Find<QLineEdit>("txtLatD")->text().isEmpty());
}

// The Name box's list: each row is a remembered person, described by the
// birth's date.
void AccessibilityWindowTest::nameDropDownStandsInTheTreeWithTheBirthDates() {
  QTest::keyClicks(Find<QLineEdit>("txtName"), QStringLiteral("r"));
  QAbstractItemView* popup = Popup("nameCompleter");
  QTRY_VERIFY(popup->isVisible());
  // While the list is open the keys reach it first, as on a desktop: a
  // letter typed goes on into the box and the list stays open.
  QTest::keyClick(popup, Qt::Key_A);
  QCOMPARE(Find<QLineEdit>("txtName")->text(), QStringLiteral("RA"));
  QVERIFY(popup->isVisible());
  QAccessibleInterface* list = ListAfter("txtName");
  QVERIFY(list != nullptr);
  QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Remembered births matching the name"));
  QCOMPARE(list->childCount(), 1);
  QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("RAVI KUMAR"));
  QVERIFY(list->child(0)->text(QAccessible::Description).contains(QStringLiteral("1992")));
  QTest::keyClick(popup, Qt::Key_Escape);
  QTRY_VERIFY(!popup->isVisible());
  QVERIFY(ListAfter("txtName") == nullptr);
}

void AccessibilityWindowTest::helpViewerIsNamed() {
  Find<QAction>("mnuHowTo")->trigger();
  auto* help = window_->findChild<QDialog*>(QStringLiteral("frmHelp"));
  QVERIFY(help != nullptr);
  QTRY_VERIFY(help->isVisible());
  auto* page = help->findChild<QTextBrowser*>(QStringLiteral("txtHelp"));
  QCOMPARE(Described(page)->text(QAccessible::Name), QStringLiteral("How to Use Orvane"));
  QVERIFY(!Described(page)->text(QAccessible::Description).isEmpty());
  help->close();
}

// The help says what the program keeps and where, and how to delete it;
// it describes every feature.
void AccessibilityWindowTest::helpTellsWhatIsStoredWhere() {
  Find<QAction>("mnuHowTo")->trigger();
  auto* help = window_->findChild<QDialog*>(QStringLiteral("frmHelp"));
  QVERIFY(help != nullptr);
  const QString page = help->findChild<QTextBrowser*>(QStringLiteral("txtHelp"))->toPlainText();
  QVERIFY(!page.contains(QStringLiteral("keeps nothing"), Qt::CaseInsensitive));
  for (const char* part : {"$XDG_DATA_HOME/orvane/people.csv",
                           "~/.local/share/orvane/people.csv",
                           "$XDG_CONFIG_HOME/orvane/orvane.conf",
                           "orvane.lock",
                           "orvane.socket",
                           "people.csv.lock",
                           "$XDG_CACHE_HOME/orvane/checked-atlases",
                           "people-damaged-",
                           "Zodiac=tropical",
                           "Remembered Births",
                           "Remember This Birth",
                           "Ctrl+D",
                           "Import",
                           "Export",
                           "Remove",
                           "The Moon at birth",
                           "The Moon's day",
                           "Tropical (Western)",
                           "Sidereal (Vedic, Lahiri)",
                           "tithi",
                           "To delete them",
                           "name, date and time of birth"}) {
    QVERIFY2(page.contains(QString::fromUtf8(part)), part);
  }
  help->close();
}

}  // namespace orvane

QTEST_MAIN(orvane::AccessibilityWindowTest)
#include "accessibility_window_test.moc"
