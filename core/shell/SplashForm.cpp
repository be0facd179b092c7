#include "core/shell/SplashForm.h"

#include "core/util/DesignFonts.h"
#include "core/util/ScreenPalette.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace pinvale {

SplashForm::SplashForm(QWidget* parent)
    // Not on top of everything: the start's messages are its children and must show above it.
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("SplashForm"));
    setFixedSize(409, 152);
    fillBackground(this, kSilver);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(5);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);

    const auto makeLabel = [panel](const QString& text, const QFont& font, const QColor& colour) {
        auto* label = new QLabel(text, panel);
        label->setFont(font);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        setTextColour(label, colour);
        return label;
    };
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(makeLabel(QStringLiteral("VYX Pinvale"), arial(23, true, true), kOlive));
    m_status = makeLabel(QStringLiteral("....... Loading ......."),
                         designFont(QStringLiteral("MS Sans Serif"), 19, true), kNavy);
    m_status->setFixedWidth(369);
    // A longer status ("Waiting for another computer to set up the database…") goes on a second line, in the height
    // the window has to spare, and is read whole.
    m_status->setWordWrap(true);
    layout->addWidget(m_status, 1, Qt::AlignHCenter);
    layout->addWidget(makeLabel(QStringLiteral("Please Wait"), arial(16, true), kOlive));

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

#include "moc_SplashForm.cpp"
