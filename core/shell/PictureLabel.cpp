/*
 * Keeps the picture at full size and shows a copy scaled to the label's contents, with its
 * proportions kept. The copy is made again for every new picture and on every resize.
 */
#include "core/shell/PictureLabel.h"

namespace pinvale {

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setMinimumSize(1, 1);
}

void PictureLabel::setPictureData(const QByteArray& bytes)
{
    QPixmap picture;
    if (!bytes.isEmpty())
        picture.loadFromData(bytes);
    setPicture(picture);
}

void PictureLabel::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    fit();
}

void PictureLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void PictureLabel::fit()
{
    // Keeps a two-pixel margin. With no picture, or no room left, the label is cleared.
    const QSize room = contentsRect().size() - QSize(2, 2);
    if (m_picture.isNull() || room.isEmpty()) {
        clear();
        return;
    }
    QLabel::setPixmap(m_picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace pinvale

#include "moc_PictureLabel.cpp"
