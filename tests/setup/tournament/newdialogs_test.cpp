// The "New Tournament" and "New Game" dialogs opened offscreen and answered through the prompt seam.
#include "setup/tournament/TNEW_EventFRM.h"
#include "setup/tournament/TNewGameFRM.h"
#include "tests/support/ScreenHarness.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// setText alone does not emit textEdited, so the signal is emitted by hand to run handlers tied to
// user edits.
void type(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->textEdited(text);
}

// A picture of a dialog as the user sees it, beside the harness's pictures.
void savePicture(QWidget& dialog, const QString& name)
{
    // The folder comes from PINVALE_SCREENSHOTS, or else is a pinvale-screens folder under the
    // system temp directory. The dialog is shown before grab() so it is laid out.
    QString folder = qEnvironmentVariable("PINVALE_SCREENSHOTS");
    if (folder.isEmpty())
        folder = QDir::temp().filePath(QStringLiteral("pinvale-screens"));
    QDir().mkpath(folder);
    dialog.show();
    dialog.grab().save(QDir(folder).filePath(name + ".png"), "PNG");
}

// Tuesday Men is closed, with last round 6 of 10, so the dialog proposes round 7. Twilight is
// open.
std::vector<TLeagueObj> dialogLeagues()
{
    return {TLeagueObj{.id = 0, .name = "Tuesday Men", .ppt = 3, .lastrd = 6, .nornds = 10},
            TLeagueObj{.id = 1, .name = "Twilight", .nornds = 12, .openleag = true}};
}

TEST(NewDialogs, NewTournamentKeepsTheUserInPlaceUntilTheAnswersAreComplete)
{
    test::ScreenHarness harness;
    int opened = 0;
    // The harness hands the modal dialog to this callback, so the whole conversation runs inside
    // it.
    harness.prompts().onModal = [&](QDialog& dialog) {
        auto* form = qobject_cast<TNEW_EventFRM*>(&dialog);
        ASSERT_NE(form, nullptr);
        ++opened;
        EXPECT_FALSE(form->LeagPanel->isVisibleTo(form));
        form->OKBtn->click(); // no title yet
        EXPECT_EQ(form->retval, 0);
        // A title is typed, then league play is answered Yes. The league panel appears and the
        // League handicap index is preselected.
        type(form->ED_Title, "Club Cup");
        form->LeagueRG[0]->click();
        EXPECT_TRUE(form->LeagPanel->isVisibleTo(form));
        EXPECT_TRUE(form->HdcpRG[2]->isChecked()) << "League index with league play";
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // league-change handler.
        form->ED_League->setCurrentIndex(0);
        emit form->ED_League->activated(0);
        EXPECT_EQ(form->LeagRndSpin->value(), 7);
        EXPECT_EQ(form->ED_Title->text(), "Tuesday Men-Rnd-7");
        // Moving the round spin retitles at once, from round 7 to round 8.
        form->LeagRndSpin->setValue(8);
        EXPECT_EQ(form->ED_Title->text(), "Tuesday Men-Rnd-8");
        savePicture(*form, "newtournament-league-round");
        form->OKBtn->click(); // today's date: No keeps it open
        EXPECT_EQ(form->retval, 0);
        form->OKBtn->click(); // ... Yes closes it
        EXPECT_EQ(form->retval, 1);
    };
    // These answer the two date questions in turn: No, then Yes.
    harness.prompts().answers = {false, true};
    const auto answers = TNEW_EventFRM::ask(harness.context(), dialogLeagues(), std::nullopt, &harness.host());
    EXPECT_EQ(opened, 1);
    // The one error comes from the first OK, pressed with no title.
    EXPECT_EQ(harness.prompts().errors, QStringList{"Invalid Tournament Name!"});
    EXPECT_EQ(harness.prompts().questions.size(), 2);
    ASSERT_TRUE(answers.has_value());
    EXPECT_EQ(answers->title, "Tuesday Men-Rnd-8");
    EXPECT_TRUE(answers->leagueRound);
    EXPECT_EQ(answers->league, 0);
    EXPECT_EQ(answers->leagueRoundNo, 8);
    EXPECT_EQ(answers->handicapIndex, 2);
    EXPECT_EQ(answers->date, QDate::currentDate());

    // A hand-over of league 0, round 4 of 10, fixes the league controls and names the title after
    // round 4. Cancel makes ask() return nothing.
    harness.prompts().onModal = [](QDialog& dialog) {
        auto* form = qobject_cast<TNEW_EventFRM*>(&dialog);
        EXPECT_FALSE(form->LeagueRG[0]->isEnabled()) << "the handed-over league is fixed";
        EXPECT_FALSE(form->ED_League->isEnabled());
        EXPECT_EQ(form->ED_Title->text(), "Tuesday Men-Rnd-4");
        form->CancelBtn->click();
    };
    EXPECT_FALSE(TNEW_EventFRM::ask(harness.context(), dialogLeagues(), LeagueHandOver{0, 4, 10}, &harness.host()));
}

TEST(NewDialogs, NewGameRefusesAnEmptyNameAndCancelGivesNone)
{
    test::ScreenHarness harness;
    // An OK with an empty name is refused first. OK then closes the dialog with the typed name.
    harness.prompts().onModal = [](QDialog& dialog) {
        auto* game = qobject_cast<TNewGameFRM*>(&dialog);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->windowTitle(), "New Game");
        game->OKBtn->click();
        EXPECT_EQ(game->retval, 0);
        type(game->ED_Name, "Sunday Skins");
        savePicture(*game, "newgame");
        game->OKBtn->click();
    };
    EXPECT_EQ(TNewGameFRM::ask(&harness.host()), std::optional<QString>("Sunday Skins"));
    EXPECT_EQ(harness.prompts().errors, QStringList{"Invalid Name!"});

    // Cancel alone gives no name.
    harness.prompts().onModal = [](QDialog& dialog) { qobject_cast<TNewGameFRM*>(&dialog)->CancelBtn->click(); };
    EXPECT_EQ(TNewGameFRM::ask(&harness.host()), std::nullopt);
}

} // namespace
} // namespace pinvale
