// The database on a Firebird server shared by several machines, against a real server of the test's own: the
// start-up creating and upgrading a database there, two data modules seeing each other's commits and meeting each
// other's locks, the backup service's file, and a missing database with and without the right to create it.
#include "ServerTest.h"
#include "ScoringFixture.h"

#include "core/database/BusyRows.h"
#include "core/database/ConnectionRecovery.h"
#include "core/database/EditBuffer.h"
#include "core/database/MatchBets.h"
#include "core/database/RowModel.h"
#include "core/database/DatabaseStartup.h"
#include "core/database/ServerBackup.h"
#include "core/database/SharedTransaction.h"
#include "core/util/AppPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/resource.h>

using namespace pinvale;
using namespace pinvale::test;

namespace {

constexpr int kCardPlayer = kFirstNonMember;
const std::array<int, 18> kCard{5, 4, 3, 6, 4, 5, 3, 5, 4, 4, 5, 3, 6, 4, 4, 2, 5, 5};

// A small tournament with one card posted as score entry posts it: the holes into the gross row, then POSTPROC.
void postCard(TestDatabase& db)
{
    ASSERT_TRUE(insertCourse(db));
    ASSERT_TRUE(insertEvent(db));
    Entry entry;
    entry.pid = kCardPlayer;
    entry.name = QStringLiteral("Card Player");
    entry.hdcp = 12;
    ASSERT_EQ(addEntry(db, entry), kCardPlayer + 1); // the next free id
    ASSERT_TRUE(setHoles(db, kCardPlayer, 1, kCard));
    ASSERT_TRUE(run(db, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, ?, 0)"),
                    {kPf, kPfn, kCardPlayer, kCard[8]}));
    ASSERT_TRUE(db.dm().commitRetaining());
}

QList<QVariantMap> scoreRows(TestDatabase& db)
{
    return rows(db, QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET"));
}

QString contextValue(TestDatabase& db, const char* name)
{
    return db.scalar(QStringLiteral("SELECT RDB$GET_CONTEXT('SYSTEM', ?) FROM RDB$DATABASE"), {QLatin1String(name)})
        .toString();
}

// Files this process writes may grow to `bytes` while the object lives; a write beyond fails (EFBIG) instead of
// ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_previous;
        limited.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousSignal)(int) = SIG_DFL;
};

class ServerDatabase : public ServerTest
{
};

TEST_F(ServerDatabase, StartupCreatesAndUpgradesItAndACardPostsAsOnAnEmbeddedFile)
{
    const QString location = server->location(server->dataFolder() + QStringLiteral("/VORL.gdb"));
    StartupHooks hooks;
    QStringList messages;
    hooks.showMessage = [&](const QString& text) { messages << text; };
    hooks.today = QDate(2026, 7, 9);
    {
        SettingsFields fields;
        TDM dm(QStringLiteral("server-start"));
        const StartupResult result = runDatabaseStartup(dm, serverLogin(location), fields, hooks);
        ASSERT_TRUE(result.databaseIsGood) << result.error.toStdString() << result.stamp.error.toStdString();
        EXPECT_TRUE(result.createdDatabase);
        EXPECT_TRUE(result.stamp.upgraded);
        EXPECT_EQ(fields.d18, kStampCurrent);
        EXPECT_EQ(dm.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), kStampCurrent);
    }
    // The close backed the database up through the server; there is no file copy of it.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_GT(QFileInfo(paths::backupFolder() + QStringLiteral("/AF9VORL.fbk")).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(paths::backupFolder() + QStringLiteral("/AF9VORL.gdb")));

    TestDatabase onServer(location, server->admin());
    postCard(onServer);
    TestDatabase embedded;
    postCard(embedded);
    const QList<QVariantMap> posted = scoreRows(onServer);
    EXPECT_FALSE(posted.isEmpty());
    EXPECT_EQ(posted, scoreRows(embedded));
}

