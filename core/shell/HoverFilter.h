#pragma once

class QWidget;

namespace pinvale {

// Gives a button or label the mouse-over look (HoverOn / HoverOff) while the mouse is over it.
void installHover(QWidget* control);

} // namespace pinvale
