/*
 * Shows a grey placeholder word in a line edit by writing it as the box's text, through an event
 * filter that the box owns. Gaining the focus clears the word; losing the focus writes it back in
 * place of whatever the box held.
 */
#include "members/membership/SearchHint.h"

#include "core/util/ScreenPalette.h"

#include <QEvent>
#include <QLineEdit>

namespace pinvale {
namespace {

class SearchHintFilter : public QObject
{
public:
    explicit SearchHintFilter(QLineEdit* box) : QObject(box), m_box(box) { show(true); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && m_shown)
            show(false);
        else if (event->type() == QEvent::FocusOut)
            show(true);
        // The event is never consumed, so the box still handles its own focus change.
        return QObject::eventFilter(watched, event);
    }

private:
    void show(bool hint)
    {
        m_shown = hint;
        m_box->setText(hint ? QStringLiteral("Name") : QString());
        setEditTextColour(m_box, hint ? QColor(Qt::gray) : QColor(Qt::black));
    }

    QLineEdit* m_box;
    bool m_shown = false;
};

} // namespace

void attachSearchHint(QLineEdit* box)
{
    box->installEventFilter(new SearchHintFilter(box));
}

} // namespace pinvale
