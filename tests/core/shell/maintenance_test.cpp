/*
 * Tests the maintenance screen's rules and what it stores. It starts with the close-time checks of
 * the handicap formula and the points scheme, then how valuesToStore merges refused and accepted
 * groups, then the rollback of a failed reinstall step. The MaintenanceScreen fixture starts a
 * main window, names its club and opens the screen through But4Click. Each test then drives the
 * screen's widgets and dialogs and reads REGISTRY, FACILITY, EVENT and HDCP back. A PromptScript
 * in scope collects the prompts shown and supplies the answers, file names and dialog actions each
 * test sets beforehand.
 */
#include "core/shell/CloseTasks.h"
#include "core/shell/MaintenanceSettings.h"

#include "core/report/ReportBranding.h"
#include "core/shell/FacilityRows.h"
#include "core/shell/LogoPicture.h"
#include "core/shell/TMaintenFrm.h"
#include "core/shell/TSponFrm.h"
#include "core/shell/Tfacileditfrm.h"
#include "core/util/Prompt.h"
#include "tests/core/shell/ShellFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// Expected texts are compared verbatim with what formulaProblem, pointsProblem and the screen's
// prompts return, so they must match character for character.
const QString kKeptMessage = QStringLiteral("Invalid HDCP formula. Scores kept must be greater than those removed.");
const QString kTwentyMessage = QStringLiteral("Invalid HDCP formula. Scores last kept cannot be greater than 20.");
const QString kPointsMessage =
    QStringLiteral("Invalid Points Configuration. Negative points for good play - Positve points for poor play.");

// One row of the Formula table; name becomes the generated test's suffix and must be a valid
// identifier.
struct FormulaCase
{
    const char* name;
    HdcpFormula formula;
    // When set, this is the exact refusal expected; it points at one of the constants above, which
    // outlive the suite.
    const QString* message; // null: accepted
};

class Formula : public ::testing::TestWithParam<FormulaCase>
{
};

// value_or turns an unexpected acceptance into a failed comparison instead of dereferencing an
// empty optional; in the else branch gtest streams problem-> only when the expectation fails, that
// is only when a value is there.
TEST_P(Formula, IsCheckedAtClose)
{
    const auto problem = formulaProblem(GetParam().formula);
    if (GetParam().message)
        EXPECT_EQ(problem.value_or(QString()), *GetParam().message);
    else
        EXPECT_FALSE(problem.has_value()) << problem->toStdString();
}

// The first value is the scores kept and the next two are those removed, so {20, 10, 9} passes
// because 20 > 19 while {20, 10, 10} fails because 20 is not above 20. {21, 0, 0} breaks the limit
// of twenty, and {0, 0, 0} fails the kept rule because 0 is not above 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Formula,
    ::testing::Values(FormulaCase{"NewRowDefaultsPass", {20, 12, 0}, nullptr},
                      FormulaCase{"OneScoreLeftPasses", {20, 10, 9}, nullptr},
                      FormulaCase{"NothingLeftIsRefused", {20, 10, 10}, &kKeptMessage},
                      FormulaCase{"MoreThanTwentyKeptIsRefused", {21, 0, 0}, &kTwentyMessage},
                      FormulaCase{"NoScoreKeptIsRefused", {0, 0, 0}, &kKeptMessage}),
    [](const ::testing::TestParamInfo<FormulaCase>& info) { return std::string(info.param.name); });

// The eight points run from the poorest result at index 0 to the double eagle at index 7. The
// screen tests map index 0 to QUAD_B, 4 to PAR, 5 to BIRDIE, 6 to EAGLE and 7 to D_EAGLE.
struct PointsCase
{
    const char* name;
    PointsScheme points;
    bool valid;
};

class Points : public ::testing::TestWithParam<PointsCase>
{
};

