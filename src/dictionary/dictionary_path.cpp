#include "dictionary_path.h"

#include "dictionary_location.h"
#include "dictionary_rebase.h"
#include "file_version.h"
#include "mod_db.h"

#include "platform/error.h"
#include "platform/services.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFileInfo>

namespace seerlex {

namespace {

const QString kSection = QStringLiteral("Dictionary");
const QString kFollows = QStringLiteral("OwnCopyFollows");

bool remembered(const QString& versions)
{
    try {
        return GetSetting(kSection, kFollows) == versions;
    } catch (const Error&) {
        return false;  // an unreadable store only costs a look at both files
    }
}

}  // namespace

QString systemDictionaryPath() { return services().applicationFolder() + QStringLiteral("/psychic.dll"); }

QString dictionaryPath() { return chooseDictionary(systemDictionaryPath()).path; }

QString cannotReadDictionary(const QString& path)
{
    return QStringLiteral("Seerlex cannot read its dictionary %1. Reinstall Seerlex, or remove that file if it is "
                          "your own copy.")
        .arg(QDir::toNativeSeparators(path));
}

Dictionary openDictionary()
{
    const QString path = dictionaryPath();
    return readingDictionary(path, [&] { return openTable(path); });
}

void refreshUserDictionary()
{
    const QFileInfo own(userDictionaryPath());
    const QFileInfo system(systemDictionaryPath());
    if (!own.isFile() || !system.isFile() || own.canonicalFilePath() == system.canonicalFilePath())
        return;
    // Reading both dictionaries costs a good part of a start, so it is done only when either
    // file has changed since the copy was last brought in line with the system's. The system's
    // version is taken before the look, so that one replaced meanwhile is looked at next time.
    const QString systemVersion = FileVersion::of(system.filePath()).toString();
    const auto versions = [&] { return systemVersion + QLatin1Char(' ') + FileVersion::of(own.filePath()).toString(); };
    if (remembered(versions()))
        return;
    rebaseDictionary(system.filePath(), own.filePath());
    SaveSettingBehind(kSection, kFollows, versions());
}

}  // namespace seerlex
