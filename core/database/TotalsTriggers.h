#pragma once

#include <QString>

#include <array>

namespace pinvale {

class TDM;

// The score triggers that keep cumulative totals, their carry into later rounds and the team standings on the
// players. The main window switches them on at every start; score entry switches them off while it prepares the
// skins of a round, and on again afterwards.
inline constexpr std::array<const char*, 3> kTotalsTriggers{"TOTTRIG", "AFTER2", "AFTER3"};

// Switches the three triggers on or off, committing after each so that compiled procedures see the change at once.
// Stops at the first failure and reports it.
bool setTotalsTriggersActive(TDM& dm, bool active, QString* error = nullptr);

// Switches the three triggers off for the life of the object and on again when it ends, on error paths too.
class TotalsTriggersOff
{
public:
    explicit TotalsTriggersOff(TDM& dm);
    ~TotalsTriggersOff();
    TotalsTriggersOff(const TotalsTriggersOff&) = delete;
    TotalsTriggersOff& operator=(const TotalsTriggersOff&) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    TDM& m_dm;
    bool m_ok = true;
    QString m_error;
};

} // namespace pinvale
