/*
 * Paints each row of the pairing tree by hand from the row's item data. It first fills a
 * background chosen by node position and selection, then draws square marks for a walker and a
 * flight, and finally the bold display text after them.
 */
#include "teesheet/PairingDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace pinvale {

void PairingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // While suspended nothing is painted, not even the background.
    if (suspended)
        return;
    const int position = index.data(NodePositionRole).toInt();
    const bool selected = option.state & QStyle::State_Selected;
    // With xsome 4, positions 0–3 are white, 4–7 the button colour and 8–11 white again; max
    // guards against an xsome of 0.
    QColor background = position % (2 * std::max(1, xsome)) < xsome ? QColor(Qt::white)
                                                                      : QApplication::palette().color(QPalette::Button);
    if (selected)
        background = QColor(128, 255, 255);
    painter->save();
    painter->fillRect(option.rect, background);
    // The tree's own font, which grows with the screen.
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    QRect text = option.rect.adjusted(2, 0, 0, 0);
    const int flight = index.data(FlightImageRole).toInt();
    const int walker = index.data(WalkerImageRole).toInt();
    // Each mark is a square as tall as the row, and drawing one pushes the text right by that
    // width.
    const int mark = option.rect.height();
    auto drawMark = [&](const QString& letter, const QColor& colour) {
        painter->setPen(colour);
        painter->drawText(QRect(text.left(), text.top(), mark, mark), Qt::AlignCenter, letter);
        text.setLeft(text.left() + mark);
    };
    if (walker == 2)
        drawMark(QStringLiteral("W"), QColor(0, 128, 0));
    // Flight 3 draws a red A, 4 a navy B, and so on up to 18 for P.
    if (flight >= 3 && flight <= 18)
        drawMark(QString(QChar('A' + flight - 3)), (flight - 3) % 2 == 0 ? QColor(Qt::red) : QColor(0, 0, 128));
    painter->setPen(Qt::black);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

} // namespace pinvale
