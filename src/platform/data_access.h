#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace seerlex {

// A small ADO-shaped data layer on SQLite's C API: the dictionary and update files are SQLite
// databases, opened here by path with the trust their origin deserves.

// Cursor and lock settings the program passes; only the lock type means anything here.
enum : qint16 {
    adOpenKeyset = 1,
    adLockReadOnly = 1,
    adLockOptimistic = 3,
    adCmdText = 1,
};

// How far a database file is trusted. The program's own files are opened for reading and writing,
// or, only looked at, for reading alone, as they stand with their log, and left unchanged; a file
// from outside (an update file) is opened read-only under SQLite's defences for untrusted
// database files, and must pass a quick check before anything reads it.
enum class Trust { Own, Looked, Untrusted };

// An open SQLite database; shared by a connection and the recordsets opened on it, and
// closed when the last of them is dropped.
struct ConnectionState {
    explicit ConnectionState(sqlite3* handle) : db(handle) {}
    ~ConnectionState();
    ConnectionState(const ConnectionState&) = delete;
    ConnectionState& operator=(const ConnectionState&) = delete;
    sqlite3* const db;
    std::chrono::steady_clock::time_point workUntil;  // for a file from outside: when work on it stops
    qsizetype maxReadBytes = std::numeric_limits<quint32>::max();  // what its recordsets may hold in all
};

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the database file at the path. The file must exist: opening never creates one.
    // An untrusted file that fails its check is an Error here.
    void Open(const QString& path, Trust trust);
    bool isOpen() const { return state_ != nullptr; }

    // Runs a statement that returns no rows.
    void Execute(const QString& sql);

    // Makes a test on text an SQL function of one argument for this connection's statements, so
    // that SQLite filters rows itself: name(x) is 1 when the test holds for x's UTF-8 text, 0 when
    // it does not or x is NULL or binary. The file's own views and triggers cannot call it.
    void CreateTextFunction(const char* name, std::function<bool(QByteArrayView text)> test);

    // Runs a query and hands its first column, row by row, to `visit` as the UTF-8 text SQLite
    // holds, valid during the call; rows whose value is NULL or binary are passed over. For a
    // caller that looks at every row once and keeps little: nothing is copied.
    void ScanText(const QString& sql, const std::function<void(QByteArrayView text)>& visit);

    // SQLite's own check of the whole file: what it finds wrong, nothing when the file is sound.
    // A file that is no database at all is an Error.
    QStringList IntegrityCheck();

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    // Copies the database, as this connection reads it (rows still in its log included), page
    // for page into the empty file at `path`, which keeps a rollback journal.
    void CopyInto(const QString& path);

    // The open database, for the recordsets opened on it and the few callers that need SQLite itself.
    std::shared_ptr<ConnectionState> state() const;
    sqlite3* handle() const { return state()->db; }

private:
    std::shared_ptr<ConnectionState> state_;
};

// A client-side cursor: Open reads every row, so RecordCount is exact at once.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    void Open(const QString& source, Connection& activeConnection, qint16 cursorType, qint16 lockType,
              qint16 options);

    int RecordCount() const;
    void MoveFirst();
    void MoveNext();

    // The current row's value of a field. Throws for an unknown field or no current row.
    QVariant Field(const QString& name) const;
    // The same as text; nothing for a NULL or a binary value, which are no text.
    std::optional<QString> Text(const QString& name) const;
    // The same text as SQLite gave it, in UTF-8, for a caller that keeps many values and would
    // rather not make a Qt string of each. The bytes stay valid until the next Update.
    std::optional<QByteArrayView> TextUtf8(const QString& name) const;
    bool hasField(const QString& name) const;

    // Appending: AddNew starts a new row, Field writes fill it, Update inserts it into the file
    // and appends it to the rows already read, where it becomes the current row. A null string
    // or byte array is written as NULL.
    void AddNew();
    void SetField(const QString& name, const QVariant& value);
    void Update();

private:
    // A value as SQLite gave it; text and numbers are kept as UTF-8 and turned into Qt values
    // only when read, so a command that reads one field pays for that field alone. There is a
    // cell for every field of every row, so it is kept small: its bytes lie in bytes_.
    struct Cell {
        quint32 offset = 0;
        quint32 length : 29 = 0;
        quint32 type : 3 = 5;  // SQLITE_NULL
    };
    // Appends a cell; an Error when the bytes would not fit the cell's bounds.
    static void store(std::string& bytes, std::vector<Cell>& cells, int type, const char* data, qsizetype length,
                      qsizetype maxBytes);

    int fieldIndex(const QString& name) const;
    void requireOpen() const;
    const Cell& currentCell(const QString& name) const;
    // The INSERT for a row that sets these fields, prepared once and kept while rows set the same.
    sqlite3_stmt* insertFor(const std::vector<bool>& set);

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    std::shared_ptr<ConnectionState> connection_;
    std::unique_ptr<sqlite3_stmt, Finalize> insert_;  // finalized before the connection is let go
    std::vector<bool> insertSets_;
    QString table_;  // set when the source is a plain "select * from <table>"
    qint16 lockType_ = adLockReadOnly;
    QStringList fields_;
    std::string bytes_;       // every cell's bytes, one after another
    std::vector<Cell> cells_;  // rows one after another, fields_.size() cells each
    int rows_ = 0;
    int current_ = -1;  // -1 before MoveFirst; rows_ past the end
    bool open_ = false;
    std::optional<std::vector<QVariant>> pending_;  // the row between AddNew and Update
};

// What a database file's header says, read without SQLite. Whether the file begins as every
// SQLite database does; whether it keeps its changes in a write-ahead log; and the counter SQLite
// raises at every change it writes into the file, which tells apart two versions that a coarse
// file clock gives the same change time.
bool isDatabaseFile(const QString& path);
bool keepsAWriteAheadLog(const QString& path);
QByteArray changeCounterOf(const QString& path);

}  // namespace seerlex
