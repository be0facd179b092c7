// Score entry on a database a Firebird server holds: the server stopped and started again under a card's post, and
// one card posted on two machines.
#include "EntryFixture.h"
#include "tests/core/database/ServerTest.h"

#include "core/database/ConnectionRecovery.h"
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/shell/AreaScreen.h"
#include "core/shell/ScreenContext.h"
#include "core/util/Prompt.h"
#include "core/util/WidgetPrompts.h"
#include "scoring/entry/EntryGrid.h"
#include "scoring/entry/TScorefrm.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

using namespace pinvale;
using namespace pinvale::scoring;
using namespace pinvale::test;

namespace {

// A database of each test's own on the server, named by the test: the server's folder outlives the test.
class OwnDatabaseOnServer : public ServerTest
{
protected:
    QString ownDatabase()
    {
        const QString name = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        return databaseOnServer(name + QStringLiteral(".gdb"));
    }
};

class ScoreEntryOnServer : public OwnDatabaseOnServer
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (HasFatalFailure())
            return;
        db = std::make_unique<TestDatabase>(ownDatabase(), server->admin());
        ASSERT_TRUE(makeEntryTournament(*db));
        session = std::make_unique<ScoreEntrySession>(db->dm(), entryFields());
        QString error;
        ASSERT_TRUE(session->open(0, &error)) << error.toStdString();
        postedCards(*db);
    }

    void goTo(int player)
    {
        const int row = grossRowOf(*session, player);
        ASSERT_GE(row, 0) << "no row of player " << player;
        session->setCurrentRow(row);
    }

    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<ScoreEntrySession> session;
};

// The post that meets the restarted server gives one message naming the player; the grid keeps its rows and the
// entry row the typed holes; once the connection is back the same card posts.
TEST_F(ScoreEntryOnServer, APostTheServerWentUnderSaysSoOnceNamesThePlayerAndPostsAfterTheReconnect)
{
    goTo(1);
    const int shownRows = session->rows().rowCount();
    server->stop();
    server->start();

    const QString errors = typeKeys(*session, cardKeys(kTypedCard, 1, 9));
    ASSERT_TRUE(db->dm().connectionLost());
    EXPECT_EQ(errors, QStringLiteral("The card of Adams, Al, round 1, was not posted: ") + db->dm().lostMessage());
    // The grid keeps the rows it showed (nothing stored changed), on the player whose card it was.
    EXPECT_EQ(session->rows().rowCount(), shownRows);
    EXPECT_EQ(session->value(session->currentRow(), "PLYERID").toInt(), 1);
    for (int h = 1; h <= 9; ++h)
        EXPECT_EQ(session->card().card()[static_cast<std::size_t>(h - 1)], kTypedCard[static_cast<std::size_t>(h - 1)])
            << "hole " << h;

    const CommandStart next = reconnectBeforeCommand(db->dm());
    ASSERT_TRUE(next.proceed) << next.message.toStdString();
    QString error;
    ASSERT_TRUE(session->open(0, &error)) << error.toStdString();
    postedCards(*db); // what opening the round posts
    goTo(1);
    EXPECT_EQ(typeKeys(*session, cardKeys(kTypedCard, 1, 9)), QString());
    EXPECT_EQ(postedCards(*db), QList<int>{1});
    EXPECT_EQ(scoreRow(*db, 1, 1).value("H_OUT").toInt(), 38);
}

// After a loss every statement fails with the same text, and each screen the user leaves reports its own: the user
// is told once, and again only when a later command found the connection back and it was lost anew.
TEST_F(ScoreEntryOnServer, ALostConnectionIsToldOnceUntilTheNextCommand)
{
    SettingsFields settings;
    RunSwitches switches;
    const ScreenContext context(db->dm(), settings, switches);
    PromptScript prompts;
    goTo(1);
    server->stop();
    server->start();

    const QString postError = typeKeys(*session, cardKeys(kTypedCard, 1, 9));
    ASSERT_TRUE(db->dm().connectionLost());
    const QString lost = db->dm().lostMessage();
    context.showError(postError);
    context.showError(QStringLiteral("The scores could not be committed: ") + lost);
    context.inform(lost);
    context.showError(QStringLiteral("A team's row has no handicap: choose one of its players."));
    EXPECT_EQ(prompts.shown, QStringList({postError, QStringLiteral("A team's row has no handicap: choose one of its players.")}));

    context.commandStarting();
    ASSERT_TRUE(reconnectBeforeCommand(db->dm()).proceed);
    server->stop();
    server->start();
    QString error;
    EXPECT_FALSE(db->dm().exec(QStringLiteral("UPDATE SCORES SET DUMMY = 1 WHERE PLYERID = 1"), {}, &error));
    ASSERT_TRUE(db->dm().connectionLost());
    context.showError(error);
    context.showError(error);
    EXPECT_EQ(prompts.shown.size(), 3);
    EXPECT_EQ(prompts.shown.value(2), error);
}

