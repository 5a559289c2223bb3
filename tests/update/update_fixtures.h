#pragma once

#include "dictionary/dictionary_file.h"
#include "platform/data_access.h"
#include "support/ordinary_user.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace seerlex::test {

// Rows of a psychic table as {Names, Key, Link}; a null QVariant is a NULL.
using Rows = QList<QVariantList>;

// Update records: each entry marked "astro".
Rows marked(const std::vector<Entry>& entries);

// Writes a file with a psychic table of these rows (the file must not exist).
void writeRows(const QString& path, const Rows& rows);

// Writes a database file that holds only what these statements make.
void writeDatabase(const QString& path, const QStringList& statements);

// Every row of a dictionary file as {Names, Key, Link}, in table order.
Rows rowsOf(const QString& path);

// Every byte of a file, to show that it was left exactly as it was.
QByteArray contentsOf(const QString& path);

// Another program writing to a database: holds a write transaction while it lives.
class WriteLock {
public:
    explicit WriteLock(const QString& path);

private:
    std::unique_ptr<Connection> connection_;
};

}  // namespace seerlex::test
