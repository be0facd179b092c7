#pragma once

#include "core/database/Domain.h"
#include "core/database/EditBuffer.h"
#include "scoring/results/GameCode.h"
#include "scoring/results/Payout.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace pinvale {
class TDM;
}

// The paying columns of the game list's current RESULTS row (Pay, Purse, Select, Base pay and the 22 percentages),
// edited through an edit buffer: grid 1 is paid from the buffer as it stands, so an edit counts before it is saved.
// A save checks every box and names the one refused; the stored row is then unchanged.
namespace pinvale::results {

class GamePayRow
{
public:
    GamePayRow(TDM& dm, TournamentKey key);

    // Loads the row of game `code`; false with the reason (the buffer then holds no row).
    bool load(int code, QString* error = nullptr);
    bool loaded() const { return m_code.has_value(); }
    int code() const { return m_code.value_or(kNoGameShown); }

    int places() const;
    int purse() const;
    int basePay() const;
    bool select() const;
    double percent(int place) const;
    Percentages percentages() const;
    // The game as grid 1 pays it: purse, places, base pay and percentages as the buffer holds them.
    PayGame payGame() const;

    // Boxes as typed: "PLACES", "PURSE", "BASEPAY", "CUSTOMPAY", "P1" .. "P22" (false for any other name).
    bool setValue(const char* column, const QVariant& value);
    void setPercent(int place, double percent);
    void setPercentages(const Percentages& percent);
    bool isModified() const { return m_buffer.isModified(); }
    void revert() { m_buffer.revert(); }

    // Checks and writes the row with bound values, then commits with retaining. False with one message per refused
    // box (or the database's text).
    bool save(QStringList* messages = nullptr);

private:
    EditBuffer m_buffer;
    TournamentKey m_key;
    std::optional<int> m_code;
};

// REMOVED: entries taken out of a game's payout.
class RemovedEntries
{
public:
    RemovedEntries(TDM& dm, TournamentKey key) : m_dm(dm), m_key(std::move(key)) {}

    bool add(int code, int teamNo, QString* error = nullptr) const;
    // Deletes the rows of the given games; false with the reason.
    bool clear(const std::vector<int>& codes, QString* error = nullptr) const;
    // Whether any of the given games holds a removed entry (empty when the read fails).
    std::optional<bool> any(const std::vector<int>& codes, QString* error = nullptr) const;

private:
    TDM& m_dm;
    TournamentKey m_key;
};

} // namespace pinvale::results
