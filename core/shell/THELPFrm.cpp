#include "core/shell/THELPFrm.h"

#include "core/shell/HelpText.h"
#include "core/shell/HoverFilter.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pinvale {

THELPFrm::THELPFrm(ScreenContext& context, QWidget* parent) : AreaScreen(context, parent)
{
    setObjectName(QStringLiteral("HELPFrm"));
    setWindowTitle(QStringLiteral("VYX Pinvale HELP"));
    const int width = designSize().width();

    auto* back = new QPushButton(QStringLiteral("Back"), this);
    back->setObjectName(QStringLiteral("BackBtn"));
    back->setGeometry(10, 10, 100, 32);
    QFont buttonFont(QStringLiteral("Liberation Sans"));
    buttonFont.setPixelSize(16);
    back->setFont(buttonFont);
    installHover(back);
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    auto* title = new QLabel(QStringLiteral("'VYX Pinvale' explained...................... "), this);
    title->setObjectName(QStringLiteral("TitleLabel"));
    title->setGeometry(120, 10, width - 240, 32);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("Liberation Sans"));
    titleFont.setPixelSize(22);
    titleFont.setBold(true);
    title->setFont(titleFont);
    QPalette navy = title->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    title->setPalette(navy);

    HelpText = new QPlainTextEdit(this);
    HelpText->setObjectName(QStringLiteral("HelpText"));
    HelpText->setGeometry(20, 52, width - 40, designSize().height() - 64);
    HelpText->setReadOnly(true);
    HelpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont textFont(QStringLiteral("DejaVu Sans"));
    textFont.setPixelSize(15);
    HelpText->setFont(textFont);
    QPalette blue = HelpText->palette();
    blue.setColor(QPalette::Text, QColor(0, 0, 255));
    HelpText->setPalette(blue);
    HelpText->setPlainText(helpText());

    attachResizer();
}

} // namespace pinvale
