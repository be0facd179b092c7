#pragma once

class QWidget;

namespace pinvale {

// Gives a button or label the mouse-over look (HoverOn / HoverOff) while the mouse is over it.
void installHover(QWidget* control);

// The control, given the mouse-over look: for building a control and its look in one expression.
template <typename Control> Control* withHover(Control* control)
{
    installHover(control);
    return control;
}

} // namespace pinvale
