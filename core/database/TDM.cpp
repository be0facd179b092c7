#include "core/database/TDM.h"

#include "core/database/DatabaseFile.h"

#include <QSqlError>
#include <QSqlQuery>

namespace pinvale {

QString sqlErrorText(const QSqlError& error)
{
    QString text = error.databaseText().trimmed();
    const QString driver = error.driverText().trimmed();
    if (text.isEmpty())
        return driver;
    if (!driver.isEmpty() && !text.contains(driver))
        text = driver + QStringLiteral(": ") + text;
    return text;
}

TDM::TDM(QString connectionName) : m_connectionName(std::move(connectionName)) {}

TDM::~TDM()
{
    close();
}

bool TDM::open(const QString& path, const QString& user, const QString& password, QString* error)
{
    prepareFirebirdEnvironment();
    close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
        db.setDatabaseName(path);
        db.setUserName(user);
        db.setPassword(password);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open() || !db.transaction()) {
            if (error)
                *error = sqlErrorText(db.lastError());
            db.close();
        } else {
            m_path = path;
            return true;
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    return false;
}

bool TDM::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName) && QSqlDatabase::database(m_connectionName, false).isOpen();
}

void TDM::close()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen()) {
            db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    if (afterDisconnect)
        afterDisconnect();
}

QSqlDatabase TDM::db() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool TDM::exec(const QString& sql, const QVariantList& values, QString* error)
{
    QSqlQuery query(db());
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok && error)
        *error = sqlErrorText(query.lastError());
    return ok;
}

QVariant TDM::scalar(const QString& sql, const QVariantList& values, QString* error)
{
    QSqlQuery query(db());
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok) {
        if (error)
            *error = sqlErrorText(query.lastError());
        return {};
    }
    return query.next() ? query.value(0) : QVariant();
}

bool TDM::commitRetaining(QString* error)
{
    return exec(QStringLiteral("COMMIT RETAIN"), {}, error);
}

bool TDM::rollbackRetaining(QString* error)
{
    return exec(QStringLiteral("ROLLBACK RETAIN"), {}, error);
}

bool TDM::hardCommit(QString* error)
{
    QSqlDatabase database = db();
    if (!database.commit()) {
        if (error)
            *error = sqlErrorText(database.lastError());
        return false;
    }
    return database.transaction();
}

} // namespace pinvale
