#pragma once

// The results form's tests: the scored field of ResultsField.h under a harness, with the tournament editor's
// fields handed over by a fake current tournament and "All ties" as the last tie break.
#include "ResultsField.h"

#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale::test {

class ResultsFormFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(buildResultsField(harness.database()));
        fake.state = resultsFieldTournament();
        harness.context().setCurrentTournament(&fake);
        harness.settings.tiebreak = 1;
        harness.settings.basepay = 1;
    }

    ScreenHarness harness;
    FakeCurrentTournament fake;
};

// The text a table shows in a cell.
inline QString cell(QTableView* view, int row, int column = 0)
{
    return view->model()->index(row, column).data().toString();
}

// Clicks the visible, enabled tab of that caption as a user does; the test fails when there is none.
inline void clickTabCaptioned(QTabWidget* tabs, const QString& caption)
{
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == caption && bar->isTabVisible(i) && bar->isTabEnabled(i)) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            return;
        }
    ADD_FAILURE() << "no tab \"" << caption.toStdString() << "\" to click";
}

// The form and its host at the size a chair gives the window, laid out.
inline void resizeResultsForm(ScreenHarness& harness, QWidget& form, const QSize& size)
{
    harness.host().resize(size);
    form.resize(size);
    QApplication::processEvents();
}

} // namespace pinvale::test
