// The program itself, started as a user starts it: termination signals at any moment of the start, a second
// start, an unusable pinvale.ini, prompts raised while it closes. Each run has its own base folder, runtime folder
// and temporary folder, so that its lock, socket and database are nobody else's; runs go side by side.
#include "core/database/DatabaseFile.h"
#include "core/database/DatabaseLogin.h"
#include "core/database/TDM.h"
#include "core/database/TotalsTriggers.h"
#include "core/shell/ProgramRun.h"
#include "core/shell/SingleInstance.h"
#include "tests/core/database/DatabaseMakeUp.h"
#include "tests/core/database/FirebirdServer.h"
#include "tests/core/shell/PrivateFolder.h"
#include "tests/scoring/results/LeagueNightField.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>
#include <semaphore>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// How long the program may take to end after the signal before the test gives up on it. Exit code 0 shows the end
// was the orderly one (the watchdog ends with 1, ProgramRun::kWatchdog after the signal at the latest); the margin
// over it is for a loaded machine scheduling the test itself late.
constexpr int kEndWaitMs = static_cast<int>(ProgramRun::kWatchdog.count()) * 3 / 2;
// How long a start may take to show its main window on a loaded machine.
constexpr int kShowWaitMs = 90000;
const QString kShownLine = QStringLiteral("pinvale: main window shown");
const QString kSignalsTakenLine = QStringLiteral("pinvale: signals taken");
const QString kLoginDialogLine = QStringLiteral("pinvale: login dialog shown");

// A base folder, runtime folder and temporary folder of their own, and the environment that names them.
struct ProgramFolders
{
    ProgramFolders()
    {
        home = test::privateFolder(dir.filePath(QStringLiteral("home")));
        run = test::privateFolder(dir.filePath(QStringLiteral("run")));
        tmp = test::privateFolder(dir.filePath(QStringLiteral("tmp")));
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("PINVALE_HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
        environment.insert(QStringLiteral("TMPDIR"), tmp);
        environment.insert(QString::fromLatin1(ProgramRun::kAnnounceVariable), QStringLiteral("1"));
        environment.remove(QStringLiteral("FIREBIRD_LOCK"));
        environment.remove(QStringLiteral("FIREBIRD_TMP"));
    }
    QString database() const { return home + QStringLiteral("/db/VORL.gdb"); }
    // A database as a first start left it.
    void placeDatabase() const
    {
        QDir().mkpath(home + QStringLiteral("/db"));
        ASSERT_TRUE(QFile::copy(test::templateDatabase(), database()));
        QFile::setPermissions(database(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QTemporaryDir dir;
    QString home, run, tmp;
    QProcessEnvironment environment;
};

// One run of a program, its standard error collected.
class ProgramProcess
{
public:
    ProgramProcess(const ProgramFolders& folders, const QString& program = QStringLiteral(PINVALE_VORL),
        const QStringList& arguments = {})
    {
        m_process.setProcessEnvironment(folders.environment);
        m_process.start(program, arguments);
        m_started = m_process.waitForStarted(30000);
        m_clock.start();
    }
    ~ProgramProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    bool started() const { return m_started; }
    qint64 sinceLaunch() const { return m_clock.elapsed(); }
    qint64 pid() const { return m_process.processId(); }

    // Waits until standard error holds `text`; false when the program ended or the time ran out first.
    bool waitForLine(const QString& text, int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_error.contains(text)) {
            if (m_process.state() != QProcess::Running || waited.elapsed() > timeoutMs)
                return false;
            m_process.waitForReadyRead(100);
            m_error += QString::fromLocal8Bit(m_process.readAllStandardError());
        }
        return true;
    }
    void terminate() { ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM); }
    // Waits for the end; false when it did not come in time.
    bool waitForEnd(int timeoutMs = kEndWaitMs)
    {
        const bool ended = m_process.waitForFinished(timeoutMs);
        m_error += QString::fromLocal8Bit(m_process.readAllStandardError());
        return ended;
    }
    // The exit code of a normal end; -1 for a crash or a signal.
    int exitCode() const { return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1; }
    QString standardError() const { return m_error; }

private:
    QProcess m_process;
    QElapsedTimer m_clock;
    QString m_error;
    bool m_started = false;
};

// What `gfix -v -full` finds wrong with the database (empty when it is sound).
QString validationErrors(const ProgramFolders& folders)
{
    const QString gfix = QStandardPaths::findExecutable(QStringLiteral("gfix"));
    if (gfix.isEmpty())
        return QStringLiteral("gfix is not installed");
    QProcess check;
    QProcessEnvironment environment = folders.environment;
    environment.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), folders.home + QStringLiteral("/fblock"));
    environment.insert(QStringLiteral("FIREBIRD_TMP"), folders.home + QStringLiteral("/fbtmp"));
    check.setProcessEnvironment(environment);
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(gfix, {QStringLiteral("-v"), QStringLiteral("-full"), folders.database()});
    if (!check.waitForFinished(60000))
        return QStringLiteral("gfix did not finish");
    const QString output = QString::fromLocal8Bit(check.readAll()).trimmed();
    if (check.exitCode() != 0 && output.isEmpty())
        return QStringLiteral("gfix ended with %1").arg(check.exitCode());
    return output;
}

// Runs `work` for each of `count` cases side by side, at most `parallel` at a time, each in its own thread.
template <typename Work>
void runSideBySide(int count, int parallel, Work work)
{
    std::counting_semaphore<64> places(parallel);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back(QThread::create([&places, work, i] {
            places.acquire();
            work(i);
            places.release();
        }));
        threads.back()->start();
    }
    for (const auto& thread : threads)
        thread->wait();
}

