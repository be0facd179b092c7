/*
 * Gives each test its own database inside a temporary base folder. `TestHome` points PINVALE_HOME
 * at its folder and restores the previous value afterwards; before that, it sets the engine's lock
 * and temporary folders once per process. The template comes from PINVALE_TEMPLATE_DB, then from
 * the build's path, and otherwise is made once per process by the start-up routine. Each default
 * `TestDatabase` copies the template into its home's db folder and opens the copy as SYSDBA with
 * an empty password, while the other constructor opens a given location without copying anything.
 */
#include "tests/support/TestDatabase.h"

#include "core/database/DatabaseStartup.h"
#include "core/database/TableCatalogue.h"
#include "core/util/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>
#include <stdexcept>

namespace pinvale::test {

// The engine's lock folder is fixed at the first connection of a process, so it must outlive every base folder a
// test makes: one folder per test process.
static void prepareTestLockFolder()
{
    // The static folder lasts until the process ends, and a FIREBIRD_LOCK already set from outside
    // is left as it is.
    static QTemporaryDir lockFolder;
    if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK")) {
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lockFolder.path() + QStringLiteral("/lock")));
        qputenv("FIREBIRD_TMP", QFile::encodeName(lockFolder.path()));
    }
}

static QTemporaryDir temporaryDirUnder(const QString& parent)
{
    if (parent.isEmpty())
        return QTemporaryDir();
    // QTemporaryDir replaces the XXXXXX with characters of its own, so folders made under the same
    // parent do not collide.
    return QTemporaryDir(parent + QStringLiteral("/pinvale-XXXXXX"));
}

TestHome::TestHome(const QString& parent) : m_dir(temporaryDirUnder(parent))
{
    prepareTestLockFolder();
    // Whether the variable was set is kept apart from its value, so an unset variable is unset
    // again rather than restored as empty.
    m_hadPrevious = qEnvironmentVariableIsSet("PINVALE_HOME");
    m_previous = qgetenv("PINVALE_HOME");
    qputenv("PINVALE_HOME", QFile::encodeName(m_dir.path()));
}

TestHome::~TestHome()
{
    if (m_hadPrevious)
        qputenv("PINVALE_HOME", m_previous);
    else
        qunsetenv("PINVALE_HOME");
}

static QString makeOwnTemplate()
{
    // Because the folder is static and the file is checked for first, the template is made at most
    // once per process, on the first call that needs it.
    static QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/template/VORL.gdb");
    if (QFileInfo::exists(file))
        return file;
    prepareTestLockFolder();
    LoginConfig config;
    config.database = file;
    config.admin.user = QStringLiteral("SYSDBA");
    SettingsFields fields;
    TDM dm(QStringLiteral("template"));
    const StartupResult result = runDatabaseStartup(dm, config, fields, {});
    if (!result.databaseIsGood || result.stamp.failed)
        throw std::runtime_error(("cannot make the template database: " + result.error + result.stamp.error).toStdString());
    // The disconnect hook is cleared before closing, as `TestDatabase::close` also does.
    dm.afterDisconnect = nullptr;
    dm.close();
    return file;
}

LoginConfig embeddedLogin()
{
    LoginConfig config;
    config.database = paths::databaseFile();
    config.admin.user = QStringLiteral("SYSDBA");
    config.program.user = QStringLiteral("vyx");
    return config;
}

QList<std::pair<QString, QString>> declaredColumns()
{
    QList<std::pair<QString, QString>> columns;
    for (const QString& table : tableNames()) {
        for (const ColumnDeclaration& column : pinvale::declaredColumns(table))
            columns.append({table, column.name});
    }
    return columns;
}

QString templateDatabase()
{
    QString made = qEnvironmentVariable("PINVALE_TEMPLATE_DB");
    if (made.isEmpty())
        made = QStringLiteral(PINVALE_BUILT_TEMPLATE_DB);
    if (QFileInfo::exists(made))
        return made;
    return makeOwnTemplate();
}

TestDatabase::TestDatabase(const QString& parent) : m_home(parent)
{
    // The shared counter gives each data module in the process a new name: test-0, test-1 and so
    // on.
    static std::atomic<int> counter{0};
    const QString source = templateDatabase();
    QDir().mkpath(m_home.path() + QStringLiteral("/db"));
    m_file = m_home.path() + QStringLiteral("/db/VORL.gdb");
    if (!QFile::copy(source, m_file))
        throw std::runtime_error("cannot copy the template database");
    // Owner read and write are set so that the copy can be written, whatever permissions the
    // template had.
    QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_dm = std::make_unique<TDM>(QStringLiteral("test-%1").arg(counter++));
    QString error;
    if (!m_dm->open(m_file, QStringLiteral("SYSDBA"), QString(), &error))
        throw std::runtime_error(("cannot open the test database: " + error).toStdString());
}

// The file is used where it is, without a copy; `m_home` is still made under the system's
// temporary folder and points PINVALE_HOME there.
TestDatabase::TestDatabase(const QString& location, const Credentials& login) : m_file(location)
{
    static std::atomic<int> counter{0};
    m_dm = std::make_unique<TDM>(QStringLiteral("test-at-%1").arg(counter++));
    QString error;
    if (!m_dm->open(location, login.user, login.password, &error))
        throw std::runtime_error(("cannot open the test database: " + error).toStdString());
}

TestDatabase::~TestDatabase()
{
    close();
}

void TestDatabase::close()
{
    if (m_dm) {
        m_dm->afterDisconnect = nullptr;
        m_dm->close();
    }
}

// Each call overwrites `m_lastError`, so `lastError` describes only the most recent `exec` or
// `scalar`.
bool TestDatabase::exec(const QString& sql, const QVariantList& values)
{
    return m_dm->exec(sql, values, &m_lastError);
}

QVariant TestDatabase::scalar(const QString& sql, const QVariantList& values)
{
    return m_dm->scalar(sql, values, &m_lastError);
}

} // namespace pinvale::test
