#pragma once

#include <QFont>
#include <QHash>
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

    // The window's width shared out across at `designX` (a place between two columns of controls at the design
    // size): the controls of the window standing left of it, with all they hold, take `leftWidth` pixels and those
    // right of it the rest, each side stretched across by its own factor; heights and fonts keep following the
    // window. A negative width gives each side its share of the window again. Applied at once.
    void splitAcross(int designX, int leftWidth);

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
    // The factor across of the side of the window `control` stands on, and the pixel where that side begins.
    struct Across
    {
        double factor;
        int origin;
        int designOrigin;
    };
    Across acrossOf(const QWidget* control, const QHash<const QWidget*, QRect>& designOfWindowControls,
                    double windowFactor) const;

    QPointer<QWidget> m_window;
    QSize m_design;
    Fonts m_fonts;
    std::vector<Control> m_controls;
    bool m_adopting = false;
    bool m_rowsFollowFonts = false;
    int m_splitDesignX = 0;
    int m_splitLeftWidth = -1; // negative: no split, every control scales by the window's factor
};

} // namespace pinvale
