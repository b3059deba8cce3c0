#include "foundation/logic/sqlcall.h"

#include "foundation/logic/outcomelookup.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QSqlField>
#include <QStringList>
#include <QVector>
#include <QSqlDriver>
#include <QSqlResult>
#include <QThread>

#include <mysql.h>
// After mysql.h, whose types it uses.
#include <ma_pvio.h>

#include <algorithm>
#include <vector>

Q_LOGGING_CATEGORY(lcSql, "tillvane.sql")

namespace {

// Per thread, as a connection belongs to the thread that opened it.
QHash<QString, QSqlError>& failures()
{
    thread_local QHash<QString, QSqlError> byConnection;
    return byConnection;
}

// Logs a failed statement and keeps its error for the connection.
template<typename Statement>
void rememberFailure(const QString& connection, const QSqlError& error, const Statement& statement,
                     const QLoggingCategory& category)
{
    failures().insert(connection, error);
    qCWarning(category).noquote() << sqlErrorText(error) << "|" << statement;
}

// A statement not run on a connection whose answer another thread awaits:
// logged, and not remembered as the connection's failure, which would fail
// the unit that waits.
template<typename Statement>
QSqlError refused(const Statement& statement, const QLoggingCategory& category)
{
    qCWarning(category).noquote() << "Not run while the connection's answer is awaited |" << statement;
    return stillWaitingError();
}

} // namespace

QString quotedDatabaseName(const QSqlDatabase& db)
{
    return db.driver()->escapeIdentifier(db.databaseName(), QSqlDriver::TableName);
}

QString placeholderList(int count)
{
    return QStringList(QVector<QString>(count, QStringLiteral("?")).toList()).join(QStringLiteral(", "));
}

QString placeholderRows(int rows, int values)
{
    const QString row = QLatin1Char('(') + placeholderList(values) + QLatin1Char(')');
    return QStringList(QVector<QString>(rows, row).toList()).join(QStringLiteral(", "));
}

QString sqlErrorText(const QSqlError& error)
{
    return error.databaseText() + QStringLiteral("    ") + error.driverText();
}

bool isDeadlock(const QSqlError& error)
{
    return error.nativeErrorCode() == QLatin1String("1213");
}

bool isConnectionLost(unsigned int code)
{
    switch (code) {
    case 1047: // a cluster node that is not ready
    case 1053: // server shutdown
    case 1158: // the server's reading or writing failed
    case 1159:
    case 1160:
    case 1161:
    case 1927: // connection killed
    case 2002: // no connection could be made
    case 2003:
    case 2006: // server gone
    case 2013: // lost during a statement
    case 2055: // lost at reading
    case 5013: // the socket failed at reading
    case 5014: // or at writing
    // A connection the client library reconnected in the middle of a call
    // answers out of turn: its statement is of the old session, its packets
    // out of order.
    case 1243: // unknown statement id
    case 2014: // commands out of sync
    case 2027: // malformed packet
    case 2034: // invalid parameter number
    case 2056: // statement closed by a reconnect
        return true;
    default:
        return false;
    }
}

bool isConnectionLost(const QSqlError& error)
{
    bool number = false;
    const unsigned int code = error.nativeErrorCode().toUInt(&number);
    return number && isConnectionLost(code);
}

SqlCall::SqlCall(const QSqlDatabase& db, const QString& statement, const QLoggingCategory& category)
    : m_query(db), m_connection(db.connectionName()), m_statement(statement), m_category(category)
{
    // Preparing is a statement too: on a connection whose answer is awaited it waits for the run.
    if (isWaitingForOutcome(m_query.driver()))
        m_deferred = true;
    else if (!prepare())
        fail();
}

bool SqlCall::prepare()
{
    m_session = session();
    m_prepared = m_query.prepare(m_statement);
    return m_prepared;
}

unsigned long SqlCall::session() const
{
    MYSQL* mysql = clientHandle(m_query.driver());
    return mysql ? mysql_thread_id(mysql) : 0;
}

SqlCall& SqlCall::bind(const QString& placeholder, const QVariant& value)
{
    m_query.bindValue(placeholder, value);
    return *this;
}

SqlCall& SqlCall::bind(int position, const QVariant& value)
{
    m_query.bindValue(position, value);
    return *this;
}

