/*
 * A dialog showing one month of Moon data as a fixed six-by-seven grid of days: each day's sign
 * and the signs the Moon enters, the quarters, and a given person's own days, coloured. ShowMonth
 * is the single way to change month. It recomputes month_ with ComputeMoonMonth, updates the
 * title, clock line and navigation buttons, and refills the grid through FillGrid. Export writes
 * month_ as an iCalendar file. Printing builds HTML from the grid and labels as they stand, so
 * both follow whichever month was last shown.
 */
#include "ui/frm_calendar.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "chart/calendar.h"
#include "form/checked_file.h"
#include "form/moon_calendar_ics.h"
#include "form/window_messages.h"
#include "moon/vimshottari.h"
#include "reading/reading_export.h"
#include "tz/zone_clock.h"
#include "ui/document_dialogs.h"
#include "ui/moon_pictures.h"
#include "ui/print_module.h"
#include "ui/qt_text.h"

namespace orvane {
namespace {

constexpr int kColumns = 7;
// The headings and the full names share one column index, Monday first, matching the numbering
// WeekdayOf returns.
constexpr std::array<const char*, kColumns> kWeekdayHeads{
    QT_TRANSLATE_NOOP("orvane::frmCalendar", "Mon"), QT_TRANSLATE_NOOP("orvane::frmCalendar", "Tue"),
    QT_TRANSLATE_NOOP("orvane::frmCalendar", "Wed"), QT_TRANSLATE_NOOP("orvane::frmCalendar", "Thu"),
    QT_TRANSLATE_NOOP("orvane::frmCalendar", "Fri"), QT_TRANSLATE_NOOP("orvane::frmCalendar", "Sat"),
    QT_TRANSLATE_NOOP("orvane::frmCalendar", "Sun")};
constexpr std::array<const char*, kColumns> kWeekdayNames{
    QT_TRANSLATE_NOOP("orvane::frmCalendar", "Monday"),
    QT_TRANSLATE_NOOP("orvane::frmCalendar", "Tuesday"),
    QT_TRANSLATE_NOOP("orvane::frmCalendar", "Wednesday"),
    QT_TRANSLATE_NOOP("orvane::frmCalendar", "Thursday"),
    QT_TRANSLATE_NOOP("orvane::frmCalendar", "Friday"),
    QT_TRANSLATE_NOOP("orvane::frmCalendar", "Saturday"),
    QT_TRANSLATE_NOOP("orvane::frmCalendar", "Sunday")};

// The window's words in the program's language.
QString Tr(const char* source) { return QCoreApplication::translate("orvane::frmCalendar", source); }

// A text of the core, marked under `context`, in the program's language.
QString CoreText(const char* context, std::string_view source) {
  // The view is copied into a std::string because translate needs a null-terminated source text.
  return QCoreApplication::translate(context, std::string(source).c_str());
}
// The order matches the three legend labels in FillLegend, which pairs them with these kinds by
// index.
constexpr std::array<PersonalKind, 3> kKinds{PersonalKind::kNatalSign, PersonalKind::kChandrashtama,
                                             PersonalKind::kJanmaNakshatra};

// Makes a button parented to the dialog, with an object name, a shown caption and a separate
// spoken name. Turning autoDefault off keeps a focused button from becoming the dialog's default.
QPushButton* Button(const char* objectName, const QString& caption, const QString& spoken, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setAccessibleName(spoken);
  button->setAutoDefault(false);
  return button;
}

QLabel* Label(const char* objectName, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(objectName));
  // Every label wraps by default; the zodiac label turns wrapping back off.
  label->setWordWrap(true);
  return label;
}

// Monday 0 .. Sunday 6.
int WeekdayOf(int year, int month, int day) {
  const long long days = DaysFromCivil(year, month, day);
  // The outer +7 and second modulo keep dates before 1970 in 0..6, since C++ % can be negative.
  // Example: days -5 gives -2 % 7 = -2, then (-2 + 7) % 7 = 5, which is Saturday.
  return static_cast<int>(((days + 3) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

QString MonthTitle(int year, int month) {
  // month must be 1..12, because it indexes kMonthNames from zero.
  return CoreText("Month", kMonthNames[static_cast<std::size_t>(month - 1)]) + QLatin1Char(' ') +
         QString::number(year);
}

// A marked day in words, for the legend: what the iCalendar file's
// summaries say, in the program's language.
QString PersonalWords(PersonalKind kind, const NatalMoon& natal) {
  const QString sign = CoreText("Sign", SignNameOf(natal.sign));
  switch (kind) {
    case PersonalKind::kNatalSign:
      return Tr(QT_TRANSLATE_NOOP("orvane::frmCalendar", "Moon in your sign, %1")).arg(sign);
    case PersonalKind::kChandrashtama:
      return Tr(QT_TRANSLATE_NOOP("orvane::frmCalendar",
                                  "Chandrashtama: Moon in %1, the eighth sign from your %2"))
          .arg(CoreText("Sign", SignNameOf(ChandrashtamaSign(natal.sign))), sign);
    case PersonalKind::kJanmaNakshatra:
      // natal.nakshatra counts from 1, while NakshatraReadingName takes a zero-based index.
      return Tr(QT_TRANSLATE_NOOP("orvane::frmCalendar", "Janma nakshatra: Moon in your birth star, %1"))
          .arg(CoreText("Nakshatra", NakshatraReadingName(natal.nakshatra - 1)));
  }
  // Reached only for a value outside the enumeration; it keeps every path returning.
  return {};
}

// The short tag a marked day carries in its cell.
QString KindTag(PersonalKind kind) {
  switch (kind) {
    case PersonalKind::kNatalSign:
      return Tr(QT_TRANSLATE_NOOP("orvane::frmCalendar", "Sign"));
    case PersonalKind::kChandrashtama:
      return Tr(QT_TRANSLATE_NOOP("orvane::frmCalendar", "8th"));
    case PersonalKind::kJanmaNakshatra:
      return Tr(QT_TRANSLATE_NOOP("orvane::frmCalendar", "Star"));
  }
  return {};
}

// What a marked day is called in the legend and to a screen reader.
QString LegendName(PersonalKind kind) {
  switch (kind) {
    case PersonalKind::kNatalSign:
      return Tr(QT_TRANSLATE_NOOP("orvane::frmCalendar", "your sign"));
    case PersonalKind::kChandrashtama:
      return Tr(QT_TRANSLATE_NOOP("orvane::frmCalendar", "chandrashtama"));
    case PersonalKind::kJanmaNakshatra:
      return Tr(QT_TRANSLATE_NOOP("orvane::frmCalendar", "birth star"));
  }
  return {};
}

// The quarter's name as short as a cell shows it beside its picture.
QString ShortQuarterName(MoonQuarter kind) {
  switch (kind) {
    case MoonQuarter::kNew:
      return Tr(QT_TRANSLATE_NOOP("orvane::frmCalendar", "New"));
    case MoonQuarter::kFirstQuarter:
      return Tr(QT_TRANSLATE_NOOP("orvane::frmCalendar", "1st Q"));
    case MoonQuarter::kFull:
      return Tr(QT_TRANSLATE_NOOP("orvane::frmCalendar", "Full"));
    case MoonQuarter::kLastQuarter:
      return Tr(QT_TRANSLATE_NOOP("orvane::frmCalendar", "Last Q"));
  }
  return {};
}

// The share of the disc lit: none at new Moon, all at full, and half at either quarter.
double LitFraction(MoonQuarter kind) {
  switch (kind) {
    case MoonQuarter::kNew:
      return 0.0;
    case MoonQuarter::kFull:
      return 1.0;
    case MoonQuarter::kFirstQuarter:
    case MoonQuarter::kLastQuarter:
      break;
  }
  return 0.5;
}

constexpr int kQuarterRole = Qt::UserRole + 1;  // the day's quarter (MoonQuarter), when it has one

// Paints a day's quarter as a small Moon in the cell's top right-hand
// corner, beside the day's number.
class DayCellDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant quarter = index.data(kQuarterRole);
    if (!quarter.isValid()) return;
    const auto kind = static_cast<MoonQuarter>(quarter.toInt());
    // The picture is as tall as the font's ascent and sits 4 pixels in from the right and 2 down
    // from the top. The base paint has already drawn the text beside it.
    const qreal size = option.fontMetrics.ascent();
    const QRectF disc(option.rect.right() - size - 4, option.rect.top() + 2, size, size);
    // save and restore keep the antialiasing and any state PaintMoon changes from leaking into the
    // next cell's painting.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    PaintMoon(*painter, disc, LitFraction(kind), kind != MoonQuarter::kLastQuarter);
    painter->restore();
  }
};

// Formats a UTC minute as local clock text with the offset stored alongside that event, rather
// than with one offset for the whole month.
QString LocalTime(UtcMinute minute, int offsetSeconds) {
  return FromUtf8(LocalClockText(minute, offsetSeconds));
}

}  // namespace

// The same colour marks a day's cell, its legend swatch and, through the item's background, its
// printed cell, so the three stay in step.
QColor PersonalColour(PersonalKind kind) {
  switch (kind) {
    case PersonalKind::kNatalSign:
      return {0xFF, 0xE0, 0x8A};  // gold
    case PersonalKind::kChandrashtama:
      return {0xF4, 0xB6, 0xB0};  // rose
    case PersonalKind::kJanmaNakshatra:
      return {0xB8, 0xD8, 0xF4};  // sky
  }
  return Qt::white;
}

// Builds the widgets and layouts, wires the buttons and writes the fixed texts. It then shows the
// month of today's date, with the year clamped into the supported range.
frmCalendar::frmCalendar(std::optional<CalendarPerson> person, Zodiac zodiac, std::string zoneId,
                         const Clock& clock, MessageBoxes& messages, DocumentDialogs& dialogs,
                         const PrintModule* printing, QWidget* parent)
    : QDialog(parent),
      person_(std::move(person)),
      zodiac_(zodiac),
      zoneId_(std::move(zoneId)),
      clock_(clock),
      messages_(messages),
      dialogs_(dialogs),
      printing_(printing) {
  setObjectName(QStringLiteral("frmCalendar"));
  setWindowTitle(tr("Moon Calendar"));

  cmdPreviousMonth = Button("cmdPreviousMonth", tr("< &Previous"), tr("Previous month"), this);
  cmdNextMonth = Button("cmdNextMonth", tr("&Next >"), tr("Next month"), this);
  lblCalendarMonth = Label("lblCalendarMonth", this);
  lblCalendarMonth->setAlignment(Qt::AlignCenter);
  QFont heading = font();
  heading.setBold(true);
  heading.setPointSizeF(heading.pointSizeF() * 1.3);
  lblCalendarMonth->setFont(heading);
  lblCalendarFor = Label("lblCalendarFor", this);
  lblCalendarClock = Label("lblCalendarClock", this);
  lblCalendarZodiac = Label("lblCalendarZodiac", this);
  // The zodiac line stays on one line beside the clock label, which takes the stretch.
  lblCalendarZodiac->setWordWrap(false);

  tblCalendarDays = new QTableWidget(6, kColumns, this);
  tblCalendarDays->setObjectName(QStringLiteral("tblCalendarDays"));
  tblCalendarDays->setAccessibleName(tr("Days of the month"));
  tblCalendarDays->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblCalendarDays->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the grid instead of stepping through cells, so the keyboard reaches the buttons;
  // the arrow keys still move among the days.
  tblCalendarDays->setTabKeyNavigation(false);
  tblCalendarDays->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tblCalendarDays->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tblCalendarDays->verticalHeader()->hide();
  tblCalendarDays->setWordWrap(false);
  tblCalendarDays->setTextElideMode(Qt::ElideNone);
  // The delegate is parented to the table, which deletes it.
  tblCalendarDays->setItemDelegate(new DayCellDelegate(tblCalendarDays));
  for (int column = 0; column < kColumns; ++column) {
    auto* head = new QTableWidgetItem(Tr(kWeekdayHeads[static_cast<std::size_t>(column)]));
    // The header shows the short weekday, while the accessible text gives the full name.
    head->setData(Qt::AccessibleTextRole,
                  QString::fromLatin1(kWeekdayNames[static_cast<std::size_t>(column)]));
    tblCalendarDays->setHorizontalHeaderItem(column, head);
  }

  lblLegendNatalSign = Label("lblLegendNatalSign", this);
  lblLegendChandrashtama = Label("lblLegendChandrashtama", this);
  lblLegendJanmaNakshatra = Label("lblLegendJanmaNakshatra", this);
  lblLegendNote = Label("lblLegendNote", this);

  cmdExportCalendar =
      Button("cmdExportCalendar", tr("&Export (.ics)..."), tr("Export the month as an iCalendar file"), this);
  cmdPrintCalendar = Button("cmdPrintCalendar", tr("P&rint..."), tr("Print the month"), this);
  cmdCloseCalendar = Button("cmdCloseCalendar", tr("&Close"), tr("Close the calendar"), this);

  auto* top = new QHBoxLayout;
  top->addWidget(cmdPreviousMonth);
  top->addWidget(lblCalendarMonth, 1);
  top->addWidget(cmdNextMonth);
  auto* legend = new QVBoxLayout;
  for (QLabel* label : {lblLegendNatalSign, lblLegendChandrashtama, lblLegendJanmaNakshatra, lblLegendNote}) {
    legend->addWidget(label);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdExportCalendar);
  buttons->addWidget(cmdPrintCalendar);
  buttons->addStretch(1);
  buttons->addWidget(cmdCloseCalendar);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(lblCalendarFor);
  auto* clockAndZodiac = new QHBoxLayout;
  clockAndZodiac->addWidget(lblCalendarClock, 1);
  clockAndZodiac->addWidget(lblCalendarZodiac);
  layout->addLayout(clockAndZodiac);
  layout->addWidget(tblCalendarDays);
  layout->addLayout(legend);
  layout->addLayout(buttons);
  // SetFixedSize makes the dialog exactly as large as its layout, so it follows the grid's fixed
  // size set in FillGrid.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(cmdPreviousMonth, &QPushButton::clicked, this, &frmCalendar::cmdPreviousMonth_Click);
  connect(cmdNextMonth, &QPushButton::clicked, this, &frmCalendar::cmdNextMonth_Click);
  connect(cmdExportCalendar, &QPushButton::clicked, this, &frmCalendar::cmdExportCalendar_Click);
  connect(cmdPrintCalendar, &QPushButton::clicked, this, &frmCalendar::cmdPrintCalendar_Click);
  connect(cmdCloseCalendar, &QPushButton::clicked, this, &QDialog::close);

  lblCalendarZodiac->setText(zodiac_ == Zodiac::kSidereal ? tr("Sidereal zodiac (Vedic, Lahiri's ayanamsa)")
                                                          : tr("Tropical zodiac (Western)"));
  // Without a person, no personal days are marked: ShowMonth passes no natal Moon, and FillLegend
  // hides the three kind labels.
  if (person_) {
    const NatalMoon& natal = person_->natal;
    QString text = tr("For %1: natal Moon in %2, birth star %3.")
                       .arg(FromUtf8(person_->name), CoreText("Sign", SignNameOf(natal.sign)),
                            CoreText("Nakshatra", NakshatraReadingName(natal.nakshatra - 1)));
    if (natal.timeUnknown) text += tr(" The birth time is not known: these are noon's.");
    lblCalendarFor->setText(text);
  } else {
    lblCalendarFor->setText(tr("No reading is shown: find a Moon sign first to mark a person's own days."));
  }
  FillLegend();

  const CivilDate today = clock_.Today();
  // Only the year is clamped here; ShowMonth ignores a month outside 1..12.
  ShowMonth(std::clamp(today.year, kFirstCalendarYear, kLastCalendarYear), today.month);
  tblCalendarDays->setFocus();
}

void frmCalendar::ShowMonth(int year, int month) {
  // Out-of-range requests do nothing, so the navigation handlers need not check the bounds
  // themselves.
  if (year < kFirstCalendarYear || year > kLastCalendarYear || month < 1 || month > 12) return;
  // month_ can come back empty. The title, buttons and clock line are still updated, and FillGrid
  // then leaves every cell blank.
  month_ = ComputeMoonMonth(year, month, zoneId_, zodiac_,
                            person_ ? std::optional<NatalMoon>(person_->natal) : std::nullopt);
  lblCalendarMonth->setText(MonthTitle(year, month));
  lblCalendarMonth->setAccessibleName(tr("Month shown: %1").arg(MonthTitle(year, month)));
  // Example: at January of kFirstCalendarYear, Previous is disabled; at February of that year,
  // month > 1 enables it again.
  cmdPreviousMonth->setEnabled(year > kFirstCalendarYear || month > 1);
  cmdNextMonth->setEnabled(year < kLastCalendarYear || month < 12);
  QString clock = tr("Clock: %1").arg(FromUtf8(zoneId_));
  if (month_) {
    // The offset described is the one in force at the month's first minute; span.from is scaled by
    // 60, from minutes to seconds.
    if (const auto reading = ZoneReadingAtInstant(zoneId_, month_->span.from * 60)) {
      clock += QStringLiteral(" (") + FromUtf8(DescribeOffset(*reading)) + QLatin1Char(')');
    }
  }
  lblCalendarClock->setText(clock);
  FillGrid();
}

void frmCalendar::FillLegend() {
  const std::array<QLabel*, 3> labels{lblLegendNatalSign, lblLegendChandrashtama, lblLegendJanmaNakshatra};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // Without a person, the three labels are hidden and their text is left as it was; only the
    // note is always set.
    labels[i]->setVisible(person_.has_value());
    if (!person_) continue;
    const PersonalKind kind = kKinds[i];
    const QString swatch =
        QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span> ")
            .arg(PersonalColour(kind).name());
    const QString words = PersonalWords(kind, person_->natal);
    // Only the words are escaped, because the swatch and the bold tag are meant as markup and the
    // label shows rich text.
    labels[i]->setText(swatch + QStringLiteral("<b>") + KindTag(kind) + QStringLiteral("</b>: ") +
                       words.toHtmlEscaped());
    // The accessible name carries neither markup nor the swatch.
    labels[i]->setAccessibleName(KindTag(kind) + QStringLiteral(": ") + words);
  }
  lblLegendNote->setText(
      tr("Times are to the minute on the clock shown. Orvane's lunar series can put a change of "
         "sign up to about five minutes from an almanac's."));
}

