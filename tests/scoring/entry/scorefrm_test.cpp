// The score entry screen offscreen over a fresh copy of the template database.
#include "EntryFixture.h"

#include "core/database/RowModel.h"
#include "core/util/WidgetPrompts.h"
#include "core/shell/TournamentScreens.h"
#include "scoring/entry/EntryGrid.h"
#include "scoring/entry/ScoreEntryScreens.h"
#include "scoring/entry/TScorefrm.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QHeaderView>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::scoring;
using namespace pinvale::test;

namespace {

class ScoreScreen : public ::testing::Test
{
protected:
    void open(const EntryTournament& spec = {}, int startTab = 0)
    {
        ASSERT_TRUE(makeEntryTournament(harness.database(), spec));
        tournament.state = entryFields();
        harness.context().setCurrentTournament(&tournament);
        screen = &harness.open<TScorefrm>(startTab);
        ASSERT_NE(screen->session(), nullptr);
    }
    ScoreEntrySession& session() { return *screen->session(); }
    int currentPlayer() { return session().value(session().currentRow(), "PLYERID").toInt(); }
    void goTo(int player)
    {
        for (int r = 0; r < session().rows().rowCount(); ++r)
            if (session().value(r, "PLYERID").toInt() == player && session().value(r, "NET").toInt() == 0)
                return session().setCurrentRow(r);
    }
    // The screen in an active window, its questions put up as real boxes on the screen, which the test clicks.
    void openWithQuestionBoxes()
    {
        open();
        harness.host().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&harness.host()));
        installWidgetPrompts();
        harness.prompts().questionsOnScreen = true;
    }
    void TearDown() override { setPromptBackend(nullptr); }
    // The grid row of a team's own row of the round (its total), -1 when there is none.
    int teamRowOf(int team)
    {
        for (int r = 0; r < session().rows().rowCount(); ++r)
            if (session().value(r, "PLYERID").toInt() == -99 && session().value(r, "GAME_TM").toInt() == team)
                return r;
        return -1;
    }

    ScreenHarness harness;
    FakeCurrentTournament tournament;
    TScorefrm* screen = nullptr;
};

TEST_F(ScoreScreen, OneBallRoundDisablesNetScores)
{
    EntryTournament spec;
    spec.main.name = "Scramble";
    spec.main.rounds = 2;
    spec.main.playersPerTeam = 2;
    spec.main.formats = {2009, 2009, 2009, 2009, 2009, 2009};
    open(spec);
    EXPECT_FALSE(harness.control<QCheckBox>("NetBox")->isEnabled());
    // Only captains carry a card: Down goes from captain to captain.
    EXPECT_EQ(currentPlayer(), 1);
    session().downOne();
    EXPECT_EQ(currentPlayer(), 3);
}

TEST_F(ScoreScreen, PanelFollowsTheCourseGroupOfTheRow)
{
    open();
    goTo(1);
    EXPECT_EQ(harness.control<QLabel>("TeeName")->text(), "North Links");
    EXPECT_EQ(harness.control<QLabel>("Par1")->text(), "4");
    EXPECT_TRUE(harness.control<QLabel>("MultipleTees")->isVisible());
    goTo(3);
    EXPECT_EQ(harness.control<QLabel>("TeeName")->text(), "South Tees");
    EXPECT_EQ(harness.control<QLabel>("Par1")->text(), "3");
    EXPECT_EQ(harness.control<QWidget>("CoursePanel")->palette().window().color(), QColor(Qt::white));
    harness.savePng("score-entry-group2");
}

