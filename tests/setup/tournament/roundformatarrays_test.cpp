// The main event's per-round format flags, rebuilt from its stored codes and the per-hole codes of Custom rounds.
#include "setup/tournament/RoundFormatArrays.h"

#include "core/database/Domain.h"
#include "tests/support/SqlRows.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::test;

namespace {

const QDate kDate(2026, 5, 2);
constexpr int kNumber = 1;

class RoundFormatArrays : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fields.plyfld = kDate;
        fields.plyfldno = kNumber;
        // Values left by a previous tournament, all of which a rebuild must replace.
        for (auto& round : fields.round_format)
            round.fill(false);
        for (auto& nines : fields.round_format_nines)
            nines.fill(true);
        fields.round_format_custom.fill(true);
    }

    void storeMainEvent(int ppt, int rounds, const std::vector<int>& codes)
    {
        QStringList columns{"PLYFLD", "PLYFLDNO", "TOURN_NO", "PLYERS_PER_TM", "NO_ROUNDS"};
        QVariantList values{kDate, kNumber, 0, ppt, rounds};
        for (std::size_t r = 0; r < codes.size(); ++r) {
            columns << roundFormatColumn(int(r) + 1);
            values << codes[r];
        }
        ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO EVENT (%1) VALUES (%2)")
                                .arg(columns.join(u','), QStringList(columns.size(), "?").join(u',')),
                        values));
        fields.main_ppt = ppt;
        fields.main_rnds = rounds;
    }

    // Per-hole codes: `front` on holes 1..9 and `back` on 10..18.
    void storeHoles(int round, int front, int back, int game = 0)
    {
        QStringList columns{"PLYFLD", "PLYFLDNO", "TOURN_NO", "RNDNO"};
        QVariantList values{kDate, kNumber, game, round};
        for (int h = 1; h <= kHoleCount; ++h) {
            columns << holeFormatColumn(h);
            values << (h <= 9 ? front : back);
        }
        ASSERT_TRUE(run(db, QStringLiteral("INSERT INTO FORMAT (%1) VALUES (%2)")
                                .arg(columns.join(u','), QStringList(columns.size(), "?").join(u',')),
                        values));
    }

    // Per round: 'I' every hole individual, 'T' every hole team score, 'F' / 'B' team score on the front / back.
    void expectRound(int round, char holes, bool custom)
    {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int r = round - 1;
        for (int h = 0; h < kHoleCount; ++h) {
            const bool team = holes == 'T' || (holes == 'F' && h < 9) || (holes == 'B' && h >= 9);
            EXPECT_EQ(fields.round_format[r][h], !team) << "hole " << h + 1;
        }
        EXPECT_EQ(fields.round_format_nines[r][0], holes == 'T' || holes == 'F');
        EXPECT_EQ(fields.round_format_nines[r][1], holes == 'T' || holes == 'B');
        EXPECT_EQ(fields.round_format_custom[r], custom);
    }

    TestDatabase db;
    TournamentFields fields;
};

TEST_F(RoundFormatArrays, CustomAndTeamScoreRoundsOfATwoPlayerEvent)
{
    // Round 4's code lies past the event's rounds.
    storeMainEvent(2, 4, {2013, 2010, 2207, 2013, 2010, 2010});
    // Hole codes of 2 Ball Gross Points/Quota (index 8) stay individual; Team Score Gross (9) is a team hole.
    storeHoles(1, 2808, 2109);
    storeHoles(4, 2009, 2004);
    storeHoles(2, 2004, 2004, 1); // another game's per-hole codes
    fields.main_rnds = 3;

    ASSERT_TRUE(fill_round_fmt_array(db.dm(), fields));
    expectRound(1, 'B', true);
    expectRound(2, 'T', false);
    expectRound(3, 'I', false);
    for (int round = 4; round <= 6; ++round)
        expectRound(round, 'I', false);
}

TEST_F(RoundFormatArrays, CustomRoundWithoutPerHoleCodesIsIndividual)
{
    storeMainEvent(4, 2, {4026, 4023});
    ASSERT_TRUE(fill_round_fmt_array(db.dm(), fields));
    expectRound(1, 'I', true);
    expectRound(2, 'T', false);
}

TEST_F(RoundFormatArrays, OnePlayerCustomSetsNoFlag)
{
    storeMainEvent(1, 1, {1004});
    storeHoles(1, 1009, 1025);
    ASSERT_TRUE(fill_round_fmt_array(db.dm(), fields));
    expectRound(1, 'I', false);
}

TEST_F(RoundFormatArrays, FivePlayerPerHoleThreshold)
{
    storeMainEvent(5, 2, {5030, 5027});
    storeHoles(1, 5225, 5026); // 5 Ball Gross Points stays individual, Team Score Gross does not
    ASSERT_TRUE(fill_round_fmt_array(db.dm(), fields));
    expectRound(1, 'B', true);
    expectRound(2, 'T', false);
}

TEST_F(RoundFormatArrays, MissingMainEventResetsEveryFlag)
{
    fields.main_ppt = 2;
    fields.main_rnds = 3;
    EXPECT_FALSE(fill_round_fmt_array(db.dm(), fields));
    for (int round = 1; round <= 6; ++round)
        expectRound(round, 'I', false);
}

} // namespace
