#pragma once

// indexText, the index as shown, lives with the other handicap texts.
#include "core/util/HandicapText.h"

#include <QString>

#include <optional>
#include <vector>

namespace pinvale {

// The formula of a handicap list: how many of the newest postings form the window, how many of its highest and
// lowest differentials are thrown out. Any empty column gives the standard 20 / 12 / 0.
struct HandicapFormula
{
    int keepLast = 20;
    int hiThrow = 12;
    int loThrow = 0;

    static HandicapFormula from(std::optional<int> keepLast, std::optional<int> hiThrow, std::optional<int> loThrow);
    bool operator==(const HandicapFormula&) const = default;
};

// A score typed on the handicap review, checked and ready to post.
struct ManualScore
{
    QString course;
    double rating = 0;
    int slope = 0;
    int adjusted = 0;
    double differential = 0; // (adjusted - rating) x 113 / slope, to one decimal, halves away from zero
};

// The checks of a typed score in their order; the message of the first that fails, or the score.
struct ScoreCheck
{
    std::optional<ManualScore> score;
    QString message;
};
ScoreCheck checkScore(const QString& course, const QString& rating, const QString& slope, const QString& adjusted);

// The differential of a score, rounded to one decimal as every posted differential is.
double manualDifferential(int adjusted, double rating, int slope);

// The number of a manual posting on a date: the larger of the date's highest number + 1 and its count of rows + 100,
// so that the first manual posting of a date takes 100 and never meets a tournament's number.
int manualPostingNumber(std::optional<int> highestOnDate, int rowsOnDate);

// The course handicap of an index on a slope: index x slope / 113, halves away from zero; empty without an index.
std::optional<int> courseHandicap(std::optional<double> index, int slope);

// Which of `count` listed postings (lowest differential first, those with a differential before the others) the
// index averages, with `withDifferential` of them carrying one: the selection of the index procedure.
std::vector<bool> usedPostings(const HandicapFormula& formula, int count, int withDifferential);

// What the index procedure subtracts from the average of `counting` postings.
int indexAdjustment(int counting);

} // namespace pinvale
