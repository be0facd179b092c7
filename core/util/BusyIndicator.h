#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

// The busy indicator (the main window's marquee progress bar and the hourglass cursor) and the status window.
// The windows register themselves here, so that any code can switch them without knowing the windows.
namespace pinvale {

// What the status window offers. `showNow` shows it and repaints it at once.
struct StatusWindowHooks
{
    std::function<void(const QString& text)> setText;
    std::function<void()> showNow;
    std::function<void()> hide;
};

// The hooks are used only while `owner` lives; registering again replaces them, a null owner removes them.
void RegisterBusyBar(QObject* owner, std::function<void(bool visible)> setVisible);
void RegisterStatusWindow(QObject* owner, StatusWindowHooks hooks);

// Status texts by kind: 0 loading, 2 processing scripts, 3 processing; no text for other kinds.
std::optional<QString> StatusText(int kind);

// Shows the busy bar, lets the screen repaint once and sets the hourglass cursor.
void BusyOn();
// Restores the cursor, hides the status window and the busy bar, lets the screen repaint once.
void BusyOff();
// Shows the busy bar outside a busy spell, for a note on its line that is to be read once a command is done; the
// bar stays through the end of the current spell. The next BusyOn runs `takeNote` (the note's line goes) and the
// bar serves that spell as usual.
void KeepBarForNote(std::function<void()> takeNote);

// Sets the status window's line to the kind's text (other kinds leave it), shows the window and repaints it.
void ShowStatus(int kind);

// BusyOn for a scope: BusyOff runs when the scope ends, also by an exception.
class BusyScope
{
public:
    BusyScope() { BusyOn(); }
    ~BusyScope() { BusyOff(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

} // namespace pinvale
