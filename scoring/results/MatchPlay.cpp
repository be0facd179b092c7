/*
 * Turns a pair's match bets into a signed count and a one-line text, mirrors a result for the
 * other side, and builds the all-play-all table from a caller's per-pair callback. It also maps
 * game codes to side types and bet kinds to MATCH's press and investment values, formats names,
 * initials and round choices, and picks hole-grid colours. Nothing is kept between calls; database
 * work comes only through the PairBetsFn callback.
 */
#include "scoring/results/MatchPlay.h"

#include "core/util/NameFormat.h"

#include <algorithm>
#include <cstdlib>

namespace pinvale::results {
namespace {

// One bet value: "E" (with its lead) when square, else the value with its sign; the count follows the sign.
void addBet(QString& text, int& count, int value, const QString& squareText, const QString& plusLead,
            const QString& minusLead)
{
    // The count moves by one per bet, not by the bet's size: +3 adds one, and a square bet adds
    // nothing.
    if (value == 0) {
        text += squareText;
    } else if (value > 0) {
        text += plusLead + QString::number(value);
        ++count;
    } else {
        // QString::number writes the minus itself, so the lead is only a separator: -2 after ','
        // gives ',-2'.
        text += minusLead + QString::number(value);
        --count;
    }
}

// nine[0] is the nine's main bet. Press on 9 and 18 adds its press once started, and the
// auto-press kinds add each started entry of nine[1..8]. E.g. two-down {2, -1, not started...}
// gives '+2,-1' with count 0.
void addNine(QString& text, int& count, BetKind kind, const std::array<int, 9>& nine, int press, bool back)
{
    addBet(text, count, nine[0], QStringLiteral("E"), QStringLiteral("+"), {});
    if (kind == BetKind::PressOn9And18 && press != kPressNotStarted)
        addBet(text, count, press, QStringLiteral(", E"), QStringLiteral(", +"),
               back ? QStringLiteral(", ") : QStringLiteral(","));
    if (kind == BetKind::TwoDownAutoPress || kind == BetKind::OneDownAutoPress)
        for (std::size_t i = 1; i < nine.size(); ++i)
            if (nine[i] != kPressNotStarted)
                addBet(text, count, nine[i], QStringLiteral(", E"), back ? QStringLiteral(", +") : QStringLiteral(",+"),
                       back ? QStringLiteral(", ") : QStringLiteral(","));
}

QChar firstLetter(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QChar() : trimmed.front();
}

} // namespace

QStringList betKindCaptions()
{
    return {QStringLiteral("Nassau"),           QStringLiteral("2 Down Auto press"), QStringLiteral("Press on 9 and 18"),
            QStringLiteral("1 Down Auto press"), QStringLiteral("Par Investment"),    QStringLiteral("Bogey Investment")};
}

// Only 1 Down Auto press starts at one hole down; every other kind, even one that never presses,
// gives 2.
int pressAt(BetKind kind)
{
    return kind == BetKind::OneDownAutoPress ? 1 : 2;
}

// Par and bogey are numbered 5 and 6, so subtracting 5 yields 0 and 1.
int investment(BetKind kind)
{
    return isInvestment(kind) ? static_cast<int>(kind) - 5 : match_invest::kNassau;
}

// Only the last two digits of |code| pick the range, and 51..68 return the hundreds digit. E.g.
// -153 gives 1 and 1234 a net type; last digits 9, 10, 29, 30, 49, 50 or 69..99 give nothing.
std::optional<int> matchSideType(int code, bool offLowHandicap)
{
    const int magnitude = std::abs(code);
    const int d = magnitude % 100;
    if (d >= 0 && d <= 8)
        return d;
    if (d >= 11 && d <= 28)
        return match_sides::kPlayersGross;
    if (d >= 31 && d <= 48)
        return offLowHandicap ? match_sides::kPlayersNetOffLow : match_sides::kPlayersNet;
    if (d >= 51 && d <= 68)
        return (magnitude / 100) % 10;
    return std::nullopt;
}

BetResult betResult(BetKind kind, const MatchBets& bets)
{
    BetResult result;
    if (isInvestment(kind)) {
        // Investments keep their tally in press9 and press18: 5 and 2 give 'Total:**(+3 bets)'.
        result.count = bets.press9 - bets.press18;
        result.text = QStringLiteral("Total:**(") + (result.count > 0 ? QStringLiteral("+") : QString())
                      + QString::number(result.count) + QStringLiteral(" bets)");
        return result;
    }
    QString& text = result.text;
    text = QStringLiteral("Out..");
    addNine(text, result.count, kind, bets.front, bets.press9, false);
    text += QStringLiteral("  In..");
    addNine(text, result.count, kind, bets.back, bets.press18, true);
    text += QStringLiteral(" Total:");
    // The total counts as one more bet: Nassau with front[0] 2 and back[0] -1 ends 'Out..+2
    // In..-1 Total:+1....(+1 bets)'.
    addBet(text, result.count, bets.front[0] + bets.back[0], QStringLiteral(" E"), QStringLiteral("+"), {});
    text += QStringLiteral("....(") + (result.count > 0 ? QStringLiteral("+") : QString())
            + QString::number(result.count) + QStringLiteral(" bets)");
    return result;
}

BetResult mirrored(const BetResult& result)
{
    // Every sign in the text flips, including the one in '(+n bets)'. 'E' stays, and mirroring
    // twice restores the input.
    BetResult out{-result.count, result.text};
    for (QChar& c : out.text) {
        if (c == u'+')
            c = u'-';
        else if (c == u'-')
            c = u'+';
    }
    return out;
}

QString PlayerInitials(const QString& name)
{
    const QString text = name.trimmed();
    QString first, last;
    // A split at the blank puts any middle words in the last part, so 'John Paul Smith' gives
    // 'J.P.'.
    if (const qsizetype comma = NameComma(text); comma >= 0) {
        last = text.left(comma);
        first = text.mid(comma + 1);
    } else if (const qsizetype blank = text.indexOf(u' '); blank >= 0) {
        first = text.left(blank);
        last = text.mid(blank + 1);
    } else {
        return text.isEmpty() ? QString() : QString(text.front()) + u'.';
    }
    QString out;
    if (const QChar f = firstLetter(first); !f.isNull())
        out += QString(f) + u'.';
    if (const QChar l = firstLetter(last); !l.isNull())
        out += QString(l) + u'.';
    return out;
}

QString TeamInitials(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // No dots, unlike PlayerInitials: 'Smith-Jones' gives 'SJ'. A trailing '-' adds nothing
    // because the loop stops before the last character.
    QString out(trimmed.front());
    for (qsizetype i = 0; i + 1 < trimmed.size(); ++i)
        if (trimmed[i] == u'-')
            out += trimmed[i + 1];
    return out;
}

QString matchEntryName(const std::vector<QString>& playerLines, int playersPerTeam)
{
    if (playerLines.empty())
        return {};
    if (playersPerTeam <= 1)
        return playerLines.front();
    QStringList names;
    for (const QString& line : playerLines)
        names << LeadingNamePart(line);
    return names.join(u'-');
}

QStringList roundItems(int startRound, int numberOfRounds, int scoredRounds)
{
    QStringList items;
    // Start 2, 4 rounds and 3 scored give 'Rnd 2' and 'Rnd 3'; fewer scored rounds than the start
    // give none.
    for (int r = startRound; r < startRound + numberOfRounds && r <= scoredRounds; ++r)
        items << QStringLiteral("Rnd %1").arg(r);
    return items;
}

std::vector<int> roundsToRun(const QString& chosenItem, int chosenIndex, int startRound, int finishedRounds)
{
    std::vector<int> rounds;
    // chosenIndex is an offset from startRound, in roundItems' order; a negative one gives no
    // rounds.
    if (chosenItem == allRoundsItem()) {
        for (int r = 0; r < finishedRounds; ++r)
            rounds.push_back(startRound + r);
    } else if (chosenIndex >= 0) {
        rounds.push_back(startRound + chosenIndex);
    }
    return rounds;
}

std::optional<std::vector<AllPlayNode>> allPlayAll(const std::vector<AllPlayEntry>& entries,
                                                   const std::vector<int>& rounds, int currencyPerPoint,
                                                   const PairBetsFn& pairBets, const std::function<void()>& between)
{
    const int n = static_cast<int>(entries.size());
    const bool severalRounds = rounds.size() > 1;
    // Results of the one-round run, kept to be mirrored: results[i * n + j] is (i, j).
    std::vector<std::optional<BetResult>> computed(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    std::vector<AllPlayNode> nodes;
    for (int i = 0; i < n; ++i) {
        if (between)
            between();
        AllPlayNode node;
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            for (int round : rounds) {
                BetResult result;
                // Row j finished earlier and stored computed[j * n + i], since a failed pair
                // returns at once. With several rounds nothing is mirrored: each ordered pair
                // costs one pairBets call per round.
                if (j < i && !severalRounds) {
                    result = mirrored(*computed[static_cast<std::size_t>(j * n + i)]);
                } else {
                    const auto bets = pairBets(i, j, round);
                    if (!bets)
                        return std::nullopt;
                    result = *bets;
                    computed[static_cast<std::size_t>(i * n + j)] = result;
                }
                // E.g. 'R2-Smith (1)' with several rounds and 'Smith (1)' with one.
                const QString prefix = severalRounds ? QStringLiteral("R%1-").arg(round) : QString();
                node.children.emplace_back(prefix + entries[static_cast<std::size_t>(j)].text
                                               + QStringLiteral(" (%1)").arg(result.count),
                                           result.text);
                node.totbets += result.count;
            }
        }
        node.text = entries[static_cast<std::size_t>(i)].text + QStringLiteral(" (%1)").arg(node.totbets);
        // A total of -3 at 2 per point shows '$-6'; a multiplier of 1 shows no amount.
        if (currencyPerPoint > 1)
            node.text += QStringLiteral("    $") + QString::number(node.totbets * currencyPerPoint);
        // Before every earlier node with a smaller total.
        auto at = std::find_if(nodes.begin(), nodes.end(),
                               [&](const AllPlayNode& earlier) { return earlier.totbets < node.totbets; });
        // Totals 3, 5, 3 end as 5, 3, 3, with the later 3 after the earlier one because an equal
        // total is not smaller.
        nodes.insert(at, std::move(node));
    }
    return nodes;
}

HoleColours holeColours(BetKind kind, const MatchBets& bets, const HoleScores& one, const HoleScores& two)
{
    HoleColours colours;
    for (std::size_t h = 0; h < 18; ++h) {
        if (isInvestment(kind)) {
            // Investment kinds colour from the per-hole bets, not from scores: -1 marks side one's
            // cell and 1 marks side two's.
            const int result = h < 9 ? bets.front[h] : bets.back[h - 9];
            if (result == -1)
                colours.one[h] = fellColour();
            else if (result == 1)
                colours.two[h] = fellColour();
            continue;
        }
        // A hole missing either score stays uncoloured. The lower score gets green, and a tie
        // colours neither side.
        if (!one[h] || !two[h])
            continue;
        if (*one[h] < *two[h])
            colours.one[h] = moneyGreen();
        else if (*two[h] < *one[h])
            colours.two[h] = moneyGreen();
    }
    return colours;
}

} // namespace pinvale::results
