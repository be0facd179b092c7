#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

namespace pinvale {

class ProportionalResizer;
class ScreenContext;

// What the main window's caption names while a screen is the top one of the area screens.
enum class WindowCaption
{
    Inherited,        // whatever the screens beneath name ("VYX Pinvale" when none names anything)
    Tournament,       // "VYX Pinvale  --  <tournament> -- <date>"
    TournamentAndGame // the same, followed by the game shown where its name tells it from the tournament
};

// The one rule for the main window's caption, applied at every screen change (an area screen shown or hidden) and
// whenever the current tournament changes: the top visible area screen that names something decides, from the
// current tournament's own caption text; with none, the caption is the program's title.
void refreshMainCaption(ScreenContext& context);

// Base of the screens that open inside the main window's client area (help page, maintenance, and the screens
// of the later areas). A screen works through the program's context; it takes the theme tones when it is
// created, lays out its
// controls at its design size, and then scales them with its own proportional resizer; the main window places it
// over its client area and keeps it sized. Closing the screen releases it.
class AreaScreen : public QWidget
{
    Q_OBJECT
public:
    explicit AreaScreen(ScreenContext& context, QWidget* parent = nullptr);

    ScreenContext& context() const { return m_context; }

    // The size the screens lay out their controls for: the main window's design client area less the busy bar.
    static QSize designSize() { return {1022, 660}; }

    QColor second_tone, third_tone, dark_second_tone;

    WindowCaption windowCaption() const { return m_caption; }

    // Shows a screen opened from this one as the main window shows its area screens (the context's onHostScreen);
    // without a main window, over this screen in the widget that holds it. The screen is released when it closes.
    void showOpenedScreen(QWidget* screen);

protected:
    // Call once the controls exist at the design size: from then on they scale with the screen. The screen owns
    // the resizer returned.
    ProportionalResizer* attachResizer();
    // Gives a panel the screen's second tone.
    void paintPanel(QWidget* panel) const;
    // What the caption names while this screen is on top (Inherited unless set).
    void setWindowCaption(WindowCaption caption) { m_caption = caption; }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ScreenContext& m_context;
    WindowCaption m_caption = WindowCaption::Inherited;
};

} // namespace pinvale
