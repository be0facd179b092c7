#pragma once

#include <QImage>
#include <QString>

// A QR code of a text, for a phone to scan off a screen.
namespace pinvale::report {

// One pixel per module, black on white, with the four modules of white margin a reader needs; a null image when
// the text cannot be encoded.
QImage qrCodeImage(const QString& text);

} // namespace pinvale::report
