// "The Cut" opened offscreen over the scored field: what it offers, and making and undoing the cut.
#include "ResultsField.h"

#include "scoring/results/CatalogueRepository.h"
#include "scoring/results/CutSession.h"
#include "scoring/results/TCutForm.h"
#include "tests/support/ScreenHarness.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

// Fixture that builds the scored field, refreshes the catalogue and loads the first game row, so
// each test opens the dialog over a main event that already holds a cut.
class CutDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(buildResultsField(harness.database())); // holds a cut after round 1
        // The catalogue must be brought up to date before gameRow(0) is read; a non-empty error
        // stops the test here rather than letting it run over stale rows.
        const ShowOutcome shown = updateCatalogue(harness.dm(), resultsFieldTournament());
        ASSERT_TRUE(shown.error.isEmpty());
        // value_or yields an empty GameRow when row 0 is absent, so a missing game shows up as
        // failed expectations later instead of a crash here.
        mainEvent = CatalogueRepository(harness.dm(), key).gameRow(0).value_or(GameRow{});
    }

    // Each call builds a fresh session over the main event's finished rounds, whose ranking
    // callback ranks that event on strokes; the lambda captures this, so the session must not
    // outlive the fixture.
    CutSession session()
    {
        return CutSession(harness.dm(), key, mainEvent.rndsFin, [this](QString* error) {
            return rankOnStrokes(harness.dm(), key, mainEvent, {}, {}, error);
        });
    }

    // Looks a control up by object name; a missing one is recorded as a failure naming it, but
    // null is still returned to the caller.
    template <class Control>
    Control* find(TCutForm& dialog, const char* name)
    {
        auto* control = dialog.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Counts the SCORES rows with CH_TOT = 1, the mark these tests read as a cut in force: zero
    // means no player is cut.
    int chTot()
    {
        return harness.database().scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE CH_TOT = 1")).toInt();
    }

    ScreenHarness harness;
    TournamentKey key{kPf, kPfn};
    GameRow mainEvent;
};

TEST_F(CutDialog, AfterACutOnlyUndoIsOfferedAndThenMakeAgain)
{
    // One session serves both dialogs, so the second dialog sees whatever state the first one
    // left.
    CutSession cut = session();
    {
        // The inner scope destroys the first dialog before the second is built.
        TCutForm dialog(harness.context(), cut);
        EXPECT_EQ(dialog.windowTitle(), "The Cut");
        EXPECT_FALSE(find<QPushButton>(dialog, "Button2")->isEnabled());
        EXPECT_FALSE(find<QSpinBox>(dialog, "Spin1")->isEnabled());
        ASSERT_TRUE(find<QPushButton>(dialog, "Button1")->isEnabled());
        find<QPushButton>(dialog, "Button1")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(chTot(), 0);
    }
    // Reopened with no cut in force, making a cut is offered, with the spin boxes preset to 60 and
    // 5.
    TCutForm again(harness.context(), cut);
    // A screenshot is written only when PINVALE_SCREENSHOTS names a folder.
    if (const QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS"); !folder.isEmpty())
        again.grab().save(folder + QStringLiteral("/cut_dialog.png"));
    EXPECT_TRUE(find<QPushButton>(again, "Button2")->isEnabled());
    EXPECT_FALSE(find<QPushButton>(again, "Button1")->isEnabled());
    EXPECT_EQ(find<QSpinBox>(again, "Spin1")->value(), 60);
    EXPECT_EQ(find<QSpinBox>(again, "Spin2")->value(), 5);

    // With no method chosen the click is refused with a prompt and the dialog is not accepted.
    find<QPushButton>(again, "Button2")->click();
    EXPECT_EQ(harness.prompts().errors, QStringList{"Must choose a Cut method."});
    EXPECT_NE(again.result(), QDialog::Accepted);

    // Place 60 in a field of five: nobody beyond it, nothing happens and the dialog stays open.
    find<QRadioButton>(again, "Method0")->setChecked(true);
    find<QPushButton>(again, "Button2")->click();
    EXPECT_NE(again.result(), QDialog::Accepted);
    EXPECT_EQ(chTot(), 0);

    // Strokes back 5 from 142 after round 2: players 2, 3 (160), 4 and 5 miss it.
    find<QRadioButton>(again, "Method1")->setChecked(true);
    // The four marked round 2 rows with PLYERID -99 match the four players who miss the cut.
    find<QPushButton>(again, "Button2")->click();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(harness.database()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM SCORES WHERE RNDNO = 2 AND PLYERID = -99 AND CH_TOT = 1"))
                  .toInt(),
              4);
}

TEST_F(CutDialog, ARefusedCutIsShownAndTheDialogStaysOpen)
{
    CutSession cut = session();
    // The CUT procedure runs before the trigger exists, so its own update is not refused.
    ASSERT_TRUE(harness.database().exec(QStringLiteral("EXECUTE PROCEDURE CUT(?, ?, 1, 1, 0)"), {kPf, kPfn}));
    ASSERT_TRUE(harness.database().exec(QStringLiteral("CREATE EXCEPTION E_REFUSED 'refused by the test'")));
    // The exception is committed before the trigger that raises it is created, so that trigger can
    // name it.
    ASSERT_TRUE(harness.dm().commitRetaining());
    // Any update that sets CH_TOT to 1 raises E_REFUSED, so making the cut must fail.
    ASSERT_TRUE(harness.database().exec(QStringLiteral("CREATE TRIGGER REFUSE_CUT FOR SCORES BEFORE UPDATE AS BEGIN "
                                                       "IF (NEW.CH_TOT = 1) THEN EXCEPTION E_REFUSED; END")));
    ASSERT_TRUE(harness.dm().commitRetaining());

    TCutForm dialog(harness.context(), cut);
    find<QRadioButton>(dialog, "Method1")->setChecked(true);
    find<QPushButton>(dialog, "Button2")->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    // Only the prefix is fixed; the rest of the message carries the database's own text.
    EXPECT_TRUE(harness.prompts().errors.front().startsWith("The cut could not be made: "));
    EXPECT_EQ(chTot(), 0);
}

} // namespace