TEST_F(ServerDatabase, ACommitOfOneMachineIsReadByTheOtherAfterItsNextCommitRetaining)
{
    const QString location = databaseOnServer(QStringLiteral("shared.gdb"));
    TestDatabase desk(location, server->admin());
    TestDatabase clubhouse(location, server->admin());
    EXPECT_EQ(contextValue(clubhouse, "ISOLATION_LEVEL"), QStringLiteral("READ COMMITTED"));
    EXPECT_EQ(contextValue(clubhouse, "LOCK_TIMEOUT").toInt(), kLockTimeoutSeconds);

    // The leader board's query stays prepared across the commits, as the screens keep theirs.
    QSqlQuery courses(clubhouse.dm().db());
    ASSERT_TRUE(courses.prepare(QStringLiteral("SELECT COUNT(*) FROM COURSE")));
    const auto countCourses = [&courses] { return courses.exec() && courses.next() ? courses.value(0).toInt() : -1; };
    EXPECT_EQ(countCourses(), 0);

    ASSERT_TRUE(insertCourse(desk));
    ASSERT_TRUE(desk.dm().commitRetaining());
    ASSERT_TRUE(clubhouse.dm().commitRetaining());
    EXPECT_EQ(countCourses(), 1);

    // One machine alone keeps the embedded engine's transaction as it was.
    TestDatabase alone;
    EXPECT_EQ(contextValue(alone, "ISOLATION_LEVEL"), QStringLiteral("SNAPSHOT"));
}

TEST_F(ServerDatabase, AWriteMeetingAnotherMachinesChangeFailsInTimeAndLeavesBothMachinesRowsWhole)
{
    const QString location = databaseOnServer(QStringLiteral("conflict.gdb"));
    TestDatabase desk(location, server->admin());
    postCard(desk);
    TestDatabase proShop(location, server->admin());
    const QList<QVariantMap> posted = scoreRows(proShop);

    // The desk corrects hole 1 and has not committed yet; the pro shop posts the same card again.
    ASSERT_TRUE(run(desk, QStringLiteral("UPDATE SCORES SET H_1 = 9, DUMMY = 0 WHERE PLYERID = ? AND NET = 0"),
                    {kCardPlayer}));
    // The pro shop waits for the desk's commit as long as the lock timeout and no longer: a no-wait transaction would
    // fail at once, one without a timeout would wait for ever (the run's time limit ends such a test).
    EXPECT_EQ(contextValue(proShop, "LOCK_TIMEOUT").toInt(), kLockTimeoutSeconds);
    QString error;
    EXPECT_FALSE(proShop.dm().exec(QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, ?, 0)"),
                                   {kPf, kPfn, kCardPlayer, kCard[8]}, &error));
    EXPECT_EQ(error, QStringLiteral("another computer is changing this tournament's scores; try again"));
    // Nothing of the failed post stays: the pro shop's rows are those it read before.
    EXPECT_EQ(scoreRows(proShop), posted);
    ASSERT_TRUE(proShop.dm().commitRetaining());

    // The desk's change commits whole; the pro shop's next try goes through on top of it.
    ASSERT_TRUE(desk.dm().commitRetaining());
    ASSERT_TRUE(run(proShop, QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, ?, 0)"),
                    {kPf, kPfn, kCardPlayer, kCard[8]}));
    ASSERT_TRUE(proShop.dm().commitRetaining());
    ASSERT_TRUE(desk.dm().commitRetaining());
    const QList<QVariantMap> afterBoth = scoreRows(desk);
    EXPECT_EQ(afterBoth, scoreRows(proShop));
    EXPECT_EQ(desk.scalar(QStringLiteral("SELECT H_1 FROM SCORES WHERE PLYERID = ? AND NET = 0"), {kCardPlayer}), 9);
    // Hole 1 (stroke index 1) takes a stroke at handicap 12: the recompute ran on the desk's hole.
    EXPECT_EQ(desk.scalar(QStringLiteral("SELECT H_1 FROM SCORES WHERE PLYERID = ? AND NET = 1"), {kCardPlayer}), 8);
}

