// The two commands that turn a text source into a database file: the dictionary and an update.
#include "command.h"
#include "source_file.h"

#include "dictionary/entry_rules.h"
#include "platform/error.h"

namespace seerlex {
namespace {

int buildMarked(QStringList args, const QString& names)
{
    const bool force = takeFlag(args, QStringLiteral("--force"));
    if (!takeOperands(args, 2))
        return kUsageError;
    const std::vector<Entry> entries = readSource(args[0]);
    // An update file is made only as the program's update will take it.
    if (names == kUpdateMarker)
        for (size_t line = 0; line < entries.size(); ++line)
            if (const QString problem = entryProblem(entries[line].key.toUtf8(), entries[line].link.toUtf8()); !problem.isEmpty())
                throw Error(QStringLiteral("%1:%2: %3").arg(args[0]).arg(line + 1).arg(problem));
    writeDictionaryFile(args[1], entries, names, force);
    return 0;
}

}  // namespace

Command buildCommand()
{
    return {QStringLiteral("build"), QStringLiteral("[--force] SOURCE OUTPUT"),
            QStringLiteral("Builds a dictionary file from its text source (one \"Key<TAB>Link\" a line);\n"
                           "its rows carry the base dictionary's marker \"%1\".\n"
                           "Refuses to overwrite OUTPUT unless --force is given.")
                .arg(kBaseMarker),
            [](QStringList args) { return buildMarked(std::move(args), kBaseMarker); }};
}

Command makeUpdateCommand()
{
    return {QStringLiteral("make-update"), QStringLiteral("[--force] SOURCE OUTPUT"),
            QStringLiteral("Builds an update file from a text source in the dictionary's format;\n"
                           "every row carries the update marker \"%1\" that the program's update requires,\n"
                           "and a line the update would refuse (see check) is refused.\n"
                           "Refuses to overwrite OUTPUT unless --force is given.")
                .arg(kUpdateMarker),
            [](QStringList args) { return buildMarked(std::move(args), kUpdateMarker); }};
}

}  // namespace seerlex
