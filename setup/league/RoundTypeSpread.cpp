/*
 * Asks once, on the first change; each later call returns that first answer without asking.
 */
#include "setup/league/RoundTypeSpread.h"

#include <QString>

namespace pinvale {

bool RoundTypeSpread::copyToLaterRounds(const Ask& ask)
{
    if (m_state == State::Ask)
        m_state = ask(QStringLiteral("Change for all rounds from here?")) ? State::Copy : State::Stopped;
    return m_state == State::Copy;
}

} // namespace pinvale
