// The players screen's row boxes on the logic side: what the operator left in a box is compared with the stored
// value, and only a different value is written.
#include "setup/players/HandicapCommands.h"
#include "setup/players/PlayersSession.h"
#include "tests/core/database/ScrambleField.h"
#include "tests/setup/players/PlayersFixture.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/SqlRows.h"

#include <functional>

using namespace pinvale;
using namespace pinvale::players;
using namespace pinvale::test;

namespace {

// A one-round tournament on the "Lakes" (par 72) held by a tournament editor, and the session the test opens.
class SessionFixture : public ::testing::Test
{
protected:
    ScreenHarness harness;
    FakeCurrentTournament tournament;
    std::unique_ptr<PlayersSession> session;

    void SetUp() override
    {
        // Eighteen par-4 holes give the course a par of 72, equal to its rating of 72 at slope
        // 113.
        TestDatabase& db = harness.database();
        QStringList pars;
        for (int hole = 1; hole <= 18; ++hole)
            pars << QString("PAR%1 = 4").arg(hole);
        run(db, "INSERT INTO COURSE (ID, NAME, SLOPE, RATING) VALUES (1, 'Lakes', 113, 72)");
        run(db, "UPDATE COURSE SET " + pars.join(", "));
        // The current tournament is the Fall Cup day's main event (TOURN_NO 0) with one round;
        // each fixture or test adds its own EVENT rows.
        tournament.state.plyfld = kFallCupDay;
        tournament.state.plyfldno = 1;
        tournament.state.tourn_no = 0;
        tournament.state.main_rnds = 1;
        harness.context().setCurrentTournament(&tournament);
    }
};

class RosterBoxes : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // A one-round main event with one player per team, one flight and one course group.
        run(harness.database(),
            "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
            "FLIGHTS, MULT_COURSE, BLIND, R1_COURSE, HDCP_PCT, HDCP_PCT_W, R1_FORMAT) "
            "VALUES (?, 1, 0, 'Fall Cup', 'Low Net', 1, 1, 1, 1, 1, 0, 1, 0, 0, 1001)",
            {kFallCupDay});
    }

    // Member `id` ("Player, Sam") with index 9.05 (the box shows 9.1) and handicap 9, entered as team `id`.
    void enter(int id)
    {
        run(harness.database(),
            "INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (?, 'Player, Sam', 'M', 0, 9.05, 0)",
            {id});
        // Committed so that the session's reads see the new member.
        harness.dm().commitRetaining();
        // The session is opened once, on the first entry, and reused for the later ones.
        if (!session) {
            session = std::make_unique<PlayersSession>(harness.context());
            ASSERT_TRUE(session->show());
        }
        QString error;
        // Member `id` enters as team `id`, so rows line up with ids: member id sits at row id - 1.
        ASSERT_TRUE(session->field().addMember(id, true, id, 1, &error)) << error.toStdString();
        // Reloads the grids so that the new row can be read through value() and edited.
        session->repaintgrids(1, id);
    }

    // "name|index|handicap|female|walker" of the entry's net row.
    QString stored(int id)
    {
        const QVariantMap r = row(harness.database(),
                                  "SELECT ZNAME, CAPDEX, HDCP, FEMALE, WALKER FROM SCORES WHERE PLYERID = ? AND NET = 1",
                                  {id});
        // A null index or handicap shows as "-", so a cleared index differs from a stored 0.
        return QStringList{r.value("ZNAME").toString(),
                           r.value("CAPDEX").isNull() ? "-" : QString::number(r.value("CAPDEX").toDouble()),
                           r.value("HDCP").isNull() ? "-" : r.value("HDCP").toString(), r.value("FEMALE").toString(),
                           r.value("WALKER").toString()}
            .join('|');
    }
};