// A scheme is valid exactly when pointsProblem gives no value, and any refusal carries the one
// points message.
TEST_P(Points, NeverRiseFromPoorToGoodScores)
{
    const auto problem = pointsProblem(GetParam().points);
    EXPECT_EQ(!problem.has_value(), GetParam().valid);
    if (problem) {
        EXPECT_EQ(*problem, kPointsMessage);
    }
}

// Values may stay equal but never rise along the list: swapping -1 and -2 at indexes 4 and 5
// rises, and so does 5 after -3 at the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Points,
    ::testing::Values(PointsCase{"DefaultsWithEqualNeighboursPass", {3, 2, 1, 0, -1, -2, -3, -3}, true},
                      PointsCase{"AllEqualPass", {0, 0, 0, 0, 0, 0, 0, 0}, true},
                      PointsCase{"ParAndBirdieSwappedIsRefused", {3, 2, 1, 0, -2, -1, -3, -3}, false},
                      PointsCase{"DoubleEagleAboveEagleIsRefused", {3, 2, 1, 0, -1, -2, -3, 5}, false}),
    [](const ::testing::TestParamInfo<PointsCase>& info) { return std::string(info.param.name); });

// The formula and the points are judged separately. A refused group falls back to its opening
// value and appends its message, with the formula's message first.
TEST(MaintenanceValues, RefusedGroupsKeepTheirOpeningValuesAndTheOthersAreStored)
{
    const MaintenanceValues opened{{18, 4, 2}, {4, 3, 2, 1, 0, -1, -2, -3}};
    // {20, 10, 10} leaves nothing kept, so the formula is refused; these points only fall or stay
    // equal, so they are accepted.
    MaintenanceValues entered{{20, 10, 10}, {5, 3, 1, 0, -1, -2, -4, -4}};
    QStringList messages;
    MaintenanceValues stored = valuesToStore(opened, entered, &messages);
    EXPECT_EQ(stored.formula, opened.formula);
    EXPECT_EQ(stored.points, entered.points);
    EXPECT_EQ(messages, QStringList({kKeptMessage}));

    // 7 after 0 at index 3 is a rise, so both groups are now refused and both messages come back
    // in order.
    entered.points[4] = 7;
    messages.clear();
    stored = valuesToStore(opened, entered, &messages);
    EXPECT_EQ(stored.points, opened.points);
    EXPECT_EQ(messages, QStringList({kKeptMessage, kPointsMessage}));
}

// The version label's reinstall: a step that fails is rolled back and told with the steps done; otherwise nothing
// is told.
TEST(ReinstallProcedures, AFailedStepIsRolledBackAndToldWithTheStepsDone)
{
    test::TestDatabase db;
    UpgradeOptions options;
    options.newInstall = true;
    // With no hook, a new-install reinstall runs every step and succeeds.
    EXPECT_TRUE(reinstallProcedures(db.dm(), options).ok);

    // The hook runs before each step; returning false with a reason stops the reinstall at that
    // step.
    options.beforeStep = [&db](int step, QString* why) {
        if (step != 3)
            return true;
        // A write made inside the failing step's work must vanish with the rollback, which the
        // GAMEIDX check below proves.
        db.dm().exec(QStringLiteral("UPDATE REGISTRY SET GAMEIDX = 42"));
        *why = QStringLiteral("injected");
        return false;
    };
    const ReinstallOutcome failed = reinstallProcedures(db.dm(), options);
    EXPECT_FALSE(failed.ok);
    // progress counts the steps finished before the failing one, so failing at step 3 gives 2; the
    // message puts that count before the step and its reason.
    EXPECT_EQ(failed.progress, 2);
    EXPECT_EQ(failed.message, QStringLiteral("Rolled back: 2\nstep 3: injected"));
    EXPECT_NE(db.scalar(QStringLiteral("SELECT GAMEIDX FROM REGISTRY")).toInt(), 42);
}

// The maintenance screen opened on a started main window whose club has a name.
class MaintenanceScreen : public ::testing::Test
{
protected:
    // The club row must have a name before opening, because the facility and sponsor tests tell
    // the club row apart from sponsors.
    void SetUp() override
    {
        ASSERT_TRUE(main.started);
        ASSERT_TRUE(saveClubNames(main.dm(), QStringLiteral("Pine Club"), QStringLiteral("East")));
        open();
    }

