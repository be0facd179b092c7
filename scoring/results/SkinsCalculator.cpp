/*
 * Calculates a tournament's skins round by round from the holes a `SkinHoleSource` decides, and
 * builds a flat tree of round and group nodes with their skins. The result also holds each node's
 * pay per skin, the per-round gross and net values, a skin list, and each winner's total.
 * `Calculation` holds the request, the source, the growing result and a cache of team members for
 * one run. `run` first checks, where teams are split by course group, that no team mixes tees. It
 * then calls `calculateRound` per round and kind, which calls `collectHoles` and pays nodes, and
 * finally `payWinnings` turns the paid tree into winnings.
 */
#include "scoring/results/SkinsCalculator.h"

#include "core/util/Money.h"
#include "core/util/NameFormat.h"

#include <algorithm>
#include <map>

namespace pinvale::results {
namespace {

constexpr int kNameLength = 42;
constexpr int kAllGroups = 5; // MIXED_GROUP: every group together, teams of mixed groups included

// Zero-based slot of a round; callers check `isRound` first.
std::size_t at(int round)
{
    return static_cast<std::size_t>(round - 1);
}

QString roundHeaderText(const SkinsRequest& request, int round, int net)
{
    if (request.team)
        return QStringLiteral("Rnd %1 (%2)").arg(round).arg(request.gameName);
    // `net` indexes these three labels, so it must be 0, 1 or 2.
    static const char* const kinds[] = {"   (GROSS)", "     (NET)", " (50% NET)"};
    return QStringLiteral("Round %1").arg(round) + QString::fromLatin1(kinds[net]);
}

class Calculation
{
public:
    Calculation(const SkinsRequest& request, SkinHoleSource& source) : m_request(request), m_source(source) {}

    SkinsResult run()
    {
        // With mixed teams, or a failed team read, the result holds only that flag or error, and
        // no round is calculated.
        if (m_request.team && splitByGroup() && !checkMixedTeams())
            return std::move(m_result);
        for (int round = m_request.firstRound; round <= m_request.lastRound; ++round) {
            // A round counts only when it is in range, enabled in the settings and let through by
            // the request's round filter.
            if (!isRound(round) || !m_request.settings.rounds[at(round)] || !m_request.roundFilter[at(round)])
                continue;
            // Team games have one pass per round. Individual games have a gross pass and then a
            // net pass of the request's net kind.
            if (m_request.team) {
                if (!calculateRound(round, 0))
                    return failed();
                continue;
            }
            if (m_request.settings.gross && !calculateRound(round, 0))
                return failed();
            if (m_request.settings.net && !calculateRound(round, m_request.netKind))
                return failed();
        }
        payWinnings();
        return std::move(m_result);
    }

private:
    bool withinFlights() const { return m_request.flights > 1 && m_request.settings.withinFlights; }
    // Course groups split the skins only when flights do not.
    bool splitByGroup() const { return !withinFlights() && m_request.courseGroups > 1; }

    SkinFamily family(int net) const
    {
        return m_request.team ? SkinFamily::Team : net == 0 ? SkinFamily::Gross : SkinFamily::Net;
    }

    bool checkMixedTeams()
    {
        for (int round = m_request.firstRound; round <= m_request.lastRound; ++round) {
            if (!isRound(round) || !m_request.settings.rounds[at(round)] || !m_request.roundFilter[at(round)])
                continue;
            QString error;
            const auto mixed = m_source.mixedTeams(m_request.game, round, &error);
            if (!mixed) {
                m_result.error = QStringLiteral("The teams of round %1 could not be read: %2").arg(round).arg(error);
                return false;
            }
            if (*mixed) {
                m_result.mixedTeams = true;
                return false;
            }
        }
        return true;
    }

    // Any failure drops the partial tree and winnings and keeps only the error.
    SkinsResult failed()
    {
        SkinsResult result;
        result.error = m_result.error;
        return result;
    }

    ZTObj node(int round, int net) const
    {
        ZTObj obj;
        obj.rndno = round;
        obj.net = net;
        // Only team nodes carry the game code.
        obj.tourn_no = m_request.team ? m_request.game : 0;
        return obj;
    }

