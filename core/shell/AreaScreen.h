#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

namespace pinvale {

class ProportionalResizer;
class ScreenContext;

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

    // Shows a screen opened from this one as the main window shows its area screens (the context's onHostScreen);
    // without a main window, over this screen in the widget that holds it. The screen is released when it closes.
    void showOpenedScreen(QWidget* screen);

protected:
    // Call once the controls exist at the design size: from then on they scale with the screen. The screen owns
    // the resizer returned.
    ProportionalResizer* attachResizer();
    // Gives a panel the screen's second tone.
    void paintPanel(QWidget* panel) const;

private:
    ScreenContext& m_context;
};

} // namespace pinvale
