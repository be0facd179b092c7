// The board dragged onto a second display: the offscreen platform is given two screens side by side; the board
// moved to the second refits there and its cycle keeps ticking. A Qt Test program of its own, because the screens
// are chosen before the application starts.
#include "output/board/BoardGrid.h"
#include "output/board/BoardWindowSize.h"
#include "output/board/TLBMFrm.h"
#include "core/shell/ScreenContext.h"
#include "scoring/results/ResultsSession.h"
#include "tests/scoring/results/ResultsField.h"
#include "tests/support/QtTestRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>

using namespace pinvale;
using namespace pinvale::board;

class TwoScreens : public QObject
{
    Q_OBJECT
private slots:
    // The board opens at the main window's size as the user made it, within its screen and never below the design.
    void opensAtTheMainWindowsSizeWithinItsScreen()
    {
        test::TestDatabase db;
        SettingsFields settings;
        RunSwitches switches;
        ScreenContext context(db.dm(), settings, switches);
        QWidget main;
        context.setWindow(&main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QSize screen = main.screen()->availableGeometry().size();
        const std::pair<QSize, QSize> cases[] = {
            {{1200, 740}, {1200, 740}},                       // a larger main window
            {{800, 600}, kBoardDesignSize},                     // never below the design
            {screen, screen - QSize(0, 40)},                    // within the screen, its title bar too
        };
        for (const auto& [mainSize, expected] : cases) {
            main.resize(mainSize);
            TLBMFrm board(context, -1);
            board.show();
            QVERIFY(QTest::qWaitForWindowExposed(&board));
            QCOMPARE(board.size(), expected);
            board.close();
        }
    }

    void movedToTheSecondScreenItRefitsAndKeepsTicking()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        test::TestDatabase db;
        QVERIFY(test::buildResultsField(db));
        QVERIFY(results::updateCatalogue(db.dm(), test::resultsFieldTournament()).error.isEmpty());
        QVERIFY(db.exec(QStringLiteral("UPDATE RESULTS SET CUSTOMPAY = 1 WHERE TOURN_NO = 922")));
        SettingsFields settings;
        RunSwitches switches;
        ScreenContext context(db.dm(), settings, switches);
        {
            TLBMFrm board(context, 0);
            board.show();
            QVERIFY(QTest::qWaitForWindowExposed(&board));
            board.findChild<QCheckBox*>(QStringLiteral("DispFacSpon"))->setChecked(false);
            board.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
            QVERIFY(board.cycle().timerOn());

            QScreen* second = QGuiApplication::screens().at(1);
            board.windowHandle()->setScreen(second);
            board.move(second->geometry().topLeft() + QPoint(20, 20));
            board.resize(1400, 900);
            QTRY_COMPARE(board.screen(), second);
            QTRY_VERIFY(board.grid().width() > 1300);
            const int before = board.cycle().pixelsMoved();
            // One pause at the top of the page, then a pixel every tick.
            board.timer().setInterval(1);
            QTRY_VERIFY_WITH_TIMEOUT(board.cycle().pixelsMoved() > before + 5, 10000);
            QVERIFY(board.cycle().timerOn());
            board.close();
        }
    }
};

int main(int argc, char** argv)
{
    // Two screens of 1280 x 800 side by side.
    QTemporaryFile config(QDir::temp().filePath(QStringLiteral("screens-XXXXXX.json")));
    if (!config.open())
        return 1;
    config.write(R"({"screens": [
        {"name": "first", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "second", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TwoScreens test;
    return pinvale::test::runQtTests(&test, argc, argv);
}

#include "tst_twoscreens.moc"
