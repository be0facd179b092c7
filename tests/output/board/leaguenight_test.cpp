// The board's league pages on a league night's database (LeagueNightField.h): five two-player teams of round 1 in
// tee order 1..5, team rows 4s but team 2's 5s, every player 5s with handicap 10, the league closed.
#include "output/board/BoardSession.h"

#include "output/board/BoardGrid.h"
#include "output/board/TLBMFrm.h"
#include "scoring/results/ResultsSession.h"
#include "tests/scoring/results/LeagueNightField.h"
#include "tests/support/ScreenHarness.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pinvale::board {
namespace {

using namespace pinvale::test;

// A page's rows as "column 0|column 1|column 2".
QStringList lines(const BoardPage& page)
{
    // Joins each row's three texts with '|' so a whole page compares as one list; a spacer row
    // reads "||".
    QStringList out;
    for (const BoardRow& row : page.rows)
        out << row.texts[0] + u'|' + row.texts[1] + u'|' + row.texts[2];
    return out;
}

// Values settle() writes to the LEAGUE row: team points, player points and whether net comes off
// the lower handicap.
struct RoundSettings
{
    int points = 0, abcPoints = 0, abcOffLow = 0;
    QVariant medal; // empty: match play
};

// Builds the league night database for each test and a TournamentItem for it; each test then
// settles the scoring, picks the tournament with choose() and builds pages from the session.
class BoardLeagueNight : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(buildLeagueNight(db));
        // The fixture's night is the league's round 2; the medal test later moves it to round 1.
        setLeagueRound(2);
        item.key = {kPf, kPfn};
        item.name = QStringLiteral("Tuesday Night");
        item.league = kLeagueId;
        item.leagueRound = 2;
        item.ppt = 2;
    }

    void setLeagueRound(int round)
    {
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET LEAGRND = ? WHERE TOURN_NO = 0"), {round}));
    }

    void settle(const RoundSettings& s)
    {
        // Match format 0 with no extras and ABC net off; an empty medal is written as a null int,
        // which makes the round match play.
        ASSERT_TRUE(run(db,
                        QStringLiteral("UPDATE LEAGUE SET MFORMAT = 0, POINTS = ?, EXTRAS = 0, ABCPOINTS = ?, "
                                       "ABCEXTRAS = 0, ABCNET = 0, ABCOFFLOW = ?, MEDAL = ? WHERE ID = ?"),
                        {s.points, s.abcPoints, s.abcOffLow, s.medal.isValid() ? s.medal : nullInt(), kLeagueId}));
    }

    void setHandicap(int team, int position, int hdcp)
    {
        ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET HDCP = ? WHERE PLYERID = ?"),
                        {hdcp, leaguePlayerId(team, position)}));
    }

    void choose()
    {
        ChoiceBoxes boxes;
        QString error;
        // Default boxes; choose must succeed and find a league, else the tests below would have no
        // league pages.
        ASSERT_TRUE(session.choose(item, false, boxes, choices, &error)) << error.toStdString();
        ASSERT_TRUE(session.league());
    }

    // The night page as the cycle builds it, its row group starting at the cycle's 3.
    BoardPage night()
    {
        // The row group is reset to 3 before every build so a test can see whether the build
        // changes it.
        rowgroup = 3;
        QString error;
        const auto page = session.buildLeagueNight(&rowgroup, &error);
        EXPECT_TRUE(page) << error.toStdString();
        // A failed build returns an empty page; the EXPECT above reports the error.
        return page.value_or(BoardPage{});
    }

    TestDatabase db;
    BoardSession session{db.dm()};
    TournamentItem item;
    PageChoices choices;
    int rowgroup = 0;
};

TEST_F(BoardLeagueNight, FiveTeamsPlayTwoMatchesAndEqualPointsTieInTheOrderPaired)
{
    // Team points only: team 1's 4s beat team 2's 5s for 18.0 against 0.0, teams 3 and 4 score
    // alike and tie, and each match takes three rows with the row group left at 3.
    settle({1, 0, 0, {}});
    choose();
    EXPECT_TRUE(session.leagueNight());
    const BoardPage page = night();
    EXPECT_EQ(lines(page), (QStringList{"   | Last1A/Last1B|   18.0", "def..| Last2A/Last2B|     0.0", "||",
                                        "   | Last3A/Last3B|     0.0", "tie..| Last4A/Last4B|     0.0", "||"}))
        << "the fifth team has no partner and is on no line";
    EXPECT_EQ(page.leaguerows, 3);
    EXPECT_EQ(rowgroup, 3);
}

