#include "core/shell/AreaScreen.h"
#include "core/shell/TWarnFrm.h"
#include "core/util/GridFitting.h"
#include "core/util/ProgressLine.h"
#include "core/util/WidgetPrompts.h"
#include "setup/players/RosterPanel.h"
#include "setup/players/Tchoofrm.h"
#include "tests/core/database/ScrambleField.h"
#include "tests/setup/players/HandicapClub.h"
#include "tests/setup/players/PlayersFixture.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/SqlRows.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLayout>
#include <QMenu>
#include <QRadioButton>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QFile>
#include <QAbstractItemView>
#include <QStyle>
#include <QTest>
#include <QTextDocumentFragment>

#include <array>
#include <functional>

using namespace pinvale;
using namespace pinvale::players;
using namespace pinvale::test;

namespace {

// A two-round Fall Cup on the course "Lakes" (par 4 on every hole, its stroke index the hole's number): the main
// event `game` played in `format` both rounds, and the members Player01 .. PlayerNN, Sam (index 8 + NN) entered in
// it, two by two (the odd ones captains) for teams of two, each alone for single players.
struct FallCup
{
    const char* game;
    int format;
    int playersPerTeam; // 1 or 2
    int players;
    bool women = false;
};

bool storeFallCup(TestDatabase& db, const FallCup& cup)
{
    run(db, "INSERT INTO COURSE (ID, NAME, SLOPE, RATING) VALUES (1, 'Lakes', 120, 70.24)");
    QStringList pars;
    for (int hole = 1; hole <= 18; ++hole)
        pars << QString("PAR%1 = 4, CAP%1 = %1").arg(hole);
    run(db, "UPDATE COURSE SET " + pars.join(", "));
    run(db,
        "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
        "FLIGHTS, MULT_COURSE, BLIND, R1_COURSE, R2_COURSE, HDCP_PCT, HDCP_PCT_W, R1_FORMAT, R2_FORMAT) "
        "VALUES (?, 1, 0, 'Fall Cup', ?, 2, 1, ?, 1, 1, 0, 1, 1, 0, 0, ?, ?)",
        {kFallCupDay, QString(cup.game), cup.playersPerTeam, cup.format, cup.format});
    const bool pairs = cup.playersPerTeam == 2;
    for (int id = 1; id <= cup.players; ++id) {
        const QString name = QString("Player%1, Sam").arg(id, 2, 10, QChar('0'));
        run(db, "INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (?, ?, ?, ?, ?, 0)",
            {id, name, cup.women ? QStringLiteral("F") : QStringLiteral("M"), cup.women ? 1 : 0, 8.0 + id});
        if (!run(db, "EXECUTE PROCEDURE IPROC(?, 1, ?, ?, ?, ?, NULL, NULL, 0, 0)",
                 {kFallCupDay, id, name, pairs && id % 2 == 0 ? 10 : 1, pairs ? (id + 1) / 2 : id}))
            return false;
    }
    return true;
}

// The players screen opened on the Fall Cup as its chair opens it, what was stored before committed, the questions
// asked on the screen.
Tchoofrm& openOnFallCup(ScreenHarness& harness, FakeCurrentTournament& tournament, const FallCup& cup)
{
    harness.dm().commitRetaining();
    tournament.state.plyfld = kFallCupDay;
    tournament.state.plyfldno = 1;
    tournament.state.tourn_no = 0;
    tournament.state.main_rnds = 2;
    tournament.state.main_ppt = cup.playersPerTeam;
    harness.context().setCurrentTournament(&tournament);
    harness.prompts().questionsOnScreen = true;
    return harness.open<Tchoofrm>();
}

class TchoofrmTest : public ::testing::Test
{
protected:
    ScreenHarness harness;
    FakeCurrentTournament tournament;

    void SetUp() override
    {
        TestDatabase& db = harness.database();
        run(db, "INSERT INTO COURSE (ID, NAME, SLOPE, RATING) VALUES (1, 'Lakes', 120, 70.24)");
        run(db, "INSERT INTO COURSE (ID, NAME, SLOPE, RATING) VALUES (2, 'Pines', 125, 71.36)");
        QStringList pars;
        for (int hole = 1; hole <= 18; ++hole)
            pars << QString("PAR%1 = 4").arg(hole);
        run(db, "UPDATE COURSE SET " + pars.join(", "));
        for (int id = 1; id <= 12; ++id)
            run(db, "INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (?, ?, 'M', 0, ?, 0)",
                {id, QString("Player%1, Sam").arg(id, 2, 10, QChar('0')), 8.0 + id});
        tournament.state.plyfld = kFallCupDay;
        tournament.state.plyfldno = 1;
        tournament.state.tourn_no = 0;
        tournament.state.main_rnds = 2;
        tournament.courseTexts[{1, 1}] = "LAKES  ";
        tournament.courseTexts[{1, 2}] = "PINES  ";
        harness.context().setCurrentTournament(&tournament);
    }

    void mainEvent(int ppt, int groups = 1, int flights = 1, const QString& extra = {})
    {
        run(harness.database(),
            "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
            "FLIGHTS, MULT_COURSE, BLIND, R1_COURSE, X1_COURSE, R2_COURSE, X2_COURSE, RAT_ADJ, HDCP_PCT, HDCP_PCT_W, "
            "R1_FORMAT, R2_FORMAT) VALUES (?, 1, 0, 'Fall Cup', 'Low Net', 2, 1, ?, ?, ?, 0, 1, 2, 1, 2, 1, 0, 0, 1001, 1001)",
            {kFallCupDay, ppt, flights, groups});
        if (!extra.isEmpty())
            run(harness.database(), "UPDATE EVENT SET " + extra);
        harness.dm().commitRetaining();
    }

    void secondaryEvent(int game, int ppt)
    {
        run(harness.database(),
            "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
            "FLIGHTS, MULT_COURSE) VALUES (?, 1, ?, 'Fall Cup', ?, 1, 1, ?, 1, 1)",
            {kFallCupDay, game, QString("Game %1").arg(game), ppt});
        harness.dm().commitRetaining();
    }

    Tchoofrm& open() { return harness.open<Tchoofrm>(); }

