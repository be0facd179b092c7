/*
 * Keeps a label's or button's caption fitted to its width. showFittedCaption finds or attaches one
 * FittedCaption helper as a direct child of the control. The helper stores the name parts and
 * refits them through fittedName on every resize or font change that its event filter sees.
 * Because the control is the helper's parent, the helper lives and dies with it, so repeated calls
 * reuse the same helper and only replace its parts.
 */
#include "core/util/FittedCaption.h"

#include "core/util/PlainToolTips.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

namespace pinvale {
namespace {

// Kept on the control: the whole caption, fitted again as the control's width or font changes.
class FittedCaption : public QObject
{
public:
    explicit FittedCaption(QWidget* control) : QObject(control), m_control(control)
    {
        setObjectName(QStringLiteral("FittedCaption"));
        control->installEventFilter(this);
    }

    void show(const FittedNameParts& parts)
    {
        m_parts = parts;
        fit();
    }

protected:
    // Every event is passed on unchanged: the filter only watches, so the control still handles
    // its own resize and font change.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_control && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    // The pixels the control gives its text.
    int room() const
    {
        // A label loses its margin on both sides of its contents rectangle; a button loses its
        // style's button margin and frame width on each side.
        if (auto* label = qobject_cast<QLabel*>(m_control))
            return label->contentsRect().width() - 2 * label->margin();
        if (auto* button = qobject_cast<QAbstractButton*>(m_control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QStyle* style = button->style();
            const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                                     style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button));
            return button->width() - margins;
        }
        return m_control->contentsRect().width();
    }

    void fit()
    {
        const QString whole = m_parts.whole();
        // An empty name skips measuring and clears the text.
        const QString shown = whole.isEmpty() ? QString() : fittedName(m_parts, m_control->fontMetrics(), room());
        if (auto* label = qobject_cast<QLabel*>(m_control))
            label->setText(shown);
        else if (auto* button = qobject_cast<QAbstractButton*>(m_control))
            // A button reads '&' as its shortcut's mark: doubled, it shows as typed.
            button->setText(QString(shown).replace(u'&', QStringLiteral("&&")));
        // The tooltip is set only when something was cut, and is cleared otherwise so that an
        // earlier tooltip does not linger.
        m_control->setToolTip(shown == whole ? QString() : plainToolTip(whole));
    }

    QWidget* m_control;
    FittedNameParts m_parts;
};

} // namespace

void showFittedCaption(QWidget* control, const FittedNameParts& parts)
{
    if (!control)
        return;
    // The helper is found by its object name among direct children only; dynamic_cast turns
    // another child with that name that is no helper into null.
    auto* caption = dynamic_cast<FittedCaption*>(
        control->findChild<QObject*>(QStringLiteral("FittedCaption"), Qt::FindDirectChildrenOnly));
    if (!caption)
        caption = new FittedCaption(control);
    caption->show(parts);
}

void showFittedCaption(QWidget* control, const QString& name)
{
    showFittedCaption(control, FittedNameParts{.body = name});
}

} // namespace pinvale
