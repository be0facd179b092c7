#pragma once

#include <QString>

#include <optional>

// Totals-only entry: a team's round typed as a total (or front and back nines) with an adjusted total. Pure: the
// panel's texts in, the values to store out.
namespace pinvale::scoring {

// What the totals panel holds, as typed.
struct TotalsPanel
{
    QString total, front, back, adjusted;
    bool byNines = false;
};

// A totals edit takes at most 3 characters: digits with an optional leading minus.
bool isTotalsText(const QString& text);

// The total that "Front" and "Back" make: their sum when both hold a number, else empty.
QString sumOfNines(const QString& front, const QString& back);

// The nine a nine-hole round plays; 18-hole rounds play both.
struct RoundNines
{
    bool nineHoleRounds = false;
    bool backNine = false;
};

// The values a totals post stores (empty = null) and the total the panel shows afterwards.
struct TotalsValues
{
    std::optional<int> out, in, total, adjusted;
    QString shownTotal;
};
TotalsValues totalsValues(const TotalsPanel& panel, const RoundNines& nines);

// The course name posted with a handicap score: the trimmed name, with "(Front)" or " (Back)" in a nine-hole
// tournament.
QString postedCourseName(const QString& courseName, const RoundNines& nines);

} // namespace pinvale::scoring
