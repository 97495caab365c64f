// Keeping and sharing the reading, the help page, Ctrl+Q, the pictures and
// the focus ring, driven through the real window on the offscreen platform.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <csignal>
#include <memory>
#include <optional>

#include <sys/resource.h>

#include "form/window_colours.h"
#include "reading/reading_texts.h"
#include "reading/sign_table.h"
#include "tests/support/fakes.h"
#include "tests/support/widgets.h"
#include "ui/document_dialogs.h"
#include "ui/focus_ring.h"
#include "ui/frm_main.h"
#include "ui/print_module.h"
#include "ui/reading_printout.h"
#include "ui/side_picture.h"
#include "ui/vector_picture.h"

namespace orvane {

using testing::RecordingBrowser;
using testing::RecordingMessageBoxes;
namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Answers the save and print dialogs in advance and records that they asked.
class PresetDialogs final : public DocumentDialogs {
 public:
  std::optional<SaveTarget> AskSaveTarget(QWidget* /*parent*/, const QString& suggestedName) override {
    suggested << suggestedName;
    return saveTarget;
  }
  bool AskPrint(QWidget* /*parent*/, QPrinter& printer) override {
    ++printAsked;
    if (printTo.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    return true;
  }

  std::optional<SaveTarget> saveTarget;
  QString printTo;  // empty: the user cancels
  QStringList suggested;
  int printAsked = 0;
};

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF's page objects, and the page count its page tree declares.
int PageObjects(const QByteArray& pdf) {
  return static_cast<int>(
      QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}
int DeclaredPages(const QByteArray& pdf) {
  const auto match = QRegularExpression(QStringLiteral("/Type\\s*/Pages.*?/Count\\s+(\\d+)"),
                                        QRegularExpression::DotMatchesEverythingOption)
                         .match(QString::fromLatin1(pdf));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace

class FrmMainSharingTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void copyReadingGivesTheWholeReadingForAKnownBirth();
  void copiedReadingIsTheChartCommandsTextReport();
  void saveReadingWritesTextAndPdf();
  void longestReadingSavesAsOnePage();
  void saveReadingReportsAFileThatCannotBeWritten();
  void saveReadingOnAFullDiskKeepsTheOldFile();
  void printGoesThroughThePrintDialog();
  void printModuleLoadsFromBesideTheProgram();
  void entriesAreEnabledOnlyWhileAReadingIsShown();
  void ctrlQQuits();
  void f1OpensTheHelpPage();
  void signPictureKeepsItsProportions();
  void picturesAreDrawnForThePixelDensity();
  void sidePictureBitmapsMatchTheVectorDrawing();
  void focusRingFollowsTheKeyboard();

 private:
  template <typename T>
  T* Find(const char* name) const {
    return testing::FindChild<T>(*window_, name);
  }
  void Pick(const char* list, const QString& item) const { testing::PickItem(*Find<QComboBox>(list), item); }
  // 17:30 Indian Time on 1 January 2000 is noon UT, when the Moon stood at
  // 223.3 degrees, in Scorpio (Meeus, the Moon at J2000.0).
  void FindKnownBirth() const {
    QTest::keyClicks(Find<QLineEdit>("txtName"), QStringLiteral("Ada"));  // the box keeps capitals
    Pick("cboYear", QStringLiteral("2000"));
    Pick("cboHH", QStringLiteral("17"));
    Pick("cboMM", QStringLiteral("30"));
    Pick("cmbTimeZone", QStringLiteral("Indian Time, IST, +5.3"));
    QTest::keyClicks(Find<QLineEdit>("txtMCity"), QStringLiteral("Pune"));
    QTest::keyClicks(Find<QLineEdit>("txtMState"), QStringLiteral("Maharashtra"));
    QTest::keyClicks(Find<QLineEdit>("txtMCountry"), QStringLiteral("India"));
    QTest::keyClicks(Find<QLineEdit>("txtLonD"), QStringLiteral("73"));
    QTest::keyClicks(Find<QLineEdit>("txtLonM"), QStringLiteral("51"));
    QTest::keyClicks(Find<QLineEdit>("txtLatD"), QStringLiteral("18"));
    QTest::keyClicks(Find<QLineEdit>("txtLatM"), QStringLiteral("31"));
    QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  }
  static QString ExpectedKnownReading();

  std::unique_ptr<RecordingMessageBoxes> messages_;
  std::unique_ptr<RecordingBrowser> browser_;
  std::unique_ptr<PresetDialogs> dialogs_;
  FixedClock clock_{CivilDate{2026, 12, 13}};
  std::unique_ptr<frmMain> window_;
  QTemporaryDir folder_;
};

void FrmMainSharingTest::init() {
  messages_ = std::make_unique<RecordingMessageBoxes>();
  browser_ = std::make_unique<RecordingBrowser>();
  dialogs_ = std::make_unique<PresetDialogs>();
  window_ = std::make_unique<frmMain>(
      WindowServices{*messages_, *browser_, clock_, dialogs_.get(), &BuiltPrintModule()});
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void FrmMainSharingTest::cleanup() {
  window_.reset();
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    QVERIFY2(!widget->isVisible(), qPrintable(QStringLiteral("left open: ") + widget->objectName()));
  }
}

QString FrmMainSharingTest::ExpectedKnownReading() {
  QString expected = QStringLiteral(
      "Moon Sign Reading for ADA\n"
      "\n"
      "Born            1 January 2000, 17:30 clock time\n"
      "Place           Pune, Maharashtra, India (18\u00B0 31' N, 73\u00B0 51' E)\n"
      "Time zone       Indian Time, IST, +5.3, standard time (UTC+05:30)\n"
      "Zodiac          Tropical zodiac (Western)\n"
      "Other zodiac    In the sidereal zodiac (Lahiri, 23\u00B0 51\u2032) the Moon was in Libra (Thula).\n"
      "Moon's day      The Moon stayed in Scorpio all day on 1 January 2000, so your Moon sign is Scorpio "
      "whatever the hour of your birth.\n"
      // 12:00 UT: the Swiss Ephemeris has the disc 23% lit, 5.26 days before
      // the new Moon of 6 January 2000 at 18:13:39 UT, 57.0 degrees short of
      // the Sun (the 26th lunar day).
      "Moon's phase    Waning Crescent, 23% lit, 5.3 days before the new Moon; tithi 26, Krishna\n"
      // swetest -b1.1.2000 -ut12:00 -p1 -fPl -head -emos: the Moon at 223.324
      // degrees; with -b31.12.1999 -ut09:30 -n3 -s0.00347222 it crosses 210
      // (into Scorpio) between 09:35 and 09:40 UT, some 26 h 22 min before.
      "Sign boundary   13\u00B0 18\u2032 from Libra: the Moon had left it 26 h 23 min earlier\n"
      "Other methods   Seen from the birthplace as from the Earth's centre, the Moon is in Scorpio.\n"
      "\n"
      "Moon Sign       SCORPIO\n"
      "Key Phrase      I desire\n"
      "Body Part       Reproductive organs, Spine\n"
      "Symbol          Dog\n"
      "Element         Water\n"
      "Ruling Planet   Pluto and Mars\n"
      "Quality         Fixed\n"
      "\n"
      "Moon In This Sign\n");
  expected += Q(texts::kScorpioMoon) + QStringLiteral("\n\nInterpretation\n");
  QStringList paragraphs;
  for (const std::string_view paragraph : texts::kScorpioInterpretation)
    paragraphs << Q(paragraph) + QLatin1Char('\n');
  return expected + paragraphs.join(QLatin1Char('\n'));
}

void FrmMainSharingTest::copyReadingGivesTheWholeReadingForAKnownBirth() {
  QApplication::clipboard()->clear();
  FindKnownBirth();
  QCOMPARE(Find<QLabel>("lblResult_0")->text(), QStringLiteral("SCORPIO"));
  QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(QApplication::clipboard()->text(), ExpectedKnownReading());
  QVERIFY(messages_->shown.empty());

  // The keys work from inside the interpretation box too, whose own Ctrl+C
  // copies only its selection.
  QApplication::clipboard()->clear();
  auto* box = Find<QPlainTextEdit>("txtInterpretation");
  box->setFocus();
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(QApplication::clipboard()->text(), ExpectedKnownReading());
}

// The window's copied reading and orvane-chart's text report for the same
// birth are one document: the same lines, spacing aside. Here the birthplace
// is known by its coordinates alone and read in the sidereal zodiac, with the
// birth time unknown, so that every optional row has its say.
void FrmMainSharingTest::copiedReadingIsTheChartCommandsTextReport() {
  const auto lines = [](const QString& text) {
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n'))) kept << line.simplified();
    return kept;
  };
  struct Case {
    bool sidereal;
    bool timeUnknown;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    window_->close();
    window_ = std::make_unique<frmMain>(
        WindowServices{*messages_, *browser_, clock_, dialogs_.get(), &BuiltPrintModule()});
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClicks(Find<QLineEdit>("txtName"), QStringLiteral("Ada"));
    Pick("cboMonth", QStringLiteral("January"));
    Pick("cboDate", QStringLiteral("2"));
    Pick("cboYear", QStringLiteral("2000"));
    Pick("cboHH", QStringLiteral("17"));
    Pick("cboMM", QStringLiteral("30"));
    Pick("cmbTimeZone", QStringLiteral("Indian Time, IST, +5.3"));
    if (c.sidereal) Pick("cboZodiac", QStringLiteral("Sidereal (Vedic, Lahiri)"));
    if (c.timeUnknown) Find<QCheckBox>("chkTimeUnknown")->setChecked(true);
    QTest::keyClicks(Find<QLineEdit>("txtLonD"), QStringLiteral("73"));
    QTest::keyClicks(Find<QLineEdit>("txtLonM"), QStringLiteral("51"));
    QTest::keyClicks(Find<QLineEdit>("txtLatD"), QStringLiteral("18"));
    QTest::keyClicks(Find<QLineEdit>("txtLatM"), QStringLiteral("31"));
    QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
    QApplication::clipboard()->clear();
    Find<QAction>("mnuCopyReading")->trigger();
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.startsWith(QStringLiteral("Moon Sign Reading for ADA\n")));

    QStringList arguments{
        QStringLiteral("--name"),     QStringLiteral("Ada"),     QStringLiteral("--date"),
        QStringLiteral("2000-01-02"), QStringLiteral("--zone"),  QStringLiteral("34"),
        QStringLiteral("--lon"),      QStringLiteral("73:51E"),  QStringLiteral("--lat"),
        QStringLiteral("18:31N"),     QStringLiteral("--today"), QStringLiteral("2026-12-13")};
    arguments << QStringLiteral("--time")
              << (c.timeUnknown ? QStringLiteral("unknown") : QStringLiteral("17:30"));
    if (c.sidereal) arguments << QStringLiteral("--zodiac") << QStringLiteral("sidereal");
    QProcess chart;
    chart.start(QStringLiteral(ORVANE_CHART_PATH), arguments);
    QVERIFY(chart.waitForFinished(30000));
    QCOMPARE(chart.exitCode(), 0);
    QCOMPARE(lines(QString::fromUtf8(chart.readAllStandardOutput())), lines(copied));
  }
}

void FrmMainSharingTest::saveReadingWritesTextAndPdf() {
  FindKnownBirth();
  const QString text = folder_.filePath(QStringLiteral("reading.txt"));
  dialogs_->saveTarget = SaveTarget{text, SavedFormat::PlainText};
  Find<QAction>("mnuSaveReading")->trigger();
  QCOMPARE(dialogs_->suggested, QStringList{QStringLiteral("Moon Sign Reading for ADA.pdf")});
  QCOMPARE(QString::fromUtf8(ReadAll(text)), ExpectedKnownReading());

  Find<QAction>("mnuCopyReading")->trigger();
  QCOMPARE(QString::fromUtf8(ReadAll(text)), QApplication::clipboard()->text());

  const QString pdfPath = folder_.filePath(QStringLiteral("reading.pdf"));
  dialogs_->saveTarget = SaveTarget{pdfPath, SavedFormat::Pdf};
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
  const QByteArray pdf = ReadAll(pdfPath);
  QVERIFY(pdf.startsWith("%PDF-1."));
  QVERIFY(pdf.trimmed().endsWith("%%EOF"));
  // The reading fills one or two pages; the page tree agrees with the pages.
  const int pages = PageObjects(pdf);
  QVERIFY2(pages >= 1 && pages <= 2, qPrintable(QString::number(pages)));
  QCOMPARE(DeclaredPages(pdf), pages);
  // Three pictures drawn for paper: the sign's, the Moon at birth (48
  // layout pixels at four device pixels each) and the Moon's day strip.
  for (const auto& [width, height] : {std::pair{440, 440}, {192, 192}, {1920, 88}}) {
    const QRegularExpression image(QStringLiteral("/Width %1\\s*/Height %2\\b").arg(width).arg(height));
    QVERIFY2(QString::fromLatin1(pdf).contains(image), qPrintable(image.pattern()));
  }
  QVERIFY(messages_->shown.empty());

  // Cancelling writes nothing.
  dialogs_->saveTarget.reset();
  QFile::remove(pdfPath);
  Find<QAction>("mnuSaveReading")->trigger();
  QVERIFY(!QFile::exists(pdfPath));
}

// Every sign's reading, with the longest birth lines the window writes,
// saves as one full-width page, as Print to PDF lays it out.
void FrmMainSharingTest::longestReadingSavesAsOnePage() {
  ReadingBirth birth;
  birth.name = std::string(20, 'W');
  birth.year = 2000;
  birth.month = 9;
  birth.day = 30;
  birth.city = "Thiruvananthapuram Cantonment";
  birth.state = "Kerala";
  birth.country = "India";
  birth.lonDeg = 179;
  birth.lonMin = 59;
  birth.latDeg = 89;
  birth.latMin = 59;
  birth.zone.zoneName = "America/Argentina/ComodRivadavia";
  birth.zone.birthplaceClock = "UTC+00:19:32, LMT";
  birth.moonDay =
      "On 30 September 2000 the Moon entered Capricorn at 23:59, minutes from your birth: your sign "
      "depends on the exact minute (Sagittarius before, Capricorn after).";
  // The sidereal zodiac's rows and the Moon's phase with their longest texts.
  birth.zodiac = "Sidereal zodiac (Vedic, Lahiri 24\u00B0 59\u2032)";
  birth.lunarMansion = "Uttara Bhadrapada, quarter 4";
  birth.periodAtBirth = "Mercury / Jupiter / Mercury";
  birth.otherZodiac =
      "In the sidereal zodiac (Lahiri, 24\u00B0 59\u2032) the Moon was in Sagittarius (Dhanush).";
  birth.moonPhase = "Waxing Crescent, 100% lit, less than an hour before the new Moon; tithi 15, Shukla";
  ReadingPictures pictures;
  pictures.sign = RenderVectorPicture(QStringLiteral(":/assets/signs/0.svg"), QSize(440, 440), 1.0).toImage();
  pictures.moon = QImage(192, 192, QImage::Format_ARGB32);
  pictures.moon.fill(Qt::gray);
  pictures.moonDay = QImage(kMoonDayPrintedSize * 4, QImage::Format_ARGB32);
  pictures.moonDay.fill(Qt::blue);
  for (const Sign& sign : kSigns) {
    const QByteArray pdf = ReadingPdf(MakeReadingDocument(birth, sign), pictures);
    QVERIFY(pdf.startsWith("%PDF-1."));
    QVERIFY2(PageObjects(pdf) == 1,
             qPrintable(QStringLiteral("%1: %2 pages").arg(Q(sign.name)).arg(PageObjects(pdf))));
  }
}

void FrmMainSharingTest::saveReadingReportsAFileThatCannotBeWritten() {
  FindKnownBirth();
  const QString path = folder_.filePath(QStringLiteral("no such folder/reading.txt"));
  dialogs_->saveTarget = SaveTarget{path, SavedFormat::PlainText};
  Find<QAction>("mnuSaveReading")->trigger();
  QCOMPARE(messages_->shown.size(), 1U);
  QVERIFY(QString::fromStdString(messages_->shown[0].text)
              .startsWith(QStringLiteral("The reading could not be saved to ") + path));
  QCOMPARE(messages_->shown[0].icon, MessageIcon::Error);
  QVERIFY(!QFile::exists(path));
}

// The disk fills up while the reading is written (a file-size limit stands
// for it: the system refuses the bytes beyond it): the file saved before
// stays whole, and the message gives the system's reason.
void FrmMainSharingTest::saveReadingOnAFullDiskKeepsTheOldFile() {
  FindKnownBirth();
  for (const SavedFormat format : {SavedFormat::PlainText, SavedFormat::Pdf}) {
    messages_->shown.clear();
    const QString path = folder_.filePath(QStringLiteral("kept reading"));
    const QByteArray old = "the reading saved last week\n";
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(old);
    }
    dialogs_->saveTarget = SaveTarget{path, format};
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{256, before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &small);
    Find<QAction>("mnuSaveReading")->trigger();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousSignal);
    QCOMPARE(ReadAll(path), old);
    QCOMPARE(messages_->shown.size(), 1U);
    QCOMPARE(
        QString::fromStdString(messages_->shown[0].text),
        QStringLiteral("The reading could not be saved to ") + path + QStringLiteral(": File too large"));
  }
}