// One card on two machines: the club house and the pro shop, each with its own connection to the server, show the
// round; both are on the same player before either posts.
class OneCardOnTwoMachines : public OwnDatabaseOnServer
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (HasFatalFailure())
            return;
        const QString location = ownDatabase();
        clubhouse = std::make_unique<TestDatabase>(location, server->admin());
        ASSERT_TRUE(makeEntryTournament(*clubhouse));
        proShop = std::make_unique<TestDatabase>(location, server->admin());
        for (TestDatabase* machine : {clubhouse.get(), proShop.get()}) {
            auto& session = sessions.emplace_back(std::make_unique<ScoreEntrySession>(machine->dm(), entryFields()));
            QString error;
            ASSERT_TRUE(session->open(0, &error)) << error.toStdString();
        }
    }

    static void goTo(ScoreEntrySession& session, int player)
    {
        const int row = grossRowOf(session, player);
        ASSERT_GE(row, 0) << "no row of player " << player;
        session.setCurrentRow(row);
    }
    // A total of the player's stored card of round 1 ("H_OUT", "H_TOT"), as the pro shop reads it now.
    int stored(int player, const char* total = "H_TOT") { return scoreRow(*proShop, player, 1).value(total).toInt(); }
    // A main-event team's gross team row of round 1, as the pro shop reads it now.
    QVariantMap teamRow(int team)
    {
        return row(*proShop, QStringLiteral("SELECT * FROM SCORES WHERE PLYERID = -99 AND NET = 0 AND RNDNO = 1 "
                                            "AND T0_TM = ?"),
                   {team});
    }

    static constexpr std::array<int, 18> kSixes{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}; // 108
    static constexpr std::array<int, 18> kFours{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}; // 72

    // The club house's score entry screen as the main window holds it, on the settings the program loads.
    struct ClubhouseScreen
    {
        explicit ClubhouseScreen(TDM& dm) : context(dm, settings, switches) {}
        SettingsFields settings;
        RunSwitches switches;
        ScreenContext context;
        FakeCurrentTournament tournament;
        QWidget host;
        TScorefrm* screen = nullptr; // owned by the host
    };

    // Opens it shown and exposed; `screen` stays null when it did not open.
    void openClubhouseScreen(std::optional<ClubhouseScreen>& opened)
    {
        ClubhouseScreen& s = opened.emplace(clubhouse->dm());
        QString error;
        ASSERT_TRUE(loadSettings(clubhouse->dm(), s.settings, &error)) << error.toStdString();
        s.tournament.state = entryFields();
        s.context.setCurrentTournament(&s.tournament);
        s.host.resize(AreaScreen::designSize());
        s.context.setWindow(&s.host);
        auto* screen = new TScorefrm(s.context, 0, &s.host);
        screen->setGeometry(s.host.rect());
        s.host.show();
        s.host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.host));
        ASSERT_NE(screen->session(), nullptr);
        s.screen = screen;
    }

    std::unique_ptr<TestDatabase> clubhouse;
    std::unique_ptr<TestDatabase> proShop;
    std::vector<std::unique_ptr<ScoreEntrySession>> sessions; // the club house's, the pro shop's
};

