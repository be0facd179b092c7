/*
 * Turns a league round's settings into the captions and combo items of the League Matches
 * controls, and builds that tree's nodes. buildLeagueNodes picks the source from the options. With
 * field points chosen, the nodes come from the ranked main-event entries through fieldEntries.
 * Otherwise, if team or player matches are chosen, scorePairings reads round 1's teams, pairs them
 * and scores each pair, using a net-hole lookup bound to the same database and key. The positions
 * of the combo items matter, because LeaguePage stores and restores the chosen indexes.
 */
#include "scoring/results/LeagueNight.h"

#include "core/util/NameFormat.h"
#include "scoring/results/LeagueRepository.h"

namespace pinvale::results {
namespace {

// The item at index 0 means no points. The stored league.points value is used as an index into
// this list, so reordering the items changes what a saved value means.
QStringList perHoleItems()
{
    return {QStringLiteral("Nothing"), QStringLiteral("One per hole"), QStringLiteral("One per hole, half per tied hole"),
            QStringLiteral("One per holes up")};
}

// Returns "Nothing" plus six items: three ending in " match", then three ending in " score". Each
// one pairs the i-th start with the i-th end. For example, what "team" with i = 1 gives "Two for
// team match, one/tie", so the list has 7 items.
QStringList extraItems(const QString& what)
{
    QStringList items{QStringLiteral("Nothing")};
    const QStringList starts{QStringLiteral("One for "), QStringLiteral("Two for "), QStringLiteral("Four for ")};
    const QStringList ends{QStringLiteral(", half/tie"), QStringLiteral(", one/tie"), QStringLiteral(", two/tie")};
    for (const QString& kind : {QStringLiteral(" match"), QStringLiteral(" score")})
        for (int i = 0; i < 3; ++i)
            items << starts[i] + what + kind + ends[i];
    return items;
}

} // namespace

LeagueCaptions leagueCaptions(const QString& leagueName, int round, int playersPerTeam, bool nineHoleRounds)
{
    LeagueCaptions c;
    c.league = leagueName + QStringLiteral(" - Round ") + QString::number(round);
    c.pointsBox = QStringLiteral("Points (R%1)").arg(round);
    c.points = perHoleItems();
    // Teams of two or more get "team" wording. The player extras always say "total".
    c.extras = extraItems(playersPerTeam >= 2 ? QStringLiteral("team") : QStringLiteral("total"));
    c.playerExtras = extraItems(QStringLiteral("total"));
    // Nassau items are appended only when rounds are not nine holes. On nine-hole rounds these
    // lists keep 7 items, so a stored index of 7 falls outside them.
    if (!nineHoleRounds) {
        c.extras << QStringLiteral("One per nassau match play");
        c.playerExtras << QStringLiteral("One per nassau medal play");
    }
    c.field = {QStringLiteral("Points thru last place"), QStringLiteral("Points to 1/2 of field"),
               QStringLiteral("Points to 1/3 of field"), QStringLiteral("Points to 1/4 of field")};
    // For single players the function returns here, so playerControls stays false and the player
    // captions stay empty.
    if (playersPerTeam <= 1) {
        c.match = QStringLiteral("Match Play Points/Hole");
        c.matchExtra = QStringLiteral("Extra Match Points");
        return c;
    }
    // Indexed by players per team: 2 gives "AB", 3 "ABC", 4 "ABCD". Any larger count gives an
    // empty prefix. For example, 3 gives "ABC Format" and "Extra ABC Match Points".
    static const QStringList letters{QString(), QString(), QStringLiteral("AB"), QStringLiteral("ABC"),
                                     QStringLiteral("ABCD")};
    const QString p = playersPerTeam < letters.size() ? letters[playersPerTeam] : QString();
    c.playerControls = true;
    c.match = QStringLiteral("Team Match Play Points/Hole");
    c.matchExtra = QStringLiteral("Extra Team Match Points");
    c.playerFormat = p + QStringLiteral(" Format");
    c.playerMatch = p + QStringLiteral(" Match Play Points/Hole");
    c.playerMatchExtra = QStringLiteral("Extra ") + p + QStringLiteral(" Match Points");
    c.offLow = p + QStringLiteral(" Net off low hdcp");
    return c;
}

// Yields one entry per ranked entry, in the same order.
std::vector<FieldEntry> fieldEntries(const std::vector<TTObj>& ranked, int playersPerTeam)
{
    std::vector<FieldEntry> entries;
    for (const TTObj& entry : ranked) {
        FieldEntry field;
        field.team = entry.team_no;
        field.place = entry.place;
        // A negative place counts as removed even when rmvd is not set.
        field.removed = entry.rmvd || entry.place < 0;
        // A total at or above DNF_MARK counts as having no total.
        field.hasTotal = entry.total < DNF_MARK;
        // A single player's name is the first name line as it stands, or empty when there are no
        // lines. Team names join the leading part of each line with "/".
        if (playersPerTeam <= 1) {
            field.name = entry.pn.empty() ? QString() : entry.pn.front();
        } else {
            QStringList names;
            for (const QString& line : entry.pn)
                names << LeadingNamePart(line);
            field.name = names.join(u'/');
        }
        entries.push_back(std::move(field));
    }
    return entries;
}

// Stops at the first pairing that cannot be scored and returns nullopt. Pairings built so far are
// dropped, and error is left as the callee set it.
std::optional<std::vector<ScoredPairing>> scorePairings(TDM& dm, const TournamentKey& key, const LeagueOptions& options,
                                                        bool showHandicaps, QString* error)
{
    const auto teams = readLeagueTeams(dm, key, options.netRows(), error);
    if (!teams)
        return std::nullopt;
    // Captures dm, key and error by reference. It always asks for round 1 and is used only while
    // BuildPairingNode runs inside this call.
    const NetHolesFn netHoles = [&](int playerId, int strokes) {
        return returnNetHoles(dm, key, 1, playerId, strokes, error);
    };
    std::vector<ScoredPairing> pairings;
    // The node is built from the teams before they are moved into the result, so this order must
    // be kept.
    for (auto& [one, two] : PairTeams(*teams)) {
        auto node = BuildPairingNode(one, two, options, showHandicaps, netHoles, error);
        if (!node)
            return std::nullopt;
        pairings.push_back({std::move(one), std::move(two), std::move(*node)});
    }
    return pairings;
}

std::optional<std::vector<LeagueNode>> buildLeagueNodes(TDM& dm, const TournamentKey& key, const LeagueOptions& options,
                                                        bool showHandicaps, const std::vector<TTObj>& ranked,
                                                        QString* error)
{
    // Field scoring takes precedence, and no database read happens on that path. Adding one shifts
    // the zero-based combo index, so "Points to 1/2 of field" at index 1 is passed as 2.
    if (options.fieldChosen())
        return BuildFieldPointsNodes(fieldEntries(ranked, options.playersPerTeam), options.medal + 1);
    // Nothing chosen gives an empty list rather than nullopt, so callers can tell "no nodes" apart
    // from a failure.
    if (!options.teamChosen() && !options.playerChosen())
        return std::vector<LeagueNode>{};
    auto pairings = scorePairings(dm, key, options, showHandicaps, error);
    if (!pairings)
        return std::nullopt;
    std::vector<LeagueNode> nodes;
    // Only each pairing's node is kept; its two teams are dropped.
    for (ScoredPairing& pairing : *pairings)
        nodes.push_back(std::move(pairing.node));
    return nodes;
}

} // namespace pinvale::results
