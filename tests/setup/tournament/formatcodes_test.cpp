// Format lists and codes: the code a row stores, decoding it back, agreement with the database's format functions,
// and the points, quota and team handicap rules of the format rows.
#include "setup/tournament/FormatCodes.h"

#include "tests/support/SqlRows.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <vector>

using namespace pinvale;

namespace {

// One code a format list can produce: the team size, the position in formatList, and the hundreds
// digit the stored code carries.
struct ListCode
{
    int playersPerTeam;
    int index;
    int option;
};

// Every code a format list produces: each index with no option, P formats with schemes 1..4, Q formats with
// schemes 1..4 and the same as quota (5..8).
std::vector<ListCode> everyListCode()
{
    std::vector<ListCode> codes;
    for (int ppt = kMinTeamSize; ppt <= kMaxTeamSize; ++ppt)
        for (int index = 0; index < formatList(ppt).size(); ++index) {
            const FormatKind kind = formatKind(ppt, index);
            // The option bound is inclusive, so a plain format gets only option 0 and a quota
            // format gets nine codes.
            const int options = kind == FormatKind::Quota ? 8 : kind == FormatKind::Points ? 4 : 0;
            for (int option = 0; option <= options; ++option)
                codes.push_back({ppt, index, option});
        }
    return codes;
}

// Builds a row as the editor holds it before DecidePoints runs; pointsShown and quotaShown keep
// their FormatRowState defaults.
FormatRowState rowWith(int formatIndex, int pointsIndex = -1, bool quotaTicked = false)
{
    FormatRowState row;
    row.formatIndex = formatIndex;
    row.pointsIndex = pointsIndex;
    row.quotaTicked = quotaTicked;
    return row;
}

} // namespace

TEST(FormatLists, IndexTablesMatchTheCaptionsOfEveryTeamSize)
{
    // List lengths by team size, indexed by ppt - 1 over the sizes the loop covers.
    const int sizes[] = {5, 14, 20, 27, 31};
    for (int ppt = kMinTeamSize; ppt <= kMaxTeamSize; ++ppt) {
        SCOPED_TRACE(ppt);
        const QStringList& list = formatList(ppt);
        ASSERT_EQ(list.size(), sizes[ppt - 1]);
        EXPECT_EQ(list.last(), "Custom");
        EXPECT_EQ(customFormatIndex(ppt), list.size() - 1);
        // Custom's code is 1000 * ppt plus its index. For example, the two-player list has 14
        // entries, so Custom is 2000 + 13 = 2013.
        EXPECT_EQ(customFormatCode(ppt), 1000 * ppt + list.size() - 1);
        int teamScores = 0;
        for (int index = 0; index < list.size(); ++index) {
            SCOPED_TRACE(list[index].toStdString());
            const QString& name = list[index];
            // Each kind is checked against its caption: P captions end in "Net Points", Q captions
            // mention gross points, and plain captions mention no points.
            switch (formatKind(ppt, index)) {
            case FormatKind::Points: EXPECT_TRUE(name.endsWith("Net Points")); break;
            case FormatKind::Quota: EXPECT_TRUE(name.contains("Gross Points") || name.contains("Grs Points")); break;
            case FormatKind::Plain: EXPECT_FALSE(name.contains("Points")); break;
            }
            EXPECT_EQ(isTeamScoreFormat(ppt, index), name.startsWith("Team Score"));
            teamScores += isTeamScoreFormat(ppt, index);
            // Only Team Score Net, Team Score Net Points and, for teams of more than one, Custom
            // need a team handicap.
            const bool teamNet = name == "Team Score Net" || name == "Team Score Net Points"
                                 || (name == "Custom" && ppt > 1);
            EXPECT_EQ(needsTeamHandicap(ppt, index), teamNet);
        }
        // Single players have no Team Score formats, and every larger size has exactly four.
        EXPECT_EQ(teamScores, ppt == 1 ? 0 : 4);
    }
    // The kind comes from the index table, not the caption, because this Q caption lacks "/Quota".
    EXPECT_EQ(formatList(5)[25], "5 Ball Gross Points") << "no /Quota in the five-player list, still a Q format";
    EXPECT_EQ(formatKind(5, 25), FormatKind::Quota);
    // Team sizes 0 and 6, just outside the range, get empty lists.
    EXPECT_TRUE(formatList(0).isEmpty());
    EXPECT_TRUE(formatList(6).isEmpty());
    EXPECT_EQ(pointsSchemes(), QStringList({"  0, -1,-2,-4,-8, -12", "+1, -1,-2,-4,-8, -12", "+2,+1,-2,-4,-8,-12",
                                             "       Custom"}));
}