// The later post over a card the other machine posted since asks first, whichever machine posts first: "Yes"
// posts over it, "No" and no answer (the program ending on a signal) keep the stored card and show it.
TEST_F(OneCardOnTwoMachines, APostOverACardPostedElsewhereSinceItWasShownAsksFirst)
{
    struct Case
    {
        const char* name;
        int player; // each case on a card of its own
        int first;  // the machine that posts first: 0 the club house, 1 the pro shop
        std::optional<bool> answer;
    };
    const Case cases[] = {
        {"club house first, Yes", 1, 0, true},          {"club house first, No", 2, 0, false},
        {"club house first, no answer", 3, 0, std::nullopt}, {"pro shop first, Yes", 4, 1, true},
        {"pro shop first, No", 90001, 1, false},        {"pro shop first, no answer", 90002, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreEntrySession& first = *sessions[static_cast<std::size_t>(c.first)];
        ScoreEntrySession& later = *sessions[static_cast<std::size_t>(1 - c.first)];
        goTo(first, c.player);
        goTo(later, c.player);
        const QString name = first.value(first.currentRow(), "ZNAME").toString().trimmed();
        PromptScript prompts;
        prompts.noOneAnswers = !c.answer;
        if (c.answer)
            prompts.answers.push_back(*c.answer);

        ASSERT_EQ(typeKeys(first, cardKeys(kSixes)), QString());
        ASSERT_EQ(prompts.questions, QStringList()) << "a machine's own posts ask nothing";
        ASSERT_EQ(stored(c.player), 108);

        // The later machine still shows the card empty; leaving hole 9 posts its front nine.
        EXPECT_EQ(typeKeys(later, cardKeys(kFours, 1, 9)), QString());
        EXPECT_EQ(prompts.questions,
                  QStringList{QStringLiteral("Another computer posted %1's card since you opened it: 108. "
                                             "Post 36 over it?")
                                  .arg(name)});
        if (c.answer == true) {
            EXPECT_EQ(stored(c.player, "H_OUT"), 36);
            // Its own post is what it shows now: the back nine posts without a question.
            EXPECT_EQ(typeKeys(later, cardKeys(kFours, 10, 18)), QString());
            EXPECT_EQ(prompts.questions.size(), 1);
            EXPECT_EQ(stored(c.player), 72);
        } else {
            EXPECT_EQ(stored(c.player), 108) << "the other machine's card stays";
            EXPECT_FALSE(later.notPosted());
            for (int h = 1; h <= 18; ++h)
                EXPECT_EQ(later.card().card()[static_cast<std::size_t>(h - 1)], 6) << "hole " << h << " shown";
            EXPECT_EQ(later.value(later.currentRow(), "H_TOT").toInt(), 108) << "the grid shows the stored card";
        }
    }
}

// The other writes of a card over one the other machine posted since it was shown: a post in Totals Only and the
// clears (one player's round or nine, every player's round). Each asks first, naming what is stored now, whichever
// machine wrote first; "Yes" writes over it, "No" and no answer keep it.
TEST_F(OneCardOnTwoMachines, ATotalsPostOrAClearOverACardPostedElsewhereAsksFirst)
{
    enum class Write { Totals, ClearRound, ClearFront, ClearEveryone };
    struct Case
    {
        const char* name;
        Write write;
        int player;
        int first; // the machine that posts the card first: 0 the club house, 1 the pro shop
        std::optional<bool> answer;
    };
    const Case cases[] = {
        {"totals over the club house's card, No", Write::Totals, 1, 0, false},
        {"totals over the pro shop's card, Yes", Write::Totals, 3, 1, true},
        {"totals, no answer", Write::Totals, 90001, 0, std::nullopt},
        {"clear over the club house's card, No", Write::ClearRound, 2, 0, false},
        {"clear over the pro shop's card, no answer", Write::ClearRound, 4, 1, std::nullopt},
        {"clear, Yes", Write::ClearRound, 90002, 0, true},
        {"front nine, No", Write::ClearFront, 1, 1, false},
        {"front nine, Yes", Write::ClearFront, 2, 0, true},
        {"every player, No", Write::ClearEveryone, 3, 0, false},
        {"every player, no answer", Write::ClearEveryone, 4, 1, std::nullopt},
        {"every player, Yes", Write::ClearEveryone, 90001, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreEntrySession& first = *sessions[static_cast<std::size_t>(c.first)];
        ScoreEntrySession& later = *sessions[static_cast<std::size_t>(1 - c.first)];
        goTo(first, c.player);
        goTo(later, c.player);
        if (c.write == Write::Totals) {
            ASSERT_TRUE(later.setTotalsOnly(true));
        }
        const int shownRow = later.currentRow();
        const int team = later.value(shownRow, "GAME_TM").toInt();
        // A team's totals row is named by its captain, as the screen shows it.
        const QString name = c.write == Write::Totals ? later.captain()
                                                      : later.value(shownRow, "ZNAME").toString().trimmed();
        ASSERT_FALSE(name.isEmpty());
        PromptScript prompts;
        prompts.noOneAnswers = !c.answer;
        if (c.answer)
            prompts.answers.push_back(*c.answer);

        ASSERT_EQ(typeKeys(first, cardKeys(kSixes)), QString());
        ASSERT_EQ(stored(c.player), 108);
        const QVariant teamTotal = teamRow(team).value("H_TOT");

        QString error;
        QString question;
        switch (c.write) {
        case Write::Totals: {
            TotalsPanel panel;
            panel.total = QStringLiteral("80");
            EXPECT_TRUE(later.postTotals(panel, &error)) << error.toStdString();
            question = QStringLiteral("Another computer posted %1's card since you opened it: %2. Post 80 over it?")
                           .arg(name)
                           .arg(teamTotal.toInt());
            break;
        }
        case Write::ClearRound:
        case Write::ClearFront: {
            const ClearCode code = c.write == Write::ClearRound ? ClearCode::PlayerRound : ClearCode::PlayerFront;
            EXPECT_TRUE(later.clear(code, &error)) << error.toStdString();
            question = QStringLiteral("Another computer posted %1's card since you opened it: 108. %2?")
                           .arg(name, clearCaption(code));
            break;
        }
        case Write::ClearEveryone:
            EXPECT_TRUE(later.clear(ClearCode::AllRound, &error)) << error.toStdString();
            question = QStringLiteral("Another computer posted 1 of these cards since you opened them: %1 (108). "
                                      "Clear all players Scores for this round anyway?")
                           .arg(name);
            break;
        }
        EXPECT_EQ(prompts.questions, QStringList{question});
        const QVariantMap card = scoreRow(*proShop, c.player, 1);
        if (c.answer == true) {
            if (c.write == Write::Totals) {
                EXPECT_EQ(teamRow(team).value("H_TOT").toInt(), 80);
            } else {
                EXPECT_TRUE(card.value("H_1").isNull()) << "cleared";
                EXPECT_EQ(card.value("H_10").isNull(), c.write != Write::ClearFront);
            }
        } else {
            EXPECT_EQ(card.value("H_TOT").toInt(), 108) << "the other machine's card stays";
            for (int h = 1; h <= 18; ++h)
                EXPECT_EQ(card.value(QStringLiteral("H_%1").arg(h)).toInt(), 6) << "hole " << h;
            EXPECT_EQ(later.value(grossRowOf(later, c.player), "H_TOT").toInt(), 108) << "the grid shows the stored card";
        }
        if (c.write == Write::Totals) {
            ASSERT_TRUE(later.setTotalsOnly(false));
        }
        // The next case starts from every card as stored.
        ASSERT_TRUE(run(*proShop, QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, 0, 1, 9998, 0, 0, 0, 0, 0, 0)"),
                        {kPf, kPfn}));
        ASSERT_TRUE(proShop->dm().commitRetaining());
        for (auto& session : sessions)
            session->reread();
    }
}

// A machine that shows a card another machine posted since shows the stored one when it comes back to the card.
TEST_F(OneCardOnTwoMachines, ACardPostedElsewhereIsShownAsStoredAtTheNextVisit)
{
    ScoreEntrySession& clubhouseEntry = *sessions[0];
    ScoreEntrySession& proShopEntry = *sessions[1];
    goTo(clubhouseEntry, 3);
    goTo(proShopEntry, 3);
    ASSERT_EQ(typeKeys(clubhouseEntry, cardKeys(kSixes)), QString());
    ASSERT_EQ(stored(3), 108);

    ASSERT_EQ(typeKeys(proShopEntry, {QStringLiteral("Down")}), QString());
    ASSERT_NE(proShopEntry.value(proShopEntry.currentRow(), "PLYERID").toInt(), 3);
    proShopEntry.upOne();
    ASSERT_EQ(proShopEntry.value(proShopEntry.currentRow(), "PLYERID").toInt(), 3);
    EXPECT_EQ(proShopEntry.value(proShopEntry.currentRow(), "H_TOT").toInt(), 108);
    for (int h = 1; h <= 18; ++h)
        EXPECT_EQ(proShopEntry.card().card()[static_cast<std::size_t>(h - 1)], 6) << "hole " << h;
}

// The screen over the server: the card being typed when the server went away. Every action after the loss says
// what became of it (the first post the loss, each later one whether the connection could be opened again), the
// totals shown are those of the holes typed, and once the server is back the card posts at the next action.
class ScoreScreenOnServer : public OwnDatabaseOnServer
{
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        if (HasFatalFailure())
            return;
        location = ownDatabase();
        harness = std::make_unique<ScreenHarness>(location, server->admin());
        ASSERT_TRUE(makeEntryTournament(harness->database()));
        tournament.state = entryFields();
        harness->context().setCurrentTournament(&tournament);
        screen = &harness->open<TScorefrm>(0);
        ASSERT_NE(screen->session(), nullptr);
    }
    void TearDown() override
    {
        screen = nullptr;
        harness.reset();
    }
    QStringList totals() const
    {
        return {harness->control<QLabel>("OutLabel")->text(), harness->control<QLabel>("InLabel")->text(),
                harness->control<QLabel>("TotLabel")->text()};
    }

    ScoreEntrySession& session() const { return *screen->session(); }
    int shownPlayer() const { return session().value(session().currentRow(), "PLYERID").toInt(); }
    Card typedHoles(const QString& digits) const
    {
        Card card{};
        for (int h = 0; h < digits.size(); ++h)
            card[static_cast<std::size_t>(h)] = digits.mid(h, 1).toInt();
        return card;
    }

    QString location;
    FakeCurrentTournament tournament;
    std::unique_ptr<ScreenHarness> harness;
    TScorefrm* screen = nullptr;
};

