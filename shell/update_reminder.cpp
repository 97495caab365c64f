#include "shell/update_reminder.h"

#include <QRegularExpression>
#include <string>

#include "form/scrambler.h"
#include "form/web_links.h"

namespace orvane {

QString ReminderDateFormat(const QLocale& locale) {
  const QString format = locale.dateFormat(QLocale::ShortFormat);
  QString out;
  bool quoted = false;
  bool hasYear = false;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') quoted = !quoted;
    if (quoted || c != u'y') {
      out += c;
      ++i;
      continue;
    }
    while (i < format.size() && format[i] == u'y') ++i;
    out += QStringLiteral("yyyy");
    hasYear = true;
  }
  return hasYear ? out : QStringLiteral("yyyy-MM-dd");
}

QString ReminderDateText(QDate date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QDate ReadReminderDate(const QString& text, const QLocale& locale) {
  // Exactly yyyy-MM-dd: Qt's own ISO reading would also take other
  // separators and a trailing time.
  static const QRegularExpression iso(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
  if (iso.match(text).hasMatch()) return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
  return locale.toDate(text, ReminderDateFormat(locale));
}

void RemindOfUpdate(const ReminderServices& services, const QLocale& locale) {
  const Setting& setting = kReminderSetting;
  const std::string key = ScrambleText(setting.key);
  const std::string recorded = UnscrambleText(services.settings.Read(setting.section, key));
  const CivilDate civil = services.clock.Today();
  const QDate today(civil.year, civil.month, civil.day);
  const auto recordToday = [&] {
    services.settings.Write(setting.section, key, ScrambleText(ReminderDateText(today).toStdString()));
  };

  // A value that cannot be read (damaged, or written in a format this locale
  // does not read) counts as a first start; keeping it would stop the
  // reminder for good.
  const QDate last = recorded.empty() ? QDate() : ReadReminderDate(QString::fromStdString(recorded), locale);
  if (!last.isValid() || !today.isValid()) {
    recordToday();
    return;
  }
  const qint64 daysAway = today.daysTo(last);
  if (daysAway >= -14 && daysAway <= 14) return;

  const bool wantsUpdate = services.messages.AskYesNo(kUpdateQuestion);
  // Recorded before the browser is asked, so the answer counts even if
  // opening the page goes wrong.
  recordToday();
  if (!wantsUpdate) return;
  // The user asked for the page: when no browser starts, say so.
  ReportingBrowser links(services.browser, services.messages);
  OpenDownloadPage(links);
}

}  // namespace orvane
