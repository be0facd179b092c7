// skins-dump on the results tests' small field: a round's skins and junk as the results form pays them.
#include "scoring/results/ResultsSession.h"
#include "tests/scoring/results/ResultsField.h"
#include "tests/tools/ToolRun.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace pinvale::test {

// Builds a three-round field in which gross skins and junk pay in round 1, commits it, runs the
// tool on game 0 round 1, and then checks the error cases.
TEST(SkinsDumpTool, PaysTheRoundsSkinsAndJunk)
{
    TestDatabase db;
    ASSERT_TRUE(buildResultsField(db));
    // Gross and net skins flags are set on every score row.
    ASSERT_TRUE(db.exec("UPDATE SCORES SET SK_R1 = 1, SK_N1 = 1, DUMMY = 1"));
    // Player 2 alone makes a 2 on hole 5 of round 1.
    std::array<int, 18> holes;
    // 5 on every hole, 4 on hole 1 and 2 on hole 5, for player 90002 in round 1.
    holes.fill(5);
    holes[0] = 4;
    holes[4] = 2;
    ASSERT_TRUE(setHoles(db, 90002, 1, holes));
    ASSERT_TRUE(db.exec("UPDATE EVENT SET SKINS = 1, JUNK = 1 WHERE TOURN_NO = 0"));
    ASSERT_TRUE(results::updateCatalogue(db.dm(), resultsFieldTournament()).error.isEmpty());
    // The row for -309 is replaced with one giving gross skins only, all six rounds flagged, and a
    // round-1 gross purse of 120.
    ASSERT_TRUE(db.exec("DELETE FROM RESULTS WHERE TOURN_NO = -309"));
    ASSERT_TRUE(db.exec("INSERT INTO RESULTS (PLYFLD, PLYFLDNO, TOURN_NO, GRSSKINS, NETSKINS, R1, R2, R3, R4, R5, R6, "
                        "GPURSE_R1) VALUES (?, ?, -309, 1, 0, 1, 1, 1, 1, 1, 1, 120)",
                        {kPf, kPfn}));
    // The junk count starts at 0, so the later reread can tell whether the tool's write survived.
    ASSERT_TRUE(db.exec("UPDATE RESULTS SET J1_PURSE = 30, J1_COUNT = 0 WHERE TOURN_NO = 0"));
    ASSERT_TRUE(db.exec("UPDATE SCORES SET JUNK = 2 WHERE PLYERID = 90001 AND RNDNO = 1 AND NET = 2"));
    ASSERT_TRUE(db.exec("UPDATE SCORES SET JUNK = 1 WHERE PLYERID = 90003 AND RNDNO = 1 AND NET = 2"));
    // Committed so that the tool, opening the file on its own, sees these rows.
    ASSERT_TRUE(db.dm().commitRetaining());
    const QString dbFile = db.file();
    const QString day = kPf.toString(Qt::ISODate);
    db.close();

    const ToolRun run = runTool(PINVALE_TOOL_skins_dump, {dbFile, day, "1", "0", "1"});
    // In cents: 12000 / 3 skins = 4000 each. For junk, 3000 / 3 = 1000 per junk, so counts of 2
    // and 1 pay 2000 and 1000.
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // $120 over three skins; $30 of junk over three junk.
    EXPECT_EQ(run.lines, (QStringList{"kind,round,hole,ids,name,score or count,cents per winner",
                                      "gross,1,5,90002,Player 2,2,4000", "gross,1,17,90001,Player 1,4,4000",
                                      "gross,1,18,90003,Player 3,3,4000", "junk,1,,90001,Player 1,2,2000",
                                      "junk,1,,90003,Player 3,1,1000"}));
    {
        TDM again;
        // Reopened read-only to check that J1_COUNT is still 0 after the tool's rollback.
        ASSERT_TRUE(again.openReadOnly(dbFile, "SYSDBA", QString()));
        const auto count = again.rows("SELECT J1_COUNT FROM RESULTS WHERE TOURN_NO = 0");
        ASSERT_TRUE(count && count->size() == 1);
        EXPECT_EQ(count->front().value(0).toInt(), 0) << "the junk count the grid writes is rolled back";
    }

    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char* says;
    };
    // A missing argument, a missing file (exit 2), an unknown tournament, game 9, game 1 with no
    // team skins, and round 5 of a 3-round tournament. Each must fail before any line is printed.
    const Case cases[] = {
        {{dbFile, day, "1", "0"}, 1, "usage"},
        {{dbFile + ".missing", day, "1", "0", "1"}, 2, ".missing"},
        {{dbFile, day, "4", "0", "1"}, 1, "no tournament 4"},
        {{dbFile, day, "1", "9", "1"}, 1, "game \"9\""},
        {{dbFile, day, "1", "1", "1"}, 1, "game 1 of tournament 1"},
        {{dbFile, day, "1", "0", "5"}, 1, "has 3 rounds"},
    };
    for (const Case& c : cases) {
        const ToolRun failed = runTool(PINVALE_TOOL_skins_dump, c.arguments);
        EXPECT_EQ(failed.exitCode, c.exitCode) << c.says << ": " << failed.errors.toStdString();
        EXPECT_TRUE(failed.errors.contains(c.says)) << failed.errors.toStdString();
        EXPECT_TRUE(failed.lines.isEmpty());
    }
}

} // namespace pinvale::test