// Empty team slots (blank entries only): two of them make no match, a team against one has a bye and keeps the
// points its match scores.
TEST_F(BoardLeagueNight, EmptySlotsMakeNoMatchAndTheirOpponentHasABye)
{
    // Pairs follow tee order: team 5 meets slot 6 and keeps its 18.0 beside a "bye" line, while
    // slots 7 and 8 meet each other and make no line.
    ASSERT_TRUE(addEmptySlot(db, 6, 6) && addEmptySlot(db, 7, 7) && addEmptySlot(db, 8, 8));
    settle({1, 0, 0, {}});
    choose();
    const BoardPage page = night();
    EXPECT_EQ(lines(page), (QStringList{"   | Last1A/Last1B|   18.0", "def..| Last2A/Last2B|     0.0", "||",
                                        "   | Last3A/Last3B|     0.0", "tie..| Last4A/Last4B|     0.0", "||",
                                        "   | Last5A/Last5B|   18.0", "| bye|", "||"}));
    EXPECT_EQ(page.leaguerows, 3);
}

// Player matches on the gross rows, net off the lower handicap when the round's setting says so.
TEST_F(BoardLeagueNight, TheHigherHandicapReceivesTheDifferenceThroughReturnNetOnlyOffTheLow)
{
    struct Case
    {
        int first, second, offLow;
        QStringList rows; // the match of teams 1 and 2: winner, loser, A and B
    };
    // Every player scores the same 5s, so only handicaps decide: with net off the low, 12 against
    // 8 gives the higher handicap the difference of 4 and the match, whoever is paired first, and
    // the winner's team is written first; with it off the same handicaps leave a tie.
    const Case cases[] = {
        {12,
         8,
         1,
         {"   | Last1A/Last1B|     4.0", "def..| Last2A/Last2B|     0.0", "|    Last1A(4.0) vs Last2A(0.0)|",
          "|    Last1B(0.0) vs Last2B(0.0)|"}},
        {8,
         12,
         1,
         {"   | Last2A/Last2B|     4.0", "def..| Last1A/Last1B|     0.0", "|    Last2A(4.0) vs Last1A(0.0)|",
          "|    Last2B(0.0) vs Last1B(0.0)|"}},
        {12,
         8,
         0,
         {"   | Last1A/Last1B|     0.0", "tie..| Last2A/Last2B|     0.0", "|    Last1A(0.0) vs Last2A(0.0)|",
          "|    Last1B(0.0) vs Last2B(0.0)|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2 off low %3").arg(c.first).arg(c.second).arg(c.offLow).toStdString());
        // Player points only, so each match shows winner, loser, an A line and a B line.
        settle({0, 1, c.offLow, {}});
        setHandicap(1, 1, c.first);
        setHandicap(2, 1, c.second);
        choose();
        const BoardPage page = night();
        EXPECT_EQ(lines(page).mid(0, 4), c.rows);
        // Five rows a match: the four above plus the spacer.
        EXPECT_EQ(page.leaguerows, 5);
        EXPECT_EQ(rowgroup, 6) << "players per team + 4 while player points are on";
    }
}

TEST_F(BoardLeagueNight, AnIncompleteTeamKeepsItsPlaceAndLosesTheMissingPlayersMatch)
{
    // Team 2's position-10 player is removed: its team is named by the remaining player, its B
    // match is lost 0.0 to 18.0 against an empty name, and team 1's 36.0 is 18.0 from the team
    // line plus 18.0 from that match.
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM SCORES WHERE PLYERID = ?"), {leaguePlayerId(2, 10)}));
    settle({1, 1, 0, {}});
    choose();
    const QStringList rows = lines(night());
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows.mid(0, 6), (QStringList{"   | Last1A/Last1B|   36.0", "def..| Last2A|     0.0",
                                           "|    Tm Last1A(18.0) vs Tm Last2A(0.0)|",
                                           "|    Last1A(0.0) vs Last2A(0.0)|", "|    Last1B(18.0) vs (0.0)|", "||"}));
    EXPECT_EQ(rows[6], QStringLiteral("   | Last3A/Last3B|     0.0")) << "teams 3 and 4 still play each other";
    EXPECT_EQ(rows[7], QStringLiteral("tie..| Last4A/Last4B|     0.0"));
}

