#pragma once

namespace pinvale::output {

// Connects the results printing dialog's "Preview LB", "Create LB" and e-mail step to the large-type pages and
// their pictures.
void registerLeaderBoardCommands();

} // namespace pinvale::output
