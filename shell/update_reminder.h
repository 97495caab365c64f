#pragma once
// The reminder, at most once in 15 days, that a newer version may exist.

#include <QDate>
#include <QLocale>
#include <QString>
#include <string_view>

#include "chart/clock.h"
#include "form/browser.h"
#include "form/message_boxes.h"
#include "shell/settings_store.h"

namespace orvane {

inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kReminderKey = "Duration";
// One carriage return between the two sentences.
inline constexpr std::string_view kUpdateQuestion =
    "There maybe an update to this software available\rDo you want to check for an update?";

struct ReminderServices {
  SettingsStore& settings;
  const Clock& clock;
  MessageBoxes& messages;
  Browser& browser;
};

// The locale's short date format with the year always in four digits, so
// that a stored date reads back as the same day.
QString ReminderDateFormat(const QLocale& locale);
// The date as stored (before scrambling). Falls back to ISO 8601 for a locale
// whose own text would not read back as the same day.
QString ReminderDateText(QDate date, const QLocale& locale);
// The stored text read back; an invalid date when it cannot be read.
QDate ReadReminderDate(const QString& text, const QLocale& locale);

// Runs once at start-up. With no recorded date, or one that cannot be read,
// records today silently. With a recorded date more than 14 days away from
// today (either way) asks whether to check for an update, records today, and
// on Yes opens the download page.
void RemindOfUpdate(const ReminderServices& services, const QLocale& locale);

}  // namespace orvane
