/*
 * Drives the flight-name dialog and the change-flight dialog through the screen harness, whose
 * prompt seam hands each shown modal dialog to the test's onModal callback instead of waiting for
 * a user. The callbacks find widgets by object name, set them and click buttons. The tests then
 * check what FLIGHTS stores, which panels were visible, what errors were shown and which calls the
 * fake tournament recorded. The current tournament must be set on the harness context before a
 * screen that reads it is opened.
 */
#include "setup/flights/TFlgtFrm.h"
#include "setup/flights/FlightScreens.h"
#include "setup/flights/TFNmesFrm.h"
#include "setup/tournament/EventRepository.h"

#include "core/shell/TMaintenFrm.h"
#include "core/shell/TournamentScreens.h"
#include "tests/setup/flights/CupTournament.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/SqlRows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace pinvale {

namespace {

using test::kCup;

// Reads the stored NAME of one FLIGHTS row by tournament key and letter, so tests check what was
// written rather than what the dialog shows.
QString storedName(test::ScreenHarness& harness, const TournamentKey& key, const char* letter)
{
    return harness.database()
        .scalar("SELECT NAME FROM FLIGHTS WHERE PLYFLD = ? AND PLYFLDNO = ? AND FLIGHT = ?",
                {key.plyfld, key.plyfldno, QString(letter)})
        .toString();
}

} // namespace

// Opened by the editor for its four flights: A..D shown, a changed name written on "OK", the editor told to reload.
TEST(FlightNamesDialog, EditorOpensTheTournamentsFlightsAndOkWritesTheChange)
{
    test::ScreenHarness harness;
    // Registers the flight screens so that the FlightNames opener below and the maintenance
    // screen's button can reach the dialog.
    registerFlightScreens();
    test::FakeCurrentTournament tournament;
    tournament.state.plyfld = kCup.plyfld;
    tournament.state.plyfldno = kCup.plyfldno;
    // With four main flights, only panels 1..4 (letters A..D) are expected to be visible.
    tournament.state.main_flights = 4;
    harness.context().setCurrentTournament(&tournament);

    QStringList visible;
    harness.prompts().onModal = [&visible](QDialog& dialog) {
        // Panel i stands for the i-th letter, so Name2 edits flight B, as the stored-name check
        // below confirms.
        for (int i = 1; i <= 16; ++i)
            if (dialog.findChild<QWidget*>(QString("FlightPanel%1").arg(i))->isVisibleTo(&dialog))
                visible << QString::number(i);
        dialog.findChild<QLineEdit*>("Name2")->setText("Seniors");
        dialog.findChild<QPushButton*>("OKBtn")->click();
    };
    tournamentScreenOpener(TournamentScreen::FlightNames)(harness.context(), 0);

    EXPECT_EQ(visible, QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(storedName(harness, kCup, "B"), "Seniors");
    // The template's B keeps its default name, so an edit made for kCup writes only kCup's row.
    EXPECT_EQ(storedName(harness, templateTournament(), "B"), "B - Flight");
    // After the save the dialog asks the current tournament to reload its flight names, and the
    // fake records that call by name.
    EXPECT_TRUE(tournament.calls.contains("LoadFlightNames"));
}

// Closing the window saves as "OK" does; the maintenance screen's defaults edit the template.
TEST(FlightNamesDialog, MaintenanceEditsTheTemplateAndClosingSaves)
{
    test::ScreenHarness harness;
    registerFlightScreens();
    harness.open<TMaintenFrm>();
    auto* button = harness.control<QPushButton>("FlightNames");
    // No current tournament is set here, yet the button is enabled and the dialog edits the
    // template.
    ASSERT_TRUE(button->isEnabled());

    harness.prompts().onModal = [](QDialog& dialog) {
        // The template shows all sixteen panels, so the last one, P, can be edited.
        EXPECT_TRUE(dialog.findChild<QWidget*>("FlightPanel16")->isVisibleTo(&dialog));
        dialog.findChild<QLineEdit*>("Name16")->setText("Beginners");
        // Closing the window reaches the dialog as reject(); the check after the click shows that
        // the edit was still saved.
        dialog.reject();
    };
    button->click();
    EXPECT_EQ(storedName(harness, templateTournament(), "P"), "Beginners");
}

TEST(FlightNamesDialog, OpensAndLooksRight)
{
    test::ScreenHarness harness;
    // Opens the dialog directly for kCup with six flights, without going through the editor.
    auto& dialog = harness.open<TFNmesFrm>(kCup, 6);
    ASSERT_TRUE(dialog.isLoaded());
    dialog.show();
    harness.savePng("flight-names");
    // Name6 is flight F, and a fresh database fills it with the default "letter - Flight" name.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("Name6")->text(), "F - Flight");
    // The edit's length cap is the same as the repository's stored name length.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("Name6")->maxLength(), flights::kFlightNameLength);
}

// "Change Flight": a letter the box does not offer is refused and the dialog stays open; "Cancel" gives nothing.
TEST(ChangeFlightDialog, RefusesOtherLettersAndReturnsTheChoice)
{
    test::ScreenHarness harness;
    TFlgtFrm dialog(&harness.host());

    int attempts = 0;
    harness.prompts().onModal = [&attempts](QDialog& shown) {
        auto* letter = shown.findChild<QComboBox*>("DBFlght");
        EXPECT_EQ(letter->currentText(), "B");
        EXPECT_EQ(letter->count(), 4); // A, B, C, X
        // Lower-case "q" is not among the offered letters, so OK must refuse it and leave the
        // dialog open without accepting.
        letter->setEditText("q");
        shown.findChild<QPushButton*>("OKBtn")->click();
        // Adds one if the dialog stayed shown or was not accepted; the refused "q" is expected to
        // count exactly once.
        attempts += shown.isVisible() || shown.result() != QDialog::Accepted;
        // Lower-case "c" is accepted and comes back as "C", so letters are matched without regard
        // to case.
        letter->setEditText("c");
        shown.findChild<QSpinBox*>("NumTms")->setValue(3);
        shown.findChild<QPushButton*>("OKBtn")->click();
    };
    // The combo box starts on the request's letter B; ask gives a choice on OK and an empty
    // optional on Cancel.
    const auto choice = dialog.ask({true, "Smith, John", "B", 3});
    ASSERT_TRUE(choice);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(choice->letter, "C");
    EXPECT_EQ(choice->teams, 3);
    EXPECT_FALSE(choice->allBelow);
    // retval is 1 after OK here and 0 after Cancel below.
    EXPECT_EQ(dialog.retval, 1);
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors[0].contains("\"q\""));

    harness.prompts().onModal = [](QDialog& shown) {
        // With false as the request's first field, the spin opens at 1 even though the request
        // carries 2.
        EXPECT_EQ(shown.findChild<QSpinBox*>("NumTms")->value(), 1);
        shown.findChild<QPushButton*>("CancelBtn")->click();
    };
    EXPECT_FALSE(dialog.ask({false, "Jones, Al", "A", 2}));
    EXPECT_EQ(dialog.retval, 0);
}

} // namespace pinvale