TEST_F(RosterBoxes, OnlyAValueThatDiffersFromTheStoredOneIsWritten)
{
    struct Case
    {
        const char* what;
        RosterBox box;
        QVariant shown;
        QString after;
    };
    const QString asEntered = "Player, Sam|9.05|9|0|0";
    // Each case compares the box's text with the stored value: "9.1" and "9.10" match the 9.1 the
    // box shows for 9.05, "09" equals 9, and a trailing blank is trimmed. Only the other cases
    // write a value.
    const Case cases[] = {
        {"index as the box shows it", RosterBox::Index, "9.1", asEntered},
        {"index retyped with another text for the same value", RosterBox::Index, "9.10", asEntered},
        {"index changed", RosterBox::Index, "12.5", "Player, Sam|12.5|13|0|0"},
        {"handicap retyped with a leading zero keeps the index", RosterBox::Handicap, "09", asEntered},
        {"handicap changed: a fixed value without index", RosterBox::Handicap, "12", "Player, Sam|-|12|0|0"},
        {"name with a trailing blank", RosterBox::Name, "Player, Sam ", asEntered},
        {"name with a nickname", RosterBox::Name, "Player, Sam 'Ace'", "Player, Sam 'Ace'|9.05|9|0|0"},
        {"walker box left as stored", RosterBox::Walker, false, asEntered},
        {"walker ticked", RosterBox::Walker, true, "Player, Sam|9.05|9|0|1"},
        {"female ticked", RosterBox::Female, true, "Player, Sam|9.05|9|1|0"},
    };
    // Each case enters a fresh member, so an earlier write cannot change the next case's starting
    // row.
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(id);
        const int row = id - 1;
        ASSERT_EQ(session->value(row, "PLYERID").toInt(), id);
        ASSERT_EQ(stored(id), asEntered);
        // An index change also recomputes the handicap (12.5 stores 13), while a typed handicap
        // clears the index and stands as a fixed value.
        session->boxEdited(row, c.box, c.shown);
        EXPECT_EQ(stored(id), c.after);
        ++id;
    }
    // No case may raise an error prompt.
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
}

TEST_F(RosterBoxes, TypingThatIsNoValueIsRefusedWithTheBoxNamed)
{
    enter(1);
    // A comma is not accepted as a decimal point and 60 lies outside -9 to 54; each refusal
    // returns false and names the box by its caption.
    EXPECT_FALSE(session->boxEdited(0, RosterBox::Index, "9,x"));
    EXPECT_FALSE(session->boxEdited(0, RosterBox::Handicap, "60"));
    EXPECT_EQ(harness.prompts().errors, (QStringList{"Index: \"9,x\" is not a number.",
                                                     "Hdcp: \"60\" is not a whole number from -9 to 54."}));
    // The refused edits leave the stored row untouched.
    EXPECT_EQ(stored(1), "Player, Sam|9.05|9|0|0");
}

// What each roster panel shows and the screen's searches, worked out on the logic side: the screen only applies
// them.
class RosterViews : public SessionFixture
{
protected:
    // Members "Adams, Al" (index 9.05), "Baker, Bo" (woman, no index) and "Cole, Cy"; open() adds the events.
    void SetUp() override
    {
        // Baker has no index (a null HDCP) and is the only woman.
        SessionFixture::SetUp();
        const std::tuple<int, const char*, int, QVariant> members[] = {
            {1, "Adams, Al", 0, 9.05}, {2, "Baker, Bo", 1, QVariant()}, {3, "Cole, Cy", 0, 20.0}};
        for (const auto& [id, name, female, index] : members)
            run(harness.database(),
                "INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (?, ?, ?, ?, ?, 0)",
                {id, name, female ? "F" : "M", female, index});
    }

