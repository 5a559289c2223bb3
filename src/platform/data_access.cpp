#include "data_access.h"

#include "error.h"
#include "sqlite_calls.h"
#include "sqlite_limits.h"
#include "untrusted_database.h"
#include "vector_registers.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace seerlex {

namespace {

// "file:" URI with mode=rw or mode=ro: SQLite then refuses a missing file instead of creating an
// empty one, and a file only looked at is neither written nor, at its close, has its log folded
// into it. A file from outside is also immutable: SQLite neither locks it nor looks for or
// makes a journal or write-ahead log beside it, so a file in a folder the user cannot write is
// read as it is, and nothing is ever written there.
//
// A file left in write-ahead-log mode by another program, with its log folded in, that this user
// may not change (the system's dictionary, which root changed with another tool) could be read
// only by making the log's index beside it, which its folder does not allow: SQLite refuses it.
// With neither log nor index beside it (a program that has it open keeps an index), the file
// holds every row, and it too is read as it is. SQLite keeps both beside the file a link leads to.
bool readAsItIs(const QString& absolute, Trust trust)
{
    if (trust == Trust::Untrusted)
        return true;
    if (!keepsAWriteAheadLog(absolute))
        return false;
    const QString file = QFileInfo(absolute).canonicalFilePath();
    return !file.isEmpty() && !QFileInfo::exists(file + "-wal") && !QFileInfo::exists(file + "-shm")
           && ::faccessat(AT_FDCWD, QFile::encodeName(QFileInfo(file).absolutePath()).constData(), W_OK, AT_EACCESS) != 0;
}

QString databaseUri(const QString& path, Trust trust)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const bool asItIs = readAsItIs(absolute, trust);
    return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded)
        + (asItIs ? QStringLiteral("?mode=ro&immutable=1") : trust == Trust::Own ? QStringLiteral("?mode=rw") : QStringLiteral("?mode=ro"));
}

// Only a regular file is opened: opening a FIFO would wait for a writer for good, and a
// directory or a device is no database. A missing file is left to SQLite to report.
void requireRegularFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw Error(QStringLiteral("\"%1\" is not a regular file").arg(path));
}

// A value to write, typed as SQLite types it, with the bytes SQLite gives back for it when read.
// A null string or byte array is NULL.
struct SqlValue {
    int type = SQLITE_NULL;
    QByteArray bytes;
    qint64 integer = 0;
    double real = 0;
};

SqlValue sqlValue(const QVariant& value)
{
    SqlValue sql;
    switch (value.typeId()) {
    case QMetaType::UnknownType: break;
    case QMetaType::QString:
        if (!value.toString().isNull()) {
            sql.type = SQLITE_TEXT;
            sql.bytes = value.toString().toUtf8();
        }
        break;
    case QMetaType::QByteArray:
        if (!value.toByteArray().isNull()) {
            sql.type = SQLITE_BLOB;
            sql.bytes = value.toByteArray();
        }
        break;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        sql.type = SQLITE_INTEGER;
        sql.integer = value.toLongLong();
        sql.bytes = QByteArray::number(sql.integer);
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sql.type = SQLITE_FLOAT;
        sql.real = value.toDouble();
        sql.bytes = QByteArray::number(sql.real, 'g', 17);
        break;
    default:
        if (!value.isNull()) {
            sql.type = SQLITE_TEXT;
            sql.bytes = value.toString().toUtf8();
        }
    }
    return sql;
}

// The bytes are bound where they lie: the value must outlive the statement's step.
void bind(sqlite3_stmt* statement, int parameter, const SqlValue& value)
{
    switch (value.type) {
    case SQLITE_NULL: sqlite3_bind_null(statement, parameter); break;
    case SQLITE_INTEGER: sqlite3_bind_int64(statement, parameter, value.integer); break;
    case SQLITE_FLOAT: sqlite3_bind_double(statement, parameter, value.real); break;
    case SQLITE_BLOB: sqlite3_bind_blob64(statement, parameter, value.bytes.constData(), quint64(value.bytes.size()), SQLITE_STATIC); break;
    default: sqlite3_bind_text64(statement, parameter, value.bytes.constData(), quint64(value.bytes.size()), SQLITE_STATIC, SQLITE_UTF8);
    }
}

// `count` bytes of a database file's header, from `at`; nothing where the file is no regular file
// (a FIFO put in its place would keep the open waiting) or cannot be read.
QByteArray headerBytes(const QString& path, qint64 at, qint64 count)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && file.seek(at) ? file.read(count) : QByteArray();
}

}  // namespace

