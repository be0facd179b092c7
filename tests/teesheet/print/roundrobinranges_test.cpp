#include "core/database/SettingsRow.h"
#include "core/shell/CurrentTournament.h"
#include "teesheet/TeeSheetSession.h"
#include "teesheet/print/PrintRequest.h"
#include "tests/teesheet/TeeSheetFixture.h"

#include <gtest/gtest.h>

namespace pinvale::teesheet {
namespace {

using pinvale::test::run;
using test::addEntryRow;
using test::kKey;

// Team numbers of the snapshot's rows, each team once, in row order.
std::vector<int> rowTeams(const PrintSnapshot& s)
{
    std::vector<int> teams;
    for (const EntryRow& row : s.rows)
        if (teams.empty() || teams.back() != row.t0_tm)
            teams.push_back(row.t0_tm);
    return teams;
}

// Team numbers of the team nodes inside the snapshot's tree span.
std::vector<int> spanTeams(const PrintSnapshot& s)
{
    std::vector<int> teams;
    int position = 0;
    for (const PairingTeam& team : s.nodes) {
        if (position >= s.span.first && position < s.span.last)
            teams.push_back(team.record.team_no);
        position += 1 + int(team.members.size());
    }
    return teams;
}

// Twelve two-player teams in two round-robin groups of six (one per wave), round-robin round 2 applied: every
// range of every print tab prints the teams the tree shows in that place, whatever order the round gave them.
TEST(RoundRobinPrintRanges, EveryRangeOfAnAppliedRoundPrintsTheTeamsShownThere)
{
    pinvale::test::TestDatabase db;
    for (int t = 1; t <= 12; ++t)
        for (int p : {1, 2})
            addEntryRow(db, 1, t, p, QStringLiteral("Player %1-%2").arg(t).arg(p), t, t * 10 + p);
    run(db, "INSERT INTO COURSE (ID, NAME) VALUES (1, 'Lakes')");
    const TournamentFields tournament = test::roundRobinTournament(db, QStringLiteral("Round Robin Pairs"), 12, 6);
    SettingsFields settings;
    TeeSheetSession session(db.dm(), shapeFrom(tournament, settings));
    ASSERT_TRUE(session.openRound(1));
    QString error;
    ASSERT_TRUE(session.applyRoundRobinRound(2, &error)) << error.toStdString();
    ASSERT_TRUE(session.changePage(0, 1, &error)) << error.toStdString();
    ASSERT_EQ(session.setup().groups[0].teams, 6);
    ASSERT_TRUE(session.setup().groups[1].used);

    std::vector<int> shown; // the tree's teams, top to bottom
    for (const PairingTeam& team : session.tree().teams())
        shown.push_back(team.record.team_no);
    ASSERT_EQ(shown, (std::vector<int>{2, 5, 4, 6, 1, 3, 8, 11, 10, 12, 7, 9}));
    auto slice = [&](int from, int to) { return std::vector<int>(shown.begin() + from, shown.begin() + to); };

    struct Case
    {
        PrintTab tab;
        RangeChoice choice;
        int selected;
        int count;
        std::vector<int> expected;
    };
    std::vector<Case> cases;
    for (PrintTab tab : {PrintTab::Cards, PrintTab::Signs, PrintTab::Roster, PrintTab::Board}) {
        cases.push_back({tab, RangeChoice::All, 0, 1, shown});
        cases.push_back({tab, RangeChoice::Group1, 0, 1, slice(0, 6)});
        cases.push_back({tab, RangeChoice::Group2, 0, 1, slice(6, 12)});
        if (tab == PrintTab::Roster)
            continue; // the roster offers no individual ranges
        for (int selected : {0, 3, 8}) {
            cases.push_back({tab, RangeChoice::Individual, selected, 2, slice(selected, selected + 2)});
            cases.push_back({tab, RangeChoice::OnDown, selected, 1, slice(selected, selected < 6 ? 6 : 12)});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << int(c.tab) << ", range " << int(c.choice) << ", team "
                                        << c.selected);
        session.select(c.selected);
        PrintOptions options;
        options.cardsPer = 1;
        const SnapshotRequest request =
            snapshotRequest(db.dm(), session, c.tab, options, {}, {.choice = c.choice, .count = c.count});
        const auto snapshot = buildPrintSnapshot(db.dm(), session, tournament, settings, request, &error);
        ASSERT_TRUE(snapshot) << error.toStdString();
        // Cards and the scoreboard print the range's rows; cart signs and the roster print the tree's span.
        const bool printsRows = c.tab == PrintTab::Cards || c.tab == PrintTab::Board;
        EXPECT_EQ(printsRows ? rowTeams(*snapshot) : spanTeams(*snapshot), c.expected);
        if (c.choice != RangeChoice::Individual) { // the sign count and the card count differ there
            EXPECT_EQ(spanTeams(*snapshot), rowTeams(*snapshot)) << "signs and cards agree";
        }
    }
}

} // namespace
} // namespace pinvale::teesheet
