/*
 * Encodes the text as UTF-8 bytes at error-correction level M and draws each module as one black
 * pixel on white, inside a four-module border.
 */
#include "core/report/QrCodeImage.h"

#include <qrencode.h>

#include <memory>

namespace pinvale::report {

QImage qrCodeImage(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code)
        return {};
    constexpr int margin = 4;
    const int width = code->width;
    QImage image(width + 2 * margin, width + 2 * margin, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            if (code->data[y * width + x] & 1)
                image.setPixel(x + margin, y + margin, qRgb(0, 0, 0));
    return image;
}

} // namespace pinvale::report
