/*
 * Attaches an event filter to a widget that calls HoverOn when the mouse enters it and HoverOff
 * when it leaves.
 */
#include "core/shell/HoverFilter.h"

#include "core/util/HoverStyle.h"

#include <QEvent>
#include <QWidget>

namespace pinvale {
namespace {

class HoverFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* control = qobject_cast<QWidget*>(watched)) {
            if (event->type() == QEvent::Enter)
                HoverOn(control);
            else if (event->type() == QEvent::Leave)
                HoverOff(control);
        }
        // Returning the base result lets the widget still receive each event.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installHover(QWidget* control)
{
    // The filter is parented to the control, so it is deleted with the control.
    control->installEventFilter(new HoverFilter(control));
}

} // namespace pinvale