// A league night in its second round with the club's name, on a database of its own on `server` (file `name`).
void makeLeagueNight(test::FirebirdServer& server, const QString& name, QString* location)
{
    const QString file = server.dataFolder() + u'/' + name;
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(test::templateDatabase(), file));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    *location = server.location(file);
    test::TestDatabase db(*location, server.admin());
    ASSERT_TRUE(test::buildLeagueNight(db));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE EVENT SET LEAGRND = 2")));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO FACILITY (FACILID, NAME1, NAME2) VALUES (1, 'Pinvale', 'Golf Club')")));
    ASSERT_TRUE(db.dm().commitRetaining());
    db.dm().afterDisconnect = nullptr;
}

// The machine's pinvale.ini names the server database at `location` and the server's administrator.
void useServerDatabase(const ProgramFolders& machine, const QString& location, const test::FirebirdServer& server)
{
    QSettings ini(machine.home + QStringLiteral("/pinvale.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("database/location"), location);
    ini.setValue(QStringLiteral("database/admin_password"), server.admin().password);
}

const QString kScoreEntryShown = QStringLiteral("pinvale: score entry shown");

// Two machines of a club in score entry of one league night on `server` (its database file `name`), as two desks
// at the night: the tournament's first save made before by the first machine alone (two machines saving it at once
// ask a question of their own), then both started and shown in score entry.
struct TwoDesksInScoreEntry
{
    void start(test::FirebirdServer& server, const QString& name)
    {
        QString location;
        ASSERT_NO_FATAL_FAILURE(makeLeagueNight(server, name, &location));
        for (const ProgramFolders& machine : machines)
            useServerDatabase(machine, location, server);
        const QStringList arguments{QStringLiteral("Tuesday")};
        {
            ProgramProcess alone(machines[0], QStringLiteral(PINVALE_SCORE_ENTRY_VORL), arguments);
            ASSERT_TRUE(alone.waitForLine(kScoreEntryShown, kShowWaitMs)) << alone.standardError().toStdString();
            alone.terminate();
            ASSERT_TRUE(alone.waitForEnd());
            ASSERT_EQ(alone.exitCode(), 0) << alone.standardError().toStdString();
        }
        first = std::make_unique<ProgramProcess>(machines[0], QStringLiteral(PINVALE_SCORE_ENTRY_VORL), arguments);
        second = std::make_unique<ProgramProcess>(machines[1], QStringLiteral(PINVALE_SCORE_ENTRY_VORL), arguments);
        ASSERT_TRUE(first->waitForLine(kScoreEntryShown, kShowWaitMs)) << first->standardError().toStdString();
        ASSERT_TRUE(second->waitForLine(kScoreEntryShown, kShowWaitMs)) << second->standardError().toStdString();
    }

    ProgramFolders machines[2];
    std::unique_ptr<ProgramProcess> first, second;
};

TEST(ProgramRun, ATerminationSignalAtAnyMomentOfTheStartEndsItCleanly)
{
    test::templateDatabase(); // made once, before the runs that copy it
    const int delays[] = {200, 500, 1000, 1500, 2000, 3000, 5000};
    struct Case
    {
        bool later;
        int delayMs;
    };
    std::vector<Case> cases;
    for (const bool later : {false, true})
        for (const int delay : delays)
            cases.push_back({later, delay});

    struct Outcome
    {
        bool started = false;
        bool ended = false;
        int exitCode = -2;
        QString validation;
        bool followingShown = false;
        bool followingEnded = false;
        int followingExitCode = -2;
        QString log;
    };
    std::vector<Outcome> outcomes(cases.size());
    runSideBySide(int(cases.size()), 7, [&](int i) {
        const Case& c = cases[i];
        Outcome& outcome = outcomes[i];
        ProgramFolders folders;
        if (c.later)
            folders.placeDatabase();
        {
            ProgramProcess first(folders);
            // Until the system has loaded the program and run its first instruction, nothing of it can take a
            // signal; on a loaded machine that alone may take longer than the first delays.
            outcome.started = first.started() && first.waitForLine(kSignalsTakenLine, kShowWaitMs);
            outcome.log = QStringLiteral("signals taken %1 ms after the launch\n").arg(first.sinceLaunch());
            if (!outcome.started)
                return;
            QThread::msleep(std::max<qint64>(0, c.delayMs - first.sinceLaunch()));
            first.terminate();
            outcome.ended = first.waitForEnd();
            outcome.exitCode = first.exitCode();
            outcome.log += first.standardError();
        }
        if (QFileInfo::exists(folders.database()))
            outcome.validation = validationErrors(folders);
        ProgramProcess following(folders);
        outcome.followingShown = following.waitForLine(kShownLine, kShowWaitMs);
        following.terminate();
        outcome.followingEnded = following.waitForEnd();
        outcome.followingExitCode = following.exitCode();
        if (!outcome.followingShown || outcome.followingExitCode != 0)
            outcome.log += QStringLiteral("\nfollowing start: ") + following.standardError();
    });

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Outcome& o = outcomes[i];
        SCOPED_TRACE(::testing::Message() << (cases[i].later ? "later start" : "first start") << ", SIGTERM after "
                                          << cases[i].delayMs << " ms\n"
                                          << o.log.toStdString());
        ASSERT_TRUE(o.started);
        EXPECT_TRUE(o.ended);
        EXPECT_EQ(o.exitCode, 0);
        EXPECT_EQ(o.validation, QString()) << o.validation.toStdString();
        EXPECT_TRUE(o.followingShown);
        EXPECT_TRUE(o.followingEnded);
        EXPECT_EQ(o.followingExitCode, 0);
    }
}

// A server that stops answering while the program closes holds its close up for good: the watchdog ends the
// program after its time, saying what the program was doing and where its main thread waited.
TEST(ProgramRun, AnEndHeldPastTheWatchdogSaysWhatItWasDoingAndWhereItsMainThreadWaited)
{
    std::unique_ptr<test::FirebirdServer> server;
    ASSERT_NO_THROW(server = std::make_unique<test::FirebirdServer>());
    const QString file = server->dataFolder() + QStringLiteral("/held.gdb");
    ASSERT_TRUE(QFile::copy(test::templateDatabase(), file));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ProgramFolders machine;
    useServerDatabase(machine, server->location(file), *server);
    ProgramProcess program(machine);
    ASSERT_TRUE(program.waitForLine(kShownLine, kShowWaitMs)) << program.standardError().toStdString();

    server->freeze();
    program.terminate();
    // The watchdog's time, and the stack written after it.
    const bool ended = program.waitForEnd(kEndWaitMs * 2);
    server->thaw();
    const QString told = program.standardError();
    ASSERT_TRUE(ended) << told.toStdString();
    EXPECT_EQ(program.exitCode(), 1) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("ms after the termination signal; ending with exit code 1.\n"
                                             "  it was at: end: checking the connection to the database\n")))
        << told.toStdString();
    // The main thread waits in the database client for the server's answer.
    EXPECT_TRUE(told.contains(QStringLiteral("the main thread's call stack:\n")) &&
                told.contains(QStringLiteral("libfbclient")))
        << told.toStdString();
}

