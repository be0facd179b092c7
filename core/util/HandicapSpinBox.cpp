#include "core/util/HandicapSpinBox.h"

#include "core/util/HandicapText.h"

namespace pinvale {

namespace {

// The text with a leading "+" written as the minus sign the value has ("+" alone as "-", the start of one).
QString plusWrittenAsMinus(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(u'+') || trimmed.mid(1).startsWith(u'+') || trimmed.mid(1).startsWith(u'-'))
        return text;
    return QStringLiteral("-") + trimmed.mid(1);
}

} // namespace

QValidator::State HandicapSpinBox::validate(QString& input, int& pos) const
{
    QString stored = plusWrittenAsMinus(input);
    int at = pos;
    return QSpinBox::validate(stored, at);
}

int HandicapSpinBox::valueFromText(const QString& text) const
{
    if (const std::optional<int> value = readWholeHandicapText(text))
        return *value;
    return QSpinBox::valueFromText(text);
}

} // namespace pinvale

#include "moc_HandicapSpinBox.cpp"