    // The quiet script swallows any prompt shown while opening. But4Click must leave exactly one
    // area screen, and it must be the maintenance screen.
    void open()
    {
        PromptScript quiet;
        main->But4Click();
        ASSERT_EQ(main->areaScreens().size(), 1);
        screen = qobject_cast<TMaintenFrm*>(main->areaScreens().first());
        ASSERT_NE(screen, nullptr);
    }

    // Reads one integer column of the registry row with FACILID 1.
    int registryInt(const char* column)
    {
        return main.scalar(QStringLiteral("SELECT %1 FROM REGISTRY WHERE FACILID = 1").arg(QLatin1String(column))).toInt();
    }

    // Facility row 1 is the club, so any higher id counts as a sponsor.
    int sponsorCount() { return main.scalar(QStringLiteral("SELECT COUNT(*) FROM FACILITY WHERE FACILID > 1")).toInt(); }

    test::StartedMainForm main;
    TMaintenFrm* screen = nullptr;
};

// Closing the screen writes the formula and points to REGISTRY at once and copies the run settings
// into main->settings. Those settings reach the row only through the main window's close tasks,
// run at the end.
TEST_F(MaintenanceScreen, ClosingStoresTheFormulaPointsAndTheMainWindowsSettings)
{
    screen->KeepLast->setValue(8);
    screen->HighsRemoved->setValue(2);
    screen->LowsRemoved->setValue(1);
    // 5, 4, 2, 1, 0, -2, -4, -6 never rises, so it is stored; the checks below pick QUAD_B, BIRDIE
    // and D_EAGLE from indexes 0, 5 and 7.
    const PointsScheme points = {5, 4, 2, 1, 0, -2, -4, -6};
    for (std::size_t i = 0; i < points.size(); ++i)
        screen->Points[i]->setValue(points[i]);
    screen->AutoDeleteCB->setChecked(true);
    screen->AutoDays->setValue(360);
    screen->PdfCB->setChecked(false);
    screen->Minutes->setValue(40);
    // Zeroing the game index first shows that the close itself is what sets it to 1, in both the
    // row and the settings.
    main->settings.gameidx = 0;

    PromptScript script;
    screen->close();
    EXPECT_TRUE(script.shown.isEmpty());
    EXPECT_EQ(registryInt("KEEP_LAST"), 8);
    EXPECT_EQ(registryInt("HI_THROW"), 2);
    EXPECT_EQ(registryInt("LO_THROW"), 1);
    EXPECT_EQ(registryInt("QUAD_B"), 5);
    EXPECT_EQ(registryInt("BIRDIE"), -2);
    EXPECT_EQ(registryInt("D_EAGLE"), -6);
    EXPECT_EQ(registryInt("GAMEIDX"), 1);
    EXPECT_EQ(main->settings.gameidx, 1);
    EXPECT_TRUE(main->settings.autodelete);
    EXPECT_FALSE(main->settings.pdf_verbose);
    EXPECT_EQ(main->settings.autodays, 360);
    EXPECT_EQ(main->settings.finmin, 40);

    // The main window's close writes its fields into the row.
    EXPECT_TRUE(runCloseTaskSequence(main->dm(), main->switches, main->settings, main->settingsAsRead).messages.isEmpty());
    EXPECT_EQ(registryInt("AUTODELETE"), 1);
    EXPECT_EQ(registryInt("AUTODAYS"), 360);
    EXPECT_EQ(registryInt("LBSSPEED"), 40);
}

