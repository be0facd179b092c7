#pragma once

#include <QString>
#include <QVariant>

// Alignment of the board's place and point texts.
namespace pinvale::board {

// Four blanks before the text below 11, two from 11 to 100, none from 101.
QString PadRankText(int n, const QString& text);
// Four blanks before the text below 100, two from 100 to 1000, none from 1001.
QString PadTenthsText(int n, const QString& text);
// A total as the board reads it: empty gives DNF_MARK.
int getscore(const QVariant& field);

} // namespace pinvale::board
