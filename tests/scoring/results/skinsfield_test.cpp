// Skins and junk through the database's own procedures on the small results field.
#include "ResultsField.h"

#include "scoring/results/GameCode.h"
#include "scoring/results/SkinsRepository.h"
#include "tests/support/QtPrinters.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

class SkinsField : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Round 1 gross: every hole tied by players 1 and 3 but 17 (player 1, 4) and 18 (player 3, 3); round 2 none.
        ASSERT_TRUE(buildResultsField(db));
        // Every SCORES row gets SK_R1, SK_N1 and DUMMY set to 1 before any test runs. The commit
        // lets the DatabaseSkinSource and SkinsRepository, built later on the same dm(), read rows
        // in this state.
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET SK_R1 = 1, SK_N1 = 1, DUMMY = 1")));
        ASSERT_TRUE(db.dm().commitRetaining());
    }

    // Builds a request for `rounds` rounds with gross skins on, every round and group enabled, a
    // purse of 100 gross and net per round, and 36 per group per round. Tests change only the
    // fields they exercise.
    SkinsRequest request(int rounds = 2)
    {
        SkinsRequest r;
        r.key = key;
        r.lastRound = rounds;
        r.settings.gross = true;
        r.settings.rounds.fill(true);
        // Worked: round 1 has two skins (holes 17 and 18), so 100 over 2 gives "2 at $50.00/skin",
        // as GrossSkinsOfTwoRounds expects.
        r.settings.grossPurse.fill(100);
        r.settings.netPurse.fill(100);
        r.settings.groups.fill(true);
        for (auto& group : r.settings.groupGrossPurse)
            group.fill(36);
        r.flightNames = resultsFieldTournament().flgt_arry;
        // The headers of split tee groups use this text, e.g. "Round 1 tee 2".
        r.courseText = [](int round, int group) { return QStringLiteral("Round %1 tee %2").arg(round).arg(group); };
        return r;
    }

    // Runs calculateSkins against a source reading the fixture's database for the same key. A
    // non-empty error is reported with EXPECT, not ASSERT, so the result is still returned and the
    // caller's checks run.
    SkinsResult calculate(const SkinsRequest& r)
    {
        DatabaseSkinSource source(db.dm(), key);
        SkinsResult result = calculateSkins(r, source);
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        return result;
    }

    void setGroup(int pid, int round, int group)
    {
        // Moves one player's row for one round into another tee group. Because ASSERT is used
        // inside a void helper, a failure returns only from this helper.
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET COURSE_GRP = ?, DUMMY = 1 WHERE PLYERID = ? AND RNDNO = ?"),
                            {group, pid, round}));
    }

    // Flattens the tree in display order: each header's text, followed by the texts of its skins.
    QStringList texts(const SkinsResult& result)
    {
        QStringList out;
        for (const SkinHeader& header : result.tree) {
            out << header.text;
            for (const SkinNode& skin : header.skins)
                out << skin.text;
        }
        return out;
    }

    TestDatabase db;
    TournamentKey key{kPf, kPfn};
};

// Round 1 pays two skins of 5000 cents, and round 2 has none, so its header reads "$0.00". Only
// two winnings entries come back, the first for player 90001.
TEST_F(SkinsField, GrossSkinsOfTwoRounds)
{
    const SkinsResult result = calculate(request());
    EXPECT_EQ(texts(result), (QStringList{"Round 1   (GROSS), 2 at $50.00/skin", "17--(4) Player 1",
                                          "18--(3) Player 3", "Round 2   (GROSS), 0 at $0.00/skin"}));
    ASSERT_EQ(result.winnings.size(), 2u);
    EXPECT_EQ(result.winnings[0].id, 90001);
    EXPECT_EQ(result.winnings[0].cents, 5000);
}

// Both net kinds run on round 1 with gross off. Kind 1 heads "(NET)" and kind 2 heads "(50% NET)",
// and every skin found must carry obj.net equal to the kind asked for.
TEST_F(SkinsField, NetAndHalfNetSkinsUseTheirOwnRows)
{
    SkinsRequest r = request(1);
    r.settings.gross = false;
    r.settings.net = true;
    for (int kind : {1, 2}) {
        r.netKind = kind;
        const SkinsResult result = calculate(r);
        ASSERT_EQ(result.tree.size(), 1u);
        EXPECT_TRUE(result.tree[0].text.startsWith(kind == 1 ? "Round 1     (NET), " : "Round 1 (50% NET), "))
            << result.tree[0].text.toStdString();
        for (const SkinNode& skin : result.tree[0].skins)
            EXPECT_EQ(skin.obj.net, kind);
    }
}

