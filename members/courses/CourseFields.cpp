/*
 * Judges and converts what the course editor's boxes hold. fieldRefusal trims the text first. An
 * empty box passes, and so does any Name. Rating must parse as a number. Par, Cap and Slope must
 * be whole numbers inside their Range, and the other fields may be any whole number. fieldNumber
 * and ratingNumber turn accepted text into values. movesOnAfterKey decides when a box hands focus
 * on by itself.
 */
#include "members/courses/CourseFields.h"

#include "core/util/NumberText.h"

#include <qnamespace.h>

namespace pinvale {
namespace {

struct Range
{
    int low;
    int high;
    const char* message;
};

// A field with no range gives nothing here, so fieldRefusal falls through to the whole-number
// check.
std::optional<Range> rangeOf(CourseField field)
{
    switch (field) {
    case CourseField::Par:
        return Range{2, 6, "Par must be a number from 2 to 6."};
    case CourseField::Cap:
        return Range{1, 18, "Handicap must be a number from 1 to 18."};
    case CourseField::Slope:
        return Range{55, 155, "Slope must be a number from 55 to 155."};
    default:
        return std::nullopt;
    }
}

// fieldRefusal reaches this only for Ydg, Yardage, Width and Depth: Name and Rating return
// earlier, and the ranged fields never get here.
const char* wholeNumberMessage(CourseField field)
{
    switch (field) {
    case CourseField::Ydg:
        return "Yardage must be a whole number.";
    case CourseField::Yardage:
        return "Total Yardage must be a whole number.";
    case CourseField::Width:
        return "Width must be a whole number of paces.";
    case CourseField::Depth:
        return "Depth must be a whole number of paces.";
    default:
        return nullptr;
    }
}

} // namespace

int fieldLength(CourseField field)
{
    switch (field) {
    case CourseField::Name:
        return 40;
    case CourseField::Rating:
        return 4;
    case CourseField::Slope:
        return 3;
    case CourseField::Par:
        return 1;
    case CourseField::Cap:
        return 2;
    case CourseField::Ydg:
        return 3;
    case CourseField::Yardage:
        return 4;
    case CourseField::Width:
    case CourseField::Depth:
        return 2;
    }
    // Only an enumerator outside CourseField reaches this; it gets length 0.
    return 0;
}

std::optional<int> fieldNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!IsDigits(trimmed))
        return std::nullopt;
    // toInt reports failure when the digits overflow int (twelve digits, say), and that too gives
    // nothing.
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> ratingNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    // A lone "." is refused explicitly, so it cannot become a rating of 0.
    if (trimmed.isEmpty() || !IsNumStr(trimmed, true) || trimmed == QStringLiteral("."))
        return std::nullopt;
    return trimmed.toDouble();
}

QString ratingText(std::optional<double> rating)
{
    // For example, 72 shows as "72.0"; no rating gives empty text.
    return rating ? QString::number(*rating, 'f', 1) : QString();
}

std::optional<QString> fieldRefusal(CourseField field, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || field == CourseField::Name)
        return std::nullopt;
    if (field == CourseField::Rating) {
        if (ratingNumber(trimmed))
            return std::nullopt;
        return QStringLiteral("Rating must be a number.");
    }
    const std::optional<int> value = fieldNumber(trimmed);
    if (const std::optional<Range> range = rangeOf(field)) {
        // A value outside the range and a non-number get the same message. For example, Slope
        // "160" and Slope "abc" both name 55 to 155.
        if (value && *value >= range->low && *value <= range->high)
            return std::nullopt;
        return QString::fromLatin1(range->message);
    }
    if (value)
        return std::nullopt;
    return QString::fromLatin1(wholeNumberMessage(field));
}

bool movesOnAfterKey(CourseField field, int key, const QString& text)
{
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    const std::optional<int> value = fieldNumber(text);
    switch (field) {
    case CourseField::Par:
        // Only the released key is checked, not the box's value: typing 4 into an empty par box
        // and releasing it moves on.
        return key >= Qt::Key_2 && key <= Qt::Key_6 && !text.trimmed().isEmpty();
    case CourseField::Cap:
        // "1" waits because it may become 10 to 18. "12" moves on, and "0" waits.
        return digit && value && *value > 1;
    case CourseField::Ydg:
        // "45" waits, while "450" moves on.
        return digit && value && *value >= 100;
    default:
        return false;
    }
}

} // namespace pinvale