    RosterPanel* panel(int slot) { return harness.control<RosterPanel>(QString("Panel%1").arg(slot)); }
};

TEST_F(TchoofrmTest, AMemberIsAddedAndATeamMovedThroughTheButtons)
{
    mainEvent(2);
    Tchoofrm& screen = open();
    ASSERT_TRUE(screen.shown());
    EXPECT_EQ(screen.session().memberList().rowCount(), 12);
    EXPECT_EQ(harness.control<QPushButton>("NewTeamBtn")->text(), "<< Add Captain");

    harness.control<QPushButton>("NewTeamBtn")->click(); // Player01 captains team 1
    ASSERT_EQ(screen.session().roster().rowCount(), 1);
    EXPECT_EQ(panel(0)->pnme->text(), "Player01, Sam");
    EXPECT_EQ(panel(0)->posi->text(), "Capt");
    EXPECT_EQ(screen.session().memberList().rowCount(), 11);
    EXPECT_TRUE(harness.control<QPushButton>("NewPlayBtn")->isEnabled());
    harness.control<QPushButton>("NewPlayBtn")->click(); // Player02 joins at position 10
    EXPECT_FALSE(harness.control<QPushButton>("NewPlayBtn")->isEnabled()); // the team is full
    harness.control<QPushButton>("AddTeamBtn")->click(); // a blank team 2
    EXPECT_EQ(screen.session().roster().rowCount(), 4);
    EXPECT_EQ(harness.control<QLabel>("CntLab")->text(), "2");

    screen.goToRow(0);
    EXPECT_FALSE(harness.control<QPushButton>("TeamUpBut")->isEnabled());
    harness.control<QPushButton>("TeamDnBut")->click();
    EXPECT_EQ(panel(0)->pnme->text(), "");
    EXPECT_EQ(panel(2)->pnme->text(), "Player01, Sam");
    EXPECT_EQ(screen.session().value(screen.session().currentRow(), "PLYERID").toInt(), 1);

    // Replacing the blank captain asks first.
    screen.goToRow(0);
    screen.session().setMemberRow(0);
    harness.prompts().answers.push_back(true);
    harness.control<QPushButton>("ReplaceBut")->click();
    ASSERT_EQ(harness.prompts().questions.size(), 1);
    EXPECT_EQ(harness.prompts().questions.front(), "Replace \"\" with \"Player03, Sam\" ?");
    EXPECT_EQ(panel(0)->pnme->text(), "Player03, Sam");
}

// A plus index and a plus handicap typed on a row as golfers write them, "+2.1" in Index and "+3" in Hdcp: kept as
// the plus values -2.1 and -3, where the boxes refused the "+" before (and the index was read as 2.1 elsewhere); one
// beyond the range is refused with the range's message and the row keeps what it had.
TEST_F(TchoofrmTest, APlusIndexAndAPlusHandicapTypedOnARowAreKeptAsPlusValues)
{
    mainEvent(1);
    ASSERT_TRUE(run(harness.database(), "EXECUTE PROCEDURE IPROC(?, 1, 1, 'Player01, Sam', 1, 1, NULL, NULL, 0, 0)",
                    {kFallCupDay}));
    harness.dm().commitRetaining();
    open();
    RosterPanel* row = panel(0);
    ASSERT_EQ(row->pnme->text().trimmed(), "Player01, Sam");
    const auto stored = [&](const char* column) {
        return harness.database()
            .scalar(QString("SELECT %1 FROM SCORES WHERE PLYERID = 1 AND RNDNO = 1 AND NET = 0").arg(column));
    };
    ASSERT_TRUE(replaceText(row->Cap, "+2.1"));
    ASSERT_TRUE(pressKey(row->Cap, Qt::Key_Tab));
    EXPECT_NEAR(stored("CAPDEX").toDouble(), -2.1, 1e-6);
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();

    ASSERT_TRUE(replaceText(row->Hdcp, "+3"));
    ASSERT_TRUE(pressKey(row->Hdcp, Qt::Key_Tab));
    EXPECT_EQ(stored("HDCP").toInt(), -3);
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();

    ASSERT_TRUE(replaceText(row->Hdcp, "+12"));
    ASSERT_TRUE(pressKey(row->Hdcp, Qt::Key_Tab));
    EXPECT_EQ(harness.prompts().errors, QStringList{"Hdcp: \"+12\" is not a whole number from -9 to 54."});
    EXPECT_EQ(stored("HDCP").toInt(), -3);
}

// A league night's indexes of 7.05, 7.45 and -2.05 show as Tourn Info shows them, by their decimal value with halves
// away from zero (7.1, 7.5, -2.1), where the row's box printed the binary number (7.0, 7.4 or 7.5, -2.0 or -2.1).
TEST_F(TchoofrmTest, AnIndexShowsRoundedAsEverywhereElse)
{
    mainEvent(1);
    const std::pair<double, const char*> indexes[] = {{7.05, "7.1"}, {7.45, "7.5"}, {-2.05, "-2.1"}, {8.25, "8.3"}};
    int id = 0;
    for (const auto& [index, shown] : indexes) {
        ++id;
        ASSERT_TRUE(run(harness.database(), "EXECUTE PROCEDURE IPROC(?, 1, ?, ?, 1, ?, NULL, NULL, 0, 0)",
                        {kFallCupDay, id, QString("Player%1, Sam").arg(id, 2, 10, QChar('0')), id}));
        ASSERT_TRUE(run(harness.database(), "UPDATE SCORES SET CAPDEX = ? WHERE PLYERID = ?", {index, id}));
    }
    harness.dm().commitRetaining();
    open();
    for (int slot = 0; slot < int(std::size(indexes)); ++slot) {
        SCOPED_TRACE(indexes[slot].first);
        EXPECT_EQ(panel(slot)->Cap->text(), indexes[slot].second);
    }
}

TEST_F(TchoofrmTest, ARowEditKeepsFemaleAndRestoresAMemberName)
{
    mainEvent(1, 1, 1, "HDCP_PCT_W = 2");
    Tchoofrm& screen = open();
    harness.control<QPushButton>("NewTeamBtn")->click();
    RosterPanel* row = panel(0);
    ASSERT_TRUE(row->FEM->isVisible());
    // "round/kind:FEMALE/HDCP" of every row of the entry. Index 9 on 70.24 / 120 and 71.36 / 125 (par 72).
    const auto entry = [&] {
        QStringList out;
        for (const QVariantMap& r : rows(harness.database(), "SELECT RNDNO, NET, FEMALE, HDCP FROM SCORES "
                                                             "WHERE PLYERID = 1 ORDER BY RNDNO, NET"))
            out << QString("%1/%2:%3/%4")
                       .arg(r.value("RNDNO").toInt())
                       .arg(r.value("NET").toInt())
                       .arg(r.value("FEMALE").toInt())
                       .arg(r.value("HDCP").toInt());
        return out.join(' ');
    };
    ASSERT_EQ(entry(), "1/0:0/8 1/1:0/8 1/2:0/4 2/0:0/8 2/1:0/8 2/2:0/4");
    ASSERT_EQ(row->Hdcp->text(), "8");
    row->FEM->click();
    EXPECT_EQ(entry(), "1/0:1/7 1/1:1/7 1/2:1/4 2/0:1/7 2/1:1/7 2/2:1/4")
        << "the women's 90 % on every row of every round";
    EXPECT_TRUE(panel(0)->FEM->isChecked());
    EXPECT_EQ(panel(0)->Hdcp->text(), "7");

    row->pnme->setFocus();
    row->pnme->setText("Somebody, Else");
    emit row->pnme->editingFinished();
    EXPECT_EQ(harness.prompts().errors, QStringList{"Cannot change a member name! Use a Replace button."});
    EXPECT_EQ(panel(0)->pnme->text(), "Player01, Sam");
    row->pnme->setText("Player01, Sam 'Ace'");
    emit row->pnme->editingFinished();
    EXPECT_EQ(screen.session().value(0, "ZNAME").toString(), "Player01, Sam 'Ace'");
}

TEST_F(TchoofrmTest, RemoveAllPlayersAsksThroughTheAttentionDialog)
{
    mainEvent(1);
    Tchoofrm& screen = open();
    harness.control<QPushButton>("AddTeamBtn")->click();
    QStringList lines;
    harness.prompts().onModal = [&](QDialog& dialog) {
        auto& warn = static_cast<TWarnFrm&>(dialog);
        lines << warn.Label1->text() << warn.Label2->text();
        warn.OKBtn->click();
    };
    screen.session().removeAllPlayers();
    EXPECT_EQ(lines, (QStringList{"You have chosen to remove all players", "from the selected event"}));
    EXPECT_EQ(screen.session().roster().rowCount(), 0);
    EXPECT_FALSE(tournament.state.alreadyplayers);
}

TEST_F(TchoofrmTest, AverageTabAloneAndOneCourseGroup)
{
    mainEvent(1);
    tournament.state.main_avgHdcp = 1;
    open();
    auto* tabs = harness.control<QTabWidget>("PC_Rnds");
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), "Avg");
    harness.control<QPushButton>("AddTeamBtn")->click();
    EXPECT_FALSE(panel(0)->DBComboBox1->isVisible());
}

TEST_F(TchoofrmTest, SecondaryEventsHideTheMainEventColumnsAndLockNames)
{
    mainEvent(1, 1, 1, "NOTE_WALKERS = 1, SKINS = 1");
    secondaryEvent(1, 1);
    Tchoofrm& screen = open();
    harness.control<QPushButton>("AddTeamBtn")->click();
    EXPECT_TRUE(panel(0)->WKR->isVisible());
    EXPECT_TRUE(panel(0)->SK1->isVisible());
    screen.session().loadGame(1);
    EXPECT_EQ(screen.session().memberList().rowCount(), 1);
    harness.control<QPushButton>("NewTeamBtn")->click();
    ASSERT_EQ(screen.session().roster().rowCount(), 1);
    EXPECT_FALSE(panel(0)->WKR->isVisible());
    EXPECT_FALSE(panel(0)->SK1->isVisible());
    EXPECT_TRUE(panel(0)->pnme->isReadOnly());
    EXPECT_TRUE(panel(0)->Cap->isReadOnly());
    EXPECT_FALSE(harness.control<QGroupBox>("NonMemBox")->isVisible());
}

TEST_F(TchoofrmTest, RowsOfATwoTeeFieldOpenNoWindowOfTheirOwn)
{
    mainEvent(1, 2);
    Tchoofrm& screen = open();
    for (int added = 0; added < 6; ++added)
        harness.control<QPushButton>("NewTeamBtn")->click();
    ASSERT_EQ(screen.session().roster().rowCount(), 6);
    ASSERT_TRUE(panel(0)->DBComboBox1->isVisible());
    EXPECT_EQ(harness.strayWindows(), QStringList());

    screen.session().loadGame(0); // a redraw of every row
    panel(1)->DBComboBox1->setCurrentIndex(1);
    harness.control<QPushButton>("NewTeamBtn")->click();
    EXPECT_EQ(harness.strayWindows(), QStringList());
}

TEST_F(TchoofrmTest, TheMemberListShowsWholeHeadingsAndIndexesAtEveryWindowSize)
{
    mainEvent(1);
    Tchoofrm& screen = open();
    auto* list = harness.control<QTableView>("MemGrid");
    for (const QSize size : {AreaScreen::designSize(), QSize(1600, 1000), QSize(1024, 768)}) {
        screen.resize(size);
        QApplication::processEvents();
        const int index = list->columnWidth(1);
        EXPECT_GE(index, list->horizontalHeader()->sectionSizeHint(1)) << "\"Hdcp\" is cut at " << size.width();
        int widest = 0;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            widest = std::max(widest, QFontMetrics(list->font())
                                          .horizontalAdvance(list->model()->index(row, 1).data().toString()));
        EXPECT_GT(index, widest + 6) << "two-digit indexes are cut at " << size.width();
        EXPECT_LE(list->columnWidth(0) + index, GridColumnSpace(*list)) << "no sideways scrolling at " << size.width();
        EXPECT_GE(list->columnWidth(0), list->width() / 2) << "the names keep the room at " << size.width();
    }
}

// The two heading rows stand over the boxes of the roster rows, whole, at every window size: the heading is laid
// out from the first row's boxes, which the window has already scaled. The course ratings grow with the rest.
TEST_F(TchoofrmTest, TheHeadingStandsOverTheRowsBoxesAtEveryWindowSize)
{
    mainEvent(1, 2, 2, "SKINS = 1, NETSKINS = 1, IND_GRS = 1, IND_NET = 1");
    Tchoofrm& screen = open();
    harness.control<QPushButton>("AddTeamBtn")->click();
    auto* heading = harness.control<QTableWidget>("TitleGrid");
    auto* ratings = harness.control<QTabWidget>("PC_Rnds");
    ASSERT_GT(ratings->count(), 0);
    RosterPanel* row = panel(0);
    const auto leftOf = [&](const QWidget* box) { return box->mapTo(&screen, QPoint(0, 0)).x(); };
    const auto headingLeft = [&](int column) {
        return heading->mapTo(&screen, QPoint(heading->columnViewportPosition(column), 0)).x();
    };
    const int designRatingFont = ratings->widget(0)->font().pixelSize();
    for (const QSize size : {AreaScreen::designSize(), QSize(1600, 1000), QSize(1024, 768)}) {
        screen.resize(size);
        QApplication::processEvents();
        const std::pair<int, const QWidget*> columns[] = {{3, row->pnme}, {4, row->Cap}, {5, row->Hdcp},
                                                          {6, row->SK1},  {7, row->SK3}, {8, row->FLGT_TDB}};
        for (const auto& [column, box] : columns) {
            EXPECT_NEAR(headingLeft(column), leftOf(box), box->width() / 2 + 6)
                << "heading column " << column << " at " << size.width();
            EXPECT_LE(headingLeft(column), leftOf(box) + box->width() / 2)
                << "heading column " << column << " starts right of its box at " << size.width();
            EXPECT_GE(headingLeft(column) + heading->columnWidth(column), leftOf(box) + box->width() / 2)
                << "heading column " << column << " ends left of its box at " << size.width();
        }
        const QFontMetrics metrics(heading->font());
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < heading->columnCount(); ++c) {
                EXPECT_LE(metrics.horizontalAdvance(heading->item(r, c)->text().trimmed()) + 4, heading->columnWidth(c))
                    << "\"" << heading->item(r, c)->text().toStdString() << "\" is cut at " << size.width();
            }
        }
        if (size.width() == 1600) {
            EXPECT_GT(ratings->widget(0)->font().pixelSize(), designRatingFont) << "the course ratings keep their size";
        }
    }
}