// Only KEEP_LAST changed on the screen, so the close writes only that column, and the other
// machine's PAR 0 and HI_THROW 5 survive.
TEST_F(MaintenanceScreen, ClosingWritesOnlyTheValuesChangedOnTheScreen)
{
    // Another machine stored a points value after this screen opened.
    ASSERT_TRUE(main.exec(QStringLiteral("UPDATE REGISTRY SET PAR = 0, HI_THROW = 5")));
    screen->KeepLast->setValue(15);
    PromptScript script;
    screen->close();
    EXPECT_EQ(registryInt("KEEP_LAST"), 15);
    EXPECT_EQ(registryInt("PAR"), 0);
    EXPECT_EQ(registryInt("HI_THROW"), 5);
}

// Both groups are refused here, so the opening defaults remain: {20, 12, 0} for the formula and -3
// for EAGLE and D_EAGLE. KEEP_LAST reads 20 only because 20 is also its default.
TEST_F(MaintenanceScreen, RefusedFormulaIsExplainedAndTheOpeningValuesStay)
{
    screen->KeepLast->setValue(20);
    screen->HighsRemoved->setValue(10);
    screen->LowsRemoved->setValue(10);
    screen->Points[6]->setValue(-2);
    screen->Points[7]->setValue(-1); // double eagle worth less than eagle
    PromptScript script;
    screen->close();
    EXPECT_EQ(script.shown, QStringList({kKeptMessage, kPointsMessage}));
    EXPECT_EQ(registryInt("KEEP_LAST"), 20);
    EXPECT_EQ(registryInt("HI_THROW"), 12);
    EXPECT_EQ(registryInt("LO_THROW"), 0);
    EXPECT_EQ(registryInt("EAGLE"), -3);
    EXPECT_EQ(registryInt("D_EAGLE"), -3);
    EXPECT_EQ(registryInt("GAMEIDX"), 1) << "the game index is stored even when values are refused";
}

// With FACILITY emptied except sponsor 4, the dialog has no club row to show and opens blank.
// Saving creates row 1 with the trimmed name and leaves the sponsor alone, so two rows remain.
TEST_F(MaintenanceScreen, FacilityDialogStoresTheClubRowOnly)
{
    ASSERT_TRUE(main.exec(QStringLiteral("DELETE FROM FACILITY")));
    ASSERT_TRUE(main.exec(QStringLiteral("INSERT INTO FACILITY (FACILID, NAME1) VALUES (4, 'Sponsor Four')")));
    PromptScript script;
    script.onModal = [](QDialog& dialog) {
        auto* facility = qobject_cast<Tfacileditfrm*>(&dialog);
        ASSERT_NE(facility, nullptr);
        EXPECT_TRUE(facility->Name1->text().isEmpty()) << "a sponsor is no club";
        facility->Name1->setText(QStringLiteral("  Harbour Links "));
        facility->Name2->setText(QStringLiteral("West"));
        facility->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    };
    screen->ChangeFacilityClick();
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT NAME1 || '/' || NAME2 FROM FACILITY WHERE FACILID = 1")).toString(),
              QStringLiteral("Harbour Links/West"));
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT NAME1 FROM FACILITY WHERE FACILID = 4")).toString(),
              QStringLiteral("Sponsor Four"));
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT COUNT(*) FROM FACILITY")).toInt(), 2);

    // Cancel leaves the row as it was.
    script.onModal = [](QDialog& dialog) {
        qobject_cast<Tfacileditfrm*>(&dialog)->Name1->setText(QStringLiteral("Changed"));
        dialog.reject();
    };
    screen->ChangeFacilityClick();
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT NAME1 FROM FACILITY WHERE FACILID = 1")).toString(),
              QStringLiteral("Harbour Links"));
}

// Fills the Sponsor dialog and presses OK. An ASSERT failure inside this void helper returns only
// from the helper, not from the test.
void fillSponsor(QDialog& dialog, const QString& name, const QString& blip)
{
    auto* sponsor = qobject_cast<TSponFrm*>(&dialog);
    ASSERT_NE(sponsor, nullptr) << "expected the Sponsor dialog";
    sponsor->Name1->setText(name);
    sponsor->Name2->setText(QStringLiteral("Motors"));
    sponsor->Blip1->setText(blip);
    sponsor->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
}

