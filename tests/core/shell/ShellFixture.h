#pragma once

#include "core/shell/FacilityRows.h"
#include "core/shell/TMainForm.h"
#include "core/util/AppPaths.h"
#include "tests/support/TestDatabase.h"

#include <QStringList>

#include <memory>

#include <gtest/gtest.h>

namespace pinvale::test {

// A main window started on a fresh copy of the template database; messages are collected instead of shown.
class StartedMainForm
{
    // First member: the database's base folder outlives the window.
    TestDatabase m_db;

public:
    StartedMainForm()
    {
        m_db.close();
        form = std::make_unique<TMainForm>();
        form->showMessage = [this](const QString& text) { messages << text; };
        started = form->runStartup(test::embeddedLogin());
    }

    TMainForm& operator*() { return *form; }
    TMainForm* operator->() { return form.get(); }
    TDM& dm() { return form->dm(); }

    bool exec(const QString& sql, const QVariantList& values = {})
    {
        QString error;
        const bool ok = dm().exec(sql, values, &error);
        EXPECT_TRUE(ok) << sql.toStdString() << ": " << error.toStdString();
        return ok;
    }
    QVariant scalar(const QString& sql, const QVariantList& values = {})
    {
        return dm().scalar(sql, values);
    }

    // Shows the window with the help page open over it (the club gets a name, so the facility gate lets it
    // through); the page, or null when it did not open.
    QWidget* showWithHelpPage()
    {
        EXPECT_TRUE(saveClubNames(dm(), QStringLiteral("Club"), QString()));
        form->show();
        form->HelpBClick();
        return form->areaScreens().size() == 1 ? form->areaScreens().first() : nullptr;
    }

    bool started = false;
    QStringList messages;
    std::unique_ptr<TMainForm> form;
};

} // namespace pinvale::test