// Game names as they were typed, an '&' in them, on the game button and in its list: on a button or a menu item a
// lone '&' would be taken for the mark of a shortcut letter and not be shown.
TEST_F(ScoreScreen, GameNamesHoldingAnAmpersandShowAsTypedOnTheGameButtonAndInItsList)
{
    const QString mainName = "Smith &amp; Jones";
    const QString secondName = "Bo & Co <b>Singles</b>";
    ASSERT_TRUE(makeEntryTournament(harness.database()));
    ASSERT_TRUE(run(harness.database(), "UPDATE EVENT SET GM_NAME = ? WHERE TOURN_NO = 0", {mainName}));
    ASSERT_TRUE(run(harness.database(), "UPDATE EVENT SET GM_NAME = ? WHERE TOURN_NO = 1", {secondName}));
    harness.dm().commitRetaining();
    tournament.state = entryFields();
    harness.context().setCurrentTournament(&tournament);
    screen = &harness.open<TScorefrm>(0);
    auto* gameButton = harness.control<QPushButton>("GameBtn");
    EXPECT_EQ(shownCaption(gameButton->text()), mainName);

    ASSERT_TRUE(clickOn(gameButton));
    auto* games = harness.control<QMenu>("GameMenu");
    ASSERT_TRUE(games->isVisible());
    QStringList listed;
    for (const QAction* game : games->actions())
        listed << shownCaption(game->text());
    EXPECT_EQ(listed, (QStringList{mainName, secondName}));
    ASSERT_TRUE(chooseFromMenu(games, secondName));
    settle();
    EXPECT_EQ(session().game().game, 1);
    EXPECT_EQ(shownCaption(gameButton->text()), secondName);
}

// The title over the grid, "tournament: game", longer than its room at 1024x768: it shows from its start, shortened
// in its middle with "…" within the label, its game's end kept, the whole title in the label's tooltip; the wider
// window shows more of it.
TEST_F(ScoreScreen, ALongTitleIsShortenedWithAnEllipsisWithinItsLabelAndWholeInItsTooltip)
{
    ASSERT_TRUE(makeEntryTournament(harness.database()));
    ASSERT_TRUE(run(harness.database(), "UPDATE EVENT SET GM_NAME = ? WHERE TOURN_NO = 0",
                    {"Winter Cup Day (Seniors & Ladies)"}));
    harness.dm().commitRetaining();
    tournament.state = entryFields();
    tournament.state.LB_Event = "Winter Cup Day of the Pinvale Seniors and Ladies";
    const QString whole = tournament.state.LB_Event + ": Winter Cup Day (Seniors & Ladies)";
    harness.context().setCurrentTournament(&tournament);
    screen = &harness.open<TScorefrm>(0);
    auto* title = harness.control<QLabel>("TitleLabel");
    QString narrow;
    for (const QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        harness.host().resize(size);
        screen->resize(size);
        QApplication::processEvents();
        const QString shown = title->text();
        EXPECT_LE(title->fontMetrics().horizontalAdvance(shown), title->contentsRect().width()) << shown.toStdString();
        if (shown != whole) {
            EXPECT_TRUE(shown.startsWith("Winter Cup Day of") && shown.endsWith("Ladies)") &&
                        shown.contains(QChar(0x2026)))
                << shown.toStdString();
            EXPECT_EQ(title->toolTip(), whole);
        }
        // The game button beside it: its name within the button's edges, whole in its tooltip where it is cut.
        auto* gameButton = harness.control<QPushButton>("GameBtn");
        const int margin = gameButton->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, gameButton) +
                           gameButton->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, gameButton);
        const QString game = shownCaption(gameButton->text());
        EXPECT_LE(gameButton->fontMetrics().horizontalAdvance(game), gameButton->width() - 2 * margin)
            << game.toStdString();
        if (game != "Winter Cup Day (Seniors & Ladies)")
            EXPECT_EQ(gameButton->toolTip(), "Winter Cup Day (Seniors & Ladies)") << game.toStdString();
        if (size.width() == 1024) {
            narrow = shown;
            EXPECT_NE(shown, whole) << "the title is wider than its label at 1024x768";
            harness.savePng("score-entry-long-title-1024");
        } else {
            EXPECT_GT(shown.size(), narrow.size()) << "the wider window shows more of the title";
            harness.savePng("score-entry-long-title-1600");
        }
    }
}

