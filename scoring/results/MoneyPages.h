#pragma once

// The results form's "Merged Pay" and "Calcutta" pages, registered with the form.
namespace pinvale::results {

void registerMoneyPages();

} // namespace pinvale::results
