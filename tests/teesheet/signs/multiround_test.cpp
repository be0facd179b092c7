/*
 * Checks that a roster printed while the screen is on round 1 covers all three rounds. The fixture
 * writes entry rows for three rounds of four two-player teams, with round 2's tee order reversed,
 * and gives each captain an e-mail address. It then opens a TeeSheetSession on round 1 and saves
 * it in tee order. The test builds one snapshot per round plus the shown one and hands them to
 * PrintDispatch.roster, whose callbacks capture the previewed pages and the BCC list. It then
 * reads round labels and first names from the single page.
 */
#include "core/database/SettingsRow.h"
#include "core/shell/CurrentTournament.h"
#include "teesheet/TeeSheetSession.h"
#include "teesheet/print/PrintDispatch.h"
#include "teesheet/signs/RosterReports.h"
#include "teesheet/signs/SignReports.h"
#include "tests/teesheet/TeeSheetFixture.h"
#include "tests/teesheet/signs/SignSnapshot.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using test::addEntryRow;
using test::kKey;

// Three rounds of four two-player teams, the tee order reversed in round 2; players with addresses.
struct ThreeRounds : testing::Test
{
    pinvale::test::TestDatabase db;
    TournamentFields tournament;
    SettingsFields settings;
    std::unique_ptr<TeeSheetSession> session;

    void SetUp() override
    {
        // Player ids are team*100 + 1 or 11. Round 2 gets sort order 5-t, so team 4 comes first
        // there.
        for (int r = 1; r <= 3; ++r)
            for (int t = 1; t <= 4; ++t)
                for (int p : {1, 11})
                    addEntryRow(db, r, t, p, QStringLiteral("R%1 Team%2-%3").arg(r).arg(t).arg(p),
                                r == 2 ? 5 - t : t, t * 100 + p);
        pinvale::test::run(db, "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO) VALUES (?, ?, 0)",
                           {kKey.plyfld, kKey.plyfldno});
        // Only the captains, ids 101 to 401, get addresses.
        for (int t = 1; t <= 4; ++t)
            pinvale::test::run(db, "INSERT INTO PLAYERS (ID, EMAILADDRESS) VALUES (?, ?)",
                               {t * 100 + 1, QStringLiteral("team%1@club.test").arg(t)});
        tournament.plyfld = kKey.plyfld;
        tournament.plyfldno = kKey.plyfldno;
        tournament.LB_Event = QStringLiteral("Club Pairs");
        tournament.main_rnds = 3;
        tournament.playersPerTeam = 2;
        // The session is opened on round 1 and saved before any snapshot, so rounds 2 and 3 are
        // read while it stays on round 1.
        session = std::make_unique<TeeSheetSession>(db.dm(), shapeFrom(tournament, settings));
        ASSERT_TRUE(session->openRound(1));
        ASSERT_TRUE(session->save(OrderSave::TeeOrder));
    }

    SnapshotRequest request() const
    {
        // One row per playing group over the whole range.
        SnapshotRequest r;
        r.options.xsomePerRow = true;
        r.span = {.choice = RangeChoice::All};
        return r;
    }
};

TEST_F(ThreeRounds, ThroughRoundThreeFromRoundOne)
{
    // Reports are registered here and cleared at the end so later tests start without them.
    registerSignReports();
    std::vector<PrintSnapshot> rounds;
    for (int r = 1; r <= 3; ++r)
        rounds.push_back(*buildRoundSnapshot(db.dm(), *session, r, tournament, settings, request()));
    const auto shown = buildPrintSnapshot(db.dm(), *session, tournament, settings, request());
    ASSERT_TRUE(shown);

    report::PageModel previewed;
    QString bccSeen;
    // Both preview callbacks keep the pages. previewEmailed also keeps the BCC list, which is
    // expected to hold four semicolons, one for each addressed captain.
    PrintDispatch dispatch(db.dm(), {.preview =
                                         [&](const report::PageModel& pages, const QString&) {
                                             previewed = pages;
                                             return true;
                                         },
                                     .askYesNo = [](const QString&) { return true; },
                                     .emailBCCList = true,
                                     .previewEmailed =
                                         [&](const report::PageModel& pages, const QString&, const QString& bcc) {
                                             previewed = pages;
                                             bccSeen = bcc;
                                             return true;
                                         }});
    QString error;
    ASSERT_TRUE(dispatch.roster(*shown, rounds, &error)) << error.toStdString();
    EXPECT_EQ(bccSeen.count(u';'), 4) << "the e-mail choice reaches the preview's Save";

    ASSERT_EQ(previewed.pageCount(), 1);
    const report::Page& page = previewed.pages[0];
    EXPECT_EQ(test::textsNamed(page, "RoundLabel"), (QStringList{"Round 1", "Round 2", "Round 3"}));
    const QStringList firsts = test::textsNamed(page, "Name0");
    // Four teams in each of three rounds: round 1 fills entries 0-3, round 2 fills 4-7 and round 3
    // fills 8-11.
    ASSERT_EQ(firsts.size(), 12) << "twosomes: a row per team in each round";
    EXPECT_EQ(firsts[0], "R1 Team1-1");
    EXPECT_EQ(firsts[4], "R2 Team4-1") << "round 2 in its own tee order";
    EXPECT_EQ(firsts[8], "R3 Team1-1");
    EXPECT_EQ(session->round(), 1) << "the screen stays on its round";
    clearPrintReports();
}

} // namespace
} // namespace pinvale::teesheet