TEST_F(ScoreScreen, SecondaryGameSearchOrdersAndMenu)
{
    EntryTournament spec;
    spec.withSecondBlindGame = true;
    open(spec);
    auto* orders = harness.control<QComboBox>("OrderBox");
    EXPECT_EQ(orders->currentText(), "TeeTime");
    auto* menu = harness.control<QMenu>("GameMenu");
    QAction* blind = menu->findChild<QAction*>("Game2");
    ASSERT_NE(blind, nullptr);
    EXPECT_FALSE(blind->isEnabled()) << "a blind-draw game is listed but cannot be chosen";
    QAction* singles = menu->findChild<QAction*>("Game1");
    ASSERT_NE(singles, nullptr);
    singles->trigger();
    EXPECT_EQ(session().game().game, 1);
    EXPECT_EQ(orders->count(), 2);
    EXPECT_EQ(orders->findText("TeeTime"), -1);
    EXPECT_EQ(harness.control<QPushButton>("GameBtn")->text(), "Singles");

    auto* search = harness.control<QLineEdit>("SearchEdit");
    QTest::keyClicks(search, "3");
    EXPECT_EQ(session().value(session().currentRow(), "T0_TM").toInt(), 3) << "a main-event team number";
    search->clear();
    QTest::keyClicks(search, "dun");
    EXPECT_EQ(currentPlayer(), 4);
}

TEST_F(ScoreScreen, CutTeamsAreAbsent)
{
    open();
    ASSERT_TRUE(run(harness.database(), "UPDATE SCORES SET CX0 = 9998 WHERE T0_TM = 2"));
    harness.control<QComboBox>("FlightBox")->setCurrentIndex(0);
    session().setFlight(0);
    for (const RowFacts& f : session().facts())
        EXPECT_TRUE(f.playerId != 3 && f.playerId != 4);
}

// A whole card sent as one burst of queued key events lands on the right holes, posts included.
TEST_F(ScoreScreen, BurstOfQueuedKeysLandsOnTheRightHoles)
{
    open();
    auto* entry = harness.control<EntryGrid>("EntryGrid");
    entry->setFocus();
    const std::array<int, 18> card{4, 5, 3, 6, 4, 4, 3, 5, 4, 5, 4, 3, 6, 5, 4, 3, 5, 4};
    for (int h = 0; h < 18; ++h) {
        const QString text = h == 2 ? QString("1") : QString::number(card[static_cast<std::size_t>(h)]);
        QCoreApplication::postEvent(entry, new QKeyEvent(QEvent::KeyPress, Qt::Key_0 + text.toInt(), Qt::NoModifier, text));
        if (h == 2) // 1 then 3: thirteen on hole 3
            QCoreApplication::postEvent(entry, new QKeyEvent(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, "3"));
    }
    QCoreApplication::postEvent(entry, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    QCoreApplication::postEvent(entry, new QKeyEvent(QEvent::KeyPress, Qt::Key_ParenRight, Qt::ShiftModifier, ")"));
    QCoreApplication::processEvents();
    const QVariantMap stored = scoreRow(harness.database(), 1, 1);
    for (int h = 1; h <= 18; ++h)
        EXPECT_EQ(stored.value(holeColumn(h)).toInt(), h == 3 ? 13 : card[static_cast<std::size_t>(h - 1)]) << h;
    EXPECT_EQ(currentPlayer(), 2) << "Down loaded the next card";
    EXPECT_EQ(session().card().card()[0], 20) << "the key after Down typed into the next card";
    harness.savePng("score-entry-burst");
}

// Keys go where the focus is, as a user's do: a card typed at once after the previous one posted and "Down one"
// (or a display box) was clicked lands in the card shown, key by key, and posts.
TEST_F(ScoreScreen, TheNextCardTypedAtOnceAfterAPostAndDownOneLandsInIt)
{
    open();
    harness.host().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&harness.host()));
    const auto typeCard = [](const std::array<int, 18>& card) {
        for (int v : card) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << "a key typed with no control to take it";
            QTest::keyClick(focus, char('0' + v));
        }
    };
    const std::array<int, 18> first{4, 5, 3, 6, 4, 4, 3, 5, 4, 5, 4, 3, 6, 5, 4, 3, 5, 4};
    const std::array<int, 18> second{5, 5, 4, 6, 5, 4, 3, 5, 4, 5, 4, 4, 6, 5, 4, 3, 5, 5};
    const std::array<int, 18> third{3, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 3, 5, 4, 4, 3, 4, 4};
    typeCard(first); // leaving hole 18 posts it
    struct Step
    {
        const char* click;
        int player;
        std::array<int, 18> card;
    };
    for (const Step& step : {Step{"DownBtn", 2, first}, Step{"HiLiteBox", 2, second}, Step{"DownBtn", 3, third}}) {
        const auto& [click, player, card] = step;
        SCOPED_TRACE(click);
        QTest::mouseClick(harness.control<QAbstractButton>(click), Qt::LeftButton);
        typeCard(card);
        EXPECT_EQ(currentPlayer(), player);
        const QVariantMap stored = scoreRow(harness.database(), player, 1);
        for (int h = 1; h <= 18; ++h)
            EXPECT_EQ(stored.value(holeColumn(h)).toInt(), card[static_cast<std::size_t>(h - 1)]) << "hole " << h;
    }
    EXPECT_EQ(scoreRow(harness.database(), 1, 1).value("H_TOT").toInt(), 77);
}

