// `check`: whether a file is a sound dictionary or update file, with every problem it finds.
#include "command.h"

#include "dictionary/entry_rules.h"
#include "dictionary/mod_db.h"
#include "platform/error.h"

namespace seerlex {
namespace {

constexpr int kProblemsListed = 50;

// What is wrong with one Key or Link value, or nothing.
QString valueProblem(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("is NULL");
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("is not text");
    if (value.toString().isEmpty())
        return QStringLiteral("is empty");
    return {};
}

// The problems of the file, and how many rows it holds and how many carry the update marker.
struct Findings {
    QStringList problems;
    int rows = 0;
    int marked = 0;
};

Findings inspect(const QString& path)
{
    Findings found;
    std::unique_ptr<Connection> cn;
    // Only looked at: a check leaves the file as it found it, its log beside it included.
    OpenConnection(cn, path, Trust::Looked);
    try {
        found.problems = cn->IntegrityCheck();
    } catch (const Error& error) {
        found.problems << QStringLiteral("SQLite's integrity check failed: %1").arg(error.text());
        return found;
    }
    if (!found.problems.isEmpty())
        return found;

    std::unique_ptr<Recordset> rs;
    try {
        requireStoredRows(*cn);
        OpenRecordset(rs, *cn, kSelectAll);
    } catch (const Error& error) {
        found.problems << QStringLiteral("no readable psychic table: %1").arg(error.text());
        return found;
    }
    for (const QString& field : {QStringLiteral("Names"), QStringLiteral("Key"), QStringLiteral("Link")})
        if (!rs->hasField(field))
            found.problems << QStringLiteral("the psychic table has no %1 column").arg(field);
    if (!found.problems.isEmpty())
        return found;

    found.rows = rs->RecordCount();
    // What the program's update would refuse, which matters only where the file is an update.
    QStringList refused;
    for (int row = 1; row <= found.rows; ++row) {
        bool sound = true;
        for (const QString& field : {QStringLiteral("Key"), QStringLiteral("Link")}) {
            const QString problem = valueProblem(rs->Field(field));
            if (!problem.isEmpty())
                found.problems << QStringLiteral("row %1: %2 %3").arg(row).arg(field, problem);
            sound = sound && problem.isEmpty();
        }
        if (sound)
            if (const QString problem = entryProblem(*rs->TextUtf8(QStringLiteral("Key")), *rs->TextUtf8(QStringLiteral("Link")));
                !problem.isEmpty())
                refused << QStringLiteral("row %1: an update would refuse it: %2").arg(row).arg(problem);
        if (rs->Text(QStringLiteral("Names")) == kUpdateMarker)
            ++found.marked;
        rs->MoveNext();
    }
    if (found.rows > 0 && found.marked == found.rows)
        found.problems += refused;
    return found;
}

int check(QStringList args)
{
    if (!takeOperands(args, 1))
        return kUsageError;
    const QString& path = args[0];
    requireFile(path);
    const Findings found = inspect(path);

    QByteArray out;
    if (found.problems.isEmpty()) {
        const QString kind = found.rows > 0 && found.marked == found.rows
            ? QStringLiteral("an update file: every row is marked \"%1\"").arg(kUpdateMarker)
            : QStringLiteral("a dictionary file");
        out = QStringLiteral("%1: OK, %2 entries, %3\n").arg(path).arg(found.rows).arg(kind).toUtf8();
    } else {
        out = QStringLiteral("%1: NOT OK, %2 problem(s)\n").arg(path).arg(found.problems.size()).toUtf8();
        for (const QString& problem : found.problems.mid(0, kProblemsListed))
            out += QStringLiteral("  %1\n").arg(problem).toUtf8();
        if (found.problems.size() > kProblemsListed)
            out += QStringLiteral("  ... and %1 more\n").arg(found.problems.size() - kProblemsListed).toUtf8();
    }
    writeOut(out);
    return found.problems.isEmpty() ? 0 : kFailed;
}

}  // namespace

Command checkCommand()
{
    return {QStringLiteral("check"), QStringLiteral("FILE"),
            QStringLiteral("Checks a dictionary or update file: SQLite's integrity check, a psychic table\n"
                           "with the columns Names, Key and Link, and a text Key and Link in every row;\n"
                           "in an update file, also every row as the program's update would take it.\n"
                           "Prints the verdict and every problem found; exits 0 when the file is sound, 1 when not."),
            check};
}

}  // namespace seerlex