TEST_F(ScoreScreenOnServer, EveryActionAfterALossSaysSoAndTheCardPostsOnceTheServerIsBack)
{
    auto* entry = harness->control<EntryGrid>("EntryGrid");
    auto* post = harness->control<QPushButton>("PostBtn");
    entry->setFocus();
    QTest::keyClicks(entry, "453644354543654354");
    ASSERT_EQ(totals(), QStringList({"Out 38", "In 39", "Tot 77"}));
    QTest::keyClick(entry, Qt::Key_Down);
    ASSERT_EQ(screen->session()->value(screen->session()->currentRow(), "PLYERID").toInt(), 2);
    PromptScript& prompts = harness->prompts();
    prompts.shown.clear();

    server->stop();
    bool down = true;
    const auto serverBack = qScopeGuard([&down] {
        if (down) // the server serves the next tests
            server->start();
    });
    QTest::keyClicks(entry, "554755465"); // leaving hole 9 posts
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].startsWith(QStringLiteral("The card of Baker, Bo, round 1, was not posted: The "
                                                            "connection to the database server was lost")))
        << prompts.errors[0].toStdString();
    EXPECT_EQ(totals(), QStringList({"Out 46", "In ", "Tot 46"})) << "the holes shown, not the last card's";

    // Each "Post" while the server is away says so.
    for (int click = 1; click <= 2; ++click) {
        QTest::mouseClick(post, Qt::LeftButton);
        ASSERT_EQ(prompts.errors.size(), 1 + click) << "click " << click;
        EXPECT_TRUE(prompts.errors.back().contains(
            QStringLiteral("The connection to the database server could not be restored")))
            << prompts.errors.back().toStdString();
    }
    EXPECT_TRUE(screen->session()->notPosted());
    // So does another round's tab, which stays unchosen.
    auto* tabs = harness->control<QTabBar>("RoundTabs");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    ASSERT_EQ(prompts.errors.size(), 4);
    EXPECT_TRUE(prompts.errors.back().contains(QStringLiteral("could not be restored"))) << prompts.errors.back().toStdString();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(screen->session()->round(), 1);

    // Back: the back nine typed posts the whole card, after saying the connection was opened again.
    server->start();
    down = false;
    QTest::keyClicks(entry, "654765465");
    EXPECT_EQ(prompts.errors.size(), 4) << prompts.errors.join(u'\n').toStdString();
    EXPECT_TRUE(prompts.shown.contains(QStringLiteral(
        "The connection to the database server is back. Changes not saved before it was lost must be made again.")))
        << prompts.shown.join(u'\n').toStdString();
    EXPECT_FALSE(screen->session()->notPosted());
    const QVariantMap stored = scoreRow(harness->database(), 2, 1);
    EXPECT_EQ(stored.value("H_OUT").toInt(), 46);
    EXPECT_EQ(stored.value("H_TOT").toInt(), 94);
    EXPECT_EQ(totals(), QStringList({"Out 46", "In 48", "Tot 94"}));
}

// The question on the screen: the club house's score entry in a window with the program's own message boxes, the
// pro shop posting the same card meanwhile. The box is answered by a click on its button.
TEST_F(OneCardOnTwoMachines, TheScreenAsksInAMessageBoxAndTheClickedAnswerHolds)
{
    for (const bool postOver : {false, true}) {
        SCOPED_TRACE(postOver ? "Yes" : "No");
        const int player = postOver ? 2 : 1;
        std::optional<ClubhouseScreen> opened;
        openClubhouseScreen(opened);
        ASSERT_TRUE(opened && opened->screen);
        QWidget& host = opened->host;
        TScorefrm* screen = opened->screen;
        auto* entry = host.findChild<EntryGrid*>(QStringLiteral("EntryGrid"));
        ASSERT_NE(entry, nullptr);
        const QTableView* grid = host.findChild<QTableView*>(QStringLiteral("ScoreGrid"));
        // The player's row clicked in the grid.
        const int row = grossRowOf(*screen->session(), player);
        ASSERT_GE(row, 0);
        ASSERT_TRUE(clickOn(grid->viewport(), grid->visualRect(grid->model()->index(row, 0)).center()));
        ASSERT_EQ(screen->session()->value(screen->session()->currentRow(), "PLYERID").toInt(), player);
        const QString name = screen->session()->value(screen->session()->currentRow(), "ZNAME").toString().trimmed();

        // The pro shop posts the card meanwhile.
        goTo(*sessions[1], player);
        ASSERT_EQ(typeKeys(*sessions[1], cardKeys(kSixes)), QString());

        installWidgetPrompts();
        const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); }); // for the tests that follow
        QStringList asked;
        QStringList totalAtQuestion; // the entry row's total behind the question
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            asked << box->text();
            totalAtQuestion << host.findChild<QLabel*>(QStringLiteral("TotLabel"))->text();
            if (!qEnvironmentVariableIsEmpty("PINVALE_SCREENSHOTS"))
                box->grab().save(qEnvironmentVariable("PINVALE_SCREENSHOTS")
                                           + QStringLiteral("/posted-elsewhere-question.png"));
            QTest::mouseClick(box->button(postOver ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
        });
        watch.start(20);
        entry->setFocus();
        ASSERT_TRUE(typeKeys(entry, QStringLiteral("444444444"))); // leaving hole 9 posts
        watch.stop();

        EXPECT_EQ(asked, QStringList{QStringLiteral("Another computer posted %1's card since you opened it: 108. "
                                                    "Post 36 over it?")
                                         .arg(name)});
        EXPECT_EQ(totalAtQuestion, QStringList{QStringLiteral("Tot 36")})
            << "the card the question speaks of, hole 9 (the key that posts) included";
        EXPECT_EQ(stored(player, postOver ? "H_OUT" : "H_TOT"), postOver ? 36 : 108);
        EXPECT_EQ(host.findChild<QLabel*>(QStringLiteral("TotLabel"))->text(),
                  postOver ? QStringLiteral("Tot 36") : QStringLiteral("Tot 108"))
            << "the card shown is the one stored";
        if (!qEnvironmentVariableIsEmpty("PINVALE_SCREENSHOTS"))
            host.grab().save(qEnvironmentVariable("PINVALE_SCREENSHOTS") + QStringLiteral("/posted-elsewhere-%1.png")
                                                                            .arg(postOver ? "yes" : "no"));
    }
}