// The screen opens from the editor's "Score" button, which has the focus, and is hosted as the main window hosts
// its screens: the first card's keys, typed at once, land in the entry row.
TEST_F(ScoreScreen, TheFirstCardTypedAtOnceWhenTheScreenOpensLandsInIt)
{
    auto* scoreButton = new QPushButton(QStringLiteral("Score"), &harness.host());
    scoreButton->show();
    harness.host().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&harness.host()));
    scoreButton->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), scoreButton);
    ASSERT_TRUE(makeEntryTournament(harness.database()));
    tournament.state = entryFields();
    harness.context().setCurrentTournament(&tournament);
    harness.context().onHostScreen = [this](QWidget* hosted) {
        hosted->setParent(&harness.host());
        hosted->setGeometry(harness.host().rect());
        hosted->show();
        hosted->raise();
        hosted->setFocus();
    };
    registerScoreEntryScreens();
    tournamentScreenOpener(TournamentScreen::ScoreEntry)(harness.context(), 1);
    for (const char key : std::string("453644354543654354")) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "a key typed with no control to take it";
        QTest::keyClick(focus, key);
    }
    EXPECT_EQ(scoreRow(harness.database(), 1, 1).value("H_TOT").toInt(), 77);
}

// The totals under the entry row are those of the holes it shows, as they are typed.
TEST_F(ScoreScreen, OutInAndTotFollowTheHolesShown)
{
    open();
    auto* entry = harness.control<EntryGrid>("EntryGrid");
    entry->setFocus();
    QTest::keyClicks(entry, "453644354543654354");
    const auto totals = [this] {
        return QStringList{harness.control<QLabel>("OutLabel")->text(), harness.control<QLabel>("InLabel")->text(),
                           harness.control<QLabel>("TotLabel")->text()};
    };
    EXPECT_EQ(totals(), QStringList({"Out 38", "In 39", "Tot 77"}));
    QTest::keyClick(entry, Qt::Key_Down);
    EXPECT_EQ(totals(), QStringList({"Out ", "In ", "Tot "})) << "an empty card";
    QTest::keyClicks(entry, "5555");
    EXPECT_EQ(totals(), QStringList({"Out 20", "In ", "Tot 20"})) << "while it is typed, before any post";
    harness.prompts().answers.push_back(true); // leave the four holes typed
    QTest::keyClick(entry, Qt::Key_Up);
    QTest::keyClick(entry, Qt::Key_Backspace);
    EXPECT_EQ(totals(), QStringList({"Out 34", "In 39", "Tot 73"})) << "hole 1 emptied on the posted card";
}

