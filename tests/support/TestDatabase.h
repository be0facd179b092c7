#pragma once

#include "core/database/DatabaseLogin.h"
#include "core/database/TDM.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace pinvale::test {

// A temporary base folder: PINVALE_HOME points at it while the object lives.
class TestHome
{
public:
    // The folder is made under `parent` (the system's temporary folder when empty).
    explicit TestHome(const QString& parent = {});
    ~TestHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

// The embedded database of the current base folder, logged in as a first start would.
LoginConfig embeddedLogin();

// Every column the table sources declare, as (table, column) pairs.
QList<std::pair<QString, QString>> declaredColumns();

// Path of the template database made once per test run (by makedb, or made here on first use when a test
// program runs on its own).
QString templateDatabase();

// A fresh copy of the template database in its own base folder, opened through the data module.
class TestDatabase
{
public:
    // The copy lives under `parent` (the system's temporary folder when empty).
    explicit TestDatabase(const QString& parent = {});
    // Opens the database at `location` (on a server, say) as `login`, with a base folder of its own.
    TestDatabase(const QString& location, const Credentials& login);
    ~TestDatabase();

    TDM& dm() { return *m_dm; }
    QString file() const { return m_file; }
    const TestHome& home() const { return m_home; }

    bool exec(const QString& sql, const QVariantList& values = {});
    QVariant scalar(const QString& sql, const QVariantList& values = {});
    // Closes the connection (tests that reopen the file or run the start-up on it).
    void close();
    QString lastError() const { return m_lastError; }

private:
    TestHome m_home;
    QString m_file;
    std::unique_ptr<TDM> m_dm;
    QString m_lastError;
};

} // namespace pinvale::test
