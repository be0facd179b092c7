/*
 * Turns a game's score rows into ranked entries with places and place text. groupEntries orders
 * rows by team and position, folds a team's rows into one group in team games, and sorts the
 * groups by their lead row. rank walks the groups once: it skips empty league slots, numbers the
 * entries that are not removed, opens a new place according to the tie rule and builds each place
 * text. A final backward pass gives the first entry of each tie its tie text, which the forward
 * pass cannot know yet.
 */
#include "scoring/results/Ranking.h"

#include "core/database/Domain.h"

#include <algorithm>
#include <map>
#include <set>

namespace pinvale::results {
namespace {

// An empty value orders after every value.
int compareValues(const std::optional<int>& a, const std::optional<int>& b)
{
    // A present value ranks before an empty one, and two empty values are equal.
    if (a.has_value() != b.has_value())
        return a.has_value() ? -1 : 1;
    if (!a)
        return 0;
    return *a < *b ? -1 : *a > *b ? 1 : 0;
}

// Total, card-off keys, team number, position: the one order of the ranking.
bool ranksBefore(const RankingRow& a, const RankingRow& b)
{
    if (const int c = compareValues(a.total, b.total))
        return c < 0;
    // Keys are compared up to the longer list; a key one row lacks counts as empty, so the row
    // that has it ranks first.
    const std::size_t keys = std::max(a.cardOff.size(), b.cardOff.size());
    for (std::size_t k = 0; k < keys; ++k) {
        const std::optional<int> x = k < a.cardOff.size() ? a.cardOff[k] : std::nullopt;
        const std::optional<int> y = k < b.cardOff.size() ? b.cardOff[k] : std::nullopt;
        if (const int c = compareValues(x, y))
            return c < 0;
    }
    if (a.team != b.team)
        return a.team < b.team;
    return a.position < b.position;
}

// The cut and unfinished marks are tested first so they never print as scores. Par-relative totals
// read (+3), (E) or (-2); otherwise the plain total is shown, for example (72).
QString scorePart(int total, int chTot, const RankingOptions& options)
{
    QString part;
    if (total == CUT_MARK)
        part = QStringLiteral("(MC)");
    else if (total == DNF_MARK)
        part = QStringLiteral("(DNF)");
    else if (options.parRelative && total > 0)
        part = QStringLiteral("(+%1)").arg(total);
    else if (options.parRelative && total == 0)
        part = QStringLiteral("(E)");
    else
        part = QStringLiteral("(%1)").arg(total);
    if (options.code == 0 && chTot == 1)
        part += QStringLiteral("-MC");
    return part;
}

QString ordinal(int place)
{
    // 11, 12 and 13 take "th"; otherwise the last digit decides, so 22 gives "nd".
    if (place == 11 || place == 12 || place == 13)
        return QStringLiteral("th");
    switch (place % 10) {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}

// An entry: the rows of one team (lowest position first) or one player.
struct Group
{
    std::vector<const RankingRow*> rows;

    QStringList names() const
    {
        QStringList out;
        for (const RankingRow* row : rows)
            out << row->name;
        return out;
    }
};

// Sorting by team and position first puts a team's rows next to each other with its lowest
// position in front, so the grouping below needs only one pass.
std::vector<Group> groupEntries(const std::vector<RankingRow>& rows, bool teamGame)
{
    std::vector<const RankingRow*> ordered;
    ordered.reserve(rows.size());
    for (const RankingRow& row : rows)
        ordered.push_back(&row);
    std::sort(ordered.begin(), ordered.end(), [](const RankingRow* a, const RankingRow* b) {
        if (a->team != b->team)
            return a->team < b->team;
        return a->position < b->position;
    });

    std::vector<Group> groups;
    for (const RankingRow* row : ordered) {
        if (teamGame && !groups.empty() && groups.back().rows.front()->team == row->team)
            groups.back().rows.push_back(row);
        else
            groups.push_back({{row}});
    }
    // Every row of a team carries the team's total and keys; its lowest position leads it.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return ranksBefore(*a.rows.front(), *b.rows.front()); });
    return groups;
}

} // namespace

// Example with two blanks: place 3 after place 3 gives " T3  (72)", place 3 after place 2 gives
// "3rd  (72)", and a removed entry gives "------- (72)".
QString PlaceText(int total, int place, int previous, int chTot, const RankingOptions& options)
{
    if (place >= 0 && total == CUT_MARK)
        return QStringLiteral("(MC)");
    if (place >= 0 && total == DNF_MARK)
        return QStringLiteral("(DNF)");
    const QString gap = options.singleBlank ? QStringLiteral(" ") : QStringLiteral("  ");
    const QString score = scorePart(total, chTot, options);
    if (place == -1)
        return QStringLiteral("------- ") + score;
    if (place > 0 && place == previous)
        return QStringLiteral(" T%1").arg(place) + gap + score;
    return QString::number(place) + ordinal(place) + gap + score;
}

QString playerRowText(const QString& name, const std::optional<int>& handicap, bool showHandicaps)
{
    QString text = QStringLiteral("   ") + name;
    // A missing handicap still adds the dot.
    if (showHandicaps)
        text += QStringLiteral(".") + (handicap ? QString::number(*handicap) : QString());
    return text;
}

std::vector<TTObj> rank(const RankingInput& input, const RankingOptions& options)
{
    const std::set<int> removed(input.removed.begin(), input.removed.end());
    std::map<int, RoundTotals> roundTotals(input.roundTotals.begin(), input.roundTotals.end());
    // With allTiesOnlyWithPaidPlaces set and no paid places, AllTies behaves like None.
    const bool allTies = options.tieRule == TieRule::AllTies
                         && (!options.allTiesOnlyWithPaidPlaces || options.paidPlaces > 0);

    std::vector<TTObj> entries;
    // j counts the entries that are not removed, cur is the current place and prev the place
    // before it; last starts at -999 so the first entry opens a place.
    int j = 0, prev = 0, cur = 0, last = -999;
    for (const Group& group : groupEntries(input.rows, options.teamGame)) {
        if (options.leagueSlots && emptyTeamSlot(group.names())) // in an individual game: a slot's blank entry
            continue;
        const RankingRow& lead = *group.rows.front();
        TTObj entry;
        entry.ppt = options.playersPerTeam;
        entry.tourn_no = options.code;
        entry.ch_tot = lead.chTot;
        entry.team_no = lead.team;
        entry.total = lead.total.value_or(DNF_MARK);
        // Rounds without a total, and entries without round totals, keep DNF_MARK.
        if (const auto found = roundTotals.find(lead.team); found != roundTotals.end())
            for (std::size_t r = 0; r < entry.rtot.size(); ++r)
                entry.rtot[r] = found->second[r].value_or(DNF_MARK);

        entry.rmvd = removed.contains(lead.team);
        if (!entry.rmvd)
            ++j;
        // Beyond the paid places each entry opens its own place: with 3 paid places, the 4th
        // counted entry is never tied.
        const bool lastPlaceTie =
            options.tieRule == TieRule::LastPlaceTie && options.paidPlaces > 0 && j > options.paidPlaces;
        if (entry.total != last || allTies || lastPlaceTie) {
            entry.newplace = !entry.rmvd;
            // prev takes the old place before cur moves, and it is reset to cur after the text is
            // built. A later entry that opens no place therefore sees place equal to previous and
            // is printed as a tie.
            prev = cur;
            cur = j;
        }
        if (!entry.rmvd) {
            last = entry.total;
            entry.place = cur;
        } else {
            // A removed entry leaves `last` unchanged, so the next entry is compared with the last
            // kept total.
            entry.place = -1;
        }
        // Totals 70, 72, 72 give "1st", "2nd" and " T2"; the backward pass then turns the "2nd"
        // into " T2".
        entry.placestr = PlaceText(entry.total, entry.place, prev, entry.ch_tot, options);
        prev = cur;

        for (const RankingRow* row : group.rows) {
            entry.pn.push_back(playerRowText(row->name, row->handicap, options.showHandicaps).trimmed());
            entry.pid.push_back(row->playerId);
        }
        entries.push_back(std::move(entry));
    }

    // The first entry of a tie group is marked as tied too; removed entries in between do not part the group.
    const TTObj* below = nullptr;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->rmvd)
            continue;
        // Cut and unfinished entries keep their bare mark even when they share a place.
        if (below && it->total != CUT_MARK && it->total != DNF_MARK && it->place == below->place)
            it->placestr = PlaceText(it->total, it->place, it->place, it->ch_tot, options);
        below = &*it;
    }
    return entries;
}

} // namespace pinvale::results
