// A league screen's round handed to the editor, tried through the screen: the dialog preset, the editor on the
// closed league's round, and its sign-up sheet previewed. Pictures go to $PINVALE_SCREENSHOTS.
#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "setup/tournament/TEventFrm.h"
#include "setup/tournament/TNEW_EventFRM.h"
#include "tests/setup/tournament/EditorScreenFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

TEST(TEventFrmLeagueRound, HandedOverRoundOpensPresetAndItsSignUpSheetPreviews)
{
    test::ScreenHarness harness;
    test::storeCourseRow(harness.database(), 1, QStringLiteral("Alpha Links"));
    test::storeCourseRow(harness.database(), 2, QStringLiteral("Birch Hollow"));
    test::run(harness.database(), "INSERT INTO FACILITY (FACILID, NAME1, NAME2) VALUES (1, 'Pinvale', 'Golf Club')");
    // League 0 has teams of three (PPT 3) and last round 6. The switches below hand its round 7 of
    // 10 to the editor.
    test::run(harness.database(),
              "INSERT INTO LEAGUE (ID, NAME, MFORMAT, PPT, DIVS, TPD, RNDS, LASTRND, COURSEID, NINEHOLE, FORMAT, "
              "POINTFMT, DIVISIONS) VALUES (0, 'Tuesday Men', 0, 3, 1, 6, 10, 6, 2, 1, 13, 2, 1)");
    RunSwitches& switches = harness.context().switches();
    switches.CreateTournamentFromLeagueFrm = true;
    switches.CreateFromLeagueFrmIDX = 0;
    switches.CreateFromLeagueFrmRND = 7;
    switches.CreateFromLeagueNORNDS = 10;
    // This answers the question about today's date being the right one.
    harness.prompts().answers = {true}; // today's date is right
    // The hook runs for each modal dialog, and only the new-tournament dialog is acted on. Its
    // league choice is locked and its title is preset from the league name and round, then OK
    // accepts it.
    harness.prompts().onModal = [](QDialog& dialog) {
        if (auto* form = qobject_cast<TNEW_EventFRM*>(&dialog)) {
            EXPECT_FALSE(form->ED_League->isEnabled());
            EXPECT_EQ(form->ED_Title->text(), QStringLiteral("Tuesday Men-Rnd-7"));
            form->OKBtn->click();
        }
    };

    auto& screen = harness.open<TEventFrm>();
    EXPECT_EQ(screen.LB_Event->text(), QStringLiteral("Tuesday Men-Rnd-7"));
    EXPECT_TRUE(screen.LB_Event->isVisible());
    // The team size comes from the league's PPT and cannot be changed.
    EXPECT_EQ(screen.ED_plyrs->value(), 3);
    EXPECT_FALSE(screen.ED_plyrs->isEnabled());
    EXPECT_TRUE(screen.LeagRndSpin->isVisible());
    EXPECT_EQ(screen.LeagRndSpin->value(), 7);
    EXPECT_EQ(screen.ED_League->currentText(), QStringLiteral("Tuesday Men"));
    // The hand-over switch is cleared once used, so the editor does not repeat the hand-over on a
    // later open.
    EXPECT_FALSE(switches.CreateTournamentFromLeagueFrm);
    screen.LB_Gme->setText(QStringLiteral("Night Match"));
    // setText does not emit textEdited, so the signal is emitted by hand, as typing would.
    emit screen.LB_Gme->textEdited(screen.LB_Gme->text());
    harness.savePng(QStringLiteral("leagueround-editor"));

    QStringList previewed;
    // The preview hook collects each page's texts and saves a picture instead of running the
    // preview. Without PINVALE_SCREENSHOTS the picture goes to a folder under the temporary
    // directory.
    report::reportDialogs().runPreview = [&](report::ReportPreview& preview) {
        for (const report::Page& page : preview.pages().pages)
            previewed << page.texts();
        QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS");
        if (folder.isEmpty())
            folder = QDir::temp().filePath(QStringLiteral("pinvale-screens"));
        preview.resize(900, 1000);
        preview.show();
        preview.grab().save(QDir(folder).filePath(QStringLiteral("leagueround-signup-sheet.png")), "PNG");
    };
    screen.signage[0]->trigger();
    // The hook captures the local `previewed` by reference, so it is reset before that list goes
    // out of scope.
    report::resetReportDialogs();
    EXPECT_TRUE(previewed.contains(QStringLiteral("Sign Up Sheet")));
    EXPECT_TRUE(previewed.contains(QStringLiteral("Tuesday Men-Rnd-7")));
    EXPECT_TRUE(previewed.contains(QStringLiteral("Pinvale")));
}

} // namespace
} // namespace pinvale
