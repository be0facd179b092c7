/*
 * Frees records held in item data by clearing the control's items in the way that matches the
 * control's kind.
 */
#include "core/util/ItemObjects.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

namespace pinvale {

void FreeItemObjects(QWidget* control)
{
    // Tree, list and combo are tested before the general item view, since a tree or list widget is
    // itself an item view; any other view removes only its model's top-level rows, and a view with
    // no model is left alone.
    if (auto* tree = qobject_cast<QTreeWidget*>(control))
        tree->clear();
    else if (auto* list = qobject_cast<QListWidget*>(control))
        list->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->clear();
    else if (auto* view = qobject_cast<QAbstractItemView*>(control); view && view->model())
        view->model()->removeRows(0, view->model()->rowCount());
}

} // namespace pinvale
