// A phones' connection warmed as it opens: the save's statements run once and are undone, so that no table of the
// database holds anything more or less afterwards, and the saves that follow are stored as before.
#include "core/database/ScoresChangeMarker.h"
#include "scoring/phones/PhoneWrite.h"
#include "tests/scoring/phones/PhoneSaves.h"

#include <gtest/gtest.h>

#include <map>

namespace pinvale::test {
namespace {

// The rows of every table of the database, by table.
std::map<QString, int> rowsByTable(TDM& dm)
{
    std::map<QString, int> counts;
    const auto tables = dm.rows(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                               "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"));
    EXPECT_TRUE(tables);
    for (const QSqlRecord& table : tables.value_or(QList<QSqlRecord>{})) {
        const QString name = table.value(0).toString();
        const auto count = dm.rows(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(name));
        EXPECT_TRUE(count) << name.toStdString();
        counts[name] = count && !count->isEmpty() ? count->first().value(0).toInt() : -1;
    }
    return counts;
}

TEST(PhoneWrite, WarmingAConnectionLeavesEveryTableAsItWasAndTheSavesAfterItAreStored)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(phone_field::buildTeamField(db, &error)) << error.toStdString();
    ASSERT_TRUE(scoring::PhoneKeys(db.dm()).open(phone_field::tournament(), 1, &error)) << error.toStdString();
    ASSERT_TRUE(db.dm().commitRetaining(&error)) << error.toStdString();
    const std::map<QString, int> before = rowsByTable(db.dm());
    ASSERT_GT(before.at(QStringLiteral("SCORES")), 0);
    const std::optional<QString> marker = changeMarker(db.dm(), phone_field::tournament());
    ASSERT_TRUE(marker);

    scoring::warmHoleWrites(db.dm());
    ASSERT_TRUE(db.dm().commitRenewing(&error)) << error.toStdString();
    EXPECT_EQ(rowsByTable(db.dm()), before);
    EXPECT_EQ(changeMarker(db.dm(), phone_field::tournament()), marker);

    ASSERT_TRUE(phone_field::phoneSaves(db.dm(), 1, 2, 7, 5, QStringLiteral("192.168.1.40"), &error))
        << error.toStdString();
    const auto card = scoring::readStoredCard(db.dm(), phone_field::tournament(), 2, 1, &error);
    ASSERT_TRUE(card) << error.toStdString();
    EXPECT_EQ(card->holes[6], 5);
}

} // namespace
} // namespace pinvale::test