// The same questions on the screen, in the program's message boxes answered by a click: the club house's Clear
// (after its own warning) and its post in Totals Only, over the card the pro shop posted meanwhile.
TEST_F(OneCardOnTwoMachines, AClearOrATotalsPostOnTheScreenAsksInAMessageBoxAndTheClickedAnswerHolds)
{
    struct Case
    {
        const char* name;
        bool totals;
        bool writeOver;
        int player;
    };
    for (const Case& c : {Case{"Clear, No", false, false, 1}, Case{"Clear, Yes", false, true, 2},
                          Case{"Totals Only, No", true, false, 3}, Case{"Totals Only, Yes", true, true, 4}}) {
        SCOPED_TRACE(c.name);
        std::optional<ClubhouseScreen> opened;
        openClubhouseScreen(opened);
        ASSERT_TRUE(opened && opened->screen);
        QWidget& host = opened->host;
        TScorefrm* screen = opened->screen;
        const QTableView* grid = host.findChild<QTableView*>(QStringLiteral("ScoreGrid"));
        const int row = grossRowOf(*screen->session(), c.player);
        ASSERT_GE(row, 0);
        ASSERT_TRUE(clickOn(grid->viewport(), grid->visualRect(grid->model()->index(row, 0)).center()));
        const QString name = screen->session()->value(screen->session()->currentRow(), "ZNAME").toString().trimmed();
        if (c.totals) {
            ASSERT_TRUE(clickOn(host.findChild<QCheckBox*>(QStringLiteral("TotalsOnlyBox"))));
            ASSERT_TRUE(screen->session()->totalsOnly());
        }
        const int team = screen->session()->value(screen->session()->currentRow(), "GAME_TM").toInt();

        // The pro shop posts the card meanwhile.
        goTo(*sessions[1], c.player);
        ASSERT_EQ(typeKeys(*sessions[1], cardKeys(kSixes)), QString());
        const int teamTotal = teamRow(team).value("H_TOT").toInt();

        installWidgetPrompts();
        const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); });
        QStringList asked;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            asked << box->text();
            // The clear's own warning is answered Yes.
            const bool yes = box->text().startsWith(QStringLiteral("WARNING")) || c.writeOver;
            QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
        });
        watch.start(20);
        QString question;
        if (c.totals) {
            auto* total = host.findChild<QLineEdit*>(QStringLiteral("TotalEdit"));
            ASSERT_TRUE(replaceText(total, QStringLiteral("80")));
            ASSERT_TRUE(pressKey(total, Qt::Key_Return));
            // The question names the player the screen shows for the team's row, not its number.
            const QString shown = host.findChild<QLabel*>(QStringLiteral("BigLabel"))->text();
            EXPECT_TRUE(shown.startsWith(QStringLiteral("Team: "))) << shown.toStdString();
            question = QStringLiteral("Another computer posted %1's card since you opened it: %2. Post 80 over it?")
                           .arg(shown.mid(6))
                           .arg(teamTotal);
        } else {
            ASSERT_TRUE(clickOn(host.findChild<QPushButton*>(QStringLiteral("ClearBtn"))));
            ASSERT_TRUE(chooseFromMenu(host.findChild<QMenu*>(QStringLiteral("ClearMenu")),
                                       clearCaption(ClearCode::PlayerRound)));
            question = QStringLiteral("Another computer posted %1's card since you opened it: 108. %2?")
                           .arg(name, clearCaption(ClearCode::PlayerRound));
        }
        settle();
        watch.stop();

        QStringList expected{question};
        if (!c.totals)
            expected.prepend(clearQuestion(ClearCode::PlayerRound));
        // Clark's card, kept by the "Totals Only, No" before, shows on this screen: the post would clear it, and
        // asks first.
        if (c.totals && c.writeOver)
            expected.prepend(QStringLiteral("Post the totals of Clark, Cy for round 1? The hole-by-hole cards posted "
                                            "for Clark, Cy are cleared."));
        EXPECT_EQ(asked, expected);
        if (c.totals)
            EXPECT_EQ(teamRow(team).value("H_TOT").toInt(), c.writeOver ? 80 : teamTotal);
        else
            EXPECT_EQ(stored(c.player), c.writeOver ? 0 : 108);
        if (!c.writeOver && !c.totals) {
            EXPECT_EQ(host.findChild<QLabel*>(QStringLiteral("TotLabel"))->text(), QStringLiteral("Tot 108"))
                << "the card shown is the one stored";
        }
    }
}