    // A main event of `groups` course groups and `flights` flights with the three members entered, and a
    // single-player secondary event.
    PlayersSession& open(int groups, int flights, const QString& extra = {})
    {
        TestDatabase& db = harness.database();
        // The main event's MULT_COURSE takes `groups` and FLIGHTS takes `flights`; X1_COURSE and
        // Y1_COURSE are set to course 1 as well.
        run(db,
            "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
            "FLIGHTS, MULT_COURSE, BLIND, R1_COURSE, X1_COURSE, Y1_COURSE, HDCP_PCT, HDCP_PCT_W, R1_FORMAT) "
            "VALUES (?, 1, 0, 'Fall Cup', 'Low Net', 1, 1, 1, ?, ?, 0, 1, 1, 1, 0, 0, 1001)",
            {kFallCupDay, flights, groups});
        // The secondary event (TOURN_NO 1) is a one-round single-player game.
        run(db,
            "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
            "FLIGHTS, MULT_COURSE) VALUES (?, 1, 1, 'Fall Cup', 'Skins', 1, 1, 1, 1, 1)",
            {kFallCupDay});
        // Extra settings go only to the main event.
        if (!extra.isEmpty())
            run(db, "UPDATE EVENT SET " + extra + " WHERE TOURN_NO = 0");
        harness.dm().commitRetaining();
        session = std::make_unique<PlayersSession>(harness.context());
        EXPECT_TRUE(session->show());
        for (int id = 1; id <= 3; ++id) {
            QString error;
            // Adams, Baker and Cole enter as teams 1 to 3 in that order, so their rows are 0 to 2.
            EXPECT_TRUE(session->field().addMember(id, true, id, 1, &error)) << error.toStdString();
        }
        session->repaintgrids(1, 1);
        return *session;
    }
};

TEST_F(RosterViews, APanelShowsTheStoredRowFormattedAndTheColumnsOfTheGame)
{
    // Skins, noted walkers and a women's allowance turn on the gross-skins, walker and female
    // columns; three groups and two flights show the course box and the flight letter.
    PlayersSession& s = open(3, 2, "SKINS = 1, NOTE_WALKERS = 1, HDCP_PCT_W = 2");
    ASSERT_EQ(s.roster().rowCount(), 3);
    // Cole (row 2) moves to course group 3 and Baker's gross-skins box is unticked, so the three
    // rows differ in group and skins.
    ASSERT_TRUE(s.editCourseGroup(2, 3));
    ASSERT_TRUE(s.boxEdited(1, RosterBox::GrossSkins, false));
    // Row 0 is current, so only Adams takes kCurrentRowColour.
    s.setCurrentRow(0);

    const RosterRowView adams = s.rowView(0);
    EXPECT_TRUE(adams.filled);
    EXPECT_EQ(adams.name, "Adams, Al");
    EXPECT_EQ(adams.index, "9.1") << "the index to one decimal";
    EXPECT_EQ(adams.handicap, "9");
    EXPECT_TRUE(adams.courseGroupShown && adams.courseGroupEnabled);
    EXPECT_TRUE(adams.walkerShown && adams.femaleShown && adams.grossSkinsShown);
    EXPECT_TRUE(adams.grossSkins);
    // Net skins and the individual games are off in the event, so their columns stay hidden.
    EXPECT_FALSE(adams.netSkinsShown || adams.indivGrossShown || adams.indivNetShown);
    EXPECT_TRUE(adams.flightShown);
    EXPECT_EQ(adams.flight, "A");
    EXPECT_EQ(adams.flightHint, "Click to change flight");
    EXPECT_FALSE(adams.nameReadOnly || adams.indexReadOnly || adams.handicapReadOnly);
    EXPECT_EQ(adams.fill, kCurrentRowColour);

    const RosterRowView baker = s.rowView(1);
    EXPECT_EQ(baker.index, "") << "no index shows an empty box";
    EXPECT_TRUE(baker.female);
    EXPECT_FALSE(baker.grossSkins);
    // Baker, in group 1 and not current, has no fill (-1), while Cole's fill is group 3's panel
    // colour.
    EXPECT_EQ(baker.fill, -1);
    const RosterRowView cole = s.rowView(2);
    EXPECT_EQ(cole.courseGroup, 3);
    EXPECT_EQ(cole.fill, coursePanelColour(3));
    // One choice for each course group of the main event.
    EXPECT_EQ(s.courseGroupItems(), (QStringList{"1", "2", "3"}));
    // Only three entries exist, so row 3 is an empty row view.
    EXPECT_FALSE(s.rowView(3).filled);

    // The secondary event: names and indexes locked, the main event's columns gone, one course group, one flight.
    s.loadGame(1);
    // The secondary event's member list holds the main event's entries, and its first row is added
    // as the game's first captain.
    s.setMemberRow(0);
    ASSERT_TRUE(s.addCaptain());
    const RosterRowView secondary = s.rowView(0);
    EXPECT_TRUE(secondary.nameReadOnly && secondary.indexReadOnly && secondary.handicapReadOnly);
    EXPECT_FALSE(secondary.courseGroupShown || secondary.walkerShown || secondary.femaleShown
                 || secondary.grossSkinsShown || secondary.flightShown);
    EXPECT_EQ(secondary.flightHint, "");
}