bool isDatabaseFile(const QString& path)
{
    static constexpr char kMagic[] = "SQLite format 3";  // and its NUL
    return headerBytes(path, 0, sizeof kMagic) == QByteArrayView(kMagic, sizeof kMagic);
}

bool keepsAWriteAheadLog(const QString& path)
{
    // The file format's write and read versions: 2 for a log.
    return headerBytes(path, 18, 2) == QByteArrayLiteral("\x02\x02");
}

QByteArray changeCounterOf(const QString& path) { return headerBytes(path, 24, 4); }

ConnectionState::~ConnectionState() { sqlite3_close_v2(db); }

Connection::Connection() = default;
Connection::~Connection() = default;

void Connection::Open(const QString& path, Trust trust)
{
    if (state_)
        throw Error(QStringLiteral("Operation is not allowed when the object is open"));
    requireRegularFile(path);
    sqlite3* db = nullptr;
    // A connection is used on one thread only: SQLite need not lock it against others.
    const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | (trust == Trust::Own ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
    const int opened = sqlite3_open_v2(databaseUri(path, trust).toUtf8().constData(), &db, flags, nullptr);
    // The handle is closed with the state, whether the open went well or not.
    auto state = std::make_shared<ConnectionState>(db);
    if (opened != SQLITE_OK)
        throw Error(QStringLiteral("Cannot open the database \"%1\": %2").arg(path, db ? lastError(db) : QStringLiteral("out of memory")));
    sqlite3_busy_timeout(db, 2000);
    if (trust == Trust::Untrusted) {
        guardUntrusted(db, state->workUntil);
        state->maxReadBytes = kMaxUntrustedReadBytes;
    } else if (trust == Trust::Looked) {
        // Only looked at, a file may be any the user names to the tool, an update file among them.
        limitWork(db, state->workUntil);
    }
    state_ = std::move(state);
}

std::shared_ptr<ConnectionState> Connection::state() const
{
    if (!state_)
        throw Error(QStringLiteral("Operation is not allowed when the object is closed"));
    return state_;
}

void Connection::Execute(const QString& sql) { execute(handle(), sql); }

void Connection::CreateTextFunction(const char* name, std::function<bool(QByteArrayView text)> test)
{
    using Test = std::function<bool(QByteArrayView)>;
    const auto call = [](sqlite3_context* context, int, sqlite3_value** arguments) {
        const int type = sqlite3_value_type(arguments[0]);
        if (type == SQLITE_NULL || type == SQLITE_BLOB) {
            sqlite3_result_int(context, 0);
            return;
        }
        const char* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
        const auto& test = *static_cast<const Test*>(sqlite3_user_data(context));
        sqlite3_result_int(context, test(QByteArrayView(text, sqlite3_value_bytes(arguments[0]))) ? 1 : 0);
    };
    const auto destroy = [](void* test) { delete static_cast<Test*>(test); };
    // SQLite owns the test from here on, and destroys it even when the call fails.
    if (sqlite3_create_function_v2(handle(), name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                   new Test(std::move(test)), call, nullptr, nullptr, destroy)
        != SQLITE_OK)
        throwLastError(handle());
}

void Connection::ScanText(const QString& sql, const std::function<void(QByteArrayView text)>& visit)
{
    sqlite3* db = handle();
    sqlite3_stmt* statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &statement, nullptr) != SQLITE_OK)
        throwLastError(db);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(statement, sqlite3_finalize);
    clearVectorUpperHalves();
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        // One call for the column, not one for each of its type, text and length: on a whole
        // dictionary that is a fifth of the scan. The value is read unprotected, which is safe
        // on a connection without a mutex, used by one thread at a time.
        sqlite3_value* value = sqlite3_column_value(statement, 0);
        const int type = sqlite3_value_type(value);
        if (type == SQLITE_NULL || type == SQLITE_BLOB)
            continue;
        const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        visit(QByteArrayView(text, sqlite3_value_bytes(value)));
    }
    if (step != SQLITE_DONE)
        throwLastError(db);
}

QStringList Connection::IntegrityCheck() { return checkFindings(handle(), "integrity_check"); }

void Connection::CopyInto(const QString& path)
{
    sqlite3* into = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &into, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owned(into, sqlite3_close_v2);
    if (opened != SQLITE_OK)
        throw Error(QStringLiteral("Cannot open \"%1\": %2").arg(path, into ? lastError(into) : QStringLiteral("out of memory")));
    sqlite3_backup* backup = sqlite3_backup_init(into, "main", handle(), "main");
    if (!backup)
        throwLastError(into);
    clearVectorUpperHalves();
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK)
        throwLastError(into);
    // The pages carry the source's journal mode; the copy keeps a journal of its own, as every
    // file the program makes does.
    execute(into, QStringLiteral("PRAGMA journal_mode = DELETE"));
}

