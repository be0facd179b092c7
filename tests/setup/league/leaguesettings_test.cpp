// League settings: the formula check, the round types by number of divisions, loading and storing a LEAGUE row.
#include "setup/league/LeagueRepository.h"
#include "setup/league/LeagueSettings.h"
#include "tests/setup/league/LeagueFixture.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using test::kLeague;

// Three numbers passed to formulaProblem, and whether it should accept them.
struct FormulaCase
{
    int keep, hi, lo;
    bool accepted;
};

// Runs once for each FormulaCase in the instantiation below.
class HandicapFormula : public ::testing::TestWithParam<FormulaCase>
{
};

TEST_P(HandicapFormula, ScoresKeptMustExceedThoseRemoved)
{
    const FormulaCase& c = GetParam();
    // An empty optional means the formula is accepted; otherwise it holds the message shown to the
    // user.
    const auto problem = formulaProblem(c.keep, c.hi, c.lo);
    EXPECT_EQ(!problem.has_value(), c.accepted) << c.keep << "/" << c.hi << "/" << c.lo;
    if (problem) {
        EXPECT_EQ(*problem, QStringLiteral("Invalid HDCP formula. Scores kept must be greater than those removed."));
    }
}

// keep must exceed the sum of the other two: 6 against 4 + 2 is refused, 6 against 4 + 1 is
// accepted, 10 against 10 + 0 is refused as equal, and 5 against 3 + 3 is refused.
INSTANTIATE_TEST_SUITE_P(League, HandicapFormula,
                         ::testing::Values(FormulaCase{6, 4, 2, false}, FormulaCase{6, 4, 1, true},
                                           FormulaCase{20, 10, 0, true}, FormulaCase{1, 0, 0, true},
                                           FormulaCase{10, 10, 0, false}, FormulaCase{5, 3, 3, false}));

TEST(RoundTypes, ItemsAndLegendFollowTheDivisions)
{
    // One division offers only DD, two add XX, and four or more add CC; eight gives the same three
    // as four.
    EXPECT_EQ(roundTypeItems(1), QStringList{"DD"});
    EXPECT_EQ(roundTypeItems(2), (QStringList{"DD", "XX"}));
    EXPECT_EQ(roundTypeItems(4), (QStringList{"DD", "XX", "CC"}));
    EXPECT_EQ(roundTypeItems(8), (QStringList{"DD", "XX", "CC"}));
    EXPECT_EQ(roundTypeLegend(1), QStringList{"DD: within division"});
    EXPECT_EQ(roundTypeLegend(2), (QStringList{"DD: within division", "XX: inter-division"}));
    // With four divisions XX is described as inter-conference rather than inter-division.
    EXPECT_EQ(roundTypeLegend(4), (QStringList{"DD: within division", "XX: inter-conference",
                                               "CC: within conference and outside division"}));
    // A type not offered for that number of divisions is fitted to DD; an offered type is kept.
    EXPECT_EQ(fittedRoundType(RoundType::CC, 2), RoundType::DD) << "a choice no longer listed becomes DD";
    EXPECT_EQ(fittedRoundType(RoundType::XX, 2), RoundType::XX);
    EXPECT_EQ(fittedRoundType(RoundType::XX, 1), RoundType::DD);
    // For 6, 9 and 24 the number of shown boxes equals the argument.
    EXPECT_EQ(shownRoundBoxes(9), 9);
    EXPECT_EQ(shownRoundBoxes(6), 6);
    EXPECT_EQ(shownRoundBoxes(24), 24);
}

class LeagueRow : public test::LeagueFixture
{
protected:
    // Reads the fixture league's LEAGUE row fresh from the database, so checks see what store
    // wrote rather than the session's copy.
    QVariantMap stored() { return test::row(db(), QStringLiteral("SELECT * FROM LEAGUE WHERE ID = ?"), {kLeague}); }
};

TEST_F(LeagueRow, EmptyValuesLoadAsTheDefaults)
{
    // These NULL columns load as the defaults checked below: divisions on, a normal league, 20, 10
    // and 0.
    setLeague(QStringLiteral("DIVISIONS = NULL, MFORMAT = NULL, KEEP_LAST = NULL, HI_THROW = NULL, LO_THROW = NULL"));
    const LeagueSettings& shown = open().settings();
    EXPECT_TRUE(shown.useDivisions) << "empty DIVISIONS opens with \"Use Divisions\" ticked";
    EXPECT_FALSE(shown.openLeague) << "empty MFORMAT is a normal league";
    EXPECT_EQ(shown.keepLast, 20);
    EXPECT_EQ(shown.hiThrow, 10);
    EXPECT_EQ(shown.loThrow, 0);
}

