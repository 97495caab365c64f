// The Moon at birth and the Moon's day as pictures, driven through the
// window's widgets on the offscreen platform.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "tests/support/fakes.h"
#include "tests/support/widgets.h"
#include "ui/frm_main.h"
#include "ui/moon_pictures.h"

namespace orvane {

using testing::RecordingBrowser;
using testing::RecordingMessageBoxes;

namespace {

// Lit pixels are far brighter than the dark disc, the window's brown and
// the rim; the threshold lies halfway.
bool Lit(QRgb pixel) { return qGray(pixel) > 145; }

struct LitShare {
  double share = 0;  // of the disc
  int left = 0;      // lit pixels left of the centre
  int right = 0;     // and right of it
};

// The lit share of the disc inscribed, one pixel in, in the square image.
LitShare CountLit(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  const double ratio = image.devicePixelRatio();
  const double side = std::min(image.width(), image.height()) - 2 * ratio;
  const double cx = image.width() / 2.0;
  const double cy = image.height() / 2.0;
  const double r = side / 2;
  LitShare count;
  int disc = 0;
  int lit = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool inside = std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r;
      const bool bright = Lit(image.pixel(x, y));
      disc += inside ? 1 : 0;
      if (!bright) continue;
      ++lit;
      (x + 0.5 < cx ? count.left : count.right) += 1;
    }
  }
  count.share = disc > 0 ? static_cast<double>(lit) / disc : 0;
  return count;
}

}  // namespace

class MoonPhaseWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void newControlsOverlapNothing();
  void pictureAndLineShowWithTheReading();
  void litShareMatchesTheFraction_data();
  void litShareMatchesTheFraction();
  void drawnLitShareIsExact();
  void southernBirthSeesTheMoonMirrored();
  void stripMarksTheChangeAndTheBirth();
  void longestPhaseLineFits();

 private:
  template <typename T>
  T* Find(const char* name) const {
    return testing::FindChild<T>(*window_, name);
  }
  void Pick(const char* list, const QString& item) const { testing::PickItem(*Find<QComboBox>(list), item); }
  // A birth at Greenwich (the list's first choice, GMT), on the equator or
  // 33 degrees south of it.
  void FindBirth(const QString& date, const QString& hour, const QString& minute, bool south = false) const {
    const QStringList ymd = date.split(QLatin1Char('-'));
    QTest::keyClicks(Find<QLineEdit>("txtName"), QStringLiteral("Ada"));
    Pick("cboYear", ymd[0]);
    Find<QComboBox>("cboMonth")->setCurrentIndex(ymd[1].toInt() - 1);
    Pick("cboDate", QString::number(ymd[2].toInt()));
    Pick("cboHH", hour);
    Pick("cboMM", minute);
    for (const char* box : {"txtLonD", "txtLonM", "txtLatM"})
      QTest::keyClicks(Find<QLineEdit>(box), QStringLiteral("0"));
    QTest::keyClicks(Find<QLineEdit>("txtLatD"), south ? QStringLiteral("33") : QStringLiteral("0"));
    Find<QRadioButton>(south ? "optLat_1" : "optLat_0")->setChecked(true);
    QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  }
  QImage Grab(const char* name) const { return Find<QWidget>(name)->grab().toImage(); }

  std::unique_ptr<RecordingMessageBoxes> messages_;
  std::unique_ptr<RecordingBrowser> browser_;
  FixedClock clock_{CivilDate{2026, 12, 13}};
  std::unique_ptr<frmMain> window_;
};

