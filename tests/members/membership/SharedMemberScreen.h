#pragma once

// Two machines on a Firebird server of the test's own: the desk, a plain connection, and the pro shop's membership
// screen over a window that closes its screens as the main one does, showing member 1 "Young, Al".
#include "ServerTest.h"

#include "core/database/SettingsRow.h"
#include "core/shell/AreaScreen.h"
#include "core/shell/ScreenContext.h"
#include "members/membership/TPlayerRev.h"
#include "tests/members/MemberRows.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace pinvale::test {

// Stands for the main window: closing it closes its area screens first, and a screen that refuses keeps it open.
class ScreensHost : public QWidget
{
protected:
    void closeEvent(QCloseEvent* event) override
    {
        for (auto* screen : findChildren<AreaScreen*>(Qt::FindDirectChildrenOnly))
            if (screen->isVisible() && !screen->close()) {
                event->ignore();
                return;
            }
        event->accept();
    }
};

class SharedMemberScreen : public ServerTest
{
protected:
    // The database `file` on the server with the member, and the pro shop's screen shown on it.
    void openProShop(const QString& file)
    {
        const QString location = databaseOnServer(file);
        desk = std::make_unique<TestDatabase>(location, server->admin());
        proShop = std::make_unique<TestDatabase>(location, server->admin());
        addPlayer(*desk, 1, QStringLiteral("Young"), QStringLiteral("Al"), QStringLiteral("M"));
        ASSERT_TRUE(desk->dm().commitRetaining());

        QString error;
        ASSERT_TRUE(loadSettings(proShop->dm(), settings, &error)) << error.toStdString();
        context = std::make_unique<ScreenContext>(proShop->dm(), settings, switches);
        host.resize(AreaScreen::designSize());
        context->setWindow(&host);
        auto* screen = new TPlayerRev(*context, &host);
        screen->setGeometry(host.rect());
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        cell = host.findChild<QLineEdit*>(QStringLiteral("CellEdit"));
        save = host.findChild<QPushButton*>(QStringLiteral("SaveBut"));
        ASSERT_TRUE(cell && save);
        ASSERT_EQ(host.findChild<QLineEdit*>(QStringLiteral("LNameEdit"))->text(), QStringLiteral("Young"));
    }

    std::unique_ptr<TestDatabase> desk, proShop;
    SettingsFields settings;
    RunSwitches switches;
    std::unique_ptr<ScreenContext> context;
    ScreensHost host;
    QLineEdit* cell = nullptr;
    QPushButton* save = nullptr;
};

} // namespace pinvale::test