TEST(FormatCodes, EveryPointsAndQuotaChoiceRoundTrips)
{
    for (int ppt = kMinTeamSize; ppt <= kMaxTeamSize; ++ppt)
        for (int index = 0; index < formatList(ppt).size(); ++index) {
            const FormatKind kind = formatKind(ppt, index);
            if (kind == FormatKind::Plain)
                continue;
            for (int pointsIndex = 0; pointsIndex < kPointsSchemeCount; ++pointsIndex)
                for (const bool quota : {false, true}) {
                    SCOPED_TRACE(testing::Message() << ppt << " players, index " << index << ", scheme "
                                                    << pointsIndex << (quota ? ", quota" : ""));
                    // CalcFmt takes the scheme one-based, so pointsIndex 0 is passed as 1.
                    const int code = CalcFmt(1000 * ppt, index, pointsIndex + 1, quota);
                    const bool storedAsQuota = quota && kind == FormatKind::Quota;
                    // Worked code: two players, index 8, third scheme, quota gives 2000 + 8 + 300
                    // + 400 = 2708. The 400 is added only for a Q format, so a P format with quota
                    // requested stays between 100 and 400.
                    EXPECT_EQ(code, 1000 * ppt + index + 100 * (pointsIndex + 1) + (storedAsQuota ? 400 : 0));
                    const DecodedFormat decoded = decodeFormatCode(code, ppt);
                    EXPECT_EQ(decoded.row.formatIndex, index);
                    EXPECT_EQ(decoded.row.pointsIndex, pointsIndex);
                    EXPECT_EQ(decoded.row.quotaTicked, storedAsQuota);
                    EXPECT_TRUE(decoded.row.pointsShown);
                    EXPECT_EQ(decoded.row.quotaShown, kind == FormatKind::Quota);
                    // rowFormatCode on the decoded row must give back the same code, which closes
                    // the round trip.
                    EXPECT_EQ(rowFormatCode(ppt, decoded.row), code);
                }
        }
}

TEST(FormatCodes, PlainFormatsStoreNoOptionWhateverThePointsCombo)
{
    for (int ppt = kMinTeamSize; ppt <= kMaxTeamSize; ++ppt)
        for (int index = 0; index < formatList(ppt).size(); ++index) {
            if (isPointsOrQuota(ppt, index))
                continue;
            SCOPED_TRACE(testing::Message() << ppt << " players, index " << index);
            // A plain format drops both the scheme and the quota flag, so scheme 3 with quota
            // still gives just 1000 * ppt + index.
            EXPECT_EQ(CalcFmt(1000 * ppt, index, 3, true), 1000 * ppt + index);
            const DecodedFormat decoded = decodeFormatCode(1000 * ppt + index, ppt);
            EXPECT_EQ(decoded.row.formatIndex, index);
            EXPECT_EQ(decoded.option, 0);
            EXPECT_EQ(decoded.row.pointsIndex, -1);
            EXPECT_FALSE(decoded.row.pointsShown || decoded.row.quotaShown || decoded.row.quotaTicked);
        }
}

