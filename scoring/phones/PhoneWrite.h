#pragma once

#include "scoring/phones/PhoneKeys.h"

#include <QString>

#include <optional>

namespace pinvale {
class TDM;
}

namespace pinvale::scoring {

// One hole a phone saves: the player's strokes (none: the hole cleared) over the value the phone showed.
struct HoleWrite
{
    int player = 0;
    int hole = 0;
    std::optional<int> strokes;
    std::optional<int> seen;
};

inline constexpr int kMostStrokes = 20;

enum class HoleWriteOutcome
{
    Written,        // stored (and posted as the desk posts a card)
    Unchanged,      // the hole held these strokes already: nothing to write
    ChangedMeanwhile, // the stored value is not the one the phone showed: nothing written
    UnknownKey,     // a key the program never gave out
    Closed,         // a key revoked since: the round is closed to phones
    Locked,         // the group's card is locked
    NotOfTheGroup,  // the player is not one of the key's group
    OutOfRange,     // a hole or a figure no card takes
    Failed,         // the database refused or could not be read (error set)
};

struct HoleWriteResult
{
    HoleWriteOutcome outcome = HoleWriteOutcome::Failed;
    std::optional<KeyedGroup> group; // the key's group, when the key opens one
    std::optional<int> stored;       // the hole as stored after the attempt
    bool storedByPhone = false;      // changed meanwhile by a phone of the group (its write stands), not at the desk
    QString error;
};

// Saves a phone's hole into the player's card of the key's round through score entry's posting (the holes written
// where the row still holds what was read, then the scoring cascade: nets, teams, games, skins and postings follow
// as after the desk's post), with the write in the round's list of phone writes in the same unit. Every check is
// made here, with bound values only: the key must open a group (a revoked one is told apart from one never given
// out), the group must not be locked, the player must be
// of the group, the hole 1-18 and the strokes 1-20 or none, and `seen` must be what is stored.
HoleWriteResult writeHoleFromPhone(TDM& dm, const QString& key, const HoleWrite& write, const QString& address);

// Runs a save's statements once on a fresh connection, on a card of no tournament (numbered below any a club has),
// and undoes them: nothing is stored and no row of a real tournament is written or held. The database engine
// compiles the score triggers and the procedures they call once per connection, on their first use; done here, as
// the connection opens, a phone's first save on it does not wait a tenth of a second for that.
void warmHoleWrites(TDM& dm);

} // namespace pinvale::scoring
