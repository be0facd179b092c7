// The tournament editor opening the real tee sheet, score entry and results form over the tournament it holds.
#include "core/shell/TournamentScreens.h"
#include "scoring/entry/ScoreEntryScreens.h"
#include "scoring/entry/TScorefrm.h"
#include "scoring/results/ResultsScreens.h"
#include "scoring/results/TResultFrm.h"
#include "setup/tournament/TEventFrm.h"
#include "setup/tournament/TournamentEditor.h"
#include "teesheet/TTTFrm.h"
#include "tests/setup/tournament/EditorScreenFixture.h"

#include <gtest/gtest.h>

namespace pinvale {
namespace {

TEST(EditorOpensScreens, TeeSheetScoreEntryAndResultsOpenOverTheChosenTournament)
{
    test::ScreenHarness harness;
    // Stores course 1 and the "Spring Open" tournament on it, so the editor has a real game to
    // open screens over.
    test::storeCourseRow(harness.database(), 1, QStringLiteral("Alpha Links"));
    test::storeSpringOpen(harness.database(), 1);
    // Registers the real openers for the tee sheet, score entry and results in place of test
    // doubles.
    registerTeeSheetScreens();
    scoring::registerScoreEntryScreens();
    registerResultsScreens();

    QList<QWidget*> hosted;
    // Each opened screen is parented to the harness host and recorded, so the test can check its
    // concrete type and close it.
    harness.context().onHostScreen = [&](QWidget* screen) {
        screen->setParent(&harness.host());
        screen->show();
        hosted << screen;
    };

    auto& editor = harness.open<TEventFrm>();
    test::choose(editor.ED_event, test::indexOfText(editor.ED_event, QStringLiteral("Spring Open")));
    // Choosing the tournament makes the editor the context's current tournament, which is what the
    // opened screens read from.
    ASSERT_EQ(harness.context().currentTournament(), static_cast<CurrentTournament*>(&editor.editor()));
    // (The buttons wait for a field; the commands behind them are what the screens hang on.)

    editor.editor().teeSheetRound(1);
    ASSERT_EQ(hosted.size(), 1);
    EXPECT_TRUE(qobject_cast<TTTFrm*>(hosted.back()));
    // Each screen is closed before the next command, so hosted.back() is always the screen just
    // opened.
    hosted.back()->close();

    editor.editor().ScoreButClick(1);
    ASSERT_EQ(hosted.size(), 2);
    EXPECT_TRUE(qobject_cast<scoring::TScorefrm*>(hosted.back()));
    hosted.back()->close();

    editor.editor().XResButClick();
    ASSERT_EQ(hosted.size(), 3);
    EXPECT_TRUE(qobject_cast<results::TResultFrm*>(hosted.back()));
    // Results sets the host's title, and that title names the chosen tournament.
    EXPECT_TRUE(harness.host().windowTitle().contains(QStringLiteral("Spring Open")));
    hosted.back()->close();

    // Registration outlives this test, so the real openers are cleared before other tests run.
    for (const auto screen : {TournamentScreen::TeeSheet, TournamentScreen::ScoreEntry, TournamentScreen::Results})
        registerTournamentScreen(screen, {});
}

} // namespace
} // namespace pinvale
