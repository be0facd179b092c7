// League rounds in the tournament editor: a closed league's settings, each round's match-point row, the league's
// progress, the field built on closing and the round's name.
#include "core/shell/TournamentScreens.h"
#include "setup/tournament/LeagueRoundStore.h"
#include "tests/setup/tournament/LeagueRoundFixture.h"

namespace pinvale {
namespace {

using test::LeagueRoundFixture;

// Gives the league tests their own suite name; the database, editor, prompts and switches they use
// all come from LeagueRoundFixture.
class LeagueRounds : public LeagueRoundFixture
{
};

// The store reads the LEAGUE table into league items, and columns left empty take fixed default
// values.
TEST_F(LeagueRounds, LeagueItemsTakeTheirDefaultsForEmptyColumns)
{
    // A row with ID 12 is added beside the fixture's leagues. The count of three below only holds
    // if the store drops that row.
    run(db, "INSERT INTO LEAGUE (ID, NAME) VALUES (12, 'Out of range')");
    const std::vector<TLeagueObj> leagues = LeagueRoundStore(db.dm()).leagues();
    ASSERT_EQ(leagues.size(), 3u) << "ids outside 0..9 are no league";
    const TLeagueObj& closed = leagues[kClosed];
    EXPECT_FALSE(closed.openleag);
    EXPECT_EQ(closed.numteams, 12) << "divisions x teams per division";
    EXPECT_TRUE(leagues[kOpen].openleag);
    const TLeagueObj& sparse = leagues[kSparse];
    EXPECT_FALSE(sparse.openleag);
    EXPECT_EQ(sparse.courseid, -1);
    EXPECT_EQ(sparse.format, -1);
    EXPECT_EQ(sparse.pointFmt, 0);
    // A league with empty round columns reads -1 for each of the first five round parameters and 0
    // for the last two.
    EXPECT_EQ(roundParamsOf(sparse), (LeagueRoundParams{-1, -1, -1, -1, -1, 0, 0}));
    EXPECT_TRUE(sparse.divisions);
}

// Opening a closed league's round copies the league's settings into the editor and locks them. A
// format saved for the round later wins over the league's own format.
TEST_F(LeagueRounds, ClosedLeagueSetsTeamSizeRoundCourseFormatAndPointsAndALaterLoadKeepsTheStoredFormat)
{
    // Round 7 of the closed league. The team size, course, format and points checked below are
    // that league's values in the fixture.
    createRound(kClosed, 7);
    EXPECT_EQ(state().playersPerTeam.value, 3);
    EXPECT_FALSE(state().playersPerTeam.enabled);
    EXPECT_EQ(state().mainRounds.value, 1);
    EXPECT_FALSE(state().mainRounds.enabled);
    EXPECT_EQ(state().course[0][0].index, 1) << "Pines";
    EXPECT_TRUE(state().nineHoleRounds.checked) << "nine-hole league";
    EXPECT_EQ(state().formatRows[0].format.index, kNetPoints3);
    EXPECT_TRUE(state().formatRows[0].points.visible);
    EXPECT_EQ(state().formatRows[0].points.index, 2);
    EXPECT_TRUE(state().leagueRound.checked);
    EXPECT_EQ(state().leagueRoundCaption, "League Round #");
    EXPECT_FALSE(state().leagueRound.enabled);
    EXPECT_FALSE(state().leagueChoice.enabled);
    EXPECT_EQ(state().leagueRoundNumber.value, 7);
    EXPECT_EQ(state().leagueRoundNumber.maximum, 10);
    // A league round offers a third handicap index kind, League, and selects it at index 2. A
    // tournament that is no league round offers only two kinds.
    EXPECT_EQ(state().handicapIndexKind.items, (QStringList{"Registered", "Tournament", "League"}));
    EXPECT_EQ(state().handicapIndexKind.index, 2);
    EXPECT_TRUE(fields().mainclosedleague);
    EXPECT_EQ(fields().leagnumteams, 12);

    state().gameName = "Night Match";
    // Setting the combo's index does not run its handler, so formatChange is called as a user's
    // change would call it.
    state().formatRows[0].format.index = 9; // "3 Ball Gross"
    editor->formatChange(1);
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    EXPECT_EQ(eventRow()["LEAGUE"].toInt(), kClosed);
    EXPECT_EQ(eventRow()["LEAGRND"].toInt(), 7);

    // After reopening, the stored format 9 is kept, while the team size and the league choice
    // again come from the league.
    reopen();
    EXPECT_EQ(state().formatRows[0].format.index, 9);
    EXPECT_EQ(state().playersPerTeam.value, 3);
    EXPECT_TRUE(fields().mainclosedleague);
    EXPECT_EQ(state().leagueChoice.index, kClosed);
}

// A ticked "League Round" reads "League Round #" with its round spin, on a new tournament and on every load; the
// note sending the round change to the tee sheet shows only once the round has entries (the spin is then locked).
TEST_F(LeagueRounds, TheLeagueRoundBoxShowsItsRoundOnANewTournamentAndOnEveryLoad)
{
    // Checks the box in one load state. Whether the round has entries decides both whether the
    // spin is locked and whether the note shows.
    auto expectBox = [this](bool entries) {
        EXPECT_TRUE(state().leagueRound.checked);
        EXPECT_EQ(state().leagueRoundCaption, "League Round #");
        EXPECT_TRUE(state().leagueRoundNumber.visible);
        EXPECT_EQ(state().leagueRoundNumber.value, 7);
        EXPECT_EQ(state().leagueRoundNumber.enabled, !entries);
        EXPECT_EQ(state().leagueNote, entries);
    };
    createSavedRound(kClosed, 7);
    {
        SCOPED_TRACE("new");
        expectBox(false);
    }
    reopen();
    {
        SCOPED_TRACE("loaded without entries");
        expectBox(false);
    }
    // A single entry is enough for the next load to lock the round spin and show the note.
    addEntry(0, 1);
    reopen();
    {
        SCOPED_TRACE("loaded with entries");
        expectBox(true);
    }
    // A plain tournament is the contrast case: the caption has no "#", the spin is hidden and
    // there is no note.
    create("Plain Stroke");
    EXPECT_FALSE(state().leagueRound.checked);
    EXPECT_EQ(state().leagueRoundCaption, "League Round") << "a tournament that is no league round";
    EXPECT_FALSE(state().leagueRoundNumber.visible);
    EXPECT_FALSE(state().leagueNote);
}

// A round's LEAGPARAMS row is looked up when the round is set. It is written only when missing,
// using values taken from the league.
TEST_F(LeagueRounds, AMissingRoundRowIsCreatedOnceFromTheLeaguesSettingsAndAStoredOneIsRead)
{
    createRound(kClosed, 7);
    ASSERT_EQ(params(kClosed).size(), 1);
    const QVariantMap created = params(kClosed).front();
    EXPECT_EQ(created["ROUND"].toInt(), 7);
    EXPECT_EQ(created["POINTS"].toInt(), 1);
    EXPECT_EQ(created["EXTRAS"].toInt(), 2);
    EXPECT_EQ(created["ABCPOINTS"].toInt(), -1);

    // Moving to round 8 writes round 8's row. Coming back to 7 finds round 7's row already stored,
    // so two rows exist, not three.
    editor->setLeagueRound(8);
    editor->setLeagueRound(7);
    EXPECT_EQ(params(kClosed).size(), 2) << "rounds 7 and 8, each once";

    // A stored row for round 9 is read rather than recreated. Its POINTS of 3 reaches the fields,
    // and the count grows only by this inserted row.
    run(db, "INSERT INTO LEAGPARAMS (ID, ROUND, POINTS, EXTRAS, MEDAL) VALUES (0, 9, 3, 1, 1)");
    editor->setLeagueRound(9);
    EXPECT_EQ(fields().league.points, 3);
    EXPECT_EQ(fields().league.abcnet, 0) << "an empty column reads as 0";
    EXPECT_EQ(params(kClosed).size(), 3);
}

TEST_F(LeagueRounds, SavingAnOlderRoundKeepsTheLastRoundUnlessTheRoundWasChanged)
{
    createSavedRound(kClosed, 5);
    // The league's last round is moved past the event's round 5, directly in the database.
    run(db, "UPDATE LEAGUE SET LASTRND = 7 WHERE ID = 0");
    reopen();
    ASSERT_EQ(state().leagueRoundNumber.value, 5);
    // Saving with the round unchanged must leave LASTRND at 7 rather than pulling it back to the
    // older round 5.
    ASSERT_TRUE(editor->SaveTheEvent());
    EXPECT_EQ(leagueRow(kClosed)["LASTRND"].toInt(), 7);

    // Moving away and back counts as a round change even though it ends on 5. The save then writes
    // 5 as the last round.
    editor->setLeagueRound(6);
    editor->setLeagueRound(5);
    EXPECT_EQ(state().gameName, "Night Match") << "a renamed round's game keeps the name it was given";
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    EXPECT_EQ(leagueRow(kClosed)["LASTRND"].toInt(), 5);
    // The same save also writes the round's format and course back onto the league row.
    EXPECT_EQ(leagueRow(kClosed)["FORMAT"].toInt(), kNetPoints3);
    EXPECT_EQ(leagueRow(kClosed)["COURSEID"].toInt(), 2);
}

// saveleagInfo writes results settings onto the chosen league and its current round's row.
TEST_F(LeagueRounds, ResultsFormSettingsReachTheChosenLeagueOnlyAndAllMinusOneWritesNothing)
{
    createSavedRound(kClosed, 7);
    const QVariantMap league = leagueRow(kClosed);
    const QVariantMap other = leagueRow(kOpen);
    const QList<QVariantMap> before = params(kClosed);

    // With all five leading settings at -1, both the league row and its round rows stay exactly as
    // they were.
    editor->saveleagInfo(-1, -1, -1, -1, -1, 2, true);
    EXPECT_EQ(leagueRow(kClosed), league);
    EXPECT_EQ(params(kClosed), before);

    // With every round row deleted, a real save must recreate the row for the current round 7.
    run(db, "DELETE FROM LEAGPARAMS");
    editor->saveleagInfo(2, 1, 0, 3, -1, 1, true);
    const QVariantMap stored = leagueRow(kClosed);
    EXPECT_EQ(stored["POINTS"].toInt(), 2);
    EXPECT_EQ(stored["ABCPOINTS"].toInt(), 3);
    EXPECT_EQ(stored["ABCOFFLOW"].toInt(), 1);
    // The open league's row is compared whole to show that only the chosen league changed.
    EXPECT_EQ(leagueRow(kOpen), other);
    ASSERT_EQ(params(kClosed).size(), 1) << "the round's row comes back";
    EXPECT_EQ(params(kClosed).front()["ROUND"].toInt(), 7);
    EXPECT_EQ(params(kClosed).front()["MEDAL"].toInt(), 0);
    EXPECT_EQ(params(kClosed).front()["ABCNET"].toInt(), 1);

    addSecondary("Side Game"); // a secondary event shown: nothing is written
    editor->saveleagInfo(4, 4, 4, 4, 4, 4, false);
    EXPECT_EQ(leagueRow(kClosed)["POINTS"].toInt(), 2);
}

// Records the LeagueField and TeeSheet screens instead of opening them. Each LeagueField call
// keeps the play date and team size seen at that moment; each TeeSheet call keeps its round.
class LeagueRoundClosing : public LeagueRoundFixture
{
protected:
    // What the LeagueField hook saw when it ran: the tournament's play date and its main event's
    // players per team.
    struct Built
    {
        QDate plyfld;
        int ppt;
    };
    std::vector<Built> built;
    std::vector<int> teeSheets;

