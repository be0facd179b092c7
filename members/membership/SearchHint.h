#pragma once

class QLineEdit;

namespace pinvale {

// Gives a member search box its grey "Name" while it has no focus: shown at once, gone when the box takes the
// focus (the user types into an empty box), back when the focus leaves it.
void attachSearchHint(QLineEdit* box);

} // namespace pinvale
