/*
 * Paints a stylised golf hole once, at 1022x680, and the widget stretches that one pixmap over its
 * rect on every paint, so the picture is never redrawn at the window's size. Every shape is placed
 * by fractions of the width and height: sky down to 45% of the height, a row of trees at 43%,
 * rough from 42% to the bottom, a fairway rising to a green at the centre, a bunker beside it and
 * a flag.
 */
#include "core/shell/Backdrop.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pinvale {

QPixmap backdropPicture(QSize size)
{
    // QPixmap leaves its contents undefined. The sky band (0 to 45%) and the rough band (42% to
    // 100%) overlap, so together they cover every pixel.
    QPixmap picture(size);
    const double w = size.width();
    const double h = size.height();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h * 0.45);
    sky.setColorAt(0, QColor(150, 190, 230));
    sky.setColorAt(1, QColor(222, 236, 246));
    painter.fillRect(QRectF(0, 0, w, h * 0.45), sky);

    // Tree line along the horizon.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(58, 100, 62));
    // There are 28 circles spaced evenly from x=0 to x=w, i/27 apart. (i*7)%5 cycles through 0..4,
    // so the radius runs from 5% to 7.5% of the height: at h=680 that is 34 to 51 pixels, drawn
    // 10% wider than tall.
    for (int i = 0; i < 28; ++i) {
        const double x = w * i / 27.0;
        const double r = h * (0.05 + 0.025 * ((i * 7) % 5) / 4.0);
        painter.drawEllipse(QPointF(x, h * 0.43), r * 1.1, r);
    }

    QLinearGradient rough(0, h * 0.42, 0, h);
    rough.setColorAt(0, QColor(92, 140, 78));
    rough.setColorAt(1, QColor(60, 112, 52));
    painter.fillRect(QRectF(0, h * 0.42, w, h * 0.58), rough);

    // A fairway winding up to the green.
    QPainterPath fairway;
    fairway.moveTo(w * 0.38, h);
    fairway.cubicTo(w * 0.42, h * 0.78, w * 0.60, h * 0.66, w * 0.52, h * 0.50);
    fairway.lineTo(w * 0.47, h * 0.50);
    fairway.cubicTo(w * 0.52, h * 0.64, w * 0.30, h * 0.78, w * 0.22, h);
    fairway.closeSubpath();
    QLinearGradient mown(0, h * 0.5, 0, h);
    mown.setColorAt(0, QColor(138, 186, 104));
    mown.setColorAt(1, QColor(112, 170, 84));
    painter.setBrush(mown);
    painter.drawPath(fairway);

    QRadialGradient green(QPointF(w * 0.5, h * 0.5), w * 0.07);
    green.setColorAt(0, QColor(150, 205, 120));
    green.setColorAt(1, QColor(118, 180, 92));
    painter.setBrush(green);
    painter.drawEllipse(QPointF(w * 0.5, h * 0.5), w * 0.07, h * 0.035);
    painter.setBrush(QColor(236, 222, 176));
    painter.drawEllipse(QPointF(w * 0.565, h * 0.53), w * 0.025, h * 0.014);

    // The flagpole's pen is at least one pixel wide and grows with the width: w=1022 gives about
    // 2.04.
    painter.setPen(QPen(QColor(70, 70, 70), std::max(1.0, w / 500)));
    painter.drawLine(QPointF(w * 0.5, h * 0.5), QPointF(w * 0.5, h * 0.40));
    QPainterPath flag;
    flag.moveTo(w * 0.5, h * 0.40);
    flag.lineTo(w * 0.525, h * 0.41);
    flag.lineTo(w * 0.5, h * 0.42);
    flag.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawPath(flag);
    return picture;
}

// The picture is drawn once here, at a size fixed apart from the widget's. paintEvent only scales
// it.
Backdrop::Backdrop(QWidget* parent) : QWidget(parent), m_picture(backdropPicture({1022, 680})) {}

void Backdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}

} // namespace pinvale

#include "moc_Backdrop.cpp"
