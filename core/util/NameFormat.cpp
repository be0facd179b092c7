/*
 * Splits player names in comma or blank form into first and last parts and rebuilds them in the
 * program's styles. The two splitters differ only for names without a comma: partsAtLastBlank puts
 * the break at the last blank and serves FormatNameStyle and SplitName. partsAtFirstBlank puts it
 * at the first blank and serves ReorderName. Both split at NameComma when there is a comma, and
 * they record that form so it can be rebuilt.
 */
#include "core/util/NameFormat.h"

#include <QRegularExpression>

namespace pinvale {

namespace {

struct NameParts
{
    QString first;
    QString last;
    // Set when the split was at a comma; FormatNameStyle then writes "Last, First" and leaves the
    // period off the initial.
    bool commaForm = false;
};

// "Last, First" or "First names Last": the last name follows the last blank. Blanks after the comma are
// skipped, however many there are.
NameParts partsAtLastBlank(const QString& name)
{
    const QString text = name.trimmed();
    NameParts parts;
    const qsizetype comma = NameComma(text);
    if (comma >= 0) {
        parts.commaForm = true;
        // Trimmed, so "Smith , John" gives the last name "Smith".
        parts.last = text.left(comma).trimmed();
        parts.first = text.mid(comma + 1).trimmed();
        return parts;
    }
    const qsizetype blank = text.lastIndexOf(u' ');
    // A single word is all last name, with an empty first name.
    if (blank < 0) {
        parts.last = text;
        return parts;
    }
    parts.first = text.left(blank).trimmed();
    parts.last = text.mid(blank + 1);
    return parts;
}

// "Last, First" or "First Last names": the first name ends at the first blank.
NameParts partsAtFirstBlank(const QString& name)
{
    static const QRegularExpression blanksBeforeComma(QStringLiteral(" +,"));
    QString text = name.trimmed();
    NameParts parts;
    if (text.contains(u',')) {
        // Blanks before every comma go, not only before the last: "Evans , Jr., William" becomes
        // "Evans, Jr., William".
        text.replace(blanksBeforeComma, QStringLiteral(","));
        const qsizetype comma = NameComma(text);
        parts.commaForm = true;
        parts.last = text.left(comma);
        parts.first = text.mid(comma + 1).trimmed();
        return parts;
    }
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0) {
        parts.last = text;
        return parts;
    }
    // "Mary Ann Smith" gives first "Mary" and last "Ann Smith", where partsAtLastBlank gives "Mary
    // Ann" and "Smith".
    parts.first = text.left(blank);
    parts.last = text.mid(blank + 1).trimmed();
    return parts;
}

QString singleBlanks(QString text)
{
    // Any run of two or more blanks becomes one blank.
    static const QRegularExpression runs(QStringLiteral("  +"));
    return text.replace(runs, QStringLiteral(" "));
}

QString capitalised(const QString& text)
{
    // "mcDONALD" becomes "Mcdonald".
    return text.left(1).toUpper() + text.mid(1).toLower();
}

QString restLower(const QString& text)
{
    // The first letter stays as given: "JOHN" becomes "John" and "john" stays "john".
    return text.left(1) + text.mid(1).toLower();
}

} // namespace

qsizetype NameComma(const QString& name)
{
    return name.lastIndexOf(u',');
}

QString LeadingNamePart(const QString& name)
{
    const QString text = name.trimmed();
    const qsizetype comma = NameComma(text);
    if (comma >= 0)
        return text.left(comma).trimmed();
    // Without a comma this gives the first names: "John Smith" gives "John", whereas "Smith, John"
    // gives "Smith".
    const qsizetype blank = text.lastIndexOf(u' ');
    return blank >= 0 ? text.left(blank).trimmed() : text;
}

QString AddHdcpToName(const QString& text, const QString& addition, bool show)
{
    return show ? text + u'.' + addition : text;
}

QString ReorderName(bool lastFirst, const QString& name)
{
    // Example: "John  van  Dijk" splits into "John" and "van  Dijk", and with lastFirst set this
    // gives "van Dijk, John".
    NameParts parts = partsAtFirstBlank(name);
    if (lastFirst) {
        parts.first = singleBlanks(parts.first);
        parts.last = singleBlanks(parts.last);
        return parts.first.isEmpty() ? parts.last : parts.last + QStringLiteral(", ") + parts.first;
    }
    // Without lastFirst the parts are joined as they are, with no blanks made single.
    return parts.first.isEmpty() ? parts.last : parts.first + u' ' + parts.last;
}

// Traces: style 2 turns "John Smith" into "J. Smith" and "SMITH, JOHN" into "SMITH, J"; style 3
// turns the latter into "Smith, J".
QString FormatNameStyle(int style, const QString& name)
{
    NameParts parts = partsAtLastBlank(name);
    if (style == 1) {
        parts.first = restLower(parts.first);
    } else if (!parts.first.isEmpty()) {
        // Every first name shrinks to one letter: "Mary Ann Smith" gives "M. Smith".
        parts.first = parts.first.left(1);
        if (!parts.commaForm)
            parts.first += u'.';
    }
    if (style == 1 || style == 3)
        parts.last = capitalised(parts.last);

    if (parts.first.isEmpty())
        return parts.last;
    return parts.commaForm ? parts.last + QStringLiteral(", ") + parts.first : parts.first + u' ' + parts.last;
}

SplitNameResult SplitName(const QString& name)
{
    // Example: "Smith, John" and "John Smith" both give "John", "J.S." and "J.Smith"; "Smith"
    // alone gives "", "S." and "Smith".
    const NameParts parts = partsAtLastBlank(name);
    SplitNameResult result;
    result.firstName = parts.first;
    QString firstInitial;
    if (!parts.first.isEmpty())
        firstInitial = parts.first.left(1) + u'.';
    result.initials = firstInitial;
    if (!parts.last.isEmpty())
        result.initials += parts.last.left(1) + u'.';
    result.shortName = firstInitial + parts.last;
    return result;
}

} // namespace pinvale
