/*
 * Copies each row of the row model into a plain GridRow in the model's order, turning null or
 * invalid fields into empty optionals.
 */
#include "scoring/entry/GridRows.h"

#include "core/database/Domain.h"
#include "core/database/RowModel.h"

namespace pinvale::scoring {
namespace {

std::optional<int> intOf(const QVariant& v)
{
    // Null and invalid both mean no value. Any other value goes through toInt, so text that is not
    // a number reads as 0.
    return v.isValid() && !v.isNull() ? std::optional(v.toInt()) : std::nullopt;
}

} // namespace

QString optionalText(std::optional<int> value)
{
    // 0 prints as "0"; only a missing value prints empty.
    return value ? QString::number(*value) : QString();
}

std::vector<GridRow> gridRows(const RowModel& rows)
{
    std::vector<GridRow> out;
    out.reserve(static_cast<std::size_t>(rows.rowCount()));
    for (int r = 0; r < rows.rowCount(); ++r) {
        const auto value = [&](const QString& field) { return rows.value(r, field); };
        GridRow row;
        row.playerId = value(QStringLiteral("PLYERID")).toInt();
        row.kind = value(QStringLiteral("NET")).toInt();
        // A row counts as a team row by its player id alone.
        row.team = row.playerId == TEAM_PLYERID;
        row.gameTeam = intOf(value(QStringLiteral("GAME_TM")));
        // The net rows' names keep their indent.
        QString name = value(QStringLiteral("THENAME")).toString();
        // Only trailing spaces are cut, unlike trimmed(), so the leading indent survives.
        while (name.endsWith(u' '))
            name.chop(1);
        row.theName = name;
        row.zname = value(QStringLiteral("ZNAME")).toString().trimmed();
        row.hdcp = intOf(value(QStringLiteral("HDCP")));
        for (int h = 1; h <= kHoleCount; ++h)
            row.holes[static_cast<std::size_t>(h - 1)] = intOf(value(holeColumn(h)));
        row.out = intOf(value(QStringLiteral("H_OUT")));
        row.in = intOf(value(QStringLiteral("H_IN")));
        row.total = intOf(value(QStringLiteral("H_TOT")));
        row.cumulative = intOf(value(QStringLiteral("CUMTOT")));
        out.push_back(std::move(row));
    }
    return out;
}

} // namespace pinvale::scoring
