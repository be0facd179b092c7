#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

namespace pinvale {

// The data module: the program's one database connection and its one transaction. Every change is committed with
// commit-retaining (COMMIT RETAIN), which keeps open cursors and prepared statements valid. A retained transaction
// keeps every row version replaced since it began until it ends, so a writer that holds no cursor commits with
// commitRenewing(), which also ends the transaction and starts the next; otherwise a hard commit happens at close.
//
// On a server database that other machines share, the transaction is read committed and waits on a locked row at
// most kLockTimeoutSeconds (SharedTransaction.h); a write that meets another machine's change then fails with a
// message naming what was busy, and the engine undoes the whole failed statement. On a local file the transaction
// is a snapshot whose wait on a lock ends after the same time: only another connection of this process can hold it.
class TDM
{
public:
    explicit TDM(QString connectionName = QStringLiteral("pinvale"));
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // One login attempt. On success the transaction is started.
    bool open(const QString& path, const QString& user, const QString& password, QString* error = nullptr);
    // The same for a caller that only reads: every transaction of the connection is read-only.
    bool openReadOnly(const QString& path, const QString& user, const QString& password, QString* error = nullptr);
    bool isOpen() const;
    // Commits and disconnects; runs the after-disconnect step (the day's backup copy) once the file is free.
    // A refused commit loses the work since the last commit and is reported: false with the text in `error`, or
    // through closeFailed when the caller passes no error (the destructor's close).
    bool close(QString* error = nullptr);

    // A statement that failed because the connection to the server is gone marks the connection lost: it fails with
    // "The connection to the database server was lost: <reason>", and so does every later statement without trying
    // the dead connection again, until reconnect() opens it anew (same location and login). The work since the last
    // commit is lost with the connection; close() then commits nothing and makes no backup.
    bool connectionLost() const { return !m_lostReason.isEmpty(); }
    QString lostMessage() const;
    // Drops the dead connection and opens the same location with the same login once.
    bool reconnect(QString* error = nullptr);
    // The last failure met a row (or catalogue entry) another machine was changing: the same step tried again
    // after that machine's commit sees its work.
    bool lastFailureWasBusy() const { return m_lastFailureBusy; }
    // The last failure was a write refused by a unique key: the row is there, stored by another machine.
    bool lastFailureWasDuplicate() const { return m_lastFailureDuplicate; }

    QSqlDatabase db() const;
    QString path() const { return m_path; }
    // The location and login this connection was opened with, for a second connection of the program's own to the
    // same database (a worker thread's, which must open its own).
    struct Login
    {
        QString path, user, password;
    };
    Login login() const { return {m_path, m_user, m_password}; }

    bool commitRetaining(QString* error = nullptr);
    // Commits as commitRetaining() does, then ends the transaction and starts a new one, so that the engine can
    // clean up the row versions the committed work replaced (kept while the transaction lasts, they spread the
    // rows written most over ever more pages). Open cursors and prepared queries die with the old transaction:
    // only a caller that holds none uses it. False when the commit failed (nothing changed) or no new transaction
    // could be started (the work is committed, but the connection cannot write).
    bool commitRenewing(QString* error = nullptr);
    // Commits as commitRenewing() does, but the transaction it starts only reads, read committed, and so holds no
    // snapshot: for a connection that waits idle for its next piece of work (a worker thread's), whose open
    // transaction would meanwhile keep every row version the other connections replace, each of their later
    // statements reading through more of them. The next commitRenewing() starts a writing transaction again.
    bool commitIdle(QString* error = nullptr);
    bool rollbackRetaining(QString* error = nullptr);
    // Undoes what is pending, as rollbackRetaining() does, keeping what the failure before it was
    // (lastFailureWasBusy(), lastFailureWasDuplicate()): for a step that cleans up after a failure its caller judges.
    void undoAfterFailure();
    bool hardCommit(QString* error = nullptr);

    // Executes one statement with bound values.
    bool exec(const QString& sql, const QVariantList& values = {}, QString* error = nullptr);
    // Executes one statement with bound values and returns how many rows it changed; empty when it fails.
    std::optional<int> execCounted(const QString& sql, const QVariantList& values = {}, QString* error = nullptr);
    // First column of the first row, or an invalid QVariant when there is none or the statement fails.
    QVariant scalar(const QString& sql, const QVariantList& values = {}, QString* error = nullptr);

    // Runs a select with bound values and returns its rows (values by position or by column name); empty when the
    // statement fails.
    std::optional<QList<QSqlRecord>> rows(const QString& sql, const QVariantList& values = {},
                                          QString* error = nullptr);
    // Runs a select with bound values and hands each row to `each` until it returns false. False when the statement
    // fails; stopping early is no failure.
    using RowFn = std::function<bool(const QSqlRecord&)>;
    bool forEachRow(const QString& sql, const QVariantList& values, const RowFn& each, QString* error = nullptr);

    // Runs SQL text as it stands, with nothing bound: the :names in the body of a procedure or trigger are its own
    // variables, which a prepared statement would take for values to bind.
    bool execText(const QString& sql, QString* error = nullptr);
    // A statement the caller holds prepared (run many times with new values, or read row by row): the same checks
    // and texts as exec(), so that a connection gone under it is marked lost and says so. Values are bound by the
    // caller between prepare() and execPrepared().
    bool prepare(QSqlQuery& query, const QString& sql, QString* error = nullptr);
    bool execPrepared(QSqlQuery& query, QString* error = nullptr);
    // After query.next() returned false: true when that was the end of the rows, false (with the text) when the
    // fetch failed, which a reader must not take for "no more rows".
    bool fetchEnded(const QSqlQuery& query, QString* error = nullptr);

    // Runs after the connection closed (set by the start-up: the backup copy).
    std::function<void()> afterDisconnect;
    // Hears of a refused commit at close when close() was given no error to fill.
    std::function<void(const QString&)> closeFailed;

private:
    bool run(QSqlQuery& query, const QString& sql, const QVariantList& values, QString* error);
    // Every failure passes here: a lost connection is marked and gives the lost text; false always.
    bool failed(const QSqlError& why, const QString& sql, QString* error);
    bool refusedWhileLost(QString* error) const;
    // Commits, ends the transaction and starts the next, reading only when `readOnly`.
    bool renew(bool readOnly, QString* error);
    void dropConnection();

    QString m_connectionName;
    QString m_path;
    QString m_user;
    QString m_password;
    bool m_readOnly = false;
    bool m_openedReadOnly = false;
    QString m_lostReason;
    bool m_lastFailureBusy = false;
    bool m_lastFailureDuplicate = false;
};

// True when a statement or commit failed because the connection to the database server is gone.
bool isConnectionLoss(const class QSqlError& error);

// The error text of a failed statement or connection, without the driver's empty parts.
QString sqlErrorText(const class QSqlError& error);

// True for a plain catalogue name (upper case letters, digits, _ and $), the only kind of name that may stand in
// SQL text where a value cannot be bound.
bool isPlainSqlName(const QString& name);

} // namespace pinvale
