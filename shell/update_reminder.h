#pragma once
// The reminder, at most once in 15 days, that a newer version may exist.

#include <QDate>
#include <QLocale>
#include <QString>
#include <string_view>

#include "chart/clock.h"
#include "form/browser.h"
#include "form/message_boxes.h"
#include "form/settings_store.h"

namespace orvane {

// One carriage return between the two sentences.
inline constexpr std::string_view kUpdateQuestion =
    "There maybe an update to this software available\rDo you want to check for an update?";

struct ReminderServices {
  SettingsStore& settings;
  const Clock& clock;
  MessageBoxes& messages;
  Browser& browser;
};

// The date as stored (before scrambling): ISO 8601, "2026-12-13", the same
// day whatever the locale that reads it.
QString ReminderDateText(QDate date);

// The short form that earlier versions stored: the locale's short date format
// with the year always in four digits.
QString ReminderDateFormat(const QLocale& locale);

// The stored text read back: ISO 8601 first, then the locale's short form
// that earlier versions wrote; an invalid date when it is neither.
QDate ReadReminderDate(const QString& text, const QLocale& locale);

// Runs once at start-up. With no recorded date, or one that cannot be read,
// records today silently. With a recorded date more than 14 days away from
// today (either way) asks whether to check for an update, records today, and
// on Yes opens the download page, saying so when no browser can be started.
void RemindOfUpdate(const ReminderServices& services, const QLocale& locale);

}  // namespace orvane
