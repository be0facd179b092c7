#pragma once

#include "tests/support/SourceLocation.h"

#include <QPoint>
#include <Qt>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractSpinBox;
class QComboBox;
class QDateTimeEdit;
class QMenu;
class QMessageBox;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace pinvale::test {

// A test's hands on the screens: every action is what a user can do with mouse and keyboard on a control they
// see, so that a control the user could not use fails the test. Each action refuses (the test fails, at the
// caller's line, and false is returned) when its control is missing, hidden or disabled; nothing is set from code.
//
// What a test must do (the hands are strict; loosen a test's own steps, never the hands):
// - A click reaches only what is on top at that point of the screen: a control covered by another widget or by
//   another window, outside its window or scrolled out of its parent's view is refused, and so is a click outside a
//   modal window or an open list or menu while one is shown. A window becomes active by a click on it.
// - Keys go to the control that has the keyboard focus. typeKeys/pressKey name the control the test means to type
//   into, and fail when the focus is elsewhere: give it the focus first as a user does (a click into it, Tab from
//   the box before), or check that the program put it there.
// - Questions are answered on their real message box: answerQuestion(...) runs the step that asks and clicks the
//   button on the box where it shows.

// True when a user could act on the control: it exists, is shown and is enabled, some of it is on the screen and no
// modal window or open popup is in its way; otherwise the test fails, naming the control and what keeps the user
// from it.
bool usable(const QWidget* control, const SourceLocation& at = SourceLocation::current());

// A left click on the control, at `point` (its middle by default; a tick box or round choice on its mark), given
// to the innermost widget there as the window system would. Refused unless the widget on top at that point is the
// control or one of its children. The events it starts are run.
bool clickOn(QWidget* control, QPoint point = {}, const SourceLocation& at = SourceLocation::current());

// The same click with keys held down, as Ctrl+click adds a row to a list's selection.
bool clickWith(Qt::KeyboardModifiers held, QWidget* control, QPoint point = {},
               const SourceLocation& at = SourceLocation::current());

// The mouse wheel turned `notches` notches over the control at `point` (its middle by default): negative towards
// the user, which scrolls down. Given to the widget on top there, refused where the control is not on top.
bool turnWheel(QWidget* control, int notches, QPoint point = {}, const SourceLocation& at = SourceLocation::current());

// A click on a free spot of the window (where no control takes it), as a user brings a window to the front and
// makes it the active one; refused when no such spot of it is on top of the screen. Nothing when it is active.
bool bringToFront(QWidget* window, const SourceLocation& at = SourceLocation::current());

// Keys typed one by one as a keyboard does (letters outside ASCII too), each to the widget that has the focus when
// it is typed. Refused unless `control` (or a widget inside it) has the keyboard focus; no focus is moved.
bool typeKeys(QWidget* control, const QString& text, const SourceLocation& at = SourceLocation::current());

// The keys the typing in progress has yet to type, typed at once to the widget that has the focus: a box that
// opened in the middle of the typing takes them, as it would take a user's typed without looking up. The typing
// then stops and fails. Nothing when no typing is in progress. (For the box watch, BoxWatch.h.)
void typeKeysLeft();

// One key (Tab, Enter, an arrow, Ctrl+A) pressed and released on the widget that has the focus; refused unless
// `control` (or a widget inside it) has it.
bool pressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const SourceLocation& at = SourceLocation::current());

// Runs `step`, which makes the program ask a question, and answers it as a user does: on the real message box shown
// on the screen, a click on its button `answer` ("Yes", "No"). Returns the question's text; the test fails when no
// question box showed or it has no such button. The prompt script in effect must show its questions
// (PromptScript::questionsOnScreen). Under a box watch the question is the next message box that shows.
//
// Every hand, when a box watch (BoxWatch.h) met a box no test expected during its action, fails; the hand acting
// at the test's own level then throws UnexpectedBox, which ends the test there.
QString answerQuestion(const std::function<void()>& step, const QString& answer,
                       const SourceLocation& at = SourceLocation::current());

// Why a message box's text may not show as it stands: a box that reads its text as markup, where a name such as
// "<b>Al</b>" loses its marks and "<script>alert(1)</script>" vanishes. Empty for a box of plain text. The hands
// that meet a box (answerQuestion, the box watch) fail on it.
QString markupProblem(const QMessageBox& box);

// A text box (a line edit, a spin box) filled as a user does: a click into it, Ctrl+A over
// what it held, then the keys of `text`. Nothing is pressed after it: the caller presses Tab or Enter as the
// screen needs.
bool replaceText(QWidget* box, const QString& text, const SourceLocation& at = SourceLocation::current());

// A spin box's value typed over the one it shows; refused for a box whose text takes no typing.
bool typeValue(QAbstractSpinBox* spin, const QString& text,
               const SourceLocation& at = SourceLocation::current());

// A spin box brought to `value` by mouse clicks on its up or down arrow.
bool clickArrowsTo(QSpinBox* spin, int value, const SourceLocation& at = SourceLocation::current());

// A date or time box typed section by section as a user does (e.g. {"6", "13", "2026"}, {"8", "00", "AM"}): the
// first section reached and selected by the keyboard, each section's digits typed, and Tab pressed after a section
// that does not move on by itself.
bool typeDateTime(QDateTimeEdit* box, const QStringList& sections,
                  const SourceLocation& at = SourceLocation::current());

// The drop-down list opened by a click on its arrow (unless the program has opened it already: then its box may be
// hidden, but the list must be one a user can reach) and the item shown as `text` clicked with the mouse. `contains`: the first item whose text holds `text`.
bool choose(QComboBox* combo, const QString& text, bool contains = false,
            const SourceLocation& at = SourceLocation::current());

// What a button, a menu item or a tab shows of its text `text`: a single '&' marks the shortcut letter and is not
// shown, "&&" shows one '&'.
QString shownCaption(const QString& text);

// The item `text` (its text as shown, see shownCaption; `contains`: the first holding it) of a menu the user opened,
// clicked with the mouse. Refused when the menu is not open or the item is missing, hidden or disabled.
bool chooseFromMenu(QMenu* menu, const QString& text, bool contains = false,
                    const SourceLocation& at = SourceLocation::current());

// The tab headed `text` clicked on its tab bar.
bool openTab(QTabWidget* tabs, const QString& text, const SourceLocation& at = SourceLocation::current());

// True while a hand acts: what the program does then, it does in answer to the test's mouse and keys.
bool handActing();

// Runs the events a user's action has started.
void settle();

} // namespace pinvale::test