TEST_F(LeagueRow, WithTwoDivisionsAStoredCcLoadsAndStoresAsDd)
{
    // R1 = 2 is CC, which is not offered with two divisions, so it loads as DD and is stored as 0;
    // R2 = 1 stays XX.
    setLeague(QStringLiteral("DIVS = 2, R1 = 2, R2 = 1"));
    LeagueSession& session = open();
    EXPECT_EQ(session.settings().roundTypes[0], RoundType::DD);
    EXPECT_EQ(session.settings().roundTypes[1], RoundType::XX);
    ASSERT_TRUE(session.store());
    EXPECT_EQ(stored()[QStringLiteral("R1")].toInt(), 0);
    EXPECT_EQ(stored()[QStringLiteral("R2")].toInt(), 1);
}

TEST_F(LeagueRow, StoreWritesTheBoxes)
{
    // DIVS 3 and TPD 7 are not in their lists, so they load as no choice and store writes the
    // fallbacks 1 and 6.
    setLeague(QStringLiteral("DIVS = 3, TPD = 7"));
    LeagueSession& session = open();
    LeagueSettings& boxes = session.settings();
    EXPECT_EQ(boxes.divs, 1) << "a stored value outside the list is no choice";
    boxes.ppt = 3;
    boxes.rnds = 9;
    boxes.keepLast = 8;
    boxes.hiThrow = 3;
    boxes.loThrow = 1;
    ASSERT_TRUE(session.store());
    QVariantMap row = stored();
    EXPECT_EQ(row[QStringLiteral("DIVS")].toInt(), 1) << "nothing chosen stores 1";
    EXPECT_EQ(row[QStringLiteral("TPD")].toInt(), 6) << "nothing chosen stores 6";
    EXPECT_EQ(row[QStringLiteral("DIVISIONS")].toInt(), 1);
    // With divisions, NUMTEAMS is DIVS times TPD: 1 x 6 = 6.
    EXPECT_EQ(row[QStringLiteral("NUMTEAMS")].toInt(), 6) << "DIVS x TPD with divisions";
    EXPECT_EQ(row[QStringLiteral("PPT")].toInt(), 3);
    EXPECT_EQ(row[QStringLiteral("RNDS")].toInt(), 9);
    EXPECT_EQ(row[QStringLiteral("KEEP_LAST")].toInt(), 8);
    EXPECT_EQ(row[QStringLiteral("MFORMAT")].toInt(), 0);

    // Without divisions, NUMTEAMS takes numTeams as it stands.
    boxes.useDivisions = false;
    boxes.numTeams = 14;
    ASSERT_TRUE(session.store());
    row = stored();
    EXPECT_EQ(row[QStringLiteral("DIVISIONS")].toInt(), 0);
    EXPECT_EQ(row[QStringLiteral("NUMTEAMS")].toInt(), 14) << "the plain number without divisions";
}

TEST_F(LeagueRow, ABadFormulaStoresNothing)
{
    LeagueSession& session = open();
    // 6 kept against 4 + 2 thrown out fails the formula check, so store shows the message and
    // writes nothing; PPT stays 1.
    session.settings().keepLast = 6;
    session.settings().hiThrow = 4;
    session.settings().loThrow = 2;
    session.settings().ppt = 4;
    EXPECT_FALSE(session.store());
    EXPECT_EQ(prompts().shown.value(0),
              QStringLiteral("Invalid HDCP formula. Scores kept must be greater than those removed."));
    EXPECT_EQ(stored()[QStringLiteral("PPT")].toInt(), 1);
    // Switching league is refused too while the formula is bad, and the session stays on kLeague.
    EXPECT_FALSE(session.chooseLeague(kLeague + 1)) << "switching leagues is blocked too";
    EXPECT_EQ(session.leagueIndex(), kLeague);
}