TEST(ProgramRun, ASecondStartTellsWhichCopyRunsAndEnds)
{
    test::templateDatabase();
    ProgramFolders folders;
    folders.placeDatabase();
    ProgramProcess first(folders);
    ASSERT_TRUE(first.waitForLine(kShownLine, kShowWaitMs)) << first.standardError().toStdString();

    ProgramProcess second(folders);
    ASSERT_TRUE(second.waitForEnd());
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.standardError().contains(
        QStringLiteral("Pinvale is already running (process %1); its window was brought to the front.")
            .arg(first.pid())))
        << second.standardError().toStdString();

    first.terminate();
    ASSERT_TRUE(first.waitForEnd());
    EXPECT_EQ(first.exitCode(), 0) << first.standardError().toStdString();
}

TEST(ProgramRun, ASecondStartWhoseFirstCopyDoesNotAnswerSaysSoNamingIt)
{
    ProgramFolders folders;
    // This process holds the lock and listens, but never answers: its event loop does not run meanwhile.
    QLockFile lock(folders.run + u'/' + SingleInstance::defaultKey() + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.tryLock(0));
    QLocalServer server;
    ASSERT_TRUE(server.listen(folders.tmp + u'/' + SingleInstance::defaultKey())) << server.errorString().toStdString();

    ProgramProcess second(folders);
    // The message comes after the 2 s the second start waits for an answer; 3 s from its launch, as a user sees
    // it, with the rest for a loaded machine.
    ASSERT_TRUE(second.waitForLine(QStringLiteral("does not answer"), 30000)) << second.standardError().toStdString();
    EXPECT_TRUE(second.standardError().contains(
        QStringLiteral("Pinvale is already running (process %1)").arg(QCoreApplication::applicationPid())))
        << second.standardError().toStdString();
    // The message box waits for its OK; a termination signal dismisses it.
    second.terminate();
    ASSERT_TRUE(second.waitForEnd());
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_FALSE(QFileInfo::exists(folders.home + QStringLiteral("/db")));
}

TEST(ProgramRun, AnUnusablePinvaleIniStopsTheStartNamingTheLineAndMakesNothing)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"random bytes", QByteArray("\x7f\x45\x4c\x46\x02\x01\x01\x00\xe9\xff\xfe\x90\x90\x0a", 14) + QByteArray(586, '\x9c'),
         "line 1: this is not text"},
        {"a line that is not key=value", "[database]\nadmin_user=SYSDBA\nthe server is dbhost\n",
         "line 3: \"the server is dbhost\" is not key=value"},
        {"a location of no known form", "[database]\nlocation=C:\\Pinvale\\VORL.gdb\n", "line 2: the database location"},
    };
    std::vector<QString> errors(std::size(cases));
    std::vector<int> exitCodes(std::size(cases), -2);
    std::vector<QStringList> made(std::size(cases));
    runSideBySide(int(std::size(cases)), 3, [&](int i) {
        ProgramFolders folders;
        const QString ini = folders.home + QStringLiteral("/pinvale.ini");
        QFile file(ini);
        file.open(QIODevice::WriteOnly);
        file.write(cases[i].bytes);
        file.close();
        ProgramProcess run(folders);
        if (run.waitForLine(QString::fromUtf8(cases[i].says), kShowWaitMs))
            run.terminate(); // the message box waits for its OK
        run.waitForEnd();
        errors[i] = run.standardError();
        exitCodes[i] = run.exitCode();
        made[i] = QDir(folders.home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        errors[i].replace(ini, QStringLiteral("<ini>"));
    });
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_TRUE(errors[i].contains(QStringLiteral("The settings file <ini>, ") + QString::fromUtf8(cases[i].says)))
            << errors[i].toStdString();
        EXPECT_EQ(exitCodes[i], 1);
        EXPECT_EQ(made[i], QStringList{QStringLiteral("pinvale.ini")});
    }
}

