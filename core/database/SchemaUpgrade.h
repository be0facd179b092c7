#pragma once

#include <QString>

namespace pinvale {

class TDM;

// updateDB: brings the database's procedures and triggers up to date, counting completed steps in `progress`.
// Each step commits; a failing step returns false with its error and leaves the earlier steps applied.
bool updateDB(TDM& dm, int& progress, QString* error = nullptr);

} // namespace pinvale
