// Making and undoing the cut on a field scored through the database's procedures.
#include "ResultsField.h"

#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/CutLine.h"
#include "scoring/results/CutRepository.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

// Each test starts from the built results field with its catalogue updated. SetUp stops the test
// if either step fails.
class CutField : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(buildResultsField(db)); // holds a cut after round 1 at 100
        const ShowOutcome shown = updateCatalogue(db.dm(), resultsFieldTournament());
        ASSERT_TRUE(shown.error.isEmpty()) << shown.error.toStdString();
    }

    // `condition` is appended after a trailing AND, so it must be a complete SQL predicate on
    // SCORES.
    int marked(const QString& condition)
    {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND ")
                             + condition,
                         {kPf, kPfn})
            .toInt();
    }
    int chTot() { return marked(QStringLiteral("CH_TOT = 1")); }
    int cutMarks() { return marked(QStringLiteral("CX0 = 9998")); }
    // Team numbers whose team row of `round` carries CH_TOT 1.
    std::vector<int> cutTeams(int round)
    {
        std::vector<int> teams;
        // Team rows are the ones with PLYERID -99; their T0_TM gives the team number, sorted
        // ascending.
        db.dm().forEachRow(QStringLiteral("SELECT T0_TM FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = ? "
                                          "AND PLYERID = -99 AND CH_TOT = 1 ORDER BY T0_TM"),
                           {kPf, kPfn, round}, [&teams](const QSqlRecord& r) {
                               teams.push_back(r.value(0).toInt());
                               return true;
                           });
        return teams;
    }

    // Game 0 of the catalogue, or a default GameRow when the catalogue has no game 0.
    GameRow mainEvent() { return CatalogueRepository(db.dm(), key).gameRow(0).value_or(GameRow{}); }

    TestDatabase db;
    TournamentKey key{kPf, kPfn};
    // Members are built in declaration order, so db and key already exist when the repository
    // takes them.
    CutRepository cuts{db.dm(), key};
};

TEST_F(CutField, MadeUndoneAndMadeAgain)
{
    ASSERT_EQ(cuts.existingCut().round, 1);
    ASSERT_EQ(cutTeams(1), (std::vector<int>{4, 5}));

    QString error;
    ASSERT_TRUE(cuts.undoCut(1, &error)) << error.toStdString();
    // Undoing clears both the CH_TOT flags and the 9998 marks in CX0.
    EXPECT_FALSE(cuts.existingCut().round);
    EXPECT_EQ(chTot(), 0);
    EXPECT_EQ(cutMarks(), 0);

    // After round 2 at 160: player 4 (178) and player 5 (no total) miss it; 160 is level with the line and stays.
    ASSERT_TRUE(cuts.makeCut(2, 160, &error)) << error.toStdString();
    EXPECT_EQ(cuts.existingCut().round, 2);
    EXPECT_EQ(cutTeams(2), (std::vector<int>{4, 5}));
}

TEST_F(CutField, UndoneOnceTheNextRoundIsScoredLeavesNoMark)
{
    QString error;
    ASSERT_TRUE(cuts.undoCut(1, &error));
    ASSERT_TRUE(cuts.makeCut(2, 160, &error)) << error.toStdString();
    ASSERT_GT(cutMarks(), 0);
    // Round-3 cards are posted and committed after the cut, so later rounds have scores when it is
    // undone.
    for (int pid : {90001, 90002, 90003})
        ASSERT_TRUE(postCard(db, pid, 3, 4));
    ASSERT_TRUE(db.dm().commitRetaining());

    const ExistingCut cut = cuts.existingCut();
    ASSERT_EQ(cut.round, 2); // the round it was made after, not the round last scored
    ASSERT_TRUE(cuts.undoCut(*cut.round, &error)) << error.toStdString();
    EXPECT_EQ(chTot(), 0);
    EXPECT_EQ(cutMarks(), 0);
}

TEST_F(CutField, ACutMarkingNobodyLeavesNoCut)
{
    QString error;
    ASSERT_TRUE(cuts.undoCut(1, &error));
    // Deleting team 5 removes its SCORES rows, so a cut at 200 finds no one to mark and records no
    // cut.
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM SCORES WHERE T0_TM = 5")));
    ASSERT_TRUE(cuts.makeCut(1, 200, &error)) << error.toStdString();
    EXPECT_EQ(chTot(), 0);
    EXPECT_FALSE(cuts.existingCut().round);
}

TEST_F(CutField, ARefusedCutIsReportedAndChangesNothing)
{
    QString error;
    ASSERT_TRUE(cuts.undoCut(1, &error));
    // The exception is committed before the trigger that raises it is created.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE EXCEPTION E_REFUSED 'refused by the test'")));
    ASSERT_TRUE(db.dm().commitRetaining());
    // The trigger refuses the update that would flag player 90005, so the cut fails partway
    // through.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER REFUSE_CUT FOR SCORES BEFORE UPDATE AS BEGIN "
                                       "IF (NEW.CH_TOT = 1 AND NEW.PLYERID = 90005) THEN EXCEPTION E_REFUSED; END")));
    ASSERT_TRUE(db.dm().commitRetaining());

    EXPECT_FALSE(cuts.makeCut(1, 100, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("refused by the test"))) << error.toStdString();
    // No flags or marks remain after the refusal, so the rows that were marked earlier are
    // expected to be undone as well.
    EXPECT_EQ(chTot(), 0);
    EXPECT_EQ(cutMarks(), 0);
}

// The cut compares stroke totals: a par-relative form still gives the line in strokes.
TEST_F(CutField, ParRelativeResultsGiveTheStrokeLine)
{
    RankingChoices choices;
    choices.parRelative = true;
    QString error;
    const auto shown = rankGame(db.dm(), key, mainEvent(), {}, choices, &error);
    ASSERT_TRUE(shown) << error.toStdString();
    // The shown leader's total is below 100 because it is relative to par.
    ASSERT_LT(shown->front().total, 100); // relative to par

    // Ranking the same game on strokes gives the totals that the cut line is measured in.
    const auto strokes = rankOnStrokes(db.dm(), key, mainEvent(), {}, choices, &error);
    ASSERT_TRUE(strokes) << error.toStdString();
    // The leader's total of 142 is used as the base for the StrokesBack method.
    EXPECT_EQ(cutLine(*strokes, CutMethod::StrokesBack, 60, 5), 147); // leader 142
    EXPECT_EQ(cutLine(*strokes, CutMethod::Place, 2, 5), 160);        // tied second stay
}

} // namespace
