/*
 * Drives the update reminder against a settings file in a temporary directory, a fixed clock and
 * recording fakes for the message boxes and browser, then checks the questions asked, the pages
 * opened and the date left in the store. Because init deletes the file and rebuilds the store
 * before every test function, each test starts with no recorded date. The helpers write the
 * reminder value under the scrambled key, either as ReminderDateText would or as raw text, and
 * read it back by unscrambling it and parsing it under a chosen locale. Start runs one reminder
 * pass on a given day.
 */
#include "shell/update_reminder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "form/scrambler.h"
#include "form/web_links.h"
#include "shell/qt_settings_store.h"
#include "tests/support/fakes.h"

namespace orvane {
namespace {

using testing::RecordingBrowser;
using testing::RecordingMessageBoxes;

// The fixed "today" for every test, so that the day counts below are exact: 15 days before it is
// 28 November 2026 and 15 days after it is 28 December 2026.
const QDate kToday(2026, 12, 13);

// Asks OpenDownloadPage itself for its address, so the tests compare against whatever page it
// opens rather than a copied literal; at(0) throws if it opens nothing.
std::string DownloadUrl() {
  RecordingBrowser browser;
  OpenDownloadPage(browser);
  return browser.opened.at(0);
}

}  // namespace

// Each private slot is run by Qt Test as one test function, and init runs before every one of
// them.
class UpdateReminderTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString iniPath_;
  std::unique_ptr<QtSettingsStore> store_;
  RecordingMessageBoxes messages_;
  RecordingBrowser browser_;
  const QLocale us_{QLocale::English, QLocale::UnitedStates};

