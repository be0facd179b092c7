// Score cards of a round-robin tournament, made as the Score Cards tab makes them for "ALL": from the tee sheet's
// session with a round-robin round applied, through the print request and snapshot to the cards and their pages.
#include "core/database/SettingsRow.h"
#include "teesheet/TeeSheetSession.h"
#include "teesheet/cards/CardReports.h"
#include "teesheet/cards/ScoreCards.h"
#include "teesheet/print/PrintDispatch.h"
#include "teesheet/print/PrintRequest.h"
#include "tests/teesheet/TeeSheetFixture.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using pinvale::test::run;
using test::addEntryRow;
using test::kKey;

// Eight two-player teams, every player on handicap 3, in one round-robin group of eight, on a course whose odd
// stroke indexes lie on the front nine and even ones on the back nine (hole 1 is 1, hole 10 is 2, hole 2 is 3).
struct RoundRobinCards : testing::Test
{
    pinvale::test::TestDatabase db;
    TournamentFields tournament;
    SettingsFields settings;

    void SetUp() override
    {
        registerCardReports();
        for (int t = 1; t <= 8; ++t)
            for (int p : {1, 10})
                addEntryRow(db, 1, t, p, QStringLiteral("Player%1%2, Al").arg(t).arg(p == 1 ? 'A' : 'B'), t,
                            t * 100 + p);
        run(db, "UPDATE SCORES SET HDCP = 3");
        QStringList caps, values;
        for (int h = 1; h <= 18; ++h) {
            caps << QStringLiteral("CAP%1").arg(h);
            values << QString::number(h <= 9 ? 2 * h - 1 : 2 * (h - 9));
        }
        run(db, QStringLiteral("INSERT INTO COURSE (ID, NAME, %1) VALUES (1, 'Lakes', %2)")
                    .arg(caps.join(u','), values.join(u',')));
        tournament = test::roundRobinTournament(db, QStringLiteral("Member-Guest"), 8, 8);
        for (auto& round : tournament.round_format)
            round.fill(true); // every ball counts on every hole: each player's strokes are marked
    }

    // The snapshot the Score Cards tab prints for "ALL" with the custom card.
    PrintSnapshot printed(const TeeSheetSession& session)
    {
        const TeeSheetPrintSettings stored = loadPrintSettings(settings);
        const PrintOptions options =
            cardTabOptions(stored, session, {.type = CardType::Custom, .duplex = false, .severalTees = false});
        const SnapshotRequest request = snapshotRequest(db.dm(), session, PrintTab::Cards, options, stored,
                                                        {.choice = RangeChoice::All, .count = 1});
        QString error;
        const auto snapshot = buildPrintSnapshot(db.dm(), session, tournament, settings, request, &error);
        EXPECT_TRUE(snapshot) << error.toStdString();
        return snapshot.value_or(PrintSnapshot{});
    }
};

TEST_F(RoundRobinCards, EachCardNamesTheRoundRobinRoundApplied)
{
    TeeSheetSession session(db.dm(), shapeFrom(tournament, settings));
    ASSERT_TRUE(session.openRound(1));
    for (int a = 1; a <= 3; ++a) {
        SCOPED_TRACE(testing::Message() << "round-robin round " << a);
        QString error;
        ASSERT_TRUE(session.applyRoundRobinRound(a, &error)) << error.toStdString();
        const PrintSnapshot snapshot = printed(session);
        ASSERT_TRUE(snapshot.options.roundNumber);
        const auto pages = scoreCardPages(snapshot, &error);
        ASSERT_TRUE(pages) << error.toStdString();
        ASSERT_EQ(pages->pages.pageCount(), 4) << "a card a match: both teams of a match on one card";
        const QString label = QStringLiteral("Round %1").arg(a);
        for (const report::Page& page : pages->pages.pages) {
            QStringList rounds;
            for (const report::PageItem* item : page.itemsNamed(QStringLiteral("RoundLabel")))
                rounds << item->text;
            EXPECT_EQ(rounds, QStringList{label}) << "page " << page.number;
        }
    }
}

// Round-robin round 2 starts its matches on holes 10 and 11. A new round ticks "Round Robin Front and Back Nine
// Play", so a match plays the back nine from wherever it starts there: a handicap-3 player's one stroke is on hole
// 10, the back nine's hardest, and none on the front nine.
TEST_F(RoundRobinCards, BackNineStartsStrokeTheBackNine)
{
    TeeSheetSession session(db.dm(), shapeFrom(tournament, settings));
    ASSERT_TRUE(session.openRound(1));
    ASSERT_TRUE(session.newRound());
    EXPECT_TRUE(session.nineSideTicked());
    QString error;
    ASSERT_TRUE(session.applyRoundRobinRound(2, &error)) << error.toStdString();
    const PrintSnapshot snapshot = printed(session);
    const std::vector<ScoreCard> cards = composeCards(snapshot, CardLayout::Custom);
    ASSERT_EQ(cards.size(), 4u) << "a card a match";
    std::vector<int> starts;
    for (const ScoreCard& card : cards) {
        starts.push_back(card.startHole);
        EXPECT_EQ(card.lines.size(), 4u) << "two teams of two";
        for (const CardLine& line : card.lines) {
            SCOPED_TRACE(testing::Message() << "card from hole " << card.startHole << ", " << line.row->zname.toStdString());
            std::array<QString, 18> expected{};
            expected[9] = QStringLiteral("1");
            EXPECT_EQ(line.marks, expected);
        }
    }
    EXPECT_EQ(starts, (std::vector<int>{10, 10, 11, 11}));
}

// The box is ticked for a new round; a round already set up takes the choice last saved.
TEST_F(RoundRobinCards, NineSideBoxNewRoundTickedSavedRoundAsSaved)
{
    {
        TeeSheetSession session(db.dm(), shapeFrom(tournament, settings));
        ASSERT_TRUE(session.openRound(1));
        EXPECT_TRUE(session.newRound());
        EXPECT_TRUE(session.nineSideTicked());
        EXPECT_EQ(session.rr9AtClose(), 1);
        session.nineSideBox = false;
        ASSERT_TRUE(session.save(OrderSave::TeeOrder));
        EXPECT_EQ(session.rr9AtClose(), 0);
        settings.rr9 = session.rr9AtClose();
    }
    for (int saved : {0, 1}) {
        settings.rr9 = saved;
        TeeSheetSession session(db.dm(), shapeFrom(tournament, settings));
        ASSERT_TRUE(session.openRound(1));
        EXPECT_FALSE(session.newRound());
        EXPECT_EQ(session.nineSideTicked(), saved == 1) << "saved " << saved;
    }
}

} // namespace
} // namespace pinvale::teesheet