void frmCalendar::FillGrid() {
  // clearContents deletes the old items but keeps the headers; every cell then gets a new item
  // below.
  tblCalendarDays->clearContents();
  if (!month_) return;
  const MoonMonth& m = *month_;
  // first is the column of the 1st, and also the count of blank cells before it. Example: a month
  // starting on Wednesday has first 2, so cell 2 is day 1 and cells 0 and 1 are blank.
  const int first = WeekdayOf(m.year, m.month, 1);
  // Always six weeks, so that the window keeps its size from month to month.
  constexpr int rows = 6;
  tblCalendarDays->setRowCount(rows);
  const QFontMetrics metrics(tblCalendarDays->font());
  // All 42 cells are filled row by row: cell / kColumns is the row and cell % kColumns the weekday
  // column.
  for (int cell = 0; cell < rows * kColumns; ++cell) {
    auto* item = new QTableWidgetItem;
    const int dayIndex = cell - first;
    // Cells before the 1st and after the last day are disabled and unselectable, but they still
    // get items so that a screen reader announces them as no day.
    if (dayIndex < 0 || dayIndex >= static_cast<int>(m.days.size())) {
      item->setFlags(Qt::NoItemFlags);
      item->setData(Qt::AccessibleTextRole, tr("No day"));
      tblCalendarDays->setItem(cell / kColumns, cell % kColumns, item);
      continue;
    }
    const MoonMonthDay& day = m.days[static_cast<std::size_t>(dayIndex)];
    QStringList lines{QString::number(day.day)};
    // The spoken text grows as the cell is built: the weekday, date, month and year first, then
    // sign changes, quarters and personal days.
    QString spoken =
        tr("%1 %2 %3. Moon in %4")
            .arg(Tr(kWeekdayNames[static_cast<std::size_t>(cell % kColumns)]), QString::number(day.day),
                 MonthTitle(m.year, m.month), CoreText("Sign", SignNameOf(day.signs.front())));
    // A negative front sign reads entry 0 of kZodiac rather than indexing before the table.
    QString signs = FromUtf8(kZodiac[static_cast<std::size_t>(std::max(day.signs.front(), 0))].abbrev);
    // day.ingresses and day.phases hold indexes into m.ingresses and m.phases. Each ingress adds a
    // line part such as "Sag → Cap 00:00".
    for (const std::size_t i : day.ingresses) {
      const MoonMonthIngress& ingress = m.ingresses[i];
      const QString at = LocalTime(ingress.minute, ingress.offsetSeconds);
      signs += QStringLiteral(" \u2192 ") + FromUtf8(kZodiac[static_cast<std::size_t>(ingress.to)].abbrev) +
               QLatin1Char(' ') + at;
      spoken += tr(", enters %1 at %2").arg(CoreText("Sign", SignNameOf(ingress.to)), at);
    }
    lines << signs;
    spoken += QLatin1Char('.');
    QString quarterLine;
    for (const std::size_t i : day.phases) {
      const MoonMonthPhase& phase = m.phases[i];
      const QString text =
          ShortQuarterName(phase.kind) + QLatin1Char(' ') + LocalTime(phase.minute, phase.offsetSeconds);
      quarterLine += (quarterLine.isEmpty() ? QString() : QStringLiteral(", ")) + text;
      spoken +=
          tr(" %1 at %2.")
              .arg(CoreText("Phase", QuarterName(phase.kind)), LocalTime(phase.minute, phase.offsetSeconds));
      // When a day has two phases, the later one in the list decides the picture.
      item->setData(kQuarterRole, static_cast<int>(phase.kind));
    }
    // The quarter and tag lines are added even when empty, so every cell has four lines.
    lines << quarterLine;
    QStringList tags;
    for (const PersonalKind kind : day.personal) tags << KindTag(kind);
    lines << tags.join(QStringLiteral(", "));
    if (!tags.isEmpty()) {
      // A day of several kinds takes the colour of the first in day.personal, while its tags name
      // them all.
      item->setBackground(PersonalColour(day.personal.front()));
      // Black text keeps the day readable on the light coloured ground whatever the style's text
      // colour.
      item->setForeground(Qt::black);
      QStringList kinds;
      for (const PersonalKind kind : day.personal) kinds << LegendName(kind);
      spoken += tr(" Your day: %1.").arg(kinds.join(QStringLiteral(", ")));
    }
    item->setText(lines.join(QLatin1Char('\n')));
    item->setData(Qt::AccessibleTextRole, spoken);
    item->setData(Qt::UserRole, day.day);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    tblCalendarDays->setItem(cell / kColumns, cell % kColumns, item);
  }
  // Every column as wide as the widest day, every row as tall as four lines.
  tblCalendarDays->resizeColumnsToContents();
  tblCalendarDays->resizeRowsToContents();
  // After the natural sizes above, the largest column width and row height go to every column and
  // row. The sample ingress line, measured in the table's font, sets a floor for the width.
  int width = metrics.horizontalAdvance(QStringLiteral("Sag \u2192 Cap 00:00"));
  int height = 0;
  for (int column = 0; column < kColumns; ++column)
    width = std::max(width, tblCalendarDays->columnWidth(column));
  for (int row = 0; row < rows; ++row) height = std::max(height, tblCalendarDays->rowHeight(row));
  for (int column = 0; column < kColumns; ++column) tblCalendarDays->setColumnWidth(column, width);
  for (int row = 0; row < rows; ++row) tblCalendarDays->setRowHeight(row, height);
  const int frame = 2 * tblCalendarDays->frameWidth();
  // The table's fixed size is seven equal columns, six equal rows plus the header, and the frame
  // on both sides; no scroll bars are needed since both are off.
  tblCalendarDays->setFixedSize(width * kColumns + frame,
                                height * rows + tblCalendarDays->horizontalHeader()->height() + frame);
  // first is always 0..6, so this selects row 0 at the 1st of the month, where the keyboard then
  // starts.
  tblCalendarDays->setCurrentCell(first / kColumns, first % kColumns);
}

