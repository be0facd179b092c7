#pragma once

namespace pinvale::teesheet {

// Registers the score card fronts and backs with the tee sheet's print dispatch.
void registerCardReports();

} // namespace pinvale::teesheet
