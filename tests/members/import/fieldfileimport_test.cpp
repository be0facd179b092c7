// The tournament file import: team numbering, ids, members and the lines it refuses, through an adder that
// creates entries as the players screen's add routine does.
#include "members/import/FieldFileImport.h"
#include "tests/members/MemberRows.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// The tournament date and number shared by the EVENT row and every IPROC call.
const TournamentKey kKey{QDate(2026, 5, 1), 1};

// The arguments add_plyr received, compared as a whole through the defaulted operator==.
struct Call
{
    int plyerid, team, capt, female;
    double dex;
    bool operator==(const Call&) const = default;
};

// Lets gtest print a Call readably when the vectors differ.
void PrintTo(const Call& c, std::ostream* os)
{
    *os << "{id " << c.plyerid << " team " << c.team << " capt " << c.capt << " female " << c.female << " dex "
        << c.dex << "}";
}

// Creates the main-event entry through IPROC, as add_plyr does in the main event.
class IprocAdder : public EntryAdder
{
public:
    explicit IprocAdder(TDM& dm) : m_dm(dm) {}

    // Records the call, then runs IPROC with the key, the trimmed name and the other values. An
    // index of 0 is passed as a null double. It returns the database's error text on failure and
    // nullopt on success; the unnamed parameters are ignored.
    std::optional<QString> add_plyr(int plyerid, const QString& zname, int hdcp, double dex, int team_no, int capt,
                                    bool itisateam, bool, const QString&, int, int, int female) override
    {
        calls.push_back({plyerid, team_no, capt, female, dex});
        QString error;
        if (!m_dm.exec(QStringLiteral("EXECUTE PROCEDURE IPROC(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {kKey.plyfld, kKey.plyfldno, plyerid, zname.trimmed(), capt, team_no, hdcp,
                        dex == 0.0 ? QVariant(QMetaType::fromType<double>()) : QVariant(dex), itisateam ? 1 : 0,
                        female},
                       &error))
            return error;
        return std::nullopt;
    }

    std::vector<Call> calls;

private:
    TDM& m_dm;
};

class FieldImport : public ::testing::Test
{
protected:
    // The event allows 2 players per team; import() passes its own perTeam separately.
    void SetUp() override
    {
        test::run(db, QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, NO_ROUNDS, PLYERS_PER_TM) "
                                     "VALUES (?, ?, 0, 1, 2)"),
                  kKey.bindValues());
    }

    ImportOutcome import(const QByteArray& file, int perTeam = 2, bool blind = false)
    {
        return importField(db.dm(), file, {kKey, 0, perTeam, blind, &adder});
    }

    test::TestDatabase db;
    IprocAdder adder{db.dm()};
};

// File teams 7 and 9 become teams 1 and 2 in the order they first appear. The first player on a
// team gets position 1 and the second gets 10. A third player on team 9 goes over perTeam 2 and is
// refused, while the header line is skipped. Non-members take ids counting up from 90001.
TEST_F(FieldImport, TeamsAreNumberedInFileOrderWithPositions)
{
    const ImportOutcome outcome = import("team,last,first,index,member\n7,Ab,Al,,\n7,Bc,Bo,,\n9,Cd,Cy,,\n"
                                         "9,De,Di,,\n9,Ef,Ed,,\n");
    EXPECT_EQ(adder.calls, (std::vector<Call>{{90001, 1, 1, 0, 0.0},
                                              {90002, 1, 10, 0, 0.0},
                                              {90003, 2, 1, 0, 0.0},
                                              {90004, 2, 10, 0, 0.0}}));
    EXPECT_EQ(outcome.lines,
              QStringList({"Skipped: heading line 1", "Added: Ab, Al as non-member!!", "Added: Bc, Bo as non-member!!",
                           "Added: Cd, Cy as non-member!!", "Added: De, Di as non-member!!",
                           "ERROR Adding: Ef, Ed - Too many players on team"}));
    EXPECT_EQ(outcome.heading(false),
              "File Import Complete.  4 players were added. 1 errors in the file.  6 lines read, 1 skipped.");
    EXPECT_EQ(test::rows(db, QStringLiteral("SELECT PLYERID, T0_TM, T0_CP FROM SCORES WHERE NET = 0 AND "
                                            "PLYERID <> -99 ORDER BY PLYERID")),
              (QList<QVariantMap>{{{"PLYERID", 90001}, {"T0_TM", 1}, {"T0_CP", 1}},
                                  {{"PLYERID", 90002}, {"T0_TM", 1}, {"T0_CP", 10}},
                                  {{"PLYERID", 90003}, {"T0_TM", 2}, {"T0_CP", 1}},
                                  {{"PLYERID", 90004}, {"T0_TM", 2}, {"T0_CP", 10}}}));
}

