#pragma once

#include <QString>

#include <array>
#include <optional>

// The coded game number of a results row (RESULTS.TOURN_NO, REMOVED.TOURN_NO):
//
//     code = flight × 10000 + nine × 1000 + base
//
// flight 0 (all entries) or 1..16 (flight A..P), nine 0 (whole), 1 (front) or 2 (back), and base one of
//     g (0..8)            game g over all its rounds
//     100g + 50 + k       round k of game g
//     100g + 60 + k       game g through round k
//     910 + k / 930 + k   individual gross / net, round k
//     920 + k / 940 + k   individual gross / net through round k
// Two settings rows carry negative codes: -309 (individual skins) and -410 - g (team skins of game g). They are
// recognised before any other rule: read generically, -411 would be an individual gross game.
namespace pinvale::results {

inline constexpr int kIndividualSkinsCode = -309;
inline constexpr int kNoGameShown = -20000;
inline constexpr int kFlightStep = 10000;
inline constexpr int kFlightCount = 16;

constexpr int teamSkinsCode(int game)
{
    return -410 - game;
}

constexpr int encodeGameCode(int flight, int nine, int base)
{
    return flight * kFlightStep + nine * 1000 + base;
}

enum class Nine
{
    Whole,
    Front,
    Back,
};

enum class CodeKind
{
    TeamGame,        // a game 0..8 (whole, a round, or through a round)
    Individual,      // individual gross or net
    IndividualSkins, // the settings row -309
    TeamSkins,       // the settings rows -410 - g
};

struct GameCode
{
    int code = 0;
    CodeKind kind = CodeKind::TeamGame;
    int game = -1;     // 0..8 for team games and team skins rows, -1 otherwise
    int flight = 0;    // 0 all entries, 1..16 flight A..P
    Nine nine = Nine::Whole;
    int base = 0;      // the code without its flight and nine parts (|code| mod 1000 for individual codes)
    int round = 0;     // the round of a single-round or through-round code, else 0
    bool singleRound = false;
    bool throughRound = false;
    bool net = false;  // an individual net game

    bool isTeamGame() const { return kind == CodeKind::TeamGame; }
    bool isIndividual() const { return kind == CodeKind::Individual; }
    bool isSettingsRow() const { return kind == CodeKind::IndividualSkins || kind == CodeKind::TeamSkins; }
    // The flight letter 'A'..'P' of a flight code.
    std::optional<QChar> flightLetter() const;
};

GameCode decodeGameCode(int code);

// The display name of a code: gameNames[g] is GM_NAME of game g (empty for games that do not exist);
// flightNames the tournament's names of flights A..P, used for flight codes.
QString GameName(int code, const std::array<QString, 9>& gameNames, const std::array<QString, 16>& flightNames = {});

} // namespace pinvale::results
