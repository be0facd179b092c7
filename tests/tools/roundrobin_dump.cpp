// roundrobin-dump T TEAMS [--wave 1|2] [--grp1 N]: the round-robin engine's schedule of TEAMS teams in groups of
// T, on a shotgun start on hole 1 (and hole 10 for the second wave, which the tee sheet's default sends the groups
// the first wave does not take; --grp1 sets "Teams in Grp1"): one line per round and match, byes as matches with
// an empty side. A match beyond the shotgun's 36 slots has an empty slot; standard error says how many have none.
#include "teesheet/RoundRobinSetup.h"
#include "teesheet/roundrobin/RoundRobinObject.h"
#include "tests/tools/ToolSupport.h"

#include <QCoreApplication>

#include <set>

using namespace pinvale;
using namespace pinvale::teesheet;

namespace {

const QString kUsage = QStringLiteral("usage: roundrobin-dump T TEAMS [--wave 1|2] [--grp1 N]");

// The tee sheet's shotgun for a round-robin round: one wave on hole 1, or its default of two waves.
TeeTimeSetup shotgunStart(const RoundRobinField& field, int waves)
{
    TeeTimeSetup setup;
    if (waves == 2) {
        applyNewRoundRobinRound(setup, field);
    } else {
        setup.shotgun = true;
        setup.forward = true;
        setup.groups[0].startHole = 1;
        setup.groups[0].teams = field.teams;
        setup.groups[1].used = false;
    }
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
    if (args.size() < 2 || args.size() % 2 != 0)
        return tools::fail(kUsage);
    QString waveText = QStringLiteral("1");
    std::optional<QString> grp1Text;
    for (int i = 2; i < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--wave"))
            waveText = args[i + 1];
        else if (args[i] == QStringLiteral("--grp1"))
            grp1Text = args[i + 1];
        else
            return tools::fail(kUsage);
    }
    const auto perGroup = tools::wholeNumber(args[0]);
    if (!perGroup || (*perGroup != 6 && *perGroup != 8 && *perGroup != 10))
        return tools::fail(QStringLiteral("teams per group \"%1\" is not 6, 8 or 10").arg(args[0]));
    const auto teams = tools::wholeNumber(args[1]);
    if (!teams || *teams < 2 || *teams > 200)
        return tools::fail(QStringLiteral("number of teams \"%1\" is not 2 to 200").arg(args[1]));
    const auto waves = tools::wholeNumber(waveText);
    if (!waves || (*waves != 1 && *waves != 2))
        return tools::fail(QStringLiteral("wave \"%1\" is not 1 or 2").arg(waveText));
    const RoundRobinField roundRobin{.teams = *teams, .teamsPerGroup = *perGroup};
    TeeTimeSetup start = shotgunStart(roundRobin, *waves);
    if (grp1Text) {
        const SpinLimits limits = firstWaveTeamsLimits(roundRobin);
        const auto grp1 = tools::wholeNumber(*grp1Text);
        if (*waves != 2)
            return tools::fail(QStringLiteral("--grp1 needs --wave 2"));
        if (!grp1 || *grp1 < limits.minimum || *grp1 > limits.maximum || *grp1 % limits.step != 0)
            return tools::fail(QStringLiteral("teams in group 1 \"%1\" is not a multiple of %2 from %3 to %4")
                                   .arg(*grp1Text)
                                   .arg(limits.step)
                                   .arg(limits.minimum)
                                   .arg(limits.maximum));
        start.groups[0].teams = *grp1;
    }

    std::vector<RRTeam> field;
    for (int t = 0; t < *teams; ++t)
        field.push_back({.team_no = t + 1, .name = QStringLiteral("Team %1").arg(t + 1), .position = t});
    TRoundRobinObject rr;
    rr.changetree(std::move(field));
    SlotRules rules;
    rules.roundRobin = true;
    rules.teamsPerGroup = *perGroup;
    rr.CalcRR(*perGroup, start, rules);

    tools::printLine({QStringLiteral("round"), QStringLiteral("group"), QStringLiteral("team a"),
                      QStringLiteral("team b"), QStringLiteral("slot")});
    const auto teamNumber = [&](int position) { return QString::number(rr.teams()[std::size_t(position)].team_no); };
    int withoutSlot = 0;
    for (int round = 0; round < rr.roundCount(); ++round) {
        for (int group = 1; group <= rr.FGroups; ++group) {
            std::set<int> playing;
            for (const RRMatch& m : rr.olist()) {
                if (m.round != round || m.group != group)
                    continue;
                playing.insert(m.team1);
                playing.insert(m.team2);
                // A shotgun match is placed by its hole; one without a hole has no slot to start from.
                if (m.hole.isEmpty())
                    ++withoutSlot;
                tools::printLine({QString::number(round + 1), QString::number(group), teamNumber(m.node1),
                                  teamNumber(m.node2), m.hole});
            }
            const int first = (group - 1) * rr.FTeamsPerGroup;
            for (int t = 0; t < rr.teamsInGroup(group); ++t)
                if (!playing.count(t))
                    tools::printLine({QString::number(round + 1), QString::number(group), teamNumber(first + t), {}, {}});
        }
    }
    if (withoutSlot > 0)
        tools::warn(QStringLiteral("%1 matches have no slot: the shotgun's 36 slots are taken").arg(withoutSlot));
    return 0;
}
