#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

namespace pinvale {

// The data module: the program's one database connection and its one transaction. Every change is committed with
// commit-retaining (COMMIT RETAIN), which keeps open cursors and prepared statements valid; a hard commit happens
// only at close.
class TDM
{
public:
    explicit TDM(QString connectionName = QStringLiteral("pinvale"));
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // One login attempt. On success the transaction is started.
    bool open(const QString& path, const QString& user, const QString& password, QString* error = nullptr);
    bool isOpen() const;
    // Commits and disconnects; runs the after-disconnect step (the day's backup copy) once the file is free.
    void close();

    QSqlDatabase db() const;
    QString path() const { return m_path; }

    bool commitRetaining(QString* error = nullptr);
    bool rollbackRetaining(QString* error = nullptr);
    bool hardCommit(QString* error = nullptr);

    // Executes one statement with bound values.
    bool exec(const QString& sql, const QVariantList& values = {}, QString* error = nullptr);
    // First column of the first row, or an invalid QVariant when there is none or the statement fails.
    QVariant scalar(const QString& sql, const QVariantList& values = {}, QString* error = nullptr);

    // Runs after the connection closed (set by the start-up: the backup copy).
    std::function<void()> afterDisconnect;

private:
    QString m_connectionName;
    QString m_path;
};

// The error text of a failed statement or connection, without the driver's empty parts.
QString sqlErrorText(const class QSqlError& error);

} // namespace pinvale
