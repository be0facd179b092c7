#pragma once

// GoogleTest printers for the program's results that tests compare whole: each value by its name, each part by
// its name, where GoogleTest would print a dump of bytes. Qt's types and the program's other enumerations print
// through tests/support/QtPrinters.h, which every test source gets.
#include "scoring/phones/PhoneWrite.h"

#include <ostream>

namespace pinvale::scoring {

inline const char* outcomeName(HoleWriteOutcome outcome)
{
    switch (outcome) {
    case HoleWriteOutcome::Written: return "Written";
    case HoleWriteOutcome::Unchanged: return "Unchanged";
    case HoleWriteOutcome::ChangedMeanwhile: return "ChangedMeanwhile";
    case HoleWriteOutcome::UnknownKey: return "UnknownKey";
    case HoleWriteOutcome::Closed: return "Closed";
    case HoleWriteOutcome::Locked: return "Locked";
    case HoleWriteOutcome::NotOfTheGroup: return "NotOfTheGroup";
    case HoleWriteOutcome::OutOfRange: return "OutOfRange";
    case HoleWriteOutcome::Failed: return "Failed";
    }
    return "HoleWriteOutcome(?)";
}

inline void PrintTo(HoleWriteOutcome outcome, std::ostream* os)
{
    *os << "HoleWriteOutcome::" << outcomeName(outcome);
}

inline void PrintTo(const HoleWriteResult& result, std::ostream* os)
{
    *os << "{outcome " << outcomeName(result.outcome) << ", stored ";
    if (result.stored)
        *os << *result.stored;
    else
        *os << "none";
    if (result.storedByPhone)
        *os << " by a phone";
    if (result.group)
        *os << ", group " << result.group->group.group << " of round " << result.group->round;
    if (!result.error.isEmpty())
        *os << ", error \"" << result.error.toStdString() << '"';
    *os << '}';
}

} // namespace pinvale::scoring
