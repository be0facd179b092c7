#pragma once

#include "core/database/SettingsRow.h"
#include "core/shell/AreaRegistry.h"
#include "core/shell/ScreenContext.h"
#include "core/util/Prompt.h"
#include "tests/support/TestDatabase.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <utility>

#include <gtest/gtest.h>

namespace pinvale::test {

// Opens area screens offscreen as the main window would, without one: a fresh copy of the template database with
// its settings row loaded, a screen context over it, a host of the main window's client size, and a prompt script
// that answers every question (queue answers in prompts().answers, read what was asked in prompts().questions).
//
//     ScreenHarness harness;
//     auto& screen = harness.open<TMaintenFrm>();
//     harness.control<QPushButton>("RemoveButton")->click();
//     harness.savePng("maintenance");
// Every visible one-line label under `root` whose text is wider than the label, each as "name 'text' needs/has".
QStringList cutLabels(const QWidget& root);

class ScreenHarness
{
public:
    ScreenHarness();
    // The same over the database at `location` (a test server's), logged in as `login`.
    ScreenHarness(const QString& location, const Credentials& login);
    ~ScreenHarness();

    TDM& dm() { return m_db.dm(); }
    TestDatabase& database() { return m_db; }
    ScreenContext& context() { return *m_context; }
    PromptScript& prompts() { return m_prompts; }
    QWidget& host() { return *m_host; }

    SettingsFields settings;
    RunSwitches switches;

    // Creates a screen as Screen(context, args..., host) and shows it over the host.
    template <class Screen, class... Args>
    Screen& open(Args&&... args)
    {
        auto* screen = new Screen(*m_context, std::forward<Args>(args)..., m_host.get());
        place(screen);
        return *screen;
    }

    // Opens the screen registered for the area; nullptr when none is registered.
    QWidget* openArea(Area area);

    // The host's child of that object name and type; the test fails when there is none.
    template <class Control = QWidget>
    Control* control(const QString& objectName) const
    {
        auto* found = m_host->findChild<Control*>(objectName);
        EXPECT_NE(found, nullptr) << "no control named " << objectName.toStdString();
        return found;
    }

    // Every visible top-level window other than the host, each as "Class 'title' WxH+x+y": a popup or a control
    // shown without its parent sits over the screen and swallows the next click.
    QStringList strayWindows() const;

    // Saves a picture of the host as NAME.png into $PINVALE_SCREENSHOTS (else a "pinvale-screens" folder in the
    // temporary folder) and returns its path; empty when it could not be written.
    QString savePng(const QString& name) const;

private:
    void setUp();
    void place(QWidget* screen);

    TestDatabase m_db;
    PromptScript m_prompts;
    std::unique_ptr<ScreenContext> m_context;
    std::unique_ptr<QWidget> m_host;
};

} // namespace pinvale::test
