// `where` and `rebase`: which dictionary the program uses for this user, and keeping a copy of a
// dictionary up to date with the one it was made from.
#include "command.h"

#include "dictionary/dictionary_location.h"
#include "dictionary/dictionary_rebase.h"

#include <QDir>
#include <QFileInfo>

namespace seerlex {
namespace {

// The dictionary beside the program: in a build, the program lies beside this tool; installed,
// the tool is in <prefix>/bin and the program in <prefix>/lib/seerlex.
QString programDictionary()
{
    // The tool makes no application object to ask; the system knows the running program's file.
    const QDir here(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    for (const QString& candidate : {QStringLiteral("psychic.dll"), QStringLiteral("../lib/seerlex/psychic.dll")})
        if (QFileInfo::exists(here.filePath(candidate)))
            return QDir::cleanPath(here.filePath(candidate));
    return QDir::cleanPath(here.filePath(QStringLiteral("../lib/seerlex/psychic.dll")));
}

int where(const QStringList& args)
{
    if (!args.isEmpty())
        return kUsageError;
    const DictionaryChoice choice = chooseDictionary(programDictionary());
    QString text = choice.path + u'\n' + choice.reason;
    const QFileInfo info(choice.path);
    if (info.isSymLink())
        text += QStringLiteral("\nit is a link to %1").arg(info.symLinkTarget());
    if (!info.exists())
        text += QStringLiteral("\nit is missing: reinstall the program");
    writeOut((text + u'\n').toUtf8());
    return 0;
}

int rebase(QStringList args)
{
    if (!takeOperands(args, 2))
        return kUsageError;
    requireFile(args[0]);
    const bool written = rebaseDictionary(args[0], args[1]);
    writeOut(written ? QByteArrayLiteral("brought up to date\n") : QByteArrayLiteral("already up to date\n"));
    return 0;
}

}  // namespace

Command whereCommand()
{
    return {QStringLiteral("where"), QString(),
            QStringLiteral("Prints the dictionary file the program uses for you, and why that one: your own\n"
                           "copy (%1) when it exists, otherwise the one beside the program.")
                .arg(userDictionaryPath()),
            where};
}

Command rebaseCommand()
{
    return {QStringLiteral("rebase"), QStringLiteral("BASE COPY"),
            QStringLiteral("Brings COPY up to date with BASE, the dictionary it was made from: afterwards it\n"
                           "holds every row of BASE followed by the rows merged into COPY (marked \"%1\")\n"
                           "whose Link BASE lacks. A COPY that holds exactly that is not touched, unless\n"
                           "another program left it in write-ahead-log mode; a missing one is made. COPY is\n"
                           "replaced with one rename, keeping its mode and owner.")
                .arg(kUpdateMarker),
            rebase};
}

}  // namespace seerlex
