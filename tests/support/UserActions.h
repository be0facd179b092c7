#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <source_location>

class QAbstractSpinBox;
class QComboBox;
class QDateTimeEdit;
class QMenu;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace pinvale::test {

// A test's hands on the screens: every action is what a user can do with mouse and keyboard on a control they
// see, so that a control the user could not use fails the test. Each action refuses (the test fails, at the
// caller's line, and false is returned) when its control is missing, hidden or disabled; nothing is set from code.

// True when a user could act on the control: it exists, is shown and is enabled; otherwise the test fails,
// naming the control and what keeps the user from it.
bool usable(const QWidget* control, const std::source_location& at = std::source_location::current());

// A left click on the control, at `point` (its middle by default; a tick box or round choice on its mark), given
// to the innermost widget there as the window system would. The events it starts are run.
bool clickOn(QWidget* control, QPoint point = {}, const std::source_location& at = std::source_location::current());

// Keys typed into the control one by one as a keyboard does (letters outside ASCII too); no focus is moved.
bool typeKeys(QWidget* control, const QString& text, const std::source_location& at = std::source_location::current());

// A text box (a line edit, a spin box) filled as a user does: a click into it, Ctrl+A over
// what it held, then the keys of `text`. Nothing is pressed after it: the caller presses Tab or Enter as the
// screen needs.
bool replaceText(QWidget* box, const QString& text, const std::source_location& at = std::source_location::current());

// A spin box's value typed over the one it shows; refused for a box whose text takes no typing.
bool typeValue(QAbstractSpinBox* spin, const QString& text,
               const std::source_location& at = std::source_location::current());

// A spin box brought to `value` by mouse clicks on its up or down arrow.
bool clickArrowsTo(QSpinBox* spin, int value, const std::source_location& at = std::source_location::current());

// A date or time box typed section by section as a user does (e.g. {"6", "13", "2026"}, {"8", "00", "AM"}): the
// first section reached and selected by the keyboard, each section's digits typed, and Tab pressed after a section
// that does not move on by itself.
bool typeDateTime(QDateTimeEdit* box, const QStringList& sections,
                  const std::source_location& at = std::source_location::current());

// The drop-down list opened by a click on its arrow (unless the program has opened it already: then its box may be
// hidden) and the item shown as `text` clicked with the mouse. `contains`: the first item whose text holds `text`.
bool choose(QComboBox* combo, const QString& text, bool contains = false,
            const std::source_location& at = std::source_location::current());

// The item `text` (its text without the '&' marks; `contains`: the first holding it) of a menu the user opened,
// clicked with the mouse. Refused when the menu is not open or the item is missing, hidden or disabled.
bool chooseFromMenu(QMenu* menu, const QString& text, bool contains = false,
                    const std::source_location& at = std::source_location::current());

// The tab headed `text` clicked on its tab bar.
bool openTab(QTabWidget* tabs, const QString& text, const std::source_location& at = std::source_location::current());

// Runs the events a user's action has started.
void settle();

} // namespace pinvale::test