bool SqlCall::exec()
{
    m_returnedError = QSqlError();
    // Another thread reads the connection's answer: the statement would wait
    // for it and take it for its own.
    if (isWaitingForOutcome(m_query.driver())) {
        m_returnedError = refused(m_statement, m_category);
        return false;
    }
    if (m_deferred) {
        m_deferred = false;
        if (!prepare())
            return fail();
    }
    // A statement that could not be prepared was logged already.
    if (!m_prepared)
        return false;
    // A statement id of an earlier session may name another statement on
    // this one: the statement is prepared on the session it runs on.
    if (session() != m_session && !prepareAgain())
        return fail();
    if (run())
        return true;
    return (isOfOldSession(m_query.lastError()) && prepareAgain() && run()) || fail();
}

bool SqlCall::run()
{
    bool ran = false;
    runUnitStatement(m_query.driver(), [this, &ran] { ran = m_query.exec(); });
    return ran;
}

bool SqlCall::isOfOldSession(const QSqlError& error)
{
    // 1243: unknown statement id; 2056: closed by the client's reconnect.
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("1243") || code == QLatin1String("2056");
}

bool SqlCall::prepareAgain()
{
    // The statement never ran: prepared anew on the connection's new session,
    // it runs with the values bound before.
    const int count = m_query.boundValues().size();
    QVariantList values;
    for (int position = 0; position < count; ++position)
        values << m_query.boundValue(position);
    prepare();
    for (int position = 0; m_prepared && position < count; ++position)
        m_query.bindValue(position, values.at(position));
    return m_prepared;
}

QString SqlCall::failureText() const
{
    return sqlErrorText(m_query.lastError());
}

bool SqlCall::fail()
{
    remember(m_query.lastError());
    return false;
}

void SqlCall::remember(const QSqlError& error)
{
    rememberFailure(m_connection, error, m_statement, m_category);
}

QSqlError SqlCall::lastFailure(const QString& connectionName)
{
    return failures().value(connectionName);
}

void SqlCall::clearLastFailure(const QString& connectionName)
{
    failures().remove(connectionName);
}

ShortWait::ShortWait(const QSqlDatabase& db) : ShortWait(db.driver())
{
}

ShortWait::ShortWait(const QSqlDriver* driver) : m_mysql(clientHandle(driver))
{
    if (!m_mysql)
        return;
    mysql_get_optionv(m_mysql, MYSQL_OPT_READ_TIMEOUT, &m_readSeconds);
    mysql_get_optionv(m_mysql, MYSQL_OPT_WRITE_TIMEOUT, &m_writeSeconds);
    apply(kSeconds, kSeconds);
}

ShortWait::~ShortWait()
{
    if (m_mysql)
        apply(m_readSeconds, m_writeSeconds);
}

void ShortWait::apply(unsigned int readSeconds, unsigned int writeSeconds)
{
    // The options serve a session opened from now on; the open one keeps the
    // timeouts it was opened with unless they are set on its socket.
    mysql_optionsv(m_mysql, MYSQL_OPT_READ_TIMEOUT, &readSeconds);
    mysql_optionsv(m_mysql, MYSQL_OPT_WRITE_TIMEOUT, &writeSeconds);
    if (MARIADB_PVIO* socket = m_mysql->net.pvio) {
        socket->methods->set_timeout(socket, PVIO_READ_TIMEOUT, static_cast<int>(readSeconds));
        socket->methods->set_timeout(socket, PVIO_WRITE_TIMEOUT, static_cast<int>(writeSeconds));
    }
}

bool reconnectsItself(MYSQL* mysql)
{
    my_bool on = 0;
    mysql_get_optionv(mysql, MYSQL_OPT_RECONNECT, &on);
    return on != 0;
}

void setReconnect(MYSQL* mysql, bool on)
{
    my_bool value = on ? 1 : 0;
    mysql_optionsv(mysql, MYSQL_OPT_RECONNECT, &value);
}

MYSQL* clientHandle(const QSqlDriver* driver)
{
    const QVariant handle = driver ? driver->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "MYSQL*") != 0)
        return nullptr;
    return *static_cast<MYSQL* const*>(handle.data());
}

QSqlError clientError(MYSQL* mysql, const QString& what, QSqlError::ErrorType type)
{
    return QSqlError(what, QString::fromUtf8(mysql_error(mysql)), type, QString::number(mysql_errno(mysql)));
}

