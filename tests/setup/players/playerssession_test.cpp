// The players screen's row boxes on the logic side: what the operator left in a box is compared with the stored
// value, and only a different value is written.
#include "setup/players/PlayersSession.h"
#include "tests/setup/players/PlayersFixture.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/SqlRows.h"

using namespace pinvale;
using namespace pinvale::players;
using namespace pinvale::test;

namespace {

class RosterBoxes : public ::testing::Test
{
protected:
    ScreenHarness harness;
    FakeCurrentTournament tournament;
    std::unique_ptr<PlayersSession> session;

    void SetUp() override
    {
        TestDatabase& db = harness.database();
        QStringList pars;
        for (int hole = 1; hole <= 18; ++hole)
            pars << QString("PAR%1 = 4").arg(hole);
        run(db, "INSERT INTO COURSE (ID, NAME, SLOPE, RATING) VALUES (1, 'Lakes', 113, 72)");
        run(db, "UPDATE COURSE SET " + pars.join(", "));
        run(db,
            "INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, GM_NAME, NO_ROUNDS, START_ROUND, PLYERS_PER_TM, "
            "FLIGHTS, MULT_COURSE, BLIND, R1_COURSE, HDCP_PCT, HDCP_PCT_W, R1_FORMAT) "
            "VALUES (?, 1, 0, 'Fall Cup', 'Low Net', 1, 1, 1, 1, 1, 0, 1, 0, 0, 1001)",
            {kFallCupDay});
        tournament.state.plyfld = kFallCupDay;
        tournament.state.plyfldno = 1;
        tournament.state.tourn_no = 0;
        tournament.state.main_rnds = 1;
        harness.context().setCurrentTournament(&tournament);
    }

    // Member `id` ("Player, Sam") with index 9.05 (the box shows 9.1) and handicap 9, entered as team `id`.
    void enter(int id)
    {
        run(harness.database(),
            "INSERT INTO PLAYERS (ID, PNAME, GENDER, FEMALE, HDCP, DELETED) VALUES (?, 'Player, Sam', 'M', 0, 9.05, 0)",
            {id});
        harness.dm().commitRetaining();
        if (!session) {
            session = std::make_unique<PlayersSession>(harness.context());
            ASSERT_TRUE(session->show());
        }
        QString error;
        ASSERT_TRUE(session->field().addMember(id, true, id, 1, &error)) << error.toStdString();
        session->repaintgrids(1, id);
    }

    // "name|index|handicap|female|walker" of the entry's net row.
    QString stored(int id)
    {
        const QVariantMap r = row(harness.database(),
                                  "SELECT ZNAME, CAPDEX, HDCP, FEMALE, WALKER FROM SCORES WHERE PLYERID = ? AND NET = 1",
                                  {id});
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
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(id);
        const int row = id - 1;
        ASSERT_EQ(session->value(row, "PLYERID").toInt(), id);
        ASSERT_EQ(stored(id), asEntered);
        session->boxEdited(row, c.box, c.shown);
        EXPECT_EQ(stored(id), c.after);
        ++id;
    }
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
}

TEST_F(RosterBoxes, TypingThatIsNoValueIsRefusedWithTheBoxNamed)
{
    enter(1);
    EXPECT_FALSE(session->boxEdited(0, RosterBox::Index, "9,x"));
    EXPECT_FALSE(session->boxEdited(0, RosterBox::Handicap, "60"));
    EXPECT_EQ(harness.prompts().errors, (QStringList{"Index: \"9,x\" is not a number.",
                                                     "Hdcp: \"60\" is not a whole number from -9 to 54."}));
    EXPECT_EQ(stored(1), "Player, Sam|9.05|9|0|0");
}

} // namespace