  // The raw stored text, still scrambled; an empty string when nothing has been written.
  std::string StoredValue() const {
    return store_->Read(kReminderSetting.section, ScrambleText(kReminderSetting.key));
  }
  void Record(QDate date) { RecordText(ReminderDateText(date)); }
  // As earlier versions recorded it: the locale's short form.
  void RecordShortForm(QDate date, const QLocale& locale) {
    RecordText(locale.toString(date, ReminderDateFormat(locale)));
  }
  // Scrambles both the key and the value, as the reader expects; damagedValueCountsAsAFirstStart
  // writes an unscrambled value directly to store_ instead.
  void RecordText(const QString& text) {
    store_->Write(kReminderSetting.section, ScrambleText(kReminderSetting.key),
                  ScrambleText(text.toStdString()));
  }
  // The recorded date as this locale reads it back.
  QDate Recorded(const QLocale& locale) const {
    // Yields an invalid QDate when the stored text parses under neither ISO nor the locale's short
    // form.
    return ReadReminderDate(QString::fromStdString(UnscrambleText(StoredValue())), locale);
  }
  void Start(QDate today, const QLocale& locale) {
    // The clock takes its year, month and day from the QDate, so every pass sees exactly the day
    // the test chose.
    const FixedClock clock({today.year(), today.month(), today.day()});
    RemindOfUpdate({*store_, clock, messages_, browser_}, locale);
  }

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    iniPath_ = dir_.filePath(QStringLiteral("orvane.conf"));
    // Removing the file before building the store keeps one test's record from carrying into the
    // next test.
    QFile::remove(iniPath_);
    store_.reset(new QtSettingsStore(QtSettingsStore::ForFile(iniPath_)));
    // Clears the canned answers and the recorded calls, so the size checks in each test count only
    // that test's calls.
    messages_ = {};
    browser_ = {};
  }

  // Each row gives whether a date was already stored, how far that date lies from kToday, the
  // Yes/No answer, and whether a question and a page are expected. Fourteen days either way stays
  // quiet and fifteen asks, so the check counts distance in both directions.
  void startsAsTheRecordedDateSays_data() {
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<int>("daysAway");  // recorded date minus today
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("opens");

    QTest::newRow("first start") << false << 0 << true << false << false;
    QTest::newRow("same day") << true << 0 << true << false << false;
    QTest::newRow("14 days ago") << true << -14 << true << false << false;
    QTest::newRow("14 days ahead") << true << 14 << true << false << false;
    QTest::newRow("15 days ago, No") << true << -15 << false << true << false;
    QTest::newRow("15 days ago, Yes") << true << -15 << true << true << true;
    QTest::newRow("15 days ahead, No") << true << 15 << false << true << false;
    QTest::newRow("15 days ahead, Yes") << true << 15 << true << true << true;
    QTest::newRow("three years ago, Yes") << true << -1096 << true << true << true;
  }
  void startsAsTheRecordedDateSays() {
    QFETCH(bool, recorded);
    QFETCH(int, daysAway);
    QFETCH(bool, answer);
    QFETCH(bool, asks);
    QFETCH(bool, opens);
    const QDate last = kToday.addDays(daysAway);
    if (recorded) Record(last);
    // Only one answer is queued, because a single pass asks at most once.
    messages_.answers = {answer};

    Start(kToday, us_);

    QCOMPARE(messages_.asked.size(), asks ? 1u : 0u);
    if (asks) QCOMPARE(messages_.asked.at(0), std::string(kUpdateQuestion));
    QVERIFY(messages_.shown.empty());
    // A Yes opens exactly the download page, and a No opens nothing.
    QCOMPARE(browser_.opened, opens ? std::vector<std::string>{DownloadUrl()} : std::vector<std::string>{});
    // Written on a first start and after every question, never otherwise.
    QCOMPARE(Recorded(us_), recorded && !asks ? last : kToday);
  }

  // Compares the exact characters, so a "\r\n" or a missing separator between the two sentences
  // fails here.
  void questionHasOneCarriageReturnBetweenItsSentences() {
    QCOMPARE(QString::fromUtf8(kUpdateQuestion.data(), static_cast<qsizetype>(kUpdateQuestion.size())),
             QStringLiteral("There maybe an update to this software available\r"
                            "Do you want to check for an update?"));
  }

  void writesTodayBeforeOpeningThePage() {
    Record(kToday.addDays(-30));
    messages_.answers = {true};
    QDate recordedWhenOpened;
    // Takes a snapshot of the store at the moment the browser is called, which shows that the new
    // date is already written by then.
    browser_.onOpen = [&] { recordedWhenOpened = Recorded(us_); };
    Start(kToday, us_);
    QCOMPARE(browser_.opened.size(), 1u);
    QCOMPARE(recordedWhenOpened, kToday);
  }

  // Yes with no browser to start: a message names the page, rather than
  // nothing happening at all.
  void saysSoWhenNoBrowserStarts() {
    Record(kToday.addDays(-30));
    messages_.answers = {true};
    // The fake records the address but reports that no browser started, so the message is the only
    // visible result.
    browser_.starts = false;
    Start(kToday, us_);
    QCOMPARE(browser_.opened, std::vector<std::string>{DownloadUrl()});
    QCOMPARE(messages_.shown.size(), 1u);
    QCOMPARE(messages_.shown.at(0).text, NoBrowserMessage(DownloadUrl()));
  }

  void nextReminderComesFifteenDaysAfterTheAnswer() {
    // Twenty days back asks on the first pass. That rewrites the record to kToday, so +14 (27
    // December) stays quiet and +15 (28 December) asks again.
    Record(kToday.addDays(-20));
    Start(kToday, us_);  // answered No
    Start(kToday.addDays(14), us_);
    QCOMPARE(messages_.asked.size(), 1u);
    Start(kToday.addDays(15), us_);
    QCOMPARE(messages_.asked.size(), 2u);
    QCOMPARE(Recorded(us_), kToday.addDays(15));
  }

  // Each row is a stored value that must not parse as a date: text, a day that does not exist in
  // either form, a plain date that is not scrambled, and raw bytes.
  void damagedValueCountsAsAFirstStart_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("not a date") << QByteArray(ScrambleText("not a date").c_str());
    QTest::newRow("impossible day") << QByteArray(ScrambleText("2/30/2026").c_str());
    QTest::newRow("impossible ISO day") << QByteArray(ScrambleText("2026-02-30").c_str());
    QTest::newRow("unscrambled date") << QByteArray("11/13/2026");
    QTest::newRow("below the offset") << QByteArray("\x01\x02\x03");
  }
  void damagedValueCountsAsAFirstStart() {
    QFETCH(QByteArray, stored);
    // Writes the value exactly as given, without scrambling it, to reach the damaged-value paths.
    store_->Write(kReminderSetting.section, ScrambleText(kReminderSetting.key), stored.toStdString());
    Start(kToday, us_);
    QVERIFY(messages_.asked.empty());
    QVERIFY(browser_.opened.empty());
    QCOMPARE(Recorded(us_), kToday);
    // From then on the count runs as usual.
    Start(kToday.addDays(15), us_);
    QCOMPARE(messages_.asked.size(), 1u);
  }

  void dateIsWrittenInIso8601WhateverTheLocale() {
    QCOMPARE(ReminderDateText(QDate(1999, 3, 4)), QStringLiteral("1999-03-04"));
    // Saves the default locale so it can be restored, because setDefault affects every later test
    // in the process.
    const QLocale before;
    for (const char* name : {"ar_EG", "fa_IR", "de_DE"}) {
      QLocale::setDefault(QLocale(QString::fromLatin1(name)));
      QCOMPARE(ReminderDateText(kToday), QStringLiteral("2026-12-13"));
    }
    QLocale::setDefault(before);
    // The US short form is the month/day/year pattern that RecordShortForm produces under us_.
    QCOMPARE(ReminderDateFormat(us_), QStringLiteral("M/d/yyyy"));
  }

  // Covers Latin, Arabic-Indic, Devanagari and Thai digits, CJK and right-to-left scripts, and the
  // C locale.
  void everyLocaleReadsIsoAndItsOwnShortForm_data() {
    QTest::addColumn<QLocale>("locale");
    for (const char* name : {"en_US", "en_GB", "de_DE", "fr_FR", "ru_RU", "ja_JP", "zh_CN", "ko_KR", "ar_EG",
                             "fa_IR", "hi_IN", "th_TH", "he_IL", "C"}) {
      QTest::newRow(name) << QLocale(QString::fromLatin1(name));
    }
  }
  void everyLocaleReadsIsoAndItsOwnShortForm() {
    QFETCH(QLocale, locale);
    for (const QDate date : {QDate(1999, 3, 4), QDate(2000, 1, 31), kToday, QDate(2050, 12, 31)}) {
      QCOMPARE(ReadReminderDate(ReminderDateText(date), locale), date);
      const QString shortForm = locale.toString(date, ReminderDateFormat(locale));
      // The short form is checked only where Qt's own toDate can read it back, since some locales'
      // short forms do not round-trip.
      if (locale.toDate(shortForm, ReminderDateFormat(locale)) == date) {
        QCOMPARE(ReadReminderDate(shortForm, locale), date);
      }
    }
    // Only the exact ISO form counts as one.
    for (const char* notIso : {"2026/12/13", "2026-12-13T10:00", "2026-1-13", " 2026-12-13", "2026-12-1x"}) {
      const QDate read = ReadReminderDate(QString::fromLatin1(notIso), locale);
      // A non-ISO string may still parse as kToday under a locale whose own short form matches it,
      // so only a different valid day fails.
      QVERIFY2(!read.isValid() || read == kToday, notIso);
    }
  }

  // Recorded under en_US on 10 December; the old short form "12/10/2026"
  // would read as 12 October under en_GB and bring a needless question.
  void dateWrittenUnderOneLocaleIsTheSameDayUnderAnother() {
    const QDate written(2026, 12, 10);
    // A first start writes 10 December in ISO and asks nothing.
    Start(written, us_);
    QVERIFY(messages_.asked.empty());
    for (const char* name : {"en_GB", "de_DE", "en_US"}) {
      const QLocale locale{QString::fromLatin1(name)};
      QCOMPARE(Recorded(locale), written);
      // Passes 14 days either side ask nothing and so leave the record untouched; the German pass
      // at +15 (25 December) therefore still counts from 10 December.
      Start(written.addDays(14), locale);
      QVERIFY2(messages_.asked.empty(), name);
      Start(written.addDays(-14), locale);
      QVERIFY2(messages_.asked.empty(), name);
    }
    Start(written.addDays(15), QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(messages_.asked.size(), 1u);
  }

  // Values that earlier versions wrote keep working under the same locale.
  void valueWrittenByThePreviousVersionIsStillRead_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stored");
    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << QStringLiteral("12/10/2026");
    QTest::newRow("en_GB") << QLocale(QStringLiteral("en_GB")) << QStringLiteral("10/12/2026");
    QTest::newRow("de_DE") << QLocale(QStringLiteral("de_DE")) << QStringLiteral("10.12.2026");
    QTest::newRow("ja_JP") << QLocale(QStringLiteral("ja_JP")) << QStringLiteral("2026/12/10");
    // Where the short form did not read back, the previous version wrote ISO.
    QTest::newRow("ISO fallback") << QLocale(QStringLiteral("ar_EG")) << QStringLiteral("2026-12-10");
  }
  void valueWrittenByThePreviousVersionIsStillRead() {
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    const QDate written(2026, 12, 10);
    // Stored unscrambled here but scrambled by RecordText, as the reminder reads it.
    RecordText(stored);
    QCOMPARE(Recorded(locale), written);
    Start(written.addDays(14), locale);
    QVERIFY(messages_.asked.empty());
    QCOMPARE(UnscrambleText(StoredValue()), stored.toStdString());  // untouched
    Start(written.addDays(15), locale);
    QCOMPARE(messages_.asked.size(), 1u);
    // A question rewrites the record in ISO form: 10 December plus 15 days is 25 December 2026.
    QCOMPARE(UnscrambleText(StoredValue()), std::string("2026-12-25"));
  }

  // An old short form read under another locale than the one that wrote it:
  // whatever day it reads as, there is at most one question, and the next
  // start counts from the new record.
  void oldShortFormUnderAnotherLocale_data() {
    QTest::addColumn<QLocale>("before");
    QTest::addColumn<QLocale>("after");
    QTest::addColumn<QDate>("recorded");
    const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale ja(QLocale::Japanese, QLocale::Japan);
    const QLocale ar(QLocale::Arabic, QLocale::Egypt);
    // The recorded dates are chosen so each short form is misread, or not read at all, under the
    // other locale.
    QTest::newRow("US to German") << us_ << de << QDate(2026, 11, 1);
    QTest::newRow("German to US") << de << us_ << QDate(2026, 11, 1);
    QTest::newRow("US to British, day and month swap") << us_ << gb << QDate(2026, 3, 4);
    QTest::newRow("British to US, unreadable month") << gb << us_ << QDate(2026, 11, 25);
    QTest::newRow("Japanese to German") << ja << de << QDate(2026, 11, 1);
    QTest::newRow("Arabic digits to US") << ar << us_ << QDate(2026, 11, 1);
  }
  void oldShortFormUnderAnotherLocale() {
    QFETCH(QLocale, before);
    QFETCH(QLocale, after);
    QFETCH(QDate, recorded);
    RecordShortForm(recorded, before);
    // Three No answers cover every pass below, since each pass asks at most once.
    messages_.answers = {false, false, false};

    Start(kToday, after);
    QVERIFY(messages_.asked.size() <= 1);
    // Whatever the old text reads as, this pass leaves kToday recorded, and the day counts below
    // start from it.
    QCOMPARE(Recorded(after), kToday);

    const std::size_t asked = messages_.asked.size();
    Start(kToday.addDays(14), after);
    QCOMPARE(messages_.asked.size(), asked);
    Start(kToday.addDays(15), after);
    QCOMPARE(messages_.asked.size(), asked + 1);
  }

  void storedKeyAndValueShowNeitherTheWordNorTheDate() {
    Start(kToday, us_);
    QFile file(iniPath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    // The section name is readable text; only the key and the value are scrambled.
    QVERIFY(contents.contains("[Settings]"));
    QVERIFY(!contents.toLower().contains("duration"));
    // Neither the year, nor any day-month fragment of 13 December, nor the plain 12 or 13 may
    // appear anywhere in the file.
    for (const char* readable : {"2026", "12/13", "13.12", "2026-12-13", "12", "13"}) {
      QVERIFY2(!contents.contains(readable), readable);
    }
    QVERIFY(!StoredValue().empty());
    for (const QLocale& locale : {us_, QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
      // The scrambled value itself must not parse as a date under any of these locales, so it
      // cannot be read without unscrambling it.
      QVERIFY(!ReadReminderDate(QString::fromStdString(StoredValue()), locale).isValid());
    }
  }
};

}  // namespace orvane

// The GUI-less main runs the tests on a core application, because no widget is created here.
QTEST_GUILESS_MAIN(orvane::UpdateReminderTest)
#include "update_reminder_test.moc"
