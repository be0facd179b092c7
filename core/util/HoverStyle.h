#pragma once

class QWidget;

// Mouse-over look of clickable buttons and labels.
namespace pinvale {

// Mouse entered: a button's font becomes bold and underlined, a label's underlined; other controls unchanged.
void HoverOn(QWidget* control);

// Mouse left: a button's or label's font becomes plain.
void HoverOff(QWidget* control);

} // namespace pinvale
