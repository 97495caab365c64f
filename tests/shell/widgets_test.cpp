// The About box, the promotion draw and the single-copy lock, each on its own.

#include "tests/support/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "form/version.h"
#include "form/web_links.h"
#include "shell/co_brand.h"
#include "shell/frm_about.h"
#include "shell/single_copy_guard.h"
#include "tests/support/fakes.h"
#include "ui/clickable_label.h"

namespace orvane {
namespace {

using testing::RecordingBrowser;

// Runs one of the Open...Page functions on a fresh recorder and returns the first address it
// opened, so the expected URLs come from the code under test.
std::string UrlOf(void (*open)(Browser&)) {
  RecordingBrowser browser;
  open(browser);
  return browser.opened.at(0);
}

}  // namespace

class ShellWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test. Every window must be gone by then, so each test keeps its widgets on the
  // stack or parented to one.
  void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

  // A link that takes the keyboard focus looks exactly as a label that
  // takes none: the same pixels, one line or wrapped, focused or not.
  void linkDrawsItsTextAsAPlainLabel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::newRow("one line, centred")
        << "Visit our web site for more free astrology programs and readings!" << int(Qt::AlignCenter);
    QTest::newRow("wrapped, left")
        << "Co-brand this software for your site. Your site's name and link go "
           "into every copy that your visitors download. Click here for more details."
        << int(Qt::AlignLeft | Qt::AlignVCenter);
  }
  void linkDrawsItsTextAsAPlainLabel() {
    QFETCH(QString, text);
    QFETCH(int, alignment);
    // Both labels live in one window so they share one style and palette; the link is moved down
    // 60 pixels so the two do not overlap.
    QWidget window;
    window.resize(560, 120);
    QLabel plain(text, &window);
    ClickableLabel link(text, &window);
    for (QLabel* label : std::initializer_list<QLabel*>{&plain, &link}) {
      // Both labels get the same geometry, wrapping and alignment, so any pixel difference can
      // come only from how ClickableLabel paints.
      label->setGeometry(0, 0, 535, 41);  // the offers' own size
      label->setWordWrap(true);
      label->setAlignment(Qt::Alignment(alignment));
    }
    link.move(0, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(link.focusPolicy(), Qt::StrongFocus);
    // grab renders each widget to a pixmap, so this compares every pixel; the second comparison,
    // after setFocus, shows that focus adds no outline of its own.
    QCOMPARE(link.grab().toImage(), plain.grab().toImage());
    link.setFocus();
    QCOMPARE(link.grab().toImage(), plain.grab().toImage());
  }

  // Each row names a label in the About box and gives its exact text, point size, bold and
  // underline flags, and text colour.
  void aboutBoxShowsTheTabledContents_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Label2") << "Label2"
                            << "Orvane v" ORVANE_VERSION << 9.75 << true << false << QColor(255, 255, 255);
    QTest::newRow("Label1") << "Label1"
                            << "Orvane describes in detail the characteristics of people born under the "
                               "different moon signs. This software shows the personality of a person based "
                               "on the position of the moon in the different signs."
                            << 8.25 << false << false << QColor(255, 255, 128);
    // The links are lighter than the classic pink (255, 128, 255), which
    // reads at only 3.69:1 on the brown.
    QTest::newRow("lblHomePage") << "lblHomePage"
                                 << QStringLiteral("Click here to visit ") +
                                        QString::fromStdString(HomePageUrl())
                                 << 8.25 << false << true << QColor(255, 176, 255);
    QTest::newRow("Label3") << "Label3"
                            << "Home Business Opportunity. Start your own Internet business and make money "
                               "online. Get this software fully branded for your website."
                            << 8.25 << true << false << QColor(255, 192, 128);
    QTest::newRow("lblCoBrand") << "lblCoBrand"
                                << "Click here for more details" << 8.25 << false << true
                                << QColor(255, 176, 255);
  }
  void aboutBoxShowsTheTabledContents() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(QColor, colour);
    RecordingBrowser browser;
    // Built on the stack, so the box is destroyed at the end of the test and cleanup finds no
    // top-level widget left.
    frmAbout about(browser);
    about.show();
    QCOMPARE(about.windowTitle(), QStringLiteral("Orvane v" ORVANE_VERSION));
    QVERIFY(about.isModal());
    // The dialog background is brown, and every label colour in the table is drawn on it.
    QCOMPARE(about.palette().color(QPalette::Window), QColor(128, 64, 0));
    const auto* label = about.findChild<QLabel*>(name);
    QVERIFY(label);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().underline(), underline);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // Besides the tabled labels, the icon must have a pixmap, the divider must exist, and the
    // button must read OK.
    QVERIFY(!about.findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());
    QVERIFY(about.findChild<QWidget*>(QStringLiteral("Line2")));
    QCOMPARE(about.findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(), QStringLiteral("OK"));
  }

  void aboutBoxLinksOpenTheirPagesAndStayOpen() {
    RecordingBrowser browser;
    frmAbout about(browser);
    about.show();
    auto* home = about.findChild<QLabel*>(QStringLiteral("lblHomePage"));
    auto* details = about.findChild<QLabel*>(QStringLiteral("lblCoBrand"));
    // One click on the home link and two left clicks on the details link give three pages; the
    // right click must open nothing.
    QTest::mouseClick(home, Qt::LeftButton);
    QTest::mouseClick(details, Qt::LeftButton);
    QTest::mouseClick(details, Qt::LeftButton);
    QTest::mouseClick(details, Qt::RightButton);
    const std::vector<std::string> expected{UrlOf(OpenHomePage), UrlOf(OpenFullyBrandedPage),
                                            UrlOf(OpenFullyBrandedPage)};
    QCOMPARE(browser.opened, expected);
    // The "details" link opens the fully branded page, not the co-brand page.
    QVERIFY(browser.opened.back() != UrlOf(OpenCoBrandPage));
    QVERIFY(about.isVisible());
  }

  // The OK button holds the focus and the gold ring stands around it.
  void aboutBoxShowsWhereTheKeyboardIs() {
    RecordingBrowser browser;
    frmAbout about(browser);
    about.show();
    // Waits until the window is active, since focus and the ring only follow once the window has
    // the keyboard.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    auto* cmdOK = about.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    cmdOK->setFocus();
    auto* ring = about.findChild<QWidget*>(QStringLiteral("focusRing"));
    QVERIFY(ring != nullptr);
    // Polls until the ring shows, because its visibility may change only after queued events have
    // run.
    QTRY_VERIFY(ring->isVisible());
    // The ring is three pixels larger than the button on every side.
    QCOMPARE(ring->geometry(), cmdOK->geometry().adjusted(-3, -3, 3, 3));
  }

  // It opens with OK in focus; Tab reaches each link, Enter and Space open
  // its page; the icon and every control have a screen reader's name.
  void aboutBoxLinksTakeTheFocusAndOpenOnEnter() {
    RecordingBrowser browser;
    frmAbout about(browser);
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // With the window active, OK must hold the focus from the start, before any key is pressed.
    QCOMPARE(about.focusWidget()->objectName(), QStringLiteral("cmdOK"));
    QCOMPARE(testing::UnnamedControls(about), QStringList());
    // The tab order lists the three links; the test's own comment notes that OK starts with the
    // focus.
    QCOMPARE(testing::TabStops(about), QStringList({"lblHomePage", "lblCoBrand", "lblAtlasCredit"}));

    for (const char* link : {"lblHomePage", "lblCoBrand"}) {
      auto* label = about.findChild<QLabel*>(QString::fromLatin1(link));
      while (about.focusWidget() != label) QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
      QTest::keyClick(label, Qt::Key_Return);
      QTest::keyClick(label, Qt::Key_Space);
    }
    // Return and Space each open the page once, so every link appears twice.
    const std::vector<std::string> expected{UrlOf(OpenHomePage), UrlOf(OpenHomePage),
                                            UrlOf(OpenFullyBrandedPage), UrlOf(OpenFullyBrandedPage)};
    QCOMPARE(browser.opened, expected);
    QVERIFY(about.isVisible());  // Enter on a link does not close the box
  }

  // Each link says, to a screen reader, what it opens; the name keeps the
  // words shown, so that it can be asked for by them.
  void aboutBoxLinksSayWhatTheyOpen() {
    RecordingBrowser browser;
    frmAbout about(browser);
    about.show();
    struct Link {
      const char* name;
      const char* shownWords;
      const char* opens;
    };
    for (const Link& link : {Link{"lblHomePage", "Click here to visit", "home page"},
                             Link{"lblCoBrand", "Click here for more details", "fully branded"},
                             Link{"lblAtlasCredit", "GeoNames", "licence"}}) {
      QAccessibleInterface* described =
          QAccessible::queryAccessibleInterface(about.findChild<QLabel*>(QString::fromLatin1(link.name)));
      QCOMPARE(described->role(), QAccessible::Link);
      const QString name = described->text(QAccessible::Name);
      const QString description = described->text(QAccessible::Description);
      QVERIFY2(name.contains(QString::fromLatin1(link.shownWords)), qPrintable(name));
      // The destination may be given in either the name or the description, so the two are joined
      // before the search.
      QVERIFY2((name + QLatin1Char(' ') + description).contains(QString::fromLatin1(link.opens)),
               qPrintable(name + QStringLiteral(" / ") + description));
    }
    // "Click here for more details" alone says nothing of where it leads.
    const QString details =
        QAccessible::queryAccessibleInterface(about.findChild<QLabel*>(QStringLiteral("lblCoBrand")))
            ->text(QAccessible::Name);
    QVERIFY(details != QStringLiteral("Click here for more details"));
  }

  void aboutBoxCreditsThePlaceAtlas() {
    RecordingBrowser browser;
    frmAbout about(browser);
    about.show();
    auto* credit = about.findChild<QLabel*>(QStringLiteral("lblAtlasCredit"));
    QVERIFY(credit != nullptr);
    // The credit must name its source, say that the data was changed, and name its licence.
    for (const char* part : {"GeoNames", "converted and filtered", "CC BY 4.0"}) {
      QVERIFY2(credit->text().contains(QString::fromLatin1(part)), part);
    }
    QTest::mouseClick(credit, Qt::LeftButton);
    // A click on the credit opens only the licence page, and nothing else is recorded.
    QCOMPARE(browser.opened, std::vector<std::string>{"https://creativecommons.org/licenses/by/4.0/"});
  }

  void okClosesTheAboutBoxAndItOpensAgainTheSame() {
    RecordingBrowser browser;
    QWidget owner;
    owner.show();
    for (int round = 0; round < 2; ++round) {
      // A zero-delay timer fires only once the modal loop inside ShowAboutBox is running, and then
      // it works the dialog from inside that loop.
      QTimer::singleShot(0, [] {
        auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        QVERIFY(about);
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("Orvane v" ORVANE_VERSION));
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
      });
      ShowAboutBox(browser, &owner);  // returns only once the box is closed
      // After OK, no About box is left as a child of the owner, and the second round checks that a
      // new one shows the same title.
      QVERIFY(!owner.findChild<frmAbout*>());
    }
    QVERIFY(browser.opened.empty());
  }

  void coBrandDrawGivesTheSharesAndRaisesTheLabel() {
    QWidget window;
    // The strip and both labels copy a form's layout; the two labels overlap exactly, so only one
    // of them is in front.
    auto* strip = new QWidget(&window);
    strip->setGeometry(8, 376, 560, 57);
    auto* lblFullBrand = new QLabel(QStringLiteral("full"), strip);
    lblFullBrand->setObjectName(QStringLiteral("lblFullBrand"));
    auto* lblCobrand = new QLabel(QStringLiteral("co"), strip);
    lblCobrand->setObjectName(QStringLiteral("lblCobrand"));
    for (QLabel* label : {lblFullBrand, lblCobrand}) label->setGeometry(8, 8, 535, 41);
    window.resize(752, 440);
    window.show();
    // Point (200, 20) in strip coordinates lies inside both labels (8 to 543 across, 8 to 49
    // down), so childAt returns the one on top.
    const auto inFront = [&] { return strip->childAt(QPoint(200, 20)); };

    constexpr int kDraws = 120000;
    // Indexed directly by the drawn number, 1 to 7; slot 0 stays unused.
    std::array<int, 8> counts{};
    // A fixed seed makes every run draw the same 120000 numbers, so a failure can be repeated.
    std::mt19937_64 random(20261213);
    for (int i = 0; i < kDraws; ++i) {
      const QWidget* before = inFront();
      const std::int16_t number = CoBrand_Randomize(window, random);
      QVERIFY(number >= 1 && number <= 7);
      ++counts[static_cast<std::size_t>(number)];
      // An even number puts the full-brand label in front and an odd one the co-brand label,
      // except 7, which leaves the front unchanged.
      const QWidget* expected = number == 7 ? before : number % 2 == 0 ? lblFullBrand : lblCobrand;
      if (inFront() != expected) QFAIL(qPrintable(QStringLiteral("number %1").arg(number)));
    }
    // One standard deviation of a 1/6 share over 120000 draws is 0.0011.
    constexpr double kTolerance = 0.005;
    for (std::size_t n = 1; n <= 7; ++n) {
      // 1 and 7 each come up 1/12 of the time and 2 to 6 each 1/6: 2/12 + 5/6 = 1.
      const double expectedShare = n == 1 || n == 7 ? 1.0 / 12.0 : 1.0 / 6.0;
      const double share = counts[n] / double{kDraws};
      QVERIFY2(std::abs(share - expectedShare) < kTolerance,
               qPrintable(QStringLiteral("%1: %2").arg(n).arg(share)));
    }
    // Full brand in front about half the time, co-brand five in twelve.
    QVERIFY(std::abs((counts[2] + counts[4] + counts[6]) / double{kDraws} - 0.5) < kTolerance);
    // Co-brand numbers 1, 3 and 5 give 1/12 + 1/6 + 1/6 = 5/12.
    QVERIFY(std::abs((counts[1] + counts[3] + counts[5]) / double{kDraws} - 5.0 / 12.0) < kTolerance);
  }

  void lockIsHeldUntilItsOwnerGoes() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvane.lock"));
    auto first = std::make_unique<SingleCopyGuard>(path);
    QCOMPARE(first->TryAcquire(), SingleCopyGuard::Outcome::Acquired);
    // Asking again through the same guard that holds the lock still succeeds.
    QCOMPARE(first->TryAcquire(), SingleCopyGuard::Outcome::Acquired);
    // A second guard on the same path is refused while the first one lives.
    QCOMPARE(SingleCopyGuard(path).TryAcquire(), SingleCopyGuard::Outcome::HeldElsewhere);

    // However old a live owner's lock, it stays his.
    QFile lockFile(path);
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    QVERIFY(
        lockFile.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    lockFile.close();
    QCOMPARE(SingleCopyGuard(path).TryAcquire(), SingleCopyGuard::Outcome::HeldElsewhere);

    // Destroying the owning guard releases the lock, and then a new guard can take it.
    first.reset();
    QCOMPARE(SingleCopyGuard(path).TryAcquire(), SingleCopyGuard::Outcome::Acquired);
  }

  void ofCopiesStartedTogetherExactlyOneGetsTheLock() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvane.lock"));
    constexpr int kCopies = 8;
    std::vector<std::unique_ptr<SingleCopyGuard>> guards;
    // All guards are built before any thread starts, so the vector never reallocates while the
    // threads hold references into it.
    for (int i = 0; i < kCopies; ++i) guards.push_back(std::make_unique<SingleCopyGuard>(path));
    std::atomic<int> ready{0};
    std::atomic<int> acquired{0};
    std::vector<std::thread> threads;
    for (auto& guard : guards) {
      threads.emplace_back([&ready, &acquired, &guard] {
        ++ready;
        // Each thread spins until all eight have arrived, so the TryAcquire calls land as close
        // together as possible.
        while (ready.load() < kCopies) {
        }
        if (guard->TryAcquire() == SingleCopyGuard::Outcome::Acquired) ++acquired;
      });
    }
    for (auto& thread : threads) thread.join();
    QCOMPARE(acquired.load(), 1);
  }

  void lockInAMissingDirectoryIsUnavailable() {
    QTemporaryDir dir;
    // The parent directory does not exist, so the lock file cannot be created. That is reported as
    // Unavailable, which differs from HeldElsewhere.
    SingleCopyGuard guard(dir.filePath(QStringLiteral("missing/orvane.lock")));
    QCOMPARE(guard.TryAcquire(), SingleCopyGuard::Outcome::Unavailable);
  }
};

}  // namespace orvane

// QTEST_MAIN creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(orvane::ShellWidgetsTest)
#include "widgets_test.moc"
