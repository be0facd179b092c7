#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace pinvale {

// A control's tag (a dynamic property "tag", 0 when unset). Controls tagged kKeepSizeTag keep their size, place and
// font when their window is resized; so do the controls inside them.
inline constexpr int kKeepSizeTag = 999;
void SetControlTag(QWidget* control, int tag);
int ControlTag(const QWidget* control);

// Scales a window's controls (place, size and, if wanted, font) in proportion to the window's size. It records
// every control as it is when the resizer is attached (the design size), then scales from those records at every
// resize of the window, so nothing drifts. Controls placed by a layout keep to their layout; only their fonts
// scale. A grid's headings scale with its cells and its rows with their font. Attach it after the window's controls
// exist; it belongs to the window.
class ProportionalResizer : public QObject
{
    Q_OBJECT

public:
    enum class Fonts
    {
        Scale,
        Keep
    };

    // `minimum`, when valid, becomes the window's minimum size.
    explicit ProportionalResizer(QWidget* window, Fonts fonts = Fonts::Scale, QSize minimum = {});

    QSize designSize() const { return m_design; }

    // Scales the controls to the window's present size; runs by itself on every resize of the window.
    void apply();

    // Takes in a control built at its design place and size after the resizer was attached (a page filled once
    // the window knows what to show): from now on it scales with the rest, at once to the window's present size.
    // Its controls without a font of their own keep taking their parent's.
    void adopt(QWidget* control);

    // The rows of every grid keep their design height until their font, grown with the window, needs more: its
    // line and a few pixels.
    void fitRowsToFonts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control
    {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool placed = false;  // false for controls a layout or a page stack places
        bool ownFont = true;  // false: the font comes from the parent, scaled there
        int rowHeight = 0;    // a grid's, or its row header's, design row height
    };

    void recordChildren(QWidget* parent);
    void record(QWidget* control, bool placed);
    void recordHeaders(QWidget* control);
    bool hasDesignFont(const QWidget* control) const;
    void applyFrom(std::size_t first);

    QPointer<QWidget> m_window;
    QSize m_design;
    Fonts m_fonts;
    std::vector<Control> m_controls;
    bool m_adopting = false;
    bool m_rowsFollowFonts = false;
};

} // namespace pinvale
