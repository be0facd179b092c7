// results-dump on the results tests' small field: the ranked and paid entries of a game, and its errors.
#include "scoring/results/ResultsSession.h"
#include "tests/scoring/results/ResultsField.h"
#include "tests/tools/ToolRun.h"

#include <gtest/gtest.h>

namespace pinvale::test {

TEST(ResultsDumpTool, RanksAndPaysAGameAsTheFormDoes)
{
    TestDatabase db;
    ASSERT_TRUE(buildResultsField(db));
    const results::ShowOutcome shown = results::updateCatalogue(db.dm(), resultsFieldTournament());
    ASSERT_TRUE(shown.error.isEmpty()) << shown.error.toStdString();
    // $100 over two places: 70 to first, the tie for second shares 30.
    ASSERT_TRUE(run(db, "UPDATE RESULTS SET PURSE = 100, PLACES = 2, P1 = 70, P2 = 30 WHERE TOURN_NO = 0"));
    ASSERT_TRUE(db.dm().commitRetaining());
    const QString dbFile = db.file();
    const QString day = kPf.toString(Qt::ISODate);
    db.close();

    const ToolRun main = runTool(PINVALE_TOOL_results_dump, {dbFile, day, "1", "0"});
    ASSERT_EQ(main.exitCode, 0) << main.errors.toStdString();
    EXPECT_EQ(main.lines, (QStringList{"place,ids,names,flight,total,r1,r2,r3,r4,r5,r6,cents,cents each",
                                       "1st  (142),90001,Player 1,,142,71,71,,,,,7000,7000",
                                       "T2  (160),90002,Player 2,,160,89,71,,,,,1500,1500",
                                       "T2  (160),90003,Player 3,,160,71,89,,,,,1500,1500",
                                       "(MC),90004,Player 4,,,107,71,,,,,0,0",
                                       "(MC),90005,Player 5,,,,,,,,,0,0",
                                       "purse,10000,places,10000,base pay,0,paid,10000,undistributed,0"}));

    // A typed break over four places of 50, 20, 10 and 10 % (90 % in all) and $5 of base pay to every finisher:
    // the paid places hold $90, the tie for second pools places 2 and 3, base pay is $15 for the three finishers,
    // and the $10 of place 4, which only a cut entry holds, is paid to nobody.
    {
        TDM again;
        ASSERT_TRUE(again.open(dbFile, "SYSDBA", QString()));
        ASSERT_TRUE(again.exec("UPDATE RESULTS SET PLACES = 4, P1 = 50, P2 = 20, P3 = 10, P4 = 10, BASEPAY = 5, "
                               "CUSTOMPAY = 1 WHERE TOURN_NO = 0"));
        ASSERT_TRUE(again.commitRetaining());
    }
    const ToolRun based = runTool(PINVALE_TOOL_results_dump, {dbFile, day, "1", "0"});
    ASSERT_EQ(based.exitCode, 0) << based.errors.toStdString();
    EXPECT_EQ(based.lines.mid(1), (QStringList{"1st  (142),90001,Player 1,,142,71,71,,,,,5500,5500",
                                               "T2  (160),90002,Player 2,,160,89,71,,,,,2000,2000",
                                               "T2  (160),90003,Player 3,,160,71,89,,,,,2000,2000",
                                               "(MC),90004,Player 4,,,107,71,,,,,0,0",
                                               "(MC),90005,Player 5,,,,,,,,,0,0",
                                               "purse,10000,places,9000,base pay,1500,paid,9500,undistributed,1000"}))
        << based.lines.join('\n').toStdString();

    // Typed thirds (33.33333333333333 % each, as a double stores them): the places hold a binary residue short of
    // the purse, which the money figures do not show. Of $300 each place is paid its $100; of $100 each is paid
    // 3333 cents and the cent left over goes to nobody.
    for (const auto& [purse, line] :
         {std::pair{300, "purse,30000,places,30000,base pay,0,paid,30000,undistributed,0"},
          std::pair{100, "purse,10000,places,10000,base pay,0,paid,9999,undistributed,1"}}) {
        {
            TDM again;
            ASSERT_TRUE(again.open(dbFile, "SYSDBA", QString()));
            ASSERT_TRUE(again.exec(QStringLiteral("UPDATE RESULTS SET PURSE = %1, PLACES = 3, P1 = 33.33333333333333, "
                                                  "P2 = 33.33333333333333, P3 = 33.33333333333333, P4 = 0, "
                                                  "BASEPAY = 0 WHERE TOURN_NO = 0")
                                       .arg(purse)));
            ASSERT_TRUE(again.commitRetaining());
        }
        const ToolRun thirds = runTool(PINVALE_TOOL_results_dump, {dbFile, day, "1", "0"});
        ASSERT_EQ(thirds.exitCode, 0) << thirds.errors.toStdString();
        EXPECT_EQ(thirds.lines.value(thirds.lines.size() - 1), line) << thirds.lines.join('\n').toStdString();
    }

    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {{dbFile, day, "1"}, 1, "usage"},
        {{dbFile + ".missing", day, "1", "0"}, 2, ".missing"},
        {{dbFile, "1/6/2024", "1", "0"}, 1, "yyyy-mm-dd"},
        {{dbFile, day, "7", "0"}, 1, "no tournament 7"},
        {{dbFile, day, "7", "0"}, 1, "the tournaments of that date (number and title): 1 "},
        {{dbFile, day, "1", "77"}, 1, "no game 77"},
        {{dbFile, day, "1", "77"}, 1, "its games (GAME and name): 0 "},
        {{dbFile, day, "1", "0", "--round", "5"}, 1, "not played in round 5"},
    };
    for (const Case& c : cases) {
        const ToolRun failed = runTool(PINVALE_TOOL_results_dump, c.arguments);
        EXPECT_EQ(failed.exitCode, c.exitCode) << c.says << ": " << failed.errors.toStdString();
        EXPECT_TRUE(failed.errors.contains(c.says)) << failed.errors.toStdString();
        EXPECT_TRUE(failed.lines.isEmpty());
    }
}

TEST(ResultsDumpTool, ADatabaseTheProgramHasOpenIsSaidToBeInUse)
{
    TestDatabase db;
    ASSERT_TRUE(buildResultsField(db));
    ASSERT_TRUE(db.dm().commitRetaining());
    // The test's own engine holds the file as a running program would.
    const ToolRun held = runTool(PINVALE_TOOL_results_dump, {db.file(), kPf.toString(Qt::ISODate), "1", "0"});
    EXPECT_EQ(held.exitCode, 2) << held.errors.toStdString();
    EXPECT_TRUE(held.errors.contains("is in use: Pinvale (or another tool) has it open")) << held.errors.toStdString();
    EXPECT_TRUE(held.errors.contains("Close Pinvale first")) << held.errors.toStdString();
}

} // namespace pinvale::test
