// The name box: letters of any script by every way text arrives (typed
// keys, pasted text, an input method's commit), and the Unicode tables
// behind it held to Qt's own.

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <string>
#include <vector>

#include "chart/unicode_text.h"
#include "chart/utf8.h"
#include "form/key_filters.h"
#include "tests/support/widgets.h"
#include "ui/filtered_line_edit.h"

namespace orvane {

// Each test gets a fresh box using the Name key filter, and every message the box raises is
// recorded in shown_, so tests can count refusals as well as check the text that was kept.
class NameBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void lettersAndMarksAreQtsLettersAndMarks();
  void upperCaseIsQtsUpperCase();
  void typedKeys_data();
  void typedKeys();
  void anInputMethodsCommitIsFiltered();
  void pastedTextIsFiltered();

 private:
  std::unique_ptr<FilteredLineEdit> box_;
  std::vector<std::string> shown_;
};

void NameBoxTest::init() {
  // Cleared first so that each data row and each test counts its refusals from zero.
  shown_.clear();
  box_ = std::make_unique<FilteredLineEdit>(
      KeyFilter::Name, [this](const FormMessage& message) { shown_.emplace_back(message.text); });
  box_->show();
  // Keys and input method events only reach the box once it is exposed and has focus.
  QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
  box_->setFocus();
}

void NameBoxTest::cleanup() { box_.reset(); }

// Every code point that both Unicode versions have assigned (Qt 6.4 carries
// its own tables).
void NameBoxTest::lettersAndMarksAreQtsLettersAndMarks() {
  // The count keeps the test from passing when the loop skips almost every code point.
  int compared = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (!IsScalarValue(c) || QChar::category(c) == QChar::Other_NotAssigned) continue;
    const bool qt = QChar::isLetter(c) || QChar::isMark(c);
    // Stops at the first code point where the two tables disagree and names it in hexadecimal.
    if (qt != IsLetterOrMark(c)) QFAIL(qPrintable(QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16)));
    ++compared;
  }
  QVERIFY(compared > 280000);
}

void NameBoxTest::upperCaseIsQtsUpperCase() {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (!IsScalarValue(c) || QChar::category(c) == QChar::Other_NotAssigned) continue;
    std::string utf8;
    AppendUtf8(utf8, c);
    // Upper-casing can lengthen the text, e.g. ß becomes SS, so whole strings are compared rather
    // than single characters.
    const QString qt = QString::fromUcs4(&c, 1).toUpper();
    if (QString::fromStdString(UpperCaseText(utf8)) != qt) {
      QFAIL(qPrintable(QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16)));
    }
  }
}

void NameBoxTest::typedKeys_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("refused");
  QTest::newRow("ascii") << QStringLiteral("Ravi Kumar") << QStringLiteral("RAVI KUMAR") << 0;
  QTest::newRow("spanish") << QStringLiteral("José Ñúñez") << QStringLiteral("JOSÉ ÑÚÑEZ") << 0;
  // Spaces are kept, while the hyphen, apostrophe and full stop are refused, one message each,
  // giving 3.
  QTest::newRow("punctuation") << QStringLiteral("Anne-Marie O'Neil Jr.")
                               << QStringLiteral("ANNEMARIE ONEIL JR") << 3;
  QTest::newRow("sharp s") << QStringLiteral("Straße") << QStringLiteral("STRASSE") << 0;
  QTest::newRow("devanagari") << QStringLiteral("रवि") << QStringLiteral("रवि") << 0;
  QTest::newRow("digit") << QStringLiteral("R2D2") << QStringLiteral("RD") << 2;
  QTest::newRow("at") << QStringLiteral("ann@x") << QStringLiteral("ANNX") << 1;
}

void NameBoxTest::typedKeys() {
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  QFETCH(int, refused);
  testing::TypeText(box_.get(), typed);
  QCOMPARE(box_->text(), shown);
  // Each refused character raises exactly one message, so the count equals the refused column.
  QCOMPARE(shown_.size(), static_cast<std::size_t>(refused));
  for (const std::string& message : shown_) QCOMPARE(message, std::string("Please Enter only Letters"));
}

void NameBoxTest::anInputMethodsCommitIsFiltered() {
  // Composing shows the pinyin as it stands; the commit brings the name.
  QInputMethodEvent composing(QStringLiteral("li"), {});
  QApplication::sendEvent(box_.get(), &composing);
  // A commit-only event replaces the pre-edit "li", so the box ends with just the three committed
  // characters.
  QInputMethodEvent committed;
  committed.setCommitString(QStringLiteral("李小龍"));
  QApplication::sendEvent(box_.get(), &committed);
  QCOMPARE(box_->text(), QStringLiteral("李小龍"));
  QVERIFY(shown_.empty());

  // A commit with a digit: the letters are taken, the digit is refused with
  // the typed key's message.
  QInputMethodEvent mixed;
  mixed.setCommitString(QStringLiteral("小2"));
  QApplication::sendEvent(box_.get(), &mixed);
  QCOMPARE(box_->text(), QStringLiteral("李小龍小"));
  // QTRY_COMPARE polls, so the message may arrive through the event loop after sendEvent returns.
  QTRY_COMPARE(shown_.size(), std::size_t{1});
  QCOMPARE(shown_[0], std::string("Please Enter only Letters"));
}

void NameBoxTest::pastedTextIsFiltered() {
  QGuiApplication::clipboard()->setText(QStringLiteral("Müller @ 3"));
  QTest::keyClick(box_.get(), Qt::Key_V, Qt::ControlModifier);
  // "Müller @ 3" keeps both spaces and upper-cases the letters, giving "MÜLLER" and two spaces;
  // the @ and the 3 are dropped.
  QCOMPARE(box_->text(), QStringLiteral("MÜLLER  "));
  // Two characters were refused, yet the paste raises only one message.
  QCOMPARE(shown_.size(), std::size_t{1});
}

}  // namespace orvane

QTEST_MAIN(orvane::NameBoxTest)
#include "name_box_test.moc"
