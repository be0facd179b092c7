// Entries taken out of a game's payout and put back, as the results session does it for the form: each change is
// stored and committed, and a write or commit that fails changes nothing and says so.
#include "ResultsField.h"

#include "scoring/results/GameCode.h"
#include "scoring/results/ResultsSession.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

// The one tournament every test here reads and writes; kPf and kPfn are used as they stand.
const TournamentKey kKey{kPf, kPfn};

// Each test starts from a freshly built results field whose catalogue is up to date and whose main
// event row is already read. It also has an exception that the failing triggers below raise.
class RemovedEntriesField : public ::testing::Test
{
protected:
    // readGame runs only after updateCatalogue, so it reads the catalogue that call just wrote.
    void SetUp() override
    {
        ASSERT_TRUE(buildResultsField(db));
        const ShowOutcome shown = updateCatalogue(db.dm(), resultsFieldTournament());
        ASSERT_TRUE(shown.error.isEmpty()) << shown.error.toStdString();
        main = shown.main;
        const auto game = readGame(db.dm(), kKey, kMainEvent);
        ASSERT_TRUE(game.has_value());
        clubOpen = *game;
        // Each failing trigger in these tests raises this exception, and its text 'injected
        // failure' is what the error checks look for.
        ASSERT_TRUE(run(db, QStringLiteral("CREATE EXCEPTION REMOVED_TEST_FAILURE 'injected failure'")));
        // Committing here means a later rollbackRetaining in a test cannot take the exception
        // away.
        ASSERT_TRUE(db.dm().commitRetaining());
    }

    // Counts every REMOVED row, whatever its tournament or game. After a rollbackRetaining it
    // shows only what was committed.
    int removedRows() { return row(db, QStringLiteral("SELECT COUNT(*) AS N FROM REMOVED")).value("N").toInt(); }
    // The failing trigger made (or dropped) and committed: it takes effect from the next statement on.
    void failWith(const QString& trigger)
    {
        ASSERT_TRUE(run(db, trigger));
        ASSERT_TRUE(db.dm().commitRetaining());
    }
    // Each failWith trigger has the name REMOVED_TEST_FAIL, so this one drop undoes whichever was
    // made. It must run before the next failWith creates a trigger with the same name.
    void stopFailing()
    {
        ASSERT_TRUE(run(db, QStringLiteral("DROP TRIGGER REMOVED_TEST_FAIL")));
        ASSERT_TRUE(db.dm().commitRetaining());
    }
    // Returns the first entry with the given team_no, or nullptr when none has it. Callers assert
    // against nullptr before dereferencing.
    static const TTObj* entryOf(const std::vector<TTObj>& ranked, int team)
    {
        for (const TTObj& entry : ranked)
            if (entry.team_no == team)
                return &entry;
        return nullptr;
    }

    TestDatabase db;
    // The settings that updateCatalogue returned in SetUp, passed on to each removeEntry.
    MainEventSettings main;
    // The main event's catalogue row, as readGame returned it in SetUp.
    GameRow clubOpen;
};

// teamToRemove gives a team only when there is an entry, that entry is not yet rmvd, and a game is
// shown; each other case gives nullopt.
TEST(RemoveCommand, TakesTheSelectedEntryOfAGameThatIsNotRemovedYet)
{
    TTObj paid;
    paid.team_no = 3;
    TTObj removed = paid;
    removed.rmvd = true;
    EXPECT_EQ(teamToRemove(&paid, kMainEvent), 3);
    EXPECT_EQ(teamToRemove(&removed, kMainEvent), std::nullopt);
    EXPECT_EQ(teamToRemove(nullptr, kMainEvent), std::nullopt) << "no entry on the selected row";
    EXPECT_EQ(teamToRemove(&paid, kNoGameShown), std::nullopt) << "a grid without a game";
}

TEST_F(RemovedEntriesField, ARemovedEntryIsCommittedAndTheGameRankedAgainWithIt)
{
    const RankedAgain outcome = removeEntry(db.dm(), kKey, clubOpen, 1, main, {});
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    const TTObj* removed = entryOf(outcome.ranked, 1);
    ASSERT_NE(removed, nullptr);
    EXPECT_TRUE(removed->rmvd);
    ASSERT_NE(entryOf(outcome.ranked, 2), nullptr);
    EXPECT_FALSE(entryOf(outcome.ranked, 2)->rmvd);
    // The rollback throws away anything left uncommitted, so the count of 1 that follows proves
    // removeEntry committed its row.
    ASSERT_TRUE(db.dm().rollbackRetaining());
    EXPECT_EQ(removedRows(), 1) << "committed, not only written";
}

