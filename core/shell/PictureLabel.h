#pragma once

#include <QLabel>
#include <QPixmap>

namespace pinvale {

// A label that shows a picture as large as it fits, keeping its proportions, and follows its own size.
class PictureLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent = nullptr);

    // Shows the picture held in the bytes (any format the program reads); an empty or unreadable one clears it.
    void setPictureData(const QByteArray& bytes);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    QPixmap m_picture;
};

} // namespace pinvale