TEST_F(LeagueRow, ARenameShowsInTheListAtOnceAndIsStoredWithTheLeague)
{
    LeagueSession& session = open();
    // rename changes the league list at once, but the stored row only on store.
    session.rename(QStringLiteral("Tuesday Men"));
    EXPECT_EQ(session.leagueNames().value(kLeague), QStringLiteral("Tuesday Men"));
    EXPECT_EQ(stored()[QStringLiteral("NAME")].toString(), QStringLiteral("League C"));
    ASSERT_TRUE(session.store());
    EXPECT_EQ(stored()[QStringLiteral("NAME")].toString(), QStringLiteral("Tuesday Men"));

    // An empty name is not written, and the list keeps the last name as well.
    session.rename(QString());
    ASSERT_TRUE(session.store());
    EXPECT_EQ(stored()[QStringLiteral("NAME")].toString(), QStringLiteral("Tuesday Men"))
        << "an empty name keeps the stored one";
    EXPECT_EQ(session.leagueNames().value(kLeague), QStringLiteral("Tuesday Men"));
}

TEST_F(LeagueRow, ChangeForAllRoundsYesCopiesEveryLaterChangeUnasked)
{
    setLeague(QStringLiteral("DIVS = 4"));
    LeagueSession& session = open();
    // roundTypes is zero-based: round 3 is index 2. Yes copies XX to every later round up to index
    // 23 and makes later changes copy without asking, so round 10 (index 9) sets CC from there on
    // while index 8 stays XX.
    prompts().answers = {true};
    session.setRoundType(3, RoundType::XX);
    EXPECT_EQ(prompts().questions, QStringList{"Change for all rounds from here?"});
    EXPECT_EQ(session.settings().roundTypes[1], RoundType::DD);
    EXPECT_EQ(session.settings().roundTypes[2], RoundType::XX);
    EXPECT_EQ(session.settings().roundTypes[23], RoundType::XX);
    session.setRoundType(10, RoundType::CC);
    EXPECT_EQ(prompts().questions.size(), 1) << "asked once";
    EXPECT_EQ(session.settings().roundTypes[8], RoundType::XX);
    EXPECT_EQ(session.settings().roundTypes[9], RoundType::CC);
    EXPECT_EQ(session.settings().roundTypes[23], RoundType::CC);
}

TEST_F(LeagueRow, ChangeForAllRoundsNoStopsTheQuestionAndTheCopying)
{
    setLeague(QStringLiteral("DIVS = 4"));
    LeagueSession& session = open();
    // No is asked only once: round 5 (index 4) then gets CC alone, index 5 stays DD, and round 3's
    // XX was not copied to index 3.
    prompts().answers = {false};
    session.setRoundType(3, RoundType::XX);
    session.setRoundType(5, RoundType::CC);
    EXPECT_EQ(prompts().questions.size(), 1);
    EXPECT_EQ(session.settings().roundTypes[3], RoundType::DD);
    EXPECT_EQ(session.settings().roundTypes[4], RoundType::CC);
    EXPECT_EQ(session.settings().roundTypes[5], RoundType::DD);
}

TEST_F(LeagueRow, OpenLeagueAsksTwiceAndKeepsTheHandicapHistory)
{
    // One handicap history row for the league, which turning the league open must leave in place.
    test::run(db(), QStringLiteral("INSERT INTO HDCP (PLYERID, PLYFLD, PLYFLDNO, RNDNO, LEAGUE) VALUES (1, ?, 1, 1, ?)"),
              {QDate(2026, 5, 1), kLeague});
    LeagueSession& session = open();
    // Adding this one member gives the league three LGSCORE rows, as the roster count below shows.
    add(1, {0, 1});
    // Yes then No: the second answer leaves the box unticked and the players in place.
    prompts().answers = {true, false};
    EXPECT_FALSE(session.setOpenLeague(true)) << "No to the second question unticks the box";
    EXPECT_EQ(roster().size(), 3);
    prompts().answers = {true, true};
    EXPECT_TRUE(session.setOpenLeague(true));
    // The fourth question overall (index 3) is the second attempt's removal question, so each
    // attempt asks two.
    EXPECT_EQ(prompts().questions.value(3), QStringLiteral("Remove all players from league?"));
    EXPECT_TRUE(roster().isEmpty());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP WHERE LEAGUE = ?"), {kLeague}).toInt(), 1);
    ASSERT_TRUE(session.store());
    // MFORMAT 1 records the open league once it is stored.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT MFORMAT FROM LEAGUE WHERE ID = ?"), {kLeague}).toInt(), 1);
}

