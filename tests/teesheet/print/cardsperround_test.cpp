// The score cards of a round hold players of one playing group each, and as many as the round's cards-per value
// shows: that value belongs to the round shown, not to the round seen before it.
#include "core/database/SettingsRow.h"
#include "core/report/PreviewRunner.h"
#include "teesheet/TTTFrm.h"
#include "teesheet/TeeSheetSession.h"
#include "teesheet/cards/ScoreCards.h"
#include "teesheet/print/PrintReports.h"
#include "teesheet/print/PrintRequest.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/SqlRows.h"
#include "tests/support/UserActions.h"
#include "tests/teesheet/TeeSheetFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using teesheet::CardLayout;
using teesheet::PrintSnapshot;
using teesheet::ScoreCard;
using teesheet::test::addField;
using teesheet::test::kKey;

// Per card, the start times of its players' pairing nodes, and the card's own heading time first.
std::vector<std::vector<QTime>> cardTimes(const PrintSnapshot& s, CardLayout layout)
{
    std::vector<std::vector<QTime>> cards;
    for (const ScoreCard& card : teesheet::composeCards(s, layout)) {
        std::vector<QTime> times{card.startTime};
        for (const teesheet::CardLine& line : card.lines)
            for (const teesheet::PairingTeam& node : s.nodes)
                if (node.record.team_no == line.row->t0_tm)
                    times.push_back(node.record.time);
        cards.push_back(times);
    }
    return cards;
}

// Every card's players start with the card's heading time; the cards' sizes in order.
std::vector<int> expectOneTeeTimeACard(const PrintSnapshot& s, CardLayout layout)
{
    std::vector<int> sizes;
    for (const std::vector<QTime>& times : cardTimes(s, layout)) {
        sizes.push_back(int(times.size()) - 1);
        for (const QTime& time : times)
            EXPECT_EQ(time.toString("h:mm"), times.front().toString("h:mm")) << "a player on the card headed so";
    }
    return sizes;
}

// Individuals over two rounds on course 1, each round's field in tee order.
struct CardsOfAGroup : testing::Test
{
    void addRounds(pinvale::test::TestDatabase& db, int players)
    {
        pinvale::test::run(db, "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, R1_COURSE, R2_COURSE) "
                               "VALUES (?, ?, 0, 1, 1)",
                           {kKey.plyfld, kKey.plyfldno});
        pinvale::test::run(db, "INSERT INTO COURSE (ID, NAME) VALUES (1, 'Lakes')");
        for (int round : {1, 2})
            addField(db, round, players);
    }
};