namespace {

// A bound value as the client library sends it; the storage lives beside the binds.
struct BoundValues
{
    union Number {
        qint64 integer;
        double real;
        MYSQL_TIME moment;
    };

    explicit BoundValues(const QVariantList& values) : binds(values.size()), numbers(values.size())
    {
        texts.reserve(values.size());
        for (int position = 0; position < values.size(); ++position)
            bindValue(values.at(position), &binds[position], &numbers[position]);
    }

    void bindValue(const QVariant& value, MYSQL_BIND* bind, Number* number)
    {
        if (value.isNull()) {
            bind->buffer_type = MYSQL_TYPE_NULL;
            return;
        }
        switch (value.type()) {
        case QVariant::Bool:
        case QVariant::Int:
        case QVariant::LongLong:
        case QVariant::UInt:
        case QVariant::ULongLong:
            number->integer = value.toLongLong();
            bind->buffer_type = MYSQL_TYPE_LONGLONG;
            bind->buffer = &number->integer;
            bind->is_unsigned = value.type() == QVariant::ULongLong;
            return;
        case QVariant::Double:
            number->real = value.toDouble();
            bind->buffer_type = MYSQL_TYPE_DOUBLE;
            bind->buffer = &number->real;
            return;
        case QVariant::Date:
        case QVariant::DateTime:
            bindMoment(value, bind, &number->moment);
            return;
        default:
            texts.push_back(value.toString().toUtf8());
            bind->buffer_type = MYSQL_TYPE_STRING;
            bind->buffer = texts.back().data();
            bind->buffer_length = static_cast<unsigned long>(texts.back().size());
            return;
        }
    }

    // A date or a moment as the server's own time, as Qt's driver binds them.
    static void bindMoment(const QVariant& value, MYSQL_BIND* bind, MYSQL_TIME* moment)
    {
        const bool date = value.type() == QVariant::Date;
        const QDateTime when = value.toDateTime();
        *moment = MYSQL_TIME();
        moment->year = unsigned(when.date().year());
        moment->month = unsigned(when.date().month());
        moment->day = unsigned(when.date().day());
        moment->hour = unsigned(when.time().hour());
        moment->minute = unsigned(when.time().minute());
        moment->second = unsigned(when.time().second());
        moment->second_part = static_cast<unsigned long>(when.time().msec()) * 1000;
        moment->time_type = date ? MYSQL_TIMESTAMP_DATE : MYSQL_TIMESTAMP_DATETIME;
        bind->buffer_type = date ? MYSQL_TYPE_DATE : MYSQL_TYPE_DATETIME;
        bind->buffer = moment;
    }