// A card broken off before a post (a player who walked off after five holes; the back nine half typed after the
// front nine went in on leaving hole 9) waits in the entry row: moving on asks first, No keeps the row and the
// holes typed, and Yes moves on leaving the stored card as it was.
TEST_F(ScoreScreen, ACardBrokenOffBeforeAPostIsAskedAboutBeforeItIsLeft)
{
    open();
    auto* entry = harness.control<EntryGrid>("EntryGrid");
    const struct
    {
        const char* what;
        const char* keys;
        int holesAsked;
        int storedOut; // what the front nine holds once the card is left
    } cards[] = {
        {"five holes", "45364", 5, 0},
        {"the back nine half typed", "453644354543", 3, 38},
    };
    for (const auto& card : cards) {
        SCOPED_TRACE(card.what);
        ASSERT_TRUE(clickOn(harness.control<QPushButton>("TopBtn")));
        const int player = currentPlayer();
        const QString name = session().value(session().currentRow(), "ZNAME").toString().trimmed();
        entry->setFocus();
        QTest::keyClicks(entry, card.keys);
        const Card typed = session().card().card();
        harness.prompts().questions.clear();

        QTest::keyClick(entry, Qt::Key_Down);
        EXPECT_EQ(harness.prompts().questions,
                  QStringList{QStringLiteral("%1: %2 holes typed and not posted. Leave them?").arg(name).arg(card.holesAsked)});
        EXPECT_EQ(currentPlayer(), player) << "No keeps the row";
        EXPECT_EQ(session().card().card(), typed) << "and the holes typed";

        harness.prompts().answers.push_back(true);
        QTest::keyClick(entry, Qt::Key_Down);
        EXPECT_NE(currentPlayer(), player) << "Yes moves on";
        EXPECT_EQ(scoreRow(harness.database(), player, 1).value("H_OUT").toInt(), card.storedOut);
        EXPECT_EQ(scoreRow(harness.database(), player, 1).value("H_10").toInt(), 0) << "nothing of the back nine";
        if (HasFailure())
            break;
    }
}

// At 1600x1000 and 1024x768 the grid's cells, headings and rows scale together with the window, and every heading
// and the players' names are shown whole.
TEST_F(ScoreScreen, GridCellsAndHeadingsScaleTogetherWithTheWindow)
{
    open();
    auto* grid = harness.control<QTableView>("ScoreGrid");
    const auto metricsAt = [&](QSize window) {
        // The screen takes the main window's width and its height less the caption and the area buttons.
        harness.host().resize(window.width(), window.height() - 56);
        screen->setGeometry(harness.host().rect());
        QApplication::processEvents();
        return ScoreGridMetrics{grid->font().pixelSize(), grid->horizontalHeader()->font().pixelSize(),
                                grid->verticalHeader()->defaultSectionSize()};
    };
    const ScoreGridMetrics small = metricsAt({1024, 768});
    harness.savePng("score-entry-1024x768");
    const ScoreGridMetrics large = metricsAt({1600, 1000});
    harness.savePng("score-entry-1600x1000");
    EXPECT_GT(large.cellPixels, 14) << "the cells grow while the window has room";
    for (const auto& [name, m] : {std::pair{"1024x768", small}, std::pair{"1600x1000", large}}) {
        SCOPED_TRACE(name);
        const double scale = double(m.cellPixels) / 12;
        EXPECT_NEAR(m.headingPixels, 11 * scale, 1.0) << "the headings scale with the cells";
        EXPECT_NEAR(m.rowHeight, 18 * scale, 1.0) << "and so do the rows";
    }
    EXPECT_GT(large.headingPixels, small.headingPixels);
    const QFontMetrics headingText(grid->horizontalHeader()->font());
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0)
            continue;
        const QString text = grid->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_LE(headingText.horizontalAdvance(text), grid->columnWidth(c)) << text.toStdString();
    }
    const QFontMetrics cellText(grid->font());
    EXPECT_LE(cellText.height(), grid->verticalHeader()->defaultSectionSize());
    EXPECT_LE(cellText.horizontalAdvance(QStringLiteral("Adams, Al")), grid->columnWidth(0));
}

