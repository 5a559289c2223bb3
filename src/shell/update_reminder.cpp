#include "update_reminder.h"

#include "mod_help.h"
#include "scrambler.h"

#include "platform/error.h"
#include "platform/services.h"
#include "platform/settings_store.h"

#include <QLocale>

namespace seerlex {

namespace {
const QString kSection = QStringLiteral("Settings");

QString shortFormatWithFullYear(const QLocale& locale = QLocale())
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

// Nothing on the screen waits for this date, so start-up does not wait for the disk to take it.
void storeToday()
{
    SaveSettingBehind(kSection, ScrambleText(QStringLiteral("Duration")), ScrambleText(dateText(services().clock->today())));
}
}  // namespace

QString dateText(const QDate& date)
{
    const QString text = QLocale().toString(date, shortFormatWithFullYear());
    // The setting is scrambled, which keeps the first 171 codes alone: a date with letters or
    // digits of another script (Bulgarian's "г.", Arabic's digits) is written in the plain C
    // locale's format, which is read back too.
    if (UnscrambleText(ScrambleText(text)) == text)
        return text;
    return QLocale::c().toString(date, shortFormatWithFullYear(QLocale::c()));
}

QDate dateFromText(const QString& text)
{
    if (const QDate date = QLocale().toDate(text, shortFormatWithFullYear()); date.isValid())
        return date;
    // Written before the user's locale changed, most often in the plain C locale of a session
    // without a language set, which no other locale's format reads: unread, the date would end
    // the reminder in an error at every start.
    return QLocale::c().toDate(text, shortFormatWithFullYear(QLocale::c()));
}

void RemindOfUpdate()
{
    const QString stored = UnscrambleText(GetSetting(kSection, ScrambleText(QStringLiteral("Duration"))));
    if (stored.isEmpty()) {
        storeToday();
        return;
    }
    const QDate last = dateFromText(stored);
    if (!last.isValid())
        throw Error(QStringLiteral("Type mismatch: \"%1\" is no date").arg(stored));
    const qint64 days = services().clock->today().daysTo(last);
    if (days >= -14 && days <= 14)
        return;
    const bool yes = services().messages->askYesNo(
        QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?"));
    storeToday();
    if (yes)
        OpenDownloadPage();
}

}  // namespace seerlex
