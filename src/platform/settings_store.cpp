#include "settings_store.h"

#include "error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace seerlex {

namespace {
QString applicationName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

void check(const QSettings& settings)
{
    if (settings.status() != QSettings::NoError)
        throw Error(QStringLiteral("The settings file \"%1\" cannot be used").arg(settings.fileName()));
}
}  // namespace

QString GetSetting(const QString& section, const QString& key)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, applicationName(), applicationName());
    check(settings);
    return settings.value(section + QLatin1Char('/') + key).toString();
}

void SaveSetting(const QString& section, const QString& key, const QString& value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, applicationName(), applicationName());
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
    check(settings);
}

}  // namespace seerlex
