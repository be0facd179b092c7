#include "core/util/PlainToolTips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace pinvale {
namespace {

// Answers the viewport's tooltip requests itself with the item's text as it stands.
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
        if (tip.isEmpty()) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(help->globalPos(), plainToolTip(tip), m_view->viewport(), m_view->visualRect(index));
        return true;
    }

private:
    QAbstractItemView* m_view;
};

} // namespace

QString plainToolTip(const QString& text)
{
    // A text that looks like markup goes escaped, kept on one line as plain text is.
    return Qt::mightBeRichText(text) ? QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped())
                                     : text;
}

void showItemToolTipsAsPlainText(QAbstractItemView* view)
{
    view->viewport()->installEventFilter(new PlainItemToolTips(view));
}

} // namespace pinvale
