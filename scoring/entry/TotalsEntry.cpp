/*
 * Turns the totals panel's typed texts into values to store. isTotalsText decides what an edit
 * accepts, number reads one accepted text as an optional int, and sumOfNines and totalsValues
 * build their results from number. postedCourseName adds the nine played to a nine-hole course
 * name.
 */
#include "scoring/entry/TotalsEntry.h"

#include <QRegularExpression>

namespace pinvale::scoring {
namespace {

std::optional<int> number(const QString& text)
{
    // Empty text and a lone minus pass isTotalsText but hold no number, so both read as empty. For
    // example, "-5" gives -5 and "-" gives nothing.
    if (!isTotalsText(text) || text.isEmpty() || text == QStringLiteral("-"))
        return std::nullopt;
    return text.toInt();
}

} // namespace

bool isTotalsText(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]*$"));
    // The minus counts toward the three-character limit: "-99" passes, while "-100" and "1000" do
    // not. An empty string matches.
    return text.size() <= 3 && pattern.match(text).hasMatch();
}

QString sumOfNines(const QString& front, const QString& back)
{
    const auto f = number(front);
    const auto b = number(back);
    if (!f || !b)
        return {};
    return QString::number(*f + *b);
}

TotalsValues totalsValues(const TotalsPanel& panel, const RoundNines& nines)
{
    TotalsValues out;
    const auto total = number(panel.total);
    const auto front = number(panel.front);
    const auto back = number(panel.back);
    // When entering by nines, all three fields must hold numbers or every value stays empty. The
    // total is not checked against front plus back. For example, total 80, front 41 and back 39
    // store out 41 and in 39.
    if (panel.byNines) {
        if (!total || !front || !back)
            return out; // the nines are incomplete: everything is stored empty and the total shown empty
        out.out = front;
        out.in = back;
    }
    out.total = total;
    if (total) {
        // A nine-hole round copies the total into the nine it plays and overwrites any typed nine.
        // For example, a back-nine round with total 40 stores in as 40.
        if (nines.nineHoleRounds && !nines.backNine)
            out.out = total;
        if (nines.nineHoleRounds && nines.backNine)
            out.in = total;
        out.shownTotal = QString::number(*total);
        out.adjusted = number(panel.adjusted);
    }
    return out;
}

QString postedCourseName(const QString& courseName, const RoundNines& nines)
{
    const QString name = courseName.trimmed();
    if (!nines.nineHoleRounds)
        return name;
    return name + (nines.backNine ? QStringLiteral(" (Back)") : QStringLiteral("(Front)"));
}

} // namespace pinvale::scoring