// A removal whose write or commit fails leaves the entry paid: nothing is stored, nothing waits in the transaction
// for a later commit, and the reason names the game.
TEST_F(RemovedEntriesField, AFailedWriteOrCommitRemovesNothingAndSaysWhy)
{
    // step names the failing step in the trace; trigger is the statement that makes it fail.
    struct Case
    {
        const char* step;
        QString trigger;
    };
    // The first trigger rejects the insert into REMOVED. The second lets the insert through but
    // raises at commit whenever any REMOVED row exists; since the fixture starts with none, only
    // this removal's row can set it off.
    const Case cases[] = {
        {"the write", QStringLiteral("CREATE TRIGGER REMOVED_TEST_FAIL FOR REMOVED BEFORE INSERT AS BEGIN "
                                     "EXCEPTION REMOVED_TEST_FAILURE; END")},
        {"the commit", QStringLiteral("CREATE TRIGGER REMOVED_TEST_FAIL ON TRANSACTION COMMIT AS BEGIN "
                                      "IF (EXISTS (SELECT 1 FROM REMOVED)) THEN EXCEPTION REMOVED_TEST_FAILURE; END")},
    };
    // Both cases share one fixture. Each ends with stopFailing, so the next case can create its
    // trigger under the same name.
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.step);
        failWith(failing.trigger);
        const RankedAgain outcome = removeEntry(db.dm(), kKey, clubOpen, 1, main, {});
        EXPECT_TRUE(outcome.error.startsWith(QStringLiteral("The entry could not be removed from Club Open: ")))
            << outcome.error.toStdString();
        EXPECT_TRUE(outcome.error.contains(QStringLiteral("injected failure"))) << outcome.error.toStdString();
        EXPECT_TRUE(outcome.ranked.empty());
        // A count of 0 after the failure means the inserted row was rolled back and not merely
        // left uncommitted.
        EXPECT_EQ(removedRows(), 0) << "nothing left pending";
        stopFailing();
    }
}

TEST_F(RemovedEntriesField, RefreshPutsBackTheShownGamesEntriesOrNoneWhenAStepFails)
{
    // A failed ASSERT inside this void lambda returns only from the lambda. The count check after
    // the two calls is what stops the test.
    const auto removeTeamOne = [&](int code) {
        const auto game = readGame(db.dm(), kKey, code);
        ASSERT_TRUE(game.has_value());
        ASSERT_TRUE(removeEntry(db.dm(), kKey, *game, 1, main, {}).error.isEmpty());
    };
    removeTeamOne(kMainEvent);
    removeTeamOne(1);
    ASSERT_EQ(removedRows(), 2);

    struct Case
    {
        const char* step;
        QString trigger;
    };
    // The first trigger fails on game 1's delete, so whatever was already deleted for the main
    // event has to come back. The second fails the commit only once REMOVED is empty, that is,
    // after both deletes went through.
    const Case cases[] = {
        {"the second game's delete",
         QStringLiteral("CREATE TRIGGER REMOVED_TEST_FAIL FOR REMOVED BEFORE DELETE AS BEGIN "
                        "IF (OLD.TOURN_NO = 1) THEN EXCEPTION REMOVED_TEST_FAILURE; END")},
        {"the commit", QStringLiteral("CREATE TRIGGER REMOVED_TEST_FAIL ON TRANSACTION COMMIT AS BEGIN "
                                      "IF (NOT EXISTS (SELECT 1 FROM REMOVED)) THEN EXCEPTION REMOVED_TEST_FAILURE; "
                                      "END")},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.step);
        failWith(failing.trigger);
        QString error;
        // On failure restoreRemovedEntries returns false and fills error with the reason.
        EXPECT_FALSE(restoreRemovedEntries(db.dm(), kKey, {kMainEvent, 1}, &error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("The removed entries could not be restored: ")))
            << error.toStdString();
        // Both rows are still there, so neither game had its entries put back.
        EXPECT_EQ(removedRows(), 2) << "none put back";
        stopFailing();
    }

    QString error;
    // Only the main event is asked for this time, with no trigger in place.
    ASSERT_TRUE(restoreRemovedEntries(db.dm(), kKey, {kMainEvent}, &error)) << error.toStdString();
    // The rollback leaves only committed rows. LIST then joins their TOURN_NO values, so "1" means
    // game 1's row alone is left.
    ASSERT_TRUE(db.dm().rollbackRetaining());
    EXPECT_EQ(row(db, QStringLiteral("SELECT LIST(TOURN_NO) AS GAMES FROM REMOVED")).value("GAMES").toString(),
              QStringLiteral("1"))
        << "only the games shown";
}

// This trigger fails a commit only while the USER_SESSION variable FAIL_COMMIT is '1'. That lets
// one test make commits fail and pass without dropping the trigger.
TEST_F(RemovedEntriesField, AFailedCommitOfAPageChangeIsReported)
{
    failWith(QStringLiteral("CREATE TRIGGER REMOVED_TEST_FAIL ON TRANSACTION COMMIT AS BEGIN "
                            "IF (RDB$GET_CONTEXT('USER_SESSION', 'FAIL_COMMIT') = '1') THEN "
                            "EXCEPTION REMOVED_TEST_FAILURE; END"));
    // on is spliced into the SQL as a literal, which is why the callers pass "'1'" with its quotes
    // and a bare NULL. With NULL the trigger's comparison is not true, so commits go through.
    const auto failCommits = [&](const char* on) {
        row(db, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FAIL_COMMIT', %1) FROM RDB$DATABASE")
                    .arg(QLatin1String(on)));
    };
    failCommits("'1'");
    QString error;
    EXPECT_FALSE(commitPageChange(db.dm(), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("The work could not be saved: "))) << error.toStdString();
    failCommits("NULL");
    EXPECT_TRUE(commitPageChange(db.dm(), &error)) << error.toStdString();
    // The drop can commit here because FAIL_COMMIT is NULL by now.
    stopFailing();
}

} // namespace
