#include "tests/support/UserActions.h"

#include "tests/support/BoxWatch.h"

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
#include <QtTest/qtestspontaneevent.h>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <type_traits>
#include <vector>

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

bool refuse(const SourceLocation& at, const std::string& why)
{
    ADD_FAILURE_AT(at.file_name(), int(at.line())) << why;
    return false;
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

// How many hands are acting now: a hand that acts inside a box's or dialog's own event loop (a step answering it)
// runs within the hand whose action opened it.
int handsActing = 0;

// Runs one hand's action. At the test's own level (the outermost hand, no box's event loop under it) a box no test
// expected that showed meanwhile ends the step: UnexpectedBox is thrown, naming it. An action during which such a
// box showed fails.
template <class Body>
auto asHand(Body&& body) -> decltype(body())
{
    BoxWatch* watch = BoxWatch::active();
    const int unexpectedBefore = watch ? watch->unexpectedCount() : 0;
    ++handsActing;
    struct Leave
    {
        ~Leave() { --handsActing; }
    };
    auto result = [&] {
        const Leave leave;
        return body();
    }();
    watch = BoxWatch::active();
    if (watch && handsActing == 0 && QThread::currentThread()->loopLevel() <= watch->testLoopLevel()
        && watch->unexpectedPending())
        throw UnexpectedBox(watch->takePendingThrow().toStdString());
    if constexpr (std::is_same_v<decltype(result), bool>)
        return result && !(watch && watch->unexpectedCount() != unexpectedBefore);
    else
        return result;
}

// The keys a hand is typing, from the innermost typing: a box that opens in the middle takes the rest.
struct Typing
{
    QString text;
    qsizetype next = 0;
    bool takenByBox = false;
};
std::vector<Typing*> typings;

void typeChar(QWidget* focus, QChar ch)
{
    if (ch.unicode() < 0x80) {
        QTest::keyClick(focus, char(ch.unicode()));
    } else {
        QTest::sendKeyEvent(QTest::Press, focus, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, focus, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// The top-level windows as a window manager stacks them, bottom to top: a window goes on top when it shows and when
// it becomes active (a click activates and raises it). Kept by the hands themselves, since the offscreen platform
// stacks nothing; the windows' places are Qt's own, as the controls' points are.
class WindowStack final : public QObject
{
public:
    static WindowStack& instance()
    {
        static QPointer<WindowStack> stack;
        if (!stack) {
            stack = new WindowStack(qApp);
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    stack->raise(window);
            if (QWidget* active = QApplication::activeWindow())
                stack->raise(active);
            qApp->installEventFilter(stack);
        }
        return *stack;
    }

    // The window on top at that point of the screen; null where none is.
    QWidget* topAt(const QPoint& global) const
    {
        // Popups lie over every window, windows that stay on top over the others.
        const auto layer = [](const QWidget* w) {
            return isPopup(w) ? 2 : (w->windowFlags() & Qt::WindowStaysOnTopHint) ? 1 : 0;
        };
        QWidget* top = nullptr;
        for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
            QWidget* w = *it;
            if (!w || !w->isVisible() || !w->isWindow() || w->windowType() == Qt::ToolTip
                || w->testAttribute(Qt::WA_TransparentForMouseEvents)
                || (w->windowFlags() & Qt::WindowTransparentForInput) || !w->frameGeometry().contains(global))
                continue;
            if (!top || layer(w) > layer(top))
                top = w;
        }
        return top;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow())
            raise(static_cast<QWidget*>(watched));
        return false;
    }

private:
    using QObject::QObject;

    void raise(QWidget* window)
    {
        std::erase_if(m_order, [&](const QPointer<QWidget>& w) { return !w || w == window; });
        m_order.emplace_back(window);
    }

    std::vector<QPointer<QWidget>> m_order;
};

std::string describedWindow(const QWidget* window)
{
    if (!window)
        return "no window";
    return std::string(window->metaObject()->className()) + " \"" + window->windowTitle().toStdString() + "\"";
}

// The window of `control` made active by the click that lands on it, as the window manager does (an open list or
// menu is a popup that takes the clicks without it). On a real screen the window manager answers a moment later:
// only events run meanwhile, so that objects the program let go of are not deleted under it, as QTest's waits do.
bool activatedByTheClick(QWidget* window, const QWidget* control, const SourceLocation& at)
{
    if (isPopup(window) || QApplication::activeWindow() == window)
        return true;
    window->activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != window && waited.elapsed() < 2000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    if (QApplication::activeWindow() != window)
        return refuse(at, "the window of " + describedOrNothing(control) + " did not become active on a click");
    settle();
    return true;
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

// The window that takes the clicks away, as a failure names it: a message box by its text, a dialog by its class
// and title, an open list or menu by its owner.
std::string describedBlocker(const QWidget* blocker)
{
    if (const auto* box = qobject_cast<const QMessageBox*>(blocker))
        return "the message box \"" + box->text().toStdString() + "\"";
    if (isPopup(blocker))
        return "the open popup " + describedOrNothing(blocker);
    return "the modal dialog " + describedWindow(blocker);
}

// True when the keyboard focus is on the control or on a widget inside it (a spin box's or list's own box);
// otherwise the test fails naming both.
bool hasFocus(const QWidget* control, const SourceLocation& at)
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

QString shownCaption(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&')
            shown += text[i];
        else if (i + 1 < text.size() && text[i + 1] == u'&')
            shown += text[++i];
    }
    return shown;
}

bool handActing()
{
    return handsActing > 0;
}

bool usable(const QWidget* control, const SourceLocation& at)
{
    if (!control)
        return refuse(at, "no such control to act on");
    if (!control->window()->isVisible())
        return refuse(at, described(control) + " is in a window that is not shown");
    if (!control->isVisible())
        return refuse(at, described(control) + " is hidden: a user cannot reach it");
    if (!control->isEnabled())
        return refuse(at, described(control) + " is disabled: a user cannot use it");
    // The window in front comes first: behind a modal dialog a control may not be painted at all.
    if (const QWidget* blocker = inTheWay(control))
        return refuse(at, described(control) + " is behind " + describedBlocker(blocker)
                              + ", open over it: a user cannot reach it");
    if (control->visibleRegion().isEmpty())
        return refuse(at, described(control) + " is not on the screen: it lies outside the part of its window that "
                                               "shows it");
    return true;
}

namespace {

bool clickOnNow(QWidget* control, QPoint point, const SourceLocation& at,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier)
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
    // The click goes to the window on top at that point of the screen, whichever it is.
    if (QWidget* onTop = WindowStack::instance().topAt(control->mapToGlobal(point)); onTop != window)
        return refuse(at, "the click on " + described(control) + " lands on "
                              + (onTop ? describedWindow(onTop) + ", a window over it there"
                                       : std::string("no window: that point is off the screen")));
    if (!activatedByTheClick(window, control, at))
        return false;
    // Within the window, to what is on top at that point, as the window system hands it on.
    const QPoint inWindow = control->mapTo(window, point);
    QWidget* target = window->childAt(inWindow);
    if (!target)
        target = window;
    if (target != control && !control->isAncestorOf(target))
        return refuse(at, "the click on " + described(control) + " lands on " + describedOrNothing(target)
                              + ", which lies over it there");
    QTest::mouseClick(target, Qt::LeftButton, modifiers, target->mapFrom(window, inWindow));
    settle();
    return true;
}

} // namespace

bool clickOn(QWidget* control, QPoint point, const SourceLocation& at)
{
    return asHand([&] { return clickOnNow(control, point, at); });
}

bool clickWith(Qt::KeyboardModifiers held, QWidget* control, QPoint point, const SourceLocation& at)
{
    return asHand([&] { return clickOnNow(control, point, at, held); });
}

bool turnWheel(QWidget* control, int notches, QPoint point, const SourceLocation& at)
{
    return asHand([&] {
        if (!usable(control, at))
            return false;
        if (point.isNull())
            point = control->rect().center();
        if (!control->visibleRegion().contains(point))
            return refuse(at, "the wheel over " + described(control) + " is over a part of it that is not shown");
        QWidget* window = control->window();
        if (QWidget* onTop = WindowStack::instance().topAt(control->mapToGlobal(point)); onTop != window)
            return refuse(at, "the wheel over " + described(control) + " is over another window");
        // To what is on top at that point.
        const QPoint inWindow = control->mapTo(window, point);
        QWidget* target = window->childAt(inWindow);
        if (!target)
            target = window;
        if (target != control && !control->isAncestorOf(target))
            return refuse(at, "the wheel over " + described(control) + " is over " + describedOrNothing(target)
                                  + ", which lies over it there");
        const QPoint local = target->mapFrom(window, inWindow);
        // A notch towards the user (negative) scrolls down, as a mouse wheel does.
        QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the window system: the program passes a wheel it does not take on to the parents only then.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::sendEvent(target, &wheel);
        settle();
        return true;
    });
}

bool bringToFront(QWidget* window, const SourceLocation& at)
{
    return asHand([&] {
        if (!usable(window, at))
            return false;
        window = window->window();
        if (QApplication::activeWindow() == window)
            return true;
        // A spot of the window where no control takes the click (a label, the background), on top of the screen.
        const int step = 16;
        for (int y = step / 2; y < window->height(); y += step)
            for (int x = step / 2; x < window->width(); x += step) {
                const QPoint spot(x, y);
                QWidget* under = window->childAt(spot);
                if (under && (under->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(under)))
                    continue;
                if (WindowStack::instance().topAt(window->mapToGlobal(spot)) != window)
                    continue;
                if (!activatedByTheClick(window, window, at))
                    return false;
                QWidget* target = under ? under : window;
                QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, spot));
                settle();
                return true;
            }
        return refuse(at, "no free spot of " + describedWindow(window) + " is on top of the screen to click on");
    });
}

