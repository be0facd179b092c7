#pragma once

#include <QString>

#include <functional>

namespace pinvale {

class TDM;

// Runs the steps of one change as a unit: under a savepoint, committed (commit-retaining) when every step succeeds,
// rolled back to the savepoint when one fails, so that the rows stay as they were before the change. False with the
// first failure's text when the change did not happen.
using UnitSteps = std::function<bool(QString* error)>;
bool runWriteUnit(TDM& dm, const UnitSteps& steps, QString* error = nullptr);

} // namespace pinvale
