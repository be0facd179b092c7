// roundrobin-dump T TEAMS [--wave 1|2]: the round-robin engine's schedule of TEAMS teams in groups of T, on a
// shotgun start on hole 1 (and hole 10 for the second wave): one line per round and match, byes as matches with an
// empty side.
#include "teesheet/roundrobin/RoundRobinObject.h"
#include "tests/tools/ToolSupport.h"

#include <QCoreApplication>

#include <set>

using namespace pinvale;
using namespace pinvale::teesheet;

namespace {

const QString kUsage = QStringLiteral("usage: roundrobin-dump T TEAMS [--wave 1|2]");

TeeTimeSetup shotgunStart(int teams, int waves)
{
    TeeTimeSetup setup;
    setup.shotgun = true;
    setup.forward = true;
    setup.groups[0].startHole = 1;
    setup.groups[0].teams = waves == 2 ? (teams + 1) / 2 : teams;
    setup.groups[1].startHole = 10;
    setup.groups[1].used = waves == 2;
    setup.oddGrid.fill(SlotAB);
    setup.evenGrid.fill(SlotAB);
    return setup;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("roundrobin-dump"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QStringLiteral("--wave")))
        return tools::fail(kUsage);
    const auto perGroup = tools::wholeNumber(args[0]);
    if (!perGroup || (*perGroup != 6 && *perGroup != 8 && *perGroup != 10))
        return tools::fail(QStringLiteral("teams per group \"%1\" is not 6, 8 or 10").arg(args[0]));
    const auto teams = tools::wholeNumber(args[1]);
    if (!teams || *teams < 2 || *teams > 200)
        return tools::fail(QStringLiteral("number of teams \"%1\" is not 2 to 200").arg(args[1]));
    const auto waves = args.size() == 4 ? tools::wholeNumber(args[3]) : std::optional<int>(1);
    if (!waves || (*waves != 1 && *waves != 2))
        return tools::fail(QStringLiteral("wave \"%1\" is not 1 or 2").arg(args.value(3)));

    std::vector<RRTeam> field;
    for (int t = 0; t < *teams; ++t)
        field.push_back({.team_no = t + 1, .name = QStringLiteral("Team %1").arg(t + 1), .position = t});
    TRoundRobinObject rr;
    rr.changetree(std::move(field));
    SlotRules rules;
    rules.roundRobin = true;
    rules.teamsPerGroup = *perGroup;
    rr.CalcRR(*perGroup, shotgunStart(*teams, *waves), rules);

    tools::printLine({QStringLiteral("round"), QStringLiteral("group"), QStringLiteral("team a"),
                      QStringLiteral("team b"), QStringLiteral("slot")});
    const auto teamNumber = [&](int position) { return QString::number(rr.teams()[std::size_t(position)].team_no); };
    for (int round = 0; round < rr.roundCount(); ++round) {
        for (int group = 1; group <= rr.FGroups; ++group) {
            std::set<int> playing;
            for (const RRMatch& m : rr.olist()) {
                if (m.round != round || m.group != group)
                    continue;
                playing.insert(m.team1);
                playing.insert(m.team2);
                tools::printLine({QString::number(round + 1), QString::number(group), teamNumber(m.node1),
                                  teamNumber(m.node2), m.hole.isEmpty() ? m.time : m.hole});
            }
            const int first = (group - 1) * rr.FTeamsPerGroup;
            for (int t = 0; t < rr.teamsInGroup(group); ++t)
                if (!playing.count(t))
                    tools::printLine({QString::number(round + 1), QString::number(group), teamNumber(first + t), {}, {}});
        }
    }
    return 0;
}
