#include "setup/tournament/RoundFormatArrays.h"

namespace pinvale {

RoundFormatFlags roundFormatFlags(int, int, const std::array<std::optional<int>, 6>&,
                                  const std::function<HoleCodes(int)>&)
{
    return {};
}

bool fill_round_fmt_array(TDM&, TournamentFields&)
{
    return false;
}

} // namespace pinvale
