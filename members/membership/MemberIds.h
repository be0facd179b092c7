#pragma once

#include <QString>

#include <optional>

namespace pinvale {

class TDM;

// The id for a new member: 1 + the highest member id that any stored row still carries (PLAYERS, SCORES,
// REMOVED, HDCP, LGSCORE), 1 when there is none. A deleted member's tournament rows keep its id, so a new member
// must not take it again. No id (and `error` says why) when the member ids are used up or the lookup fails.
std::optional<int> nextMemberId(TDM& dm, QString* error = nullptr);

} // namespace pinvale
