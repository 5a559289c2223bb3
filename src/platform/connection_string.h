#pragma once

#include <QString>

namespace seerlex {

// The parts of an ODBC-style connection string that the data layer understands.
struct ConnectionString {
    QString driver;
    QString uid;
    QString pwd;
    QString dbq;  // the database file

    // Parses "KEY=value;KEY=value;...". DBQ is the last key and runs to the end of the
    // text, so a path may hold ';'. Throws Error for another driver or a missing DBQ.
    static ConnectionString parse(const QString& text);
};

// The one driver name the program's connection strings carry; the layer answers it with SQLite.
inline const QString kAccessDriver = QStringLiteral("Microsoft Access Driver (*.mdb)");

}  // namespace seerlex
