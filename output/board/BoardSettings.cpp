/*
 * Reads and writes the leader board's look and motion in the REGISTRY settings row, folding the
 * paging flag into the stored speed and bringing stored values back into range. Writing compares
 * against the settings as last read or written, so only changed columns go to the database.
 */
#include "output/board/BoardSettings.h"

#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"

#include <QSqlRecord>

#include <algorithm>

namespace pinvale::board {

namespace {

// Stored speed is the speed plus this while the board pages, e.g. speed 3 paging is stored as 13.
constexpr int kPagingOffset = 10;

// An empty value or one outside the 24-bit colour range takes the fallback.
int colourOr(const QVariant& value, int fallback)
{
    if (value.isNull())
        return fallback;
    const int colour = value.toInt();
    return colour >= 0 && colour <= 0xFFFFFF ? colour : fallback;
}

} // namespace

int speedCode(const BoardSettings& settings)
{
    return settings.speed + (settings.paging ? kPagingOffset : 0);
}

void applySpeedCode(BoardSettings& settings, int code)
{
    // A code from 10 up means paging, e.g. 13 gives speed 3 paging and 4 gives speed 4 scrolling;
    // clamped later brings the speed into 1 to 5.
    settings.paging = code >= kPagingOffset;
    settings.speed = settings.paging ? code - kPagingOffset : code;
}

BoardSettings clamped(BoardSettings settings)
{
    const BoardLook defaults;
    BoardLook& look = settings.look;
    look.panelColour = colourOr(look.panelColour, defaults.panelColour);
    look.altPanelColour = colourOr(look.altPanelColour, defaults.altPanelColour);
    look.fontColour = colourOr(look.fontColour, defaults.fontColour);
    look.altFontColour = colourOr(look.altFontColour, defaults.altFontColour);
    // The font size is only raised to the minimum; no upper limit is applied.
    look.fontSize = std::max(kMinFontSize, look.fontSize);
    // A font style outside 0 to 3 falls back to 0.
    if (look.fontStyle < 0 || look.fontStyle > 3)
        look.fontStyle = 0;
    if (look.fontName.trimmed().isEmpty())
        look.fontName = defaults.fontName;
    settings.pause = std::clamp(settings.pause, kMinPause, kMaxPause);
    settings.speed = std::clamp(settings.speed, kMinSpeed, kMaxSpeed);
    return settings;
}

std::optional<BoardSettings> readBoardSettings(TDM& dm, QString* error)
{
    const auto rows = dm.rows(QStringLiteral("SELECT * FROM REGISTRY"), {}, error);
    if (!rows)
        return std::nullopt;
    BoardSettings settings;
    // No settings row gives the defaults, with no error.
    if (rows->isEmpty())
        return settings;
    const QSqlRecord& row = rows->first();
    // A column missing from the row reads as null, so its default stays.
    const auto column = [&row](const char* name) {
        const int at = row.indexOf(QString::fromLatin1(name));
        return at < 0 ? QVariant() : row.value(at);
    };
    const auto intOf = [&column](const char* name, int& target) {
        const QVariant value = column(name);
        if (!value.isNull())
            target = value.toInt();
    };
    BoardLook& look = settings.look;
    intOf("LBP1COLOR", look.panelColour);
    intOf("LBP2COLOR", look.altPanelColour);
    intOf("LBFONT1COLOR", look.fontColour);
    intOf("LBFONT2COLOR", look.altFontColour);
    const QVariant name = column("LBFONTNAME");
    if (!name.isNull())
        look.fontName = name.toString().trimmed();
    intOf("LBFONTSIZE", look.fontSize);
    intOf("LBFONTSTYLE", look.fontStyle);
    intOf("LBIPAUSE", settings.pause);
    const QVariant speed = column("LBSSPEEDM");
    if (!speed.isNull())
        applySpeedCode(settings, speed.toInt());
    // What was read is always passed through clamped.
    return clamped(settings);
}

bool writeBoardSettings(TDM& dm, const BoardSettings& settings, BoardSettings& asRead, QString* error)
{
    // Builds the same column list for the old and the new settings; the font name is cut to 30
    // characters.
    const auto columns = [](const BoardSettings& of) {
        const BoardLook& look = of.look;
        return SettingsColumnValues{{QStringLiteral("LBP1COLOR"), look.panelColour},
                                    {QStringLiteral("LBP2COLOR"), look.altPanelColour},
                                    {QStringLiteral("LBFONT1COLOR"), look.fontColour},
                                    {QStringLiteral("LBFONT2COLOR"), look.altFontColour},
                                    {QStringLiteral("LBFONTNAME"), look.fontName.left(30)},
                                    {QStringLiteral("LBFONTSIZE"), look.fontSize},
                                    {QStringLiteral("LBFONTSTYLE"), look.fontStyle},
                                    {QStringLiteral("LBIPAUSE"), of.pause},
                                    {QStringLiteral("LBSSPEEDM"), speedCode(of)}};
    };
    if (!writeChangedSettings(dm, columns(asRead), columns(settings), error) || !dm.commitRetaining(error))
        return false;
    // Taken as read only after the commit succeeds, so a failed write leaves the same columns to
    // be written on the next try.
    asRead = settings;
    return true;
}

QString writeBoardSettingsAtClose(TDM& dm, const BoardSettings& settings, BoardSettings& asRead)
{
    // A closed database writes nothing and gives no message.
    if (!dm.isOpen())
        return {};
    QString error;
    if (writeBoardSettings(dm, settings, asRead, &error))
        return {};
    return QStringLiteral("The leader board's settings could not be saved: ") + error;
}

} // namespace pinvale::board
