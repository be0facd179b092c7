/*
 * Compares the flights of a game using team rows in SCORES. defaultBest counts each flight's
 * distinct teams in the current round to choose N. scores reads one flight's team totals, for a
 * round or cumulatively, in ascending order. flightRow sums the lowest N, and RankFlightGrid sorts
 * and places the rows. calculate drives all of this for the spin's round and, from the game's
 * second round on, for the through-round grid as well. Every query binds the tournament key's
 * values first, then the round and flight letter, in the order the placeholders appear.
 */
#include "scoring/flights/FlightVsFlight.h"

#include "core/database/TDM.h"

#include <QSqlRecord>

#include <algorithm>
#include <array>

namespace pinvale::flights {
namespace {

const std::array<const char*, kMaxFlights> kFlightLetters{"A", "B", "C", "D", "E", "F", "G", "H",
                                                          "I", "J", "K", "L", "M", "N", "O", "P"};

} // namespace

QString OrdinalText(int n)
{
    // The last two digits decide the teens: 11, 12, 13 and 112 take "th". For example, 112 gives
    // lastTwo 12 and "112th", while 122 gives lastTwo 22 and "122nd".
    const int lastTwo = n % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return QString::number(n) + QLatin1String(suffix);
}

QString flightLetter(int index)
{
    if (index < 1 || index > kMaxFlights)
        return {};
    return QString::fromLatin1(kFlightLetters[static_cast<std::size_t>(index - 1)]);
}

int defaultBestCount(const std::vector<int>& teamCounts)
{
    // Zero counts are skipped, so an empty flight cannot force N down to 0. For example, {4, 0, 3}
    // gives 3, and {0, 0} gives kNoTeamsBest.
    int best = kNoTeamsBest;
    for (const int count : teamCounts)
        if (count >= 1)
            best = std::min(best, count);
    return best;
}

FlightRow flightRow(const QString& flight, const std::vector<int>& ascendingScores, int best)
{
    FlightRow row;
    row.flight = flight;
    // The scores must already be ascending, so the first best entries are the lowest. For example,
    // best 3 with {70, 72} is DNF, and with {70, 72, 75, 80} the sum is 217.
    if (best < 1 || static_cast<int>(ascendingScores.size()) < best) {
        row.score = QStringLiteral("DNF");
        row.key = kDnfKey;
        return row;
    }
    int sum = 0;
    for (int i = 0; i < best; ++i)
        sum += ascendingScores[static_cast<std::size_t>(i)];
    row.score = QString::number(sum);
    row.key = sum;
    return row;
}

void RankFlightGrid(std::vector<FlightRow>& rows)
{
    // The stable sort keeps tied flights in their input order. DNF rows, keyed kDnfKey, sort after
    // every sum below that key.
    std::stable_sort(rows.begin(), rows.end(), [](const FlightRow& a, const FlightRow& b) { return a.key < b.key; });
    int place = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // place is the 1-based position of the first row in a run of equal keys. For example, keys
        // 210, 210, 215 give 1st, 1st, 3rd. DNF rows still take up positions.
        if (i == 0 || rows[i].key != rows[i - 1].key)
            place = static_cast<int>(i) + 1;
        rows[i].place = rows[i].key == kDnfKey ? QString() : OrdinalText(place);
    }
}

QString flightHeading(const QString& gameName, int startRound, int rounds)
{
    QString text = QStringLiteral("Flight vs Flight for event %1 (Round %2").arg(gameName).arg(startRound);
    // For example, start 2 with 3 rounds gives last 4 and "(Round 2 - Round 4)". A single round
    // leaves last equal to the start, so no range is added.
    const int last = startRound + rounds - 1;
    if (last > startRound)
        text += QStringLiteral(" - Round %1").arg(last);
    return text + QStringLiteral(")");
}

int FlightVsFlight::spinStart() const
{
    // This is the current round counted from the game's start, clamped to 1 .. spinRounds. For
    // example, round 5 in a game starting at round 3 gives 3.
    return std::clamp(m_game.round - m_game.startRound + 1, 1, spinRounds());
}