TEST(FormatCodes, StoredCodesDecodeAsTheEditorShowsThem)
{
    struct Case
    {
        const char* name;
        std::optional<int> code;
        int ppt;
        int formatIndex, option, pointsIndex;
        bool quota;
    };
    // 2708 is two players, index 8, option 7, which is quota scheme 3 (pointsIndex 2). 2512 has
    // option 5, quota scheme 1. 1999 and 999 are the no-format codes for two players and one. 1020
    // names index 20, past the five-entry one-player list, so it decodes as no format.
    const Case cases[] = {
        {"2 Ball Gross Points/Quota, third scheme, quota", 2708, 2, 8, 7, 2, true},
        {"Gross Points/Quota, first scheme", 1103, 1, 3, 1, 0, false},
        {"Net Points, custom scheme", 1402, 1, 2, 4, 3, false},
        {"no format chosen, two players", 1999, 2, -1, 0, -1, false},
        {"no format chosen, one player", 999, 1, -1, 0, -1, false},
        {"Team Score Grs Points/Quota as quota", 2512, 2, 12, 5, 0, true},
        {"points format stored without a scheme leaves the combo empty", 2007, 2, 7, 0, -1, false},
        {"index past the list", 1020, 1, -1, 0, -1, false},
        {"empty column", std::nullopt, 3, -1, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 2007 is a P format whose hundreds digit is 0, so its combo stays empty (pointsIndex -1);
        // a NULL column decodes like no format.
        const DecodedFormat decoded = decodeFormatCode(c.code, c.ppt);
        EXPECT_EQ(decoded.row.formatIndex, c.formatIndex);
        EXPECT_EQ(decoded.option, c.option);
        EXPECT_EQ(decoded.row.pointsIndex, c.pointsIndex);
        EXPECT_EQ(decoded.row.quotaTicked, c.quota);
    }
    EXPECT_EQ(noFormatCode(2), 1999);
    // A default FormatRowState has no format and saves as the no-format code of its team size.
    EXPECT_EQ(rowFormatCode(2, FormatRowState{}), 1999) << "a row with no format stores the no-format code";
    EXPECT_EQ(rowFormatCode(1, FormatRowState{}), 999);
}

TEST(FormatCodes, CalcFmtExamplesAndTeamSizesOutsideTheLists)
{
    // Worked: 2000 + 7 + 200 = 2207 for scheme 2, and 2000 + 12 + 100 + 400 = 2512 for scheme 1 as
    // quota; scheme 0 adds nothing.
    EXPECT_EQ(CalcFmt(2000, 10, 0, false), 2010);
    EXPECT_EQ(CalcFmt(2000, 7, 2, false), 2207);
    EXPECT_EQ(CalcFmt(2000, 12, 1, true), 2512);
    EXPECT_EQ(CalcFmt(2000, 8, 3, true), 2708);
    EXPECT_EQ(CalcFmt(1000, 3, 1, false), 1103);
    EXPECT_EQ(CalcFmt(1000, 2, 4, false), 1402);
    // Bases outside the five team sizes (6000, 0, -1000, 999) and 1500, which lies between them,
    // all return -1.
    for (const int np : {6000, 0, -1000, 1500, 999})
        EXPECT_EQ(CalcFmt(np, 2, 1, true), -1) << np;
}

TEST(FormatCodes, AgreeWithTheDatabaseFormatFunctionsOverEveryListCode)
{
    // Each list code goes through the database functions FORMAT_INDEX, FORMAT_OPTION and
    // TEAM_SCORE_KIND in one query against the one-row RDB$DATABASE table.
    test::TestDatabase db;
    for (const ListCode& c : everyListCode()) {
        // Options 5 to 8 are quota schemes 1 to 4, so the scheme passed is option - 4 with quota
        // set.
        const int scheme = c.option > 4 ? c.option - 4 : c.option;
        const int code = CalcFmt(1000 * c.playersPerTeam, c.index, scheme, c.option > 4);
        SCOPED_TRACE(code);
        // Checks that the code's hundreds digit is the option, for example 2708 % 1000 / 100 = 7.
        ASSERT_EQ(code % 1000 / 100, c.option);
        const QVariantMap r = test::row(db,
                                        QStringLiteral("SELECT FORMAT_INDEX(?) AS FI, FORMAT_OPTION(?) AS FO, "
                                                       "TEAM_SCORE_KIND(?) AS TK FROM RDB$DATABASE"),
                                        {code, code, code});
        const DecodedFormat decoded = decodeFormatCode(code, c.playersPerTeam);
        EXPECT_EQ(r.value("FI").toInt(), decoded.row.formatIndex);
        EXPECT_EQ(r.value("FO").toInt(), decoded.option);
        const QString& name = formatList(c.playersPerTeam)[c.index];
        // TEAM_SCORE_KIND must give 1, 2 and 3 for the three named team formats, 4 for any other
        // Team Score format and 0 for the rest.
        const int kind4 = name == "Team Score Gross"        ? 1
                          : name == "Team Score Net"        ? 2
                          : name == "Team Score Net Points" ? 3
                          : name.startsWith("Team Score")   ? 4
                                                            : 0;
        EXPECT_EQ(r.value("TK").toInt(), kind4) << name.toStdString();
        EXPECT_EQ(kind4 != 0, isTeamScoreFormat(c.playersPerTeam, c.index));
    }
}

TEST(FormatRows, DecidePointsShowsWhatTheFormatNeeds)
{
    struct Case
    {
        const char* name;
        int ppt;
        FormatRowState row;
        int dbde;
        bool offerQuota;
        FormatRowState expected;
    };
    // In these braces the fields read formatIndex, pointsIndex, pointsShown, quotaShown,
    // quotaTicked. A P or Q format with no scheme gets scheme 0. A Q format with quota offered
    // shows the box, ticked for dbde 7 and 5 and left unticked for dbde 1. A plain format or no
    // format clears the scheme and hides both controls.
    const Case cases[] = {
        {"points format gets the first scheme", 2, rowWith(7), 1, true, {7, 0, true, false, false}},
        {"points format keeps its scheme, never a quota box", 2, rowWith(7, 2, true), 7, true, {7, 2, true, false, false}},
        {"quota format stored as quota", 2, rowWith(8), 7, true, {8, 0, true, true, true}},
        {"quota format newly chosen starts unticked", 2, rowWith(8, 1, true), 1, true, {8, 1, true, true, false}},
        {"quota not offered", 3, rowWith(14, 1, true), 7, false, {14, 1, true, false, false}},
        {"plain format empties the points combo", 2, rowWith(10, 3, true), 7, true, {10, -1, false, false, false}},
        {"no format", 2, rowWith(-1, 3, true), 1, true, {-1, -1, false, false, false}},
        {"one player: index 2 is P", 1, rowWith(2), 1, true, {2, 0, true, false, false}},
        {"five players: index 4 is Q", 5, rowWith(4), 5, true, {4, 0, true, true, true}},
        {"five players: index 2 is plain", 5, rowWith(2, 0), 5, true, {2, -1, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FormatRowState got = DecidePoints(c.ppt, c.row, c.dbde, c.offerQuota);
        EXPECT_EQ(got.formatIndex, c.expected.formatIndex);
        EXPECT_EQ(got.pointsIndex, c.expected.pointsIndex);
        EXPECT_EQ(got.pointsShown, c.expected.pointsShown);
        EXPECT_EQ(got.quotaShown, c.expected.quotaShown);
        EXPECT_EQ(got.quotaTicked, c.expected.quotaTicked);
    }
}

TEST(FormatRows, TeamHandicapPanelAndQuotaBase)
{
    using Rows = std::array<FormatRowState, kFormatRowCount>;
    // Every other row keeps the default FormatRowState, which has no format.
    auto rowsWith = [](int row, FormatRowState state) {
        Rows rows;
        rows[row] = state;
        return rows;
    };
    const FormatRowState tickedQuota{8, 0, true, true, true};
    struct Case
    {
        const char* name;
        int ppt;
        Rows rows;
        bool panel;
        bool quotaBase;
    };
    // Position matters for Team Score Net: at row index 4 it shows the panel, but at index 5 alone
    // it does not. A shown, ticked quota box at index 5 does show the panel for two players.
    // One-player teams never get it, while quotaBaseShown needs some row whose quota box is both
    // shown and ticked, whatever the team size.
    const Case cases[] = {
        {"Team Score Net in row 5", 2, rowsWith(4, rowWith(10)), true, false},
        {"Team Score Net in row 6 alone", 2, rowsWith(5, rowWith(10)), false, false},
        {"Team Score Net Points, three players", 3, rowsWith(0, rowWith(17)), true, false},
        {"Custom, five players", 5, rowsWith(2, rowWith(30)), true, false},
        {"Custom, one player", 1, rowsWith(0, rowWith(4)), false, false},
        {"Team Score Gross", 4, rowsWith(0, rowWith(22)), false, false},
        {"ticked quota in row 6, two players", 2, rowsWith(5, tickedQuota), true, true},
        {"ticked quota, one player", 1, rowsWith(0, {3, 0, true, true, true}), false, true},
        {"ticked quota box hidden", 2, rowsWith(0, {8, 0, true, false, true}), false, false},
        {"unticked quota", 2, rowsWith(0, {8, 0, true, true, false}), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecideTeamHdcpPanel(c.ppt, c.rows), c.panel);
        EXPECT_EQ(quotaBaseShown(c.rows), c.quotaBase);
    }
}

TEST(QuotaBase, StoredValuesLoadAsTheirItemAndSaveAsTheNumberShown)
{
    // Item 0 plus items 1 to 10, which stand for stored values 31 to 40 (item k is 30 + k).
    EXPECT_EQ(quotaBaseItems().size(), 11);
    // Any stored value outside 31 to 40, NULL included, loads as item 0.
    const std::pair<std::optional<int>, int> loads[] = {{31, 1}, {36, 6}, {40, 10}, {0, 0},  {-4, 0},
                                                        {std::nullopt, 0}, {41, 0}, {30, 0}, {12, 0}};
    for (const auto& [stored, item] : loads)
        EXPECT_EQ(quotaBaseIndex(stored), item) << stored.value_or(-999);
    // Saving maps item 0 and out-of-range items such as -1 and 11 to 0.
    const std::pair<int, int> saves[] = {{0, 0}, {1, 31}, {10, 40}, {-1, 0}, {11, 0}};
    for (const auto& [item, stored] : saves)
        EXPECT_EQ(quotaBaseValue(item), stored) << item;
    EXPECT_TRUE(quotaInfoText().startsWith("Quota format awards points for gross scores per hole"));
    EXPECT_TRUE(quotaInfoText().endsWith("for scores to hover more closely around zero."));
}