// An entry already there with id 90007 on team 3 makes the next ids 90008 onward and the teams 4,
// 5 and 6. The index is passed on as given, except that "+1.2" becomes -1.2. "X99" matches no
// member, so the player is entered as a non-member.
TEST_F(FieldImport, IdsAndTeamsFollowTheEntriesAlreadyThere)
{
    adder.add_plyr(90007, QStringLiteral("Early"), 0, 0, 3, 1, false, false, QStringLiteral("A"), 9999, 9999, 0);
    adder.calls.clear();
    const ImportOutcome outcome = import("1,Doe,Jon,5.5,X99\n2,Roe,Ray,,\n3,Poe,Pat,+1.2,\n");
    EXPECT_EQ(adder.calls,
              (std::vector<Call>{{90008, 4, 1, 0, 5.5}, {90009, 5, 1, 0, 0.0}, {90010, 6, 1, 0, -1.2}}))
        << "a plus handicap is the negative index";
    EXPECT_EQ(outcome.lines[0], "Added: Doe, Jon as non-member!!");
}

// Team 0, a team over 1000, a negative team and a non-numeric team are each refused with their own
// message. The lines after a refused one are still imported.
TEST_F(FieldImport, RefusedTeamNumbersAreListedAndTheImportGoesOn)
{
    const ImportOutcome outcome = import("1,Ab,Al,,\n0,Bc,Bo,,\n1001,Cd,Cy,,\n-4,De,Di,,\nx,Ef,Ed,,\n1,Fg,Fi,,\n");
    EXPECT_EQ(outcome.lines,
              QStringList({"Added: Ab, Al as non-member!!", "ERROR Adding: Bc, Bo - Invalid Team Number",
                           "ERROR Adding: Cd, Cy - Invalid Team Number(>1000)",
                           "ERROR Adding: De, Di - Invalid Team Number", "ERROR Adding: Ef, Ed - Invalid Team Number",
                           "Added: Fg, Fi as non-member!!"}));
    EXPECT_EQ(outcome.errors, 4);
    EXPECT_EQ(outcome.added, 2);
}

// Member "5" takes the name, handicap 14.2 and sex from PLAYERS rather than from the file. "T6"
// matches two players and is refused. "h9" finds only id 9, whatever its letter case, and the
// repeat of member 5 is refused. With perTeam 1, team 2 gets id 9 at position 1.
TEST_F(FieldImport, MembersAreFoundByNumberAmongActiveMembers)
{
    test::addPlayer(db, 5, QStringLiteral("Lee"), QStringLiteral("Ann"), QStringLiteral("F"));
    test::addPlayer(db, 6, QStringLiteral("Twin"), QStringLiteral("Tom"), QStringLiteral("M"));
    test::addPlayer(db, 7, QStringLiteral("Twin"), QStringLiteral("Tim"), QStringLiteral("M"));
    test::addPlayer(db, 8, QStringLiteral("Gone"), QStringLiteral("Gus"), QStringLiteral("M"), 1);
    test::addPlayer(db, 9, QStringLiteral("Here"), QStringLiteral("Hal"), QStringLiteral("M"));
    test::run(db, QStringLiteral("UPDATE PLAYERS SET MEMBER = 'T6' WHERE ID IN (6, 7)"));
    test::run(db, QStringLiteral("UPDATE PLAYERS SET MEMBER = 'H9' WHERE ID IN (8, 9)"));
    test::run(db, QStringLiteral("UPDATE PLAYERS SET HDCP = 14.2 WHERE ID = 5"));

    const ImportOutcome outcome = import("1,x,y,3.0,5\n1,Twin,T,,T6\n2,,,,h9\n2,Lee,Ann,,5\n", 1);
    EXPECT_EQ(adder.calls, (std::vector<Call>{{5, 1, 1, 1, 14.2}, {9, 2, 1, 0, 0.0}}));
    EXPECT_EQ(outcome.lines, QStringList({"Added: Lee, Ann", "ERROR Adding: Twin, T - member number T6 belongs to 2 "
                                                             "active members",
                                          "Added: Here, Hal", "ERROR Adding: Lee, Ann - already entered from an "
                                                              "earlier line"}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT FIRST 1 FEMALE FROM SCORES WHERE PLYERID = 5")).toInt(), 1);
}

// In a blind draw, both file team 4 players get their own teams, 1 and 2, each at position 1. The
// empty line and the line of empty fields are skipped without counting as errors.
TEST_F(FieldImport, BlindDrawGivesEveryPlayerATeamOfItsOwn)
{
    const ImportOutcome outcome = import("4,Ab,Al,,\n4,Bc,Bo,,\n\n,,,,\n", 2, true);
    EXPECT_EQ(adder.calls, (std::vector<Call>{{90001, 1, 1, 0, 0.0}, {90002, 2, 1, 0, 0.0}}));
    EXPECT_EQ(outcome.skipped, 2);
    EXPECT_EQ(outcome.errors, 0);
}

TEST_F(FieldImport, MalformedFileAddsNobody)
{
    const ImportOutcome outcome = import("1,Ab,Al,,\n1,\"Bc\"x,Bo,,\n");
    EXPECT_TRUE(outcome.malformed);
    EXPECT_TRUE(adder.calls.empty());
    EXPECT_EQ(outcome.heading(false),
              "File is not formatted correctly!  1 errors found.  Line 2: text follows a closing quote.");
}

} // namespace
} // namespace pinvale