// A clear of all players from the view of one flight clears every flight's cards: it asks first when the other
// machine posted a card of a flight the view does not show, naming the player, and No keeps that card.
TEST_F(OneCardOnTwoMachines, AClearOfAllPlayersFromOneFlightsViewAsksOverACardOfAnotherFlight)
{
    const int flightB = 90002; // Fox, Flo
    for (const bool clearOver : {false, true}) {
        SCOPED_TRACE(clearOver ? "Yes" : "No");
        // A card of flight A, stored before the club house reads the round.
        const int flightA = 1;
        goTo(*sessions[1], flightA);
        ASSERT_EQ(typeKeys(*sessions[1], cardKeys(kSixes)), QString());
        std::optional<ClubhouseScreen> opened;
        openClubhouseScreen(opened);
        ASSERT_TRUE(opened && opened->screen);
        QWidget& host = opened->host;
        TScorefrm* screen = opened->screen;
        auto* flights = host.findChild<QComboBox*>(QStringLiteral("FlightBox"));
        ASSERT_GE(flights->count(), 3);
        ASSERT_TRUE(choose(flights, flights->itemText(1)));
        ASSERT_EQ(screen->session()->flight(), 1);
        ASSERT_LT(grossRowOf(*screen->session(), flightB), 0) << "the view shows flight A only";
        ASSERT_GE(grossRowOf(*screen->session(), flightA), 0);

        // The pro shop posts the card of flight B meanwhile.
        goTo(*sessions[1], flightB);
        ASSERT_EQ(typeKeys(*sessions[1], cardKeys(kSixes)), QString());
        ASSERT_EQ(stored(flightB), 108);

        installWidgetPrompts();
        const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); });
        QStringList asked;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            asked << box->text();
            const bool yes = box->text().startsWith(QStringLiteral("WARNING")) || clearOver;
            QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
        });
        watch.start(20);
        ASSERT_TRUE(clickOn(host.findChild<QPushButton*>(QStringLiteral("ClearBtn"))));
        ASSERT_TRUE(chooseFromMenu(host.findChild<QMenu*>(QStringLiteral("ClearMenu")),
                                   clearCaption(ClearCode::AllRound)));
        settle();
        watch.stop();

        EXPECT_EQ(asked, (QStringList{clearQuestion(ClearCode::AllRound),
                                      QStringLiteral("Another computer posted 1 of these cards since you opened them: "
                                                     "Fox, Flo (108). Clear all players Scores for this round anyway?")}));
        EXPECT_EQ(stored(flightB), clearOver ? 0 : 108) << "flight B's card";
        EXPECT_EQ(stored(flightA), clearOver ? 0 : 108) << "flight A's card";

        // The next case starts from every card as stored before it.
        ASSERT_TRUE(run(*proShop, QStringLiteral("EXECUTE PROCEDURE CLRPROC(?, ?, 0, 1, 9998, 0, 0, 0, 0, 0, 0)"),
                        {kPf, kPfn}));
        ASSERT_TRUE(proShop->dm().commitRetaining());
        for (auto& session : sessions)
            session->reread();
    }
}

// A card the server did not take stays in the entry row until the user says to leave it: every way of moving on
// asks first, and No keeps the row, the holes, the "Not posted" mark and the boxes as they were.
TEST_F(ScoreScreenOnServer, MovingAwayFromACardNotPostedAsksFirstAndNoKeepsIt)
{
    auto* entry = harness->control<EntryGrid>("EntryGrid");
    auto* grid = harness->control<QTableView>("ScoreGrid");
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_Down);
    ASSERT_EQ(shownPlayer(), 2);
    PromptScript& prompts = harness->prompts();
    server->stop();
    bool down = true;
    const auto serverBack = qScopeGuard([&down] {
        if (down)
            server->start();
    });
    ASSERT_TRUE(typeKeys(entry, "554755465")); // leaving hole 9 posts
    ASSERT_EQ(prompts.errors.size(), 1);
    ASSERT_TRUE(session().notPosted());
    const Card typed = typedHoles("554755465");
    const QString question = QStringLiteral("Baker, Bo: 9 holes typed and not posted. Leave them?");

    const auto keptAfter = [&](const char* what) {
        EXPECT_EQ(prompts.questions.size(), 1) << what;
        EXPECT_EQ(prompts.questions.value(0), question) << what;
        prompts.questions.clear();
        EXPECT_EQ(shownPlayer(), 2) << what;
        EXPECT_EQ(session().card().card(), typed) << what;
        EXPECT_TRUE(session().notPosted()) << what;
        EXPECT_EQ(grid->selectionModel()->selectedRows().value(0).row(), session().currentRow()) << what;
    };
    // With the server away: the walk buttons, the arrow keys and a click on another row.
    const struct
    {
        const char* what;
        std::function<void()> act;
    } moves[] = {
        {"Down one", [&] { clickOn(harness->control<QPushButton>("DownBtn")); }},
        {"Up one", [&] { clickOn(harness->control<QPushButton>("UpBtn")); }},
        {"Go to Top", [&] { clickOn(harness->control<QPushButton>("TopBtn")); }},
        {"Go To Bottom", [&] { clickOn(harness->control<QPushButton>("BottomBtn")); }},
        {"Down key", [&] { QTest::keyClick(entry, Qt::Key_Down); }},
        {"Up key", [&] { QTest::keyClick(entry, Qt::Key_Up); }},
        {"row click", [&] {
             const QModelIndex other = session().rows().index(grossRowOf(session(), 3), 0);
             clickOn(grid->viewport(), grid->visualRect(other).center());
         }},
    };
    for (const auto& move : moves) {
        move.act();
        keptAfter(move.what);
    }
    EXPECT_EQ(prompts.errors.size(), 1) << prompts.errors.join(u'\n').toStdString();

    // A box that reads the rows says first that the server is away, and the card's keys go to the entry row again.
    auto* flights = harness->control<QComboBox>("FlightBox");
    ASSERT_TRUE(choose(flights, flights->itemText(1)));
    ASSERT_EQ(prompts.errors.size(), 2);
    EXPECT_TRUE(prompts.errors.back().contains(QStringLiteral("could not be restored"))) << prompts.errors.back().toStdString();
    EXPECT_EQ(flights->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), entry);
    EXPECT_TRUE(prompts.questions.isEmpty());

    // With the server back: the boxes connect again, then ask, and keep what they showed.
    server->start();
    down = false;
    auto* orders = harness->control<QComboBox>("OrderBox");
    auto* tabs = harness->control<QTabBar>("RoundTabs");
    auto* net = harness->control<QCheckBox>("NetBox");
    auto* totalsOnly = harness->control<QCheckBox>("TotalsOnlyBox");
    const struct
    {
        const char* what;
        std::function<void()> act;
        std::function<bool()> unchanged;
    } boxes[] = {
        {"flight", [&] { choose(flights, flights->itemText(1)); }, [&] { return flights->currentIndex() == 0; }},
        {"order", [&] { choose(orders, orders->itemText(orders->currentIndex() == 0 ? 1 : 0)); },
         [&] { return orders->currentText() == orderCaption(session().orders().selected); }},
        {"game", [&] {
             clickOn(harness->control<QPushButton>("GameBtn"));
             chooseFromMenu(harness->control<QMenu>("GameMenu"), QStringLiteral("Singles"));
         },
         [&] { return session().state().game == kMainEvent; }},
        {"round tab", [&] { clickOn(tabs, tabs->tabRect(1).center()); }, [&] { return tabs->currentIndex() == 0; }},
        {"Net Scores", [&] { clickOn(net); }, [&] { return !net->isChecked() && !session().options().netScores; }},
        {"Totals Only", [&] { clickOn(totalsOnly); }, [&] { return !totalsOnly->isChecked() && !session().totalsOnly(); }},
    };
    for (const auto& box : boxes) {
        box.act();
        keptAfter(box.what);
        EXPECT_TRUE(box.unchanged()) << box.what;
    }
    EXPECT_EQ(prompts.errors.size(), 2) << prompts.errors.join(u'\n').toStdString();

    // Yes leaves the holes: the next card shows as stored.
    prompts.answers.push_back(true);
    clickOn(harness->control<QPushButton>("DownBtn"));
    EXPECT_EQ(prompts.questions, QStringList{question});
    EXPECT_NE(shownPlayer(), 2);
    EXPECT_FALSE(session().notPosted());
    EXPECT_EQ(session().card().card(), session().cardOfRow(session().currentRow()));
}