TEST_F(ScoreScreen, ClosingCommitsAndHandsBack)
{
    open();
    harness.control<QCheckBox>("HiLiteBox")->setChecked(true);
    harness.prompts().answers.push_back(true);
    harness.control<QPushButton>("AllBtn")->click();
    EXPECT_EQ(harness.prompts().questions.value(0), "Re-Post all scores for this round?");
    EXPECT_EQ(harness.control<QPushButton>("ResultsBtn")->isEnabled(), hasTournamentScreen(TournamentScreen::Results));
    screen->close();
    EXPECT_TRUE(harness.switches.SF_HiLi);
    EXPECT_TRUE(tournament.calls.contains("DecideWhatsEnabled"));
    EXPECT_TRUE(tournament.calls.contains("SetMainCaption 0"));
}

// As a new user would: three cards keyed (the second corrected on hole 4 and posted with Alt+P), the highlights
// turned on, then the round's last team entered as a total.
TEST_F(ScoreScreen, ThreeCardsHighlightsAndATotal)
{
    open();
    auto* entry = harness.control<EntryGrid>("EntryGrid");
    entry->setFocus();
    QTest::keyClicks(entry, "453644354543654354");
    QTest::keyClick(entry, Qt::Key_Down);
    QTest::keyClicks(entry, "554755465654765465");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(entry, Qt::Key_Right);
    QTest::keyClicks(entry, "5");
    QTest::keyClick(entry, Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(entry, Qt::Key_Down);
    QTest::keyClicks(entry, "3442343433443");
    QTest::keyClick(entry, Qt::Key_Right);
    EXPECT_EQ(scoreRow(harness.database(), 1, 1).value("H_TOT").toInt(), 77);
    EXPECT_EQ(scoreRow(harness.database(), 2, 1).value("H_4").toInt(), 5) << "the corrected hole";
    EXPECT_EQ(scoreRow(harness.database(), 2, 1).value("H_TOT").toInt(), 92);
    EXPECT_EQ(scoreRow(harness.database(), 3, 1).value("H_OUT").toInt(), 30) << "the front nine posted on leaving 9";

    harness.control<QCheckBox>("HiLiteBox")->setChecked(true);
    for (const char* box : {"BirdieBox", "ParBox", "BogeyBox", "DoubleBox"})
        harness.control<QCheckBox>(box)->setChecked(true);
    harness.control<QPushButton>("CountBtn")->click();
    EXPECT_TRUE(harness.control<QCheckBox>("ParBox")->text().startsWith("Par......")) << "a count above 9";
    harness.savePng("score-entry-highlights");

    harness.prompts().answers.push_back(true); // holes 10 to 13 of the third card, typed and not posted
    harness.control<QCheckBox>("TotalsOnlyBox")->setChecked(true);
    EXPECT_EQ(harness.prompts().questions.value(0).section(u':', 1), " 4 holes typed and not posted. Leave them?");
    EXPECT_TRUE(harness.control<QWidget>("TotalsPanel")->isVisible());
    EXPECT_FALSE(entry->isVisible());
    session().bottom();
    EXPECT_EQ(harness.control<QLabel>("BigLabel")->text(), "Team: Evans, Ed");
    auto* total = harness.control<QLineEdit>("TotalEdit");
    total->setFocus();
    QTest::keyClicks(total, "7a9");
    EXPECT_EQ(total->text(), "79") << "letters are refused";
    QTest::keyClick(total, Qt::Key_Return);
    EXPECT_EQ(row(harness.database(), "SELECT H_TOT FROM SCORES WHERE PLYERID = -99 AND T0_TM = 3 AND RNDNO = 1")
                  .value("H_TOT")
                  .toInt(),
              79);
    harness.savePng("score-entry-totals");
}

// A player whose name is longer than the entry row's name cell at 1024x768, his card open and a hole typed: the
// cell shows his name shortened in its middle with "…", his first and last letters in sight, where the cell cut the
// name off at its edge.
TEST_F(ScoreScreen, ALongNameInTheEntryRowIsShortenedWithAnEllipsis)
{
    const QString name = "Montgomery-Fitzwilliam, Bartholo";
    ASSERT_TRUE(makeEntryTournament(harness.database()));
    ASSERT_TRUE(run(harness.database(), "UPDATE SCORES SET ZNAME = ? WHERE PLYERID = 1", {name}));
    harness.dm().commitRetaining();
    tournament.state = entryFields();
    harness.context().setCurrentTournament(&tournament);
    screen = &harness.open<TScorefrm>(0);
    harness.host().resize(1024, 768);
    screen->resize(1024, 768);
    QApplication::processEvents();
    harness.host().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&harness.host()));
    auto* entry = harness.control<EntryGrid>("EntryGrid");
    ASSERT_EQ(currentPlayer(), 1);
    ASSERT_EQ(entry->shownName(), name);

    ASSERT_TRUE(typeKeys(entry, "4"));
    const QString shown = entry->nameCellText();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith("Montgomery") && shown.endsWith("Bartholo")) << shown.toStdString();
    EXPECT_LT(entry->fontMetrics().horizontalAdvance(shown), entry->fontMetrics().horizontalAdvance(name));
    harness.savePng("score-entry-long-name-1024");
}

