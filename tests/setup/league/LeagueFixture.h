#pragma once

#include "core/shell/StartTasks.h"
#include "setup/league/LeagueSession.h"
#include "tests/members/MemberRows.h"
#include "tests/support/ScreenHarness.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh database with its ten leagues and a few members, a screen context over it answering through the prompt
// seam, and a league session on league `kLeague`.
namespace pinvale::test {

inline constexpr int kLeague = 2;

class LeagueFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(keepTenLeagues(harness.dm(), &error)) << error.toStdString();
        const char* names[] = {"Adams", "Baker", "Clark", "Davis", "Evans", "Foster", "Green", "Hill"};
        int id = 1;
        for (const char* last : names) {
            addPlayer(db(), id, QString::fromLatin1(last), QStringLiteral("P"), id % 2 ? QStringLiteral("M") : QStringLiteral("F"));
            ++id;
        }
        harness.settings.leagidx = kLeague;
    }

    TestDatabase& db() { return harness.database(); }
    PromptScript& prompts() { return harness.prompts(); }

    // Sets LEAGUE columns of the league before the session opens it.
    void setLeague(const QString& assignments, const QVariantList& values = {})
    {
        run(db(), QStringLiteral("UPDATE LEAGUE SET %1 WHERE ID = %2").arg(assignments).arg(kLeague), values);
    }

    LeagueSession& open()
    {
        session = std::make_unique<LeagueSession>(harness.context());
        EXPECT_TRUE(session->open());
        return *session;
    }

    // The league's LGSCORE rows as "player/net/team/position", in key order.
    QStringList roster(int league = kLeague)
    {
        QStringList shown;
        for (const QVariantMap& r : rows(db(),
                                         QStringLiteral("SELECT PLYERID, NET, T0_TM, T0_CP FROM LGSCORE "
                                                        "WHERE LEAGUE = ? ORDER BY T0_TM, T0_CP, PLYERID, NET"),
                                         {league}))
            shown << QStringLiteral("%1/%2/%3/%4")
                         .arg(r[QStringLiteral("PLYERID")].toInt())
                         .arg(r[QStringLiteral("NET")].toInt())
                         .arg(r[QStringLiteral("T0_TM")].toInt())
                         .arg(r[QStringLiteral("T0_CP")].toInt());
        return shown;
    }

    // The member of the list with that id, added at `cell`; the next current cell.
    GridCell add(int plyerid, const GridCell& cell)
    {
        LeagueMemberList& members = session->members();
        for (int row = 0; row < members.rowCount(); ++row)
            if (members.idAt(row) == plyerid)
                return session->addMember(cell, row);
        ADD_FAILURE() << "member " << plyerid << " is not in the list";
        return cell;
    }

    // The ids in the grid's row, 0 for an empty cell.
    std::vector<int> teamRow(int row)
    {
        std::vector<int> ids;
        for (int column = 1; column <= session->roster().shape().playerColumns(); ++column) {
            const auto player = session->roster().player({row, column});
            ids.push_back(player ? player->plyerid : 0);
        }
        return ids;
    }

    ScreenHarness harness;
    std::unique_ptr<LeagueSession> session;
};

} // namespace pinvale::test
