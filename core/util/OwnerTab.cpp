#include "core/util/OwnerTab.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace pinvale {

namespace {

// The width a tab widget gives its tab bar; 0 for a bar of its own, whose width follows its tabs.
int roomForTabs(const QTabBar& bar)
{
    const auto* tabs = qobject_cast<const QTabWidget*>(bar.parentWidget());
    if (!tabs)
        return 0;
    int room = tabs->width();
    for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner})
        if (const QWidget* extra = tabs->cornerWidget(corner); extra && extra->isVisible())
            room -= extra->width();
    return std::max(room, 0);
}

// Draws whole tabs itself and leaves everything else (frame, scroll buttons) to the program's style.
class OwnerTabStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        const auto* bar = qobject_cast<const QTabBar*>(widget);
        if (element == CE_TabBarTab && tab && bar) {
            // A disabled page shows so: its tab takes no click.
            const QPalette::ColorGroup group =
                tab->state.testFlag(State_Enabled) ? QPalette::Active : QPalette::Disabled;
            DrawOwnerTab(*painter, bar->font(), bar->palette().color(group, QPalette::WindowText), tab->text,
                         tab->rect, tab->state.testFlag(State_Selected));
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Leaves room for the bold caption of the active tab, and keeps every tab within its tab widget.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        const auto* bar = qobject_cast<const QTabBar*>(widget);
        if (type == CT_TabBarTab && tab && bar) {
            QFont bold = bar->font();
            bold.setBold(true);
            const QFontMetrics metrics(bar->font());
            const QFontMetrics boldMetrics(bold);
            const int styleMargin = result.width() - metrics.horizontalAdvance(tab->text);
            QList<TabCaption> captions;
            for (int i = 0; i < bar->count(); ++i)
                captions.push_back({metrics.horizontalAdvance(bar->tabText(i)), boldMetrics.horizontalAdvance(bar->tabText(i))});
            if (tab->tabIndex >= 0 && tab->tabIndex < captions.size())
                result.setWidth(OwnerTabWidths(captions, styleMargin, roomForTabs(*bar))[tab->tabIndex]);
        }
        return result;
    }
};

} // namespace

QList<int> OwnerTabWidths(const QList<TabCaption>& captions, int styleMargin, int room)
{
    constexpr int kUsualMargin = 16;
    constexpr int kLeastMargin = 4;
    QList<int> widths;
    int total = 0;
    int boldTotal = 0;
    for (const TabCaption& caption : captions) {
        widths.push_back(std::max(caption.text + styleMargin, caption.bold + kUsualMargin));
        total += widths.back();
        boldTotal += caption.bold;
    }
    if (room <= 0 || total <= room || captions.isEmpty())
        return widths;
    // Too many for the room: every tab stays in sight (no scroll buttons hiding the last ones), with less margin.
    const int margin = std::clamp(int((room - boldTotal) / captions.size()), kLeastMargin, kUsualMargin);
    for (int i = 0; i < captions.size(); ++i)
        widths[i] = captions[i].bold + margin;
    return widths;
}

void DrawOwnerTab(QPainter& painter, const QFont& font, const QColor& textColour, const QString& caption,
                  const QRect& rect, bool active)
{
    painter.save();
    painter.fillRect(rect, active ? kActiveTabColour : kInactiveTabColour);
    QFont captionFont = font;
    if (active)
        captionFont.setBold(true);
    painter.setFont(captionFont);
    painter.setPen(active ? QColor(Qt::white) : textColour);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, caption);
    painter.restore();
}

void DrawOwnerTab(QPainter& painter, const QTabBar& tabs, int index, const QRect& rect, bool active)
{
    DrawOwnerTab(painter, tabs.font(), tabs.palette().color(QPalette::WindowText), tabs.tabText(index), rect,
                 active);
}

void UseOwnerDrawnTabs(QTabWidget* tabWidget)
{
    // The style belongs to the tab widget, which outlives its own tab bar.
    auto* style = new OwnerTabStyle;
    style->setParent(tabWidget);
    tabWidget->tabBar()->setStyle(style);
}

void UseOwnerDrawnTabs(QTabBar* tabBar)
{
    Q_ASSERT(tabBar->parentWidget());
    auto* style = new OwnerTabStyle;
    style->setParent(tabBar->parentWidget());
    tabBar->setStyle(style);
}

} // namespace pinvale