TEST_F(RosterViews, CourseGroupsAndFlightsShowOnlyFromTwoUp)
{
    struct Case
    {
        int groups, flights;
        bool courseBox, flightLetter, courseFilter;
        int filterChoices;
    };
    // The course box needs two groups and the flight letter two flights; the secondary event's
    // course filter shows from two groups and offers one choice more than the groups (1 → 2, 2 →
    // 3, 4 → 5).
    const Case cases[] = {{1, 1, false, false, false, 2}, {2, 1, true, false, true, 3}, {4, 2, true, true, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 groups, %2 flights").arg(c.groups).arg(c.flights).toStdString());
        // Clearing SCORES and EVENT lets open() add fresh events, while SetUp's PLAYERS rows stay.
        run(harness.database(), "DELETE FROM SCORES");
        run(harness.database(), "DELETE FROM EVENT");
        PlayersSession& s = open(c.groups, c.flights);
        EXPECT_EQ(s.rowView(0).courseGroupShown, c.courseBox);
        EXPECT_EQ(s.rowView(0).flightShown, c.flightLetter);
        EXPECT_FALSE(s.courseFilterShown()) << "the main event lists members by gender";
        s.loadGame(1);
        EXPECT_EQ(s.courseFilterShown(), c.courseFilter);
        EXPECT_EQ(s.courseFilterChoices(), c.filterChoices);
    }
}

TEST_F(RosterViews, SearchesFindByTheNameTheListShows)
{
    PlayersSession& s = open(1, 1);
    // The search is a case-insensitive prefix match on the roster name: "co" finds Cole at row 2,
    // and no match gives -1.
    EXPECT_EQ(s.rosterRowStartingWith("co"), 2);
    EXPECT_EQ(s.rosterRowStartingWith("Zed"), -1);
    EXPECT_EQ(s.rosterName(1), "Baker, Bo");
    // The secondary event lists the main event's entries by their tournament name (ZNAME).
    run(harness.database(), "UPDATE SCORES SET ZNAME = 'Bakerman, Bo' WHERE PLYERID = 2");
    harness.dm().commitRetaining();
    s.loadGame(1);
    ASSERT_EQ(s.memberList().rowCount(), 3);
    const int found = s.memberRowStartingWith("bakerm");
    ASSERT_GE(found, 0);
    EXPECT_EQ(s.memberName(found), "Bakerman, Bo");
    // The member name no longer matches once ZNAME differs from it.
    EXPECT_EQ(s.memberRowStartingWith("Baker, Bo"), -1);
}

TEST_F(RosterViews, TheMainEventsMemberListIsSearchedByMemberName)
{
    // Both new members start with "Dun", so the prefix must run far enough to tell them apart.
    run(harness.database(), "INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (4, 'Dunn, Di', 'M', 0, 5, 0)");
    run(harness.database(), "INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (5, 'Dunbar, Ed', 'M', 0, 5, 0)");
    PlayersSession& s = open(1, 1);
    // Only the two members not yet entered are listed.
    ASSERT_EQ(s.memberList().rowCount(), 2);
    const int found = s.memberRowStartingWith("dunn");
    ASSERT_GE(found, 0);
    EXPECT_EQ(s.memberName(found), "Dunn, Di");
    EXPECT_EQ(s.memberRowStartingWith("Adams"), -1) << "entered members are not listed";
}

// A secondary game that starts after a scored round lists the players with that round's score, and "R1 Score"
// orders them by it.
TEST_F(SessionFixture, ASecondaryGameAfterAScoredRoundListsThatRoundsScores)
{
    TestDatabase& db = harness.database();
    run(db,
        "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
        "FLIGHTS, MULT_COURSE, BLIND, R1_COURSE, R2_COURSE, HDCP_PCT, HDCP_PCT_W, R1_FORMAT, R2_FORMAT) "
        "VALUES (?, 1, 0, 'Fall Cup', 'Low Net', 2, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1001, 1001)",
        {kFallCupDay});
    // "Day Two" starts at round 2 of the two-round main event, so round 1 is already scored for
    // it.
    run(db,
        "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
        "FLIGHTS, MULT_COURSE) VALUES (?, 1, 1, 'Fall Cup', 'Day Two', 1, 2, 1, 1, 1)",
        {kFallCupDay});
    for (int id = 1; id <= 3; ++id)
        run(db, "INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (?, ?, 'M', 0, 10, 0)",
            {id, QString("Player%1, Sam").arg(id)});
    // The main event has two rounds here, where the fixture sets one.
    tournament.state.main_rnds = 2;
    session = std::make_unique<PlayersSession>(harness.context());
    ASSERT_TRUE(session->show());
    for (int id = 1; id <= 3; ++id) {
        QString error;
        ASSERT_TRUE(session->field().addMember(id, true, id, 1, &error)) << error.toStdString();
    }
    // Round one scored: 75, 70, 72.
    run(db, "UPDATE SCORES SET CX0 = CASE PLYERID WHEN 1 THEN 75 WHEN 2 THEN 70 ELSE 72 END "
            "WHERE RNDNO = 1 AND NET = 1 AND PLYERID < 90000");
    harness.dm().commitRetaining();

    session->loadGame(1);
    ASSERT_TRUE(session->scoreColumnShown());
    ASSERT_EQ(session->memberOrderCaptions().last(), "R1 Score");
    // Ordering by score is ascending: 70, 72, 75.
    session->setMemberOrder(MemberOrder::Score);
    QStringList listed;
    for (int row = 0; row < session->memberList().rowCount(); ++row)
        listed << session->memberName(row) + " " + session->memberList().value(row, "CX0").toString();
    EXPECT_EQ(listed, (QStringList{"Player2, Sam 70", "Player3, Sam 72", "Player1, Sam 75"}));
}

// A scramble whose every card is posted (ScrambleField.h): an edit on Smith's row that changes his playing
// handicap scores his team again at once, as "All" in score entry would.
class PostedScramble : public ::testing::Test
{
protected:
    std::unique_ptr<ScreenHarness> harness;
    FakeCurrentTournament tournament;
    std::unique_ptr<PlayersSession> session;

    void SetUp() override { start(); }

    // A fresh database with the posted scramble, and the players screen's session over it.
    void start()
    {
        // The old session is dropped before its harness is replaced, since it was opened over that
        // harness's context.
        session.reset();
        harness = std::make_unique<ScreenHarness>();
        // Builds the posted scramble field in the new harness's database.
        ASSERT_TRUE(scramble::buildScrambleField(db()));
        ASSERT_TRUE(run(db(), "UPDATE EVENT SET HDCP_PCT_W = 6")); // women at 70 %
        harness->dm().commitRetaining();
        tournament.state.plyfld = kPf;
        tournament.state.plyfldno = kPfn;
        tournament.state.tourn_no = 0;
        tournament.state.main_rnds = 1;
        // Four players per team, as the team handicap's division by four expects.
        tournament.state.main_ppt = 4;
        harness->context().setCurrentTournament(&tournament);
        session = std::make_unique<PlayersSession>(harness->context());
        ASSERT_TRUE(session->show());
        ASSERT_EQ(session->value(0, "PLYERID").toInt(), 1) << "Smith heads the roster";
    }
    TestDatabase& db() { return harness->database(); }

    // Every team row and standing, in a fixed order.
    QList<QVariantMap> teams()
    {
        // NULLS FIRST and the full sort key give a stable order, so two snapshots can be compared
        // row by row.
        return rows(db(), "SELECT PLYERID, NET, T0_TM, T1_TM, HDCP, H_TOT, RP_TOT, CX0, CX1, COURSE_GRP "
                                        "FROM SCORES ORDER BY T1_TM NULLS FIRST, T0_TM, PLYERID, NET");
    }
    // "All" in score entry: every player's card posted again.
    void repostAll()
    {
        // Every player's gross card (NET = 0) is posted again through POSTPROC with its stored
        // round-1 H_9 value.
        for (const QVariantMap& player : rows(db(), "SELECT PLYERID FROM SCORES WHERE PLYERID > 0 AND NET = 0"))
            ASSERT_TRUE(run(db(),
                            "EXECUTE PROCEDURE POSTPROC(?, ?, ?, 1, (SELECT H_9 FROM SCORES WHERE PLYERID = ? "
                            "AND RNDNO = 1 AND NET = 0), 0)",
                            {kPf, kPfn, player.value("PLYERID"), player.value("PLYERID")}));
    }
};

TEST_F(PostedScramble, AnEditThatChangesTheHandicapScoresTheTeamAgain)
{
    struct Case
    {
        const char* what;
        RosterBox box;
        QVariant shown;
        int teamHandicap; // (Smith's + 14 + 16 + 18) / 4
    };
    // The other three players hold 14, 16 and 18 (48 in all), and the team handicap uses integer
    // division by four. Index 20.4 gives Smith 20 and (20 + 48) / 4 = 17, a typed 24 gives 18, the
    // women's allowance gives 9 and 14, and the back tees give 16 and 16.
    const Case cases[] = {
        {"index typed", RosterBox::Index, "20.4", (20 + 48) / 4},
        {"handicap typed", RosterBox::Handicap, "24", (24 + 48) / 4},
        {"Female ticked: the women's allowance", RosterBox::Female, true, (9 + 48) / 4},
        {"course group 1, the back tees", RosterBox::CourseGroup, scramble::kBackGroup, (16 + 48) / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh database per case, so each edit starts from the same posted field.
        start();
        ASSERT_TRUE(session->boxEdited(0, c.box, c.shown));
        // The team's row is PLYERID -99 with T0_TM 1, and its handicap must change within the edit
        // itself.
        EXPECT_EQ(db().scalar("SELECT HDCP FROM SCORES WHERE PLYERID = -99 AND T0_TM = 1").toInt(),
                  c.teamHandicap);
        const QList<QVariantMap> edited = teams();
        repostAll();
        EXPECT_EQ(edited, teams()) << "as a re-post of every card leaves them";
        EXPECT_TRUE(harness->prompts().errors.isEmpty()) << harness->prompts().errors.join('\n').toStdString();
    }
}

// Team 1 handed in its card as a total only, 70 (score entry's totals-only post: no hole scores anywhere): every
// change of a player's handicap reaches the team's handicap, its total staying 70, as a re-post of the totals
// leaves it.
TEST_F(PostedScramble, ATeamPostedAsATotalOnlyFollowsEveryHandicapChange)
{
    const auto postTotals = [&] {
        // Posts team -99's round-1 total twice, ending at 70.
        for (const int total : {71, 70})
            ASSERT_TRUE(run(db(), "EXECUTE PROCEDURE CLRPROC(?, ?, -99, 1, 1, 0, NULL, NULL, ?, NULL, -1)",
                            {kPf, kPfn, total}));
    };
    const auto team = [&](const char* column) {
        // Reads one column of team 1's round-1 gross row.
        return db().scalar(QString("SELECT %1 FROM SCORES WHERE PLYERID = -99 AND T0_TM = 1 AND RNDNO = 1 AND NET = 0")
                               .arg(column));
    };
    struct Case
    {
        const char* what;
        std::function<void()> change;
        int teamHandicap; // the team's four handicaps averaged
    };
    // The returned lambda copies box and shown, because it runs after edit() has returned.
    const auto edit = [&](RosterBox box, QVariant shown) {
        return [=, this] { ASSERT_TRUE(session->boxEdited(0, box, shown)); };
    };
    const Case cases[] = {
        {"index typed", edit(RosterBox::Index, "20.4"), (20 + 48) / 4},
        {"handicap typed", edit(RosterBox::Handicap, "24"), (24 + 48) / 4},
        {"Female ticked: the women's allowance", edit(RosterBox::Female, true), (9 + 48) / 4},
        {"course group 1, the back tees", edit(RosterBox::CourseGroup, scramble::kBackGroup), (16 + 48) / 4},
        {"the men's allowance to 85 %, then Recalc HDCPs",
         [&] {
             // HDCP_PCT 3 is the men's 85 % allowance; indexedEntries collects the round's entries
             // and recalculateFromIndex recomputes their handicaps.
             ASSERT_TRUE(run(db(), "UPDATE EVENT SET HDCP_PCT = 3"));
             harness->dm().commitRetaining();
             QString error;
             const auto entries = indexedEntries(harness->dm(), {kPf, kPfn}, 1, &error);
             ASSERT_TRUE(entries) << error.toStdString();
             ASSERT_TRUE(recalculateFromIndex(harness->dm(), {kPf, kPfn}, 1, *entries, &error)) << error.toStdString();
         },
         (11 + 12 + 13 + 15) / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        postTotals();
        harness->dm().commitRetaining();
        // The totals-only team starts at 15 before any change.
        ASSERT_EQ(team("HDCP").toInt(), 15);
        c.change();
        EXPECT_EQ(team("HDCP").toInt(), c.teamHandicap);
        EXPECT_EQ(team("H_TOT").toInt(), 70) << "the total handed in stays";
        const QList<QVariantMap> changed = teams();
        postTotals();
        EXPECT_EQ(changed, teams()) << "as a re-post of the totals leaves them";
        EXPECT_TRUE(harness->prompts().errors.isEmpty()) << harness->prompts().errors.join('\n').toStdString();
    }
}

// The captain's new group given to every player below (Yes to the question): the whole field moves to the back
// tees, and both teams are scored on them.
TEST_F(PostedScramble, AGroupGivenToThePlayersBelowScoresEveryTeamAgain)
{
    ASSERT_TRUE(session->boxEdited(0, RosterBox::CourseGroup, scramble::kBackGroup));
    // Queues a Yes for the one question asked when the course box is left.
    harness->prompts().answers = {true};
    ASSERT_TRUE(session->courseBoxLeft(0));
    EXPECT_EQ(harness->prompts().questions, QStringList{"Change course for all players below?"});
    // Every player's net row is now in course group 1, the back tees.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SCORES WHERE PLYERID > 0 AND NET = 1 AND COURSE_GRP = 1")
                  .toInt(),
              scramble::kPlayers);
    const QList<QVariantMap> moved = teams();
    repostAll();
    EXPECT_EQ(moved, teams()) << "as a re-post of every card leaves them";
}

// "Recalc HDCPs" after the men's allowance went to 85 %: every entry's handicap falls, and both teams are scored
// again with the new ones in the same command (team 1's handicap is 12: (11 + 12 + 13 + 15) / 4).
TEST_F(PostedScramble, RecalculatedHandicapsScoreEveryTeamAgain)
{
    ASSERT_TRUE(run(db(), "UPDATE EVENT SET HDCP_PCT = 3"));
    harness->dm().commitRetaining();
    const TournamentKey key{kPf, kPfn};
    QString error;
    const auto entries = indexedEntries(harness->dm(), key, 1, &error);
    // indexedEntries returns every one of the scramble's players.
    ASSERT_TRUE(entries && entries->size() == std::size_t(scramble::kPlayers)) << error.toStdString();
    ASSERT_TRUE(recalculateFromIndex(harness->dm(), key, 1, *entries, &error)) << error.toStdString();
    EXPECT_EQ(db().scalar("SELECT HDCP FROM SCORES WHERE PLYERID = 1 AND NET = 1").toInt(), 11) << "12.4 x 0.85";
    EXPECT_EQ(db().scalar("SELECT HDCP FROM SCORES WHERE PLYERID = -99 AND T0_TM = 1").toInt(), 12);
    const QList<QVariantMap> recalculated = teams();
    repostAll();
    EXPECT_EQ(recalculated, teams()) << "as a re-post of every card leaves them";
}

} // namespace
