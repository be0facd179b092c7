// bench_member_import: a member file of 10,000 lines imported into an empty PLAYERS (every line added), then the
// same file again (every line updated), from the chosen file through the working copy to the committed rows and
// the filled result list. Run by hand through scripts/bench.sh; it is no CTest test.
#include "core/util/AppPaths.h"
#include "members/import/ImportOutcome.h"
#include "members/import/MemberFileImport.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 10000;

QByteArray memberFile()
{
    QByteArray file = "\xEF\xBB\xBF";
    for (int i = 1; i <= kLines; ++i)
        file += QStringLiteral("M%1,\"Last%1\",First%2,%3,%4.%5,US%1\r\n")
                    .arg(i)
                    .arg(i % 97)
                    .arg(i % 2 ? 'M' : 'F')
                    .arg(i % 40)
                    .arg(i % 10)
                    .toUtf8();
    return file;
}

std::map<std::string, std::vector<double>> seconds;

// Copies, reads and imports the file and fills the result list as the dialog does.
void importOnce(pinvale::TDM& dm, const QString& chosen, int expectedAdded)
{
    QString error;
    const std::optional<QByteArray> content =
        pinvale::readThroughWorkingCopy(chosen, pinvale::paths::playersImportCopy(), &error);
    if (!content)
        throw std::runtime_error(error.toStdString());
    const pinvale::ImportOutcome outcome = pinvale::importMembers(dm, *content);
    QListWidget list;
    list.addItems(outcome.lines);
    if (outcome.added != expectedAdded || outcome.errors != 0 || list.count() != kLines)
        throw std::runtime_error(outcome.heading(true).toStdString());
}

void BM_MemberImport(benchmark::State& state)
{
    const QByteArray file = memberFile();
    for (auto _ : state) {
        state.PauseTiming();
        pinvale::test::TestDatabase db;
        const QString chosen = QDir(db.home().path()).filePath(QStringLiteral("members.csv"));
        QFile out(chosen);
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            throw std::runtime_error("the member file could not be written");
        out.close();
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        importOnce(db.dm(), chosen, kLines);
        seconds["member import, 10000 lines added"].push_back(timer.nsecsElapsed() / 1e9);
        timer.restart();
        importOnce(db.dm(), chosen, 0);
        seconds["member import, 10000 lines updated"].push_back(timer.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_MemberImport)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto& [name, values] : seconds) {
        std::sort(values.begin(), values.end());
        std::printf("figure: %-40s median %.2f s, slowest %.2f s (limit 2 s)\n", name.c_str(),
                    values[values.size() / 2], values.back());
    }
    return 0;
}