// The women's allowance over the female box (and "Walk" beside it) is shown whole at every window size, and stands
// over that box.
TEST_F(TchoofrmTest, TheWomensAllowanceHeadingIsShownWholeOverTheFemaleBox)
{
    mainEvent(1, 1, 1, "HDCP_PCT_W = 4");
    for (const bool walkers : {false, true}) {
        SCOPED_TRACE(walkers ? "with walkers" : "without walkers");
        if (walkers)
            run(harness.database(), "UPDATE EVENT SET NOTE_WALKERS = 1");
        harness.dm().commitRetaining();
        Tchoofrm& screen = open();
        if (screen.session().roster().rowCount() == 0)
            QTest::mouseClick(harness.control<QPushButton>("AddTeamBtn"), Qt::LeftButton);
        auto* heading = harness.control<QTableWidget>("TitleGrid");
        const RosterPanel* row = panel(0);
        ASSERT_TRUE(row->FEM->isVisible());
        for (const QSize size : {AreaScreen::designSize(), QSize(1600, 1000), QSize(1600, 961), QSize(1024, 768),
                                 QSize(1024, 709)}) {
            screen.resize(size);
            QApplication::processEvents();
            const QFontMetrics metrics(heading->font());
            // The view keeps a margin of three pixels each side of a cell's text.
            const auto shownWhole = [&](int column) {
                return metrics.horizontalAdvance(heading->item(1, column)->text()) + 6 <= heading->columnWidth(column);
            };
            const QString allowance = heading->item(1, 2)->text();
            EXPECT_TRUE(allowance.contains("80")) << allowance.toStdString();
            EXPECT_TRUE(shownWhole(2)) << "\"" << allowance.toStdString() << "\" is cut at " << size.width() << "x"
                                       << size.height();
            const int textRight = heading->mapTo(&screen, QPoint(heading->columnViewportPosition(2), 0)).x()
                                  + heading->columnWidth(2) - 3;
            const int femaleCentre = row->FEM->mapTo(&screen, row->FEM->rect().center()).x();
            EXPECT_LE(textRight - metrics.horizontalAdvance(allowance), femaleCentre) << "at " << size.width();
            EXPECT_GE(textRight, femaleCentre) << "at " << size.width();
            if (walkers) {
                EXPECT_EQ(heading->item(1, 1)->text(), "Walk");
                EXPECT_TRUE(shownWhole(1)) << "\"Walk\" is cut at " << size.width() << "x" << size.height();
            }
        }
        screen.close();
        QApplication::processEvents();
    }
}

// A secondary game's member list: its order choices (with the round score) and course filters each show their
// whole caption, side by side inside their group, at every window size.
TEST_F(TchoofrmTest, ASecondaryGamesOrderAndFilterChoicesAreShownWholeSideBySide)
{
    mainEvent(1, 4);
    run(harness.database(),
        "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
        "FLIGHTS, MULT_COURSE) VALUES (?, 1, 1, 'Fall Cup', 'Day Two Skins', 1, 2, 1, 1, 1)",
        {kFallCupDay});
    harness.dm().commitRetaining();
    Tchoofrm& screen = open();
    for (int added = 0; added < 3; ++added)
        QTest::mouseClick(harness.control<QPushButton>("NewTeamBtn"), Qt::LeftButton);
    run(harness.database(), "UPDATE SCORES SET CX0 = 71 WHERE RNDNO = 1 AND NET = 1 AND PLYERID < 90000");
    harness.dm().commitRetaining();

    // The game button's list: the second game.
    QTest::mouseClick(harness.control<QPushButton>("EventBut"), Qt::LeftButton);
    auto* games = harness.control<QMenu>("evntpop");
    ASSERT_TRUE(games->isVisible());
    ASSERT_EQ(games->actions().size(), 2);
    QTest::mouseClick(games, Qt::LeftButton, {}, games->actionGeometry(games->actions().at(1)).center());
    QApplication::processEvents();
    ASSERT_EQ(screen.session().tourn_no(), 1);

    auto* orders = harness.control<QGroupBox>("RadioGroup1");
    auto* filters = harness.control<QGroupBox>("RadioGroup2");
    ASSERT_TRUE(orders->isVisible() && filters->isVisible());
    for (const QSize size : {AreaScreen::designSize(), QSize(1600, 1000), QSize(1600, 961), QSize(1024, 768),
                             QSize(1024, 709)}) {
        screen.resize(size);
        harness.host().resize(size);
        QApplication::processEvents();
        for (QGroupBox* group : {orders, filters}) {
            QStringList captions;
            const QRadioButton* previous = nullptr;
            for (const QRadioButton* choice : group->findChildren<QRadioButton*>()) {
                if (!choice->isVisible())
                    continue;
                captions << choice->text();
                EXPECT_GE(choice->width(), choice->sizeHint().width())
                    << "\"" << choice->text().toStdString() << "\" is cut at " << size.width() << "x" << size.height();
                EXPECT_TRUE(group->rect().contains(choice->geometry()))
                    << "\"" << choice->text().toStdString() << "\" leaves its group at " << size.width();
                if (previous) {
                    EXPECT_GT(choice->x(), previous->geometry().right())
                        << "\"" << previous->text().toStdString() << "\" runs into \"" << choice->text().toStdString()
                        << "\" at " << size.width();
                }
                previous = choice;
            }
            EXPECT_EQ(captions, group == orders ? QStringList({"Name", "Hdcp", "Tee", "R1 Score"})
                                                : QStringList({"None", "One", "Two", "Three", "Four"}));
        }
    }
}

TEST_F(TchoofrmTest, AnsweringNoSilencesBothCourseQuestions)
{
    mainEvent(2, 2);
    Tchoofrm& screen = open();
    harness.control<QPushButton>("AddTeamBtn")->click();
    harness.control<QPushButton>("AddTeamBtn")->click();
    PlayersSession& s = screen.session();
    ASSERT_TRUE(s.editCourseGroup(0, 2));
    s.courseBoxLeft(0); // No
    ASSERT_EQ(harness.prompts().questions, QStringList{"Change course for all players below?"});
    ASSERT_TRUE(s.editCourseGroup(1, 2));
    s.courseBoxLeft(1);
    EXPECT_EQ(harness.prompts().questions.size(), 1);
    EXPECT_EQ(harness.database().scalar("SELECT COUNT(*) FROM SCORES WHERE NET = 1 AND RNDNO = 1 AND COURSE_GRP = 2").toInt(), 2);
}

// The course question comes from a click on another row's course box; its answer is that click's whole effect. The
// next click on a box opens that box's list and its choice lands on that row.
TEST_F(TchoofrmTest, AfterTheCourseQuestionTheNextClickOnABoxOpensItsList)
{
    mainEvent(1, 2);
    Tchoofrm& screen = open();
    for (int added = 0; added < 4; ++added)
        QTest::mouseClick(harness.control<QPushButton>("AddTeamBtn"), Qt::LeftButton);
    ASSERT_EQ(screen.session().roster().rowCount(), 4);
    harness.host().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&harness.host()));
    const auto listOpen = [&](int slot) { return panel(slot)->DBComboBox1->view()->isVisible(); };
    const auto openLists = [&] {
        QList<int> open;
        for (int slot = 0; slot < 4; ++slot)
            if (listOpen(slot))
                open << slot;
        return open;
    };
    const auto clickBox = [&](int slot) {
        QTest::mouseClick(panel(slot)->DBComboBox1, Qt::LeftButton);
        QApplication::processEvents();
    };
    // A user picks an item a moment after the list opened (a release at once only ends the opening click).
    const auto pick = [&](int slot, const QString& item) {
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QAbstractItemView* list = panel(slot)->DBComboBox1->view();
        const int row = panel(slot)->DBComboBox1->findText(item);
        const QPoint at(list->viewport()->width() / 2, list->visualRect(list->model()->index(row, 0)).center().y());
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    };
    const auto group = [&](int row) { return screen.session().value(row, "COURSE_GRP").toInt(); };

    clickBox(0);
    ASSERT_EQ(openLists(), QList<int>{0});
    pick(0, "2");
    ASSERT_EQ(group(0), 2);
    harness.prompts().answers.push_back(false);
    clickBox(1);
    ASSERT_EQ(harness.prompts().questions, QStringList{"Change course for all players below?"});
    EXPECT_EQ(openLists(), QList<int>()) << "no list opens behind or after the question";
    EXPECT_EQ(screen.session().currentRow(), 1);

    clickBox(2);
    EXPECT_EQ(openLists(), QList<int>{2});
    EXPECT_EQ(screen.session().currentRow(), 2);
    pick(2, "2");
    EXPECT_EQ(group(2), 2);
    EXPECT_EQ(group(1), 1);
    clickBox(3);
    EXPECT_EQ(openLists(), QList<int>{3});
    EXPECT_EQ(screen.session().currentRow(), 3);
    EXPECT_EQ(harness.prompts().questions.size(), 1) << "No stops the questions";
}

TEST_F(TchoofrmTest, ClosingFillsShortTeams)
{
    mainEvent(4);
    Tchoofrm& screen = open();
    harness.control<QPushButton>("NewTeamBtn")->click();
    screen.close();
    QApplication::processEvents();
    EXPECT_EQ(harness.database().scalar("SELECT COUNT(*) FROM SCORES WHERE NET = 1 AND RNDNO = 1 AND T0_TM = 1").toInt(), 4);
    EXPECT_TRUE(tournament.calls.contains("DecideWhatsEnabled"));
}

