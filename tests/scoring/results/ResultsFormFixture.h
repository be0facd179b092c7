#pragma once

// The results form's tests: the scored field of ResultsField.h under a harness, with the tournament editor's
// fields handed over by a fake current tournament and "All ties" as the last tie break.
#include "ResultsField.h"

#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"

#include <QTableView>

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

} // namespace pinvale::test
