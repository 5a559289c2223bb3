#include "dictionary_location.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

namespace seerlex {

namespace {

// The user's home folder. Without HOME (a service, `env -u HOME`) Qt would answer "/", and the
// user's own copy would be looked for, and made, in /.local/share: the account's folder is meant.
QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return home;
    if (const passwd* account = getpwuid(geteuid()); account && account->pw_dir && *account->pw_dir)
        return QFile::decodeName(account->pw_dir);
    return QDir::rootPath();
}

}  // namespace

QString userDictionaryPath()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(data))
        data = homeFolder() + QStringLiteral("/.local/share");
    return QDir::cleanPath(data + QStringLiteral("/seerlex/psychic.dll"));
}

DictionaryChoice chooseDictionary(const QString& systemPath)
{
    const QString own = userDictionaryPath();
    if (QFileInfo(own).isFile())
        return {own, QStringLiteral("your own copy, made when you updated a dictionary you could not change")};
    return {systemPath, QStringLiteral("the dictionary beside the program; you have no copy of your own at %1").arg(own)};
}

}  // namespace seerlex