    // The skins of one round and kind; false when the procedure fails.
    bool calculateRound(int round, int net)
    {
        SkinHeader header;
        header.obj = node(round, net);
        header.text = roundHeaderText(m_request, round, net);
        SkinField field;
        field.plyfld = m_request.key.plyfld;
        field.plyfldno = m_request.key.plyfldno;
        field.round = round;
        // The gross pass hands the source kind 1.
        field.netKind = net == 0 ? 1 : net;

        // Within flights, every group is read, each flight's skins get its name as a prefix, and
        // the whole round shares one pot with junk. Flights are limited to 16, lettered A to P.
        if (withinFlights()) {
            field.groupFrom = 1;
            field.groupTo = kAllGroups;
            for (int flight = 1; flight <= std::min(m_request.flights, 16); ++flight) {
                field.flightFrom = field.flightTo = QChar(u'A' + (flight - 1));
                const QString prefix = m_request.flightNames[static_cast<std::size_t>(flight - 1)] + QStringLiteral("  ");
                if (!collectHoles(field, net, prefix, header))
                    return false;
            }
            const int junk = net == 0 ? m_request.grossJunk[at(round)] : m_request.netJunk[at(round)];
            payRound(header, round, net, junk);
            m_result.tree.push_back(std::move(header));
            return true;
        }

        // The round header goes into the tree before its group nodes. It is reached by index
        // because pushing group nodes can move it.
        const std::size_t headerAt = m_result.tree.size();
        m_result.tree.push_back(std::move(header));
        for (int group = 1; group <= m_request.courseGroups;) {
            // With one course group, the round node collects groups 1 to kAllGroups and takes the
            // round purse and junk. Otherwise each enabled group gets its own node, paid from its
            // group purse without junk.
            const int last = m_request.courseGroups == 1 ? kAllGroups : group;
            field.groupFrom = group;
            field.groupTo = last;
            if (last < kAllGroups) {
                if (group > 4 || !m_request.settings.groups[static_cast<std::size_t>(group - 1)]) {
                    group = last + 1;
                    continue;
                }
                SkinHeader groupNode;
                groupNode.obj = node(round, net);
                groupNode.text = m_request.courseText ? m_request.courseText(round, group) : QString();
                if (!collectHoles(field, net, {}, groupNode))
                    return false;
                // A group node without skins is kept but not paid.
                if (!groupNode.skins.empty()) {
                    const auto& purses = net == 0 ? m_request.settings.groupGrossPurse : m_request.settings.groupNetPurse;
                    const qint64 value = pay(groupNode, purses[static_cast<std::size_t>(group - 1)][at(round)], 0);
                    groupNode.text += paymentSuffix(groupNode.paidCount, value);
                }
                m_result.tree.push_back(std::move(groupNode));
            } else {
                SkinHeader& roundNode = m_result.tree[headerAt];
                if (!collectHoles(field, net, {}, roundNode))
                    return false;
                const int junk = net == 0 ? m_request.grossJunk[at(round)] : m_request.netJunk[at(round)];
                payRound(roundNode, round, net, junk);
            }
            group = last + 1;
        }
        return true;
    }

    // Asks the source about every hole. The first failing hole stops the calculation with the
    // procedure, round and hole in the error.
    bool collectHoles(const SkinField& field, int net, const QString& prefix, SkinHeader& into)
    {
        const SkinFamily kind = family(net);
        for (int hole = 1; hole <= kHoleCount; ++hole) {
            QString error;
            const auto decided = m_source.hole(kind, m_request.team ? m_request.game : 0, field, hole, &error);
            if (!decided) {
                m_result.error = QStringLiteral("%1 failed on round %2, hole %3: %4")
                                     .arg(skinProcedureName(kind, m_request.team ? m_request.game : 0))
                                     .arg(field.round)
                                     .arg(hole)
                                     .arg(error);
                return false;
            }
            if (!decided->won)
                continue;
            SkinNode skin;
            skin.obj = node(field.round, net);
            skin.obj.hole = hole;
            skin.obj.score = decided->score.value_or(0);
            skin.obj.id = decided->id.value_or(0);
            // The stored name is cut to 42 characters, and the skin's text uses the cut name.
            skin.obj.name = decided->name.left(kNameLength);
            skin.text = prefix + skinOpening(hole, skin.obj.score);
            // A team skin lists the team's players, each by short name, joined by "-".
            if (m_request.team) {
                const auto members = teamMembers(skin.obj.id);
                if (!members)
                    return false;
                QStringList shortNames;
                for (const TeamMember& member : *members) {
                    skin.obj.pids.push_back(member.id);
                    skin.obj.pnms.push_back(member.name);
                    shortNames << SplitName(member.name).shortName;
                }
                skin.text += shortNames.join(u'-');
            } else {
                skin.text += skin.obj.name;
            }
            into.skins.push_back(std::move(skin));
        }
        return true;
    }