// Adams's card of round 1 typed hole by hole; then "Totals Only" ticked and a total typed for his team: the post
// would clear his card, so it asks first, naming him. No keeps his card and posts nothing; Yes posts the total.
TEST_F(ScoreScreen, ATotalsPostOverHoleByHoleCardsAsksFirst)
{
    openWithQuestionBoxes();
    auto* entry = harness.control<EntryGrid>("EntryGrid");
    ASSERT_EQ(currentPlayer(), 1);
    ASSERT_TRUE(typeKeys(entry, "453644354543654354")); // leaving hole 18 posts it
    ASSERT_EQ(scoreRow(harness.database(), 1, 1).value("H_TOT").toInt(), 77);

    ASSERT_TRUE(clickOn(harness.control<QCheckBox>("TotalsOnlyBox")));
    ASSERT_TRUE(session().totalsOnly());
    auto* grid = harness.control<QTableView>("ScoreGrid");
    const int teamRow = teamRowOf(1);
    ASSERT_GE(teamRow, 0);
    ASSERT_TRUE(clickOn(grid->viewport(), grid->visualRect(grid->model()->index(teamRow, 0)).center()));
    auto* total = harness.control<QLineEdit>("TotalEdit");
    const auto teamTotal = [&] {
        return row(harness.database(), "SELECT H_TOT FROM SCORES WHERE PLYERID = -99 AND T0_TM = 1 AND RNDNO = 1 "
                                       "AND NET = 0")
            .value("H_TOT");
    };
    const QString question = "Post the totals of Adams, Al for round 1? The hole-by-hole cards posted for Adams, Al "
                             "are cleared.";
    const QVariant before = teamTotal();
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        ASSERT_TRUE(replaceText(total, "80"));
        EXPECT_EQ(answerQuestion([&] { pressKey(total, Qt::Key_Return); }, yes ? "Yes" : "No"), question);
        settle();
        const QVariantMap adams = scoreRow(harness.database(), 1, 1);
        EXPECT_EQ(adams.value("H_1").isNull(), yes);
        EXPECT_EQ(teamTotal(), yes ? QVariant(80) : before) << "the team's round: the total typed, or as it was";
    }
}

