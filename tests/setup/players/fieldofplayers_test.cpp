/*
 * Tests the pure helpers behind the Field of Players listing and export. They cover the fixed
 * heading and title texts, and the flight or team mark beside a row. They also cover how rows are
 * cut into print columns, and the quoted CSV line written for each player, which must parse back
 * through the shared csv reader.
 */
#include "setup/players/FieldOfPlayers.h"

#include <gtest/gtest.h>

namespace pinvale::players {

TEST(FieldOfPlayers, Texts)
{
    EXPECT_EQ(fieldIndexHeading(0), "HDCP Index");
    EXPECT_EQ(fieldIndexHeading(1), "Tourn Index");
    EXPECT_EQ(fieldIndexHeading(2), "League Index");
    EXPECT_EQ(fieldTitle(true), "Field of Players (before team draw)");
    EXPECT_EQ(fieldTitle(false), "Field of Players");
    EXPECT_EQ(fieldEventLine("Club Open", "7/4/2026"), "Club Open -- 7/4/2026");
    EXPECT_EQ(fieldTeamSizeLine(1), "Individual Event");
    EXPECT_EQ(fieldTeamSizeLine(4), "4 players per team");
}

TEST(FieldOfPlayers, MarkOnFirstPlayersOnly)
{
    struct Case {
        FieldRow row;
        bool flights, teams;
        const char* mark;
    };
    // A mark shows only on a first player. Team games show "*", flights alone show the flight
    // letter, and the mark is empty when neither is in play.
    const Case cases[] = {
        {{"A", "", "", "B", true}, true, false, "B"},  {{"A", "", "", "X", true}, true, true, "*"},
        {{"A", "", "", "B", false}, true, true, ""},   {{"A", "", "", "", true}, false, true, "*"},
        {{"A", "", "", "B", true}, false, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fieldMark(c.row, c.flights, c.teams), c.mark) << c.row.flight.toStdString() << c.flights << c.teams;
}

// No team is split over two columns and no column passes its limit, for one, four and five players per team.
TEST(FieldOfPlayers, ColumnsNeverSplitATeam)
{
    for (int ppt : {1, 4, 5, 6}) {
        std::vector<FieldRow> rows;
        for (int i = 0; i < 200; ++i)
            rows.push_back({QString::number(i), "", "", "", i % ppt == 0});
        const auto starts = fieldColumnStarts(rows, ppt);
        ASSERT_FALSE(starts.empty());
        EXPECT_EQ(starts[0], 0u);
        for (std::size_t k = 0; k < starts.size(); ++k) {
            // Each column must start on a team's first player.
            EXPECT_TRUE(rows[starts[k]].firstPlayer) << ppt;
            const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : rows.size();
            EXPECT_LE(int(end - starts[k]), fieldRowsPerColumn(ppt)) << ppt;
            if (k + 1 < starts.size()) {
                // A column may close early only when the next team would not fit, give or take two
                // rows.
                EXPECT_GT(int(end - starts[k]) + ppt, fieldRowsPerColumn(ppt) - 2) << "column " << k << " breaks early";
            }
        }
    }
    EXPECT_EQ(fieldRowsPerColumn(5), 35);
    EXPECT_EQ(fieldRowsPerColumn(6), 32);
    // An empty list gives no column starts at all.
    EXPECT_TRUE(fieldColumnStarts({}, 2).empty());
}

TEST(FieldOfPlayers, ExportLines)
{
    struct Case {
        int team;
        const char* name;
        std::optional<double> index;
        const char* member;
        const char* line;
    };
    // Each line holds the team, last name, first name, index and member number, every field
    // quoted, with CRLF at the end. The index is right-aligned to width 8 with two decimals, a
    // missing index is empty, and inner quotes are doubled. A field starting with = or - gets a
    // leading apostrophe. A name with no comma is all first name, and the split falls at the last
    // comma.
    const Case cases[] = {
        {3, "Smith, John", 12.3, "555", "\"3\",\"Smith\",\"John\",\"   12.30\",\"555\"\r\n"},
        {3, "Smith,John", -1.2, "", "\"3\",\"Smith\",\"John\",\"   -1.20\",\"\"\r\n"},
        {4, "Cher", std::nullopt, "", "\"4\",\"\",\"Cher\",\"\",\"\"\r\n"},
        {5, "O\"Brien, Pat", 0, "12", "\"5\",\"O\"\"Brien\",\"Pat\",\"    0.00\",\"12\"\r\n"},
        {6, "=cmd, Al", 9.1, "-7", "\"6\",\"'=cmd\",\"Al\",\"    9.10\",\"'-7\"\r\n"},
        // the last name of the import's "Evans, Jr." goes back as it came
        {7, "Evans, Jr., William", 5, "", "\"7\",\"Evans, Jr.\",\"William\",\"    5.00\",\"\"\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fieldExportLine(c.team, c.name, c.index, c.member), QByteArray(c.line)) << c.name;
}

// What is exported comes back through the shared reader exactly.
TEST(FieldOfPlayers, ExportReadsBackThroughTheSharedReader)
{
    // The names include a leading =, + and -, an embedded quote, no comma, and two commas, so both
    // quoting and splitting are exercised.
    const QStringList names{"Smith, John", "=cmd, Al", "O\"Brien, Pat", "+x, -y", "Cher", "Evans, Jr., William"};
    QByteArray file;
    for (int i = 0; i < names.size(); ++i)
        file += fieldExportLine(i + 1, names[i], 1.5, "");
    const csv::ReadResult read = csv::parse(file);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(read.records.size(), std::size_t(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        const SplitName split = splitPlayerName(names[i]);
        EXPECT_EQ(read.records[i].field(1), split.last);
        EXPECT_EQ(read.records[i].field(2), split.first);
    }
}

} // namespace pinvale::players
