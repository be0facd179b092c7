/*
 * Maps a stored theme index to its colours. Only the panel tone differs between the five themes;
 * the light fill and dark accents are the same for all.
 */
#include "core/shell/ColourTheme.h"

#include <array>

namespace pinvale {

const QStringList& themeNames()
{
    static const QStringList names = {QStringLiteral("Blue"), QStringLiteral("Gray"), QStringLiteral("Green"),
                                      QStringLiteral("Red"), QStringLiteral("Yellow")};
    return names;
}

int validThemeIndex(int index)
{
    return index >= 0 && index < themeNames().size() ? index : 0;
}

ThemeTones themeTones(int index)
{
    static const std::array<QColor, 5> second = {
        QColor(204, 204, 255), QColor(200, 200, 200), QColor(192, 220, 192), QColor(239, 192, 190),
        QColor(223, 228, 190)};
    // The index is checked first, so -1 or 7 both read second[0], the Blue tone.
    return {second[static_cast<std::size_t>(validThemeIndex(index))], QColor(238, 234, 223), QColor(141, 169, 141)};
}

QColor windowColour()
{
    return QColor(219, 220, 223);
}

} // namespace pinvale
