#include "core/util/ProgressLine.h"

#include <QCursor>
#include <QGuiApplication>
#include <QObject>
#include <QThread>
#include <QTimer>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace pinvale;

namespace {

// Records what the main window's bar was told: whether it shows, and each line with its count.
struct FakeBar
{
    QObject owner;
    bool visible = false;
    QStringList lines;
    std::pair<int, int> count{-1, -1};

    FakeBar()
    {
        RegisterBusyBar(&owner, [this](bool shown) { visible = shown; });
        RegisterProgressLine(&owner, [this](const QString& text, int done, int total) {
            lines << text;
            count = {done, total};
        });
    }
    ~FakeBar()
    {
        RegisterBusyBar(nullptr, {});
        RegisterProgressLine(nullptr, {});
    }
};

bool hourglass()
{
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

} // namespace

// The line counts the steps from 0 to the last, with the hourglass and the bar on; the windows are painted
// between steps (a timer that is due runs), and the end takes line, bar and hourglass away.
TEST(ProgressLine, CountsEveryStepToTheLastAndPaintsBetweenThem)
{
    FakeBar bar;
    int timersRun = 0;
    {
        ProgressScope progress(QStringLiteral("Recalculating handicaps"), 240);
        EXPECT_TRUE(hourglass());
        EXPECT_TRUE(bar.visible);
        EXPECT_EQ(bar.lines.last(), QStringLiteral("Recalculating handicaps\u2026 0 of 240"));
        for (int i = 1; i <= 240; ++i) {
            if (i == 120) {
                QTimer::singleShot(0, [&] { ++timersRun; });
                QThread::msleep(ProgressScope::kPaintEveryMs + 5);
            }
            progress.step();
            if (i == 120) {
                EXPECT_EQ(bar.lines.last(), QStringLiteral("Recalculating handicaps\u2026 120 of 240"));
                EXPECT_EQ(timersRun, 1) << "the event loop ran between steps";
            }
        }
        EXPECT_EQ(bar.lines.last(), QStringLiteral("Recalculating handicaps\u2026 240 of 240"));
        EXPECT_EQ(bar.count, std::make_pair(240, 240));
        EXPECT_LT(bar.lines.size(), 60) << "steps close together are painted once";
    }
    EXPECT_EQ(bar.lines.last(), QString()) << "the line goes with the command";
    EXPECT_FALSE(bar.visible);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A command's note ("Withdrawn from round 2 on: …") is read once the command is done: the bar shows it after the
// command's busy spell, said during the spell or after it, and keeps it until the next command's spell.
TEST(ProgressLine, ANoteShowsAfterItsCommandUntilTheNextCommand)
{
    const QString note = QStringLiteral("Withdrawn from round 2 on: Gray, Al");
    for (const bool saidDuringTheCommand : {false, true}) {
        SCOPED_TRACE(saidDuringTheCommand ? "said during the command" : "said after it");
        FakeBar bar;
        {
            BusyScope command;
            if (saidDuringTheCommand)
                showNoteLine(note);
        }
        if (!saidDuringTheCommand)
            showNoteLine(note);
        EXPECT_TRUE(bar.visible) << "the note is on a shown bar";
        EXPECT_EQ(bar.lines.last(), note);
        EXPECT_EQ(bar.count, std::make_pair(0, -1));
        QCoreApplication::processEvents();
        EXPECT_TRUE(bar.visible) << "the note stays";
        {
            BusyScope next;
            EXPECT_TRUE(bar.visible);
            EXPECT_EQ(bar.lines.last(), QString()) << "the next command's bar takes the note's place";
        }
        EXPECT_FALSE(bar.visible);
        EXPECT_EQ(bar.lines.last(), QString());
    }
}

TEST(ProgressLine, ATotalKnownLateAndAnErrorThatEndsTheCommand)
{
    FakeBar bar;
    try {
        ProgressScope progress(QStringLiteral("Refreshing indexes"), 0);
        progress.setTotal(3);
        EXPECT_EQ(bar.lines.last(), QStringLiteral("Refreshing indexes\u2026 0 of 3"));
        progress.step();
        throw std::runtime_error("write failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(bar.lines.last(), QString());
    EXPECT_FALSE(bar.visible);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