    std::vector<MYSQL_BIND> binds;
    std::vector<Number> numbers;
    std::vector<QByteArray> texts;
};

// The error the client library holds for the statement.
QSqlError statementError(MYSQL_STMT* stmt)
{
    return QSqlError(QString(), QString::fromUtf8(mysql_stmt_error(stmt)), QSqlError::StatementError,
                     QString::number(mysql_stmt_errno(stmt)));
}

enum class ColumnKind { Integer, Real, Text, Moment };

bool isDecimal(const MYSQL_FIELD& field)
{
    return field.type == MYSQL_TYPE_DECIMAL || field.type == MYSQL_TYPE_NEWDECIMAL;
}

bool isDateOrMoment(const MYSQL_FIELD& field)
{
    return field.type == MYSQL_TYPE_DATE || field.type == MYSQL_TYPE_DATETIME || field.type == MYSQL_TYPE_TIMESTAMP;
}

bool isBlob(const MYSQL_FIELD& field)
{
    switch (field.type) {
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_GEOMETRY:
    case MYSQL_TYPE_JSON:
        return true;
    default:
        return false;
    }
}

// The type Qt's driver gives a column's values.
QVariant::Type qtType(const MYSQL_FIELD& field)
{
    const bool unsignedField = (field.flags & UNSIGNED_FLAG) != 0;
    switch (field.type) {
    case MYSQL_TYPE_TINY:
        return static_cast<QVariant::Type>(unsignedField ? QMetaType::UChar : QMetaType::Char);
    case MYSQL_TYPE_SHORT:
        return static_cast<QVariant::Type>(unsignedField ? QMetaType::UShort : QMetaType::Short);
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
        return unsignedField ? QVariant::UInt : QVariant::Int;
    case MYSQL_TYPE_YEAR:
        return QVariant::Int;
    case MYSQL_TYPE_LONGLONG:
        return unsignedField ? QVariant::ULongLong : QVariant::LongLong;
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
        return QVariant::Double;
    case MYSQL_TYPE_DATE:
        return QVariant::Date;
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
        return QVariant::DateTime;
    default:
        return isBlob(field) && (field.flags & BINARY_FLAG) ? QVariant::ByteArray : QVariant::String;
    }
}

// How a column's values land: without Qt's types, decimals and times come as
// the texts the server writes.
ColumnKind kindOf(const MYSQL_FIELD& field, bool qtTypes)
{
    if (!qtTypes && (isDecimal(field) || isDateOrMoment(field)))
        return ColumnKind::Text;
    switch (static_cast<int>(qtType(field))) {
    case QMetaType::Double:
        return ColumnKind::Real;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return ColumnKind::Moment;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return ColumnKind::Text;
    default:
        return ColumnKind::Integer;
    }
}

// A server going down may still take a connection and drop it in the
// handshake (a cluster node stopping behind a proxy that has not yet marked it
// down, while the proxy sends a new connection elsewhere): the reconnect is
// tried again, after growing pauses, within the wait a cashier's statement has.
bool reconnectWithinShortWait(MYSQL* mysql)
{
    const qint64 waitMs = ShortWait::kSeconds * 1000;
    QElapsedTimer elapsed;
    elapsed.start();
    for (unsigned long pauseMs = 50;; pauseMs = std::min(2 * pauseMs, 800ul)) {
        if (mariadb_reconnect(mysql) == 0)
            return true;
        if (!isConnectionLost(mysql_errno(mysql)) || elapsed.elapsed() + static_cast<qint64>(pauseMs) > waitMs)
            return false;
        qCInfo(lcSql).noquote() << "The connection could not be opened again:" << mysql_error(mysql)
                                << "; it is tried again";
        QThread::msleep(pauseMs);
    }
}

} // namespace

DirectCall::DirectCall(const QSqlDatabase& db, const QByteArray& statement, const QLoggingCategory& category)
    : m_db(db), m_statement(statement), m_category(category)
{
}

DirectCall::~DirectCall()
{
    close();
}

void DirectCall::close()
{
    if (!m_stmt)
        return;
    // Closing tells the server, and the client library would reconnect a
    // dropped connection in the middle of that.
    MYSQL* mysql = m_stmt->mysql;
    const bool reconnects = mysql && reconnectsItself(mysql);
    if (mysql)
        setReconnect(mysql, false);
    m_row.reset();
    mysql_stmt_close(m_stmt);
    m_stmt = nullptr;
    if (reconnects)
        setReconnect(mysql, true);
}

DirectCall& DirectCall::bind(const QVariant& value)
{
    m_values << value;
    return *this;
}

bool DirectCall::exec()
{
    // As a SqlCall's: not on a connection whose answer another thread reads.
    if (isWaitingForOutcome(m_db.driver())) {
        m_error = refused(m_statement, m_category);
        return false;
    }
    close();
    m_error = QSqlError();
    MYSQL* mysql = clientHandle(m_db.driver());
    if (!mysql || !m_db.isOpen()) {
        m_error = QSqlError(QString(), QStringLiteral("The connection is not open"), QSqlError::ConnectionError,
                            QStringLiteral("2006"));
        return fail();
    }
    // The statement is prepared and run by one message: the client library's
    // own reconnect would start a new session between the two and leave the
    // connection in disorder. The call reconnects itself instead, outside a
    // unit only (a unit turns the reconnect off), and runs once more.
    const bool reconnects = reconnectsItself(mysql);
    setReconnect(mysql, false);
    bool done = run(mysql);
    if (!done && reconnects && isConnectionLost(m_error)) {
        qCInfo(m_category).noquote() << "The connection was lost:" << sqlErrorText(m_error) << "; it is opened again";
        setReconnect(mysql, true);
        // A unit that failed on the server leaves its last "in a transaction"
        // behind (an error carries no status), and the client library refuses
        // to reconnect from within a transaction: none is open outside a unit.
        mysql->server_status &= ~SERVER_STATUS_IN_TRANS;
        // The statement of the old session moves to the new one unprepared, and closes without a word to either.
        const bool reconnected = reconnectWithinShortWait(mysql);
        setReconnect(mysql, false);
        if (!reconnected)
            m_error = clientError(mysql, QString(), QSqlError::ConnectionError);
        close();
        done = reconnected && run(mysql);
    }
    setReconnect(mysql, reconnects);
    return done || fail();
}