TEST_F(SkinsField, SplitGroupsAreDecidedApart)
{
    // Only round 1's row is moved, so player 3 is the one player in group 2.
    setGroup(90003, 1, 2); // player 3 alone on the second tee wins every hole there
    SkinsRequest r = request(1);
    // With two groups the tree has a bare round header, then one header per group, each carrying
    // its own count and price.
    r.courseGroups = 2;
    const SkinsResult result = calculate(r);
    ASSERT_EQ(result.tree.size(), 3u);
    EXPECT_EQ(result.tree[0].text, "Round 1   (GROSS)");
    EXPECT_EQ(result.tree[1].text, "Round 1 tee 1, 18 at $2.00/skin"); // player 1 alone leads group 1
    EXPECT_EQ(result.tree[2].text, "Round 1 tee 2, 18 at $2.00/skin");
    EXPECT_EQ(result.tree[2].skins.front().obj.id, 90003);

    // With courseGroups back to 1 the groups are pooled again, and the field's two skins (17 and
    // 18) return.
    r.courseGroups = 1; // spanning: all groups together again
    EXPECT_EQ(calculate(r).sklist.size(), 2u);
}

TEST_F(SkinsField, WithinFlightsEachFlightIsDecidedApart)
{
    SkinsRequest r = request(1);
    // With two flights decided apart, round 1's gross purse is raised to 200. Worked: 2 skins in
    // flight A plus 18 in B make 20, and 200 over 20 is "$10.00/skin".
    r.flights = 2;
    r.settings.withinFlights = true;
    r.settings.grossPurse[0] = 200;
    const SkinsResult result = calculate(r);
    ASSERT_EQ(result.tree.size(), 1u);
    EXPECT_EQ(result.tree[0].text, "Round 1   (GROSS), 20 at $10.00/skin"); // 2 in flight A, 18 for player 4 in B
    EXPECT_EQ(result.tree[0].skins.front().text, "A - Flight  17--(4) Player 1");
    EXPECT_EQ(result.tree[0].skins.back().text, "B - Flight  18--(6) Player 4");
}

TEST_F(SkinsField, TeamSkinsOfTheMainEventAndASecondary)
{
    // Game 0 is the main event, where each team is one player, id + 90000. In game 1, team 1 is
    // 90001 and 90002, and team 2 is 90003 and 90004.
    for (int game : {0, 1}) {
        SCOPED_TRACE(game);
        SkinsRequest r = request();
        r.team = true;
        r.game = game;
        r.gameName = game == 0 ? QStringLiteral("Club Open") : QStringLiteral("Pairs");
        const SkinsResult result = calculate(r);
        ASSERT_EQ(result.tree.size(), 2u);
        EXPECT_TRUE(result.tree[0].text.startsWith(QStringLiteral("Rnd 1 (%1), ").arg(r.gameName)));
        for (const ZTObj& skin : result.sklist) {
            const std::vector<int> expected =
                game == 0 ? std::vector<int>{skin.id + 90000}
                          : skin.id == 1 ? std::vector<int>{90001, 90002} : std::vector<int>{90003, 90004};
            EXPECT_EQ(skin.pids, expected) << skin.id;
            EXPECT_EQ(skin.tourn_no, game);
        }
        qint64 shares = 0; // each player of a winning team gets his share of the skin, cut to the cent
        for (const ZTObj& skin : result.sklist)
            shares += qint64(skin.pids.size()) * (skin.pay / qint64(skin.pids.size()));
        qint64 won = 0;
        for (const SkinWinning& w : result.winnings)
            won += w.cents;
        EXPECT_EQ(won, shares);
    }
}

TEST_F(SkinsField, MixedTeamsAreJudgedPerRoundAmongTheGamesPlayers)
{
    DatabaseSkinSource source(db.dm(), key);
    EXPECT_EQ(source.mixedTeams(1, 1, nullptr), false);
    // Only player 90002's round 2 row moves, so team 1 (90001, 90002) is split in round 2 alone.
    // The round 1 query keeps answering false.
    setGroup(90002, 2, 2); // team 1 split in round 2 only
    EXPECT_EQ(source.mixedTeams(1, 1, nullptr), false);
    EXPECT_EQ(source.mixedTeams(1, 2, nullptr), true);

    SkinsRequest r = request();
    r.team = true;
    r.game = 1;
    r.courseGroups = 2;
    // With tee groups split, the full calculation for game 1 raises the mixedTeams flag too.
    EXPECT_TRUE(calculateSkins(r, source).mixedTeams);

    setGroup(90002, 2, 1);
    // Player 90005's round 2 row leaves game 1, because T1_TM is cleared, and moves into group 2
    // after 90002 is put back. Nobody in the game is then split.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET T1_TM = NULL, COURSE_GRP = 2, DUMMY = 1 "
                                       "WHERE PLYERID = 90005 AND RNDNO = 2")));
    EXPECT_EQ(source.mixedTeams(1, 2, nullptr), false) << "a player outside the game mixes no team";
}