// Another machine stores the same league meanwhile: a store writes only what this screen changed, and one meeting the
// other's change of the same field is told; the answer decides what the screen shows and what the next store writes.
// (Connections to a local file read a snapshot: each step begins with the commit every command ends with.)
TEST_F(LeagueRow, AStoreKeepsAnotherMachinesChangesAndIsToldWhenItMeetsOne)
{
    LeagueSession& session = open();
    ASSERT_TRUE(db().dm().commitRenewing());
    // A second connection to the same file stands for the other machine, with its own repository
    // over it.
    test::TestDatabase other(db().file(), {QStringLiteral("SYSDBA"), QString()});
    LeagueRepository elsewhere(other.dm());
    const auto storeElsewhere = [&](const std::function<void(LeagueSettings&)>& change) {
        ASSERT_TRUE(other.dm().commitRenewing());
        // load fills read with the row as it was read; store gets it back so that only the fields
        // changed since then are written.
        RowValues read;
        std::optional<LeagueSettings> settings = elsewhere.load(kLeague, read);
        ASSERT_TRUE(settings);
        change(*settings);
        QString error;
        ASSERT_TRUE(elsewhere.store(read, *settings, nullptr, &error)) << error.toStdString();
    };
    // Each store begins with a commit so that this connection reads the other machine's latest
    // row.
    const auto store = [&] { return db().dm().commitRenewing() && session.store(); };

    // The other machine sets rounds to 12 while this screen changes PPT; both survive because each
    // store writes only its own change.
    storeElsewhere([](LeagueSettings& league) { league.rnds = 12; });
    session.settings().ppt = 2;
    ASSERT_TRUE(store());
    EXPECT_EQ(stored()[QStringLiteral("RNDS")].toInt(), 12) << "the other machine's change stays";
    EXPECT_EQ(stored()[QStringLiteral("PPT")].toInt(), 2);

    struct Answer
    {
        const char* name;
        bool showStored;
        int keepLastShownAndStored;
        QString changed;           // what the other machine changed since this screen read the league
        bool noOneAnswers = false; // the program ends on a signal: the question is asked of no one
    };
    // The screen still shows 6 rounds: the other machine's 12 is named too until the league is read again.
    for (const Answer& answer : {Answer{"Yes shows the stored league", true, 15, "Rounds, Handicap formula"},
                                 Answer{"No keeps the typing and the next store writes it", false, 18,
                                        "Handicap formula"},
                                 Answer{"No answer shows the stored league and drops the typing", true, 15,
                                        "Handicap formula", true}}) {
        SCOPED_TRACE(answer.name);
        // In each pass the other machine stores keepLast 15 while this screen has 18 and hiThrow
        // 8, so this store meets a change to the same field.
        storeElsewhere([](LeagueSettings& league) { league.keepLast = 15; });
        session.settings().keepLast = 18;
        session.settings().hiThrow = 8;
        prompts().questions.clear();
        prompts().answers = {answer.showStored};
        prompts().noOneAnswers = answer.noOneAnswers;
        // The conflict refuses the store, and the question names the changed fields.
        EXPECT_FALSE(store());
        prompts().noOneAnswers = false;
        EXPECT_EQ(prompts().questions.join('|').toStdString(),
                  ("Another computer changed this league since you opened it: " + answer.changed
                   + ".\n\nShow the stored league? (No keeps what you typed; saving writes it over the other "
                     "computer's change.)")
                      .toStdString());
        EXPECT_EQ(stored()[QStringLiteral("KEEP_LAST")].toInt(), 15) << "nothing of the refused store is written";
        EXPECT_EQ(stored()[QStringLiteral("HI_THROW")].toInt(), 10);
        // settingsReplaced reports whether the screen took the stored league: after Yes, or when
        // no one answers.
        EXPECT_EQ(session.settingsReplaced(), answer.showStored);
        EXPECT_EQ(session.settings().keepLast, answer.keepLastShownAndStored);

        // The second store passes: after Yes it writes back the shown 15, after No it writes the
        // typed 18.
        ASSERT_TRUE(store());
        EXPECT_EQ(stored()[QStringLiteral("KEEP_LAST")].toInt(), answer.keepLastShownAndStored);
        EXPECT_EQ(stored()[QStringLiteral("RNDS")].toInt(), 12);
        // The next round starts from the row as it stands.
        test::run(db(), QStringLiteral("UPDATE LEAGUE SET KEEP_LAST = 20, HI_THROW = 10 WHERE ID = ?"), {kLeague});
        ASSERT_TRUE(db().dm().commitRenewing());
        ASSERT_TRUE(session.chooseLeague(kLeague));
    }
}

} // namespace
} // namespace pinvale
