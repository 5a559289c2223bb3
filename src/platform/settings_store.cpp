#include "settings_store.h"

#include "error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <cstdlib>
#include <future>
#include <mutex>

namespace seerlex {

namespace {
QString applicationName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

void check(const QSettings& settings)
{
    if (settings.status() != QSettings::NoError)
        throw Error(QStringLiteral("The settings file \"%1\" cannot be used").arg(settings.fileName()));
}

QString path(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }

void save(const QString& name, const QString& section, const QString& key, const QString& value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, name, name);
    settings.setValue(path(section, key), value);
    settings.sync();
    check(settings);
}

// The write left behind by SaveSettingBehind, if any, and the key it writes. Distinct QSettings
// objects may use one file from several threads; only a read of that key, and every write,
// wait for it.
std::mutex pendingMutex;
std::future<void> pending;
QString pendingKey;

void waitForPendingWrite(const QString& key = QString())
{
    std::future<void> write;
    {
        const std::lock_guard lock(pendingMutex);
        if (!key.isNull() && key != pendingKey)
            return;
        write = std::move(pending);
    }
    if (write.valid())
        write.wait();
}
}  // namespace

QString GetSetting(const QString& section, const QString& key)
{
    waitForPendingWrite(path(section, key));
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, applicationName(), applicationName());
    // Only a file that is no settings file fails a read. Qt keeps a write it could not make (a
    // read-only file) and reports it to every later use of the file, though what it reads is the
    // file's own; the window's place and the rest would be lost for a date not stored.
    if (settings.status() == QSettings::FormatError)
        check(settings);
    return settings.value(path(section, key)).toString();
}

void SaveSetting(const QString& section, const QString& key, const QString& value)
{
    waitForPendingWrite();
    save(applicationName(), section, key, value);
}

void SaveSettingBehind(const QString& section, const QString& key, const QString& value)
{
    waitForPendingWrite();
    // The program does not end before the write is on disk: it waits as the application object
    // goes, and, for a program ended by exit() (Qt does so when the display goes away), before
    // the globals the write may be using are destroyed.
    static const bool waitsAtExit = (qAddPostRoutine([] { waitForPendingWrite(); }),
                                     std::atexit([] { waitForPendingWrite(); }), true);
    Q_UNUSED(waitsAtExit);
    std::future<void> write = std::async(std::launch::async, [name = applicationName(), section, key, value] {
        try {
            save(name, section, key, value);
        } catch (const Error&) {
            // Nobody waits for this write, so there is nobody to tell.
        }
    });
    const std::lock_guard lock(pendingMutex);
    pending = std::move(write);
    pendingKey = path(section, key);
}

}  // namespace seerlex
