// Game codes: decoding and the names the game list shows.
#include "scoring/results/GameCode.h"

#include <gtest/gtest.h>

using namespace pinvale::results;

namespace {

// Checks decodeGameCode and GameName against a table of codes, each with its expected display name
// and every decoded field. It then checks the negative skins codes, which must be recognised ahead
// of the generic rules, and checks the flight letters together with encodeGameCode. kGames
// supplies game names by index, with empty entries at indices no row uses. kFlights names only the
// first three of its sixteen flights.
const std::array<QString, 9> kGames{"Spring Open", "Pairs", "Scramble", "Shamble", "", "", "", "", "Quota"};
const std::array<QString, 16> kFlights{"A - Flight", "B - Flight", "C - Flight"};

// One expected decoding. The individual rows expect game -1, and flight 0 means the code carries
// no flight.
struct CodeCase
{
    int code;
    const char* name;
    CodeKind kind;
    int game;
    int flight;
    Nine nine;
    int round;
    bool single, through, net;
};

// Short aliases that keep each table row on one line.
const CodeKind T = CodeKind::TeamGame, I = CodeKind::Individual;
const Nine W = Nine::Whole, F = Nine::Front, B = Nine::Back;

// Codes may combine nine, game, round and flight. Per the rows, 21051 decodes to flight 2, the
// front nine, game 0 and single round 1, and the last test shows encodeGameCode(2, 1, 51) builds
// that same code.
const CodeCase kCodes[] = {
    {0, "Spring Open", T, 0, 0, W, 0, false, false, false},
    {3, "Shamble", T, 3, 0, W, 0, false, false, false},
    {1000, "(Frnt) Spring Open", T, 0, 0, F, 0, false, false, false},
    {1008, "(Frnt) Quota", T, 8, 0, F, 0, false, false, false},
    {2001, "(Back) Pairs", T, 1, 0, B, 0, false, false, false},
    {51, "Spring Open R1", T, 0, 0, W, 1, true, false, false},
    {56, "Spring Open R6", T, 0, 0, W, 6, true, false, false},
    {152, "Pairs R2", T, 1, 0, W, 2, true, false, false},
    {1253, "(Frnt) Scramble R3", T, 2, 0, F, 3, true, false, false},
    {2051, "(Back) Spring Open R1", T, 0, 0, B, 1, true, false, false},
    {62, "Spring Open thru R2", T, 0, 0, W, 2, false, true, false},
    {65, "Spring Open thru R5", T, 0, 0, W, 5, false, true, false},
    {363, "Shamble thru R3", T, 3, 0, W, 3, false, true, false},
    {911, "Ind GRS R1", I, -1, 0, W, 1, true, false, false},
    {916, "Ind GRS R6", I, -1, 0, W, 6, true, false, false},
    {1911, "(Frnt) Ind GRS R1", I, -1, 0, F, 1, true, false, false},
    {922, "Ind GRS thru R2", I, -1, 0, W, 2, false, true, false},
    {926, "Ind GRS thru R6", I, -1, 0, W, 6, false, true, false},
    {931, "Ind NET R1", I, -1, 0, W, 1, true, false, true},
    {2931, "(Back) Ind NET R1", I, -1, 0, B, 1, true, false, true},
    {942, "Ind NET thru R2", I, -1, 0, W, 2, false, true, true},
    {946, "Ind NET thru R6", I, -1, 0, W, 6, false, true, true},
    {10911, "Ind GRS R1 (A - Flight)", I, -1, 1, W, 1, true, false, false},
    {21051, "(Frnt) Spring Open R1 (B - Flight)", T, 0, 2, F, 1, true, false, false},
    {30002, "Scramble (C - Flight)", T, 2, 3, W, 0, false, false, false},
};

TEST(GameCode, DecodesAndNamesEveryKindOfCode)
{
    for (const CodeCase& c : kCodes) {
        // The trace prints the code with any failure, since every row runs inside one test.
        SCOPED_TRACE(c.code);
        const GameCode decoded = decodeGameCode(c.code);
        // The name must match exactly, including the "(Frnt) " and "(Back) " prefixes and the
        // flight in parentheses taken from kFlights.
        EXPECT_EQ(GameName(c.code, kGames, kFlights), QString::fromLatin1(c.name));
        EXPECT_EQ(decoded.kind, c.kind);
        EXPECT_EQ(decoded.game, c.game);
        EXPECT_EQ(decoded.flight, c.flight);
        EXPECT_EQ(decoded.nine, c.nine);
        EXPECT_EQ(decoded.round, c.round);
        EXPECT_EQ(decoded.singleRound, c.single);
        EXPECT_EQ(decoded.throughRound, c.through);
        EXPECT_EQ(decoded.net, c.net);
    }
}

TEST(GameCode, SettingsRowsAreRecognisedBeforeTheGenericRules)
{
    EXPECT_EQ(decodeGameCode(-309).kind, CodeKind::IndividualSkins);
    // GameName is called here without flight names, since skins rows expect no flight.
    EXPECT_EQ(GameName(-309, kGames), "Indiv Skins");
    // Covers every game index 0 to 8, so codes -410 through -418 must all decode as team skins of
    // that game.
    for (int g = 0; g <= 8; ++g) {
        SCOPED_TRACE(g);
        const GameCode decoded = decodeGameCode(-410 - g);
        EXPECT_EQ(decoded.kind, CodeKind::TeamSkins); // generically -411 would read as an individual gross game
        EXPECT_EQ(decoded.game, g);
        EXPECT_EQ(decoded.flight, 0);
        // A code without a flight yields no letter rather than a letter for flight 0.
        EXPECT_FALSE(decoded.flightLetter());
    }
    EXPECT_EQ(GameName(-410, kGames), "Team Skins(Spring Open)");
    EXPECT_EQ(GameName(-411, kGames), "Team Skins(Pairs)");
    EXPECT_EQ(GameName(-418, kGames), "Team Skins(Quota)");
}

TEST(GameCode, FlightLettersRunFromAToP)
{
    // Flight 1 reads as 'A' and flight 16 reads as 'P', so the sixteen flights map onto the
    // letters A to P.
    EXPECT_EQ(decodeGameCode(10000).flightLetter(), QChar('A'));
    EXPECT_EQ(decodeGameCode(20922).flightLetter(), QChar('B'));
    EXPECT_EQ(decodeGameCode(160000).flightLetter(), QChar('P'));
    EXPECT_FALSE(decodeGameCode(62).flightLetter());
    EXPECT_EQ(encodeGameCode(2, 1, 51), 21051);
}

} // namespace
