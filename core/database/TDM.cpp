/*
 * Wraps one named QIBASE connection and its one transaction. Each statement passes through
 * prepare/execPrepared or execText, and each failure through failed(). failed() records a lost
 * connection in m_lostReason and the busy and duplicate marks in flags. Once m_lostReason is set,
 * refusedWhileLost stops every later statement until reconnect reopens the connection with the
 * stored location and login. open starts the first transaction, and commits either retain it or
 * renew it. close commits, detaches, removes the connection and only then runs afterDisconnect.
 */
#include "core/database/TDM.h"

#include "core/database/BusyRows.h"
#include "core/database/DatabaseFile.h"
#include "core/database/DatabaseLocation.h"
#include "core/database/SharedTransaction.h"
#include "core/util/RunStep.h"
#include "core/util/TerminationSignals.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

namespace pinvale {

QString sqlErrorText(const QSqlError& error)
{
    // The driver text is prefixed unless the database text already contains it. Database "X" with
    // driver "D" gives "D: X".
    QString text = error.databaseText().trimmed();
    const QString driver = error.driverText().trimmed();
    if (text.isEmpty())
        return driver;
    if (!driver.isEmpty() && !text.contains(driver))
        text = driver + QStringLiteral(": ") + text;
    return text;
}

bool isPlainSqlName(const QString& name)
{
    // At most 63 characters, starting with an upper-case letter. Lower case, spaces and quotes are
    // refused.
    static const QRegularExpression plainName(QStringLiteral("^[A-Z][A-Z0-9_$]{0,62}$"));
    return plainName.match(name).hasMatch();
}

bool isConnectionLoss(const QSqlError& error)
{
    // The engine's texts of a network failure and of a connection the server ended (Firebird 3 status texts).
    static const char* const kLost[] = {"Error reading data from the connection", "Error writing data to the connection",
                                        "Unable to complete network request", "connection lost",
                                        "connection shutdown", "Connection is not active"};
    // Both texts are searched together, ignoring case, so a phrase in either one matches.
    const QString text = error.databaseText() + u' ' + error.driverText();
    for (const char* lost : kLost)
        if (text.contains(QLatin1String(lost), Qt::CaseInsensitive))
            return true;
    return false;
}

namespace {

// The kind of transaction the connection's next start begins. Other machines may share a server database: see
// their commits, and give up on their locks in time.
void useTransactionKind(const QSqlDatabase& db, const QString& path, bool readOnly)
{
    // Read-only takes precedence over the location.
    if (readOnly)
        useReadOnlyTransaction(db);
    else if (parseDatabaseLocation(path).onServer())
        useSharedTransaction(db);
    else
        useLocalTransaction(db);
}

} // namespace

bool TDM::refusedWhileLost(QString* error) const
{
    if (!connectionLost())
        return false;
    if (error)
        *error = lostMessage();
    return true;
}

bool TDM::failed(const QSqlError& why, const QString& sql, QString* error)
{
    // Only the first loss sets the reason. It falls back to the full error text because
    // connectionLost() tests only whether the reason is empty.
    if (!connectionLost() && isConnectionLoss(why)) {
        m_lostReason = why.databaseText().trimmed();
        if (m_lostReason.isEmpty())
            m_lostReason = sqlErrorText(why);
    }
    // Both marks are cleared once the connection is lost, so a loss never reads as busy or as a
    // duplicate.
    m_lastFailureBusy = !connectionLost() && isLockConflict(why);
    m_lastFailureDuplicate = !connectionLost() && isDuplicateKey(why);
    if (error)
        *error = connectionLost()       ? lostMessage()
                 : isLockConflict(why) ? busyMessage(sql)
                                       : sqlErrorText(why);
    // Always false, so callers can write "ok || failed(...)".
    return false;
}

bool TDM::prepare(QSqlQuery& query, const QString& sql, QString* error)
{
    // A new statement starts without the busy mark of an earlier failure.
    m_lastFailureBusy = false;
    if (refusedWhileLost(error))
        return false;
    return query.prepare(sql) || failed(query.lastError(), sql, error);
}

bool TDM::execPrepared(QSqlQuery& query, QString* error)
{
    if (refusedWhileLost(error))
        return false;
    return query.exec() || failed(query.lastError(), query.lastQuery(), error);
}

bool TDM::execText(const QString& sql, QString* error)
{
    m_lastFailureBusy = false;
    if (refusedWhileLost(error))
        return false;
    QSqlQuery query(db());
    return query.exec(sql) || failed(query.lastError(), sql, error);
}

bool TDM::fetchEnded(const QSqlQuery& query, QString* error)
{
    // lastError() stays invalid when next() stopped at the end of the rows.
    return !query.lastError().isValid() || failed(query.lastError(), query.lastQuery(), error);
}

// The one way a statement runs: prepared, values bound in order, executed; a failure leaves the error text.
bool TDM::run(QSqlQuery& query, const QString& sql, const QVariantList& values, QString* error)
{
    if (!prepare(query, sql, error))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return execPrepared(query, error);
}

QString TDM::lostMessage() const
{
    return QStringLiteral("The connection to the database server was lost: %1").arg(m_lostReason);
}

TDM::TDM(QString connectionName) : m_connectionName(std::move(connectionName)) {}

TDM::~TDM()
{
    // The destructor passes no error, so a refused commit is reported through closeFailed.
    close();
}

bool TDM::open(const QString& path, const QString& user, const QString& password, QString* error)
{
    prepareFirebirdEnvironment();
    // Any earlier connection is committed and removed first, so the name can be registered again.
    close();
    {
        // The client sets handlers of its own as it connects; the program takes the signals back after.
        const TerminationSignalsHeld held;
        // The handle lives only inside this block, because removeDatabase below must run after
        // every QSqlDatabase for the name is gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
        db.setDatabaseName(path);
        db.setUserName(user);
        db.setPassword(password);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        const bool opened = db.open();
        // The transaction kind is chosen before the first transaction() call starts it.
        if (opened)
            useTransactionKind(db, path, m_readOnly);
        // A transaction that cannot start fails the login just as a refused open does.
        if (!opened || !db.transaction()) {
            if (error)
                *error = sqlErrorText(db.lastError());
            forgetSharedTransaction(db);
            db.close();
        } else {
            m_path = path;
            m_user = user;
            m_password = password;
            // Kept for reconnect() and commitRenewing(), which must reopen or restart in the same
            // kind.
            m_openedReadOnly = m_readOnly;
            // Clearing the reason ends the lost state.
            m_lostReason.clear();
            return true;
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    return false;
}

bool TDM::openReadOnly(const QString& path, const QString& user, const QString& password, QString* error)
{
    // The flag only steers this open, and is reset so later opens write.
    m_readOnly = true;
    const bool opened = open(path, user, password, error);
    m_readOnly = false;
    return opened;
}

bool TDM::isOpen() const
{
    // database(name, false) never opens the connection, and contains() comes first so an unknown
    // name is simply closed.
    return QSqlDatabase::contains(m_connectionName) && QSqlDatabase::database(m_connectionName, false).isOpen();
}

void TDM::dropConnection()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        forgetSharedTransaction(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool TDM::reconnect(QString* error)
{
    // Nothing is committed: the work since the last commit is lost with the connection.
    dropConnection();
    m_readOnly = m_openedReadOnly;
    const bool opened = open(m_path, m_user, m_password, error);
    m_readOnly = false;
    return opened;
}

bool TDM::close(QString* error)
{
    if (!QSqlDatabase::contains(m_connectionName))
        return true;
    if (connectionLost()) {
        // Nothing can be committed or backed up over a dead connection; whoever lost it has said so.
        dropConnection();
        return true;
    }
    bool committed = true;
    QString refused;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen()) {
            const runstep::Scope step("closing the database: the last commit");
            // A refused commit is remembered, and the close still goes ahead.
            if (!db.commit()) {
                committed = false;
                refused = sqlErrorText(db.lastError());
            }
            forgetSharedTransaction(db);
            runstep::set("closing the database: detaching from it");
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    // Runs after removeDatabase so the database file is free, even when the commit was refused.
    if (afterDisconnect) {
        const runstep::Scope step("closing the database: writing the backup copy");
        afterDisconnect();
    }
    if (committed)
        return true;
    if (refused.isEmpty())
        refused = QStringLiteral("The database refused the commit.");
    // An error pointer takes precedence over closeFailed.
    if (error)
        *error = refused;
    else if (closeFailed)
        closeFailed(refused);
    return false;
}

QSqlDatabase TDM::db() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool TDM::exec(const QString& sql, const QVariantList& values, QString* error)
{
    QSqlQuery query(db());
    return run(query, sql, values, error);
}

std::optional<int> TDM::execCounted(const QString& sql, const QVariantList& values, QString* error)
{
    QSqlQuery query(db());
    if (!run(query, sql, values, error))
        return std::nullopt;
    return query.numRowsAffected();
}

QVariant TDM::scalar(const QString& sql, const QVariantList& values, QString* error)
{
    QSqlQuery query(db());
    if (!run(query, sql, values, error))
        return {};
    if (query.next())
        return query.value(0);
    // No row and a failed fetch both return an invalid value; only the failure fills error.
    fetchEnded(query, error);
    return {};
}

std::optional<QList<QSqlRecord>> TDM::rows(const QString& sql, const QVariantList& values, QString* error)
{
    QList<QSqlRecord> found;
    if (!forEachRow(sql, values, [&found](const QSqlRecord& row) {
            found.append(row);
            return true;
        }, error))
        return std::nullopt;
    return found;
}

bool TDM::forEachRow(const QString& sql, const QVariantList& values, const RowFn& each, QString* error)
{
    // Not forward-only: the driver hands out the one result row of EXECUTE PROCEDURE again and again in that mode.
    QSqlQuery query(db());
    if (!run(query, sql, values, error))
        return false;
    // The driver's record() reads the catalogue for every column each time it is called: the layout is taken
    // from the first row only, and each later row's values are put into it.
    QSqlRecord row;
    bool first = true;
    while (query.next()) {
        // The first row fixes the record's layout. Later rows reuse that layout, so each receives
        // the same record holding new values.
        if (std::exchange(first, false)) {
            row = query.record();
        } else {
            for (int i = 0; i < row.count(); ++i)
                row.setValue(i, query.value(i));
        }
        // Stopping early returns true without checking the fetch.
        if (!each(row))
            return true;
    }
    return fetchEnded(query, error);
}

bool TDM::commitRetaining(QString* error)
{
    return exec(QStringLiteral("COMMIT RETAIN"), {}, error);
}

bool TDM::commitRenewing(QString* error)
{
    // Renews in the kind the connection was opened with.
    return renew(m_openedReadOnly, error);
}

bool TDM::commitIdle(QString* error)
{
    return renew(true, error);
}

bool TDM::renew(bool readOnly, QString* error)
{
    // A failed commit returns here before the transaction is ended, so nothing is lost.
    if (!commitRetaining(error))
        return false;
    // The retained context holds no change now: ending it cannot lose work, whichever way it ends.
    QSqlDatabase database = db();
    // Rollback is only a fallback to end the transaction; the retained context is already
    // committed.
    if (!database.commit())
        database.rollback();
    useTransactionKind(database, m_path, readOnly);
    if (database.transaction())
        return true;
    QString why;
    // Empty SQL is passed because no statement is involved; failed() still marks a lost
    // connection.
    failed(database.lastError(), {}, &why);
    if (error)
        *error = connectionLost() ? why
                                  : QStringLiteral("the commit went through, but no new transaction could be "
                                                   "started: ") + why;
    return false;
}

bool TDM::rollbackRetaining(QString* error)
{
    return exec(QStringLiteral("ROLLBACK RETAIN"), {}, error);
}

void TDM::undoAfterFailure()
{
    // rollbackRetaining passes through prepare and possibly failed(), which overwrite both marks,
    // so they are saved and restored.
    const bool busy = m_lastFailureBusy;
    const bool duplicate = m_lastFailureDuplicate;
    rollbackRetaining();
    m_lastFailureBusy = busy;
    m_lastFailureDuplicate = duplicate;
}

bool TDM::hardCommit(QString* error)
{
    if (refusedWhileLost(error))
        return false;
    QSqlDatabase database = db();
    // Ends the transaction and starts the next one; a failure in either step passes through
    // failed().
    if (!database.commit() || !database.transaction())
        return failed(database.lastError(), {}, error);
    return true;
}

} // namespace pinvale
