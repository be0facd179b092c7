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

// What a node of the round-robin schedule tree is. The nodes of a group's "By Team" branch say so themselves, with
// their group and team, so that nothing is decided from a caption (a group may bear any flight's name).
enum class ScheduleNodeKind
{
    Other,     // a group heading, a branch, a round of "By Round" or its match line
    Team,      // "Team n (captain)" in "By Team"
    TeamRound, // one of that team's rounds
};

// The caption of a team in the schedule tree and on "Specific Team ": "Team 10 (Smith, Ann)".
QString scheduleTeamCaption(const TRoundRobinObject& rr, int group, int team);

// The node chosen in the schedule tree, as "Specific Team " reads it.
struct ScheduleSelection
{
    ScheduleNodeKind kind = ScheduleNodeKind::Other;
    int group = 0;  // 1 up, on team nodes and their rounds
    int team = -1;  // 0 up, within the group
};
struct SpecificTeamState
{
    bool enabled = false;
    QString caption = QStringLiteral("Selected Team");
    int group = 0;
    int team = -1;
};
// "Specific Team " follows the report type and the node chosen: only "By Team", only a team node or one of its
// rounds, and only a team the schedule holds; its caption names that team.
SpecificTeamState specificTeamState(bool byTeam, const std::optional<ScheduleSelection>& selection,
                                    const TRoundRobinObject* rr);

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
