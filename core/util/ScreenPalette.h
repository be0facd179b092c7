#pragma once

#include "core/util/WindowsColour.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace pinvale {

// Sets one colour role of a widget's palette, keeping the others.
void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// The colour of a label's or frame's text (WindowText).
void setTextColour(QWidget* widget, const QColor& colour);

// The colour of an edit's or list's text (Text).
void setEditTextColour(QWidget* widget, const QColor& colour);

// Fills the widget's background with a colour (Window, drawn by the widget itself).
void fillBackground(QWidget* widget, const QColor& colour);

} // namespace pinvale