bool typeKeys(QWidget* control, const QString& text, const SourceLocation& at)
{
    return asHand([&] {
        if (!usable(control, at) || !hasFocus(control, at))
            return false;
        Typing typing{text};
        typings.push_back(&typing);
        struct Done
        {
            ~Done() { typings.pop_back(); }
        } done;
        while (typing.next < typing.text.size()) {
            // Each key to where the focus is when it is typed: a key that moves it sends the next one elsewhere.
            QWidget* focus = QApplication::focusWidget();
            if (!focus)
                return refuse(at, "the keyboard focus left " + described(control) + " while typing \""
                                      + text.toStdString() + "\"");
            typeChar(focus, typing.text[typing.next++]);
        }
        settle();
        return !typing.takenByBox;
    });
}

void typeKeysLeft()
{
    if (typings.empty())
        return;
    Typing& typing = *typings.back();
    while (typing.next < typing.text.size()) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        typeChar(focus, typing.text[typing.next++]);
    }
    typing.next = typing.text.size();
    typing.takenByBox = true;
}

bool pressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers, const SourceLocation& at)
{
    return asHand([&] {
        if (!usable(control, at) || !hasFocus(control, at))
            return false;
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        settle();
        return true;
    });
}

namespace {

// Under a box watch the question is one of the boxes it expects: it is answered there as it shows.
QString answerWatchedQuestion(BoxWatch& boxes, const std::function<void()>& step, const QString& answer,
                              const SourceLocation& at)
{
    QString asked;
    bool met = false;
    const int expectation = boxes.expectAnyMessage(answer, [&](const QString& text) {
        met = true;
        asked = text;
    });
    step();
    settle();
    boxes.withdraw(expectation);
    if (!met)
        refuse(at, "no question was asked on the screen (the answer would have been \"" + answer.toStdString()
                       + "\")");
    return asked;
}

} // namespace

