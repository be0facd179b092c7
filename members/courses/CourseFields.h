#pragma once

#include <QString>

#include <optional>

namespace pinvale {

// The boxes of the course editor and what each takes.
enum class CourseField { Name, Rating, Slope, Par, Cap, Ydg, Yardage, Width, Depth };

// Maximum input length of a box (NAME 40, RATING 4, SLOPE 3, PAR 1, CAP 2, YDG 3, YARDAGE 4, WD and DP 2).
int fieldLength(CourseField field);

// The message shown when a box is left holding a value its field refuses (naming the allowed range), or nothing
// when the field takes it. An empty box is taken here: the save check asks for the required values.
std::optional<QString> fieldRefusal(CourseField field, const QString& text);

// The value of a box that the field takes: its number, or nothing for an empty box.
std::optional<int> fieldNumber(const QString& text);
std::optional<double> ratingNumber(const QString& text);
// RATING as the editor and the list show it: one decimal.
QString ratingText(std::optional<double> rating);

// Typing aids (`key` is the Qt key just released, `text` the box's text after it): a par box moves on after 2 to
// 6 once it is not empty; a handicap box after a digit once its value is above 1 (so "1" waits for 10 to 18); a
// yardage box after a digit once its value is 100 or more.
bool movesOnAfterKey(CourseField field, int key, const QString& text);

} // namespace pinvale