// A start whose login failed ends with a failure exit code, having said why on standard error also when a
// termination signal answered its dialog, and leaves no pinvale.ini behind that it did not write whole.
TEST(ProgramRun, AFailedLoginEndsWithItsReasonAndAFailureAndWritesNoSettingsFile)
{
    std::unique_ptr<test::FirebirdServer> server;
    ASSERT_NO_THROW(server = std::make_unique<test::FirebirdServer>());
    const struct
    {
        const char* what;
        bool onServer;  // a refused login on the server; else a local database file of random bytes
        const char* says;
    } cases[] = {
        {"Retry/Quit for a local file that is no database", false, "is not a valid database"},
        {"the login form for a refused login", true, "user name and password are not defined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolders folders;
        const QString ini = folders.home + QStringLiteral("/pinvale.ini");
        QByteArray iniText;
        if (c.onServer) {
            const QString file = server->dataFolder() + QStringLiteral("/refused.gdb");
            QFile::remove(file);
            ASSERT_TRUE(QFile::copy(test::templateDatabase(), file));
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            iniText = "[database]\nlocation=" + server->location(file).toUtf8() +
                      "\nadmin_password=not-the-password\nprogram_password=not-the-password\n";
            QFile settings(ini);
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
            settings.write(iniText);
        } else {
            QDir().mkpath(folders.home + QStringLiteral("/db"));
            QFile junk(folders.database());
            ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
            QByteArray bytes(4096, Qt::Uninitialized);
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 7919 + 13) % 251);
            junk.write(bytes);
        }
        ProgramProcess run(folders);
        ASSERT_TRUE(run.waitForLine(kLoginDialogLine, kShowWaitMs)) << run.standardError().toStdString();
        run.terminate();
        ASSERT_TRUE(run.waitForEnd());
        EXPECT_EQ(run.exitCode(), 1) << run.standardError().toStdString();
        const QString told = run.standardError();
        EXPECT_TRUE(told.contains(kLoginFailedMessage) && told.contains(QString::fromUtf8(c.says))) << told.toStdString();
        if (c.onServer) {
            QFile settings(ini);
            ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
            EXPECT_EQ(settings.readAll(), iniText) << "the settings file stays as it was";
        } else {
            EXPECT_FALSE(QFileInfo::exists(ini));
        }
    }
}

// Two copies on their own machines (base folders) start on one server database at the same moment and, once both
// windows are up, are ended at the same moment. Before each pair the database holds work for every start task.
// Neither meets the other as a conflict: both windows come up (a message box would hold the window back), every
// start task is done, both settings saves go through and each machine keeps its own report folder.
TEST(ProgramRun, TwoCopiesStartingAndClosingAtOnceOnOneServerBothComeUpAndDoEveryStartTask)
{
    std::unique_ptr<test::FirebirdServer> server;
    ASSERT_NO_THROW(server = std::make_unique<test::FirebirdServer>());
    test::templateDatabase(); // made once, before the runs that copy it
    // Two pairs side by side: more copies at once load a busy test machine until the end's watchdog (10 s after
    // the signal) takes an orderly end for a stuck one. The twenty paired starts run on data modules (SharedStart).
    constexpr int kDatabases = 2;
    constexpr int kPairsEach = 4;
    struct Outcome
    {
        QStringList failures;
    };
    std::vector<Outcome> outcomes(kDatabases);
    runSideBySide(kDatabases, kDatabases, [&](int d) {
        QStringList& failures = outcomes[d].failures;
        const QString file = server->dataFolder() + QStringLiteral("/pair%1.gdb").arg(d);
        QFile::remove(file);
        if (!QFile::copy(test::templateDatabase(), file)) {
            failures << QStringLiteral("no database copy");
            return;
        }
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QString location = server->location(file);
        ProgramFolders machines[2];
        for (const ProgramFolders& machine : machines) {
            QSettings ini(machine.home + QStringLiteral("/pinvale.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("database/location"), location);
            ini.setValue(QStringLiteral("database/admin_password"), server->admin().password);
        }
        TDM third(QStringLiteral("third-machine-%1").arg(d));
        QString error;
        if (!third.open(location, server->admin().user, server->admin().password, &error)) {
            failures << error;
            return;
        }
        third.afterDisconnect = nullptr;
        const auto check = [&](const QString& what, const QString& sql, int expected) {
            const int found = third.scalar(sql).toInt();
            if (found != expected)
                failures << QStringLiteral("%1: %2, not %3").arg(what).arg(found).arg(expected);
        };
        for (int pair = 1; pair <= kPairsEach && failures.isEmpty(); ++pair) {
            for (const char* trigger : kTotalsTriggers)
                third.exec(QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(trigger)));
            const bool prepared =
                third.exec(QStringLiteral("DELETE FROM LEAGUE WHERE ID = 3")) &&
                third.exec(QStringLiteral("DELETE FROM EVENT")) &&
                third.exec(QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO) VALUES ('2020-05-01', 1, 0)")) &&
                third.exec(QStringLiteral("UPDATE REGISTRY SET SPONSOR_IDX = 7, AUTODELETE = 11")) &&
                third.hardCommit(&error);
            if (!prepared) {
                failures << QStringLiteral("pair %1 not prepared: %2").arg(pair).arg(error);
                return;
            }
            QString log;
            {
                ProgramProcess first(machines[0]);
                ProgramProcess second(machines[1]);
                const bool firstShown = first.waitForLine(kShownLine, kShowWaitMs);
                const bool secondShown = second.waitForLine(kShownLine, kShowWaitMs);
                first.terminate();
                second.terminate();
                const bool ended = first.waitForEnd() && second.waitForEnd();
                for (ProgramProcess* run : {&first, &second}) {
                    const QString told = run->standardError();
                    if (told.contains(QStringLiteral("another computer"), Qt::CaseInsensitive) ||
                        told.contains(QStringLiteral("pinvale: message")) || run->exitCode() != 0 ||
                        !told.contains(kShownLine))
                        log += QStringLiteral("\n%1 (exit %2)").arg(told).arg(run->exitCode());
                }
                if (!firstShown || !secondShown || !ended || !log.isEmpty())
                    failures << QStringLiteral("pair %1: shown %2/%3, ended %4%5")
                                    .arg(pair)
                                    .arg(firstShown)
                                    .arg(secondShown)
                                    .arg(ended)
                                    .arg(log);
            }
            third.commitRenewing();
            check(QStringLiteral("leagues"), QStringLiteral("SELECT COUNT(*) FROM LEAGUE"), 10);
            check(QStringLiteral("league ids"),
                  QStringLiteral("SELECT COUNT(DISTINCT ID) FROM LEAGUE WHERE ID BETWEEN 0 AND 9"), 10);
            check(QStringLiteral("old tournaments"), QStringLiteral("SELECT COUNT(*) FROM EVENT"), 0);
            check(QStringLiteral("inactive score triggers"),
                  QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_INACTIVE = 1 AND "
                                 "RDB$TRIGGER_NAME IN ('TOTTRIG', 'AFTER2', 'AFTER3')"),
                  0);
            check(QStringLiteral("sponsor"), QStringLiteral("SELECT SPONSOR_IDX FROM REGISTRY"), 0);
            for (const ProgramFolders& machine : machines) {
                const QSettings ini(machine.home + QStringLiteral("/pinvale.ini"), QSettings::IniFormat);
                const QString reports = ini.value(QStringLiteral("ThisMachine/REPORTDIR")).toString();
                if (!reports.startsWith(machine.home) || !QFileInfo(reports).isDir())
                    failures << QStringLiteral("pair %1: report folder \"%2\"").arg(pair).arg(reports);
            }
        }
    });
    for (int d = 0; d < kDatabases; ++d)
        EXPECT_TRUE(outcomes[d].failures.isEmpty()) << outcomes[d].failures.join(u'\n').toStdString();
}

