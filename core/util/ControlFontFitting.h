#pragma once

class QWidget;

namespace pinvale {

// The same for a control whose width follows its text (a label): sets its font size, its height to its text's
// and its width to the smaller of its text's width and the target.
void FitControlFont(QWidget* control, int minSize, int maxSize, int targetWidth);

} // namespace pinvale
