#pragma once

namespace pinvale::output {

// Registers the results printing dialog with the results form (modes 1 .. 10), score entry (11) and the tee
// sheet (12).
void registerPrintingScreens();

} // namespace pinvale::output
