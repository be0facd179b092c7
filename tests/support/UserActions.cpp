#include "tests/support/UserActions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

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

std::string describedOrNothing(const QWidget* widget)
{
    if (!widget)
        return "nothing";
    std::string text = described(widget);
    if (widget->window() != widget && !widget->window()->windowTitle().isEmpty())
        text += " (in \"" + widget->window()->windowTitle().toStdString() + "\")";
    return text;
}

bool isPopup(const QWidget* window)
{
    return window->windowType() == Qt::Popup;
}

// The open popup or modal window that takes every click and key away from the control's window, if any: a popup
// other than its window, or a modal window that is neither its window nor one its window belongs to.
QWidget* inTheWay(const QWidget* control)
{
    const QWidget* window = control->window();
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup != window)
        return popup;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return nullptr;
    for (const QWidget* w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w == modal)
            return nullptr;
    return modal;
}

// True when the keyboard focus is on the control or on a widget inside it (a spin box's or list's own box);
// otherwise the test fails naming both.
bool hasFocus(const QWidget* control, const std::source_location& at)
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == control || control->isAncestorOf(focus)))
        return true;
    const QWidget* active = QApplication::activeWindow();
    return refuse(at, "keys meant for " + describedOrNothing(control) + ", but the keyboard focus is on "
                          + describedOrNothing(focus) + ": a user's keys would go there (the active window is "
                          + (active ? "\"" + active->windowTitle().toStdString() + "\"" : std::string("none"))
                          + ")");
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
    if (control->visibleRegion().isEmpty())
        return refuse(at, described(control) + " is not on the screen: it lies outside the part of its window that "
                                               "shows it");
    if (const QWidget* blocker = inTheWay(control))
        return refuse(at, described(control) + " is behind " + describedOrNothing(blocker) + " \""
                              + blocker->windowTitle().toStdString() + "\", open over it: a user cannot reach it");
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
    if (!control->visibleRegion().contains(point))
        return refuse(at, "the click on " + described(control) + " is on a part of it that is not shown");
    QWidget* window = control->window();
    // A click into a window makes it the active one, as the window manager does (an open list or menu is a popup
    // that takes the clicks without it).
    if (!isPopup(window) && QApplication::activeWindow() != window) {
        window->activateWindow();
        // On a real screen the window manager answers a moment later. Only events run meanwhile: objects the
        // program let go of are not deleted under it, as QTest's waits do.
        QElapsedTimer waited;
        waited.start();
        while (QApplication::activeWindow() != window && waited.elapsed() < 2000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        if (QApplication::activeWindow() != window)
            return refuse(at, "the window of " + describedOrNothing(control) + " did not become active on a click");
        settle();
    }
    // The click goes to what is on top at that point of the window, as the window system hands it on.
    const QPoint inWindow = control->mapTo(window, point);
    QWidget* target = window->childAt(inWindow);
    if (!target)
        target = window;
    if (target != control && !control->isAncestorOf(target))
        return refuse(at, "the click on " + described(control) + " lands on " + describedOrNothing(target)
                              + ", which lies over it there");
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, inWindow));
    settle();
    return true;
}

bool typeKeys(QWidget* control, const QString& text, const std::source_location& at)
{
    if (!usable(control, at) || !hasFocus(control, at))
        return false;
    for (const QChar ch : text) {
        // Each key to where the focus is when it is typed: a key that moves it sends the next one elsewhere.
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return refuse(at, "the keyboard focus left " + described(control) + " while typing \""
                                  + text.toStdString() + "\"");
        if (ch.unicode() < 0x80) {
            QTest::keyClick(focus, char(ch.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, focus, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, focus, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    settle();
    return true;
}

bool pressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers, const std::source_location& at)
{
    if (!usable(control, at) || !hasFocus(control, at))
        return false;
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    settle();
    return true;
}

QString answerQuestion(const std::function<void()>& step, const QString& answer, const std::source_location& at)
{
    QString asked;
    bool met = false;
    QTimer watch;
    watch.setInterval(20);
    // The box runs its own event loop while it waits: it is met there, on the screen, and clicked.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (met || !box || !box->isVisible())
            return;
        met = true;
        watch.stop();
        asked = box->text();
        QAbstractButton* chosen = nullptr;
        QStringList offered;
        for (QAbstractButton* button : box->buttons()) {
            offered << withoutMarks(button->text());
            if (withoutMarks(button->text()) == answer)
                chosen = button;
        }
        if (chosen) {
            clickOn(chosen, {}, at);
            return;
        }
        refuse(at, "the question \"" + asked.toStdString() + "\" has no button \"" + answer.toStdString()
                       + "\"; it offers: " + offered.join(QStringLiteral(" | ")).toStdString());
        QTest::keyClick(box, Qt::Key_Escape);
    });
    watch.start();
    step();
    watch.stop();
    settle();
    if (!met)
        refuse(at, "no question was asked on the screen (the answer would have been \"" + answer.toStdString()
                       + "\")");
    return asked;
}

bool replaceText(QWidget* box, const QString& text, const std::source_location& at)
{
    // In a spin box the click goes left of the arrows.
    const QPoint into = qobject_cast<QAbstractSpinBox*>(box) ? QPoint(box->width() / 4, box->height() / 2) : QPoint();
    if (!clickOn(box, into, at))
        return false;
    return pressKey(box, Qt::Key_A, Qt::ControlModifier, at) && typeKeys(box, text, at);
}

bool typeDateTime(QDateTimeEdit* box, const QStringList& sections, const std::source_location& at)
{
    if (!clickOn(box, QPoint(box->width() / 4, box->height() / 2), at))
        return false;
    // To the first section, selected (Tab and Shift+Tab step through the sections and select the one reached).
    for (int guard = 0; box->currentSectionIndex() > 0 && guard < 10; ++guard)
        if (!pressKey(box, Qt::Key_Backtab, Qt::NoModifier, at))
            return false;
    if (!pressKey(box, Qt::Key_Tab, Qt::NoModifier, at) || !pressKey(box, Qt::Key_Backtab, Qt::NoModifier, at))
        return false;
    for (int i = 0; i < sections.size(); ++i) {
        if (!typeKeys(box, sections[i], at))
            return false;
        // A section that can take no more digits moves on by itself; a separator typed then would skip the next.
        if (box->currentSectionIndex() == i && i + 1 < sections.size()
            && !pressKey(box, Qt::Key_Tab, Qt::NoModifier, at))
            return false;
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
    // A list the program opened itself is used as it is shown, even when its box is not; but it must be one a user
    // can reach.
    QAbstractItemView* list = combo ? combo->view() : nullptr;
    const bool open = list && list->isVisible();
    if (!(open ? usable(list->viewport(), at) : usable(combo, at)))
        return false;
    const int index = combo->findText(text, contains ? Qt::MatchContains : Qt::MatchExactly);
    if (index < 0) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return refuse(at, described(combo) + " has no item \"" + text.toStdString() + "\"; it offers: "
                              + items.join(QStringLiteral(" | ")).toStdString());
    }
    if (!open && !clickOn(combo, QPoint(combo->width() - 8, combo->height() / 2), at))
        return false;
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
    if (!clickOn(list->viewport(), shown.center(), at))
        return false;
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
    return clickOn(menu, place.center(), at);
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
