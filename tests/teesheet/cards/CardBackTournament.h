#pragma once

#include "core/database/Domain.h"

#include <QDate>

namespace pinvale::teesheet::test {

// The tournament whose card backs the tests of this folder store and edit.
inline const TournamentKey kTournament{QDate(2026, 5, 2), 1};

} // namespace pinvale::teesheet::test
