#pragma once

#include "core/util/WaitingSign.h"

#include <QString>

#include <functional>

namespace pinvale {

class TDM;

// Runs the steps of one change as a unit: under a savepoint, committed when every step succeeds, rolled back to the
// savepoint when one fails, so that the rows stay as they were before the change. False with the first failure's
// text when the change did not happen.
// The commit renews the transaction: a context retained from one change to the next would keep every version the
// changes replace, and a command that rewrites a field's rows (a recalculation, a draw) would then write its pages
// several times over, waiting on each forced write.
// The unit shows the waiting sign while it runs (WriteWaitShown).
using UnitSteps = std::function<bool(QString* error)>;
bool runWriteUnit(TDM& dm, const UnitSteps& steps, QString* error = nullptr);

// The waiting sign for the scope of a write on `dm`, from its first statement to its commit: shown only when the
// database lies on a server that other machines share (an embedded file has no one else to wait for).
class WriteWaitShown : public WaitingSignScope
{
public:
    explicit WriteWaitShown(const TDM& dm);
};

} // namespace pinvale
