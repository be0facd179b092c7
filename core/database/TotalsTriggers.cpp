#include "core/database/TotalsTriggers.h"

#include "core/database/ScoreTriggersOff.h"

namespace pinvale {

bool setTotalsTriggersActive(TDM& dm, bool active, QString* error)
{
    for (const char* trigger : kTotalsTriggers) {
        if (!setTriggerActive(dm, QString::fromLatin1(trigger), active, error))
            return false;
    }
    return true;
}

TotalsTriggersOff::TotalsTriggersOff(TDM& dm) : m_dm(dm)
{
    m_ok = setTotalsTriggersActive(dm, false, &m_error);
}

TotalsTriggersOff::~TotalsTriggersOff()
{
    // Even after a partial failure every trigger is switched on again: a trigger left off would silently stop the
    // totals of every later posting.
    for (const char* trigger : kTotalsTriggers)
        setTriggerActive(m_dm, QString::fromLatin1(trigger), true);
}

} // namespace pinvale