    // The hooks are registered before the fixture's own SetUp runs, so they are already in place
    // for anything it does.
    void SetUp() override
    {
        registerTournamentScreen(TournamentScreen::LeagueField, [this](ScreenContext& c, int) {
            built.push_back({c.currentTournament()->fields().plyfld, c.currentTournament()->fields().main_ppt});
        });
        registerTournamentScreen(TournamentScreen::TeeSheet,
                                 [this](ScreenContext&, int round) { teeSheets.push_back(round); });
        LeagueRoundFixture::SetUp();
    }

    // Both hooks capture this fixture. Unregistering them stops later tests from writing into its
    // vectors after it is destroyed.
    void TearDown() override
    {
        registerTournamentScreen(TournamentScreen::LeagueField, nullptr);
        registerTournamentScreen(TournamentScreen::TeeSheet, nullptr);
    }
};

TEST_F(LeagueRoundClosing, AnEmptyClosedLeagueRoundBuildsItsFieldAndOpensRoundOnesTeeSheet)
{
    createSavedRound(kClosed, 7);
    EXPECT_FALSE(editor->close()) << "the editor stays open behind the tee sheet";
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built.front().plyfld, test::kPlayDay);
    EXPECT_EQ(built.front().ppt, 3);
    // The tee sheet opens on round 1, not on the league round 7.
    EXPECT_EQ(teeSheets, std::vector<int>{1});