QString markupProblem(const QMessageBox& box)
{
    if (box.textFormat() == Qt::PlainText)
        return {};
    return QStringLiteral("the message box \"%1\" reads its text as markup (format %2): a name in it such as "
                          "\"<b>Al</b>\" would not show as typed")
        .arg(box.text())
        .arg(int(box.textFormat()));
}

QString answerQuestion(const std::function<void()>& step, const QString& answer, const SourceLocation& at)
{
    return asHand([&] {
        if (BoxWatch* boxes = BoxWatch::active())
            return answerWatchedQuestion(*boxes, step, answer, at);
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
            if (const QString problem = markupProblem(*box); !problem.isEmpty())
                refuse(at, problem.toStdString());
            QAbstractButton* chosen = nullptr;
            QStringList offered;
            for (QAbstractButton* button : box->buttons()) {
                offered << shownCaption(button->text());
                if (shownCaption(button->text()) == answer)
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
    });
}

bool replaceText(QWidget* box, const QString& text, const SourceLocation& at)
{
    return asHand([&] {
        // In a spin box the click goes left of the arrows.
        const QPoint into = qobject_cast<QAbstractSpinBox*>(box) ? QPoint(box->width() / 4, box->height() / 2) : QPoint();
        if (!clickOn(box, into, at))
            return false;
        return pressKey(box, Qt::Key_A, Qt::ControlModifier, at) && typeKeys(box, text, at);
    });
}

bool typeDateTime(QDateTimeEdit* box, const QStringList& sections, const SourceLocation& at)
{
    return asHand([&] {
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
    });
}

bool typeValue(QAbstractSpinBox* spin, const QString& text, const SourceLocation& at)
{
    return asHand([&] {
        const auto* box = spin ? spin->findChild<QLineEdit*>() : nullptr;
        if (spin && (spin->isReadOnly() || (box && box->isReadOnly())))
            return refuse(at, described(spin) + " takes no typing: a user changes it with its arrows");
        return replaceText(spin, text, at);
    });
}

bool clickArrowsTo(QSpinBox* spin, int value, const SourceLocation& at)
{
    return asHand([&] {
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
    });
}

bool choose(QComboBox* combo, const QString& text, bool contains, const SourceLocation& at)
{
    return asHand([&] {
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
        // The pointer goes onto the item first, as a hand's does, through the window system. The list guards itself
        // against the release of the click that opened it by a timer of its own, lifted when the timer's event is
        // run or when the pointer moves away from where that click was; on a loaded machine the program may have
        // had no turn to run it during the wait above, and the click on the item was then refused.
        QWindow* popup = list->window()->windowHandle();
        if (!popup)
            return refuse(at, "the list of " + described(combo) + " has no window of its own");
        QTest::mouseMove(popup, popup->mapFromGlobal(list->viewport()->mapToGlobal(shown.center())));
        settle();
        if (!clickOn(list->viewport(), shown.center(), at))
            return false;
        if (list->isVisible())
            return refuse(at, "the list of " + described(combo) + " stayed open after the click on its item");
        return true;
    });
}

bool chooseFromMenu(QMenu* menu, const QString& text, bool contains, const SourceLocation& at)
{
    return asHand([&] {
        if (!menu)
            return refuse(at, "no menu to choose from");
        if (!menu->isVisible())
            return refuse(at, "the menu " + described(menu) + " is not open: a user cannot pick from it");
        QAction* chosen = nullptr;
        QStringList items;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString shown = shownCaption(action->text());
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
    });
}

bool openTab(QTabWidget* tabs, const QString& text, const SourceLocation& at)
{
    return asHand([&] {
        if (!usable(tabs, at))
            return false;
        int index = -1;
        for (int t = 0; t < tabs->count(); ++t)
            if (shownCaption(tabs->tabText(t)) == shownCaption(text))
                index = t;
        const std::string tab = "the tab \"" + text.toStdString() + "\" of " + described(tabs);
        if (index < 0)
            return refuse(at, tab + " is missing");
        if (!tabs->isTabVisible(index))
            return refuse(at, tab + " is hidden");
        if (!tabs->isTabEnabled(index))
            return refuse(at, tab + " is disabled");
        return clickOn(tabs->tabBar(), tabs->tabBar()->tabRect(index).center(), at);
    });
}

void settle()
{
    WindowStack::instance();
    QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace pinvale::test
