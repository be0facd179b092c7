// Hand-written rankings: every file of tests/scoring/golden/ranking holds the options and the rows of one game as
// the score-row source returns them, and the standing worked out by hand. The format (one item per line, "#"
// starts a comment):
//
//     option code 0 | team yes | ppt 2 | tie none|all|last | paid 3 | par yes | hdcp yes
//     row <team> <position> <player id> <name> <handicap|-> <ch_tot> <total|-> <key,key,...|->
//     removed <team or player id>
//     rounds <team or player id> <r1,r2,...>            (- for a round without a total)
//     expect <team> <place> <removed 0|1> <player ids,...> <rtot r1,...,r6>|<place text>
//     pay purse 1000 | places 3 | pct 50,30,20 | base 20 | basepay all|notplacing | currency none|truncate|round
//     money <team> <entry cents> <player cents>         (one per entry, in ranked order, after a "pay" line)
//     undistributed <cents>
//
// Names carry no blanks; the place text runs from the "|" to the end of the line.
#include "scoring/results/Payout.h"
#include "scoring/results/Ranking.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;

namespace {

// Reads each .txt file in the golden directory into a GoldenCase holding the ranking input, the
// options, the expected standing and, optionally, a pay setup. It then calls rank and compares
// every resulting entry, in order, with the expected entry field by field. When the file has a pay
// line, pay runs on the ranked entries, and each entry's amounts and the undistributed remainder
// are checked. readCase reads line by line and stops at the first line it cannot use, leaving a
// message in problem, which the test asserts is empty. optionalInt and optionalInts treat "-" as
// no value.
std::optional<int> optionalInt(const QString& text)
{
    if (text == QLatin1String("-"))
        return std::nullopt;
    return text.toInt();
}

// A lone "-" yields an empty list, not one empty value. Otherwise each comma-separated part is
// parsed on its own, so "70,-,72" gives 70, no value, 72. A part that is not a number reads as 0,
// as QString::toInt does.
std::vector<std::optional<int>> optionalInts(const QString& text)
{
    std::vector<std::optional<int>> out;
    if (text == QLatin1String("-"))
        return out;
    for (const QString& part : text.split(u','))
        out.push_back(optionalInt(part));
    return out;
}

// rtot always holds six rounds. Rounds the file leaves out or marks "-" become DNF_MARK, and text
// is everything after the "|" of the expect line.
struct Expected
{
    int team = 0, place = 0;
    bool removed = false;
    std::vector<int> pids;
    std::array<int, 6> rtot{};
    QString text;
};

// Amounts are in cents, one record per ranked entry.
struct ExpectedMoney
{
    int team = 0;
    qint64 entry = 0, player = 0;
};

// When a pay line leaves basePay or conversion unset, AllFinishers and Cents apply. An empty game
// means the file checks no money.
struct GoldenCase
{
    RankingInput input;
    RankingOptions options;
    std::vector<Expected> expected;
    std::optional<PayGame> game;
    BasePayChoice basePay = BasePayChoice::AllFinishers;
    CurrencyConversion conversion = CurrencyConversion::Cents;
    std::vector<ExpectedMoney> money;
    std::optional<qint64> undistributed;
};

// "pay purse 1000 | places 3 | pct 50,30,20 | base 20 | basepay all | currency none"
bool readPay(const QString& line, GoldenCase& golden)
{
    PayGame game;
    // mid(4) skips "pay ". Each "|"-separated item is a key and a value, and kv.value(1) gives an
    // empty string when the value is missing.
    for (const QString& item : line.mid(4).split(u'|')) {
        const QStringList kv = item.trimmed().split(u' ');
        const QString& key = kv[0];
        const QString value = kv.value(1);
        if (key == QLatin1String("purse"))
            game.purse = value.toInt();
        else if (key == QLatin1String("places"))
            game.places = value.toInt();
        else if (key == QLatin1String("base"))
            game.basePay = value.toInt();
        else if (key == QLatin1String("pct")) {
            const QStringList parts = value.split(u',');
            // Percentages beyond kPayPlaceCount are ignored. Places with no percentage keep
            // whatever PayGame starts them at.
            for (int k = 0; k < parts.size() && k < kPayPlaceCount; ++k)
                game.percent[std::size_t(k)] = parts[k].toDouble();
        } else if (key == QLatin1String("basepay"))
            golden.basePay = value == QLatin1String("notplacing") ? BasePayChoice::OnlyThoseNotPlacing
                                                                  : BasePayChoice::AllFinishers;
        else if (key == QLatin1String("currency"))
            golden.conversion = value == QLatin1String("truncate") ? CurrencyConversion::TruncateUnits
                                : value == QLatin1String("round")  ? CurrencyConversion::RoundUnits
                                                                   : CurrencyConversion::Cents;
        else
            return false;
    }
    golden.game = game;
    return true;
}

GoldenCase readCase(const QString& path, QString& problem)
{
    GoldenCase golden;
    QFile file(path);
    // The case comes back empty, with problem set, so the test fails on the message rather than on
    // a mismatch.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problem = QStringLiteral("cannot open");
        return golden;
    }
    QTextStream in(&file);
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString raw = in.readLine();
        ++lineNo;
        const QString line = raw.trimmed();
        // Blank lines and "#" comments are skipped after trimming.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(QLatin1String("expect "))) {
            // The expect branch works on the untrimmed line so the place text after "|" keeps its
            // exact spaces. simplified() collapses the runs of blanks between the fields.
            const qsizetype bar = raw.indexOf(u'|');
            const QStringList f = raw.left(bar).simplified().split(u' ');
            // Rejects a line without "|" or one that does not split into the keyword plus five
            // fields.
            if (bar < 0 || f.size() != 6) {
                problem = QStringLiteral("line %1: expect needs 5 fields and a place text").arg(lineNo);
                return golden;
            }
            Expected e;
            e.team = f[1].toInt();
            e.place = f[2].toInt();
            e.removed = f[3] == QLatin1String("1");
            for (const QString& p : f[4].split(u','))
                e.pids.push_back(p.toInt());
            const auto totals = optionalInts(f[5]);
            for (std::size_t r = 0; r < 6; ++r)
                e.rtot[r] = r < totals.size() && totals[r] ? *totals[r] : DNF_MARK;
            e.text = raw.mid(bar + 1);
            golden.expected.push_back(e);
            continue;
        }
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        if (f[0] == QLatin1String("option")) {
            // mid(7) skips "option ". Items are parsed like pay items, and an unknown key stops
            // the file.
            for (const QString& item : line.mid(7).split(u'|')) {
                const QStringList kv = item.trimmed().split(u' ');
                const QString& key = kv[0];
                const QString value = kv.value(1);
                if (key == QLatin1String("code"))
                    golden.options.code = value.toInt();
                else if (key == QLatin1String("team"))
                    golden.options.teamGame = value == QLatin1String("yes");
                else if (key == QLatin1String("ppt"))
                    golden.options.playersPerTeam = value.toInt();
                else if (key == QLatin1String("tie"))
                    golden.options.tieRule = value == QLatin1String("all")    ? TieRule::AllTies
                                             : value == QLatin1String("last") ? TieRule::LastPlaceTie
                                                                              : TieRule::None;
                else if (key == QLatin1String("paid"))
                    golden.options.paidPlaces = value.toInt();
                else if (key == QLatin1String("par"))
                    golden.options.parRelative = value == QLatin1String("yes");
                else if (key == QLatin1String("hdcp"))
                    golden.options.showHandicaps = value == QLatin1String("yes");
                else {
                    problem = QStringLiteral("line %1: unknown option %2").arg(lineNo).arg(key);
                    return golden;
                }
            }
        } else if (f[0] == QLatin1String("row") && f.size() == 9) {
            RankingRow row;
            row.team = f[1].toInt();
            row.position = f[2].toInt();
            row.playerId = f[3].toInt();
            row.name = f[4];
            row.handicap = optionalInt(f[5]);
            row.chTot = f[6].toInt();
            row.total = optionalInt(f[7]);
            // The last field is the comma-separated keys, or "-" for none.
            row.cardOff = optionalInts(f[8]);
            golden.input.rows.push_back(row);
        } else if (f[0] == QLatin1String("pay")) {
            if (!readPay(line, golden)) {
                problem = QStringLiteral("line %1: unknown pay item").arg(lineNo);
                return golden;
            }
        } else if (f[0] == QLatin1String("money") && f.size() == 4) {
            golden.money.push_back({f[1].toInt(), f[2].toLongLong(), f[3].toLongLong()});
        } else if (f[0] == QLatin1String("undistributed") && f.size() == 2) {
            golden.undistributed = f[1].toLongLong();
        } else if (f[0] == QLatin1String("removed") && f.size() == 2) {
            golden.input.removed.push_back(f[1].toInt());
        } else if (f[0] == QLatin1String("rounds") && f.size() == 3) {
            // Rounds not listed keep no total.
            RoundTotals totals{};
            const auto values = optionalInts(f[2]);
            for (std::size_t r = 0; r < values.size() && r < 6; ++r)
                totals[r] = values[r];
            golden.input.roundTotals.emplace_back(f[1].toInt(), totals);
        } else {
            problem = QStringLiteral("line %1 not understood: %2").arg(lineNo).arg(line);
            return golden;
        }
    }
    return golden;
}

