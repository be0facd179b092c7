#pragma once

namespace pinvale {

// Registers the per-hole format editor that the tournament editor's "Custom" buttons open.
void registerPerHoleScreens();

} // namespace pinvale