// "Totals Only": a team's total typed and left with Up or Down, before Enter or the box's leaving posts it, is asked
// about as a card broken off is: No keeps the row and the total typed, Yes moves on with the stored total as it was.
// The question's box on the screen takes the window's focus from the total's box without the user leaving it: that
// posts nothing.
TEST_F(ScoreScreen, ATotalTypedAndNotPostedIsAskedAboutBeforeItIsLeft)
{
    openWithQuestionBoxes();
    ASSERT_TRUE(clickOn(harness.control<QCheckBox>("TotalsOnlyBox")));
    ASSERT_TRUE(session().totalsOnly());
    auto* grid = harness.control<QTableView>("ScoreGrid");
    auto* total = harness.control<QLineEdit>("TotalEdit");
    const auto storedTotal = [&](int team) {
        return row(harness.database(), "SELECT H_TOT FROM SCORES WHERE PLYERID = -99 AND T0_TM = ? AND RNDNO = 1 "
                                       "AND NET = 0", {team})
            .value("H_TOT")
            .toInt();
    };
    const struct
    {
        const char* what;
        Qt::Key key;
    } ways[] = {{"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        const int teamRow = teamRowOf(2);
        ASSERT_GE(teamRow, 0);
        ASSERT_TRUE(clickOn(grid->viewport(), grid->visualRect(grid->model()->index(teamRow, 0)).center()));
        ASSERT_EQ(session().currentRow(), teamRow);
        const int before = storedTotal(2);
        ASSERT_TRUE(replaceText(total, "81"));

        const QString question = answerQuestion([&] { pressKey(total, way.key); }, "No");
        settle();
        EXPECT_TRUE(question.endsWith(": the totals typed were not posted. Leave them?")) << question.toStdString();
        EXPECT_FALSE(question.startsWith(':')) << "names the team";
        EXPECT_EQ(session().currentRow(), teamRow) << "No keeps the row";
        EXPECT_EQ(total->text(), "81") << "and the total typed";
        EXPECT_EQ(storedTotal(2), before) << "the question's box posted nothing";

        EXPECT_EQ(answerQuestion([&] { pressKey(total, way.key); }, "Yes"), question);
        settle();
        EXPECT_NE(session().currentRow(), teamRow) << "Yes moves on";
        EXPECT_EQ(storedTotal(2), before) << "nothing posted";
        EXPECT_NE(total->text(), "81") << "the next row's totals shown";
        const int next = session().currentRow();
        ASSERT_TRUE(pressKey(total, way.key == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down));
        EXPECT_NE(session().currentRow(), next) << "nothing typed on the row left: no question";
        if (HasFailure())
            break;
    }
}

// A nine-hole round covers the nine it does not play with a panel naming the nine that is scored; totals-only
// entry hides it with the grid, and an 18-hole round has none.
struct NinePanelCase
{
    const char* name;
    int niner;
    int tab;
    const char* text; // empty: no panel
    bool coversBack;
};

class NineHolePanel : public ScoreScreen, public ::testing::WithParamInterface<NinePanelCase>
{
};

TEST_P(NineHolePanel, CoversTheUnplayedNine)
{
    const NinePanelCase& c = GetParam();
    EntryTournament spec;
    spec.main.rounds = 2;
    spec.main.niner = c.niner;
    spec.main.frontOrBack = {0, 1, 0, 0, 0, 0};
    open(spec, c.tab);
    auto* entry = harness.control<EntryGrid>("EntryGrid");
    auto* panel = harness.control<QLabel>("NineHolePanel");
    if (!*c.text) {
        EXPECT_FALSE(panel->isVisible());
        return;
    }
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), c.text);
    const QRect covered = panel->geometry();
    const int middle = entry->width() * (178 + 9 * 28) / 682; // between holes 9 and 10
    if (c.coversBack) {
        EXPECT_NEAR(covered.left(), middle, 1);
        EXPECT_EQ(covered.right(), entry->width() - 1);
    } else {
        EXPECT_GT(covered.left(), entry->width() / 5) << "the name stays in sight";
        EXPECT_NEAR(covered.right(), middle, 1);
    }
    harness.savePng(QStringLiteral("score-entry-") + c.name);
    auto* totalsOnly = harness.control<QCheckBox>("TotalsOnlyBox");
    totalsOnly->setChecked(true);
    EXPECT_FALSE(panel->isVisible());
    totalsOnly->setChecked(false);
    EXPECT_TRUE(panel->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, NineHolePanel,
    ::testing::Values(NinePanelCase{"front_nine", 1, 0, "Front Nine Scoring Only ...........................", true},
                      NinePanelCase{"back_nine", 1, 1, "Back Nine Scoring Only ..............................", false},
                      NinePanelCase{"eighteen_holes", 0, 0, "", false}),
    [](const ::testing::TestParamInfo<NinePanelCase>& info) { return std::string(info.param.name); });

TEST(ScoreEntryRegistration, OpensForARound)
{
    registerScoreEntryScreens();
    EXPECT_TRUE(hasTournamentScreen(TournamentScreen::ScoreEntry));
}

} // namespace
