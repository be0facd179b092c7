/*
 * Scores a league night in tenths of a point, with no database access. BuildHoleLine turns a
 * side's holes into 19 comparable values and a display line. ScoreLines compares two such arrays
 * under a per-hole option and an extra option. ScoreLeagueMatch files the result into a TLeagObj
 * by position, and SetNodeTotals then picks what each side posts. PairTeams pairs teams in tee
 * order, and BuildPairingNode runs the team match and then the player matches, fetching net holes
 * through the callback when strokes are given. BuildFieldPointsNodes makes one node per ranked
 * entry from FieldPoints.
 */
#include "scoring/results/LeagueScorer.h"

#include "core/database/Domain.h"
#include "core/util/Money.h"
#include "core/util/NameFormat.h"
#include "core/util/NumberText.h"

#include <QStringList>

#include <algorithm>

namespace pinvale::results {
namespace {

// Example: holes 1, 4, 7, 10, 13 and 16 give (h-1)%3 == 0 and take a blank; the others take a dot.
QString holePad(int hole)
{
    return (hole - 1) % 3 == 0 ? QStringLiteral(" ") : QStringLiteral(".");
}

struct ExtraRule
{
    int win = 0;
    int tie = 0;
    bool byTotal = false;
    bool nassau = false;
};

// Maps the extra option to win and tie points in tenths: 1..3 decide by holes won, 4..6 by total
// strokes, and 7 is a nassau with a 1-point match win and nothing for a tie. Any other value gives
// win 0, which makes ScoreLines skip the extras.
ExtraRule extraRule(int extra)
{
    switch (extra) {
    case 1: return {10, 5, false, false};
    case 2: return {20, 10, false, false};
    case 3: return {40, 20, false, false};
    case 4: return {10, 5, true, false};
    case 5: return {20, 10, true, false};
    case 6: return {40, 20, true, false};
    case 7: return {10, 0, false, true};
    default: return {};
    }
}

QString handicapText(const LeaguePlayer& player)
{
    return player.handicap ? QString::number(*player.handicap) : QString();
}

// One-player teams compare no positions; larger teams are capped at players A..D, so a team of 6
// compares 4.
int comparedPositions(int playersPerTeam)
{
    return playersPerTeam > 1 ? std::min(playersPerTeam, kLeaguePositions) : 0;
}

// An absent player gets a line of empty holes marked DNF, which loses every hole to any scored
// one.
HoleLine playerLine(bool firstSide, const LeaguePlayer& player, int strokes,
                    const std::optional<std::array<int, 18>>& netHoles = std::nullopt)
{
    if (!player.present)
        return BuildHoleLine(firstSide, {}, std::nullopt);
    return BuildHoleLine(firstSide, player.holes, player.total, strokes, netHoles);
}

// Returns a reference into the node; position 0, or any value outside 1..4, selects the team slots
// t0/t2.
int& positionScore(TLeagObj& node, int position, bool sideOne)
{
    switch (position) {
    case 1: return sideOne ? node.a0_score : node.a2_score;
    case 2: return sideOne ? node.b0_score : node.b2_score;
    case 3: return sideOne ? node.c0_score : node.c2_score;
    case 4: return sideOne ? node.d0_score : node.d2_score;
    default: return sideOne ? node.t0_score : node.t2_score;
    }
}

} // namespace

HoleLine BuildHoleLine(bool firstSide, const Holes& holes, std::optional<int> total, int strokes,
                       const std::optional<std::array<int, 18>>& netHoles)
{
    HoleLine line;
    // Strokes apply only when they are nonzero and net holes are supplied; otherwise the gross
    // holes are used.
    const bool withStrokes = strokes != 0 && netHoles.has_value();
    QString body;
    int netTotal = 0;
    for (int h = 1; h <= 18; ++h) {
        const auto i = static_cast<std::size_t>(h - 1);
        int value = holes[i].value_or(kLeagueEmptyHole);
        if (withStrokes) {
            value = (*netHoles)[i];
            // A net hole without a score is shown as an empty hole and left out of the net total.
            if (value == kReturnNetNoScore)
                value = kLeagueEmptyHole;
            else
                netTotal += value;
        }
        line.values[i] = value;
        body += PadNum3(value, holePad(h));
    }
    const QString lead = firstSide ? QStringLiteral("  <:") : QStringLiteral("  >:");
    if (withStrokes) // the strokes take the place of the leading blanks
        line.text = (strokes < 10 ? QStringLiteral(" ") : QString()) + QString::number(strokes)
                    + lead.mid(2) + body;
    else
        line.text = lead + body;
    // A missing total means DNF (999) even when strokes were given.
    if (!total) {
        line.values[18] = kLeagueEmptyTotal;
        line.text += QStringLiteral("  DNF");
    } else {
        // Example: net holes 4 and 5 with all others unscored give a net total of 9.
        line.values[18] = withStrokes ? netTotal : *total;
        line.text += QStringLiteral("   ") + QString::number(line.values[18]);
    }
    return line;
}

MatchPoints ScoreLines(int perHole, int extra, const std::array<int, 19>& one, const std::array<int, 19>& two)
{
    MatchPoints points;
    // Holes won are kept per nine for the nassau, and summed for per-hole-up and the match extras.
    std::array<int, 2> wonOne{}, wonTwo{}; // per nine
    for (int h = 0; h < 18; ++h) {
        const int nine = h < 9 ? 0 : 1;
        const int a = one[static_cast<std::size_t>(h)];
        const int b = two[static_cast<std::size_t>(h)];
        // The lower score wins the hole. An empty hole (99) loses to any score, and two empty
        // holes tie.
        if (a < b) {
            ++wonOne[nine];
            if (perHole == 1 || perHole == 2)
                points.one += 10;
        } else if (b < a) {
            ++wonTwo[nine];
            if (perHole == 1 || perHole == 2)
                points.two += 10;
        } else if (a != kLeagueEmptyHole && perHole == 2) {
            points.one += 5;
            points.two += 5;
        }
    }
    const int holesOne = wonOne[0] + wonOne[1];
    const int holesTwo = wonTwo[0] + wonTwo[1];
    // Per hole up: 10 per hole of net lead. For example, 7 holes won against 4 gives side one 30.
    if (perHole == 3) {
        if (holesOne > holesTwo)
            points.one += 10 * (holesOne - holesTwo);
        else if (holesTwo > holesOne)
            points.two += 10 * (holesTwo - holesOne);
    }
    const ExtraRule rule = extraRule(extra);
    if (rule.win == 0)
        return points;
    // Nassau: 10 to the winner of each nine, then the match win below. A halved nine pays nothing.
    if (rule.nassau) {
        for (int nine = 0; nine < 2; ++nine) {
            if (wonOne[nine] > wonTwo[nine])
                points.one += 10;
            else if (wonTwo[nine] > wonOne[nine])
                points.two += 10;
        }
    }
    // By total, the lower total leads: totals of 38 against 41 give a lead of 3 for side one. A
    // DNF total of 999 always trails a real total.
    const int lead = rule.byTotal ? two[18] - one[18] : holesOne - holesTwo;
    if (lead > 0) {
        points.one += rule.win;
    } else if (lead < 0) {
        points.two += rule.win;
    } else {
        points.one += rule.tie;
        points.two += rule.tie;
    }
    return points;
}

void ScoreLeagueMatch(int position, const LeagueOptions& options, const HoleLine& one, const HoleLine& two,
                      TLeagObj& node)
{
    // The team rows use the team options; positions 1..4 use the player options.
    const MatchPoints points = position == 0 ? ScoreLines(options.points, options.extras, one.values, two.values)
                                             : ScoreLines(options.abcPoints, options.abcExtras, one.values, two.values);
    positionScore(node, position, true) = points.one;
    positionScore(node, position, false) = points.two;
    // The team match is copied into x0/x2 because SetNodeTotals later overwrites t0/t2; position 0
    // must therefore be scored before the totals are set.
    if (position == 0) {
        node.x0_score = node.t0_score;
        node.x2_score = node.t2_score;
    }
    // All four positions are summed on every call, so after the last player match y0/y2 hold the
    // full player total.
    node.y0_score = node.a0_score + node.b0_score + node.c0_score + node.d0_score;
    node.y2_score = node.a2_score + node.b2_score + node.c2_score + node.d2_score;
}

void SetNodeTotals(const LeagueOptions& options, TLeagObj& node)
{
    const bool team = options.teamChosen();
    const bool player = options.playerChosen();
    // Example: team chosen with x0 = 25 and players chosen with y0 = 40 give t0 = 65 (6.5 points).
    // With neither chosen, both sides post 0.
    node.t0_score = (team ? node.x0_score : 0) + (player ? node.y0_score : 0);
    node.t2_score = (team ? node.x2_score : 0) + (player ? node.y2_score : 0);
}

int FieldPoints(int count, int k, int place, bool removed, bool hasTotal)
{
    // A k of 0 or less returns 0 before the division below.
    if (k <= 0 || removed || !hasTotal || place < 1)
        return 0;
    // Example: count 12 and k 3 give n = 4, so place 1 earns 4, place 4 earns 1 and place 5 earns
    // 0. Removed entries still count toward `count`.
    const int n = count / k;
    return place <= n ? n - place + 1 : 0;
}

bool LeagueTeam::emptySlot() const
{
    // Only the names of present players are tested, so a team whose filled positions are all blank
    // counts as an empty slot.
    QStringList names;
    for (const LeaguePlayer& player : players)
        if (player.present)
            names << player.name;
    return emptyTeamSlot(names);
}

std::vector<std::pair<LeagueTeam, LeagueTeam>> PairTeams(std::vector<LeagueTeam> teams)
{
    // The stable sort keeps the given order when both tee order and team code are equal.
    std::stable_sort(teams.begin(), teams.end(), [](const LeagueTeam& a, const LeagueTeam& b) {
        return a.teeOrder != b.teeOrder ? a.teeOrder < b.teeOrder : a.team < b.team;
    });
    // Empty slots keep their place in the tee order, so that the teams after them pair as scheduled.
    std::vector<std::pair<LeagueTeam, LeagueTeam>> pairs;
    // With an odd count, the last team after sorting gets no pair.
    for (std::size_t i = 0; i + 1 < teams.size(); i += 2) {
        const LeagueTeam& one = teams[i];
        const LeagueTeam& two = teams[i + 1];
        if (one.emptySlot() && two.emptySlot())
            continue;
        // The empty slot is always moved to side two so that side one is the team that plays.
        if (one.emptySlot())
            pairs.emplace_back(two, one);
        else
            pairs.emplace_back(one, two);
    }
    return pairs;
}

QString ShortLabel(const LeaguePlayer& player, bool showHandicaps)
{
    return AddHdcpToName(LeadingNamePart(player.name), handicapText(player), showHandicaps);
}

QString SideLabel(const LeagueTeam& team, int playersPerTeam, bool showHandicaps)
{
    // A one-player team is labelled with the captain's full trimmed name, not the short form.
    if (playersPerTeam <= 1) {
        const LeaguePlayer& captain = team.players[0];
        return AddHdcpToName(captain.name.trimmed(), handicapText(captain), showHandicaps);
    }
    QStringList names;
    // Absent positions are skipped, so the label has no gap for them.
    for (int p = 0; p < std::min(playersPerTeam, kLeaguePositions); ++p)
        if (const LeaguePlayer& player = team.players[static_cast<std::size_t>(p)]; player.present)
            names << ShortLabel(player, showHandicaps);
    return names.join(u'/');
}

std::optional<LeagueNode> BuildPairingNode(const LeagueTeam& one, const LeagueTeam& two, const LeagueOptions& options,
                                           bool showHandicaps, const NetHolesFn& netHoles, QString* error)
{
    LeagueNode node;
    node.obj.t0_tm = one.team;
    node.obj.t2_tm = two.team;
    node.obj.matchplay = true;
    // The team size comes from the options, not from the teams.
    const int ppt = options.playersPerTeam;

    const HoleLine teamOne = BuildHoleLine(true, one.holes, one.total);
    const HoleLine teamTwo = BuildHoleLine(false, two.holes, two.total);
    // The team rows are scored first, as position 0, which also fills x0/x2.
    ScoreLeagueMatch(0, options, teamOne, teamTwo, node.obj);

    struct PlayerMatch
    {
        HoleLine one, two;
        QString labelOne, labelTwo;
    };
    std::vector<PlayerMatch> matches;
    for (int p = 0; p < comparedPositions(ppt); ++p) {
        const LeaguePlayer& a = one.players[static_cast<std::size_t>(p)];
        const LeaguePlayer& b = two.players[static_cast<std::size_t>(p)];
        // Strokes are B's handicap less A's; a missing handicap counts as 0, and an absent player
        // means no strokes. Example: A at 8 and B at 12 give +4, so B receives 4.
        const int strokes = a.present && b.present ? b.handicap.value_or(0) - a.handicap.value_or(0) : 0;
        PlayerMatch match{playerLine(true, a, 0), playerLine(false, b, 0), ShortLabel(a, showHandicaps),
                          ShortLabel(b, showHandicaps)};
        // Only with "net off the low handicap" are strokes applied; otherwise the player lines
        // stay as read.
        if (strokes != 0 && options.abcOffLow) {
            const LeaguePlayer& receiver = strokes < 0 ? a : b;
            const int given = strokes < 0 ? -strokes : strokes;
            const auto net = netHoles(receiver.playerId, given);
            if (!net) {
                // Whatever *error holds when the callback fails is folded into this message as its
                // cause.
                if (error)
                    *error = QStringLiteral("The net holes of %1 (%2 strokes) could not be read: %3")
                                 .arg(receiver.name.trimmed())
                                 .arg(given)
                                 .arg(*error);
                return std::nullopt;
            }
            if (strokes < 0)
                match.one = playerLine(true, a, given, net);
            else
                match.two = playerLine(false, b, given, net);
        }
        ScoreLeagueMatch(p + 1, options, match.one, match.two, node.obj);
        matches.push_back(std::move(match));
    }
    // The totals are set once every position has been scored.
    SetNodeTotals(options, node.obj);
    // The names used in messages carry no handicap, whatever the display setting.
    node.nameOne = SideLabel(one, ppt, false);
    node.nameTwo = SideLabel(two, ppt, false);
    const bool players = options.playerChosen();

    // Side two is an empty slot: the node is marked as a bye, nameTwo is cleared so that no team
    // is named for it, and only side one's lines are shown.
    if (two.emptySlot()) {
        node.obj.bye = true;
        node.nameTwo.clear();
        node.text = SideLabel(one, ppt, showHandicaps) + u'(' + TenthsToStr(node.obj.t0_score)
                    + QStringLiteral(") vs bye");
        node.children.push_back(teamOne.text);
        if (players) {
            const std::array<int, 4> scoresOne{node.obj.a0_score, node.obj.b0_score, node.obj.c0_score,
                                               node.obj.d0_score};
            for (std::size_t p = 0; p < matches.size(); ++p) {
                node.children.push_back(matches[p].labelOne + u'(' + TenthsToStr(scoresOne[p]) + u')');
                node.children.push_back(matches[p].one.text);
            }
        }
        return node;
    }

    node.text = SideLabel(one, ppt, showHandicaps) + u'(' + TenthsToStr(node.obj.t0_score) + QStringLiteral(") vs ")
                + SideLabel(two, ppt, showHandicaps) + u'(' + TenthsToStr(node.obj.t2_score) + u')';
    // The "Tm" line appears only when the totals mix team and player points, so that the team
    // match part can be seen on its own.
    if (options.teamChosen() && players)
        node.children.push_back(QStringLiteral("Tm ") + ShortLabel(one.players[0], showHandicaps) + u'('
                                + TenthsToStr(node.obj.x0_score) + QStringLiteral(") vs Tm ")
                                + ShortLabel(two.players[0], showHandicaps) + u'(' + TenthsToStr(node.obj.x2_score)
                                + u')');
    node.children.push_back(teamOne.text);
    node.children.push_back(teamTwo.text);
    if (players) {
        const std::array<int, 4> scoresOne{node.obj.a0_score, node.obj.b0_score, node.obj.c0_score, node.obj.d0_score};
        const std::array<int, 4> scoresTwo{node.obj.a2_score, node.obj.b2_score, node.obj.c2_score, node.obj.d2_score};
        for (std::size_t p = 0; p < matches.size(); ++p) {
            node.children.push_back(matches[p].labelOne + u'(' + TenthsToStr(scoresOne[p]) + QStringLiteral(") vs ")
                                    + matches[p].labelTwo + u'(' + TenthsToStr(scoresTwo[p]) + u')');
            node.children.push_back(matches[p].one.text);
            node.children.push_back(matches[p].two.text);
        }
    }
    return node;
}

std::vector<LeagueNode> BuildFieldPointsNodes(const std::vector<FieldEntry>& entries, int k)
{
    std::vector<LeagueNode> nodes;
    const int count = static_cast<int>(entries.size());
    for (const FieldEntry& entry : entries) {
        const int points = FieldPoints(count, k, entry.place, entry.removed, entry.hasTotal);
        LeagueNode node;
        node.text = entry.name + QStringLiteral("..(") + QString::number(points) + u')';
        node.nameOne = entry.name;
        node.obj.t0_tm = entry.team;
        // Stored in tenths, while the text shows whole points.
        node.obj.t0_score = points * 10;
        nodes.push_back(std::move(node));
    }
    return nodes;
}

} // namespace pinvale::results