// A keyboard whose keys the window system queues while the program is busy: each reaches, once the program reads
// its queue again, the window that has the focus then (a message box shown by then takes it). Typed from any thread.
class QueuedKeyboard : public QObject
{
public:
    void type(const QString& keys)
    {
        for (const QChar c : keys) {
            const int key = c == u'\r' ? int(Qt::Key_Return) : int(c.unicode());
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(this, new QKeyEvent(type, key, Qt::NoModifier, QString(c)));
        }
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::event(event);
        if (QWindow* window = QGuiApplication::focusWindow())
            QCoreApplication::sendEvent(window, event);
        return true;
    }
};

// Keys typed while a post waits for another machine's lock come in once the post has given up: they are kept for
// the card, not taken by the message that follows (a Return among them would press its OK), and go to the card
// after it, as do the digits typed after it.
TEST_F(ScoreScreenOnServer, KeysTypedWhileAPostWaitsForALockGoToTheCardNotToTheMessage)
{
    auto* entry = harness->control<EntryGrid>("EntryGrid");
    harness->host().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(harness->host().windowHandle()));
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_Down);
    ASSERT_EQ(shownPlayer(), 2);

    // Another machine holds Baker's score row: its change is not committed.
    TestDatabase other(location, server->admin());
    ASSERT_TRUE(run(other, QStringLiteral("UPDATE SCORES SET H_1 = H_1 WHERE PLYERID = 2")));

    PromptScript& prompts = harness->prompts();
    bool boxStayedOpen = false;
    QString typedAtTheBox;
    prompts.onShown = [&](const QString& text) {
        // The message as a box: whatever is still queued reaches it.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Pinvale"), text, QMessageBox::Ok, &harness->host());
        struct Listener : QObject
        {
            QMessageBox* box = nullptr;
            QString* typed = nullptr;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                auto* widget = qobject_cast<QWidget*>(watched);
                if (event->type() == QEvent::KeyPress && widget && (widget == box || box->isAncestorOf(widget)))
                    *typed += static_cast<QKeyEvent*>(event)->text();
                return false;
            }
        } listener;
        listener.box = &box;
        listener.typed = &typedAtTheBox;
        qApp->installEventFilter(&listener);
        box.show();
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box.windowHandle()));
        settle();
        qApp->removeEventFilter(&listener);
        boxStayedOpen = box.isVisible();
        // The other machine is done by the time OK is pressed.
        other.dm().rollbackRetaining();
        if (box.isVisible())
            clickOn(box.button(QMessageBox::Ok));
        prompts.onShown = nullptr;
    };

    // The front nine typed; the back nine, with a Return among it, while hole 9's post waits.
    ASSERT_TRUE(typeKeys(entry, "55475546"));
    QueuedKeyboard keyboard;
    std::thread typist([&keyboard] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        keyboard.type(QStringLiteral("6547\r65465"));
    });
    const auto joined = qScopeGuard([&typist] { typist.join(); });
    ASSERT_TRUE(typeKeys(entry, "5"));
    settle();

    ASSERT_EQ(prompts.errors.size(), 1) << prompts.errors.join(u'\n').toStdString();
    EXPECT_EQ(prompts.errors[0], QStringLiteral("The card of Baker, Bo, round 1, was not posted: another computer is "
                                                "changing this tournament's scores; try again"));
    EXPECT_TRUE(boxStayedOpen) << "a key typed during the wait closed the message";
    EXPECT_EQ(typedAtTheBox, QString());
    // The back nine typed during the wait is in the card, which posted whole on leaving hole 18.
    EXPECT_EQ(session().card().card(), typedHoles("554755465654765465"));
    EXPECT_FALSE(session().notPosted());
    EXPECT_EQ(scoreRow(harness->database(), 2, 1).value("H_TOT").toInt(), 94);

    // Digits typed after the message land in the card (the window manager gives the screen's window back the focus).
    EXPECT_EQ(screen->focusWidget(), entry);
    harness->host().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(harness->host().windowHandle()));
    ASSERT_EQ(QApplication::focusWidget(), entry);
    const int hole = session().card().cursor();
    ASSERT_TRUE(typeKeys(QApplication::focusWidget(), "7"));
    EXPECT_EQ(session().card().card()[static_cast<std::size_t>(hole - 1)], 7);
}


// What standard error receives while a test runs (qWarning and the like), kept for the test to read.
class WarningsHeard
{
public:
    WarningsHeard() { m_previous = qInstallMessageHandler(&WarningsHeard::hear); }
    ~WarningsHeard() { qInstallMessageHandler(m_previous); }
    static QStringList& lines()
    {
        static QStringList heard;
        return heard;
    }

private:
    static void hear(QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; }
    QtMessageHandler m_previous = nullptr;
};