// A first player's flight letter opens "Change Flight"; its choice reaches the chosen teams in roster order.
TEST_F(TchoofrmTest, FlightLetterChangesTheFlightOfTheChosenTeams)
{
    mainEvent(2, 1, 3);
    Tchoofrm& screen = open();
    for (int team = 0; team < 3; ++team) {
        harness.control<QPushButton>("NewTeamBtn")->click();
        harness.control<QPushButton>("NewPlayBtn")->click();
    }
    ASSERT_EQ(screen.session().roster().rowCount(), 6);
    harness.prompts().onModal = [](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLabel*>("Heading")->text(), "Change Flight for team");
        dialog.findChild<QComboBox*>("DBFlght")->setEditText("b");
        dialog.findChild<QSpinBox*>("NumTms")->setValue(5); // two teams are left from the second
        dialog.findChild<QPushButton*>("OKBtn")->click();
    };
    const int secondCaptain = 2;
    emit panel(secondCaptain)->flightClicked(secondCaptain);
    EXPECT_EQ(harness.prompts().modalCount, 1);
    const auto flightOf = [this](int team) {
        return harness.database()
            .scalar("SELECT MAX(THE_FLIGHT) || MIN(THE_FLIGHT) FROM SCORES WHERE T0_TM = ?", {team})
            .toString();
    };
    EXPECT_EQ(flightOf(1), "AA");
    EXPECT_EQ(flightOf(2), "BB");
    EXPECT_EQ(flightOf(3), "BB");
    EXPECT_EQ(screen.session().value(screen.session().currentRow(), "T0_TM").toInt(), 2);
}

// "Export Players" writes round 1 of the main event whatever round is shown, and reports success only for a
// complete file.
TEST_F(TchoofrmTest, ExportPlayersWritesRoundOneAndShowsFileErrors)
{
    mainEvent(2);
    Tchoofrm& screen = open();
    ASSERT_FALSE(screen.exportAction->isEnabled()) << "nothing to export yet";
    harness.control<QPushButton>("NewTeamBtn")->click();
    harness.control<QPushButton>("NewPlayBtn")->click();
    harness.control<QPushButton>("AddTeamBtn")->click();
    run(harness.database(), "UPDATE SCORES SET CAPDEX = 12.3 WHERE PLYERID = 1");
    run(harness.database(), "UPDATE SCORES SET CAPDEX = NULL WHERE PLYERID = 2");
    run(harness.database(), "UPDATE PLAYERS SET MEMBER = '=A7' WHERE ID = 2");
    harness.dm().commitRetaining();
    screen.session().selectTab(2);
    ASSERT_TRUE(screen.exportAction->isEnabled());

    QTemporaryDir folder;
    const QString path = folder.filePath("player.csv");
    harness.prompts().files.push_back(path);
    screen.exportAction->trigger();
    ASSERT_EQ(harness.prompts().saveRequests.size(), 1);
    EXPECT_EQ(harness.prompts().saveRequests[0].title, "Export Player File");
    EXPECT_EQ(harness.prompts().saveRequests[0].fileName, "player.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5) << "four players and the final line end";
    EXPECT_EQ(lines[0], "\"1\",\"Player01\",\"Sam\",\"   12.30\",\"\"\r");
    EXPECT_EQ(lines[1], "\"1\",\"Player02\",\"Sam\",\"\",\"'=A7\"\r");
    EXPECT_TRUE(lines[2].startsWith("\"2\",\"\",")) << lines[2].toStdString();
    EXPECT_EQ(harness.prompts().shown.last(), "Playing Field file " + path + " successfully created.");

    const int shownBefore = harness.prompts().shown.size();
    harness.prompts().files.push_back(folder.filePath("missing/player.csv"));
    screen.exportAction->trigger();
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors[0].startsWith(folder.filePath("missing/player.csv")));
    EXPECT_EQ(harness.prompts().shown.size(), shownBefore + 1) << "the error, and no success message";
}

// A two-course-group team event with flights and skins, for a look at the screen.
TEST_F(TchoofrmTest, Screenshot)
{
    mainEvent(4, 2, 2, "SKINS = 1, NETSKINS = 1, TM_SKINS = 1, IND_GRS = 1, HDCP_PCT = 1");
    Tchoofrm& screen = open();
    for (int team = 0; team < 3; ++team) {
        harness.control<QPushButton>("NewTeamBtn")->click();
        for (int p = 0; p < 3; ++p)
            harness.control<QPushButton>("NewPlayBtn")->click();
    }
    harness.control<QPushButton>("AddTeamBtn")->click();
    screen.session().editCourseGroup(4, 2);
    screen.goToRow(1);
    EXPECT_EQ(harness.control<QTableWidget>("TitleGrid")->item(1, 2)->text(), "Skins");
    EXPECT_EQ(harness.control<QTabWidget>("PC_Rnds")->count(), 2);
    EXPECT_FALSE(harness.savePng("players_team_event").isEmpty());
}

// A team draw greys the flight items until the field is loaded again; Back and Players again load it, and then a
// two-round main event of two flights with a side game offers "Flight by Hdcp" and "Flight by Score" (captioned by
// its round) once more.
TEST_F(TchoofrmTest, FlightingIsOfferedAgainWhenPlayersReopensAfterATeamDraw)
{
    mainEvent(2, 1, 2, "BLIND = 2");
    secondaryEvent(1, 1);
    open();
    ASSERT_TRUE(clickArrowsTo(harness.control<QSpinBox>("BlankSpin"), 8));
    ASSERT_TRUE(clickOn(harness.control<QPushButton>("BlindNon")));
    ASSERT_EQ(harness.database().scalar("SELECT COUNT(*) FROM SCORES WHERE RNDNO = 1 AND NET = 1").toInt(), 8);

    const auto options = [&] {
        EXPECT_TRUE(clickOn(harness.control<QPushButton>("OptBut")));
        return harness.control<QMenu>("optpop");
    };
    const auto enabled = [](QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions())
            if (action->text().startsWith(text))
                return action->isEnabled();
        ADD_FAILURE() << "no item " << text.toStdString();
        return false;
    };
    QMenu* menu = options();
    ASSERT_TRUE(chooseFromMenu(menu, "Team Draw"));
    harness.prompts().answers.push_back(true);
    QMenu* draws = nullptr;
    for (QAction* action : menu->actions())
        if (action->menu() && action->text() == "Team Draw")
            draws = action->menu();
    // The submenu opens as the pointer rests on its item.
    constexpr int kSubmenuShown = 5000;
    ASSERT_TRUE(draws && QTest::qWaitFor([draws] { return draws->isVisible(); }, kSubmenuShown));
    ASSERT_TRUE(chooseFromMenu(draws, "Grouped Players Snaked"));
    EXPECT_EQ(harness.prompts().questions, QStringList{"Draw teams now?"});
    EXPECT_EQ(harness.database().scalar("SELECT BLIND FROM EVENT WHERE TOURN_NO = 0").toInt(), 1);
    menu = options();
    EXPECT_FALSE(enabled(menu, "Flight by Hdcp")) << "right after the draw";
    menu->close();

    ASSERT_TRUE(clickOn(harness.control<QPushButton>("ExtBut")));
    settle();
    open();
    menu = options();
    EXPECT_TRUE(enabled(menu, "Flight by Hdcp"));
    EXPECT_TRUE(enabled(menu, "Flight by Round")) << "\"Flight by Score\" of a two-round game";
    harness.savePng("players-options-after-a-team-draw");
    menu->close();
}

// A game's name longer than the game button at 1024x768 shows from its start, shortened in its middle with "…" so
// that it never runs past the button's edges, the whole name in the button's tooltip; the wider window shows more of
// it, and a name that fits shows whole with no tooltip.
TEST_F(TchoofrmTest, ALongGameNameOnTheGameButtonIsShortenedWithAnEllipsisAndWholeInItsTooltip)
{
    const QString whole = "Winter Cup Day (Seniors & Ladies)";
    mainEvent(1);
    secondaryEvent(1, 1);
    run(harness.database(), "UPDATE EVENT SET GM_NAME = ? WHERE TOURN_NO = 0", {whole});
    harness.dm().commitRetaining();
    Tchoofrm& screen = open();
    auto* gameButton = harness.control<QPushButton>("EventBut");
    // The room the button gives its caption: its width less the style's margins and frame on each side.
    const auto room = [gameButton] {
        const int margin = gameButton->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, gameButton) +
                           gameButton->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, gameButton);
        return gameButton->width() - 2 * margin;
    };
    QString narrow;
    for (const QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        harness.host().resize(size);
        screen.resize(size);
        QApplication::processEvents();
        const QString shown = shownCaption(gameButton->text());
        EXPECT_LE(gameButton->fontMetrics().horizontalAdvance(shown), room()) << shown.toStdString();
        if (shown != whole) {
            EXPECT_TRUE(shown.startsWith("Winter") && shown.contains(QChar(0x2026))) << shown.toStdString();
            EXPECT_EQ(gameButton->toolTip(), whole);
        }
        if (size.width() == 1024) {
            narrow = shown;
            EXPECT_NE(shown, whole) << "the name is wider than the button at 1024x768";
            harness.savePng("players-long-game-name-1024");
        } else {
            EXPECT_GT(shown.size(), narrow.size()) << "the wider window shows more of the name";
            harness.savePng("players-long-game-name-1600");
        }
    }
    ASSERT_TRUE(clickOn(gameButton));
    ASSERT_TRUE(chooseFromMenu(harness.control<QMenu>("evntpop"), "Game 1"));
    settle();
    EXPECT_EQ(shownCaption(gameButton->text()), "Game 1");
    EXPECT_TRUE(gameButton->toolTip().isEmpty());
}