void Connection::BeginTrans() { execute(handle(), QStringLiteral("BEGIN IMMEDIATE")); }
void Connection::CommitTrans() { execute(handle(), QStringLiteral("COMMIT")); }
void Connection::RollbackTrans() { execute(handle(), QStringLiteral("ROLLBACK")); }

Recordset::Recordset() = default;
Recordset::~Recordset() = default;

void Recordset::Open(const QString& source, Connection& activeConnection, qint16 /*cursorType*/, qint16 lockType,
                     qint16 /*options*/)
{
    if (open_)
        throw Error(QStringLiteral("Operation is not allowed when the object is open"));
    auto connection = activeConnection.state();
    sqlite3* db = connection->db;

    // The whole result is read here, straight from SQLite: this is the client-side cursor.
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = source.toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        throwLastError(db);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(statement, sqlite3_finalize);

    const int width = sqlite3_column_count(statement);
    QStringList fields;
    for (int i = 0; i < width; ++i)
        fields << QString::fromUtf8(sqlite3_column_name(statement, i));
    std::string bytes;
    // The values cannot take much more room than the file holds them in, and reserved room that
    // is never written costs nothing: so the bytes are copied once, not again at every growth.
    // A file's size is no bound, though: a sparse file says terabytes. Nor is room never written
    // free everywhere: where what is promised counts (a memory limit, strict overcommit), 4 GiB
    // set aside for a sparse file was refused and ended the program. Past 64 MiB (a whole
    // dictionary is 2), the bytes grow as they come.
    constexpr qint64 kMostReserved = qint64(64) << 20;
    const qint64 fileSize = QFileInfo(QString::fromUtf8(sqlite3_db_filename(db, "main"))).size();
    bytes.reserve(size_t(std::clamp<qint64>(fileSize, 0, std::min<qint64>(connection->maxReadBytes, kMostReserved))));
    std::vector<Cell> cells;
    int rows = 0;
    clearVectorUpperHalves();
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int i = 0; i < width; ++i) {
            // One call for the value instead of three for its type, bytes and length; the
            // value is read here and now on this thread, as SQLite allows for such a value.
            sqlite3_value* value = sqlite3_column_value(statement, i);
            const int type = sqlite3_value_type(value);
            const void* data = nullptr;
            if (type != SQLITE_NULL)
                data = type == SQLITE_BLOB ? sqlite3_value_blob(value) : sqlite3_value_text(value);
            store(bytes, cells, type, static_cast<const char*>(data), data ? sqlite3_value_bytes(value) : 0,
                  connection->maxReadBytes);
        }
        ++rows;
    }
    if (step != SQLITE_DONE)
        throwLastError(db);

    static const QRegularExpression plainSelect(QStringLiteral(R"(^\s*select\s+\*\s+from\s+(\w+)\s*;?\s*$)"),
                                                QRegularExpression::CaseInsensitiveOption);
    const auto match = plainSelect.match(source);
    table_ = match.hasMatch() ? match.captured(1) : QString();
    connection_ = std::move(connection);
    lockType_ = lockType;
    fields_ = std::move(fields);
    bytes_ = std::move(bytes);
    cells_ = std::move(cells);
    rows_ = rows;
    current_ = rows_ > 0 ? 0 : -1;
    open_ = true;
}

void Recordset::requireOpen() const
{
    if (!open_)
        throw Error(QStringLiteral("Operation is not allowed when the object is closed"));
}

int Recordset::RecordCount() const
{
    requireOpen();
    return rows_;
}

void Recordset::MoveFirst()
{
    requireOpen();
    if (rows_ == 0)
        throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted"));
    current_ = 0;
}

void Recordset::MoveNext()
{
    requireOpen();
    if (current_ < 0 || current_ >= rows_)
        throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted"));
    ++current_;
}

int Recordset::fieldIndex(const QString& name) const
{
    // Callers name a field once per row, nearly always spelt as the table spells it: an exact
    // comparison finds it at little cost, the comparison without regard to case is the rule.
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i] == name)
            return i;
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw Error(QStringLiteral("Item \"%1\" cannot be found in the collection").arg(name));
}

bool Recordset::hasField(const QString& name) const
{
    return std::any_of(fields_.begin(), fields_.end(),
                       [&](const QString& f) { return f.compare(name, Qt::CaseInsensitive) == 0; });
}