    // Once the round has an entry, closing builds nothing more: the field was built once, and the
    // count stays at one.
    addEntry(0, 1);
    EXPECT_TRUE(editor->close()) << "a round with its field closes";
    EXPECT_EQ(built.size(), 1u);
}

TEST_F(LeagueRoundClosing, AnOpenLeagueRoundNeverBuildsAField)
{
    createRound(kOpen, 3);
    // Name, course and format are filled in by hand before closing. Any refusal message is printed
    // by the assertion below.
    state().gameName = "Twilight Night";
    state().course[0][0].index = 0;
    state().formatRows[0].format.index = 1;
    EXPECT_FALSE(fields().mainclosedleague);
    EXPECT_TRUE(state().playersPerTeam.enabled);
    EXPECT_TRUE(editor->close()) << prompts.errors.join('\n').toStdString();
    EXPECT_TRUE(built.empty());
    EXPECT_TRUE(teeSheets.empty());
}

// The tournament and its main event are named as the night unless they bear a name of the user's: never left
// without one.
TEST_F(LeagueRounds, AClosedLeagueRoundIsRenamedOnARoundChangeAndOnALeagueChangeOnceResultsAreReady)
{
    createSavedRound(kClosed, 7);
    state().tournamentName = "Cup Night";

    // While results are not ready, a league change renames nothing.
    switches.ResultsReady = false;
    editor->ED_LeagueChange();
    EXPECT_EQ(state().tournamentName, "Cup Night");
    EXPECT_EQ(state().gameName, "Night Match");

    switches.ResultsReady = true;
    editor->ED_LeagueChange();
    EXPECT_EQ(state().tournamentName, "Cup Night") << "the user's title stays";
    EXPECT_EQ(state().gameName, "Night Match") << "the user's name stays";
    // Cleared names are replaced with the night's name, "<league>-Rnd-<round>". For example,
    // Tuesday Men at round 7 gives "Tuesday Men-Rnd-7".
    state().tournamentName = "";
    state().gameName = "";
    editor->ED_LeagueChange();
    EXPECT_EQ(state().tournamentName, "Tuesday Men-Rnd-7") << "an empty title becomes the night's";
    EXPECT_EQ(state().gameName, "Tuesday Men-Rnd-7") << "an empty name becomes the night's";
    EXPECT_EQ(state().gameNameTone, GameNameTone::Main);

    switches.ResultsReady = false;
    // The names are still the night's own, so they follow the round to 8 even with ResultsReady
    // false.
    editor->setLeagueRound(8); // as the tee sheet sets it
    EXPECT_EQ(state().tournamentName, "Tuesday Men-Rnd-8") << "the night's title follows its round";
    EXPECT_EQ(state().gameName, "Tuesday Men-Rnd-8") << "the night's name follows its round";
    EXPECT_EQ(fields().leagrnd, 8);
    EXPECT_TRUE(fields().leagsave);
    ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();

    // Names the user typed survive a round change.
    state().tournamentName = "Cup Night";
    state().gameName = "Cup Final";
    editor->setLeagueRound(9);
    EXPECT_EQ(state().tournamentName, "Cup Night");
    EXPECT_EQ(state().gameName, "Cup Final");
}

TEST_F(LeagueRounds, AStoredLeagueOutsideTheListLoadsAsNoLeague)
{
    createSavedRound(kClosed, 4);
    // League 12 lies outside the store's 0..9, so no item in the league list matches it.
    run(db, "UPDATE EVENT SET LEAGUE = 12");
    reopen();
    EXPECT_EQ(state().leagueChoice.index, -1);
    EXPECT_FALSE(state().leagueRound.checked);
    EXPECT_FALSE(fields().mainclosedleague);
    // The save then writes -1 for the league, replacing the stored 12.
    EXPECT_TRUE(editor->SaveTheEvent());
    EXPECT_EQ(eventRow()["LEAGUE"].toInt(), -1);
}

} // namespace
} // namespace pinvale
