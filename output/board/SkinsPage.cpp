/*
 * Turns the skins calculation's list of headers, each with its skins, into board rows. `skinsRows`
 * walks the headers in order and starts a round heading whenever the round number or net kind
 * differs from the previous header; any other header is a course group of that round. Each skin
 * then gets a row, and in team layout the winning members are spread over up to three lines by
 * `teamMemberLines`. `skinPotValue` gives the exact per-skin value of a pot.
 */
#include "output/board/SkinsPage.h"

#include "core/util/Money.h"
#include "core/util/NameFormat.h"

namespace pinvale::board {

namespace {

QString kindText(int net)
{
    // Only net 0 and 2 have their own texts; any other value reads as plain net skins.
    switch (net) {
    case 0:
        return QStringLiteral("GROSS Skins");
    case 2:
        return QStringLiteral("50% NET Skins");
    default:
        return QStringLiteral("NET Skins");
    }
}

QString money(qint64 cents)
{
    // An amount of zero or less gives empty text, so no amount shows in the row.
    return cents > 0 ? QStringLiteral(" ") + CentsToStr(cents) : QString();
}

} // namespace

QStringList teamMemberLines(const std::vector<QString>& names)
{
    // A single member keeps the full trimmed name, and two empty lines follow so callers always
    // get three entries.
    if (names.size() == 1)
        return {names.front().trimmed(), {}, {}};
    QStringList lines{QString(), QString(), QString()};
    for (std::size_t k = 0; k < names.size() && k < 5; ++k) {
        const QString shortName = SplitName(names[k]).shortName;
        // Names 0 and 1 go to the first line, 2 and 3 to the second, and 4 to the third; the loop
        // stops at five names.
        QString& line = lines[k < 2 ? 0 : k < 4 ? 1 : 2];
        // Only the second name of a pair takes the separator, giving "A, B" on lines one and two.
        if (k % 2 == 1 && k < 4)
            line += QStringLiteral(", ");
        line += shortName;
    }
    return lines;
}

Fraction skinPotValue(const results::SkinHeader& header)
{
    // Without a pot, or with paidCount 0, this returns a default Fraction and never divides by
    // zero; otherwise the value is purseCents over paidCount, kept exact.
    return header.pot && header.paidCount > 0 ? Fraction(header.purseCents, header.paidCount) : Fraction();
}

std::vector<BoardRow> skinsRows(const results::SkinsResult& result, const SkinsLayout& layout)
{
    std::vector<BoardRow> rows;
    // Mixed teams give a single "None" row and nothing else.
    if (result.mixedTeams) {
        rows.push_back(textRow({}, QStringLiteral("  None")));
        return rows;
    }
    const results::SkinHeader* previous = nullptr;
    for (const results::SkinHeader& header : result.tree) {
        // At the first header `previous` is null, so the first header always opens a round
        // heading.
        const bool roundHeading =
            !previous || previous->obj.rndno != header.obj.rndno || previous->obj.net != header.obj.net;
        previous = &header;
        const int skins = static_cast<int>(header.skins.size());
        if (roundHeading) {
            QString text = QStringLiteral(" ") + (layout.team ? layout.gameName : kindText(header.obj.net));
            QString amount;
            if (header.pot) {
                text += QStringLiteral(" = %1").arg(skins);
                amount = money(header.obj.pay);
            }
            rows.push_back(textRow(QStringLiteral("Rnd %1 ").arg(header.obj.rndno), text, amount, RowKind::Heading));
            // A pot round with no skins gets a "None" row, unless the layout is within flights.
            if (header.pot && skins == 0 && !layout.withinFlights)
                rows.push_back(textRow({}, QStringLiteral("  None")));
        } else {
            // A course group of a split round: the calculator's text is the course text and, with skins, the pay.
            QString course = header.text;
            // The calculator appends the pay to a course group's text. That suffix is cut off here
            // so the pay can go in its own amount column instead.
            const QString suffix = results::paymentSuffix(header.paidCount, header.obj.pay);
            if (header.pot && course.endsWith(suffix))
                course.chop(suffix.size());
            if (!layout.team && header.pot)
                rows.push_back(textRow({}, course + QStringLiteral(" = %1").arg(skins), money(header.obj.pay)));
            else
                rows.push_back(textRow({}, course));
        }
        for (const results::SkinNode& skin : header.skins) {
            const QString hole = QStringLiteral("  #%1   ").arg(skin.obj.hole);
            const QString score = QStringLiteral("   %1").arg(skin.obj.score);
            if (!layout.team) {
                rows.push_back(textRow(hole, QStringLiteral("  ") + skin.obj.name, score));
                continue;
            }
            const QStringList lines = teamMemberLines(skin.obj.pnms);
            rows.push_back(textRow(hole, QStringLiteral("  ") + lines.value(0), score));
            for (int k = 1; k < 3; ++k)
                if (!lines.value(k).isEmpty())
                    rows.push_back(textRow({}, QStringLiteral(" ") + lines.value(k)));
        }
    }
    return rows;
}

} // namespace pinvale::board
