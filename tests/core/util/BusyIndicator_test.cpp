/*
 * Tests the busy and status routines through FakeWindows, which registers callbacks for a busy bar
 * and a status window and records what they are told. The constructor registers them and the
 * destructor registers null owners, so no test leaves callbacks behind for the next one. The tests
 * cover the status text per kind, BusyOn and BusyOff on bar, cursor and status window, BusyScope
 * when an exception leaves it, and callbacks whose owner objects were destroyed.
 */
#include "core/util/BusyIndicator.h"

#include <QCursor>
#include <QGuiApplication>
#include <QObject>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace pinvale;

namespace {

// Records what the busy routines did to the bar and the status window.
struct FakeWindows
{
    QObject barOwner;
    QObject statusOwner;
    // An optional, so that a bar that was never told anything differs from one told to hide.
    std::optional<bool> barVisible;
    // A marker value, so a test can see whether the set-text callback ran at all.
    QString statusLine = QStringLiteral("(unset)");
    bool statusShown = false;
    int repaints = 0;

    FakeWindows()
    {
        RegisterBusyBar(&barOwner, [this](bool visible) { barVisible = visible; });
        // The three callbacks are, in order, set the line, show (counted as a repaint) and hide.
        RegisterStatusWindow(&statusOwner, {[this](const QString& text) { statusLine = text; },
                                            [this] {
                                                statusShown = true;
                                                ++repaints;
                                            },
                                            [this] { statusShown = false; }});
    }
    ~FakeWindows()
    {
        RegisterBusyBar(nullptr, {});
        RegisterStatusWindow(nullptr, {});
    }
};

bool hourglass()
{
    // overrideCursor() is null when no cursor is pushed, so it is checked before its shape is
    // read.
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

} // namespace

TEST(BusyIndicator, StatusTextsByKind)
{
    EXPECT_EQ(StatusText(0), QStringLiteral("....... Loading ......."));
    EXPECT_EQ(StatusText(2), QStringLiteral("....... Processing Scripts ........"));
    EXPECT_EQ(StatusText(3), QStringLiteral("....... Processing ......."));
    EXPECT_FALSE(StatusText(1).has_value());
    EXPECT_FALSE(StatusText(4).has_value());
}

TEST(BusyIndicator, OnShowsBarAndHourglassOffUndoesItAndHidesStatus)
{
    FakeWindows windows;
    BusyOn();
    BusyOn(); // twice on, once off: still one hourglass to take away
    EXPECT_EQ(windows.barVisible, true);
    EXPECT_TRUE(hourglass());

    ShowStatus(3);
    EXPECT_TRUE(windows.statusShown);
    BusyOff();
    EXPECT_EQ(windows.barVisible, false);
    EXPECT_FALSE(windows.statusShown);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyIndicator, ShowStatusSetsTheLineOnlyForKnownKinds)
{
    FakeWindows windows;
    ShowStatus(2);
    EXPECT_EQ(windows.statusLine, QStringLiteral("....... Processing Scripts ........"));
    EXPECT_TRUE(windows.statusShown);
    // Kind 7 has no text, so the line stays as it was, but the window is still shown again, which
    // makes the repaint count 2.
    ShowStatus(7);
    EXPECT_EQ(windows.statusLine, QStringLiteral("....... Processing Scripts ........"));
    EXPECT_EQ(windows.repaints, 2);
    // BusyOff hides the status window that ShowStatus opened.
    BusyOff();
}

TEST(BusyIndicator, ScopeSwitchesOffWhenAnErrorLeavesIt)
{
    FakeWindows windows;
    try {
        // The scope's destructor runs while the exception unwinds, which must take the bar and the
        // hourglass away.
        BusyScope busy;
        EXPECT_TRUE(hourglass());
        throw std::runtime_error("job failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(windows.barVisible, false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyIndicator, WindowsThatAreGoneAreNotCalled)
{
    bool called = false;
    {
        // The owner is destroyed at the block's end, while called lives on for the check below.
        QObject owner;
        RegisterBusyBar(&owner, [&](bool) { called = true; });
        RegisterStatusWindow(&owner, {[&](const QString&) { called = true; }, [&] { called = true; },
                                      [&] { called = true; }});
    }
    BusyOn();
    ShowStatus(3);
    BusyOff();
    EXPECT_FALSE(called);
}