bool DirectCall::run(MYSQL* mysql)
{
    m_stmt = mysql_stmt_init(mysql);
    if (!m_stmt) {
        m_error = clientError(mysql, QString());
        return false;
    }
    BoundValues bound(m_values);
    // The statement is prepared and run by one message: the values are bound before the statement is known.
    unsigned int count = static_cast<unsigned int>(m_values.size());
    mysql_stmt_attr_set(m_stmt, STMT_ATTR_PREBIND_PARAMS, &count);
    if ((count > 0 && mysql_stmt_bind_param(m_stmt, bound.binds.data()) != 0)
        || mariadb_stmt_execute_direct(m_stmt, m_statement.constData(), static_cast<size_t>(m_statement.size())) != 0
        || (!m_streamed && mysql_stmt_store_result(m_stmt) != 0)) {
        m_error = statementError(m_stmt);
        return false;
    }
    return true;
}

// The rows of a statement fetched into buffers bound once, as the client
// library allows: binding and reading the result's description for every row
// cost a reader of a million rows more than the rows themselves. Numbers land
// in place; a text lands in its column's buffer, which grows to the longest
// text met. With Qt's types, decimals land as doubles and dates and moments
// as the client library's times, as Qt's driver reads them.
class FetchedRow
{
public:
    FetchedRow(MYSQL_STMT* stmt, bool qtTypes) : m_stmt(stmt), m_qtTypes(qtTypes)
    {
        const unsigned int count = mysql_stmt_field_count(stmt);
        if (count == 0)
            return;
        m_binds.resize(count);
        m_columns.resize(count);
        MYSQL_RES* meta = mysql_stmt_result_metadata(stmt);
        const MYSQL_FIELD* fields = mysql_fetch_fields(meta);
        for (unsigned int column = 0; column < count; ++column) {
            MYSQL_BIND& bind = m_binds[column];
            Column& fetched = m_columns[column];
            const ColumnKind kind = kindOf(fields[column], qtTypes);
            bind.buffer_type = kind == ColumnKind::Integer ? MYSQL_TYPE_LONGLONG
                : kind == ColumnKind::Real                 ? MYSQL_TYPE_DOUBLE
                : kind == ColumnKind::Moment               ? MYSQL_TYPE_DATETIME
                                                           : MYSQL_TYPE_STRING;
            if (kind == ColumnKind::Text)
                fetched.text.resize(kFirstTextBytes);
            bindBuffer(column);
            bind.is_unsigned = (fields[column].flags & UNSIGNED_FLAG) != 0;
            bind.length = &fetched.length;
            bind.is_null = &fetched.null;
            bind.error = &fetched.error;
            fetched.qtType = qtType(fields[column]);
        }
        mysql_free_result(meta);
    }

    // The next row; false at the end, or with *error set when the server
    // failed the statement while sending its rows.
    bool fetch(QSqlError* error)
    {
        m_hasRow = false;
        if (m_binds.empty())
            return false;
        const bool bound = m_bound || mysql_stmt_bind_result(m_stmt, m_binds.data()) == 0;
        const int fetched = bound ? mysql_stmt_fetch(m_stmt) : 1;
        m_bound = bound;
        if (fetched == 1) {
            // A failure while the rows come may be the connection's rather than the statement's.
            if (error)
                *error = mysql_stmt_errno(m_stmt) != 0 ? statementError(m_stmt) : clientError(m_stmt->mysql, QString());
            return false;
        }
        m_hasRow = fetched == 0 || fetched == MYSQL_DATA_TRUNCATED;
        // Whether a cut text is reported depends on a connection option: the lengths tell.
        if (m_hasRow)
            fetchLongTexts();
        return m_hasRow;
    }

    int count() const { return int(m_columns.size()); }