TEST(GoldenRanking, EveryHandWrittenStandingIsReproduced)
{
    // The directory comes from a macro that the build defines. Files run in name order.
    const QDir dir(QStringLiteral(PINVALE_RANKING_GOLDEN_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // Fails outright when the directory holds no .txt files, so a wrong path cannot pass silently.
    ASSERT_FALSE(files.isEmpty()) << dir.path().toStdString();
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QString problem;
        const GoldenCase golden = readCase(dir.filePath(name), problem);
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        std::vector<TTObj> entries = rank(golden.input, golden.options);
        // Asserted rather than expected, so the loop below never indexes past either list.
        ASSERT_EQ(entries.size(), golden.expected.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The trace shows the 1-based rank of the failing entry.
            SCOPED_TRACE(i + 1);
            const TTObj& got = entries[i];
            const Expected& want = golden.expected[i];
            EXPECT_EQ(got.team_no, want.team);
            EXPECT_EQ(got.place, want.place);
            EXPECT_EQ(got.rmvd, want.removed);
            EXPECT_EQ(got.pid, want.pids);
            EXPECT_EQ(got.rtot, want.rtot);
            EXPECT_EQ(got.placestr, want.text);
        }
        if (!golden.game)
            continue;
        // The amounts are read back from the ranked entries after pay returns. A file with a pay
        // line must list one money line per entry, in ranked order.
        const PayOutcome paid = pay(entries, *golden.game, golden.basePay, golden.conversion);
        ASSERT_EQ(golden.money.size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(entries[i].team_no, golden.money[i].team);
            EXPECT_EQ(entries[i].tamount, golden.money[i].entry);
            EXPECT_EQ(entries[i].pamount, golden.money[i].player);
        }
        if (golden.undistributed) {
            // The expected cents are wrapped in Fraction so they compare with the outcome's
            // undistributed amount.
            EXPECT_EQ(paid.undistributed, Fraction(*golden.undistributed));
        }
    }
}

} // namespace