// In these tests index 0 of the sponsor list opens the Sponsor dialog to add one. The first
// sponsor gets id 2, above the club's row 1, copies the club's logo, becomes selected, and is
// handed to the settings when the screen closes.
TEST_F(MaintenanceScreen, FirstSponsorTakesIdTwoAndTheClubsLogoAndBecomesCurrent)
{
    ASSERT_TRUE(saveClubLogo(main.dm(), logoBytes(defaultClubLogo())));
    PromptScript script;
    script.onModal = [](QDialog& dialog) { fillSponsor(dialog, QStringLiteral("Acme"), QStringLiteral("Best cars")); };
    screen->SponsorChosen(0);
    EXPECT_EQ(screen->selectedSponsor(), 2);
    EXPECT_EQ(screen->SponsorList->currentText(), QStringLiteral("Acme"));
    QSqlQuery row(main.dm().db());
    ASSERT_TRUE(row.exec(QStringLiteral("SELECT NAME1, NAME2, BLIP1, LOGO FROM FACILITY WHERE FACILID = 2")));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("Acme"));
    EXPECT_EQ(row.value(2).toString(), QStringLiteral("Best cars"));
    EXPECT_EQ(row.value(3).toByteArray(), loadClub(main.dm())->logo);

    screen->close();
    EXPECT_EQ(main->settings.sponsor_id, 2);
}

// An empty blip is accepted, so exactly one sponsor exists before the name checks.
TEST_F(MaintenanceScreen, SponsorWithoutANameIsRefusedAndNothingIsStoredOrDeleted)
{
    PromptScript script;
    script.onModal = [](QDialog& dialog) { fillSponsor(dialog, QStringLiteral("Acme"), QString()); };
    screen->SponsorChosen(0);
    ASSERT_EQ(sponsorCount(), 1);

    // Adding: OK with an empty name leaves the dialog open; cancelling it then adds nothing.
    bool stayedOpen = false;
    // Whitespace alone counts as no name: OK shows the refusal and leaves the dialog unaccepted,
    // and the reject then adds nothing.
    script.onModal = [&stayedOpen](QDialog& dialog) {
        fillSponsor(dialog, QStringLiteral("   "), QString());
        stayedOpen = dialog.result() != QDialog::Accepted;
        dialog.reject();
    };
    screen->SponsorChosen(0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(script.shown, QStringList({QStringLiteral("Invalid Name!")}));
    EXPECT_EQ(sponsorCount(), 1);
    EXPECT_EQ(screen->selectedSponsor(), 2) << "the sponsor chosen before stays chosen";

    // Editing to an empty name is refused as well: the sponsor keeps its name.
    script.shown.clear();
    // The edit path refuses an empty name the same way, and the reject leaves the stored name
    // unchanged.
    script.onModal = [](QDialog& dialog) {
        fillSponsor(dialog, QString(), QString());
        dialog.reject();
    };
    screen->EditSponsorClick();
    EXPECT_EQ(script.shown, QStringList({QStringLiteral("Invalid Name!")}));
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT NAME1 FROM FACILITY WHERE FACILID = 2")).toString(),
              QStringLiteral("Acme"));
}

