// The round-robin and Calloway tools on small fixtures: their lines, and errors that name what is wrong.
#include "tests/tools/ToolRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace pinvale::test {

namespace {

// One run that must fail: its arguments and text its error output must contain.
struct ErrorCase
{
    QStringList arguments;
    const char* says;
};

// Each case must exit with 1, name its fault on standard error and print no line, not even the
// header.
void expectErrors(const QString& tool, const std::vector<ErrorCase>& cases)
{
    for (const ErrorCase& c : cases) {
        const ToolRun run = runTool(tool, c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.says << ": " << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.says)) << run.errors.toStdString();
        EXPECT_TRUE(run.lines.isEmpty());
    }
}

} // namespace

TEST(RoundRobinTool, EveryTeamOfAGroupMeetsEveryOtherOnceAndByesShow)
{
    // Twelve teams in groups of eight: a whole group of 8 and a group of 4 whose teams have byes.
    const ToolRun run = runTool(PINVALE_TOOL_roundrobin_dump, {"8", "12", "--wave", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_FALSE(run.lines.isEmpty());
    EXPECT_EQ(run.lines[0], "round,group,team a,team b,slot");
    std::set<std::pair<int, int>> met;
    std::map<int, int> byes; // team -> rounds without a match
    int rounds = 0;
    for (const QString& line : run.lines.mid(1)) {
        const QStringList f = line.split(',');
        ASSERT_EQ(f.size(), 5) << line.toStdString();
        rounds = std::max(rounds, f[0].toInt());
        // An empty team b marks a bye, which has no slot either.
        if (f[3].isEmpty()) {
            ++byes[f[2].toInt()];
            EXPECT_TRUE(f[4].isEmpty());
            continue;
        }
        const int a = f[2].toInt(), b = f[3].toInt();
        EXPECT_EQ(f[1].toInt(), a <= 8 ? 1 : 2);
        // Storing the pair smallest first makes 3 against 5 and 5 against 3 the same meeting;
        // insert gives false on a repeat.
        EXPECT_TRUE(met.insert({std::min(a, b), std::max(a, b)}).second) << "teams " << a << " and " << b << " meet twice";
        EXPECT_FALSE(f[4].isEmpty()) << "a match has its start";
    }
    // Group 1 (teams 1 to 8) needs 7 rounds; group 2 needs only 3, so each of its teams has a bye
    // in the other 4.
    EXPECT_EQ(rounds, 7);
    // 8 × 7 / 2 = 28 pairs in group 1 and 4 × 3 / 2 = 6 in group 2.
    EXPECT_EQ(met.size(), 28u + 6u) << "all pairs of the group of eight and of the group of four";
    for (int team = 9; team <= 12; ++team)
        EXPECT_EQ(byes[team], 4) << team;
    // byes gains an entry only on a bye line.
    EXPECT_EQ(byes.count(1), 0u);

    // Each message names the value or rule at fault, down to --grp1 needing a multiple of the
    // group size between 6 and the team count.
    expectErrors(PINVALE_TOOL_roundrobin_dump, {{{"8"}, "usage"},
                                                 {{"7", "12"}, "not 6, 8 or 10"},
                                                 {{"8", "x"}, "\"x\""},
                                                 {{"8", "12", "--wave", "3"}, "wave \"3\""},
                                                 {{"6", "12", "--grp1", "6"}, "--grp1 needs --wave 2"},
                                                 {{"6", "24", "--wave", "2", "--grp1", "7"}, "multiple of 6"},
                                                 {{"6", "24", "--wave", "2", "--grp1", "30"}, "from 6 to 24"}});
}

// The nine (1: holes 1-9, 2: holes 10-18) of each round's matches of each group, from lines "round,group,a,b,slot".
std::map<std::pair<int, int>, std::set<int>> ninesPerRoundAndGroup(const QStringList& lines)
{
    std::map<std::pair<int, int>, std::set<int>> nines;
    for (const QString& line : lines.mid(1)) {
        const QStringList f = line.split(',');
        // Byes and matches without a slot are skipped; a slot's text before any '-' is its
        // starting hole, so 12 puts the match on nine 2.
        if (f.size() == 5 && !f[3].isEmpty() && !f[4].isEmpty())
            nines[{f[0].toInt(), f[1].toInt()}].insert(f[4].section('-', 0, 0).toInt() >= 10 ? 2 : 1);
    }
    return nines;
}

TEST(RoundRobinTool, TwoWavesTakeWholeGroupsAsTheTeeSheetDoes)
{
    struct Case
    {
        QStringList arguments;
        std::map<int, int> firstRoundNine; // group -> nine of its first round
    };
    const Case cases[] = {
        // One group: the tee sheet's default keeps it whole in the first wave.
        {{"6", "6", "--wave", "2"}, {{1, 1}}},
        // Three groups: the first wave takes the odd group as well.
        {{"6", "18", "--wave", "2"}, {{1, 1}, {2, 1}, {3, 2}}},
        {{"6", "18", "--wave", "2", "--grp1", "6"}, {{1, 1}, {2, 2}, {3, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun run = runTool(PINVALE_TOOL_roundrobin_dump, c.arguments);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        auto nines = ninesPerRoundAndGroup(run.lines);
        // A round's matches of one group must all start on one nine: a wave takes whole groups.
        for (const auto& [roundGroup, used] : nines)
            EXPECT_EQ(used.size(), 1u) << "round " << roundGroup.first << ", group " << roundGroup.second
                                       << " is split between the nines";
        // operator[] gives an empty set to a group with no slotted match in round 1, which fails
        // the comparison.
        for (const auto& [group, nine] : c.firstRoundNine)
            EXPECT_EQ(nines[std::make_pair(1, group)], (std::set<int>{nine})) << "group " << group;
    }
}

TEST(RoundRobinTool, MatchesBeyondTheShotgunsSlotsHaveNoSlot)
{
    // 76 teams in groups of six make more matches than there are slots; the run still succeeds and
    // reports the count on standard error.
    const ToolRun run = runTool(PINVALE_TOOL_roundrobin_dump, {"6", "76"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    int withoutSlot = 0;
    for (const QString& line : run.lines.mid(1)) {
        const QStringList f = line.split(',');
        ASSERT_EQ(f.size(), 5) << line.toStdString();
        if (!f[3].isEmpty() && f[4].isEmpty())
            ++withoutSlot;
        EXPECT_FALSE(f[4].contains(':')) << "a slot is a hole, never a time: " << line.toStdString();
    }
    EXPECT_GT(withoutSlot, 0);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("%1 matches have no slot").arg(withoutSlot)))
        << run.errors.toStdString();
}

TEST(CallowayTool, HandicapAndAdjustedScorePerLine)
{
    QTemporaryDir folder;
    const QString pars = "4,4,3,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4";
    // A file that cannot be opened fails the test, but its path is still returned.
    const auto write = [&](const QString& name, const QString& text) {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    };
    // 18 pars (G 72: 2); a 9 on the par-3 third (3); the 12th hole not played (no handicap); a par of 0 and an
    // empty par: not known, so no handicap, while the other lines are still given.
    QString zeroPar = pars, emptyPar = pars;
    // The first par becomes 0 in zeroPar and empty in emptyPar, which keeps its 18 fields.
    zeroPar.replace(0, 1, "0");
    emptyPar.remove(0, 1);
    const QString cards = write("cards.csv", pars + "," + pars + "\n\n" + "4,4,9,5,4,4,3,5,4,4,4,3,5,4,4,3,5,4," + pars +
                                                 "\n" + "4,4,3,5,4,4,3,5,4,4,4,,5,4,4,3,5,4," + pars + "\n" + pars +
                                                 "," + zeroPar + "\n" + pars + "," + emptyPar + "\n");
    const ToolRun run = runTool(PINVALE_TOOL_calloway_dump, {cards});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.lines, (QStringList{"line,gross,handicap,adjusted", "1,72,2,70", "3,78,3,75", "4,,,", "5,72,,",
                                      "6,72,,"}));

    // mid(4) and mid(2) drop the values that "x" replaces, so those lines keep 36 fields and fail
    // on the value itself.
    expectErrors(PINVALE_TOOL_calloway_dump,
                 {{{}, "usage"},
                  {{folder.filePath("none.csv")}, "none.csv"},
                  {{write("short.csv", pars + "\n")}, "line 1: 18 values"},
                  {{write("text.csv", "4,x," + pars.mid(4) + "," + pars + "\n")}, "hole 2 \"x\""},
                  {{write("parx.csv", pars + ",x," + pars.mid(2) + "\n")}, "par of hole 1 \"x\""}});
}

} // namespace pinvale::test
