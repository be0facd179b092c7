#pragma once

namespace pinvale {

// Registers every area and tournament screen of the program with the shell (what a start of the program does
// before its main window opens).
void registerProgramScreens();

} // namespace pinvale
