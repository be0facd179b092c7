#include "core/shell/SplashForm.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace pinvale {

SplashForm::SplashForm(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName(QStringLiteral("SplashForm"));
    setFixedSize(409, 152);
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(5);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);

    const auto makeLabel = [panel](const QString& text, const QString& family, int pixels, bool italic,
                                   const QColor& colour) {
        auto* label = new QLabel(text, panel);
        QFont font(family);
        font.setPixelSize(pixels);
        font.setBold(true);
        font.setItalic(italic);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, colour);
        label->setPalette(p);
        return label;
    };
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(makeLabel(QStringLiteral("VYX Pinvale"), QStringLiteral("Liberation Sans"), 23, true,
                                QColor(128, 128, 0)));
    m_status = makeLabel(QStringLiteral("....... Loading ......."), QStringLiteral("DejaVu Sans"), 19, false,
                         QColor(0, 0, 128));
    m_status->setFixedWidth(369);
    layout->addWidget(m_status, 0, Qt::AlignHCenter);
    layout->addWidget(makeLabel(QStringLiteral("Please Wait"), QStringLiteral("Liberation Sans"), 16, false,
                                QColor(128, 128, 0)));

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashForm::setStatus(const QString& text)
{
    m_status->setText(text);
}

QString SplashForm::status() const
{
    return m_status->text();
}

void SplashForm::mousePressEvent(QMouseEvent*)
{
    hide();
}

} // namespace pinvale