// Game names as they were typed, an '&' and markup in them, on the game button, in its list of games and in the
// list of secondary events to remove, and in the question the removal asks: on a button or a menu item a lone '&'
// would be taken for the mark of a shortcut letter and not be shown.
TEST_F(TchoofrmTest, GameNamesHoldingAnAmpersandShowAsTypedOnTheGameButtonAndInItsMenus)
{
    const QString mainName = "Smith &amp; Jones <b>Cup</b>";
    const QString secondName = "Bo & Co";
    mainEvent(1);
    secondaryEvent(1, 1);
    run(harness.database(), "UPDATE EVENT SET GM_NAME = ? WHERE TOURN_NO = 0", {mainName});
    run(harness.database(), "UPDATE EVENT SET GM_NAME = ? WHERE TOURN_NO = 1", {secondName});
    harness.dm().commitRetaining();
    Tchoofrm& screen = open();
    auto* gameButton = harness.control<QPushButton>("EventBut");
    // Longer than the button, the name shows cut with "…" from its start, whole in the tooltip, as typed in both.
    const QString shown = shownCaption(gameButton->text());
    EXPECT_TRUE(shown.endsWith("<b>Cup</b>") && mainName.startsWith(shown.section(QChar(0x2026), 0, 0)))
        << shown.toStdString();
    EXPECT_EQ(QTextDocumentFragment::fromHtml(gameButton->toolTip()).toPlainText(), mainName);

    ASSERT_TRUE(clickOn(gameButton));
    auto* games = harness.control<QMenu>("evntpop");
    ASSERT_TRUE(games->isVisible());
    QStringList listed;
    for (const QAction* game : games->actions())
        listed << shownCaption(game->text());
    EXPECT_EQ(listed, (QStringList{mainName, secondName}));
    ASSERT_TRUE(chooseFromMenu(games, secondName));
    settle();
    EXPECT_EQ(screen.session().tourn_no(), 1);
    EXPECT_EQ(shownCaption(gameButton->text()), secondName);
    ASSERT_TRUE(clickOn(gameButton));
    ASSERT_TRUE(chooseFromMenu(games, mainName));
    settle();
    ASSERT_EQ(screen.session().tourn_no(), 0);

    QStringList asked;
    harness.prompts().onModal = [&](QDialog& dialog) {
        auto& warn = static_cast<TWarnFrm&>(dialog);
        asked << warn.Label1->text() << warn.Label2->text();
        warn.CancelBtn->click();
    };
    ASSERT_TRUE(clickOn(harness.control<QPushButton>("OptBut")));
    auto* options = harness.control<QMenu>("optpop");
    ASSERT_TRUE(chooseFromMenu(options, "Remove Secondary Events"));
    QMenu* removal = nullptr;
    for (QAction* action : options->actions())
        if (action->menu() && action->text() == "Remove Secondary Events")
            removal = action->menu();
    // The submenu opens as the pointer rests on its item.
    constexpr int kSubmenuShown = 5000;
    ASSERT_TRUE(removal && QTest::qWaitFor([removal] { return removal->isVisible(); }, kSubmenuShown));
    ASSERT_TRUE(chooseFromMenu(removal, secondName));
    settle();
    EXPECT_EQ(asked, (QStringList{"You have chosen to remove", "the secondary event   \"Bo & Co\""}));
    EXPECT_EQ(harness.database().scalar("SELECT GM_NAME FROM EVENT WHERE TOURN_NO = 1").toString(), secondName)
        << "the removal was not confirmed";
}

// Three members chosen together in the member list (a click on the first, Shift+Down twice) and one click on "<< Add
// Captain": all three are entered in the list's order, the first captaining a team of two that the second fills,
// the third captaining the next. The tee box beside the list names whose it is, and a click on another of its lines
// changes nothing.
// Members chosen one by one with Ctrl+click (Player01, then Player03 and Player05) are all added by one click on
// "<< Add Captain", in the list's order; before, each Ctrl+click left only the member clicked chosen.
TEST_F(TchoofrmTest, MembersChosenWithCtrlClickAreAllAddedByOneClick)
{
    mainEvent(1);
    open();
    auto* members = harness.control<QTableView>("MemGrid");
    ASSERT_EQ(members->model()->rowCount(), 12);
    const auto rowCentre = [&](int row) { return members->visualRect(members->model()->index(row, 0)).center(); };
    ASSERT_TRUE(clickOn(members->viewport(), rowCentre(0)));
    ASSERT_TRUE(clickWith(Qt::ControlModifier, members->viewport(), rowCentre(2)));
    ASSERT_TRUE(clickWith(Qt::ControlModifier, members->viewport(), rowCentre(4)));
    EXPECT_EQ(members->selectionModel()->selectedRows().size(), 3);
    ASSERT_TRUE(clickOn(harness.control<QPushButton>("NewTeamBtn")));
    QList<int> added;
    for (const QVariantMap& r : rows(harness.database(), "SELECT PLYERID FROM SCORES WHERE RNDNO = 1 AND NET = 1 "
                                                         "AND PLYERID > 0 ORDER BY T0_TM, T0_CP"))
        added << r["PLYERID"].toInt();
    EXPECT_EQ(added, (QList<int>{1, 3, 5}));
}

// Twenty players, more rows than the roster shows: the mouse wheel turned over the rows (over a name box) scrolls
// them down, and back up.
TEST_F(TchoofrmTest, TheMouseWheelOverTheRosterScrollsIt)
{
    mainEvent(1);
    for (int id = 13; id <= 20; ++id)
        run(harness.database(), "INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (?, ?, 'M', 0, ?, 0)",
            {id, QString("Player%1, Sam").arg(id, 2, 10, QChar('0')), 8.0 + id});
    for (int id = 1; id <= 20; ++id)
        ASSERT_TRUE(run(harness.database(), "EXECUTE PROCEDURE IPROC(?, 1, ?, ?, 1, ?, NULL, NULL, 0, 0)",
                        {kFallCupDay, id, QString("Player%1, Sam").arg(id, 2, 10, QChar('0')), id}));
    harness.dm().commitRetaining();
    open();
    auto* scroll = harness.control<QScrollBar>("RosterScroll");
    ASSERT_GT(scroll->maximum(), 0) << "more rows than shown";
    const QString first = panel(0)->pnme->text();
    ASSERT_TRUE(turnWheel(panel(1)->pnme, -1));
    EXPECT_GT(scroll->value(), 0);
    EXPECT_NE(panel(0)->pnme->text(), first) << "the rows moved up";
    ASSERT_TRUE(turnWheel(panel(1)->pnme, 1));
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_EQ(panel(0)->pnme->text(), first);
}

TEST_F(TchoofrmTest, SeveralChosenMembersAreAddedInOrderByOneClick)
{
    mainEvent(2, 2);
    Tchoofrm& screen = open();
    auto* members = harness.control<QTableView>("MemGrid");
    ASSERT_EQ(members->model()->rowCount(), 12);
    ASSERT_TRUE(clickOn(members->viewport(), members->visualRect(members->model()->index(0, 0)).center()));
    ASSERT_TRUE(pressKey(members, Qt::Key_Down, Qt::ShiftModifier));
    ASSERT_TRUE(pressKey(members, Qt::Key_Down, Qt::ShiftModifier));
    ASSERT_TRUE(clickOn(harness.control<QPushButton>("NewTeamBtn")));

    ASSERT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    const auto entries = rows(harness.database(), "SELECT PLYERID, T0_TM, T0_CP FROM SCORES WHERE RNDNO = 1 AND NET = 1 "
                                                  "ORDER BY T0_TM, T0_CP");
    ASSERT_EQ(entries.size(), 3);
    const std::vector<std::array<int, 3>> expected{{1, 1, 1}, {2, 1, 10}, {3, 2, 1}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((std::array<int, 3>{entries[i]["PLYERID"].toInt(), entries[i]["T0_TM"].toInt(),
                                      entries[i]["T0_CP"].toInt()}),
                  expected[std::size_t(i)])
            << "entry " << i;
    EXPECT_EQ(members->model()->rowCount(), 9);

    // The tee box list marks the current entry's group, under a caption that names him.
    auto* caption = harness.control<QLabel>("TeeBoxOf");
    EXPECT_EQ(caption->text(), "Tee box of " + screen.session().rosterName(screen.session().currentRow()).trimmed());
    EXPECT_TRUE(caption->text().startsWith("Tee box of Player03"));
    auto* tabs = harness.control<QTabWidget>("PC_Rnds");
    auto* list = qobject_cast<QListWidget*>(tabs->currentWidget());
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->count(), 2);
    const QList<QListWidgetItem*> marked = list->selectedItems();
    ASSERT_EQ(marked.size(), 1);
    const QRect other = list->visualItemRect(list->item(list->row(marked[0]) == 0 ? 1 : 0)) & list->viewport()->rect();
    ASSERT_FALSE(other.isEmpty()) << "the other line is in sight";
    ASSERT_TRUE(clickOn(list->viewport(), other.center()));
    EXPECT_EQ(list->selectedItems(), marked) << "the list shows the tee box, it chooses none";
    harness.savePng("players-several-members-added");
}

// The 24-player, four-round field of four-player teams with side games and cards posted, its men at 95 % and its
// women at 90 %, made the current tournament.
void makeFourRoundField(ScreenHarness& harness, FakeCurrentTournament& tournament, const TournamentKey& key)
{
    QString error;
    handicap_club::Builder build(harness.database(), &error);
    ASSERT_TRUE(build.club(60, key.plyfld)) << error.toStdString();
    ASSERT_TRUE(build.field(key, {24}, 60)) << error.toStdString();
    tournament.state.plyfld = key.plyfld;
    tournament.state.plyfldno = key.plyfldno;
    tournament.state.main_rnds = handicap_club::kRounds;
    tournament.state.main_ppt = 4;
    tournament.state.menAllowance = 1;
    tournament.state.womenAllowance = 2;
    harness.context().setCurrentTournament(&tournament);
}

