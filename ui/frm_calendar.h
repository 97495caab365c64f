#pragma once
// "Moon Calendar": the Moon's month on this computer's clock as a grid of
// days, each with its sign or signs, the times the Moon enters a sign and
// its quarters drawn as small Moons; for the person whose reading is shown
// their own days are marked and explained in a legend. Months step back and
// forth; the month exports as an iCalendar file and prints.

#include <QDialog>
#include <optional>
#include <string>

#include "chart/clock.h"
#include "form/message_boxes.h"
#include "form/moon_month.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTextDocument;

namespace orvane {

class DocumentDialogs;
struct PrintModule;

// The person the calendar marks days for.
struct CalendarPerson {
  std::string name;
  NatalMoon natal;
};

class frmCalendar final : public QDialog {
  Q_OBJECT

 public:
  // Opens on today's month (from `clock`) in `zodiac`, on the clock of
  // `zoneId`. `dialogs`, `printing` and `clock` must outlive the window;
  // `printing` may be null (the installed module is loaded when needed).
  frmCalendar(std::optional<CalendarPerson> person, Zodiac zodiac, std::string zoneId, const Clock& clock,
              MessageBoxes& messages, DocumentDialogs& dialogs, const PrintModule* printing, QWidget* parent);

  // Shows another month; nothing changes outside the calendar's years.
  void ShowMonth(int year, int month);
  const std::optional<MoonMonth>& Month() const { return month_; }

  // The month as the printout lays it out.
  std::unique_ptr<QTextDocument> Printout() const;

 private:
  void cmdPreviousMonth_Click();
  void cmdNextMonth_Click();
  void cmdExportCalendar_Click();
  void cmdPrintCalendar_Click();
  void FillGrid();
  void FillLegend();

  std::optional<CalendarPerson> person_;
  Zodiac zodiac_;
  std::string zoneId_;
  const Clock& clock_;
  MessageBoxes& messages_;
  DocumentDialogs& dialogs_;
  const PrintModule* printing_;
  std::optional<MoonMonth> month_;

  QPushButton* cmdPreviousMonth = nullptr;
  QLabel* lblCalendarMonth = nullptr;
  QPushButton* cmdNextMonth = nullptr;
  QLabel* lblCalendarFor = nullptr;
  QLabel* lblCalendarClock = nullptr;
  QLabel* lblCalendarZodiac = nullptr;
  QTableWidget* tblCalendarDays = nullptr;
  QLabel* lblLegendNatalSign = nullptr;
  QLabel* lblLegendChandrashtama = nullptr;
  QLabel* lblLegendJanmaNakshatra = nullptr;
  QLabel* lblLegendNote = nullptr;
  QPushButton* cmdExportCalendar = nullptr;
  QPushButton* cmdPrintCalendar = nullptr;
  QPushButton* cmdCloseCalendar = nullptr;
};

// The background of a day marked for `kind`.
QColor PersonalColour(PersonalKind kind);

}  // namespace orvane
