#include "tests/support/UserActions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QMenu>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale::test {
namespace {

// The control as a failure names it: its object name (or class) and, for a button, its caption.
std::string described(const QWidget* control)
{
    QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                   : control->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && !button->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(button->text());
    return name.toStdString();
}

bool refuse(const std::source_location& at, const std::string& why)
{
    ADD_FAILURE_AT(at.file_name(), int(at.line())) << why;
    return false;
}

QString withoutMarks(QString text)
{
    return text.remove(u'&');
}

} // namespace

bool usable(const QWidget* control, const std::source_location& at)
{
    if (!control)
        return refuse(at, "no such control to act on");
    if (!control->window()->isVisible())
        return refuse(at, described(control) + " is in a window that is not shown");
    if (!control->isVisible())
        return refuse(at, described(control) + " is hidden: a user cannot reach it");
    if (!control->isEnabled())
        return refuse(at, described(control) + " is disabled: a user cannot use it");
    return true;
}

bool clickOn(QWidget* control, QPoint point, const std::source_location& at)
{
    if (!usable(control, at))
        return false;
    if (point.isNull()) {
        // A tick box or round choice takes clicks on its mark and its words only, not on the empty rest of its
        // width.
        const bool marked = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
        point = marked ? QPoint(8, control->height() / 2) : control->rect().center();
    }
    if (!control->rect().contains(point))
        return refuse(at, "the click is outside " + described(control));
    // A click into a window makes it the active one, as the window manager does.
    if (!control->window()->isActiveWindow()) {
        control->window()->activateWindow();
        settle();
    }
    QWidget* target = control->childAt(point);
    if (!target)
        target = control;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(control, point));
    settle();
    return true;
}

bool typeKeys(QWidget* control, const QString& text, const std::source_location& at)
{
    if (!usable(control, at))
        return false;
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(control, char(ch.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, control, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, control, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    settle();
    return true;
}

bool replaceText(QWidget* box, const QString& text, const std::source_location& at)
{
    // In a spin box the click goes left of the arrows.
    const QPoint into = qobject_cast<QAbstractSpinBox*>(box) ? QPoint(box->width() / 4, box->height() / 2) : QPoint();
    if (!clickOn(box, into, at))
        return false;
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    return typeKeys(box, text, at);
}

bool typeDateTime(QDateTimeEdit* box, const QStringList& sections, const std::source_location& at)
{
    if (!clickOn(box, QPoint(box->width() / 4, box->height() / 2), at))
        return false;
    // To the first section, selected (Tab and Shift+Tab step through the sections and select the one reached).
    for (int guard = 0; box->currentSectionIndex() > 0 && guard < 10; ++guard)
        QTest::keyClick(box, Qt::Key_Backtab);
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::keyClick(box, Qt::Key_Backtab);
    for (int i = 0; i < sections.size(); ++i) {
        if (!typeKeys(box, sections[i], at))
            return false;
        // A section that can take no more digits moves on by itself; a separator typed then would skip the next.
        if (box->currentSectionIndex() == i && i + 1 < sections.size())
            QTest::keyClick(box, Qt::Key_Tab);
    }
    settle();
    return true;
}

bool typeValue(QAbstractSpinBox* spin, const QString& text, const std::source_location& at)
{
    const auto* box = spin ? spin->findChild<QLineEdit*>() : nullptr;
    if (spin && (spin->isReadOnly() || (box && box->isReadOnly())))
        return refuse(at, described(spin) + " takes no typing: a user changes it with its arrows");
    return replaceText(spin, text, at);
}

bool clickArrowsTo(QSpinBox* spin, int value, const std::source_location& at)
{
    if (!usable(spin, at))
        return false;
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const auto arrow = [&](QStyle::SubControl which) {
        return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, which, spin).center();
    };
    for (int clicks = 0; spin->value() != value; ++clicks) {
        const int before = spin->value();
        if (clicks > spin->maximum() - spin->minimum())
            return refuse(at, described(spin) + " does not reach " + std::to_string(value) + " by its arrows");
        if (!clickOn(spin, arrow(before < value ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown), at))
            return false;
        if (spin->value() == before)
            return refuse(at, described(spin) + " does not move from " + std::to_string(before) + " by its arrows");
    }
    return true;
}

bool choose(QComboBox* combo, const QString& text, bool contains, const std::source_location& at)
{
    // A list the program opened itself is used as it is shown, even when its box is not.
    QAbstractItemView* list = combo ? combo->view() : nullptr;
    if (!(list && list->isVisible()) && !usable(combo, at))
        return false;
    const int index = combo->findText(text, contains ? Qt::MatchContains : Qt::MatchExactly);
    if (index < 0) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return refuse(at, described(combo) + " has no item \"" + text.toStdString() + "\"; it offers: "
                              + items.join(QStringLiteral(" | ")).toStdString());
    }
    if (!list->isVisible())
        clickOn(combo, QPoint(combo->width() - 8, combo->height() / 2), at);
    if (!list->isVisible())
        return refuse(at, "the list of " + described(combo) + " did not open");
    const QModelIndex item = list->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
    list->scrollTo(item);
    // A release within the double-click time of the click that opened the list belongs to that click: a user's
    // hand is never that quick.
    QTest::qWait(QApplication::doubleClickInterval() + 150);
    // The middle of the item's part that shows (an item's row may be wider than the list).
    const QRect shown = list->visualRect(item).intersected(list->viewport()->rect());
    if (shown.isEmpty())
        return refuse(at, "the item \"" + text.toStdString() + "\" of " + described(combo) + " is not in view in its list");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, shown.center());
    settle();
    if (list->isVisible())
        return refuse(at, "the list of " + described(combo) + " stayed open after the click on its item");
    return true;
}

bool chooseFromMenu(QMenu* menu, const QString& text, bool contains, const std::source_location& at)
{
    if (!menu)
        return refuse(at, "no menu to choose from");
    if (!menu->isVisible())
        return refuse(at, "the menu " + described(menu) + " is not open: a user cannot pick from it");
    QAction* chosen = nullptr;
    QStringList items;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString shown = withoutMarks(action->text());
        items << shown;
        if (!chosen && (contains ? shown.contains(text) : shown == text))
            chosen = action;
    }
    const std::string item = "the item \"" + text.toStdString() + "\" of " + described(menu);
    if (!chosen)
        return refuse(at, item + " is missing; it offers: " + items.join(QStringLiteral(" | ")).toStdString());
    if (!chosen->isVisible())
        return refuse(at, item + " is hidden");
    if (!chosen->isEnabled())
        return refuse(at, item + " is disabled");
    const QRect place = menu->actionGeometry(chosen);
    if (place.isEmpty())
        return refuse(at, item + " is not shown in the open menu");
    QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
    settle();
    return true;
}

bool openTab(QTabWidget* tabs, const QString& text, const std::source_location& at)
{
    if (!usable(tabs, at))
        return false;
    int index = -1;
    for (int t = 0; t < tabs->count(); ++t)
        if (withoutMarks(tabs->tabText(t)) == withoutMarks(text))
            index = t;
    const std::string tab = "the tab \"" + text.toStdString() + "\" of " + described(tabs);
    if (index < 0)
        return refuse(at, tab + " is missing");
    if (!tabs->isTabVisible(index))
        return refuse(at, tab + " is hidden");
    if (!tabs->isTabEnabled(index))
        return refuse(at, tab + " is disabled");
    return clickOn(tabs->tabBar(), tabs->tabBar()->tabRect(index).center(), at);
}

void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace pinvale::test
