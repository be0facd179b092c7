#pragma once

#include "scoring/results/CalcuttaReport.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// The calcutta sheet of a game 0 .. 8: one line per entry (the captain's gross row of the game's first round), its
// owner and price edited in place. Edits are checked before they are written (bound values, columns from fixed
// tables) and committed with retaining when the sheet moves to another line or is left. Nothing is inserted or
// deleted.
namespace pinvale::results {

inline constexpr int kCalcuttaOwnerLength = 40;
inline constexpr int kCalcuttaPriceMax = 9'000'000;

// SCORES: T0_CALOWNER .. T8_CALOWNER and T0_CALPRICE .. T8_CALPRICE (empty outside 0 .. 8).
QString calcuttaOwnerColumn(int game);
QString calcuttaPriceColumn(int game);

struct CalcuttaHeading
{
    QString text;
    bool available = false; // navy heading with total and "Report"; else the red notice alone
};

// "Calcutta sheet for "Club Open"" for games 0 .. 8, else "No Calcutta available for "Club Open - Front 9"".
CalcuttaHeading calcuttaHeading(int code, const QString& gameName);
// " Team Captain" with more than one player per team, else " Player Name".
QString calcuttaNameHeader(int playersPerTeam);

// A typed price: empty text is no price; else a whole number 0 .. 9,000,000 (blanks around allowed). Anything
// else is not accepted.
struct TypedPrice
{
    bool accepted = false;
    std::optional<int> price;
};
TypedPrice calcuttaPriceFromText(const QString& text);

class CalcuttaSheet
{
public:
    using Commit = std::function<bool(QString* error)>;

    // `commit` defaults to the connection's commit with retaining.
    CalcuttaSheet(TDM& dm, TournamentKey key, Commit commit = {});

    // Reads the sheet of game `game` (0 .. 8) from its start round; false with the reason.
    bool open(int game, int startRound, QString* error = nullptr);
    bool isOpen() const { return m_game.has_value(); }
    void close() { m_game.reset(); m_lines.clear(); m_changed = false; }
    const std::vector<CalcuttaLine>& lines() const { return m_lines; }
    qint64 total() const;

    // Stores an edited owner or typed price of line `line`; false, naming the entry, when the value is refused or
    // the write fails (the stored value is kept).
    bool setOwner(int line, const QString& owner, QString* error = nullptr);
    bool setPrice(int line, const QString& text, QString* error = nullptr);

    // Commits the edits made since the last commit (nothing to do: true); false with the reason.
    bool commitChanges(QString* error = nullptr);
    bool hasChanges() const { return m_changed; }

private:
    bool write(int line, const QString& owner, std::optional<int> price, QString* error);

    TDM& m_dm;
    TournamentKey m_key;
    Commit m_commit;
    std::optional<int> m_game;
    int m_startRound = 1;
    std::vector<CalcuttaLine> m_lines;
    bool m_changed = false;
};

// What the calcutta page shows for the list's game `code` (kNoGameShown for none): the heading, the name column's
// caption and the sheet, read from the game's first round when the game has one. The sheet is there either way
// (closed when nothing is shown), so that the page always edits through it.
struct CalcuttaOpening
{
    CalcuttaHeading heading;
    QString nameHeader = QStringLiteral(" Player Name");
    std::unique_ptr<CalcuttaSheet> sheet;
    bool shown = false;
    QString error; // the read that failed, to be told
};
CalcuttaOpening openCalcutta(TDM& dm, const TournamentKey& key, int code);

} // namespace pinvale::results