TEST_F(SkinsField, AMissingSettingsRowIsReportedNotMade)
{
    SkinsRepository repository(db.dm(), key);
    const auto read = repository.readSettings(kIndividualSkinsCode);
    EXPECT_TRUE(read.missing);
    // After reading, no RESULTS row with TOURN_NO -309 exists for this field.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM RESULTS WHERE TOURN_NO = -309")).toInt(), 0);
}

TEST_F(SkinsField, SettingsAndJunkRowsRoundTrip)
{
    // Creates a bare -411 row for the field; everything below is saved into it and read back from
    // it.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO RESULTS (PLYFLD, PLYFLDNO, TOURN_NO) VALUES (?, ?, -411)"),
                        {kPf, kPfn}));
    SkinsRepository repository(db.dm(), key);
    SkinsSettings settings;
    settings.rounds = {false, true, true, false, false, false};
    settings.grossPurse[1] = 120;
    settings.groups[2] = true;
    settings.groupGrossPurse[2][1] = 45;
    settings.withinFlights = true;
    ASSERT_TRUE(repository.saveSettings(-411, settings, true));
    const auto read = repository.readSettings(-411);
    ASSERT_TRUE(read.value);
    EXPECT_TRUE(read.value->gross) << "a team row is written as gross skins";
    EXPECT_EQ(read.value->rounds, settings.rounds);
    EXPECT_EQ(read.value->grossPurse[1], 120);
    EXPECT_EQ(read.value->groupGrossPurse[2][1], 45);
    EXPECT_TRUE(read.value->withinFlights);

    JunkSettings junk;
    junk.purse = JunkPurse::GrossSkins;
    junk.purses[1] = 50;
    ASSERT_TRUE(repository.saveJunk(-411, junk));
    // Stores a count of 4 for round 2. It is read back at counts[1], so counts, like purses, are
    // indexed by round minus one.
    ASSERT_TRUE(repository.writeJunkCount(-411, 2, 4));
    const auto junkRead = repository.readJunk(-411);
    ASSERT_TRUE(junkRead.value);
    EXPECT_EQ(junkRead.value->purse, JunkPurse::GrossSkins);
    EXPECT_EQ(junkRead.value->purses[1], 50);
    EXPECT_EQ(junkRead.value->counts[1], 4);
}

// Every SCORES value of the tournament but the named columns, row by row.
QStringList scoresSnapshot(TestDatabase& db, const QStringList& except)
{
    QStringList rows;
    // Ordering by every key column keeps rows in the same order on both snapshots, so they can be
    // compared index by index.
    db.dm().forEachRow(QStringLiteral("SELECT * FROM SCORES ORDER BY PLYERID, RNDNO, NET, T0_TM, T1_TM"), {},
                       [&](const QSqlRecord& r) {
                           QStringList values;
                           for (int i = 0; i < r.count(); ++i)
                               if (!except.contains(r.fieldName(i)))
                                   values << r.fieldName(i) + u'=' + r.value(i).toString();
                           rows << values.join(u',');
                           return true;
                       });
    return rows;
}

TEST_F(SkinsField, AJunkChangeTouchesNothingElse)
{
    SkinsRepository repository(db.dm(), key);
    // JUNK and DUMMY are excluded: the junk setters may change those, and every other column must
    // come back unchanged.
    const QStringList before = scoresSnapshot(db, {QStringLiteral("JUNK"), QStringLiteral("DUMMY")});
    ASSERT_TRUE(repository.setPlayerJunk(1, 90002, 2));
    ASSERT_TRUE(repository.setTeamJunk(1, 1, 2, 3));
    const QStringList after = scoresSnapshot(db, {QStringLiteral("JUNK"), QStringLiteral("DUMMY")});
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].toStdString(), before[i].toStdString());

    const auto players = repository.playerJunk(1);
    ASSERT_TRUE(players);
    ASSERT_EQ(players->size(), 5u);
    EXPECT_EQ((*players)[1].key, 90002);
    EXPECT_EQ((*players)[1].junk, 2);
    // A player with no junk recorded reads back as nullopt, not as 0.
    EXPECT_EQ((*players)[0].junk, std::nullopt);
    const auto teams = repository.teamJunk(1, 1);
    ASSERT_TRUE(teams);
    ASSERT_EQ(teams->size(), 3u);
    EXPECT_EQ((*teams)[1].key, 2);
    // Team key 2 is listed under the name "Player 3".
    EXPECT_EQ((*teams)[1].name, "Player 3");
    EXPECT_EQ((*teams)[1].junk, 3);
}

} // namespace
