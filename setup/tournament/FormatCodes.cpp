#include "setup/tournament/FormatCodes.h"

namespace pinvale {

const QStringList& formatList(int)
{
    static const QStringList none;
    return none;
}
FormatKind formatKind(int, int) { return FormatKind::Plain; }
bool isPointsOrQuota(int, int) { return false; }
bool isTeamScoreFormat(int, int) { return false; }
bool needsTeamHandicap(int, int) { return false; }
int customFormatIndex(int) { return -1; }
int customFormatCode(int) { return -1; }
bool isTeamScoreHoleCode(int, int) { return false; }
const QStringList& pointsSchemes()
{
    static const QStringList none;
    return none;
}
const QStringList& quotaBaseItems()
{
    static const QStringList none;
    return none;
}
int quotaBaseIndex(std::optional<int>) { return 0; }
int quotaBaseValue(int) { return 0; }
int CalcFmt(int, int, int, bool) { return -1; }
int rowFormatCode(int, const FormatRowState&) { return -1; }
FormatRowState DecidePoints(int, FormatRowState row, int, bool) { return row; }
DecodedFormat decodeFormatCode(std::optional<int>, int) { return {}; }
bool DecideTeamHdcpPanel(int, const std::array<FormatRowState, kFormatRowCount>&) { return false; }
bool quotaBaseShown(const std::array<FormatRowState, kFormatRowCount>&) { return false; }
QString quotaInfoText() { return {}; }

} // namespace pinvale
