#pragma once

#include <QString>

// Player names arrive as "last, first" or as "first last"; these routines read both forms (after trimming).
namespace pinvale {

// The comma the program puts between last and first name: the last comma of the name, since a last name may hold
// one itself ("Evans, Jr., William"); -1 when there is none.
qsizetype NameComma(const QString& name);

// With a comma the part before it, else the part before the last blank, else the whole name.
QString LeadingNamePart(const QString& name);

// The text followed by "." and the addition when `show` is set.
QString AddHdcpToName(const QString& text, const QString& addition, bool show);

// lastFirst set: "Last, First" (blanks before the comma dropped, double blanks made single); clear: "First Last".
// A name without a first name comes back as the last name alone.
QString ReorderName(bool lastFirst, const QString& name);

// Style 1: "Smith, John" / "John Smith" (first letters kept, rest lower case, last name capitalised).
// Other styles shrink the first name to its initial ("SMITH, J", "J. SMITH"); style 3 also capitalises the last
// name ("J. Smith").
QString FormatNameStyle(int style, const QString& name);

struct SplitNameResult
{
    QString firstName;
    QString initials;  // "J.S."
    QString shortName; // "J.Smith"
};
SplitNameResult SplitName(const QString& name);

} // namespace pinvale