    QVariant value(int column) const
    {
        if (!m_hasRow || column < 0 || column >= count())
            return QVariant();
        const Column& value = m_columns[size_t(column)];
        if (m_qtTypes)
            return qtValue(value);
        if (value.null)
            return QVariant();
        switch (m_binds[size_t(column)].buffer_type) {
        case MYSQL_TYPE_LONGLONG:
            return QVariant(value.integer);
        case MYSQL_TYPE_DOUBLE:
            return QVariant(value.real);
        default:
            return QVariant(text(value));
        }
    }

private:
    static const int kFirstTextBytes = 64;

    struct Column
    {
        union {
            qint64 integer;
            double real;
            MYSQL_TIME moment;
        };
        QByteArray text;
        unsigned long length = 0;
        my_bool null = 0;
        my_bool error = 0;
        QVariant::Type qtType = QVariant::Invalid;
    };

    static QString text(const Column& value)
    {
        const char* text = value.text.constData();
        return QString::fromUtf8(text, int(qstrnlen(text, uint(value.length))));
    }

    // The value as Qt's driver gives it: a null of the column's type, an
    // integer of the column's width and sign, and a date without its time.
    static QVariant qtValue(const Column& value)
    {
        if (value.null)
            return QVariant(value.qtType);
        switch (static_cast<int>(value.qtType)) {
        case QMetaType::Char:
        case QMetaType::Int:
            return QVariant(int(value.integer));
        case QMetaType::UChar:
        case QMetaType::UInt:
            return QVariant(uint(value.integer));
        case QMetaType::Short:
            return QVariant::fromValue(short(value.integer));
        case QMetaType::UShort:
            return QVariant::fromValue(ushort(value.integer));
        case QMetaType::LongLong:
            return QVariant(value.integer);
        case QMetaType::ULongLong:
            return QVariant(qulonglong(value.integer));
        case QMetaType::Double:
            return QVariant(value.real);
        case QMetaType::QDate:
            return QVariant(QDate(int(value.moment.year), int(value.moment.month), int(value.moment.day)));
        case QMetaType::QDateTime: {
            const MYSQL_TIME& moment = value.moment;
            return QVariant(QDateTime(QDate(int(moment.year), int(moment.month), int(moment.day)),
                                      QTime(int(moment.hour), int(moment.minute), int(moment.second),
                                            int(moment.second_part / 1000))));
        }
        case QMetaType::QByteArray:
            return QVariant(QByteArray(value.text.constData(), int(value.length)));
        default:
            return QVariant(text(value));
        }
    }

    void bindBuffer(unsigned int column)
    {
        MYSQL_BIND& bind = m_binds[column];
        Column& fetched = m_columns[column];
        if (bind.buffer_type != MYSQL_TYPE_STRING) {
            bind.buffer = &fetched.moment; // where each number lands too
            return;
        }
        bind.buffer = fetched.text.data();
        bind.buffer_length = static_cast<unsigned long>(fetched.text.size());
    }

    // The texts longer than their buffers, read whole into grown buffers,
    // which the next rows are fetched into.
    void fetchLongTexts()
    {
        for (unsigned int column = 0; column < m_columns.size(); ++column) {
            Column& fetched = m_columns[column];
            if (m_binds[column].buffer_type != MYSQL_TYPE_STRING || fetched.null
                || fetched.length <= static_cast<unsigned long>(fetched.text.size()))
                continue;
            fetched.text.resize(int(fetched.length));
            bindBuffer(column);
            mysql_stmt_fetch_column(m_stmt, &m_binds[column], column, 0);
            m_bound = false;
        }
    }

    MYSQL_STMT* m_stmt;
    bool m_qtTypes;
    std::vector<MYSQL_BIND> m_binds;
    std::vector<Column> m_columns;
    bool m_bound = false;
    bool m_hasRow = false;
};

namespace {

// The statement's next row into *row: integers, doubles, texts or nulls.
// False at the end, or with *error set when the server failed the statement
// while sending its rows.
bool fetchRow(MYSQL_STMT* stmt, QVariantList* row, QSqlError* error = nullptr)
{
    row->clear();
    if (!stmt)
        return false;
    FetchedRow fetched(stmt, false);
    if (!fetched.fetch(error))
        return false;
    for (int column = 0; column < fetched.count(); ++column)
        *row << fetched.value(column);
    return true;
}

} // namespace

bool DirectCall::next()
{
    if (!m_stmt)
        return false;
    if (!m_row)
        m_row = std::make_unique<FetchedRow>(m_stmt, m_qtTypes);
    if (m_row->fetch(&m_error))
        return true;
    if (m_error.isValid())
        fail();
    return false;
}

