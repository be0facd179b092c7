#pragma once

namespace pinvale {

// Registers what the output folder adds to the program: the dialogs, windows and reports other screens open.
void registerOutputScreens();

} // namespace pinvale
