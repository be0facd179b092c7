#pragma once

#include "core/database/Domain.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace pinvale {

inline constexpr int kGameNameLength = 40; // EVENT.GM_NAME

// One EVENT row: one game of a tournament. Every column is kept as stored, an empty (NULL) column as std::nullopt,
// so that a row read and written back is unchanged.
struct EventRecord
{
    using Value = std::optional<int>;

    TournamentKey key;
    int tournNo = 0; // TOURN_NO: 0 the main event, 1..8 a secondary event

    std::optional<QString> evName, gmName;
    Value noRounds, startRound, plyersPerTm, flights;
    Value niner;
    std::array<Value, kRoundCount> forB{};   // F_OR_B1 .. F_OR_B6
    std::array<Value, kRoundCount> format{}; // R1_FORMAT .. R6_FORMAT
    Value multCourse;
    // COURSE id of tee group g (0..3: R, X, Y, Z) in round r (0..5).
    std::array<std::array<Value, kRoundCount>, 4> course{};
    Value hdcpTyp, hdcpPct, hdcpPctW, tmcapPcent, avgHdcp, ratAdj, capOffLow, quotaBase;
    Value skins, netSkins, tmSkins, junk, tmJunk, indGrs, indNet, skinSpanTee, skinValidate, parBetter;
    Value trunkDoll, roundDoll, blind, noteWalkers, rndRobin, trOrRnd, postScores, rpResults, fbNines, flvsflOnly;
    Value sponsor, league, leagRnd, leagTeeBox;

    bool operator==(const EventRecord&) const = default;

    // The value of an integer column by its name; an empty value for a NULL column or a name of no integer column.
    QVariant value(const QString& column) const;
    // Sets an integer or text column by its name from a QVariant (a null QVariant stores NULL); false for a name
    // that is no EVENT column.
    bool setValue(const QString& column, const QVariant& value);
};

// Every EVENT column in table order, the key first.
const QStringList& eventColumns();

} // namespace pinvale
