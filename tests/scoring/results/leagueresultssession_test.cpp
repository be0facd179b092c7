// The "League Matches" page's decisions without its window, on a league night in a fresh database copy: when the
// page applies, which choices clear which, when the options are stored, and what "Post" stores and says.
#include "LeagueNightField.h"

#include "core/shell/ScreenContext.h"
#include "scoring/results/LeagueRepository.h"
#include "scoring/results/LeagueResultsSession.h"
#include "tests/support/FakeCurrentTournament.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

class LeagueResultsSessionTest : public ::testing::Test
{
protected:
    // The left game is the main event with two players per team, which open() uses to find the
    // team size.
    void SetUp() override
    {
        ASSERT_TRUE(buildLeagueNight(db));
        editor.state = leagueNightTournament();
        left.code = kMainEvent;
        left.ppt = 2;
    }

    // Options with only the match points, the field (medal) choice and the team size set.
    LeagueOptions chosen(int points, int medal) const
    {
        LeagueOptions o;
        o.points = points;
        o.medal = medal;
        o.playersPerTeam = 2;
        return o;
    }

    QVariant roundPoints(int team)
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM LGSCORE WHERE LEAGUE = ? AND PLYERID = ? AND T0_TM = ?")
                             .arg(leagueResultColumn(2)),
                         {kLeagueId, TEAM_PLYERID, team});
    }

    // Counts the option stores recorded by the fake tournament.
    int stores() const { return static_cast<int>(editor.calls.filter(QStringLiteral("saveleagInfo")).size()); }

    TestDatabase db;
    RunSwitches switches;
    FakeCurrentTournament editor;
    GameRow left;
    std::vector<TTObj> ranked;
    // Tournament key, a flag, and a pointer to the ranked entries, which stay empty in these
    // tests.
    LeagueNightSource source{{kPf, kPfn}, false, &ranked};
    // Declared after db and switches, which it uses, so it is constructed after them.
    LeagueResultsSession session{db.dm(), switches};
};

struct OpeningCase
{
    const char* name;
    std::function<void(TournamentFields&)> change;
    bool opens;
};

TEST_F(LeagueResultsSessionTest, OpensOnlyOnARoundOfAKnownClosedLeague)
{
    const std::vector<OpeningCase> cases = {
        {"a round of a closed league", [](TournamentFields&) {}, true},
        {"an open league", [](TournamentFields& f) { f.leagopen = true; }, false},
        {"no league night", [](TournamentFields& f) { f.league_event = false; }, false},
        {"a league without its row", [](TournamentFields& f) { f.league.id = 7; }, false},
    };
    // Each case starts from fresh league-night fields and changes one thing.
    for (const OpeningCase& c : cases) {
        TournamentFields fields = leagueNightTournament();
        c.change(fields);
        EXPECT_EQ(session.open(fields, left), c.opens) << c.name;
    }
    ASSERT_TRUE(session.open(leagueNightTournament(), left));
    EXPECT_EQ(session.round().leagueId, kLeagueId);
    EXPECT_EQ(session.round().round, 2);
    EXPECT_EQ(session.round().name, QStringLiteral("Tuesday Men"));
    EXPECT_EQ(session.round().playersPerTeam, 2);
    left.code = 3;
    left.ppt = 4;
    ASSERT_TRUE(session.open(leagueNightTournament(), left));
    // Another game on the left with four per team still gives the main event's two.
    EXPECT_EQ(session.round().playersPerTeam, 2) << "another game on the left: the main event's team size";
}

