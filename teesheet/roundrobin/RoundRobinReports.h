#pragma once

#include "core/report/Report.h"
#include "teesheet/roundrobin/RoundRobinObject.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace pinvale::teesheet {

// What the pairings report prints, as the "Round Robin Reports" dialog chose it.
struct RoundRobinReportChoice
{
    bool byTeam = false;
    int group = 0;                  // 0: every group
    int round = 0;                  // 0: every round ("By Round")
    std::optional<int> team{};      // "Specific Team ": that team of the group alone (from 0)
};

// One printed line of the pairings report.
struct RoundRobinLine
{
    enum class Kind
    {
        TeamHeading, // "By Team": the team, once per team
        TeamRound,   // "By Team": a round and the opponent
        RoundHeading, // "By Round": "Round n", once per round
        Match,       // "By Round": the match line
    };
    int group = 1;
    Kind kind = Kind::Match;
    QString text{};
};
std::vector<RoundRobinLine> roundRobinLines(const TRoundRobinObject& rr, const RoundRobinReportChoice& choice,
                                            const QStringList& groupNames);

// The node chosen in the schedule tree, as "Specific Team " reads it: its depth (0 the group heading), whether it
// lies in a "By Team" branch, and the group and team the team nodes carry as data.
struct ScheduleSelection
{
    int depth = 0;
    bool underByTeam = false;
    int group = 0;
    int team = -1;
    QString teamText{}; // the team node's text
};
struct SpecificTeamState
{
    bool enabled = false;
    QString caption = QStringLiteral("Selected Team");
    int group = 0;
    int team = -1;
};
// "Specific Team " follows the report type and the node chosen: only "By Team", only a team node or one below it.
SpecificTeamState specificTeamState(bool byTeam, const std::optional<ScheduleSelection>& selection);

// TRoundRobinReport: "Round Robin Pairings" by round or by team, a page per group (groups of six teams by round
// follow each other) and by team a page per team.
class TRoundRobinReport
{
public:
    TRoundRobinReport(const TRoundRobinObject& rr, RoundRobinReportChoice choice, QStringList groupNames,
                      QString date, QString title);
    report::Report& report() { return m_report; }

private:
    std::vector<RoundRobinLine> m_lines;
    QStringList m_groupNames;
    int m_current = -1;
    report::Report m_report;
};

// Tqrrrtree: the "Season Schedule", one line per node of the schedule tree, indented by its level.
struct ScheduleNode
{
    int level = 0;
    QString text{};
};
// The page counter's breaks: true for each top-level node that starts a new page.
std::vector<bool> seasonPageBreaks(const std::vector<ScheduleNode>& nodes, int totalTeams);

class Tqrrrtree
{
public:
    Tqrrrtree(std::vector<ScheduleNode> nodes, int totalTeams, QString leagueName);
    report::Report& report() { return m_report; }

private:
    std::vector<ScheduleNode> m_nodes;
    std::vector<bool> m_breaks;
    int m_current = -1;
    report::Report m_report;
};

} // namespace pinvale::teesheet