// Threesomes printed two a card and foursomes three a card: the rest of a group gets a card of its own.
TEST_F(CardsOfAGroup, ACardNeverHoldsTwoTeeTimes)
{
    const struct
    {
        int players, xsome, perCard;
        std::vector<int> sizes;
    } cases[] = {
        {9, 3, 2, {2, 1, 2, 1, 2, 1}},
        {8, 4, 3, {3, 1, 3, 1}},
        {12, 4, 4, {4, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players in " << c.xsome << "-somes, " << c.perCard
                                        << " a card");
        pinvale::test::TestDatabase db;
        addRounds(db, c.players);
        const TournamentFields tournament = teesheet::test::teeSheetTournament(2, 1);
        SettingsFields settings;
        teesheet::TeeSheetSession session(db.dm(), teesheet::shapeFrom(tournament, settings));
        ASSERT_TRUE(session.openRound(1));
        ASSERT_TRUE(session.setXsome(c.xsome));
        const teesheet::TeeSheetPrintSettings stored = teesheet::loadPrintSettings(settings);
        teesheet::PrintOptions options = teesheet::cardTabOptions(
            stored, session, {.type = teesheet::CardType::Portrait, .duplex = false, .severalTees = false});
        options.cardsPer = c.perCard;
        const teesheet::SnapshotRequest request =
            teesheet::snapshotRequest(db.dm(), session, teesheet::PrintTab::Cards, options, stored,
                                      {.choice = teesheet::RangeChoice::All, .count = 1});
        QString error;
        const auto snapshot = teesheet::buildPrintSnapshot(db.dm(), session, tournament, settings, request, &error);
        ASSERT_TRUE(snapshot) << error.toStdString();
        for (const CardLayout layout : {CardLayout::Custom, CardLayout::Landscape, CardLayout::Portrait})
            EXPECT_EQ(expectOneTeeTimeACard(*snapshot, layout), c.sizes) << "layout " << int(layout);
        EXPECT_EQ(teesheet::backSpans(*snapshot).size(), c.sizes.size()) << "a back for each front";
    }
}

// The tee sheet of the same tournament, with every score card run caught.
struct CardsPerRoundScreen : CardsOfAGroup
{
    test::ScreenHarness harness;
    test::FakeCurrentTournament tournament;
    std::optional<PrintSnapshot> printed;

    void SetUp() override
    {
        addRounds(harness.database(), 12);
        tournament.state = teesheet::test::teeSheetTournament(2, 1);
        tournament.state.LB_Event = QStringLiteral("Club Championship");
        harness.context().setCurrentTournament(&tournament);
        for (auto card : {teesheet::PrintReport::CustomCard, teesheet::PrintReport::LandscapeCard,
                          teesheet::PrintReport::PortraitCard, teesheet::PrintReport::PgaCard})
            teesheet::registerPrintReport(card, [this](const teesheet::PrintRun& run) {
                printed = run.snapshot;
                report::PageModel pages;
                pages.pages.resize(1);
                return pages;
            });
        report::reportDialogs().runPreview = [](report::ReportPreview&) {};
    }
    void TearDown() override
    {
        teesheet::clearPrintReports();
        report::resetReportDialogs();
    }

    void showRound(int round)
    {
        auto* tabs = harness.control<QTabBar>("TabC1");
        ASSERT_TRUE(test::clickOn(tabs, tabs->tabRect(round - 1).center()));
        ASSERT_EQ(tabs->currentIndex(), round - 1);
    }

    // "ALL" printed from the Score Cards tab, then back to Set Up.
    void printAll()
    {
        auto* pages = harness.control<QTabWidget>("PageControl1");
        printed.reset();
        ASSERT_TRUE(test::openTab(pages, QStringLiteral("Score Cards")));
        ASSERT_TRUE(test::clickOn(harness.control<QRadioButton>("CardRange0")));
        ASSERT_TRUE(test::clickOn(harness.control<QPushButton>("CardPrintBtn")));
        ASSERT_TRUE(printed);
        ASSERT_TRUE(test::clickOn(harness.control<QPushButton>("BackBtn")));
    }
};

TEST_F(CardsPerRoundScreen, ARoundShowsAndPrintsItsOwnPlayersPerCard)
{
    auto& screen = harness.open<TTTFrm>();
    auto* perCard = harness.control<QSpinBox>("perspin");
    ASSERT_TRUE(test::choose(harness.control<QComboBox>("XsomeBox"), QStringLiteral("Three")));
    EXPECT_EQ(perCard->value(), 3) << "a card holds the threesome";
    showRound(2);
    ASSERT_TRUE(test::choose(harness.control<QComboBox>("XsomeBox"), QStringLiteral("Two")));
    EXPECT_EQ(perCard->value(), 2);

    showRound(1);
    EXPECT_EQ(harness.control<QComboBox>("XsomeBox")->currentText(), "Three");
    EXPECT_EQ(perCard->value(), 3) << "round 1's own value, not round 2's";
    printAll();
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->options.cardsPer, 3);
    EXPECT_EQ(expectOneTeeTimeACard(*printed, CardLayout::Portrait), (std::vector<int>{3, 3, 3, 3}));

    // One player a card chosen for round 1 stays with round 1 while the screen is open.
    ASSERT_TRUE(test::clickArrowsTo(perCard, 1));
    showRound(2);
    EXPECT_EQ(perCard->value(), 2);
    showRound(1);
    EXPECT_EQ(perCard->value(), 1);
    printAll();
    ASSERT_TRUE(printed);
    EXPECT_EQ(expectOneTeeTimeACard(*printed, CardLayout::Portrait).size(), 12u);
    screen.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Opened again on round 2, then round 1: its threesomes again.
    tournament.state.ttrndno = 2;
    auto& again = harness.open<TTTFrm>();
    perCard = harness.control<QSpinBox>("perspin");
    EXPECT_EQ(perCard->value(), 2);
    showRound(1);
    EXPECT_EQ(perCard->value(), 3);
    printAll();
    ASSERT_TRUE(printed);
    EXPECT_EQ(expectOneTeeTimeACard(*printed, CardLayout::Portrait), (std::vector<int>{3, 3, 3, 3}));
    again.close();
}

} // namespace
} // namespace pinvale
