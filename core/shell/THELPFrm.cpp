/*
 * Builds the help area screen: a Back button that closes it, a centred navy title, and a read-only
 * blue plain-text box filled with helpText(). Every size comes from designSize(), and
 * attachResizer runs after every child is placed.
 */
#include "core/shell/THELPFrm.h"

#include "core/shell/HelpText.h"
#include "core/shell/HoverFilter.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pinvale {

THELPFrm::THELPFrm(ScreenContext& context, QWidget* parent) : AreaScreen(context, parent)
{
    setObjectName(QStringLiteral("HELPFrm"));
    setWindowTitle(QStringLiteral("VYX Pinvale HELP"));
    const int width = designSize().width();

    auto* back = makeButton(this, QStringLiteral("BackBtn"), QStringLiteral("Back"), {10, 10, 100, 32}, arial(16));
    installHover(back);
    // The main window hosts this screen with delete-on-close, so closing it through Back also
    // destroys it.
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    QLabel* title =
        makeLabel(this, QStringLiteral("TitleLabel"), QStringLiteral("'VYX Pinvale' explained...................... "),
                  {120, 10, width - 240, 32}, arial(22, true), Qt::AlignCenter);
    setTextColour(title, kNavy);

    HelpText = new QPlainTextEdit(this);
    HelpText->setObjectName(QStringLiteral("HelpText"));
    // The box keeps 20-pixel margins at the sides and starts below the title at 52. Its height is
    // the design height minus 64, so it ends 12 pixels above the foot.
    HelpText->setGeometry(20, 52, width - 40, designSize().height() - 64);
    HelpText->setReadOnly(true);
    HelpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpText->setFont(designFont(QStringLiteral("MS Sans Serif"), 15));
    setEditTextColour(HelpText, Qt::blue);
    HelpText->setPlainText(helpText());

    attachResizer();
}

} // namespace pinvale

#include "moc_THELPFrm.cpp"
