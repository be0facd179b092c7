/*
 * Builds the ScoreCard list for a print run from a PrintSnapshot. composeCards splits the printed
 * rows into runs, one per card, and drops runs made only of empty team slots. For each remaining
 * card, it finds the pairing node that gives the card its start, then fills in start, courses, and
 * either PGA names or per-row lines with the team line. For portrait and landscape cards it also
 * fills the club, turn and finish texts. The card rules functions supply the numbers. Cards refer
 * to rows by index, and each line points at its EntryRow, so the snapshot must outlive the cards.
 * repeatCards and backSpans work on composed cards.
 */
#include "teesheet/cards/ScoreCards.h"

#include "core/util/TimeOfDay.h"

#include <algorithm>
#include <map>
#include <set>
#include <climits>

namespace pinvale::teesheet {

namespace {

// A run of consecutive rows printed on one card.
struct Chunk
{
    std::size_t first = 0;
    int count = 0;
};

// The pairing node a row plays in: by match with the match box (a node every `realsome` rows), else its team's.
std::vector<const PairingTeam*> rowNodes(const PrintSnapshot& s)
{
    // emplace keeps the first node when two nodes share a team number.
    std::map<int, const PairingTeam*> teams;
    for (const PairingTeam& node : s.nodes)
        teams.emplace(node.record.team_no, &node);
    std::vector<const PairingTeam*> nodes;
    for (std::size_t k = 0; k < s.rows.size(); ++k) {
        if (s.matchBox) {
            // With the match box, a row's node is found from its card number, counting realsome
            // rows per card.
            nodes.push_back(startNode(s.nodes, cardNumber(int(k), s.realsome, s.globstartidx)));
        } else {
            const auto team = teams.find(s.rows[k].t0_tm);
            nodes.push_back(team == teams.end() ? nullptr : team->second);
        }
    }
    return nodes;
}

bool sameSlot(const PairingTeam* a, const PairingTeam* b)
{
    // A row with no node counts as being in the same slot as any other row, so missing pairings
    // never split a card.
    return !a || !b || (a->record.time == b->record.time && a->record.hole == b->record.hole);
}

// Fronts: `realsome` rows a card, and a new card at each new start slot, so that a card never holds players of
// two playing groups; the PGA card: one team a card.
std::vector<Chunk> cardChunks(const PrintSnapshot& s, CardLayout layout)
{
    const std::vector<EntryRow>& rows = s.rows;
    const std::vector<const PairingTeam*> nodes = rowNodes(s);
    std::vector<Chunk> chunks;
    // sameSlot is always true for a row compared with itself, and size is at least 1, so each
    // chunk takes at least one row and the loop always advances.
    const int size = std::max(1, s.realsome);
    for (std::size_t k = 0; k < rows.size();) {
        Chunk c{k, 0};
        if (layout == CardLayout::Pga) {
            // On PGA cards, a chunk is every consecutive row of the same team, with no size limit.
            while (k < rows.size() && rows[k].t0_tm == rows[c.first].t0_tm)
                ++k, ++c.count;
        } else {
            // For example, with realsome 4 and rows in start slots A, A, A, B, B, B, B, B, the
            // chunks hold 3, 4 and 1 rows.
            while (k < rows.size() && c.count < size && sameSlot(nodes[c.first], nodes[k]))
                ++k, ++c.count;
        }
        chunks.push_back(c);
    }
    return chunks;
}

MarkRules markRules(const PrintSnapshot& s)
{
    MarkRules m;
    m.individualStrokes = s.options.individualStrokes;
    m.nineHoleRounds = s.nineHoleRounds;
    // The round is clamped to 1 to 6 to index backNine, so any round above 6 reads the sixth
    // entry.
    m.backNineRound = s.backNine[std::size_t(std::clamp(s.round, 1, 6) - 1)];
    m.captainsOnly = s.captainsOnly;
    m.twoTeamsOfTwo = s.playersPerTeam == 2 && s.options.cardsPer == 2;
    m.perHoleFormat = s.perHoleFormat;
    m.allBallsCount = s.allBallsCount;
    return m;
}

// The tee box a row's marks and colours follow: its own course group's when the round plays several, else the
// first row's.
const SnapshotCourse* rowCourse(const PrintSnapshot& s, const EntryRow& row)
{
    if (s.courses.empty())
        return nullptr;
    // Several course groups let each row follow its own group; otherwise every row uses the first
    // row's group.
    const int group = s.multCourse > 1 ? row.course_grp : s.rows.front().course_grp;
    return s.course(group);
}

CardLine cardLine(const PrintSnapshot& s, const ScoreCard& card, const CardLows& lows, const EntryRow& row, int slot)
{
    CardLine line;
    line.row = &row;
    line.slot = slot;
    line.emptyPlace = row.withdrawn;
    if (line.emptyPlace)
        return line; // no name, handicap, strokes or tee colour: the place stays as on the tee sheet
    line.name = nameLines(row.zname);
    if (row.hdcp != 0)
        line.handicap = QString::number(row.hdcp);
    const SnapshotCourse* course = rowCourse(s, row);
    line.frontTee = teeColour(course ? course->teecolor : std::nullopt);
    line.backTee = line.frontTee;
    // The back tee is hidden in a nine-hole round whose Back Nine box is clear, and in front-nine
    // play.
    line.backTeeShown = !(s.nineHoleRounds && !s.backNine[std::size_t(std::clamp(s.round, 1, 6) - 1)]) &&
                        s.ninehole != 1;
    // With no course, the line keeps white tees and gets no marks or dashes.
    if (!course)
        return line;
    const MarkRules rules = markRules(s);
    const std::array<bool, 18> shown = marksShown(rules, slot);
    line.dashes = dashesShown(rules, slot);
    const std::array<int, 18> index =
        strokeIndexes(course->cap, card.startHole,
                      {.ninehole = s.ninehole, .roundRobin = s.roundRobin, .rrFrontBack = s.rr9, .halves = lows.halves});
    const int low = lows.lowFor(row.t0_cp);
    for (std::size_t h = 0; h < 18; ++h) {
        // On holes that take a dash, the dash replaces any stroke mark.
        if (line.dashes[h])
            line.marks[h] = QStringLiteral("--");
        else if (shown[h])
            line.marks[h] = strokeMark(row.hdcp, index[h], low, lows.halves);
    }
    return line;
}

void fillStart(const PrintSnapshot& s, ScoreCard& card, const PairingTeam* node, CardLayout layout)
{
    // With no node, the start fields keep their defaults. A start hole of 0 is later clamped to 1
    // by strokeIndexes.
    if (!node)
        return;
    card.startLabel = node->record.hole;
    card.startTime = node->record.time;
    card.startHole = startHoleOfLabel(card.startLabel, s.shotgun);
    // A tee-time label without digits falls back to the node's hole number.
    if (card.startHole == 0 && !s.shotgun)
        card.startHole = node->record.holeno;
    // The start hole is highlighted only on shotgun cards whose header prints the label.
    if (s.shotgun && (s.dtimehole == 2 || s.dtimehole == 3) && card.startHole >= 1 && card.startHole <= 18)
        card.highlightHole = card.startHole;
    if (layout == CardLayout::Pga) {
        // PGA cards use their own rule: time and label when the second start group is used, the
        // label alone on a shotgun, and otherwise the time alone.
        if (s.dtimehole > 0)
            card.startText = s.startGroups[1].used
                                 ? timeOfDayText(card.startTime) + QStringLiteral(" / ") + card.startLabel
                             : s.shotgun ? card.startLabel
                                         : timeOfDayText(card.startTime);
        return;
    }
    card.startText = startText(s.dtimehole, card.startTime, card.startLabel);
    if (layout == CardLayout::Portrait && !card.startText.isEmpty())
        card.startText += QStringLiteral("  ");
}

void fillCourses(const PrintSnapshot& s, ScoreCard& card, CardLayout layout)
{
    if (s.courses.empty())
        return;
    if (layout == CardLayout::Pga) {
        // PGA cards always use course group 1.
        card.course = s.course(1);
    } else if (layout == CardLayout::Landscape) {
        // Takes the lowest course group among all snapshot rows of the card's team, not only the
        // card's own rows. If there are none, group 1 is used.
        int group = INT_MAX;
        for (const EntryRow& row : s.rows)
            if (row.t0_tm == card.team)
                group = std::min(group, row.course_grp);
        card.course = s.course(group == INT_MAX ? 1 : group);
        card.teeRows = {card.course};
    } else {
        // Takes the distinct course groups of every row, in ascending order, keeping at most three
        // as tee rows. The card's course is the first of these.
        std::set<int> groups;
        for (const EntryRow& row : s.rows)
            groups.insert(row.course_grp);
        for (int group : groups) {
            if (card.teeRows.size() == 3)
                break;
            card.teeRows.push_back(s.course(group));
        }
        card.course = card.teeRows.empty() ? s.course(1) : card.teeRows.front();
    }
    if (card.course)
        card.yardageCaption = MassageCourseName(card.course->name, card.startLabel, false,
                                                {s.nineHoleRounds, s.shotgun, s.backNineStars});
}

void fillTeamLine(const PrintSnapshot& s, ScoreCard& card, CardLayout layout, int sum, int count)
{
    // For example, formatCode 1005 has thousands digit 1, so it counts as a one-player format.
    const bool onePlayerFormat = s.formatCode / 1000 == 1;
    const bool oneTeam = s.options.cardsPer < 2;
    // On custom cards, the team number label takes the place of "Team". Other layouts print the
    // two separately, and only when each card holds one team.
    if (layout == CardLayout::Custom) {
        if (s.options.teamNumber)
            card.teamLabel = QStringLiteral("Tm# %1").arg(card.team);
        else if (!onePlayerFormat && oneTeam)
            card.teamLabel = QStringLiteral("Team");
    } else {
        if (oneTeam && !onePlayerFormat)
            card.teamLabel = QStringLiteral("Team");
        if (oneTeam && s.options.teamNumber)
            card.teamNumber = QStringLiteral("Tm# %1").arg(card.team);
    }
    // The team handicap is printed only for one team per card, and not on landscape or PGA cards.
    if (oneTeam && s.options.teamHandicap && layout != CardLayout::Landscape && layout != CardLayout::Pga)
        card.teamValue = QString::number(teamHandicap(sum, count, s.teamHandicapPercent));
}

void fillPgaNames(const PrintSnapshot& s, ScoreCard& card)
{
    // Names come from the card's first captain row. If the next row on the card is not a captain,
    // it becomes the lower name and the captain the upper one; a captain with no such partner is
    // the lower name alone.
    const std::size_t end = card.firstRow + std::size_t(card.rowCount);
    for (std::size_t k = card.firstRow; k < end; ++k) {
        if (s.rows[k].t0_cp != kCaptainPosition)
            continue;
        const bool partner = k + 1 < end && s.rows[k + 1].t0_cp != kCaptainPosition;
        if (partner) {
            card.upperName = s.rows[k].zname.trimmed();
            card.lowerName = s.rows[k + 1].zname.trimmed();
        } else {
            card.lowerName = s.rows[k].zname.trimmed();
        }
        return;
    }
}

} // namespace

QString clubNames(const PrintSnapshot& s)
{
    const report::FacilityLines& f = s.facility;
    // The two names are joined by a space even when the second is empty.
    return s.useSponsor ? f.sponsorName1 + u' ' + f.sponsorName2 : f.clubName1 + u' ' + f.clubName2;
}

QTime finishTime(const QTime& start, int finmin)
{
    // Four hours plus finmin minutes. For example, an 8:00 start with finmin 15 finishes at 12:15.
    // QTime wraps past midnight.
    return start.addSecs((4 * 60 + finmin) * 60);
}

QTime turnTime(const QTime& start, int finmin)
{
    // Two hours plus half of finmin, with integer division. For example, an 8:00 start with finmin
    // 15 turns at 10:07.
    return start.addSecs((2 * 60 + finmin / 2) * 60);
}

std::vector<ScoreCard> composeCards(const PrintSnapshot& s, CardLayout layout)
{
    std::vector<ScoreCard> cards;
    // Card numbers count realsome rows per card with the match box, and otherwise one team per
    // card.
    const int divisor = s.matchBox ? s.realsome : s.playersPerTeam;
    const QString roundText = s.options.roundNumber
                                  ? (layout == CardLayout::Pga
                                         ? QStringLiteral("Round %1").arg(s.round)
                                         : roundLabel(s.roundRobin, s.rrRound, s.leaguePlay, s.leagueRound, s.round))
                                  : QString();
    const LowRules lowRules{.offCardLow = s.options.strokeOffCardLow,
                            .offLowPositions = s.options.strokeOffLowPositions,
                            .halfStrokes = s.options.halfStrokes,
                            .nineOrRoundRobin = s.roundRobin || s.ninehole > 0,
                            .playersPerTeam = s.playersPerTeam};
    for (const Chunk& chunk : cardChunks(s, layout)) {
        // Empty team slots get no card; a card one shares with a real team is kept, its place left blank.
        const auto first = s.rows.begin() + std::ptrdiff_t(chunk.first);
        // A skipped chunk still uses up its rows, and later cards take their numbers from their
        // own first row, so skipping a chunk does not renumber them.
        if (std::all_of(first, first + chunk.count,
                        [&s](const EntryRow& row) { return s.emptySlot(row.t0_tm); }))
            continue;
        ScoreCard card;
        card.firstRow = chunk.first;
        card.rowCount = chunk.count;
        card.team = s.rows[chunk.first].t0_tm;
        // A card's players start together, so they share a group: its first team with a code gives the card's.
        for (auto row = first; row != first + chunk.count && card.scoringLink.isEmpty(); ++row)
            card.scoringLink = s.scoringLink(row->t0_tm);
        card.roundLabel = roundText;
        const PairingTeam* node = nullptr;
        // A PGA card's start comes from the first node with its team number, not from its card
        // number.
        if (layout == CardLayout::Pga) {
            for (const PairingTeam& team : s.nodes)
                if (team.record.team_no == card.team) {
                    node = &team;
                    break;
                }
        } else {
            node = startNode(s.nodes, cardNumber(int(chunk.first), divisor, s.globstartidx));
        }
        fillStart(s, card, node, layout);
        fillCourses(s, card, layout);
        if (layout == CardLayout::Pga) {
            fillPgaNames(s, card);
        } else {
            // Lows are decided once per card. The handicap sum and count include withdrawn rows.
            const CardLows lows = cardLows(s.rows, chunk.first, chunk.count, lowRules);
            int sum = 0;
            for (int k = 0; k < chunk.count; ++k) {
                const EntryRow& row = s.rows[chunk.first + std::size_t(k)];
                card.lines.push_back(cardLine(s, card, lows, row, k + 1));
                sum += row.hdcp;
            }
            fillTeamLine(s, card, layout, sum, chunk.count);
        }
        if (layout == CardLayout::Landscape || layout == CardLayout::Portrait) {
            QString base = clubNames(s);
            // When flights are printed in order, the card shows the first club or sponsor name
            // with the flight of the card's first row.
            if (s.flightsinorder && s.flights > 1) {
                const report::FacilityLines& f = s.facility;
                base = (s.useSponsor ? f.sponsorName1 : f.clubName1) + QStringLiteral(" - ") +
                       getflightname(s.flightNames, s.rows[chunk.first].the_flight);
            }
            card.clubLine = base;
            // A shotgun card starting on the back nine shows START at the turn, and any turn time
            // is dropped.
            if (s.shotgun && card.startHole > 9) {
                card.turnText = QStringLiteral("START");
                card.turnIsStart = true;
            } else if (s.options.finishTime && !s.shotgun && card.startTime.isValid()) {
                card.turnText = timeOfDayText(turnTime(card.startTime, s.finmin));
            }
            if (s.options.finishTime && card.startTime.isValid())
                card.finishText = timeOfDayText(finishTime(card.startTime, s.finmin));
        }
        cards.push_back(std::move(card));
    }
    return cards;
}

// Each card is copied `copies` times in a row, and at least once. For example, cards A and B with
// 2 copies give A, A, B, B.
std::vector<ScoreCard> repeatCards(const std::vector<ScoreCard>& cards, int copies)
{
    std::vector<ScoreCard> repeated;
    for (const ScoreCard& card : cards)
        for (int c = 0; c < std::max(1, copies); ++c)
            repeated.push_back(card);
    return repeated;
}

std::vector<BackSpan> backSpans(const PrintSnapshot& s)
{
    std::vector<BackSpan> spans;
    // Backs recompose the fronts of the configured card type (clamped to 0 to 3) and keep only
    // each card's row span, so every back covers the same rows as its front.
    for (const ScoreCard& front : composeCards(s, CardLayout(std::clamp(s.options.cardType, 0, 3))))
        spans.push_back({front.firstRow, front.rowCount});
    return spans;
}

} // namespace pinvale::teesheet