QVariant DirectCall::value(int column) const
{
    return m_row ? m_row->value(column) : QVariant();
}

QSqlRecord DirectCall::record() const
{
    QSqlRecord fields;
    MYSQL_RES* meta = m_stmt ? mysql_stmt_result_metadata(m_stmt) : nullptr;
    if (!meta)
        return fields;
    const MYSQL_FIELD* described = mysql_fetch_fields(meta);
    for (unsigned int column = 0; column < mysql_num_fields(meta); ++column)
        fields.append(QSqlField(QString::fromUtf8(described[column].name), qtType(described[column])));
    mysql_free_result(meta);
    return fields;
}

bool DirectCall::fail()
{
    rememberFailure(m_db.connectionName(), m_error, m_statement, m_category);
    return false;
}

EarlyCall::EarlyCall(const QSqlDatabase& db, const QByteArray& statement)
    : m_db(db), m_statement(statement)
{
    MYSQL* mysql = clientHandle(db.driver());
    // A connection reading a streamed result's rows takes no statement, nor
    // one whose answer is awaited: asked again, it fails as a DirectCall.
    if (!mysql || !db.isOpen() || mysql->status != MYSQL_STATUS_READY || isWaitingForOutcome(db.driver()))
        return;
    // As a DirectCall: lost, the connection is opened again when the answer is asked for.
    const bool reconnects = reconnectsItself(mysql);
    setReconnect(mysql, false);
    if (mysql_send_query(mysql, statement.constData(), static_cast<unsigned long>(statement.size())) == 0)
        m_waiting = mysql;
    setReconnect(mysql, reconnects);
}

EarlyCall::~EarlyCall()
{
    // The answer is read, wanted or not: the connection's next statement would find it.
    if (m_waiting)
        readAnswer();
}

bool EarlyCall::givesRow()
{
    if (m_answered)
        return m_row;
    m_answered = true;
    if (!m_waiting || !readAnswer())
        return askAgain();
    return m_row;
}

// False when no answer came; a failed statement's answer is one, and logged.
bool EarlyCall::readAnswer()
{
    MYSQL* mysql = m_waiting;
    m_waiting = nullptr;
    const bool reconnects = reconnectsItself(mysql);
    setReconnect(mysql, false);
    const bool answered = mysql_read_query_result(mysql) == 0;
    if (answered) {
        MYSQL_RES* result = mysql_store_result(mysql);
        m_row = result && mysql_fetch_row(result);
        if (result)
            mysql_free_result(result);
    } else {
        m_error = clientError(mysql, QString(), QSqlError::StatementError);
    }
    setReconnect(mysql, reconnects);
    if (answered || isConnectionLost(m_error))
        return answered;
    rememberFailure(m_db.connectionName(), m_error, m_statement, lcSql());
    return true;
}

bool EarlyCall::askAgain()
{
    DirectCall call(m_db, m_statement);
    m_row = call.exec() && call.next();
    m_error = call.error();
    return m_row;
}

bool SqlCall::nextReturned()
{
    const QVariant handle = m_query.result() ? m_query.result()->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "MYSQL_STMT*") != 0) {
        m_returned.clear();
        return false;
    }
    if (fetchRow(*static_cast<MYSQL_STMT* const*>(handle.data()), &m_returned, &m_returnedError))
        return true;
    if (m_returnedError.isValid())
        remember(m_returnedError);
    return false;
}

bool stopStatementOf(unsigned long connectionId, const QSqlDatabase& from)
{
    DirectCall stop(from, "KILL QUERY ?");
    stop.bind(static_cast<qulonglong>(connectionId));
    return stop.exec();
}

bool stopStatementOf(const QSqlDatabase& busy)
{
    MYSQL* mysql = busy.isOpen() ? clientHandle(busy.driver()) : nullptr;
    if (!mysql)
        return false;
    const QString name = QStringLiteral("STOP_%1").arg(quintptr(mysql));
    bool stopped = false;
    {
        QSqlDatabase from = QSqlDatabase::cloneDatabase(busy, name);
        stopped = from.open() && stopStatementOf(mysql_thread_id(mysql), from);
        from.close();
    }
    QSqlDatabase::removeDatabase(name);
    return stopped;
}
