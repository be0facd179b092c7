/*
 * Plain handicap-review arithmetic and checks with no shared state: validating a typed score, its
 * differential, a manual posting's number, a course handicap, which postings an index averages,
 * and the index adjustment. Ratings and indexes are scaled to whole ten-thousandths and divided by
 * roundedQuotient, so halves round away from zero exactly instead of through floating-point error.
 */
#include "members/review/HandicapFigures.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <algorithm>

namespace pinvale {

namespace {

// numerator / denominator (denominator > 0), halves away from zero.
long long roundedQuotient(long long numerator, long long denominator)
{
    // Adding the denominator to twice the magnitude rounds halves up: 7/2 gives (14+2)/4 = 4, -7/2
    // gives -4, and 5/3 gives 13/6 = 2.
    const long long twice = 2 * std::llabs(numerator) + denominator;
    const long long magnitude = twice / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

bool isRating(const QString& text)
{
    // Accepts "72", "72.", "72.5" and ".5"; refuses an empty text, a sign or an exponent.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    return pattern.match(text).hasMatch();
}

bool isDigits(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d+$"));
    return pattern.match(text).hasMatch();
}

} // namespace

// Any missing column gives the default 20 / 12 / 0, never a mix.
HandicapFormula HandicapFormula::from(std::optional<int> keepLast, std::optional<int> hiThrow,
                                      std::optional<int> loThrow)
{
    if (!keepLast || !hiThrow || !loThrow)
        return {};
    return {*keepLast, *hiThrow, *loThrow};
}

ScoreCheck checkScore(const QString& course, const QString& rating, const QString& slope, const QString& adjusted)
{
    const QString r = rating.trimmed(), s = slope.trimmed(), a = adjusted.trimmed();
    if (!isRating(r))
        return {std::nullopt, QStringLiteral("Invalid course rating!")};
    if (!isDigits(s))
        return {std::nullopt, QStringLiteral("Invalid course slope!")};
    if (!isDigits(a))
        return {std::nullopt, QStringLiteral("Invalid adjusted score!")};
    ManualScore score;
    score.course = course.trimmed();
    score.rating = r.toDouble();
    score.slope = s.toInt();
    score.adjusted = a.toInt();
    // Range checks run only after every format check passes, so a non-numeric text is named before
    // an out-of-range one.
    if (score.rating < 50.0 || score.rating > 99.9)
        return {std::nullopt, QStringLiteral("Invalid Course Rating. Must be value between 50.0 and 99.9")};
    if (score.slope < 55 || score.slope > 155)
        return {std::nullopt, QStringLiteral("Invalid Course Slope. Must be value between 55 and 155")};
    if (score.adjusted < 55 || score.adjusted > 199)
        return {std::nullopt, QStringLiteral("Invalid Adjusted Score. Must be value between 55 and 199")};
    score.differential = manualDifferential(score.adjusted, score.rating, score.slope);
    return {score, {}};
}

double manualDifferential(int adjusted, double rating, int slope)
{
    // A slope of zero or less gives 0 instead of dividing by zero.
    if (slope <= 0)
        return 0;
    // In ten-thousandths of a stroke, the scale the database keeps a rating in, so the rounding is exact.
    const long long over = adjusted * 10000LL - std::llround(rating * 10000);
    return double(roundedQuotient(over * 113, slope * 1000LL)) / 10.0;
}

int manualPostingNumber(std::optional<int> highestOnDate, int rowsOnDate)
{
    // No posting on the date gives max(0, 100) = 100; highest 3 with 5 rows gives max(4, 105) =
    // 105.
    const int next = highestOnDate ? *highestOnDate + 1 : 0;
    return std::max(next, rowsOnDate + 100);
}

std::optional<int> courseHandicap(std::optional<double> index, int slope)
{
    if (!index)
        return std::nullopt;
    // Index 12.4 on slope 130: 124000 × 130 / 1130000 ≈ 14.27, which rounds to 14.
    return int(roundedQuotient(std::llround(*index * 10000) * slope, 113 * 10000LL));
}

std::vector<bool> usedPostings(const HandicapFormula& formula, int count, int withDifferential)
{
    std::vector<bool> used(std::max(count, 0), false);
    // Only the first m postings can be used; the rest, lacking a differential, stay false.
    const int m = std::min(withDifferential, count);
    const int window = formula.keepLast - formula.hiThrow;
    int take = window;
    // Under the standard formula the count taken grows with m, for example 10 differentials take
    // the lowest 3, and it never exceeds the window.
    if (formula.keepLast == 20 && formula.hiThrow == 12) {
        take = m <= 5 ? 1 : m <= 8 ? 2 : m <= 11 ? 3 : m <= 14 ? 4 : m <= 16 ? 5 : m <= 18 ? 6 : m == 19 ? 7 : 8;
        take = std::min(take, window);
    }
    // With m up to the window every posting counts; past it, those after the lowest loThrow up to
    // position take count. Formula 10/5/1 with m = 7 uses positions 2 to 5.
    const int low = m < window ? 0 : formula.loThrow;
    for (int i = 1; i <= m; ++i)
        used[i - 1] = m <= window || (i > low && i <= take);
    return used;
}

int indexAdjustment(int counting)
{
    // Three or fewer counting postings subtract 2, four or six subtract 1, and five or seven and
    // up subtract 0.
    if (counting <= 3)
        return 2;
    return counting == 4 || counting == 6 ? 1 : 0;
}

} // namespace pinvale
