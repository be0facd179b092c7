// bench_start: times the program's start to its main window, as a user starts it: a first start (no database yet,
// made from the template beside the program) and a later start (on the database the first one made), five of
// each in a fresh base folder, and prints the median of each. Run by scripts/bench.sh; it is no CTest test.
// The program runs on the platform QT_QPA_PLATFORM names, offscreen when none is named.
#include "PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <optional>
#include <vector>

namespace {

constexpr int kRuns = 5;

// Milliseconds from the launch to the line that says the main window is shown; nothing when it never came.
std::optional<qint64> timeToMainWindow(const QString& base)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PINVALE_HOME"), base + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), pinvale::test::privateFolder(base + QStringLiteral("/run")));
    environment.insert(QStringLiteral("TMPDIR"), pinvale::test::privateFolder(base + QStringLiteral("/tmp")));
    environment.insert(QStringLiteral("PINVALE_ANNOUNCE"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(PINVALE_VORL), {});
    QByteArray error;
    std::optional<qint64> shown;
    while (program.state() != QProcess::NotRunning && clock.elapsed() < 60000) {
        program.waitForReadyRead(5);
        error += program.readAllStandardError();
        if (error.contains("pinvale: main window shown")) {
            shown = clock.elapsed();
            break;
        }
    }
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    if (!program.waitForFinished(15000)) {
        program.kill();
        program.waitForFinished();
    }
    if (!shown)
        QTextStream(stderr) << "bench_start: no main window\n" << error << program.readAllStandardError() << '\n';
    return shown;
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString joined(const std::vector<qint64>& values)
{
    QStringList texts;
    for (const qint64 value : values)
        texts << QString::number(value);
    return texts.join(u' ');
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    std::vector<qint64> first, later;
    for (int run = 0; run < kRuns; ++run) {
        QTemporaryDir base;
        const std::optional<qint64> made = timeToMainWindow(base.path());
        const std::optional<qint64> again = timeToMainWindow(base.path());
        if (!made || !again)
            return 1;
        first.push_back(*made);
        later.push_back(*again);
    }
    out << "figure: first start to the main window: median " << median(first) << " ms (" << joined(first)
        << ")\n";
    out << "figure: later start to the main window: median " << median(later) << " ms (" << joined(later)
        << ")\n";
    return 0;
}
