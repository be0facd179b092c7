/*
 * Checks that records put into list, combo box, tree and model items through ItemObjectData come
 * back through ItemObject, and that FreeItemObjects empties those controls and lets go of the
 * records. The records are shared pointers watched through weak pointers. Expiry therefore proves
 * that the item data held the last reference and that freeing dropped it.
 */
#include "core/util/ItemObjects.h"
#include "core/util/LeagueObj.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTreeWidget>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// Only courseid is set; the tests use it to tell which record came back.
std::shared_ptr<TLeagueObj> league(int courseid)
{
    auto object = std::make_shared<TLeagueObj>();
    object->courseid = courseid;
    return object;
}

} // namespace

TEST(ItemObjects, RecordsTravelWithTheirItemsAndAreReleasedByFree)
{
    QListWidget list;
    QComboBox combo;
    QTreeWidget tree;
    // Weak pointers keep nothing alive, so each one expires only once the item data holding its
    // record is gone.
    std::vector<std::weak_ptr<TLeagueObj>> watched;
    for (int i = 0; i < 3; ++i) {
        auto listRecord = league(i);
        // Ids 0-2 for the list, 10-12 for the combo and 20-22 for the tree keep every record
        // distinct, so combo item 2 reading 12 shows the right record came back.
        auto comboRecord = league(10 + i);
        auto treeRecord = league(20 + i);
        // The local shared pointers end with each loop pass, so after the loop the items hold the
        // only references.
        watched.insert(watched.end(), {listRecord, comboRecord, treeRecord});
        auto* item = new QListWidgetItem(QStringLiteral("League %1").arg(i), &list);
        item->setData(Qt::UserRole, ItemObjectData(listRecord));
        combo.addItem(QStringLiteral("League %1").arg(i), ItemObjectData(comboRecord));
        auto* node = new QTreeWidgetItem(&tree, {QStringLiteral("League %1").arg(i)});
        node->setData(0, Qt::UserRole, ItemObjectData(treeRecord));
        // Each top-level node gets a child, so freeing the tree must also remove nested items.
        new QTreeWidgetItem(node, {QStringLiteral("child")});
    }
    EXPECT_EQ(ItemObject<TLeagueObj>(list.item(1)->data(Qt::UserRole))->courseid, 1);
    EXPECT_EQ(ItemObject<TLeagueObj>(combo.itemData(2))->courseid, 12);
    EXPECT_EQ(ItemObject<TLeagueObj>(tree.topLevelItem(0)->data(0, Qt::UserRole))->courseid, 20);
    // An empty variant yields a null pointer, not a record.
    EXPECT_EQ(ItemObject<TLeagueObj>(QVariant()), nullptr);

    FreeItemObjects(&list);
    FreeItemObjects(&combo);
    FreeItemObjects(&tree);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    for (const auto& record : watched)
        EXPECT_TRUE(record.expired());
}

TEST(ItemObjects, ItemViewsAreEmptiedOtherControlsLeftAlone)
{
    QStandardItemModel model;
    auto record = league(5);
    std::weak_ptr<TLeagueObj> watched = record;
    auto* item = new QStandardItem(QStringLiteral("League"));
    item->setData(ItemObjectData(std::move(record)), Qt::UserRole);
    model.appendRow(item);
    QTreeView view;
    view.setModel(&model);
    // The view holds no items itself; the rows are removed from the model it shows, and the record
    // goes with them.
    FreeItemObjects(&view);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(watched.expired());

    QLineEdit edit(QStringLiteral("kept"));
    FreeItemObjects(&edit);
    // A null control is accepted and changes nothing.
    FreeItemObjects(nullptr);
    EXPECT_EQ(edit.text(), QStringLiteral("kept"));
}
