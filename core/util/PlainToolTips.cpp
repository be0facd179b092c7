#include "core/util/PlainToolTips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace pinvale {
namespace {

// Answers the viewport's tooltip requests itself: the item's text, escaped, in a paragraph that keeps its spaces.
class PlainItemToolTips : public QObject
{
public:
    explicit PlainItemToolTips(QAbstractItemView* view) : QObject(view), m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || watched != m_view->viewport())
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_view->indexAt(help->pos());
        const QString tip = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpaceNoWrap), m_view->viewport(),
                               m_view->visualRect(index));
        return true;
    }

private:
    QAbstractItemView* m_view;
};

} // namespace

void showItemToolTipsAsPlainText(QAbstractItemView* view)
{
    view->viewport()->installEventFilter(new PlainItemToolTips(view));
}

} // namespace pinvale