TEST_F(ServerDatabase, TheBackupServicesFileRestoresWithGbakIntoTheSameRows)
{
    const QString location = databaseOnServer(QStringLiteral("backed-up.gdb"));
    TestDatabase onServer(location, server->admin());
    postCard(onServer);
    ASSERT_TRUE(onServer.dm().hardCommit());

    const QString backup = home.path() + QStringLiteral("/BMP/AF3VORL.fbk");
    QString error;
    ASSERT_TRUE(backupServerDatabase(location, server->admin(), backup, &error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral(".part")));

    const QString restored = home.path() + QStringLiteral("/restored.gdb");
    QProcess gbak;
    gbak.setProcessChannelMode(QProcess::MergedChannels);
    gbak.start(QStringLiteral("gbak"), {QStringLiteral("-c"), backup, restored, QStringLiteral("-user"),
                                        QStringLiteral("SYSDBA")});
    ASSERT_TRUE(gbak.waitForFinished(120000));
    ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAll().toStdString();

    TestDatabase copy(restored, {QStringLiteral("SYSDBA"), QString()});
    EXPECT_EQ(scoreRows(copy), scoreRows(onServer));
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")), onServer.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")));
}

TEST_F(ServerDatabase, AFailedBackupSaysWhyAndKeepsThePreviousOne)
{
    const QString backup = home.path() + QStringLiteral("/BMP/AF4VORL.fbk");
    paths::ensureFolder(home.path() + QStringLiteral("/BMP"));
    {
        QFile previous(backup);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("yesterday");
    }
    const QString missing = server->location(server->dataFolder() + QStringLiteral("/gone.gdb"));
    QString error;
    EXPECT_FALSE(backupServerDatabase(missing, server->admin(), backup, &error));
    EXPECT_TRUE(error.contains(missing)) << error.toStdString();
    QFile previous(backup);
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), QByteArray("yesterday"));
    EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral(".part")));
}

TEST_F(ServerDatabase, AStartWhileAnotherMachineIsAttachedLeavesTheUpgradeForAStartAlone)
{
    const QString location = databaseOnServer(QStringLiteral("older.gdb"));
    {
        TestDatabase older(location, server->admin());
        ASSERT_TRUE(older.exec(QStringLiteral("UPDATE REGISTRY SET D18 = 799")));
        ASSERT_TRUE(older.dm().hardCommit());
    }
    int upgrades = 0;
    StartupHooks hooks;
    hooks.upgrade = [&upgrades](TDM&, int&, QString*) { return ++upgrades > 0; };
    {
        TestDatabase clubhouse(location, server->admin());
        SettingsFields fields;
        TDM dm(QStringLiteral("second-start"));
        const StartupResult result = runDatabaseStartup(dm, serverLogin(location), fields, hooks);
        EXPECT_TRUE(result.connected);
        EXPECT_TRUE(result.stamp.waitsForOthers);
        EXPECT_FALSE(result.databaseIsGood);
        EXPECT_EQ(result.error, kUpgradeWaitsMessage);
        EXPECT_EQ(upgrades, 0);
        EXPECT_EQ(clubhouse.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), 799);
    }
    SettingsFields fields;
    TDM dm(QStringLiteral("start-alone"));
    const StartupResult result = runDatabaseStartup(dm, serverLogin(location), fields, hooks);
    EXPECT_TRUE(result.databaseIsGood) << result.error.toStdString();
    EXPECT_TRUE(result.stamp.upgraded);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(dm.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), kStampCurrent);
    dm.afterDisconnect = nullptr;
}

