/*
 * Turns picture files and images into the bitmap bytes stored as logos, and paints the program's
 * own fallback logo. logoFromFile checks the path, decodes the picture and passes the image to
 * logoBytes. logoBytes encodes the image as a 32-bit RGB BMP in memory, so every stored logo has
 * the same format, whatever file it came from.
 */
#include "core/shell/LogoPicture.h"

#include "core/util/DesignFonts.h"
#include "core/util/WindowsColour.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pinvale {

QString logoFileFilter()
{
    return QStringLiteral("Pictures (*.bmp *.ico *.jpg *.jpeg *.png *.gif);;All files (*)");
}

QByteArray logoBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is converted to RGB32 before encoding, which drops any alpha channel, so each logo
    // is saved in one BMP pixel layout.
    picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

std::optional<QByteArray> logoFromFile(const QString& fileName, QString* error)
{
    // A missing path or a directory is refused before any decoding, with a message that names the
    // file.
    if (!QFileInfo(fileName).isFile()) {
        if (error)
            *error = QStringLiteral("No such picture file: ") + fileName;
        return std::nullopt;
    }
    QImageReader reader(fileName);
    // Applies the orientation stored in the file, so a rotated photo is stored upright.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    // When decoding fails, the reader's own explanation becomes the error.
    if (picture.isNull()) {
        if (error)
            *error = reader.errorString();
        return std::nullopt;
    }
    return logoBytes(picture);
}

QImage defaultClubLogo()
{
    // A 320 by 180 canvas on a white background; all the coordinates below are pixels within it.
    QImage logo(320, 180, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);

    // A green with its flag, and the program's name beside it.
    QLinearGradient grass(0, 110, 0, 170);
    grass.setColorAt(0, QColor(120, 180, 100));
    grass.setColorAt(1, QColor(60, 130, 60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(grass);
    painter.drawEllipse(QRectF(20, 110, 150, 50));
    painter.setPen(QPen(QColor(90, 90, 90), 3));
    painter.drawLine(QPointF(95, 135), QPointF(95, 35));
    QPainterPath flag;
    flag.moveTo(96, 36);
    flag.lineTo(150, 52);
    flag.lineTo(96, 68);
    flag.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawPath(flag);

    // Two text lines go right of the flag. The second line reuses this font at a 30-pixel size.
    QFont font = designFont(QStringLiteral("Times New Roman"), 40, true, true);
    painter.setFont(font);
    painter.setPen(kNavy);
    painter.drawText(QRectF(160, 40, 155, 60), Qt::AlignCenter, QStringLiteral("VYX"));
    font.setPixelSize(30);
    painter.setFont(font);
    painter.drawText(QRectF(160, 95, 155, 50), Qt::AlignCenter, QStringLiteral("Pinvale"));
    return logo;
}

} // namespace pinvale
