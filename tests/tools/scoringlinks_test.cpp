// scoring-links on the phones' team field: the groups of a round with their players and the path a phone opens,
// opening and closing the round to phones, and its errors.
#include "scoring/phones/PhoneKeys.h"
#include "tests/scoring/phones/PhoneField.h"
#include "tests/tools/ToolRun.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace pinvale::test {

// Each run acts on the same database file and leaves the next run its state: listed closed,
// opened, listed again, closed, then reopened. Reordering the steps changes what each check
// expects.
TEST(ScoringLinksTool, ListsEveryGroupWithItsPlayersAndOpensAndClosesTheRound)
{
    TestDatabase db;
    QString error;
    ASSERT_TRUE(phone_field::buildTeamField(db, &error, 12)) << error.toStdString();
    const QString file = db.file();
    const QString day = phone_field::kPf.toString(Qt::ISODate);
    // The tool opens the file itself from its path, so the test's own connection is closed first.
    db.close();

    // Twelve members in three groups of four, in the tool's "id:name" form joined by ";", one
    // string per expected line in order.
    const QStringList players{"1:Member 1;2:Member 2;3:Member 3;4:Member 4",
                              "5:Member 5;6:Member 6;7:Member 7;8:Member 8",
                              "9:Member 9;10:Member 10;11:Member 11;12:Member 12"};
    // Splits each line on commas into start, players and path, and returns the paths in line order
    // so later runs can compare keys. An open round needs "/s/" and 32 lowercase hex digits; a
    // closed one needs an empty path. It stops at the first line without three fields.
    const auto check = [&](const ToolRun& run, bool open) -> QStringList {
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.lines.size(), players.size()) << run.lines.join('\n').toStdString();
        QStringList paths;
        // Bounding by the shorter list keeps indexing in range when the line count already failed
        // above.
        for (qsizetype i = 0; i < std::min(run.lines.size(), players.size()); ++i) {
            const QStringList fields = run.lines[i].split(u',');
            EXPECT_EQ(fields.size(), 3) << run.lines[i].toStdString();
            if (fields.size() != 3)
                return paths;
            EXPECT_FALSE(fields[0].isEmpty()) << "the start";
            EXPECT_EQ(fields[1], players[i]);
            if (open)
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^/s/[0-9a-f]{32}$")).match(fields[2]).hasMatch())
                    << fields[2].toStdString();
            else
                EXPECT_TRUE(fields[2].isEmpty()) << fields[2].toStdString();
            paths << fields[2];
        }
        return paths;
    };

    // Before any opening, round 1 has no keys, so every path is empty.
    check(runTool(PINVALE_TOOL_scoring_links, {file, day, "1", "1"}), false);
    const QStringList opened = check(runTool(PINVALE_TOOL_scoring_links, {file, day, "1", "1", "--open"}), true);
    // As many distinct paths as groups: no two groups share a key.
    EXPECT_EQ(QSet<QString>(opened.begin(), opened.end()).size(), opened.size()) << "a key per group";
    // Listed again, and by the tournament's title: the same keys.
    EXPECT_EQ(check(runTool(PINVALE_TOOL_scoring_links, {file, day, "Bench Open", "1"}), true), opened);
    // Round 2 was never opened, so it lists closed while round 1 stays open.
    check(runTool(PINVALE_TOOL_scoring_links, {file, day, "1", "2"}), false);

    check(runTool(PINVALE_TOOL_scoring_links, {file, day, "1", "1", "--close"}), false);
    {
        // After closing, each old key is looked up directly; mid(3) drops "/s/". value_or turns a
        // failed lookup into "not found" too, so the check only asserts that no group answers to
        // the key.
        TDM after;
        ASSERT_TRUE(after.open(file, "SYSDBA", QString()));
        scoring::PhoneKeys keys(after);
        for (const QString& path : opened)
            EXPECT_FALSE(keys.find(path.mid(3)).value_or(std::optional<scoring::KeyedGroup>{}).has_value())
                << "revoked: " << path.toStdString();
    }
    // A reopened round must hand out keys unlike any issued before the close.
    const QStringList reopened = check(runTool(PINVALE_TOOL_scoring_links, {file, day, "1", "1", "--open"}), true);
    for (const QString& path : reopened)
        EXPECT_FALSE(opened.contains(path)) << "a reopened round has new keys";

    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char* says;
    };
    // Every case must give its exit code, put its text on the error stream and print nothing. The
    // empty text of the missing-file case is contained in any string, so that case checks only the
    // exit code.
    for (const Case& c : {Case{{file, day, "1"}, 1, "usage"},
                          Case{{file, day, "1", "1", "--opne"}, 1, "usage"},
                          Case{{file, "6/7/2024", "1", "1"}, 1, "not yyyy-mm-dd"},
                          Case{{file, day, "1", "7"}, 1, "round \"7\""},
                          Case{{file, day, "1", "x"}, 1, "round \"x\""},
                          Case{{file, day, "1", "3", "--open"}, 2, "no round 3"},
                          Case{{file, day, "No Such Open", "1"}, 1, "No Such Open"},
                          Case{{file + ".missing", day, "1", "1"}, 2, ""}}) {
        const ToolRun run = runTool(PINVALE_TOOL_scoring_links, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString() << ": " << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromLatin1(c.says))) << run.errors.toStdString();
        EXPECT_TRUE(run.lines.isEmpty()) << run.lines.join('\n').toStdString();
    }
}

} // namespace pinvale::test