TEST_F(ServerDatabase, TwoMachinesClosingInEitherOrderKeepEachOthersSettingsAndTheStamp)
{
    for (const bool deskClosesFirst : {true, false}) {
        SCOPED_TRACE(deskClosesFirst ? "desk closes first" : "pro shop closes first");
        const QString location = databaseOnServer(deskClosesFirst ? QStringLiteral("closing-1.gdb")
                                                                   : QStringLiteral("closing-2.gdb"));
        struct Machine
        {
            SettingsFields fields;
            SettingsFields asRead;
            std::unique_ptr<TDM> dm;
        };
        Machine desk, proShop;
        for (Machine* machine : {&desk, &proShop}) {
            machine->dm = std::make_unique<TDM>(machine == &desk ? QStringLiteral("desk") : QStringLiteral("pro-shop"));
            const StartupResult result = runDatabaseStartup(*machine->dm, serverLogin(location), machine->fields, {});
            ASSERT_TRUE(result.databaseIsGood) << result.error.toStdString();
            machine->dm->afterDisconnect = nullptr;
            machine->asRead = machine->fields;
        }
        desk.fields.democount = 4;
        proShop.fields.scored1 = QStringLiteral("Pro shop line");
        // A run that read an older stamp holds it in memory until it closes.
        proShop.fields.d18 = desk.fields.d18 = 799;

        for (Machine* machine : deskClosesFirst ? std::array{&desk, &proShop} : std::array{&proShop, &desk}) {
            QString error;
            ASSERT_TRUE(saveSettings(*machine->dm, machine->fields, machine->asRead, &error)) << error.toStdString();
            ASSERT_TRUE(machine->dm->close(&error)) << error.toStdString();
        }
        TestDatabase after(location, server->admin());
        EXPECT_EQ(after.scalar(QStringLiteral("SELECT DEMOCOUNT FROM REGISTRY")).toInt(), 4);
        EXPECT_EQ(after.scalar(QStringLiteral("SELECT SCORED1 FROM REGISTRY")).toString(),
                  QStringLiteral("Pro shop line"));
        EXPECT_EQ(after.scalar(QStringLiteral("SELECT D18 FROM REGISTRY")).toInt(), kStampCurrent);
    }
}

TEST_F(ServerDatabase, ABackupTooLargeForWhatMayBeWrittenKeepsThePreviousOneByteForByte)
{
    const QString location = databaseOnServer(QStringLiteral("limited.gdb"));
    {
        TestDatabase onServer(location, server->admin());
        postCard(onServer);
        ASSERT_TRUE(onServer.dm().hardCommit());
    }
    const QString backup = home.path() + QStringLiteral("/BMP/AF5VORL.fbk");
    QString error;
    ASSERT_TRUE(backupServerDatabase(location, server->admin(), backup, &error)) << error.toStdString();
    QFile previousFile(backup);
    ASSERT_TRUE(previousFile.open(QIODevice::ReadOnly));
    const QByteArray previous = previousFile.readAll();
    previousFile.close();

    // A limit on the size of files this process writes stands for a disk that fills up: cut in the middle of the
    // stream, and a few bytes short, where only the last write at the close meets it.
    for (const qint64 limit : {qint64(previous.size() / 2), qint64(previous.size() - 10)}) {
        SCOPED_TRACE(limit);
        {
            FileSizeLimit limited(limit);
            EXPECT_FALSE(backupServerDatabase(location, server->admin(), backup, &error));
        }
        EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot back up ") + location)) << error.toStdString();
        EXPECT_TRUE(error.endsWith(QString::fromLocal8Bit(std::strerror(EFBIG)))) << "the system's reason: "
                                                                                  << error.toStdString();
        ASSERT_TRUE(previousFile.open(QIODevice::ReadOnly));
        EXPECT_TRUE(previousFile.readAll() == previous);
        previousFile.close();
        EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral(".part")));
    }
}

