#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace pinvale {

// Logos of the club and the sponsors are stored in FACILITY.LOGO as bitmaps: a picture file of another format is
// converted when it is loaded.

// The file dialog's filter of the picture formats a logo may come from.
QString logoFileFilter();

// Reads a picture file and returns it as bitmap bytes; nothing (with the reason) when it is not a readable picture.
std::optional<QByteArray> logoFromFile(const QString& fileName, QString* error = nullptr);

// The bitmap bytes of a picture.
QByteArray logoBytes(const QImage& picture);

// The program's own logo, which "Reset Logo" gives the club.
QImage defaultClubLogo();

} // namespace pinvale
