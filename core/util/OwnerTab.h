#pragma once

#include <QColor>
#include <QList>

class QFont;
class QPainter;
class QRect;
class QString;
class QTabBar;
class QTabWidget;

// Page tabs drawn by the program: the active tab blue with bold white text, the others in a warm grey.
namespace pinvale {

inline const QColor kActiveTabColour{51, 153, 255};
inline const QColor kInactiveTabColour{216, 208, 200};

// Draws one tab: the rectangle filled, the caption on one line centred both ways; the active tab takes the
// control's font in bold white, the others the control's own font and text colour.
void DrawOwnerTab(QPainter& painter, const QTabBar& tabs, int index, const QRect& rect, bool active);

// The same for a caption drawn with a given font and text colour.
void DrawOwnerTab(QPainter& painter, const QFont& font, const QColor& textColour, const QString& caption,
                  const QRect& rect, bool active);

// A tab's caption width in the bar's font and in bold (the active tab's font).
struct TabCaption
{
    int text = 0;
    int bold = 0;
};

// The width of each tab: the style's own (`styleMargin` around the caption) or the bold caption with 16 px,
// whichever is wider. When these do not all fit the `room` a tab widget gives its bar, the tabs share the room
// out, each its bold caption with an equal margin of 4 to 16 px. A room of 0 sets no limit.
QList<int> OwnerTabWidths(const QList<TabCaption>& captions, int styleMargin, int room);

// Makes a tab widget draw its tabs with DrawOwnerTab.
void UseOwnerDrawnTabs(QTabWidget* tabWidget);
// The same for a tab bar of its own; the bar needs a parent widget, which keeps the painter.
void UseOwnerDrawnTabs(QTabBar* tabBar);

} // namespace pinvale
