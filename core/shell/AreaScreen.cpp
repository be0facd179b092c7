/*
 * The base of the area screens. Each screen copies the theme tones and window colour from the
 * context when it is created, and starts at the design size. Every show or hide rebuilds the main
 * window's caption from the area screens' stacking order. Screens opened from an area screen go to
 * the context's onHostScreen when it is set; otherwise they are placed over the whole rect of the
 * holding widget. attachResizer must run once the controls exist at the design size.
 */
#include "core/shell/AreaScreen.h"

#include "core/shell/ColourTheme.h"
#include "core/shell/CurrentTournament.h"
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
    // The resizer is created while the screen is at its design size. The placed size is then
    // restored and applied, so controls laid out for 1022x660 scale to wherever the main window
    // has put the screen.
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
    // With a host callback set, the host places and sizes the screen, and nothing below runs.
    if (m_context.onHostScreen) {
        m_context.onHostScreen(screen);
        return;
    }
    // A screen without a parent joins this screen's parent. If there is still no parent, it takes
    // this screen's own geometry instead of a parent's rect.
    if (!screen->parentWidget())
        screen->setParent(parentWidget());
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setGeometry(screen->parentWidget() ? screen->parentWidget()->rect() : geometry());
    screen->show();
    screen->raise();
}

void AreaScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refreshMainCaption(m_context);
}

void AreaScreen::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    refreshMainCaption(m_context);
}

void refreshMainCaption(ScreenContext& context)
{
    QWidget* window = context.window();
    // While the program closes, the screens go with the tournament they would ask.
    if (!window || context.switches().closing)
        return;
    QString caption = kProgramTitle;
    // Area screens are siblings in their stacking order: the last one shown is on top.
    const QList<AreaScreen*> screens = window->findChildren<AreaScreen*>();
    // The first visible screen from the back that names something ends the search. With no current
    // tournament the caption stays the program's title alone.
    for (auto screen = screens.crbegin(); screen != screens.crend(); ++screen) {
        const WindowCaption names = (*screen)->windowCaption();
        if ((*screen)->isHidden() || names == WindowCaption::Inherited)
            continue;
        if (const CurrentTournament* tournament = context.currentTournament())
            caption = tournament->mainCaptionText(names == WindowCaption::TournamentAndGame);
        break;
    }
    // The title is set only when it differs, so a show or hide that changes nothing leaves it
    // untouched.
    if (window->windowTitle() != caption)
        window->setWindowTitle(caption);
}

void AreaScreen::paintPanel(QWidget* panel) const
{
    fillBackground(panel, second_tone);
}

} // namespace pinvale

#include "moc_AreaScreen.cpp"