void FrmMainSharingTest::printGoesThroughThePrintDialog() {
  FindKnownBirth();
  Find<QAction>("mnuPrint")->trigger();  // cancelled
  QCOMPARE(dialogs_->printAsked, 1);

  dialogs_->printTo = folder_.filePath(QStringLiteral("printed.pdf"));
  QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(dialogs_->printAsked, 2);
  const QByteArray printed = ReadAll(dialogs_->printTo);
  QVERIFY(printed.startsWith("%PDF-1."));
  QVERIFY(PageObjects(printed) >= 1);
}

// The program finds its print module where the build put it, relative to
// itself, and a program without one is told why.
void FrmMainSharingTest::printModuleLoadsFromBesideTheProgram() {
  QString error;
  const PrintModule* installed = LoadPrintModule(QStringLiteral(ORVANE_PROGRAM_DIR), error);
  QVERIFY2(installed != nullptr, qPrintable(error));
  QVERIFY(installed->printReading != nullptr && installed->askPrint != nullptr);
  QVERIFY(LoadPrintModule(folder_.path(), error) == nullptr);
  QVERIFY(!error.isEmpty());
}

void FrmMainSharingTest::entriesAreEnabledOnlyWhileAReadingIsShown() {
  const auto enabled = [this] {
    QList<bool> states;
    for (const char* name : {"mnuCopyReading", "mnuSaveReading", "mnuPrint"})
      states << Find<QAction>(name)->isEnabled();
    return states;
  };
  const QList<bool> off{false, false, false};
  const QList<bool> on{true, true, true};
  QCOMPARE(enabled(), off);  // the input panel at start
  QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  Find<QAction>("mnuPrint")->trigger();
  QCOMPARE(dialogs_->printAsked, 0);

  FindKnownBirth();
  QCOMPARE(enabled(), on);
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  QCOMPARE(enabled(), off);
  // A refused form leaves the input panel in front and the entries off.
  Find<QLineEdit>("txtLatD")->setText(QStringLiteral("95"));
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QCOMPARE(messages_->shown.size(), 1U);
  QCOMPARE(enabled(), off);
  Find<QLineEdit>("txtLatD")->setText(QStringLiteral("18"));
  Find<QAction>("mnuNext")->trigger();
  QCOMPARE(enabled(), on);
  QCOMPARE(Find<QAction>("mnuCopyReading")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
}

void FrmMainSharingTest::ctrlQQuits() {
  QCOMPARE(Find<QAction>("mnuExit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  QTest::keyClick(Find<QLineEdit>("txtName"), Qt::Key_Q, Qt::ControlModifier);
  QTRY_VERIFY(!window_->isVisible());
}

void FrmMainSharingTest::f1OpensTheHelpPage() {
  QTest::keyClick(Find<QLineEdit>("txtName"), Qt::Key_F1);
  auto* help = window_->findChild<QDialog*>(QStringLiteral("frmHelp"));
  QVERIFY(help != nullptr);
  QTRY_VERIFY(help->isVisible());
  QCOMPARE(help->windowTitle(), QStringLiteral("How to Use Orvane"));
  const QString page = help->findChild<QTextBrowser*>(QStringLiteral("txtHelp"))->toPlainText();
  for (const char* part : {"Your birth data", "The birthplace", "The clock", "What the reading means",
                           "Where the data come from", "of the birthplace's name in City",
                           "Birthplace's own clock", "Birth time unknown", "GeoNames"}) {
    QVERIFY2(page.contains(QString::fromLatin1(part), Qt::CaseInsensitive), part);
  }
  // F1 again brings the same page forward rather than opening another.
  Find<QAction>("mnuHowTo")->trigger();
  QCOMPARE(window_->findChildren<QDialog*>(QStringLiteral("frmHelp")).size(), 1);
  help->close();
}

// The emblem is square: drawn into the 147 x 133 box it must stay square, as
// tall as the box and centred, never stretched into an oval.
void FrmMainSharingTest::signPictureKeepsItsProportions() {
  FindKnownBirth();
  auto* imgSign = Find<QLabel>("imgSign");
  QCOMPARE(imgSign->size(), QSize(147, 133));
  const QImage picture = imgSign->pixmap().toImage();
  const qreal ratio = imgSign->pixmap().devicePixelRatio();
  QCOMPARE(picture.size(), QSize(qRound(147 * ratio), qRound(133 * ratio)));
  int left = picture.width();
  int right = -1;
  for (int x = 0; x < picture.width(); ++x) {
    for (int y = 0; y < picture.height(); ++y) {
      if (qAlpha(picture.pixel(x, y)) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  const int drawnWidth = right - left + 1;
  QVERIFY2(std::abs(drawnWidth - picture.height()) <= 1, qPrintable(QString::number(drawnWidth)));
  QVERIFY(std::abs(left - (picture.width() - 1 - right)) <= 1);
}

void FrmMainSharingTest::picturesAreDrawnForThePixelDensity() {
  for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
    const QPixmap picture =
        RenderVectorPicture(QStringLiteral(":/assets/signs/0.svg"), QSize(147, 133), ratio);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.size(), QSize(qCeil(147 * ratio), qCeil(133 * ratio)));
  }
  // The side picture arrives just after the window is shown.
  auto* Picture1 = Find<QLabel>("Picture1");
  QTRY_VERIFY(!Picture1->pixmap().isNull());
  QCOMPARE(Picture1->pixmap().devicePixelRatio(), window_->devicePixelRatioF());
  QVERIFY(RenderVectorPicture(QStringLiteral(":/assets/no-such.svg"), QSize(10, 10), 1).isNull());
}

// The side picture's bitmaps, drawn by the build, are the vector drawing's
// pixels; at other ratios and sizes the picture is drawn from its SVG.
void FrmMainSharingTest::sidePictureBitmapsMatchTheVectorDrawing() {
  const QSize box = kSidePictureSize;
  const auto pixels = [](const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  };
  for (const int ratio : {1, 2}) {
    QVERIFY(QFile::exists(RenderedPictureResource(u"decor", ratio)));
    const QPixmap fromBitmap = PictureAtDensity(u"decor", box, ratio);
    QCOMPARE(fromBitmap.devicePixelRatio(), ratio);
    QCOMPARE(pixels(fromBitmap),
             pixels(RenderVectorPicture(QStringLiteral(":/assets/decor.svg"), box, ratio)));
  }
  for (const auto& [size, ratio] : {std::pair{box, 1.5}, std::pair{QSize(100, 100), 1.0}}) {
    const QPixmap drawn = PictureAtDensity(u"decor", size, ratio);
    QCOMPARE(drawn.devicePixelRatio(), ratio);
    QCOMPARE(pixels(drawn), pixels(RenderVectorPicture(QStringLiteral(":/assets/decor.svg"), size, ratio)));
  }
}

// The ring sits two pixels wide, one pixel clear of the focused control, and
// follows the focus from box to box, onto the options, the buttons and the
// result panel.
void FrmMainSharingTest::focusRingFollowsTheKeyboard() {
  auto* ring = window_->findChild<FocusRing*>(QStringLiteral("focusRing"));
  QVERIFY(ring != nullptr);
  const auto ringsAround = [this, ring](QWidget* control) {
    const QRect area = FocusRing::RingedArea(*control);
    const QRect expected =
        QRect(control->mapTo(ring->parentWidget(), area.topLeft()), area.size()).adjusted(-3, -3, 3, 3);
    return ring->isVisible() && ring->geometry() == expected;
  };
  auto* txtName = Find<QLineEdit>("txtName");
  txtName->setFocus();
  QTRY_VERIFY(ringsAround(txtName));

  // The ring's colour is on screen, against the brown.
  const QImage shot = window_->centralWidget()->grab().toImage();
  const QPoint corner = ring->geometry().topLeft() + QPoint(ring->width() / 2, 0);
  const QColor drawn = shot.pixelColor(corner * qRound(shot.devicePixelRatio()));
  QCOMPARE(drawn, QColor(colours::kFocusGold.r, colours::kFocusGold.g, colours::kFocusGold.b));

  QTest::keyClick(txtName, Qt::Key_Tab);
  QTRY_VERIFY(ringsAround(Find<QComboBox>("cboMonth")));
  auto* west = Find<QRadioButton>("optLong_1");
  west->setFocus();
  QTRY_VERIFY(ringsAround(west));
  QVERIFY(ring->geometry().width() < west->width() + 6);  // the caption, not the whole button
  auto* cmdRashi = Find<QPushButton>("cmdRashi");
  cmdRashi->setFocus();
  QTRY_VERIFY(ringsAround(cmdRashi));

  FindKnownBirth();
  QTRY_VERIFY(ringsAround(Find<QPushButton>("cmdBack")));
}

}  // namespace orvane

QTEST_MAIN(orvane::FrmMainSharingTest)
#include "frm_main_sharing_test.moc"