TEST_F(ServerDatabase, AMissingDatabaseNeedsAFirstLoginThatMayCreateOne)
{
    const QString file = server->dataFolder() + QStringLiteral("/not-yet.gdb");
    LoginConfig config = serverLogin(server->location(file));
    config.admin = server->plainUser();
    SettingsFields fields;
    TDM dm(QStringLiteral("no-right"));
    const StartupResult result = runDatabaseStartup(dm, config, fields, {});
    EXPECT_FALSE(result.connected);
    EXPECT_FALSE(result.createdDatabase);
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("Cannot create the database ") + config.database + u':'))
        << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QLatin1String("permission"), Qt::CaseInsensitive)) << result.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
}

// The member form as two machines open it.
const EditTable kMemberForm{"PLAYERS",
                            {{.column = "ID", .caption = "Player number", .type = EditType::Integer, .key = true},
                             {.column = "PNAME", .caption = "Name"},
                             {.column = "HDCP", .caption = "Index", .type = EditType::Number},
                             {.column = "EMAILADDRESS", .caption = "E-mail"},
                             {.column = "CELLPHONE", .caption = "Cell phone"}},
                            QStringLiteral("member")};

TEST_F(ServerDatabase, TwoMachinesEditingOneMemberKeepBothChangesAndAreToldWhenTheyMeetOnAField)
{
    const QString location = databaseOnServer(QStringLiteral("members.gdb"));
    TestDatabase desk(location, server->admin());
    TestDatabase proShop(location, server->admin());
    ASSERT_TRUE(desk.exec(QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, HDCP, DELETED) VALUES (7, 'Stone, Ann', 12.5, 0)")));
    ASSERT_TRUE(desk.dm().commitRetaining());
    // The stored member as one line: name, index, e-mail, cell phone ("-" for NULL).
    const auto stored = [&desk] {
        return desk
            .scalar(QStringLiteral("SELECT PNAME || ' | ' || HDCP || ' | ' || COALESCE(EMAILADDRESS, '-') || ' | ' "
                                   "|| COALESCE(CELLPHONE, '-') FROM PLAYERS WHERE ID = 7"))
            .toString()
            .toStdString();
    };

    EditBuffer onDesk(desk.dm(), kMemberForm);
    EditBuffer inShop(proShop.dm(), kMemberForm);
    ASSERT_TRUE(onDesk.load({7}));
    ASSERT_TRUE(inShop.load({7}));
    QStringList messages;

    // Different fields: each save writes its own field only, over the other's.
    onDesk.setValue("CELLPHONE", QStringLiteral("555-0101"));
    ASSERT_TRUE(onDesk.save(&messages)) << messages.join(u'\n').toStdString();
    inShop.setValue("HDCP", QStringLiteral("9.8"));
    ASSERT_TRUE(inShop.save(&messages)) << messages.join(u'\n').toStdString();
    ASSERT_TRUE(desk.dm().commitRetaining());
    EXPECT_EQ(stored(), "Stone, Ann | 9.800000000000001 | - | 555-0101");

    // The same field: the later save is told, writes nothing and keeps its typing.
    onDesk.setValue("EMAILADDRESS", QStringLiteral("ann@desk.example"));
    ASSERT_TRUE(onDesk.save(&messages)) << messages.join(u'\n').toStdString();
    inShop.setValue("EMAILADDRESS", QStringLiteral("ann@shop.example"));
    inShop.setValue("CELLPHONE", QStringLiteral("555-0199"));
    EXPECT_FALSE(inShop.save(&messages));
    EXPECT_EQ(messages.join(u'\n').toStdString(),
              "Another computer changed this member since you opened it: E-mail.");
    EXPECT_TRUE(inShop.changedElsewhere());
    EXPECT_EQ(inShop.value("EMAILADDRESS").toString(), QStringLiteral("ann@shop.example"));
    ASSERT_TRUE(desk.dm().commitRetaining());
    EXPECT_EQ(stored(), "Stone, Ann | 9.800000000000001 | ann@desk.example | 555-0101");

    // Loading the stored row shows the desk's values; keeping the typing writes it over them on the next save.
    EditBuffer loaded = inShop;
    loaded.loadStoredRow();
    EXPECT_EQ(loaded.value("EMAILADDRESS").toString(), QStringLiteral("ann@desk.example"));
    EXPECT_EQ(loaded.value("CELLPHONE").toString(), QStringLiteral("555-0101"));
    EXPECT_FALSE(loaded.changedElsewhere());
    inShop.keepTyping();
    ASSERT_TRUE(inShop.save(&messages)) << messages.join(u'\n').toStdString();
    ASSERT_TRUE(desk.dm().commitRetaining());
    EXPECT_EQ(stored(), "Stone, Ann | 9.800000000000001 | ann@shop.example | 555-0199");
}

TEST_F(ServerDatabase, AServerRestartBetweenTwoCommandsIsOneMessageAndTheNextCommandReconnects)
{
    const QString location = databaseOnServer(QStringLiteral("restart.gdb"));
    TestDatabase desk(location, server->admin());
    int closeMessages = 0;
    int backups = 0;
    desk.dm().closeFailed = [&closeMessages](const QString&) { ++closeMessages; };
    desk.dm().afterDisconnect = [&backups] { ++backups; };
    ASSERT_TRUE(desk.exec(QStringLiteral("INSERT INTO PLAYERS (ID, PNAME) VALUES (1, 'Kept, Before')")));
    ASSERT_TRUE(desk.dm().commitRetaining());

    server->stop();
    server->start();
    // The command running when the server went: every statement fails with the one message.
    QString first;
    QString later;
    EXPECT_FALSE(desk.dm().exec(QStringLiteral("INSERT INTO PLAYERS (ID, PNAME) VALUES (2, 'Lost, Meanwhile')"), {},
                                &first));
    EXPECT_TRUE(first.startsWith(QStringLiteral("The connection to the database server was lost: "))) << first.toStdString();
    EXPECT_TRUE(desk.dm().connectionLost());
    EXPECT_FALSE(desk.dm().rows(QStringLiteral("SELECT ID FROM PLAYERS"), {}, &later));
    EXPECT_EQ(later, first);

    // The next command reconnects once and says so; its statements run.
    const CommandStart next = reconnectBeforeCommand(desk.dm());
    EXPECT_TRUE(next.proceed);
    EXPECT_TRUE(next.message.startsWith(QStringLiteral("The connection to the database server is back."))) << next.message.toStdString();
    EXPECT_FALSE(desk.dm().connectionLost());
    EXPECT_EQ(desk.scalar(QStringLiteral("SELECT PNAME FROM PLAYERS")).toString(), QStringLiteral("Kept, Before"));
    EXPECT_TRUE(reconnectBeforeCommand(desk.dm()).message.isEmpty()) << "nothing to say while connected";

    // A server that stays down: the command says the connection could not be restored and does not run.
    server->stop();
    EXPECT_FALSE(desk.dm().exec(QStringLiteral("DELETE FROM PLAYERS")));
    const CommandStart refused = reconnectBeforeCommand(desk.dm());
    EXPECT_FALSE(refused.proceed);
    EXPECT_TRUE(refused.message.startsWith(QStringLiteral("The connection to the database server could not be restored: ")))
        << refused.message.toStdString();
    // Closing over the dead connection adds no message and tries no backup.
    desk.dm().close();
    EXPECT_EQ(closeMessages, 0);
    EXPECT_EQ(backups, 0);
    server->start();
}

// The statements that do not go through exec(): a grid's read, the commits, a statement held prepared (run or
// read row by row). Whichever is the first to meet the restarted server gives the one lost text and marks the
// connection lost, and the next command reconnects.
TEST_F(ServerDatabase, EveryKindOfStatementMeetingARestartedServerSaysTheConnectionWasLost)
{
    const QString location = databaseOnServer(QStringLiteral("lostkinds.gdb"));
    TestDatabase desk(location, server->admin());
    ASSERT_TRUE(desk.exec(QStringLiteral("INSERT INTO PLAYERS (ID, PNAME) VALUES (1, 'Kept, Before')")));
    ASSERT_TRUE(desk.dm().commitRetaining());
    TDM& dm = desk.dm();

    using After = std::function<QString()>;
    const struct
    {
        const char* what;
        // Runs before the server stops (a statement prepared, a cursor opened) and gives what runs after.
        std::function<After()> before;
    } cases[] = {
        {"a grid's read",
         [&dm]() -> After {
             auto model = std::make_shared<RowModel>(dm, QList<GridColumn>{{QStringLiteral("PNAME"), QStringLiteral("Name")}},
                                                     QStringList{QStringLiteral("ID")});
             model->setQuery(QStringLiteral("SELECT ID, PNAME FROM PLAYERS"));
             return [model] {
                 QString error;
                 EXPECT_FALSE(model->refresh(&error));
                 EXPECT_EQ(model->rowCount(), 0);
                 return error;
             };
         }},
        {"a hard commit",
         [&dm]() -> After {
             return [&dm] {
                 QString error;
                 EXPECT_FALSE(dm.hardCommit(&error));
                 return error;
             };
         }},
        {"a renewing commit",
         [&dm]() -> After {
             return [&dm] {
                 QString error;
                 EXPECT_FALSE(dm.commitRenewing(&error));
                 return error;
             };
         }},
        {"a procedure held prepared",
         [&dm]() -> After {
             auto call = std::make_shared<MatchCall>(dm);
             return [call] {
                 QString error;
                 EXPECT_FALSE((*call)(MatchQuery{}, &error));
                 return error;
             };
         }},
        {"a select whose rows are read after it ran",
         [&dm]() -> After {
             auto query = std::make_shared<QSqlQuery>(dm.db());
             EXPECT_TRUE(dm.prepare(*query, QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$FIELDS")));
             EXPECT_TRUE(dm.execPrepared(*query));
             return [query, &dm] {
                 QString error;
                 while (query->next()) {
                 }
                 EXPECT_FALSE(dm.fetchEnded(*query, &error));
                 return error;
             };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const After after = c.before();
        server->stop();
        server->start();
        const QString error = after();
        EXPECT_TRUE(error.startsWith(QStringLiteral("The connection to the database server was lost: ")))
            << error.toStdString();
        EXPECT_TRUE(dm.connectionLost());
        EXPECT_EQ(error, dm.lostMessage());

        const CommandStart next = reconnectBeforeCommand(dm);
        EXPECT_TRUE(next.proceed) << next.message.toStdString();
        EXPECT_FALSE(dm.connectionLost());
        EXPECT_EQ(desk.scalar(QStringLiteral("SELECT PNAME FROM PLAYERS")).toString(), QStringLiteral("Kept, Before"));
    }
}

TEST(BusyRows, TheMessageNamesWhatTheStatementWrites)
{
    const struct
    {
        const char* sql;
        const char* what;
    } cases[] = {
        {"EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, ?, 0)", "this tournament's scores"},
        {"update scores set H_1 = ? where PLYERID = ?", "this tournament's scores"},
        {"  UPDATE OR INSERT INTO EVENT (PLYFLD) VALUES (?)", "this tournament"},
        {"DELETE FROM TEETIME WHERE PLYFLD = ?", "the tee sheet"},
        {"INSERT INTO SOMETHING_NEW VALUES (1)", "the same data"},
        {"COMMIT RETAIN", "the same data"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(busyMessage(QLatin1String(c.sql)),
                  QStringLiteral("another computer is changing %1; try again").arg(QLatin1String(c.what)))
            << c.sql;
}

} // namespace