TEST_F(BoardLeagueNight, OnePlayerTeamsGoByTheirFullNames)
{
    // Both the league row and the item switch to one player a team.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE LEAGUE SET PPT = 1 WHERE ID = ?"), {kLeagueId}));
    item.ppt = 1;
    settle({1, 1, 0, {}});
    choose();
    const BoardPage page = night();
    ASSERT_EQ(page.rows.size(), 6u) << "no player lines without a second player";
    EXPECT_EQ(page.rows[0].texts[1], QStringLiteral(" Last1A, First"));
    EXPECT_EQ(page.rows[1].texts[1], QStringLiteral(" Last2A, First"));
    // The season page uses the same full name for a one-player team.
    const auto season = session.buildSeason();
    ASSERT_TRUE(season);
    ASSERT_FALSE(season->rows.empty());
    EXPECT_EQ(season->rows[0].texts[1], QStringLiteral(" Last1A, First"));
}

TEST_F(BoardLeagueNight, NothingScoredLeavesThePageEmpty)
{
    // With no points settled nothing is scored, so the page has no rows at all.
    settle({0, 0, 0, {}});
    choose();
    EXPECT_TRUE(night().rows.empty());
}

TEST_F(BoardLeagueNight, MedalPointsForHalfTheFieldComeFromTheMainEventsRoundOnePage)
{
    // Nine teams: totals 60, 62, 62, 64 .. 69.
    for (int t = kLeagueTeams + 1; t <= 9; ++t)
        ASSERT_TRUE(insertTeamRow(db, t, 1, t) && addLeaguePlayer(db, t, 1, t, 10) &&
                    addLeaguePlayer(db, t, 10, t, 10));
    // Team totals; the second and third teams tie as places 2 do in the pure medal test.
    const int totals[] = {60, 62, 62, 64, 65, 66, 67, 68, 69};
    for (int t = 1; t <= 9; ++t)
        ASSERT_TRUE(writeLeagueRow(db, TEAM_PLYERID, t, 0, 4, totals[t - 1]));
    // Medal 1 makes the round medal play; updateCatalogue writes the main event to the catalogue
    // and the commit comes before choose() reads it.
    settle({0, 0, 0, 1});
    const results::ShowOutcome shown = results::updateCatalogue(db.dm(), leagueNightTournament());
    ASSERT_TRUE(shown.error.isEmpty()) << shown.error.toStdString();
    ASSERT_TRUE(db.dm().commitRetaining());
    choose();
    ASSERT_FALSE(session.games().empty());
    ASSERT_EQ(session.games().front().code, 0) << "the main event is listed for the medal points";
    EXPECT_TRUE(night().rows.empty()) << "before the main event's round 1 page the medal page is empty";

    QString error;
    // Building the main event's page, game index 0, provides the round 1 results the medal page
    // reads; the night build then sets the row group to 1.
    ASSERT_TRUE(session.buildGame(0, choices, &error)) << error.toStdString();
    const BoardPage page = night();
    EXPECT_EQ(rowgroup, 1);
    const QStringList rows = lines(page);
    ASSERT_EQ(rows.size(), 9);
    // Points run 4.0, then 3.0 for each tied second, 1.0 and 0.0, as in the pure medal page.
    EXPECT_EQ(rows.mid(0, 5), (QStringList{"     1.| Last1A/Last1B|     4.0", "     2.| Last2A/Last2B|     3.0",
                                           "     2.| Last3A/Last3B|     3.0", "     4.| Last4A/Last4B|     1.0",
                                           "     5.| Last5A/Last5B|     0.0"}));

    // Medal play on the league's round 1 has no night page.
    setLeagueRound(1);
    // choose() must run again for the session to pick up round 1.
    choose();
    EXPECT_FALSE(session.leagueNight());
}

TEST_F(BoardLeagueNight, TheSeasonCountsAnEmptyRoundAsNothingAndKeepsATeamLackingAPlayer)
{
    // Round columns are in tenths: team 4's 40 + 25 = 65 and team 1's 65 both show 6.5, while team
    // 2's 99 sits in H_3.
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE LGSCORE SET H_1 = 40, H_2 = 25 WHERE PLYERID = -99 AND T0_TM = 4")));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE LGSCORE SET H_1 = 65 WHERE PLYERID = -99 AND T0_TM = 1")));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE LGSCORE SET H_3 = 99 WHERE PLYERID = -99 AND T0_TM = 2")));
    // Team 4 loses its position-10 player's season row, yet stays listed under Last4A alone.
    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM LGSCORE WHERE PLYERID = ?"), {leaguePlayerId(4, 10)}));
    settle({1, 0, 0, {}});
    choose();
    QString error;
    const auto page = session.buildSeason(&error);
    ASSERT_TRUE(page) << error.toStdString();
    // The title comes from the league name in the database, not from item.name.
    EXPECT_EQ(page->title, QStringLiteral("Tuesday Men- thru Round 2"));
    const QStringList rows = lines(*page);
    ASSERT_EQ(rows.size(), 5);
    // Teams 1 and 4 share place 1 at 6.5, so team 2 is third.
    EXPECT_EQ(rows.mid(0, 3), (QStringList{"     1.| Last1A/Last1B|     6.5", "     1.| Last4A|     6.5",
                                           "     3.| Last2A/Last2B|     0.0"}))
        << "round 3 is after the league round";
}

