#pragma once

#include <QString>

// The texts a results listing prints for an entry: its round totals and its place.
namespace pinvale::output {

// A round total: empty for DNF_MARK and CUT_MARK; else total x sign, "%7d", or left-aligned "%-7d" with "+" before
// values above 0 when the sign is -1 or results are par relative (then 0 prints "  E").
QString roundTotalText(int total, int sign, bool parRelative);

// The place text ("%9s"): under sign -1 and with a total, the part from "(" on becomes "(" + the negated total +
// ")", "+" before values above 0. A text without "(" prints unchanged.
QString placeText(const QString& placestr, int total, int sign);

// An amount above 0 as money text, else empty.
QString moneyText(qint64 cents);

bool isScoreMark(int total);

} // namespace pinvale::output
