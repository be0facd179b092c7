/*
 * Small checks and formats for numeric text in grids and printouts. wholeNumber trims and parses
 * with QString::toInt, so any stray character or an int overflow gives no value, and
 * HoleLabelToNum builds on it.
 */
#include "core/util/NumberText.h"

namespace pinvale {

namespace {

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString PadNum3(int value, const QString& pad)
{
    if (value == 99)
        return u' ' + pad + u' ';
    if (value >= 10)
        return pad + QString::number(value);
    return pad + pad + QString::number(value);
}

QString PadDigits(qint64 reference, qint64 value, const QString& text)
{
    const qsizetype missing = QString::number(reference).size() - QString::number(value).size();
    // Example: reference 1000 and value 5 differ by three digits, giving six blanks; a minus sign
    // counts as a digit.
    return missing > 0 ? QString(2 * missing, u' ') + text : text;
}

std::optional<int> HoleLabelToNum(const QString& label)
{
    const QString text = label.trimmed();
    const qsizetype star = text.indexOf(u'*');
    // Without a star the dash is searched from index 0.
    const qsizetype dash = text.indexOf(u'-', star + 1);
    // "12-B" has its dash at 2, giving "12"; requiring dash > 0 means a leading "-" is not taken
    // as the split.
    if (star < 0 && dash > 0)
        return wholeNumber(text.left(dash));
    // "*3-A": the star is at 0 and the dash at 2, so "3" is read and 9 added, giving 12.
    if (star >= 0 && dash > star) {
        const auto front = wholeNumber(text.mid(star + 1, dash - star - 1));
        return front ? std::optional<int>(*front + 9) : std::nullopt;
    }
    // "*3" without a dash falls through here, and toInt fails on the star.
    return wholeNumber(text);
}

bool IsNumStr(const QString& text, bool allowDecimals)
{
    int points = 0;
    for (const QChar c : text) {
        // With decimals off, a point fails the digit check below and ends the scan.
        if (c == u'.' && allowDecimals)
            ++points;
        else if (!IsAsciiDigit(c))
            return false;
    }
    return points <= 1;
}

bool IsDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!IsAsciiDigit(c))
            return false;
    return true;
}

} // namespace pinvale