// Adding gives ids 2 and 3, and the sponsor added last is both selected and the one the report
// environment carries.
TEST_F(MaintenanceScreen, EditAndRemoveWorkOnTheChosenSponsorAfterAsking)
{
    PromptScript script;
    script.onModal = [](QDialog& dialog) { fillSponsor(dialog, QStringLiteral("Acme"), QString()); };
    screen->SponsorChosen(0);
    script.onModal = [](QDialog& dialog) { fillSponsor(dialog, QStringLiteral("Bolt"), QString()); };
    screen->SponsorChosen(0);
    ASSERT_EQ(screen->selectedSponsor(), 3);
    EXPECT_EQ(report::readFacilityLines(main.dm(), main->context().reportEnvironment(true).sponsor.sponsorId).sponsorName1,
              QStringLiteral("Bolt"))
        << "the sponsor just added is the one printed";

    // Index 1 is the first sponsor, id 2, and choosing it updates main->settings at once, before
    // the screen closes.
    screen->SponsorList->setCurrentIndex(1);
    screen->SponsorChosen(1);
    ASSERT_EQ(screen->selectedSponsor(), 2);
    // The choice is the current sponsor at once: a report printed now, with the screen still open, carries it.
    EXPECT_EQ(main->settings.sponsor_id, 2);
    EXPECT_EQ(main->context().reportEnvironment(true).sponsor.sponsorId, 2);
    script.onModal = [](QDialog& dialog) { fillSponsor(dialog, QStringLiteral("Acme Cars"), QStringLiteral("Ad")); };
    screen->EditSponsorClick();
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT NAME1 FROM FACILITY WHERE FACILID = 2")).toString(),
              QStringLiteral("Acme Cars"));
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT NAME1 FROM FACILITY WHERE FACILID = 3")).toString(),
              QStringLiteral("Bolt"));

    // Removal asks with the sponsor's name; No keeps both sponsors. Yes deletes only id 2 and
    // clears the selection to id 0, list index -1 and sponsor_id 0.
    script.answers = {false};
    screen->RemoveSponsorClick();
    EXPECT_EQ(sponsorCount(), 2);
    EXPECT_EQ(script.shown.last(), QStringLiteral("Remove the sponsor \"Acme Cars\"?"));
    script.answers = {true};
    screen->RemoveSponsorClick();
    EXPECT_EQ(sponsorCount(), 1);
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT COUNT(*) FROM FACILITY WHERE FACILID = 3")).toInt(), 1);
    EXPECT_EQ(screen->selectedSponsor(), 0);
    EXPECT_EQ(screen->SponsorList->currentIndex(), -1);
    EXPECT_EQ(main->settings.sponsor_id, 0) << "a removed sponsor is no longer printed";

    // With no sponsor chosen, the sponsor commands do nothing.
    script.files = {QStringLiteral("/nonexistent.png")};
    screen->ChangeSponsorLogoClick();
    screen->RemoveSponsorClick();
    EXPECT_EQ(script.files.size(), 1u);
    EXPECT_EQ(sponsorCount(), 1);
}

