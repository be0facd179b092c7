/*
 * Keeps one process-wide registry of hooks that the main window's bar and the status window
 * install, and drives them together with the override cursor. BusyOn and BusyOff bracket a busy
 * spell. KeepBarForNote leaves a pending callback in the registry; the next BusyOn consumes it,
 * and BusyOff reads it to decide whether the bar stays. Hooks are reached through QPointer owners,
 * so a destroyed window is no longer called.
 */
#include "core/util/BusyIndicator.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>

#include <utility>

namespace pinvale {

namespace {

struct Registry
{
    // QPointer turns null when the owner is destroyed, which disables the matching hook without
    // unregistering it.
    QPointer<QObject> barOwner;
    std::function<void(bool)> setBarVisible;
    QPointer<QObject> statusOwner;
    StatusWindowHooks status;
    std::function<void()> takeNote; // set while a note keeps the bar shown
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

void setBar(bool visible)
{
    Registry& r = registry();
    if (r.barOwner && r.setBarVisible)
        r.setBarVisible(visible);
}

const StatusWindowHooks* statusWindow()
{
    Registry& r = registry();
    return r.statusOwner ? &r.status : nullptr;
}

bool haveGui()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

void RegisterBusyBar(QObject* owner, std::function<void(bool visible)> setVisible)
{
    Registry& r = registry();
    r.barOwner = owner;
    r.setBarVisible = owner ? std::move(setVisible) : nullptr;
}

void RegisterStatusWindow(QObject* owner, StatusWindowHooks hooks)
{
    Registry& r = registry();
    r.statusOwner = owner;
    r.status = owner ? std::move(hooks) : StatusWindowHooks{};
}

std::optional<QString> StatusText(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("....... Loading .......");
    case 2:
        return QStringLiteral("....... Processing Scripts ........");
    case 3:
        return QStringLiteral("....... Processing .......");
    default:
        return std::nullopt;
    }
}

void KeepBarForNote(std::function<void()> takeNote)
{
    registry().takeNote = std::move(takeNote);
    setBar(true);
}

void BusyOn()
{
    // exchange clears the note before it runs, so it runs once and the BusyOff that ends this
    // spell hides the bar.
    if (const auto takeNote = std::exchange(registry().takeNote, nullptr))
        takeNote();
    setBar(true);
    // Lets the shown bar paint before the caller's busy work blocks the event loop.
    QCoreApplication::processEvents();
    if (!haveGui())
        return;
    // One hourglass however often BusyOn is called; BusyOff takes it away again.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void BusyOff()
{
    if (haveGui()) {
        // Pops every stacked override cursor, including any not set by BusyOn, so the normal
        // cursor returns in full.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    if (const StatusWindowHooks* status = statusWindow(); status && status->hide)
        status->hide();
    setBar(static_cast<bool>(registry().takeNote));
    QCoreApplication::processEvents();
}

void ShowStatus(int kind)
{
    const StatusWindowHooks* status = statusWindow();
    if (!status)
        return;
    if (const auto text = StatusText(kind); text && status->setText)
        status->setText(*text);
    if (status->showNow)
        status->showNow();
}

} // namespace pinvale