QString FlightVsFlight::flightName(int flight) const
{
    // Item 0 of flightNames is the total field, so flight f is item f. When the list is too short,
    // the flight letter is used instead.
    return flight < m_game.flightNames.size() ? m_game.flightNames[flight] : flightLetter(flight);
}

std::optional<int> FlightVsFlight::defaultBest(QString* error) const
{
    // The team column's name is formatted into the SQL text, because a column cannot be bound;
    // every value is bound.
    const QString sql = QStringLiteral("SELECT COUNT(DISTINCT %1) FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? "
                                       "AND RNDNO = ? AND THE_FLIGHT = ?")
                            .arg(teamColumn(m_game.game));
    std::vector<int> counts;
    // No more than kMaxFlights flights are counted, even when the game reports more.
    for (int f = 1; f <= std::min(m_game.flights, kMaxFlights); ++f) {
        QVariantList values = m_game.key.bindValues();
        values << m_game.round << flightLetter(f);
        const auto rows = m_dm.rows(sql, values, error);
        if (!rows)
            return std::nullopt;
        // A query that returns no row counts as 0 teams.
        counts.push_back(rows->isEmpty() ? 0 : rows->first().value(0).toInt());
    }
    return defaultBestCount(counts);
}

FlightVsFlight::Opening FlightVsFlight::opening() const
{
    QString error;
    const auto best = defaultBest(&error);
    if (!best)
        return {kNoTeamsBest, QStringLiteral("The teams of the flights could not be counted: ") + error};
    return {*best, std::nullopt};
}

std::optional<std::vector<int>> FlightVsFlight::scores(int flight, int round, bool through, QString* error) const
{
    // A through read uses the game's cumulative column; a round read uses H_TOT.
    const QString total = through ? cumulativeColumn(m_game.game) : QStringLiteral("H_TOT");
    // Only team rows (TEAM_PLYERID) with both a total and a team value are read. ORDER BY 1 gives
    // the ascending order flightRow relies on.
    const QString sql = QStringLiteral("SELECT %1 FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND PLYERID = ? "
                                       "AND RNDNO = ? AND THE_FLIGHT = ? AND %1 IS NOT NULL AND %2 IS NOT NULL "
                                       "ORDER BY 1")
                            .arg(total, teamColumn(m_game.game));
    QVariantList values = m_game.key.bindValues();
    values << TEAM_PLYERID << round << flightLetter(flight);
    const auto rows = m_dm.rows(sql, values, error);
    if (!rows)
        return std::nullopt;
    std::vector<int> out;
    for (const QSqlRecord& r : *rows)
        out.push_back(r.value(0).toInt());
    return out;
}

std::optional<FlightVsFlight::Grids> FlightVsFlight::calculate(int spin, int best, QString* error) const
{
    Grids grids;
    // Spin 1 is the game's start round. For example, a start of 3 with spin 2 reads round 4.
    const int round = spin + m_game.startRound - 1;
    grids.roundLabel = QStringLiteral("Round %1").arg(spin);
    // The through grid appears from the game's second round on. Its label counts rounds within the
    // game, like the spin does.
    grids.throughShown = spin >= 2;
    if (grids.throughShown)
        grids.throughLabel = QStringLiteral("Thru Round %1").arg(spin);
    for (int f = 1; f <= std::min(m_game.flights, kMaxFlights); ++f) {
        // Any failed read ends the whole calculation, with error as scores left it.
        const auto roundScores = scores(f, round, false, error);
        if (!roundScores)
            return std::nullopt;
        grids.round.push_back(flightRow(flightName(f), *roundScores, best));
        if (!grids.throughShown)
            continue;
        const auto throughScores = scores(f, round, true, error);
        if (!throughScores)
            return std::nullopt;
        grids.through.push_back(flightRow(flightName(f), *throughScores, best));
    }
    RankFlightGrid(grids.round);
    RankFlightGrid(grids.through);
    return grids;
}

} // namespace pinvale::flights