void frmCalendar::cmdPreviousMonth_Click() {
  if (!month_) return;
  // January steps back to December of the year before; ShowMonth itself refuses a year outside the
  // supported range.
  if (month_->month == 1) {
    ShowMonth(month_->year - 1, 12);
  } else {
    ShowMonth(month_->year, month_->month - 1);
  }
}

void frmCalendar::cmdNextMonth_Click() {
  if (!month_) return;
  // December steps on to January of the next year, with the same bound in ShowMonth.
  if (month_->month == 12) {
    ShowMonth(month_->year + 1, 1);
  } else {
    ShowMonth(month_->year, month_->month + 1);
  }
}

void frmCalendar::cmdExportCalendar_Click() {
  if (!month_) return;
  // Example: March of the year 987 is suggested as moon-0987-03.ics, with the year and month
  // zero-padded to four and two digits.
  const QString suggested = QStringLiteral("moon-%1-%2.ics")
                                .arg(month_->year, 4, 10, QLatin1Char('0'))
                                .arg(month_->month, 2, 10, QLatin1Char('0'));
  const auto path = dialogs_.AskCalendarFile(this, suggested);
  if (!path) return;
  // Without a person, the name passed is empty; the clock's current UTC seconds go along with the
  // month.
  const std::string ics = MoonMonthIcs(*month_, person_ ? person_->name : std::string(), clock_.UtcSeconds());
  // QFile::encodeName gives the path in the system's file-name encoding. An error returned is
  // reported together with the chosen path.
  if (const auto error = WriteFileWhole(QFile::encodeName(*path).toStdString(), ics)) {
    messages_.Show(SaveFailedMessage(path->toStdString(), *error), MessageIcon::Error);
  }
}

