/*
 * Maps a hole, game or round number to its SQL column name through fixed tables of literal names,
 * so that every such name is one of the names written in this file. Per-hole, per-round and
 * per-league-round names go through `named`, which offsets the number by the table's first number
 * and checks its range. Per-game names are built by `gameColumn` from a prefix, the game number
 * and a suffix, once `isGame` accepts the game. A number out of range yields an empty string in
 * every case. Two small helpers build the withdrawal condition and test a league team slot for
 * blankness.
 */
#include "core/database/Domain.h"

#include <algorithm>
#include <array>

namespace pinvale {
namespace {

// Index 0 holds hole 1; the table has kHoleCount entries, so hole 19 falls outside it and gives an
// empty name.
constexpr std::array<const char*, kHoleCount> kHoles = {
    "H_1",  "H_2",  "H_3",  "H_4",  "H_5",  "H_6",  "H_7",  "H_8",  "H_9",
    "H_10", "H_11", "H_12", "H_13", "H_14", "H_15", "H_16", "H_17", "H_18",
};

constexpr std::array<const char*, kHoleCount> kPars = {
    "PAR1",  "PAR2",  "PAR3",  "PAR4",  "PAR5",  "PAR6",  "PAR7",  "PAR8",  "PAR9",
    "PAR10", "PAR11", "PAR12", "PAR13", "PAR14", "PAR15", "PAR16", "PAR17", "PAR18",
};

constexpr std::array<const char*, kHoleCount> kCaps = {
    "CAP1",  "CAP2",  "CAP3",  "CAP4",  "CAP5",  "CAP6",  "CAP7",  "CAP8",  "CAP9",
    "CAP10", "CAP11", "CAP12", "CAP13", "CAP14", "CAP15", "CAP16", "CAP17", "CAP18",
};

constexpr std::array<const char*, kHoleCount> kYardages = {
    "YDG1",  "YDG2",  "YDG3",  "YDG4",  "YDG5",  "YDG6",  "YDG7",  "YDG8",  "YDG9",
    "YDG10", "YDG11", "YDG12", "YDG13", "YDG14", "YDG15", "YDG16", "YDG17", "YDG18",
};

constexpr std::array<const char*, kHoleCount> kHoleFormats = {
    "HOLE1",  "HOLE2",  "HOLE3",  "HOLE4",  "HOLE5",  "HOLE6",  "HOLE7",  "HOLE8",  "HOLE9",
    "HOLE10", "HOLE11", "HOLE12", "HOLE13", "HOLE14", "HOLE15", "HOLE16", "HOLE17", "HOLE18",
};

// Rounds 1 to 6 sit at indexes 0 to 5.
constexpr std::array<const char*, kRoundCount> kRoundFormats = {
    "R1_FORMAT", "R2_FORMAT", "R3_FORMAT", "R4_FORMAT", "R5_FORMAT", "R6_FORMAT",
};

constexpr std::array<const char*, kRoundCount> kRoundNines = {
    "F_OR_B1", "F_OR_B2", "F_OR_B3", "F_OR_B4", "F_OR_B5", "F_OR_B6",
};

// Course groups 1 to 4.
constexpr std::array<std::array<const char*, kRoundCount>, 4> kRoundCourses = {{
    {"R1_COURSE", "R2_COURSE", "R3_COURSE", "R4_COURSE", "R5_COURSE", "R6_COURSE"},
    {"X1_COURSE", "X2_COURSE", "X3_COURSE", "X4_COURSE", "X5_COURSE", "X6_COURSE"},
    {"Y1_COURSE", "Y2_COURSE", "Y3_COURSE", "Y4_COURSE", "Y5_COURSE", "Y6_COURSE"},
    {"Z1_COURSE", "Z2_COURSE", "Z3_COURSE", "Z4_COURSE", "Z5_COURSE", "Z6_COURSE"},
}};

// These continue the H_ names of kHoles up to H_24 for LGSCORE; up to 18 they match the SCORES
// hole names, but they name columns of another table.
constexpr std::array<const char*, kLeagueRoundCount> kLeagueResults = {
    "H_1",  "H_2",  "H_3",  "H_4",  "H_5",  "H_6",  "H_7",  "H_8",  "H_9",  "H_10", "H_11", "H_12",
    "H_13", "H_14", "H_15", "H_16", "H_17", "H_18", "H_19", "H_20", "H_21", "H_22", "H_23", "H_24",
};

constexpr std::array<const char*, kLeagueRoundCount> kLeagueRounds = {
    "R1",  "R2",  "R3",  "R4",  "R5",  "R6",  "R7",  "R8",  "R9",  "R10", "R11", "R12",
    "R13", "R14", "R15", "R16", "R17", "R18", "R19", "R20", "R21", "R22", "R23", "R24",
};

constexpr std::array<const char*, kLeagueRoundCount> kLeagueOrders = {
    "ORD1",  "ORD2",  "ORD3",  "ORD4",  "ORD5",  "ORD6",  "ORD7",  "ORD8",  "ORD9",  "ORD10", "ORD11", "ORD12",
    "ORD13", "ORD14", "ORD15", "ORD16", "ORD17", "ORD18", "ORD19", "ORD20", "ORD21", "ORD22", "ORD23", "ORD24",
};

// The entry of a table for a number counted from `first`; empty outside the table.
template <std::size_t N> QString named(const std::array<const char*, N>& table, int number, int first)
{
    // Example: hole 18 with first 1 gives index 17, the last entry; hole 0 gives -1 and is
    // refused.
    const int index = number - first;
    if (index < 0 || index >= static_cast<int>(N))
        return {};
    return QString::fromLatin1(table[static_cast<std::size_t>(index)]);
}

// The column of game 0..8 named by the game's number between `prefix` and `suffix` ("C", 3, "TOT": C3TOT); empty
// outside the games.
QString gameColumn(const char* prefix, int game, const char* suffix = "")
{
    // Game 9 or -1 gives an empty name; ("RP_FX", 2, "") gives RP_FX2.
    if (!isGame(game))
        return {};
    return QLatin1String(prefix) + QString::number(game) + QLatin1String(suffix);
}

} // namespace

QString withdrawnCondition(const QString& alias)
{
    // With alias "S" this reads (S.CX0 = 9998 AND S.CH_TOT IS NULL); with no alias the columns
    // stand bare.
    const QString table = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral("(%1CX0 = %2 AND %1CH_TOT IS NULL)").arg(table).arg(CUT_MARK);
}

bool emptyTeamSlot(const QStringList& names)
{
    // An empty list also counts as an empty slot, because all_of over no names is true; names made
    // only of spaces count as blank.
    return std::all_of(names.begin(), names.end(), [](const QString& name) { return name.trimmed().isEmpty(); });
}

QString holeColumn(int hole)
{
    return named(kHoles, hole, 1);
}

QString parColumn(int hole)
{
    return named(kPars, hole, 1);
}

QString capColumn(int hole)
{
    return named(kCaps, hole, 1);
}

QString yardageColumn(int hole)
{
    return named(kYardages, hole, 1);
}

QString holeFormatColumn(int hole)
{
    return named(kHoleFormats, hole, 1);
}

QString teamColumn(int game)
{
    return gameColumn("T", game, "_TM");
}

QString teamColumnList()
{
    QStringList columns;
    // Lists all nine games, 0 to 8, in order.
    for (int game = 0; game < kGameCount; ++game)
        columns << teamColumn(game);
    return columns.join(QStringLiteral(", "));
}

QString positionColumn(int game)
{
    return gameColumn("T", game, "_CP");
}

QString roundFormatColumn(int round)
{
    return named(kRoundFormats, round, 1);
}

QString roundNineColumn(int round)
{
    return named(kRoundNines, round, 1);
}

QString roundCourseColumn(int group, int round)
{
    // The group is checked before the inner table is indexed; group 2, round 3 gives X3_COURSE.
    if (group < 1 || group > static_cast<int>(kRoundCourses.size()))
        return {};
    return named(kRoundCourses[static_cast<std::size_t>(group - 1)], round, 1);
}

QString leagueResultColumn(int round)
{
    return named(kLeagueResults, round, 1);
}

QString leagueRoundColumn(int round)
{
    return named(kLeagueRounds, round, 1);
}

QString leagueOrderColumn(int round)
{
    return named(kLeagueOrders, round, 1);
}

QString cumulativeColumn(int game)
{
    return gameColumn("C", game, "TOT");
}

QString parCumulativeColumn(int game)
{
    return gameColumn("RP", game, "TOT");
}

QString standingColumn(int game)
{
    return gameColumn("CX", game);
}

QString parStandingColumn(int game)
{
    return gameColumn("RPX", game);
}

QString frontStandingColumn(int game)
{
    return gameColumn("FX", game);
}

QString parFrontStandingColumn(int game)
{
    return gameColumn("RP_FX", game);
}

QString backStandingColumn(int game)
{
    return gameColumn("BX", game);
}

QString parBackStandingColumn(int game)
{
    return gameColumn("RP_BX", game);
}

} // namespace pinvale
