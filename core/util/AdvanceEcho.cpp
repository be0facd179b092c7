/*
 * Filters keys after an automatic cursor move: modifier keys pass untouched, while any other key
 * clears the remembered move.
 */
#include "core/util/AdvanceEcho.h"

#include <Qt>

namespace pinvale {

bool AdvanceEcho::dropsKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        // Shift held for Shift+Tab keeps the move remembered.
        return false;
    default:
        break;
    }
    const bool confirms = key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool drop = m_justMoved && confirms;
    m_justMoved = false;
    return drop;
}

} // namespace pinvale
