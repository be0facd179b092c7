#include "core/shell/AreaScreen.h"

#include "core/shell/ColourTheme.h"
#include "core/shell/ScreenContext.h"
#include "core/util/ProportionalResizer.h"
#include "core/util/ScreenPalette.h"

namespace pinvale {

AreaScreen::AreaScreen(ScreenContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const ThemeTones tones = context.tones();
    second_tone = tones.second;
    third_tone = tones.third;
    dark_second_tone = tones.darkSecond;
    fillBackground(this, windowColour());
    resize(designSize());
}

ProportionalResizer* AreaScreen::attachResizer()
{
    const QSize placed = size();
    resize(designSize());
    auto* resizer = new ProportionalResizer(this, ProportionalResizer::Fonts::Scale);
    resize(placed);
    resizer->apply();
    return resizer;
}

void AreaScreen::showOpenedScreen(QWidget* screen)
{
    if (!screen)
        return;
    if (m_context.onHostScreen) {
        m_context.onHostScreen(screen);
        return;
    }
    if (!screen->parentWidget())
        screen->setParent(parentWidget());
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setGeometry(screen->parentWidget() ? screen->parentWidget()->rect() : geometry());
    screen->show();
    screen->raise();
}

void AreaScreen::paintPanel(QWidget* panel) const
{
    fillBackground(panel, second_tone);
}

} // namespace pinvale
