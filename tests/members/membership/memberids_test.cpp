// The id of a new member: above every member id a stored row still carries.
#include "members/membership/MemberIds.h"
#include "tests/members/MemberRows.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// Each case names its own test through the generator at the end of the suite; an empty expected
// means no id may be handed out.
struct MemberIdCase
{
    const char* name;
    QStringList statements; // run on a fresh database before the lookup
    std::optional<int> expected;
};

class NextMemberId : public ::testing::TestWithParam<MemberIdCase>
{
};

TEST_P(NextMemberId, LiesAboveEveryStoredMemberId)
{
    test::TestDatabase db;
    for (const QString& sql : GetParam().statements)
        ASSERT_TRUE(test::run(db, sql));
    QString error;
    const std::optional<int> id = nextMemberId(db.dm(), &error);
    EXPECT_EQ(id, GetParam().expected) << error.toStdString();
    // With no id left, the lookup must also say why, naming the ceiling 89999.
    if (!GetParam().expected) {
        EXPECT_TRUE(error.contains(QStringLiteral("89999"))) << error.toStdString();
    }
}

const QString kPlayer = QStringLiteral("INSERT INTO PLAYERS (ID, PNAME, DELETED) VALUES (%1, 'X, Y', 0)");
// A score row needs no PLAYERS row, so it stands for a member whose row is gone yet whose id is
// still in use.
const QString kScore = QStringLiteral("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, NET) "
                                      "VALUES ('5/1/2024', 1, %1, 1, 0)");

// Worked from the cases: players 3, 12 and 7 give 13; a score for 8 beside player 3 gives 9;
// REMOVED, HDCP and LGSCORE rows count the same way; ids 90001 and -99 are passed over, so player
// 5 gives 6; deleting every player still leaves the score for 2, giving 3; 89998 gives 89999, and
// 89999 leaves none.
INSTANTIATE_TEST_SUITE_P(
    Table, NextMemberId,
    ::testing::Values(
        MemberIdCase{"empty_database", {}, 1},
        MemberIdCase{"players_only", {kPlayer.arg(3), kPlayer.arg(12), kPlayer.arg(7)}, 13},
        MemberIdCase{"deleted_member_with_scores", {kPlayer.arg(3), kScore.arg(3), kScore.arg(8)}, 9},
        MemberIdCase{
            "deleted_member_with_removed_row",
            {kPlayer.arg(3),
             QStringLiteral("INSERT INTO REMOVED (PLYFLD, PLYFLDNO, TOURN_NO, PLYERID) VALUES ('5/1/2024', 1, 0, 21)")},
            22},
        MemberIdCase{"handicap_and_league_rows",
                     {QStringLiteral("INSERT INTO HDCP (PLYERID, LEAGUE) VALUES (30, -1)"),
                      QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID) VALUES (2, 31)")},
                     32},
        MemberIdCase{"non_members_and_team_rows_ignored",
                     {kPlayer.arg(5), kScore.arg(90001), kScore.arg(-99),
                      QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID) VALUES (2, -99)")},
                     6},
        MemberIdCase{"delete_all_then_add",
                     {kPlayer.arg(1), kPlayer.arg(2), kScore.arg(2), QStringLiteral("DELETE FROM PLAYERS")},
                     3},
        MemberIdCase{"last_member_id_free", {kPlayer.arg(89998)}, 89999},
        MemberIdCase{"member_ids_used_up", {kPlayer.arg(89999)}, std::nullopt}),
    [](const ::testing::TestParamInfo<MemberIdCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace pinvale