void MoonPhaseWindowTest::init() {
  messages_ = std::make_unique<RecordingMessageBoxes>();
  browser_ = std::make_unique<RecordingBrowser>();
  window_ = std::make_unique<frmMain>(WindowServices{*messages_, *browser_, clock_});
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void MoonPhaseWindowTest::cleanup() {
  QVERIFY(messages_->shown.empty());
  window_.reset();
  for (const QWidget* widget : QApplication::topLevelWidgets()) QVERIFY(!widget->isVisible());
}

// The new pictures and line keep clear of every other control of their
// frame, inside it, and the window keeps its size.
void MoonPhaseWindowTest::newControlsOverlapNothing() {
  const QSize client = window_->centralWidget()->size();
  FindBirth(QStringLiteral("2000-01-02"), QStringLiteral("21"), QStringLiteral("22"));
  QCOMPARE(window_->centralWidget()->size(), client);
  QCOMPARE(client, QSize(752, 440));
  for (const char* name : {"imgMoonDay", "imgMoon", "lblMoonPhase"}) {
    const auto* control = Find<QWidget>(name);
    QVERIFY2(qobject_cast<const QFrame*>(control->parentWidget()) != nullptr, name);
    QVERIFY2(control->isVisible(), name);
    const QStringList faults =
        testing::OverlapFaults(*control, [](const QWidget& other) { return other.isVisible(); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  }
  QCOMPARE(Find<QWidget>("imgMoonDay")->parentWidget()->objectName(), QStringLiteral("fraResult"));
}

// 1 January 2000 at 12:00 UT: the Swiss Ephemeris (swetest 2.10.03) has the
// disc 23% lit, 5.26 days before the new Moon of 6 January 2000, 57.0
// degrees short of the Sun.
void MoonPhaseWindowTest::pictureAndLineShowWithTheReading() {
  QVERIFY(!Find<QWidget>("imgMoon")->isVisible());
  FindBirth(QStringLiteral("2000-01-01"), QStringLiteral("12"), QStringLiteral("0"));
  const auto* line = Find<QLabel>("lblMoonPhase");
  QCOMPARE(line->text(),
           QStringLiteral("Waning Crescent, 23% lit, 5.3 days before the new Moon; tithi 26, Krishna"));
  auto* moon = Find<QWidget>("imgMoon");
  QVERIFY(moon->isVisible());
  QCOMPARE(moon->accessibleName(), QStringLiteral("The Moon at birth"));
  QCOMPARE(moon->accessibleDescription(), line->text());
  auto* strip = Find<QWidget>("imgMoonDay");
  QCOMPARE(strip->accessibleName(), QStringLiteral("The Moon's day"));
  QCOMPARE(strip->accessibleDescription(), Find<QLabel>("lblMoonDay")->text());

  // They belong to the reading: the form hides them, Find shows them again.
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  QVERIFY(!moon->isVisible());
  QVERIFY(!line->isVisible());
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  QVERIFY(moon->isVisible());
  QVERIFY(line->isVisible());
}

void MoonPhaseWindowTest::litShareMatchesTheFraction_data() {
  QTest::addColumn<QString>("date");
  QTest::addColumn<QString>("hour");
  QTest::addColumn<QString>("minute");
  QTest::addColumn<double>("fraction");
  // The lit shares from the Swiss Ephemeris (swetest -p1 -f-) at these UT
  // instants.
  QTest::newRow("waning crescent") << "2000-01-01"
                                   << "12"
                                   << "0" << 0.230086873;
  QTest::newRow("last quarter") << "1915-07-04"
                                << "6"
                                << "30" << 0.498811215;
  QTest::newRow("waxing gibbous") << "1983-06-21"
                                  << "9"
                                  << "0" << 0.848229729;
  QTest::newRow("full") << "2011-05-17"
                        << "21"
                        << "30" << 0.997137054;
  QTest::newRow("young crescent") << "1950-03-20"
                                  << "3"
                                  << "20" << 0.020939904;
}

// The picture as the window shows it: a 38-pixel disc, whose rim of
// partly lit pixels allows a few per cent either way.
void MoonPhaseWindowTest::litShareMatchesTheFraction() {
  QFETCH(QString, date);
  QFETCH(QString, hour);
  QFETCH(QString, minute);
  QFETCH(double, fraction);
  FindBirth(date, hour, minute);
  const LitShare lit = CountLit(Grab("imgMoon"));
  QVERIFY2(std::fabs(lit.share - fraction) < 0.04, qPrintable(QString::number(lit.share)));
}

// Drawn large, the lit share is the fraction to half a per cent, on either
// side and at either density.
void MoonPhaseWindowTest::drawnLitShareIsExact() {
  for (const double fraction : {0.0, 0.02, 0.25, 0.5, 0.78, 0.97, 1.0}) {
    for (const bool right : {true, false}) {
      for (const qreal ratio : {1.0, 2.0}) {
        const LitShare lit = CountLit(MoonImage(fraction, right, QSize(200, 200), ratio));
        QVERIFY2(std::fabs(lit.share - fraction) < 0.005,
                 qPrintable(QStringLiteral("%1: %2").arg(fraction).arg(lit.share)));
        if (fraction > 0 && fraction < 0.5) QVERIFY(right ? lit.left == 0 : lit.right == 0);
      }
    }
  }
}

// The same waning crescent from 33 degrees south: the sky is seen the other
// way up, so the lit side, on the left from the north, is on the right.
void MoonPhaseWindowTest::southernBirthSeesTheMoonMirrored() {
  FindBirth(QStringLiteral("2000-01-01"), QStringLiteral("12"), QStringLiteral("0"));
  const QImage north = Grab("imgMoon");
  const LitShare fromNorth = CountLit(north);
  QVERIFY(fromNorth.left > 10 * std::max(fromNorth.right, 1));

  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  Find<QLineEdit>("txtLatD")->clear();
  QTest::keyClicks(Find<QLineEdit>("txtLatD"), QStringLiteral("33"));
  Find<QRadioButton>("optLat_1")->setChecked(true);
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  const QImage south = Grab("imgMoon");
  const LitShare fromSouth = CountLit(south);
  QVERIFY(fromSouth.right > 10 * std::max(fromSouth.left, 1));
  QVERIFY(std::fabs(fromSouth.share - fromNorth.share) < 0.01);
}

// 2 January 2000 at Greenwich: the Moon entered Sagittarius at 21:33.
void MoonPhaseWindowTest::stripMarksTheChangeAndTheBirth() {
  FindBirth(QStringLiteral("2000-01-02"), QStringLiteral("21"), QStringLiteral("22"));
  auto* strip = Find<QWidget>("imgMoonDay");
  const QImage image = strip->grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  const QRectF bar = MoonDayBar(QRectF(strip->rect()), strip->font());
  const int row = static_cast<int>((bar.center().y()) * ratio);
  // The columns of a colour along the bar's middle row, in device pixels.
  const auto columns = [&](const QColor& colour) {
    QList<int> found;
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, row).rgb() == colour.rgb()) found << x;
    }
    return found;
  };
  const auto centreOf = [&](const QList<int>& found) {
    return found.isEmpty() ? -1.0 : (found.front() + found.back() + 1) / 2.0 / ratio;
  };
  const QList<int> change = columns(ChangeMarkColour());
  QVERIFY(!change.isEmpty());
  QVERIFY(std::fabs(centreOf(change) - MinuteX(bar, 21 * 60 + 33)) <= 1.0);
  const QList<int> birth = columns(BirthMarkColour());
  QVERIFY(!birth.isEmpty());
  QVERIFY(std::fabs(centreOf(birth) - MinuteX(bar, 21 * 60 + 22)) <= 1.0);
  // Scorpio before the change, Sagittarius after it.
  QCOMPARE(image.pixelColor(static_cast<int>(MinuteX(bar, 600) * ratio), row).rgb(), SignColour("SC").rgb());
  QCOMPARE(image.pixelColor(static_cast<int>(MinuteX(bar, 23 * 60 + 30) * ratio), row).rgb(),
           SignColour("SA").rgb());

  // Without a birth time the strip keeps its change and has no birth mark.
  QTest::mouseClick(Find<QPushButton>("cmdBack"), Qt::LeftButton);
  QTest::mouseClick(Find<QCheckBox>("chkTimeUnknown"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>("cmdRashi"), Qt::LeftButton);
  const QImage unknown = strip->grab().toImage();
  QList<int> marks;
  for (int x = 0; x < unknown.width(); ++x) {
    if (unknown.pixelColor(x, row).rgb() == BirthMarkColour().rgb()) marks << x;
  }
  QVERIFY(marks.isEmpty());
  QVERIFY(!Find<QLabel>("lblMoonDay")->text().isEmpty());
}

// The longest line there can be fits its label, whole.
void MoonPhaseWindowTest::longestPhaseLineFits() {
  auto* label = Find<QLabel>("lblMoonPhase");
  MoonPhase longest;
  longest.phase = 7;  // "Waning Crescent"
  longest.illuminatedFraction = 1;
  longest.waxing = false;
  longest.daysToNewMoon = 0.001;  // "less than an hour before"
  longest.tithi = 30;
  label->setText(QString::fromStdString(MoonPhaseLine(longest)));
  QVERIFY(label->heightForWidth(label->width()) <= label->height());
}

}  // namespace orvane

QTEST_MAIN(orvane::MoonPhaseWindowTest)
#include "moon_phase_window_test.moc"
