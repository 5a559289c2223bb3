#include "dictionary_path.h"

#include "dictionary_location.h"
#include "dictionary_rebase.h"

#include "platform/error.h"
#include "platform/services.h"
#include "platform/settings_store.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace seerlex {

namespace {

const QString kSection = QStringLiteral("Dictionary");
const QString kFollows = QStringLiteral("OwnCopyFollows");

// What tells one version of a file from another: a replaced file (every write here, and a package
// upgrade, puts a new file in place) has a new inode, one written in place a new modification time.
QString versionOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return QStringLiteral("%1:%2:%3.%4:%5")
        .arg(st.st_dev)
        .arg(st.st_ino)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec, 9, 10, QLatin1Char('0'))
        .arg(st.st_size);
}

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

void refreshUserDictionary()
{
    const QFileInfo own(userDictionaryPath());
    const QFileInfo system(systemDictionaryPath());
    if (!own.isFile() || !system.isFile() || own.canonicalFilePath() == system.canonicalFilePath())
        return;
    // Reading both dictionaries costs a good part of a start, so it is done only when either
    // file has changed since the copy was last brought in line with the system's. The system's
    // version is taken before the look, so that one replaced meanwhile is looked at next time.
    const QString systemVersion = versionOf(system.filePath());
    if (remembered(systemVersion + QLatin1Char(' ') + versionOf(own.filePath())))
        return;
    rebaseDictionary(system.filePath(), own.filePath());
    SaveSettingBehind(kSection, kFollows, systemVersion + QLatin1Char(' ') + versionOf(own.filePath()));
}

}  // namespace seerlex