const Recordset::Cell& Recordset::currentCell(const QString& name) const
{
    requireOpen();
    const int index = fieldIndex(name);
    if (current_ < 0 || current_ >= rows_)
        throw Error(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted"));
    return cells_[size_t(current_) * size_t(fields_.size()) + size_t(index)];
}

QVariant Recordset::Field(const QString& name) const
{
    const Cell& cell = currentCell(name);
    const char* data = bytes_.data() + cell.offset;
    switch (cell.type) {
    case SQLITE_NULL: return QVariant();
    case SQLITE_INTEGER: return QByteArray::fromRawData(data, cell.length).toLongLong();
    case SQLITE_FLOAT: return QByteArray::fromRawData(data, cell.length).toDouble();
    case SQLITE_BLOB: return QByteArray(data, cell.length);
    default: return QString::fromUtf8(data, cell.length);
    }
}

std::optional<QString> Recordset::Text(const QString& name) const
{
    if (const auto utf8 = TextUtf8(name))
        return QString::fromUtf8(*utf8);
    return std::nullopt;
}

std::optional<QByteArrayView> Recordset::TextUtf8(const QString& name) const
{
    const Cell& cell = currentCell(name);
    if (cell.type == SQLITE_NULL || cell.type == SQLITE_BLOB)
        return std::nullopt;
    return QByteArrayView(bytes_.data() + cell.offset, cell.length);
}

void Recordset::AddNew()
{
    requireOpen();
    if (lockType_ == adLockReadOnly || table_.isEmpty())
        throw Error(QStringLiteral("Current Recordset does not support updating"));
    pending_.emplace(fields_.size());
}

void Recordset::SetField(const QString& name, const QVariant& value)
{
    requireOpen();
    const int index = fieldIndex(name);
    if (!pending_)
        throw Error(QStringLiteral("Current Recordset does not support updating"));
    (*pending_)[index] = value;
}

void Recordset::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

sqlite3_stmt* Recordset::insertFor(const std::vector<bool>& set)
{
    if (insert_ && insertSets_ == set)
        return insert_.get();
    QStringList columns;
    QStringList marks;
    for (int i = 0; i < fields_.size(); ++i) {
        if (set[size_t(i)]) {
            columns << QLatin1Char('"') + fields_[i] + QLatin1Char('"');
            marks << QStringLiteral("?");
        }
    }
    const QByteArray sql = (columns.isEmpty() ? QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(table_)
                                              : QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                                    .arg(table_, columns.join(u','), marks.join(u',')))
                               .toUtf8();
    insert_.reset();
    sqlite3* db = connection_->db;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr)
        != SQLITE_OK)
        throwLastError(db);
    insert_.reset(statement);
    insertSets_ = set;
    return statement;
}

void Recordset::Update()
{
    requireOpen();
    if (!pending_)
        throw Error(QStringLiteral("Current Recordset does not support updating"));
    std::vector<bool> set(size_t(fields_.size()));
    std::vector<SqlValue> values;
    for (size_t i = 0; i < set.size(); ++i) {
        set[i] = (*pending_)[i].isValid();
        values.push_back(sqlValue((*pending_)[i]));
    }
    sqlite3_stmt* insert = insertFor(set);
    int parameter = 0;
    for (size_t i = 0; i < set.size(); ++i)
        if (set[i])
            bind(insert, ++parameter, values[i]);
    clearVectorUpperHalves();
    const int step = sqlite3_step(insert);
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    if (step != SQLITE_DONE)
        throwLastError(sqlite3_db_handle(insert));
    for (const SqlValue& value : values)
        store(bytes_, cells_, value.type, value.bytes.constData(), value.bytes.size(), connection_->maxReadBytes);
    pending_.reset();
    current_ = rows_++;
}

void Recordset::store(std::string& bytes, std::vector<Cell>& cells, int type, const char* data, qsizetype length,
                      qsizetype maxBytes)
{
    constexpr qsizetype maxLength = (qsizetype(1) << 29) - 1;
    const qsizetype maxTotal = std::min<qsizetype>(maxBytes, std::numeric_limits<quint32>::max());
    // The cells count too: a row of empty values costs no bytes, but a cell each.
    const qsizetype held = qsizetype(bytes.size()) + qsizetype((cells.size() + 1) * sizeof(Cell));
    if (length > maxLength || held + length > maxTotal)
        throw ReadLimitReached(QStringLiteral("what it holds takes more memory than allowed"));
    Cell cell;
    cell.type = quint32(type);
    cell.offset = quint32(bytes.size());
    cell.length = quint32(length);
    bytes.append(data ? data : "", size_t(length));
    cells.push_back(cell);
}

}  // namespace seerlex
