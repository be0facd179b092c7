// Saving an edit's changed columns: what the save says when the row went away or another computer changed it.
#include "core/database/RowUpdate.h"
#include "core/database/TDM.h"
#include "tests/support/SqlRows.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// Each test gets a fresh database with member 7 stored at index 12.5, the value every save says
// the screen read.
class ChangedColumnsSaving : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::run(db, QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, HDCP) VALUES (7, 'Stone, Ann', 12.5)")));
    }

    // The member's index changed from what the screen read (12.5) to `typed`.
    ChangedColumnsSave indexSave(int id, double typed)
    {
        // The save names only the changed HDCP column, with both the read 12.5 and the typed
        // value, so the update can tell whether the row still holds what was read. goneMessage is
        // the text for a row the key no longer finds. reloadOnConflict runs when the row exists
        // but differs, and counts its calls.
        return {.table = QStringLiteral("PLAYERS"),
                .keyCondition = QStringLiteral("ID = ?"),
                .keyValues = {id},
                .columns = {{.column = QStringLiteral("HDCP"), .read = 12.5, .value = typed}},
                .goneMessage = QStringLiteral("The member is no longer stored."),
                .reloadOnConflict = [this](QString* why) -> std::optional<QString> {
                    ++reloads;
                    // When reloadFails is set, it fills in the reason and returns no message, and
                    // the save's error becomes that reason.
                    if (reloadFails) {
                        *why = QStringLiteral("the member could not be read again");
                        return std::nullopt;
                    }
                    return QStringLiteral("Another computer changed this member since you opened it: Handicap.");
                }};
    }
    double storedIndex() { return db.dm().scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE ID = 7")).toDouble(); }

    test::TestDatabase db;
    int reloads = 0;
    bool reloadFails = false;
};

TEST_F(ChangedColumnsSaving, EachOutcomeSaysItsOwnText)
{
    struct Case
    {
        const char* name;
        int id;
        double storedMeanwhile; // what another computer stored before the save (12.5: nothing)
        bool reloadFails;
        bool saved;
        QString error;
        int reloads;
        double storedAfter;
    };
    // Case 2 uses ID 8, which was never stored. Cases 3 and 4 store 14.0 first, so the read 12.5
    // no longer matches and the typed 9.0 is not written.
    const Case cases[] = {
        {"the row as read takes the typing", 7, 12.5, false, true, QString(), 0, 9.0},
        {"a row no longer stored", 8, 12.5, false, false, QStringLiteral("The member is no longer stored."), 0, 12.5},
        {"a row changed elsewhere is read again and named", 7, 14.0, false, false,
         QStringLiteral("Another computer changed this member since you opened it: Handicap."), 1, 14.0},
        {"a failed read again says why", 7, 14.0, true, false, QStringLiteral("the member could not be read again"), 1,
         14.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 12.5 puts the row back as it was read, undoing the 9.0 the previous case may have saved.
        ASSERT_TRUE(test::run(db, QStringLiteral("UPDATE PLAYERS SET HDCP = ? WHERE ID = 7"), {c.storedMeanwhile}));
        // Reset for every case, because the counter is a fixture member shared across cases.
        reloads = 0;
        reloadFails = c.reloadFails;
        QString error;
        EXPECT_EQ(saveChangedColumns(db.dm(), indexSave(c.id, 9.0), &error), c.saved);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(reloads, c.reloads) << "the row is read again only on a conflict";
        EXPECT_DOUBLE_EQ(storedIndex(), c.storedAfter);
    }
}

TEST_F(ChangedColumnsSaving, AFailedStatementKeepsTheDatabasesText)
{
    ChangedColumnsSave save = indexSave(7, 9.0);
    // Renaming the column makes the statement itself fail, and that must not be taken for a
    // changed row.
    save.columns.front().column = QStringLiteral("NO_SUCH_COLUMN");
    QString error;
    EXPECT_FALSE(saveChangedColumns(db.dm(), save, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("NO_SUCH_COLUMN"))) << error.toStdString();
    // No reload happens: the failure is the statement's, not a conflict.
    EXPECT_EQ(reloads, 0);
}

} // namespace
} // namespace pinvale
