#pragma once

#include "commands_module.h"
#include "dictionary/dictionary_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace seerlex {

class Connection;

// One command of the tool. `run` gets the arguments after the command's name; it returns an
// exit status and reports failures by throwing Error.
struct Command {
    QString name;
    QString arguments;  // the synopsis after the name
    QString help;
    std::function<int(QStringList args)> run;
};

Command buildCommand();
Command dumpCommand();
Command makeUpdateCommand();
Command checkCommand();
Command searchCommand();
Command mergeCommand();
Command rebaseCommand();
Command whereCommand();

// Options come before the operands; after "--" every argument is an operand, even one that
// begins with "-" (a file named "-u.dll").
// Removes the option from the arguments and says whether it was there.
bool takeFlag(QStringList& args, const QString& flag);
// Whether the arguments hold `count` operands and no option that the command did not take (and
// so does not know); the "--" is removed.
bool takeOperands(QStringList& args, int count);

// The path must name an existing file; otherwise an Error says so.
void requireFile(const QString& path);
// An Error unless the file's psychic table, if it has one, holds stored rows: a view or a
// virtual table could make rows without end.
void requireStoredRows(Connection& connection);
// Every entry of a dictionary or update file, with errors that name the file.
std::vector<Entry> readDictionary(const QString& path);
// Visits every Key of a dictionary or update file that is text and passes the test, in table
// order, as UTF-8. SQLite runs the test as it reads the table.
void forEachKey(const QString& path, const std::function<bool(QByteArrayView key)>& test,
                const std::function<void(QByteArrayView key)>& visit);

// Writes the bytes to standard output as they are; an Error when they cannot all be written.
void writeOut(const QByteArray& bytes);

}  // namespace seerlex
