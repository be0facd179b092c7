#pragma once

#include "core/database/Domain.h"

#include <QDate>

namespace pinvale::test {

// The tournament whose flights the tests of this folder name, change and show.
inline const TournamentKey kCup{QDate(2026, 7, 4), 1};

} // namespace pinvale::test