// The men's allowance of a four-round field of four-player teams with pairs and singles side games, cards posted,
// changed from 95 % to full, then "Recalc HDCPs" clicked and answered Yes: every man's cards are scored again with
// his new handicap, and each team of each game is scored once per round, not once for each of its players. A team
// row is written once (the carry of an earlier round's totals into it is not written apart from its scoring) and a
// player's row takes its teams' standings once, not again for every earlier round of theirs the command scores.
TEST(RecalcHdcps, AnAllowanceChangeScoresEachTeamOncePerRound)
{
    ScreenHarness harness;
    FakeCurrentTournament tournament;
    const TournamentKey key{QDate(2026, 9, 12), 1};
    ASSERT_NO_FATAL_FAILURE(makeFourRoundField(harness, tournament, key));
    // Each scoring of a team writes its row with DUMMY 0; carries and copies are bookkeeping (DUMMY 1), and the
    // course group that follows a player who changes groups is no scoring.
    run(harness.database(), "CREATE TABLE TEAM_SCORED (RNDNO INTEGER, T0 INTEGER, T1 INTEGER, T2 INTEGER)");
    harness.dm().commitRetaining();
    run(harness.database(), "CREATE TRIGGER TEAM_SCORED_NOTE FOR SCORES AFTER UPDATE AS BEGIN "
                            "IF (NEW.PLYERID = -99 AND NEW.DUMMY = 0 AND NEW.COURSE_GRP IS NOT DISTINCT FROM "
                            "OLD.COURSE_GRP) THEN "
                            "INSERT INTO TEAM_SCORED VALUES (NEW.RNDNO, NEW.T0_TM, NEW.T1_TM, NEW.T2_TM); END");
    // Every write of a team row (its scoring, a carry of the round before's cumulative totals; the course group aside,
    // as above), and every write of a player row that changes its standing (only the copy of its team's does).
    run(harness.database(), "CREATE TABLE ROW_KEPT (PLYERID INTEGER, RNDNO INTEGER, NET INTEGER, T0 INTEGER, "
                            "T1 INTEGER, T2 INTEGER)");
    harness.dm().commitRetaining();
    QStringList standing;
    for (const char* column : {"CX", "FX", "BX", "RPX", "RP_FX", "RP_BX"})
        for (int game = 0; game <= 2; ++game)
            standing << QString("NEW.%1%2 IS DISTINCT FROM OLD.%1%2").arg(column).arg(game);
    run(harness.database(), QString("CREATE TRIGGER ROW_KEPT_NOTE FOR SCORES AFTER UPDATE AS BEGIN "
                                    "IF ((NEW.PLYERID = -99 AND NEW.COURSE_GRP IS NOT DISTINCT FROM "
                                    "OLD.COURSE_GRP) OR (NEW.PLYERID <> -99 AND (%1))) THEN "
                                    "INSERT INTO ROW_KEPT VALUES (NEW.PLYERID, NEW.RNDNO, NEW.NET, NEW.T0_TM, "
                                    "NEW.T1_TM, NEW.T2_TM); END")
                                .arg(standing.join(" OR ")));
    run(harness.database(), "UPDATE EVENT SET HDCP_PCT = 0 WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = 0",
        key.bindValues());
    harness.dm().commitRetaining();
    const QVariant menBefore = harness.database().scalar("SELECT SUM(HDCP) FROM SCORES WHERE NET = 1 AND FEMALE = 0");

    harness.open<Tchoofrm>();
    harness.prompts().answers.push_back(true);
    ASSERT_TRUE(clickOn(harness.control<QPushButton>("RecalcBut")));
    ASSERT_EQ(harness.prompts().questions, QStringList{"Recalculate HDCP from INDEX for all players?"});
    ASSERT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();

    EXPECT_NE(harness.database().scalar("SELECT SUM(HDCP) FROM SCORES WHERE NET = 1 AND FEMALE = 0"), menBefore)
        << "the men play off full handicaps now";
    EXPECT_GT(harness.database().scalar("SELECT COUNT(*) FROM TEAM_SCORED").toInt(), 0);
    const auto again = rows(harness.database(), "SELECT RNDNO, T0, T1, T2, COUNT(*) AS TIMES FROM TEAM_SCORED "
                                                "GROUP BY RNDNO, T0, T1, T2 HAVING COUNT(*) > 1");
    const auto number = [](const QVariant& team) {
        return team.isNull() ? std::string("-") : team.toString().toStdString();
    };
    for (const QVariantMap& team : again)
        ADD_FAILURE() << "round " << team["RNDNO"].toInt() << ", team (games 0/1/2) " << number(team["T0"]) << "/"
                      << number(team["T1"]) << "/" << number(team["T2"]) << " scored " << team["TIMES"].toInt()
                      << " times";

    EXPECT_GT(harness.database().scalar("SELECT COUNT(*) FROM ROW_KEPT").toInt(), 0);
    const auto kept = rows(harness.database(), "SELECT PLYERID, RNDNO, NET, T0, T1, T2, COUNT(*) AS TIMES "
                                               "FROM ROW_KEPT GROUP BY PLYERID, RNDNO, NET, T0, T1, T2 "
                                               "HAVING COUNT(*) > 1");
    for (const QVariantMap& row : kept)
        ADD_FAILURE() << "round " << row["RNDNO"].toInt() << ", row of " << row["PLYERID"].toInt() << " (kind "
                      << row["NET"].toInt() << ", teams " << number(row["T0"]) << "/" << number(row["T1"]) << "/"
                      << number(row["T2"]) << ") written " << row["TIMES"].toInt() << " times";

    // The singles game plays rounds 2 and 4 on gross balls alone: a new handicap leaves its teams as they are, and
    // they are scored again only for the player whose course group moves in round 3 (his rows are settled by index
    // writes, which may move it again). Their cumulative totals follow the round before all the same.
    const auto grossSingles = rows(harness.database(), "SELECT DISTINCT T2 FROM TEAM_SCORED WHERE T2 IS NOT NULL "
                                                       "AND RNDNO IN (2, 4)");
    const QVariant groupChanger = harness.database().scalar("SELECT T2_TM FROM SCORES WHERE PLYFLD = ? AND "
                                                            "PLYFLDNO = ? AND RNDNO = 3 AND NET = 1 AND T0_TM = 2 "
                                                            "AND T0_CP = 10", key.bindValues());
    ASSERT_FALSE(groupChanger.isNull());
    ASSERT_EQ(grossSingles.size(), 1u);
    EXPECT_EQ(grossSingles[0]["T2"], groupChanger);
}

// The men's allowance chosen in "%Men" on a four-round field of four-player teams with side games and cards posted,
// Yes: the progress line counts the entries, then goes on counting the rounds whose teams are scored (where it stood
// at the last entry while they were), and the window that shows it is painted at each stage's start and end; the
// screen then settles with the new handicaps in its rows.
TEST(RecalcHdcps, AnAllowanceChosenOnTheScreenCountsItsWorkToTheEndAndTheRowsShowTheNewHandicaps)
{
    ScreenHarness harness;
    handicap_club::AllowanceSavingTournament tournament(harness.dm());
    const TournamentKey key{QDate(2026, 9, 12), 1};
    ASSERT_NO_FATAL_FAILURE(makeFourRoundField(harness, tournament, key));
    installWidgetPrompts();
    const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); });
    harness.prompts().questionsOnScreen = true;

    // The main window's progress line: the texts it was painted with.
    QLabel line;
    line.resize(400, 20);
    line.show();
    QStringList painted;
    struct PaintWatch : QObject
    {
        QLabel& label;
        QStringList& texts;
        PaintWatch(QLabel& l, QStringList& t) : label(l), texts(t) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && (texts.isEmpty() || texts.last() != label.text()))
                texts << label.text();
            return false;
        }
    } watch(line, painted);
    line.installEventFilter(&watch);
    RegisterProgressLine(&line, [&](const QString& text, int, int) { line.setText(text); });
    const auto unregister = qScopeGuard([] { RegisterProgressLine(nullptr, {}); });

    Tchoofrm& screen = harness.open<Tchoofrm>();
    ASSERT_TRUE(bringToFront(&screen));
    const auto shownHandicaps = [&] {
        std::vector<std::pair<int, QString>> shown; // (player, the handicap his row shows)
        for (int slot = 0; slot < 16; ++slot) {
            const int row = screen.topRow() + slot;
            if (row < screen.session().roster().rowCount())
                shown.emplace_back(screen.session().entryAt(row).plyerid,
                                   harness.control<QLineEdit>(QString("Hdcp_%1").arg(slot))->text());
        }
        return shown;
    };
    const auto before = shownHandicaps();
    ASSERT_EQ(before.size(), 16u);

    EXPECT_EQ(answerQuestion([&] { EXPECT_TRUE(choose(harness.control<QComboBox>("CapCombo"), "Full")); }, "Yes"),
              "Recalculate HDCP from INDEX for all players?");
    ASSERT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    ASSERT_TRUE(tournament.saveError.isEmpty()) << tournament.saveError.toStdString();
    settle();

    const int entries = harness.database()
                            .scalar("SELECT COUNT(*) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = 1 AND "
                                    "NET = 1 AND PLYERID <> -99 AND CAPDEX IS NOT NULL",
                                    key.bindValues())
                            .toInt();
    for (const QString& stage : {progressText("Recalculating handicaps", 0, entries),
                                 progressText("Recalculating handicaps", entries, entries),
                                 progressText("Scoring teams", 0, handicap_club::kRounds),
                                 progressText("Scoring teams", handicap_club::kRounds, handicap_club::kRounds)})
        EXPECT_TRUE(painted.contains(stage)) << stage.toStdString() << " was not painted; painted: "
                                             << painted.join(" | ").toStdString();
    EXPECT_EQ(line.text(), QString()) << "the line goes when the command ends";

    const auto after = shownHandicaps();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after, before) << "the men play off full handicaps now";
    for (const auto& [plyerid, shown] : after)
        EXPECT_EQ(shown, handicapText(harness.database().scalar("SELECT HDCP FROM SCORES WHERE PLYFLD = ? AND "
                                                                "PLYFLDNO = ? AND PLYERID = ? AND RNDNO = 1 AND "
                                                                "NET = 1",
                                                                key.bindValues() << plyerid)))
            << "the row of player " << plyerid;
}

