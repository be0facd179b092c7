#pragma once

#include <QWidget>

class QLabel;

namespace pinvale {

// The status window: a small frameless window that shows what a long job is doing (the start's messages open
// above it).
class SplashForm : public QWidget
{
    Q_OBJECT
public:
    explicit SplashForm(QWidget* parent = nullptr);

    void setStatus(const QString& text);
    QString status() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* m_status = nullptr;
};

} // namespace pinvale