// Builds the printout from what the dialog currently shows: the labels' texts and the grid cells'
// texts and backgrounds. With no month, the document is empty.
std::unique_ptr<QTextDocument> frmCalendar::Printout() const {
  auto document = std::make_unique<QTextDocument>();
  if (!month_) return document;
  const MoonMonth& m = *month_;
  QString html = QStringLiteral("<h2>%1</h2><p>%2<br>%3<br>%4</p>")
                     .arg(tr("Moon Calendar: %1").arg(MonthTitle(m.year, m.month)),
                          lblCalendarFor->text().toHtmlEscaped(), lblCalendarClock->text().toHtmlEscaped(),
                          lblCalendarZodiac->text().toHtmlEscaped());
  html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>");
  for (const char* head : kWeekdayHeads) html += QStringLiteral("<th>%1</th>").arg(Tr(head));
  html += QStringLiteral("</tr>");
  for (int row = 0; row < tblCalendarDays->rowCount(); ++row) {
    html += QStringLiteral("<tr>");
    for (int column = 0; column < kColumns; ++column) {
      const QTableWidgetItem* item = tblCalendarDays->item(row, column);
      // Cell text is escaped first and its line breaks then become <br>, so the four cell lines
      // stay separate in print.
      const QString text =
          item != nullptr ? item->text().toHtmlEscaped().replace(QLatin1Char('\n'), "<br>") : "";
      // Only cells given a background, the person's days, carry bgcolor; every other cell prints
      // plain.
      const QString ground = item != nullptr && item->background().style() != Qt::NoBrush
                                 ? QStringLiteral(" bgcolor=\"%1\"").arg(item->background().color().name())
                                 : QString();
      html += QStringLiteral("<td valign=\"top\"%1>%2</td>").arg(ground, text);
    }
    html += QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table>");
  for (QLabel* label : {lblLegendNatalSign, lblLegendChandrashtama, lblLegendJanmaNakshatra}) {
    // The legend labels already hold HTML (the swatch and the bold tag), so they are copied
    // without escaping; as on screen, they are left out when there is no person.
    if (person_) html += QStringLiteral("<p>") + label->text() + QStringLiteral("</p>");
  }
  // The note is plain text, so it is escaped.
  html += QStringLiteral("<p>") + lblLegendNote->text().toHtmlEscaped() + QStringLiteral("</p>");
  document->setHtml(html);
  return document;
}

void frmCalendar::cmdPrintCalendar_Click() {
  if (!month_) return;
  QString error;
  // A print module given at construction wins. Otherwise the installed one is looked up, and error
  // is filled when none is found.
  const PrintModule* printing = printing_ != nullptr ? printing_ : InstalledPrintModule(error);
  if (printing == nullptr) {
    messages_.Show(tr("The calendar could not be printed: %1").arg(error).toStdString(), MessageIcon::Error);
    return;
  }
  // The printer dialog and the printout are handed over as callbacks, so printReading decides when
  // Printout runs.
  const auto askPrinter = [this](QPrinter& printer) { return dialogs_.AskPrint(this, printer); };
  const auto printout = [this] { return Printout(); };
  if (printing->printReading(tr("Moon Calendar %1").arg(lblCalendarMonth->text()), askPrinter, printout) ==
      PrintOutcome::Failed) {
    // Only PrintOutcome::Failed brings a message; any other outcome ends quietly.
    messages_.Show(tr("The calendar could not be printed.").toStdString(), MessageIcon::Error);
  }
}

}  // namespace orvane