// START on the league's match-play round with only "Show League Results": the night, then the season.
TEST(BoardLeagueWindow, StartShowsTheLeagueNightThenTheSeason)
{
    // The harness owns the database, the window context and the prompts shown.
    ScreenHarness harness;
    TestDatabase& db = harness.database();
    ASSERT_TRUE(buildLeagueNight(db));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE EVENT SET LEAGRND = 2 WHERE TOURN_NO = 0")));
    ASSERT_TRUE(
        run(db, QStringLiteral("UPDATE LEAGUE SET MFORMAT = 0, POINTS = 1, ABCPOINTS = 1, ABCOFFLOW = 1 WHERE ID = ?"),
            {kLeagueId}));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE LGSCORE SET H_1 = 120 WHERE PLYERID = -99 AND T0_TM = 3")));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET HDCP = 14 WHERE PLYERID = ?"), {leaguePlayerId(3, 1)}));
    ASSERT_TRUE(run(db, QStringLiteral("UPDATE SCORES SET HDCP = 6 WHERE PLYERID = ?"), {leaguePlayerId(4, 1)}));
    const results::ShowOutcome shown = results::updateCatalogue(db.dm(), leagueNightTournament());
    ASSERT_TRUE(shown.error.isEmpty()) << shown.error.toStdString();
    ASSERT_TRUE(db.dm().commitRetaining());

    TLBMFrm board(harness.context(), 0);
    board.show();
    QApplication::processEvents();
    // The league box must come up enabled and ticked from the tournament's facts.
    auto* league = board.findChild<QCheckBox*>(QStringLiteral("IncludeLeag"));
    ASSERT_NE(league, nullptr);
    EXPECT_TRUE(league->isEnabled());
    EXPECT_TRUE(league->isChecked());
    // DispFacSpon and IncludeMW are unticked before Button4 starts the board.
    board.findChild<QCheckBox*>(QStringLiteral("DispFacSpon"))->setChecked(false);
    board.findChild<QCheckBox*>(QStringLiteral("IncludeMW"))->setChecked(false);
    board.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    // Any prompt would mean start refused or complained, so none may be shown.
    EXPECT_TRUE(harness.prompts().shown.isEmpty()) << harness.prompts().shown.join(" | ").toStdString();
    ASSERT_EQ(board.grid().page().kind, PageKind::LeagueNight);
    EXPECT_TRUE(board.cycle().timerOn());
    // Player points are on, so the row group is 2 players + 4 = 6.
    EXPECT_EQ(board.cycle().rowgroup(), 6);
    const BoardPage& night = board.grid().page();
    ASSERT_GE(night.rows.size(), 6u);
    EXPECT_EQ(night.rows[0].texts[1], QStringLiteral(" Last1A/Last1B"));
    EXPECT_EQ(night.rows[2].texts[1], QStringLiteral("    Tm Last1A(18.0) vs Tm Last2A(0.0)"));
    // A screenshot is saved only when PINVALE_SCREENSHOTS names a folder.
    const QString screenshots = qEnvironmentVariable("PINVALE_SCREENSHOTS");
    if (!screenshots.isEmpty())
        board.grab().save(screenshots + QStringLiteral("/board-league-night.png"), "PNG");

    auto* title = board.findChild<QLabel*>(QStringLiteral("NM1_lab"));
    // Ticks stand in for the timer until the page changes or the timer stops; the bound ends a
    // stuck cycle.
    for (int i = 0; i < 100000 && board.grid().page().kind == PageKind::LeagueNight && board.cycle().timerOn(); ++i)
        board.cycle().tick();
    EXPECT_EQ(board.grid().page().kind, PageKind::Season);
    // The title label shows the season page's title once the season page is up.
    EXPECT_EQ(title->text(), QStringLiteral("Tuesday Men- thru Round 2"));
    board.close();
}

} // namespace
} // namespace pinvale::board
