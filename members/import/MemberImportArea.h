#pragma once

namespace pinvale {

// Registers the member import and export for the membership screen's "Import/Export" command.
void registerMemberImportArea();

} // namespace pinvale
