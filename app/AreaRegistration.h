#pragma once

namespace pinvale {

// Registers the screens of every area with the main window's area registry. The program's composition root: the
// core knows no area, each area registers itself here.
void registerAreas();

} // namespace pinvale