// A 40 by 20 solid PNG is stored in BMP form (the "BM" header) with its colour kept. A text file
// named .jpg gives one "Error occurred" prompt and leaves the stored logo as it was. Reset brings
// back the default logo's size.
TEST_F(MaintenanceScreen, LogosAreStoredAsBitmapsAndBadFilesAreReported)
{
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("logo.png"));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 200));
    ASSERT_TRUE(picture.save(png));
    const QString junk = folder.filePath(QStringLiteral("junk.jpg"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    PromptScript script;
    script.files = {png};
    screen->ChangeClubLogoClick();
    const QByteArray stored = loadClub(main.dm())->logo;
    EXPECT_TRUE(stored.startsWith("BM"));
    EXPECT_EQ(QImage::fromData(stored).pixelColor(5, 5), QColor(10, 120, 200));

    script.files = {junk};
    screen->ChangeClubLogoClick();
    ASSERT_EQ(script.shown.size(), 1);
    EXPECT_TRUE(script.shown.first().startsWith(QStringLiteral("Error occurred")));
    EXPECT_EQ(loadClub(main.dm())->logo, stored);

    screen->ResetLogoClick();
    EXPECT_EQ(QImage::fromData(loadClub(main.dm())->logo).size(), defaultClubLogo().size());
}

// Each tournament day-number has a main row (TOURN_NO 0) and a side row (TOURN_NO 1). The grid
// lists only the three main rows, date first in the system's short format, then the name.
TEST_F(MaintenanceScreen, RemovingSelectedTournamentsDeletesOnlyTheirMainEventRows)
{
    const QDate day(2025, 8, 2);
    for (int number = 0; number < 3; ++number) {
        main.exec(QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME) VALUES (?, ?, 0, ?)"),
                  {day, number, QStringLiteral("Cup %1").arg(number)});
        main.exec(QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME) VALUES (?, ?, 1, 'Side')"),
                  {day, number});
    }
    main->settings.eventidx = 2;
    screen->loadTournaments();
    const QAbstractItemModel* list = screen->TournamentGrid->model();
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->index(1, 1).data().toString(), QStringLiteral("Cup 1"));
    EXPECT_EQ(list->index(1, 0).data().toString(), QLocale::system().toString(day, QLocale::ShortFormat));
    EXPECT_EQ(list->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tournament Name"));
    EXPECT_FALSE(screen->RemoveButton->isEnabled());

    // Remove stays disabled until a row is selected; rows 0 and 2 are then selected together.
    screen->TournamentGrid->selectRow(0);
    EXPECT_TRUE(screen->RemoveButton->isEnabled());
    screen->TournamentGrid->selectionModel()->select(screen->TournamentGrid->model()->index(2, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    screen->RemoveTournamentsClick();

    // Only Cup 0 and Cup 2 lose their main rows, all three side rows remain, the current event
    // index becomes -1 and the grid reloads to one row with nothing selected.
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT LIST(EV_NAME) FROM EVENT WHERE TOURN_NO = 0")).toString(),
              QStringLiteral("Cup 1"));
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT COUNT(*) FROM EVENT WHERE TOURN_NO = 1")).toInt(), 3);
    EXPECT_EQ(main->settings.eventidx, -1);
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_FALSE(screen->RemoveButton->isEnabled());
}

// Leagues -1, -1 and 3 give three rows. No keeps all of them; Yes deletes the two -1 rows and
// keeps league 3's row.
TEST_F(MaintenanceScreen, ClearingHandicapScoresAsksAndKeepsTheLeagues)
{
    for (int league : {-1, -1, 3})
        main.exec(QStringLiteral("INSERT INTO HDCP (PLYERID, LEAGUE, GRS_SCORE) VALUES (7, ?, 80)"), {league});
    PromptScript script;
    script.answers = {false};
    screen->ClearHdcpClick();
    EXPECT_EQ(script.shown, QStringList({QStringLiteral("DELETE all individual adjusted tournament scores?")}));
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP")).toInt(), 3);
    script.answers = {true};
    screen->ClearHdcpClick();
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP")).toInt(), 1);
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT LEAGUE FROM HDCP")).toInt(), 3);
}

// The checkbox writes straight to the main window's switch, and Label2 turns opaque while the
// switch is on.
TEST_F(MaintenanceScreen, CourseFormatBoxIsTheMainWindowsSwitch)
{
    auto* label2 = main->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(label2, nullptr);
    EXPECT_FALSE(screen->EnableCourseCB->isChecked());
    screen->EnableCourseCB->setChecked(true);
    EXPECT_TRUE(main->switches.EnableCourseAndFormat);
    EXPECT_TRUE(label2->autoFillBackground()) << "opaque while course and format changes are allowed";
    screen->EnableCourseCB->setChecked(false);
    EXPECT_FALSE(main->switches.EnableCourseAndFormat);
    EXPECT_FALSE(label2->autoFillBackground());
}

// Closing the main window closes the screen first, so its AutoDays reaches the settings before the
// close tasks write AUTODAYS. 10 kept over 4 removed passes, so no prompt appears.
TEST_F(MaintenanceScreen, ClosingTheMainWindowClosesTheScreenFirst)
{
    screen->AutoDays->setValue(90);
    screen->KeepLast->setValue(10);
    screen->HighsRemoved->setValue(4);
    PromptScript script;
    main->close();
    EXPECT_TRUE(script.shown.isEmpty());
    EXPECT_EQ(main->settings.autodays, 90);
    EXPECT_EQ(registryInt("AUTODAYS"), 90);
    EXPECT_EQ(registryInt("KEEP_LAST"), 10);
}

} // namespace