// A player of the 24-player, four-round field withdrawn from round 2 on (his rows of rounds 2 to 4 carry the mark), a
// row further down clicked, then the men's allowance chosen: the recalculation leaves his rows marked, the screen
// reloaded after it still says "WD R2" on his row alone, from the first of his marked rounds, and the row clicked is
// still the current one with the buttons of its entry.
TEST(RecalcHdcps, AWithdrawalAndTheRowClickedStayAfterAnAllowanceChange)
{
    ScreenHarness harness;
    handicap_club::AllowanceSavingTournament tournament(harness.dm());
    const TournamentKey key{QDate(2026, 9, 12), 1};
    ASSERT_NO_FATAL_FAILURE(makeFourRoundField(harness, tournament, key));
    installWidgetPrompts();
    const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); });
    harness.prompts().questionsOnScreen = true;
    Tchoofrm& screen = harness.open<Tchoofrm>();
    ASSERT_TRUE(bringToFront(&screen));
    const PlayersSession& session = screen.session();
    const auto panelOf = [&](const QString& name) -> RosterPanel* {
        for (auto* panel : screen.findChildren<RosterPanel*>())
            if (panel->isVisible() && panel->pnme->text().trimmed() == name)
                return panel;
        ADD_FAILURE() << "no row of " << name.toStdString();
        return nullptr;
    };
    // The buttons that follow the current entry, as the screen shows them.
    const auto rowButtons = [&] {
        QStringList enabled;
        for (const char* name : {"TeamUpBut", "TeamDnBut", "playerUpBut", "playerDnBut", "RemPlayBtn", "RemTeamBtn",
                                 "AddPlayBtn", "NewPlayBtn"})
            if (harness.control<QAbstractButton>(name)->isEnabled())
                enabled << name;
        return enabled;
    };
    const auto withdrawnRows = [&] {
        QStringList names;
        for (auto* panel : screen.findChildren<RosterPanel*>())
            if (panel->isVisible() && panel->posi->isVisible() && panel->posi->text().startsWith("WD"))
                names << panel->pnme->text().trimmed() + ": " + panel->posi->text();
        names.sort();
        return names;
    };

    // His cards of rounds 2 to 4 are not posted: a player withdraws from a round he has no score in.
    const QString leaving = session.rosterName(2);
    const int leavingId = session.entryAt(2).plyerid;
    QStringList noHoles;
    for (int h = 1; h <= 18; ++h)
        noHoles << QString("H_%1 = NULL").arg(h);
    ASSERT_TRUE(harness.database().exec(QString("UPDATE SCORES SET %1, DUMMY = 0 WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                                "AND PLYERID = ? AND RNDNO >= 2 AND NET = 0")
                                            .arg(noHoles.join(", ")),
                                        key.bindValues() << leavingId))
        << harness.database().lastError().toStdString();
    ASSERT_TRUE(clickOn(panelOf(leaving)->pnme));
    ASSERT_TRUE(clickOn(harness.control<QPushButton>("OptBut")));
    answerQuestion([&] { chooseFromMenu(screen.optionsMenu(), "Withdraw from round 2 on"); }, "Yes");
    ASSERT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    const auto markedRounds = [&] {
        return harness.database()
            .scalar("SELECT COUNT(*) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? AND NET = 0 "
                    "AND CX0 = 9998 AND CH_TOT IS NULL",
                    key.bindValues() << leavingId)
            .toInt();
    };
    ASSERT_EQ(markedRounds(), handicap_club::kRounds - 1) << "his rows of rounds 2 to 4 carry the mark";
    const QStringList marked = withdrawnRows();
    ASSERT_TRUE(marked.contains(leaving + ": WD R2")) << marked.join(" | ").toStdString();

    const QString clicked = session.rosterName(6);
    ASSERT_TRUE(clickOn(panelOf(clicked)->pnme));
    const int clickedId = session.entryAt(session.currentRow()).plyerid;
    const QStringList buttons = rowButtons();
    EXPECT_EQ(answerQuestion([&] { EXPECT_TRUE(choose(harness.control<QComboBox>("CapCombo"), "Full")); }, "Yes"),
              "Recalculate HDCP from INDEX for all players?");
    ASSERT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    settle();

    EXPECT_EQ(markedRounds(), handicap_club::kRounds - 1) << "the recalculation keeps his withdrawal";
    EXPECT_EQ(withdrawnRows(), marked);
    EXPECT_EQ(session.entryAt(session.currentRow()).plyerid, clickedId);
    EXPECT_EQ(session.rosterName(session.currentRow()), clicked);
    EXPECT_EQ(rowButtons(), buttons);
}

// "Recalc HDCPs" and "Refresh Member Indexes." show how far they have got: the main window's line counts the entries
// up to the last and goes when the command ends. The line is the only sign of the work: the "Processing" status
// window, which would stand beside it over the screen, never shows meanwhile.
TEST_F(TchoofrmTest, TheHandicapCommandsCountTheirEntriesInTheProgressLineAlone)
{
    mainEvent(1);
    for (int id = 1; id <= 3; ++id)
        run(harness.database(), "EXECUTE PROCEDURE IPROC(?, 1, ?, ?, 1, ?, NULL, NULL, 0, 0)",
            {kFallCupDay, id, QString("Player%1, Sam").arg(id, 2, 10, QChar('0')), id});
    harness.dm().commitRetaining();
    QObject mainWindow;
    QStringList lines;
    QStringList statusShown;
    RegisterProgressLine(&mainWindow, [&](const QString& text, int, int) { lines << text; });
    RegisterStatusWindow(&mainWindow, {{}, [&] { statusShown << (lines.isEmpty() ? "before the line" : lines.last()); }, {}});
    const auto unregister = qScopeGuard([] {
        RegisterProgressLine(nullptr, {});
        RegisterStatusWindow(nullptr, {});
    });
    open();

    struct Case
    {
        const char* command;
        std::function<bool()> click;
        QString question;
        QString line;
    };
    const std::vector<Case> cases{
        {"Recalc HDCPs", [&] { return clickOn(harness.control<QPushButton>("RecalcBut")); },
         "Recalculate HDCP from INDEX for all players?", "Recalculating handicaps"},
        {"Refresh Member Indexes.",
         [&] {
             return clickOn(harness.control<QPushButton>("OptBut"))
                 && chooseFromMenu(harness.control<QMenu>("optpop"), "Refresh Member Indexes.");
         },
         "Refresh current INDEX for all member players?", "Refreshing indexes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        lines.clear();
        statusShown.clear();
        harness.prompts().questions.clear();
        harness.prompts().answers.push_back(true);
        EXPECT_TRUE(c.click());
        EXPECT_EQ(harness.prompts().questions, QStringList{c.question});
        ASSERT_GE(lines.size(), 3);
        EXPECT_TRUE(lines.first().startsWith(c.line + QString("\u2026 0 of "))) << lines.first().toStdString();
        EXPECT_EQ(lines[lines.size() - 2], c.line + QString("\u2026 3 of 3"));
        EXPECT_EQ(lines.last(), QString()) << "the line goes with the command";
        EXPECT_EQ(statusShown, QStringList()) << "the status window showed beside the line";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}


// A four-person scramble (ScrambleField.h) whose team 1 handed in its card as a total only, 70, posted in score
// entry's totals-only mode (no hole scores). Smith, its captain, moves from the middle tees (group 2) to the back
// tees (group 1) on the Players screen: his course box clicked and "1" picked. His handicap goes from 12 to 16, and the team's with it from 15 to 16, its total staying 70.
TEST(PlayersOfATotalsOnlyTeam, ACourseGroupChangeGivesTheTeamItsNewHandicap)
{
    ScreenHarness harness;
    FakeCurrentTournament tournament;
    TestDatabase& db = harness.database();
    ASSERT_TRUE(scramble::buildScrambleField(db));
    for (const int total : {71, 70})
        ASSERT_TRUE(run(db, "EXECUTE PROCEDURE CLRPROC(?, ?, -99, 1, 1, 0, NULL, NULL, ?, NULL, -1)",
                        {kPf, kPfn, total}));
    harness.dm().commitRetaining();
    const auto team = [&](const char* column) {
        return db.scalar(QString("SELECT %1 FROM SCORES WHERE PLYERID = -99 AND T0_TM = 1 AND RNDNO = 1 AND NET = 0")
                             .arg(column))
            .toInt();
    };
    ASSERT_EQ(team("HDCP"), 15);
    ASSERT_EQ(team("H_TOT"), 70);
    ASSERT_EQ(db.scalar("SELECT COUNT(*) FROM SCORES WHERE PLYERID > 0 AND H_1 IS NOT NULL AND T0_TM = 1").toInt(), 0);
    tournament.state.plyfld = kPf;
    tournament.state.plyfldno = kPfn;
    tournament.state.tourn_no = 0;
    tournament.state.main_rnds = 1;
    tournament.state.main_ppt = 4;
    harness.context().setCurrentTournament(&tournament);
    harness.prompts().questionsOnScreen = true;

    Tchoofrm& screen = harness.open<Tchoofrm>();
    ASSERT_EQ(screen.session().value(0, "PLYERID").toInt(), 1) << "Smith heads the roster";
    ASSERT_TRUE(bringToFront(&screen));
    auto* smith = harness.control<RosterPanel>("Panel0");
    ASSERT_TRUE(choose(smith->DBComboBox1, QString::number(scramble::kBackGroup)));
    ASSERT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();

    EXPECT_EQ(db.scalar("SELECT HDCP FROM SCORES WHERE PLYERID = 1 AND RNDNO = 1 AND NET = 1").toInt(), 16);
    EXPECT_EQ(team("HDCP"), 16) << "(16 + 14 + 16 + 18) / 4";
    EXPECT_EQ(team("H_TOT"), 70) << "the total handed in stays";
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SCORES WHERE PLYERID = -99 AND T0_TM = 1 AND RNDNO = 1 AND "
                        "(HDCP IS DISTINCT FROM 16 OR H_TOT IS DISTINCT FROM 70)")
                  .toInt(),
              0)
        << "every row of the team";
}


