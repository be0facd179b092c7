#pragma once

#include <QVariant>

#include <memory>

class QWidget;

// Records attached to list, combo and tree items (for example a league's settings on the tournament editor's
// league list) are held as shared pointers in the item's data, so the item owns its record.
namespace pinvale {

template <class T>
QVariant ItemObjectData(std::shared_ptr<T> object)
{
    return QVariant::fromValue(std::move(object));
}

template <class T>
std::shared_ptr<T> ItemObject(const QVariant& data)
{
    return data.value<std::shared_ptr<T>>();
}

// Releases the records attached to the items of a tree, list or combo box (or any item view's model) by
// removing every item. Other kinds of control are left alone.
void FreeItemObjects(QWidget* control);

} // namespace pinvale
