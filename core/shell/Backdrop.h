#pragma once

#include <QPixmap>
#include <QWidget>

namespace pinvale {

// The main window's backdrop: a picture of a golf hole, stretched over the whole client area.
class Backdrop : public QWidget
{
    Q_OBJECT
public:
    explicit Backdrop(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

// The backdrop picture at its design size.
QPixmap backdropPicture(QSize size);

} // namespace pinvale
