#pragma once

namespace pinvale {

// Registers the membership screen for the main window's Membership command.
void registerMembershipArea();

} // namespace pinvale