    // Members are read once per team per run. The pointer stays valid because std::map never moves
    // its elements. Null means the read failed and the error is set.
    const std::vector<TeamMember>* teamMembers(int team)
    {
        if (const auto found = m_members.find(team); found != m_members.end())
            return &found->second;
        QString error;
        auto members = m_source.teamMembers(m_request.game, team, &error);
        if (!members) {
            m_result.error = QStringLiteral("The players of team %1 could not be read: %2").arg(team).arg(error);
            return nullptr;
        }
        return &m_members.emplace(team, std::move(*members)).first->second;
    }

    void payRound(SkinHeader& header, int round, int net, int junk)
    {
        const auto& purses = net == 0 ? m_request.settings.grossPurse : m_request.settings.netPurse;
        const qint64 value = pay(header, purses[at(round)], junk);
        (net == 0 ? m_result.grossValue : m_result.netValue)[at(round)] = value;
        header.text += paymentSuffix(header.paidCount, value);
    }

    // Divides a purse of whole units over the node's skins and `junk`; the value per skin in cents.
    qint64 pay(SkinHeader& header, int purse, int junk)
    {
        // Junk adds shares to the count without skins. Example: 3 skins and 1 junk on a purse of
        // 100 give 10000 cents over 4. If no skin or junk is counted, the value is 0 and the whole
        // purse is left over.
        const int count = static_cast<int>(header.skins.size()) + std::max(junk, 0);
        header.pot = true;
        header.paidCount = count;
        header.purseCents = qint64(purse) * 100;
        const qint64 value = count > 0 ? ConvertCents(Fraction(header.purseCents, count), m_request.conversion) : 0;
        header.obj.pay = value;
        // The cents the conversion leaves undivided.
        header.remainderCents = header.purseCents - value * count;
        return value;
    }

    void payWinnings()
    {
        std::vector<SkinWinning>& winnings = m_result.winnings;
        const auto credit = [&winnings](int id, const QString& name, qint64 cents) {
            auto found = std::find_if(winnings.begin(), winnings.end(), [id](const SkinWinning& w) { return w.id == id; });
            if (found == winnings.end())
                winnings.push_back({id, name, cents});
            else
                found->cents += cents;
        };
        for (SkinHeader& header : m_result.tree) {
            for (std::size_t i = 0; i < header.skins.size(); ++i) {
                ZTObj& skin = header.skins[i].obj;
                // Only the first skin of a node carries the node's skin count; the rest carry 0.
                skin.skincount = i == 0 ? static_cast<int>(header.skins.size()) : 0;
                skin.pay = header.obj.pay;
                m_result.sklist.push_back(skin);
                if (!m_request.team) {
                    credit(skin.id, skin.name, skin.pay);
                    continue;
                }
                // A team skin with no players stays in the skin list but credits no one.
                if (skin.pids.empty())
                    continue;
                // Each player gets the skin's pay divided by the team size, converted the same way
                // as the purse.
                const qint64 share = ConvertCents(Fraction(skin.pay, static_cast<__int128>(skin.pids.size())),
                                                  m_request.conversion);
                for (std::size_t p = 0; p < skin.pids.size(); ++p)
                    credit(skin.pids[p], skin.pnms[p], share);
            }
        }
        // Winners are sorted highest first. The sort is stable, so equal amounts keep the order of
        // their first credit.
        std::stable_sort(winnings.begin(), winnings.end(),
                         [](const SkinWinning& a, const SkinWinning& b) { return a.cents > b.cents; });
    }

    const SkinsRequest& m_request;
    SkinHoleSource& m_source;
    SkinsResult m_result;
    std::map<int, std::vector<TeamMember>> m_members;
};

} // namespace

SkinsResult calculateSkins(const SkinsRequest& request, SkinHoleSource& source)
{
    return Calculation(request, source).run();
}

// Example: hole 7 with score 3 gives "7----(3) ", hole 12 with score 4 gives "12--(4) ".
QString skinOpening(int hole, int score)
{
    return QString::number(hole) + (hole < 10 ? QStringLiteral("----(") : QStringLiteral("--(")) + QString::number(score)
           + QStringLiteral(") ");
}

// Example: 3 skins give ", 3 at $" followed by the cents text and "/skin".
QString paymentSuffix(int count, qint64 cents)
{
    return QStringLiteral(", %1 at $").arg(count) + CentsToStr(cents) + QStringLiteral("/skin");
}

QString mixedTeamsMessage()
{
    return QStringLiteral("Must check Skins \"Span Tees\" to generate team skins for this event as some teams are made "
                          "up of players on different tees");
}

} // namespace pinvale::results
