#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// A column that may be NULL read as an optional number, and shown as a text that is empty when there is none.
namespace pinvale {

inline std::optional<int> optionalInt(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

inline QString numberText(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QString();
}

} // namespace pinvale