// A two-round best-ball event of two-player teams: team 1 Player01 (captain) and Player02, team 2 Player03 and
// Player04. Player02's row clicked, Options, "Withdraw from round 2 on": the question says what becomes of his team,
// Yes, and his row reads "WD R2" at once. Under "1 Net Ball" his partner plays round 2 alone (only his rows carry the
// mark); under "2 Net Balls" a lone player cannot make the team's score, so the whole team withdraws. "Put back into
// round 2" brings back whom the withdrawal took.
TEST(PlayersWithdrawal, ATeamPlayerWithdrawsAsTheFormatAllowsAndHisRowSaysSo)
{
    struct Case
    {
        const char* what;
        int format;
        const char* question;
        const char* note; // the status line's once done
        QList<int> withdrawn; // the rows of round 2 marked, by player (-99 the team row)
    };
    const Case cases[] = {
        {"1 Net Ball: short-handed", 2001,
         "Withdraw Player02, Sam from round 2 on? The team plays on short-handed: Player01, Sam.",
         "Withdrawn from round 2 on: Player02, Sam", {2}},
        {"2 Net Balls: the whole team", 2005,
         "Withdraw Player02, Sam from round 2 on? The format counts more balls than the team would keep, so the whole "
         "team withdraws: Player02, Sam; Player01, Sam.",
         "Withdrawn from round 2 on: Player02, Sam; Player01, Sam", {-99, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenHarness harness;
        FakeCurrentTournament tournament;
        TestDatabase& db = harness.database();
        const FallCup cup{.game = "Best Ball", .format = c.format, .playersPerTeam = 2, .players = 4};
        ASSERT_TRUE(storeFallCup(db, cup));
        installWidgetPrompts();
        const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); });
        Tchoofrm& screen = openOnFallCup(harness, tournament, cup);
        const auto panelOf = [&](const QString& name) -> RosterPanel* {
            for (auto* panel : screen.findChildren<RosterPanel*>())
                if (panel->isVisible() && panel->pnme->text().trimmed() == name)
                    return panel;
            ADD_FAILURE() << "no row of " << name.toStdString();
            return nullptr;
        };
        RosterPanel* his = panelOf("Player02, Sam");
        ASSERT_NE(his, nullptr);
        ASSERT_TRUE(clickOn(his->pnme));
        ASSERT_EQ(screen.session().value(screen.session().currentRow(), "PLYERID").toInt(), 2);
        QStringList lines;
        RegisterProgressLine(&screen, [&lines](const QString& text, int, int) { lines << text; });
        const auto noLine = qScopeGuard([] { RegisterProgressLine(nullptr, {}); });
        ASSERT_TRUE(clickOn(harness.control<QPushButton>("OptBut")));
        const QString asked = answerQuestion(
            [&] { chooseFromMenu(screen.optionsMenu(), "Withdraw from round 2 on"); }, "Yes");
        EXPECT_EQ(asked, c.question);
        ASSERT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), c.note) << "the status line says who withdrew";

        const auto marked = [&] {
            QList<int> players;
            for (const QVariantMap& row : rows(db, "SELECT DISTINCT PLYERID FROM SCORES WHERE RNDNO = 2 AND CX0 = 9998 "
                                                   "AND CH_TOT IS NULL ORDER BY PLYERID"))
                players << row["PLYERID"].toInt();
            return players;
        };
        EXPECT_EQ(marked(), c.withdrawn);
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM SCORES WHERE RNDNO = 1 AND CX0 = 9998").toInt(), 0)
            << "round 1 as it was";
        for (const QString& name : {QString("Player01, Sam"), QString("Player02, Sam")}) {
            RosterPanel* row = panelOf(name);
            ASSERT_NE(row, nullptr);
            const bool out = c.withdrawn.contains(name == "Player01, Sam" ? 1 : 2);
            EXPECT_EQ(row->posi->isVisible() && row->posi->text() == "WD R2", out) << name.toStdString();
        }
        EXPECT_NE(panelOf("Player04, Sam")->posi->text(), "WD R2");
        harness.savePng(QString("players-team-withdrawal-%1").arg(c.format));

        his = panelOf("Player02, Sam");
        ASSERT_TRUE(clickOn(his->pnme));
        ASSERT_TRUE(clickOn(harness.control<QPushButton>("OptBut")));
        ASSERT_TRUE(chooseFromMenu(screen.optionsMenu(), "Put back into round 2"));
        EXPECT_EQ(marked(), QList<int>());
        EXPECT_NE(panelOf("Player02, Sam")->posi->text(), "WD R2");
        EXPECT_NE(panelOf("Player01, Sam")->posi->text(), "WD R2");
    }
}

// A two-round field of two-player teams in which Player01 and Player02's team posted both cards of round 1 and a
// total for round 2. "Remove Team" on its captain asks first, naming the players and the cards that go: No keeps the
// team and every card, Yes removes them. "Remove Player " on Player04, who posted a card of round 1, asks the same of
// him; Player06, who posted none, is removed without a question.
TEST(PlayersRemoval, RemovingATeamOrAPlayerWithPostedCardsAsksFirst)
{
    ScreenHarness harness;
    FakeCurrentTournament tournament;
    TestDatabase& db = harness.database();
    const FallCup cup{.game = "Best Ball", .format = 2001, .playersPerTeam = 2, .players = 6};
    ASSERT_TRUE(storeFallCup(db, cup));
    // Round 1's cards of team 1 and Player04's; team 1's round 2 as a total only.
    QStringList holes;
    for (int hole = 1; hole <= 18; ++hole)
        holes << QString("H_%1 = 4").arg(hole);
    ASSERT_TRUE(run(db, "UPDATE SCORES SET " + holes.join(", ") + ", H_OUT = 36, H_IN = 36, H_TOT = 72 WHERE RNDNO = 1 "
                        "AND NET = 0 AND PLYERID IN (1, 2, 4)"));
    ASSERT_TRUE(run(db, "UPDATE SCORES SET H_TOT = 70 WHERE RNDNO = 2 AND NET = 0 AND PLYERID = -99 AND T0_TM = 1"));
    installWidgetPrompts();
    const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); });
    Tchoofrm& screen = openOnFallCup(harness, tournament, cup);
    const auto panelOf = [&](const QString& name) -> RosterPanel* {
        for (auto* panel : screen.findChildren<RosterPanel*>())
            if (panel->pnme->isVisible() && panel->pnme->text().trimmed() == name)
                return panel;
        return nullptr;
    };
    const auto rowsOf = [&](const QString& where) {
        return db.scalar("SELECT COUNT(*) FROM SCORES WHERE " + where).toInt();
    };
    const int allRows = rowsOf("1 = 1");
    const QString teamQuestion = "Remove team 1 (Player01, Sam; Player02, Sam)? The cards posted go too: round 1 (2 "
                                 "cards), round 2 (totals).";

    ASSERT_NE(panelOf("Player01, Sam"), nullptr);
    ASSERT_TRUE(clickOn(panelOf("Player01, Sam")->pnme));
    auto* removeTeam = harness.control<QPushButton>("RemTeamBtn");
    EXPECT_EQ(answerQuestion([&] { clickOn(removeTeam); }, "No"), teamQuestion);
    EXPECT_EQ(rowsOf("1 = 1"), allRows) << "No keeps every row";
    EXPECT_NE(panelOf("Player01, Sam"), nullptr);
    EXPECT_EQ(rowsOf("T0_TM = 1 AND H_TOT IS NOT NULL"), 3);

    ASSERT_TRUE(clickOn(panelOf("Player01, Sam")->pnme));
    EXPECT_EQ(answerQuestion([&] { clickOn(removeTeam); }, "Yes"), teamQuestion);
    EXPECT_EQ(rowsOf("T0_TM = 1"), 0) << "the team and its cards are gone";
    EXPECT_EQ(panelOf("Player01, Sam"), nullptr);
    EXPECT_EQ(panelOf("Player02, Sam"), nullptr);

    auto* removePlayer = harness.control<QPushButton>("RemPlayBtn");
    ASSERT_NE(panelOf("Player04, Sam"), nullptr);
    ASSERT_TRUE(clickOn(panelOf("Player04, Sam")->pnme));
    EXPECT_EQ(answerQuestion([&] { clickOn(removePlayer); }, "No"),
              "Remove Player04, Sam? The cards posted go too: round 1 (1 card).");
    EXPECT_NE(panelOf("Player04, Sam"), nullptr);
    EXPECT_EQ(rowsOf("PLYERID = 4 AND H_TOT IS NOT NULL"), 1);
    ASSERT_TRUE(clickOn(panelOf("Player04, Sam")->pnme));
    EXPECT_EQ(answerQuestion([&] { clickOn(removePlayer); }, "Yes"),
              "Remove Player04, Sam? The cards posted go too: round 1 (1 card).");
    EXPECT_EQ(panelOf("Player04, Sam"), nullptr);
    EXPECT_EQ(rowsOf("PLYERID = 4"), 0);

    ASSERT_TRUE(clickOn(panelOf("Player06, Sam")->pnme));
    ASSERT_TRUE(clickOn(removePlayer)); // no card posted: nothing to ask
    EXPECT_EQ(rowsOf("PLYERID = 6"), 0);
    EXPECT_EQ(panelOf("Player06, Sam"), nullptr);
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
}

// A singles tournament of two rounds with the side game "Skins Game" formed from it. Player02's row clicked on the
// side game's roster: Options offers "Withdraw from round 2 on" there too (it was offered on the main event's roster
// only), and its question names the side game she leaves with the tournament. Yes marks her rows of round 2.
TEST(PlayersWithdrawal, AWithdrawalIsOfferedInASideGameAndNamesTheSideGamesLeft)
{
    ScreenHarness harness;
    FakeCurrentTournament tournament;
    TestDatabase& db = harness.database();
    const FallCup cup{.game = "Low Net", .format = 1001, .playersPerTeam = 1, .players = 3, .women = true};
    ASSERT_TRUE(storeFallCup(db, cup));
    run(db,
        "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
        "FLIGHTS, MULT_COURSE) VALUES (?, 1, 1, 'Fall Cup', 'Skins Game', 2, 1, 1, 1, 1)",
        {kFallCupDay});
    ASSERT_TRUE(run(db, "EXECUTE PROCEDURE SECPORT(?, 1, 1, 1, 1, 2)", {kFallCupDay}));
    harness.dm().commitRetaining();
    ASSERT_GT(db.scalar("SELECT COUNT(*) FROM SCORES WHERE PLYERID = 2 AND T1_TM IS NOT NULL").toInt(), 0)
        << "Player02 plays the side game";
    installWidgetPrompts();
    const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); });
    Tchoofrm& screen = openOnFallCup(harness, tournament, cup);
    ASSERT_TRUE(clickOn(harness.control<QPushButton>("EventBut")));
    ASSERT_TRUE(chooseFromMenu(harness.control<QMenu>("evntpop"), "Skins Game"));
    settle();
    ASSERT_EQ(screen.session().tourn_no(), 1);
    RosterPanel* hers = nullptr;
    for (auto* panel : screen.findChildren<RosterPanel*>())
        if (panel->isVisible() && panel->pnme->text().trimmed() == "Player02, Sam")
            hers = panel;
    ASSERT_NE(hers, nullptr);
    ASSERT_TRUE(clickOn(hers->pnme));
    ASSERT_TRUE(clickOn(harness.control<QPushButton>("OptBut")));
    const QString asked =
        answerQuestion([&] { chooseFromMenu(screen.optionsMenu(), "Withdraw from round 2 on"); }, "Yes");
    EXPECT_EQ(asked, "Withdraw Player02, Sam from round 2 on? The side games are left too: Skins Game.");
    EXPECT_GT(db.scalar(QString("SELECT COUNT(*) FROM SCORES WHERE PLYERID = 2 AND RNDNO = 2 AND CX0 = %1")
                            .arg(CUT_MARK))
                  .toInt(),
              0);
    EXPECT_EQ(db.scalar(QString("SELECT COUNT(*) FROM SCORES WHERE PLYERID = 2 AND RNDNO = 1 AND CX0 = %1")
                            .arg(CUT_MARK))
                  .toInt(),
              0)
        << "round 1 as it was";
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
}

} // namespace