// Back leaves the card in the entry row as a move to another player does: a card the server did not take is asked
// about first, counting the holes typed (a score typed equal to the stored one too), with the card the question
// speaks of behind it; No keeps the screen and the card, and a question no one answers (the program ending on a
// signal) lets the screen go and says on standard error which card was dropped.
TEST_F(ScoreScreenOnServer, BackFromACardNotPostedAsksForTheHolesTypedAndNoKeepsTheScreen)
{
    auto* entry = harness->control<EntryGrid>("EntryGrid");
    auto* back = harness->control<QPushButton>("BackBtn");
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_Down);
    ASSERT_EQ(shownPlayer(), 2);
    ASSERT_TRUE(typeKeys(entry, "553544354")); // leaving hole 9 posts the front nine: 38
    PromptScript& prompts = harness->prompts();
    ASSERT_EQ(prompts.errors, QStringList());
    ASSERT_EQ(scoreRow(harness->database(), 2, 1).value("H_OUT").toInt(), 38);

    server->stop();
    bool down = true;
    const auto serverBack = qScopeGuard([&down] {
        if (down)
            server->start();
    });
    // Nine 4s over the stored front nine, three of them equal to the stored score; a click on the name goes to hole 1.
    ASSERT_TRUE(clickOn(entry, QPoint(8, entry->height() * 3 / 4)));
    ASSERT_TRUE(typeKeys(entry, "444444444"));
    ASSERT_EQ(prompts.errors.size(), 1);
    ASSERT_TRUE(session().notPosted());
    const Card typed = typedHoles("444444444");
    const QString question = QStringLiteral("Baker, Bo: 9 holes typed and not posted. Leave them?");
    QStringList totalsAtQuestion;
    prompts.onShown = [&](const QString&) { totalsAtQuestion << totals().join(u' '); };

    QTest::keyClick(entry, Qt::Key_Down);
    EXPECT_EQ(prompts.questions, QStringList{question}) << "Down";
    EXPECT_EQ(totalsAtQuestion, QStringList{QStringLiteral("Out 36 In  Tot 36")}) << "Down";
    prompts.questions.clear();
    totalsAtQuestion.clear();

    const QPointer<TScorefrm> shown = screen;
    clickOn(back);
    EXPECT_EQ(prompts.questions, QStringList{question}) << "Back";
    EXPECT_EQ(totalsAtQuestion, QStringList{QStringLiteral("Out 36 In  Tot 36")}) << "Back";
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(shown->isVisible()) << "No keeps the screen open";
    EXPECT_EQ(shownPlayer(), 2);
    EXPECT_EQ(session().card().card(), typed);
    EXPECT_TRUE(session().notPosted());
    EXPECT_EQ(prompts.errors.size(), 1) << "No closes nothing, and tells nothing more: "
                                        << prompts.errors.join(u'\n').toStdString();

    // No one there to answer: the screen goes, and standard error names the card dropped.
    prompts.questions.clear();
    prompts.noOneAnswers = true;
    WarningsHeard::lines().clear();
    {
        const WarningsHeard heard;
        clickOn(back);
    }
    prompts.noOneAnswers = false;
    EXPECT_EQ(prompts.questions, QStringList{question}) << "unanswered";
    EXPECT_FALSE(shown->isVisible()) << "an unanswered question lets the screen go";
    EXPECT_TRUE(WarningsHeard::lines().filter(question).size() == 1
                && WarningsHeard::lines().filter(QStringLiteral("the typed card was dropped: Baker, Bo, round ")).size() == 1)
        << WarningsHeard::lines().join(u'\n').toStdString();
    screen = nullptr; // closed
}

// A card the user typed nothing into, whose post met the stopped server, while the pro shop posted that card once
// the server was back: the next action here opens the connection again and shows the stored card in the grid, with
// the card shown still in the entry row. Leaving it asks about that card, never about "0 holes typed".
TEST_F(ScoreScreenOnServer, ACardNotPostedWithNoHoleTypedIsAskedAboutAsTheCardShown)
{
    auto* entry = harness->control<EntryGrid>("EntryGrid");
    entry->setFocus();
    ASSERT_TRUE(pressKey(entry, Qt::Key_Down));
    ASSERT_EQ(shownPlayer(), 2);
    PromptScript& prompts = harness->prompts();

    server->stop();
    bool down = true;
    const auto serverBack = qScopeGuard([&down] {
        if (down)
            server->start();
    });
    ASSERT_TRUE(clickOn(harness->control<QPushButton>("PostBtn")));
    ASSERT_EQ(prompts.errors.size(), 1);
    ASSERT_TRUE(prompts.errors[0].startsWith(QStringLiteral("The card of Baker, Bo, round 1, was not posted")))
        << prompts.errors[0].toStdString();
    ASSERT_TRUE(session().notPosted());
    server->start();
    down = false;

    // The pro shop posts Baker's card.
    TestDatabase proShop(location, server->admin());
    ScoreEntrySession proShopEntry(proShop.dm(), entryFields());
    QString error;
    ASSERT_TRUE(proShopEntry.open(0, &error)) << error.toStdString();
    proShopEntry.setCurrentRow(grossRowOf(proShopEntry, 2));
    const std::array<int, 18> sixes{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    ASSERT_EQ(typeKeys(proShopEntry, cardKeys(sixes)), QString());
    ASSERT_EQ(scoreRow(proShop, 2, 1).value("H_TOT").toInt(), 108);

    // Round 2's tab: the connection is opened again, then leaving the round asks first; No keeps round 1.
    prompts.questions.clear();
    auto* tabs = harness->control<QTabBar>("RoundTabs");
    ASSERT_TRUE(clickOn(tabs, tabs->tabRect(1).center()));
    EXPECT_EQ(prompts.questions, QStringList{QStringLiteral("Baker, Bo: the card shown was not posted. Leave it?")});
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(shownPlayer(), 2);
    EXPECT_EQ(session().value(session().currentRow(), "H_TOT").toInt(), 108)
        << "the grid shows the card stored now";
}

} // namespace
