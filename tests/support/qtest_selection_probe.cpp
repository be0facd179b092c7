// Qt Test programs for the check of test selections: one whose functions run or skip, chosen on the command line,
// and, with PROBE_PUBLIC_SLOTS set, one whose would-be test functions are public slots, which Qt Test does not run.
// Its function waitsForEver never ends when PROBE_HANG is set (the check of the time limit), and skips otherwise.
#include "tests/support/QtTestRun.h"

#include <QObject>

#include <chrono>
#include <thread>

class ProbeQtTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() {}
    void runs() { QVERIFY(true); }
    void skips() { QSKIP("skipped on purpose"); }
    void waitsForEver()
    {
        if (!qEnvironmentVariableIsSet("PROBE_HANG"))
            QSKIP("waits only when asked to");
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    void cleanupTestCase() {}
};

class ProbePublicSlots : public QObject
{
    Q_OBJECT

public slots:
    void runs() { QVERIFY(true); }

private slots:
    void initTestCase() {}
    void cleanupTestCase() {}
};

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("PROBE_PUBLIC_SLOTS")) {
        ProbePublicSlots tests;
        return pinvale::test::runQtTests(&tests, argc, argv);
    }
    ProbeQtTests tests;
    return pinvale::test::runQtTests(&tests, argc, argv);
}

#include "qtest_selection_probe.moc"