TEST_F(LeagueResultsSessionTest, AMatchChoiceClearsTheFieldChoicePostsUncommittedAndStoresOnceReady)
{
    ASSERT_TRUE(session.open(editor.state, left));
    // A match change drops the field choice and builds two match nodes.
    LeagueChange change = session.matchChanged(chosen(1, 2), source, &editor);
    EXPECT_EQ(change.shown.medal, -1);
    EXPECT_EQ(change.shown.points, 1);
    EXPECT_TRUE(change.usable);
    EXPECT_TRUE(change.errors.isEmpty()) << change.errors.join(u'\n').toStdString();
    EXPECT_EQ(session.nodes().size(), 2u);
    EXPECT_EQ(roundPoints(1).toInt(), 180) << "posted as shown";
    EXPECT_EQ(stores(), 0) << "the form is still showing itself";
    ASSERT_TRUE(db.dm().rollbackRetaining());
    // The post made by the change was not committed, so the rollback restores 0.
    EXPECT_EQ(roundPoints(1).toInt(), 0) << "a silent post is not committed";

    // Once ResultsReady is set, each change stores the options.
    switches.ResultsReady = true;
    session.matchChanged(chosen(1, -1), source, &editor);
    ASSERT_EQ(stores(), 1);
    // The stored numbers are the options as shown: points 1, then 0 (the default), then the
    // cleared −1 field choice.
    EXPECT_TRUE(editor.calls.last().startsWith(QStringLiteral("saveleagInfo 1 0 -1 0 0 0")))
        << editor.calls.last().toStdString();

    // No match left: the tree empties, the field box keeps what it shows, and the options are stored as shown.
    change = session.matchChanged(chosen(0, 2), source, &editor);
    EXPECT_FALSE(change.usable);
    EXPECT_TRUE(session.nodes().empty());
    EXPECT_EQ(change.shown.medal, 2);
    EXPECT_TRUE(editor.calls.last().startsWith(QStringLiteral("saveleagInfo 0 0 2 0 0 0")))
        << editor.calls.last().toStdString();
}

TEST_F(LeagueResultsSessionTest, AFieldChoiceClearsEveryMatchChoice)
{
    ASSERT_TRUE(session.open(editor.state, left));
    LeagueOptions options = chosen(1, 2);
    options.extras = 3;
    options.abcPoints = 1;
    options.abcExtras = 2;
    // A field change clears every match choice to −1 and keeps the field value 2.
    const LeagueChange change = session.fieldChanged(options, source, &editor);
    EXPECT_EQ(change.shown.points, -1);
    EXPECT_EQ(change.shown.extras, -1);
    EXPECT_EQ(change.shown.abcPoints, -1);
    EXPECT_EQ(change.shown.abcExtras, -1);
    EXPECT_EQ(change.shown.medal, 2);
    EXPECT_TRUE(change.usable);
    EXPECT_TRUE(change.errors.isEmpty()) << change.errors.join(u'\n').toStdString();

    // Medal −1 leaves no field choice. The tree empties, and the match points stay as passed.
    const LeagueChange none = session.fieldChanged(chosen(1, -1), source, &editor);
    EXPECT_FALSE(none.usable) << "no field choice: the tree empties";
    EXPECT_EQ(none.shown.points, 1) << "and the match choices stay as shown";
}

TEST_F(LeagueResultsSessionTest, EnteringThePageRebuildsTheFieldChoiceWithoutStoringIt)
{
    ASSERT_TRUE(session.open(editor.state, left));
    switches.ResultsReady = true;
    // entered returns nothing when there is no field choice.
    EXPECT_FALSE(session.entered(chosen(1, -1), source)) << "nothing to rebuild without a field choice";
    // Even with ResultsReady set, entering the page rebuilds without storing.
    const auto change = session.entered(chosen(-1, 1), source);
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->usable);
    EXPECT_EQ(stores(), 0);
    EXPECT_TRUE(switches.ResultsReady) << "the program's switch is left as it was";
}

TEST_F(LeagueResultsSessionTest, PostSaysPostedThenRePostedCommitsAndNamesATeamItCouldNotPost)
{
    ASSERT_TRUE(session.open(editor.state, left));
    // Posts right after open, before any change; nothing for round 2 was posted before, so the
    // message says "posted".
    LeaguePostReply reply = session.post();
    EXPECT_FALSE(reply.failed);
    EXPECT_EQ(reply.message, QStringLiteral("League match results for round 2 successfully posted!"));

    session.matchChanged(chosen(1, -1), source, &editor);
    reply = session.post();
    EXPECT_FALSE(reply.failed);
    EXPECT_EQ(reply.message, QStringLiteral("League match results for round 2 successfully re-posted!"));
    // The post's commit means the rollback keeps team 1's 180.
    ASSERT_TRUE(db.dm().rollbackRetaining());
    EXPECT_EQ(roundPoints(1).toInt(), 180) << "committed";

    ASSERT_TRUE(run(db, QStringLiteral("DELETE FROM LGSCORE WHERE LEAGUE = ? AND T0_TM = 3 AND PLYERID = -99"),
                    {kLeagueId}));
    // Team 3's season row is gone, so the post fails and the message names its players.
    reply = session.post();
    EXPECT_TRUE(reply.failed);
    EXPECT_TRUE(reply.message.contains(QStringLiteral("Last3A/Last3B"))) << reply.message.toStdString();
}

} // namespace
