#pragma once

#include "core/database/Domain.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace pinvale {

class TDM;

// A value that changes whenever anything a tournament's scores show may have changed: any stored hole, a handicap,
// a game's ticks or purse, a removal. One query; nothing when it could not be read. What the board on the club
// network and score entry (while phones enter scores) poll to know they must read again.
std::optional<QString> changeMarker(TDM& dm, const TournamentKey& key, QString* error = nullptr);

// When a score of the tournament was last stored (a hole or a card's total written, changed or cleared, by any
// machine or phone): an invalid time before any was, nothing when it could not be read.
std::optional<QDateTime> lastScoreStored(TDM& dm, const TournamentKey& key, QString* error = nullptr);

} // namespace pinvale
