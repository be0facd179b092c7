/*
 * Each helper copies the widget's palette, changes one colour role and sets the copy back, so
 * roles set earlier stay as they were.
 */
#include "core/util/ScreenPalette.h"

#include <QWidget>

namespace pinvale {

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    setPaletteColour(widget, QPalette::WindowText, colour);
}

void setEditTextColour(QWidget* widget, const QColor& colour)
{
    setPaletteColour(widget, QPalette::Text, colour);
}

void fillBackground(QWidget* widget, const QColor& colour)
{
    // Without auto-fill a child widget does not paint its own background, so the Window colour
    // would not show.
    widget->setAutoFillBackground(true);
    setPaletteColour(widget, QPalette::Window, colour);
}

} // namespace pinvale
