#include "core/util/OwnerTab.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace pinvale {

namespace {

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
            DrawOwnerTab(*painter, bar->font(), bar->palette().color(QPalette::WindowText), tab->text, tab->rect,
                         tab->state.testFlag(State_Selected));
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Leaves room for the bold caption of the active tab.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (type == CT_TabBarTab && tab && widget) {
            QFont bold = widget->font();
            bold.setBold(true);
            result.setWidth(qMax(result.width(), QFontMetrics(bold).horizontalAdvance(tab->text) + 16));
        }
        return result;
    }
};

} // namespace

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