// Two copies on their own machines started at the same moment on a server location where no database is yet:
// one makes it and the other waits for its set-up; both windows come up with no message, and the database is
// whole (tables, procedures, triggers and stamp as the template has them). Ten paired starts, two side by side.
TEST(ProgramRun, TwoCopiesStartingTogetherOnAnEmptyServerPathBothComeUpOnAWholeDatabase)
{
    std::unique_ptr<test::FirebirdServer> server;
    ASSERT_NO_THROW(server = std::make_unique<test::FirebirdServer>());
    const QString wholeFile = server->dataFolder() + QStringLiteral("/whole.gdb");
    ASSERT_TRUE(QFile::copy(test::templateDatabase(), wholeFile));
    QFile::setPermissions(wholeFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const test::DatabaseMakeUp whole = test::makeUpOf(server->location(wholeFile), server->admin());
    ASSERT_GT(whole.procedures, 0);
    constexpr int kSideBySide = 2;
    constexpr int kPairsEach = 5;
    std::vector<QStringList> failures(kSideBySide);
    runSideBySide(kSideBySide, kSideBySide, [&](int d) {
        for (int pair = 1; pair <= kPairsEach && failures[d].isEmpty(); ++pair) {
            const QString location =
                server->location(server->dataFolder() + QStringLiteral("/first%1-%2.gdb").arg(d).arg(pair));
            ProgramFolders machines[2];
            for (const ProgramFolders& machine : machines) {
                QSettings ini(machine.home + QStringLiteral("/pinvale.ini"), QSettings::IniFormat);
                ini.setValue(QStringLiteral("database/location"), location);
                ini.setValue(QStringLiteral("database/admin_password"), server->admin().password);
            }
            QString log;
            bool shown[2] = {false, false};
            bool ended = false;
            {
                ProgramProcess first(machines[0]);
                ProgramProcess second(machines[1]);
                shown[0] = first.waitForLine(kShownLine, kShowWaitMs);
                shown[1] = second.waitForLine(kShownLine, kShowWaitMs);
                // A message box shown on the way holds the window back; one that came after it is told too.
                QThread::msleep(500);
                first.terminate();
                second.terminate();
                ended = first.waitForEnd() && second.waitForEnd();
                for (ProgramProcess* run : {&first, &second}) {
                    const QString told = run->standardError();
                    if (told.contains(QStringLiteral("pinvale: message")) || run->exitCode() != 0)
                        log += QStringLiteral("\n%1 (exit %2)").arg(told).arg(run->exitCode());
                }
            }
            const test::DatabaseMakeUp made = test::makeUpOf(location, server->admin());
            if (!shown[0] || !shown[1] || !ended || !log.isEmpty() || !(made == whole)) {
                std::ostringstream makeUp;
                makeUp << made;
                failures[d] << QStringLiteral("pair %1: shown %2/%3, ended %4, database: %5%6")
                                   .arg(pair)
                                   .arg(shown[0])
                                   .arg(shown[1])
                                   .arg(ended)
                                   .arg(QString::fromStdString(makeUp.str()), log);
            }
        }
    });
    for (int d = 0; d < kSideBySide; ++d)
        EXPECT_TRUE(failures[d].isEmpty()) << failures[d].join(u'\n').toStdString();
}

// Two copies started at once on a server database whose creation was broken off before its settings row: some
// tables made, one without its index, another without a column. The copy that finishes the creation compares the
// database with every object the program makes and makes what is missing: both come up on a database whole as the
// template is, down to the last index and column.
TEST(ProgramRun, TwoCopiesFinishingACreationBrokenOffMakeEveryObjectItLacked)
{
    std::unique_ptr<test::FirebirdServer> server;
    ASSERT_NO_THROW(server = std::make_unique<test::FirebirdServer>());
    const QString wholeFile = server->dataFolder() + QStringLiteral("/whole.gdb");
    ASSERT_TRUE(QFile::copy(test::templateDatabase(), wholeFile));
    QFile::setPermissions(wholeFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const test::DatabaseMakeUp whole = test::makeUpOf(server->location(wholeFile), server->admin());
    ASSERT_GT(whole.indexes, 0);

    const QString location = server->location(server->dataFolder() + QStringLiteral("/brokenoff.gdb"));
    QString error;
    ASSERT_TRUE(createNewDatabase(location, server->admin(), &error)) << error.toStdString();
    {
        // What the machine that made it had not yet made when it went.
        TDM made(QStringLiteral("broken-off"));
        ASSERT_TRUE(made.open(location, server->admin().user, server->admin().password, &error)) << error.toStdString();
        made.afterDisconnect = nullptr;
        for (const char* undo : {"DELETE FROM REGISTRY", "DROP INDEX REGISTRY_IDX", "ALTER TABLE FACILITY DROP PHONE2",
                                 "DROP TABLE ENTRY", "DROP TABLE CARD"}) {
            ASSERT_TRUE(made.exec(QString::fromLatin1(undo), {}, &error)) << undo << ": " << error.toStdString();
            ASSERT_TRUE(made.commitRetaining(&error)) << error.toStdString();
        }
        made.close();
    }
    ProgramFolders machines[2];
    for (const ProgramFolders& machine : machines)
        useServerDatabase(machine, location, *server);
    {
        ProgramProcess first(machines[0]);
        ProgramProcess second(machines[1]);
        EXPECT_TRUE(first.waitForLine(kShownLine, kShowWaitMs)) << first.standardError().toStdString();
        EXPECT_TRUE(second.waitForLine(kShownLine, kShowWaitMs)) << second.standardError().toStdString();
        first.terminate();
        second.terminate();
        for (ProgramProcess* run : {&first, &second}) {
            EXPECT_TRUE(run->waitForEnd());
            EXPECT_EQ(run->exitCode(), 0) << run->standardError().toStdString();
            EXPECT_FALSE(run->standardError().contains(QStringLiteral("pinvale: message"))) << run->standardError().toStdString();
        }
    }
    EXPECT_EQ(test::makeUpOf(location, server->admin()), whole);
}

// A run whose close could not write the day's backup copy (its folder cannot be made: a file holds its name) says
// why and ends with a failure, on a termination signal as on Exit.
TEST(ProgramRun, ACloseWhoseBackupCopyFailedEndsWithAFailure)
{
    test::templateDatabase();
    ProgramFolders folders;
    folders.placeDatabase();
    QFile blocker(folders.home + QStringLiteral("/BMP"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ProgramProcess run(folders);
    ASSERT_TRUE(run.waitForLine(kShownLine, kShowWaitMs)) << run.standardError().toStdString();
    run.terminate();
    ASSERT_TRUE(run.waitForEnd());
    EXPECT_EQ(run.exitCode(), 1) << run.standardError().toStdString();
    EXPECT_TRUE(run.standardError().contains(QStringLiteral("pinvale: message: "))) << run.standardError().toStdString();
}

// Two copies on their own machines in score entry of one league night, ended by one signal each at the same
// moment: what their closes write (the league's progress, the settings, the backup copies) goes through on both,
// neither meets the other's close as a conflict, and both end in order. Pairs on two databases side by side.
TEST(ProgramRun, TwoCopiesClosingAtOnceFromScoreEntryOfOneLeagueNightMeetNoConflict)
{
    std::unique_ptr<test::FirebirdServer> server;
    ASSERT_NO_THROW(server = std::make_unique<test::FirebirdServer>());
    test::templateDatabase();
    constexpr int kDatabases = 2;
    constexpr int kPairsEach = 3;
    std::vector<QStringList> failures(kDatabases);
    // The league nights are made one by one: the fixture's helpers report through the test.
    std::vector<QString> locations;
    for (int d = 0; d < kDatabases; ++d) {
        const QString file = server->dataFolder() + QStringLiteral("/leaguenight%1.gdb").arg(d);
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(test::templateDatabase(), file));
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        locations.push_back(server->location(file));
        test::TestDatabase db(locations.back(), server->admin());
        ASSERT_TRUE(test::buildLeagueNight(db));
        // The league's second round (its first is played).
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE EVENT SET LEAGRND = 2")));
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO FACILITY (FACILID, NAME1, NAME2) VALUES (1, 'Pinvale', 'Golf Club')")));
        ASSERT_TRUE(db.dm().commitRetaining());
        db.dm().afterDisconnect = nullptr;
    }
    runSideBySide(kDatabases, kDatabases, [&](int d) {
        ProgramFolders machines[2];
        for (const ProgramFolders& machine : machines) {
            QSettings ini(machine.home + QStringLiteral("/pinvale.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("database/location"), locations[d]);
            ini.setValue(QStringLiteral("database/admin_password"), server->admin().password);
        }
        const QStringList arguments{QStringLiteral("Tuesday")};
        {
            // One machine takes the league night to score entry first, alone: its first save of the tournament
            // is the one a club makes before the night, and two machines saving a tournament's changes at once
            // ask a question of their own.
            ProgramProcess alone(machines[0], QStringLiteral(PINVALE_SCORE_ENTRY_VORL), arguments);
            const bool in = alone.waitForLine(kScoreEntryShown, kShowWaitMs);
            alone.terminate();
            if (!alone.waitForEnd() || !in || alone.exitCode() != 0) {
                failures[d] << QStringLiteral("alone: ") + alone.standardError();
                return;
            }
        }
        for (int pair = 1; pair <= kPairsEach && failures[d].isEmpty(); ++pair) {
            ProgramProcess first(machines[0], QStringLiteral(PINVALE_SCORE_ENTRY_VORL), arguments);
            ProgramProcess second(machines[1], QStringLiteral(PINVALE_SCORE_ENTRY_VORL), arguments);
            const bool firstIn = first.waitForLine(kScoreEntryShown, kShowWaitMs);
            const bool secondIn = second.waitForLine(kScoreEntryShown, kShowWaitMs);
            first.terminate();
            second.terminate();
            const bool ended = first.waitForEnd() && second.waitForEnd();
            QString log;
            for (ProgramProcess* run : {&first, &second}) {
                const QString told = run->standardError();
                if (told.contains(QStringLiteral("another computer"), Qt::CaseInsensitive) ||
                    told.contains(QStringLiteral("pinvale: message")) || run->exitCode() != 0)
                    log += QStringLiteral("\n%1 (exit %2)").arg(told).arg(run->exitCode());
            }
            if (!firstIn || !secondIn || !ended || !log.isEmpty())
                failures[d] << QStringLiteral("pair %1: in score entry %2/%3, ended %4%5")
                                   .arg(pair)
                                   .arg(firstIn)
                                   .arg(secondIn)
                                   .arg(ended)
                                   .arg(log + (firstIn ? QString() : QStringLiteral("\nfirst: ") + first.standardError()));
        }
    });
    for (int d = 0; d < kDatabases; ++d)
        EXPECT_TRUE(failures[d].isEmpty()) << failures[d].join(u'\n').toStdString();
}

// Two copies on their own machines in score entry of one league night when the server is stopped and started again
// under them. A close of a machine left idle meanwhile opens the connection again and stores what it must: its
// backup copy is written and it ends in order. With the server gone for good, the close stores nothing and ends
// with a failure, saying why.
TEST(ProgramRun, ACloseAfterTheServerCameBackStoresItsWorkAndOneThatCannotEndsWithAFailure)
{
    std::unique_ptr<test::FirebirdServer> server;
    ASSERT_NO_THROW(server = std::make_unique<test::FirebirdServer>());
    TwoDesksInScoreEntry desks;
    ASSERT_NO_FATAL_FAILURE(desks.start(*server, QStringLiteral("serverback.gdb")));
    ProgramProcess& first = *desks.first;
    ProgramProcess& second = *desks.second;
    const QString backupCopy =
        desks.machines[1].home + QStringLiteral("/BMP/AF%1VORL.fbk").arg(QDate::currentDate().day());
    QFile::remove(backupCopy);

    server->stop();
    ASSERT_NO_THROW(server->start());
    second.terminate();
    ASSERT_TRUE(second.waitForEnd());
    const QString secondTold = second.standardError();
    EXPECT_EQ(second.exitCode(), 0) << secondTold.toStdString();
    EXPECT_FALSE(secondTold.contains(QStringLiteral("could not be stored"))) << secondTold.toStdString();
    EXPECT_TRUE(QFileInfo::exists(backupCopy)) << "the day's backup copy\n" << secondTold.toStdString();

    server->stop();
    first.terminate();
    ASSERT_TRUE(first.waitForEnd());
    const QString firstTold = first.standardError();
    EXPECT_EQ(first.exitCode(), 1) << firstTold.toStdString();
    // Score entry meets the lost connection first and says why; the close then says what could not be stored.
    EXPECT_TRUE(firstTold.contains(QStringLiteral("The connection to the database server was lost")) &&
                firstTold.contains(QStringLiteral("pinvale: message: The settings and the changes since the last save "
                                                  "could not be stored.")))
        << firstTold.toStdString();
    ASSERT_NO_THROW(server->start());
}

// Two copies in score entry of one league night when the server is stopped under them, each then ended by a
// termination signal: what its close has to say reaches standard error once, the lost connection's reason once
// (score entry meets it first; the close's own message then says only what could not be stored), and no message
// written both with and without the "pinvale: message: " mark.
TEST(ProgramRun, ClosingFromScoreEntryWithTheServerGoneTellsEachThingOnce)
{
    std::unique_ptr<test::FirebirdServer> server;
    ASSERT_NO_THROW(server = std::make_unique<test::FirebirdServer>());
    const QString kMark = QStringLiteral("pinvale: message: ");
    TwoDesksInScoreEntry desks;
    ASSERT_NO_FATAL_FAILURE(desks.start(*server, QStringLiteral("toldonce.gdb")));
    ProgramProcess& first = *desks.first;
    ProgramProcess& second = *desks.second;
    server->stop();
    first.terminate();
    second.terminate();
    for (ProgramProcess* run : {&first, &second}) {
        ASSERT_TRUE(run->waitForEnd());
        const QString told = run->standardError();
        SCOPED_TRACE(told.toStdString());
        EXPECT_EQ(run->exitCode(), 1) << "nothing could be stored";
        EXPECT_EQ(told.count(QStringLiteral("The connection to the database server was lost")), 1);
        EXPECT_EQ(told.count(QStringLiteral("could not be stored")), 1);
        // No message written again without its mark.
        const QStringList lines = told.split(u'\n');
        for (const QString& line : lines)
            if (line.startsWith(kMark))
                EXPECT_FALSE(lines.contains(line.mid(kMark.size()))) << "written twice: " << line.toStdString();
    }
    ASSERT_NO_THROW(server->start());
}

// Exit on the main window ends the program also while a scrolling leader board that Results opened is still up.
TEST(ProgramRun, ExitEndsTheProgramWithABoardWindowOpenedFromResults)
{
    std::unique_ptr<test::FirebirdServer> server;
    ASSERT_NO_THROW(server = std::make_unique<test::FirebirdServer>());
    QString location;
    ASSERT_NO_FATAL_FAILURE(makeLeagueNight(*server, QStringLiteral("boardexit.gdb"), &location));
    ProgramFolders machine;
    useServerDatabase(machine, location, *server);
    ProgramProcess run(machine, QStringLiteral(PINVALE_RESULTS_BOARD_VORL), {QStringLiteral("Tuesday")});
    ASSERT_TRUE(run.waitForLine(QStringLiteral("pinvale: exit clicked"), kShowWaitMs)) << run.standardError().toStdString();
    EXPECT_TRUE(run.waitForEnd()) << "the program still runs after Exit\n" << run.standardError().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.standardError().toStdString();
}

TEST(ProgramRun, PromptsRaisedWhileClosingOnASignalDoNotHoldTheEndUp)
{
    test::templateDatabase();
    const QString copyName = QStringLiteral("/BMP/AF%1VORL.gdb").arg(QDate::currentDate().day());
    struct Outcome
    {
        bool shown = false;
        bool ended = false;
        int exitCode = -2;
        bool copied = false;
        QString log;
    };
    // A question at close takes its default and the end is the orderly one; a dialog that nothing closes meets
    // the deadline, which keeps the settings and the day's copy and ends with exit code 1.
    const char* modes[] = {"asks", "stuck"};
    Outcome outcomes[2];
    runSideBySide(2, 2, [&](int i) {
        ProgramFolders folders;
        folders.placeDatabase();
        ProgramProcess run(folders, QStringLiteral(PINVALE_CLOSE_PROMPT_VORL), {QString::fromLatin1(modes[i])});
        outcomes[i].shown = run.waitForLine(kShownLine, kShowWaitMs);
        run.terminate();
        outcomes[i].ended = run.waitForEnd();
        outcomes[i].exitCode = run.exitCode();
        outcomes[i].log = run.standardError();
        outcomes[i].copied = QFileInfo::exists(folders.home + copyName);
    });
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(modes[i]);
        SCOPED_TRACE(outcomes[i].log.toStdString());
        EXPECT_TRUE(outcomes[i].shown);
        EXPECT_TRUE(outcomes[i].ended);
        EXPECT_TRUE(outcomes[i].copied);
    }
    EXPECT_EQ(outcomes[0].exitCode, 0);
    EXPECT_TRUE(outcomes[0].log.contains(QStringLiteral("Unanswered question, taken as No: Save the changes to the scores?")));
    EXPECT_TRUE(outcomes[0].log.contains(QStringLiteral("The changes were not saved.")));
    EXPECT_EQ(outcomes[1].exitCode, 1);
}

TEST(ProgramRun, ASignalOverAnUnsavedMemberEditTheScreenRefusesDropsItWithOneNoteAndEndsInOrder)
{
    ProgramFolders folders;
    {
        // A member, and the club's name the areas need before they open.
        test::TestDatabase db;
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO PLAYERS (ID, MEMBER, PNAME, FNAME, LNAME, GENDER, DELETED, "
                                           "CELLPHONE) VALUES (1, '1', 'Young, Al', 'Al', 'Young', 'M', 0, '555')")));
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO FACILITY (FACILID, NAME1, NAME2) VALUES (1, 'Pinvale', 'Golf Club')")));
        ASSERT_TRUE(db.dm().commitRetaining());
        db.close();
        QDir().mkpath(folders.home + QStringLiteral("/db"));
        ASSERT_TRUE(QFile::copy(db.file(), folders.database()));
    }
    const QString copyName = QStringLiteral("/BMP/AF%1VORL.gdb").arg(QDate::currentDate().day());
    ProgramProcess run(folders, QStringLiteral(PINVALE_MEMBERSHIP_VORL), {QStringLiteral("q")});
    ASSERT_TRUE(run.waitForLine(QStringLiteral("pinvale: membership edited"), kShowWaitMs)) << run.standardError().toStdString();
    run.terminate();
    ASSERT_TRUE(run.waitForEnd());
    const QString log = run.standardError();
    SCOPED_TRACE(log.toStdString());
    EXPECT_EQ(run.exitCode(), 0) << "the orderly end, not the deadline's";
    EXPECT_FALSE(log.contains(QStringLiteral("did not finish in time")));
    EXPECT_FALSE(log.contains(QStringLiteral("Unanswered question, taken as No"))) << "not asked again and again";
    EXPECT_EQ(log.count(QStringLiteral("the typing dropped: the member Young, Al keeps what is stored, without Email \"q\".")), 1);
    EXPECT_TRUE(QFileInfo::exists(folders.home + copyName)) << "the day's backup copy is written";
}

} // namespace
