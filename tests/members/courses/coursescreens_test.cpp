// The course list, the course editor and the pin screen, opened offscreen over a test database.
#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "core/util/WindowsColour.h"
#include "members/courses/CourseAreas.h"
#include "members/courses/TCRSEFRM.h"
#include "members/courses/TCourseFrm.h"
#include "members/courses/TPinFrm.h"
#include "tests/members/courses/CourseFixture.h"
#include "tests/members/GridScaling.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// The enabled state of the grid and of the Add, Modify, Delete and pin chart buttons, in that
// order. The defaulted == lets EXPECT_EQ compare whole states.
struct ListState
{
    bool grid, add, modify, remove, pinChart;
    bool operator==(const ListState&) const = default;
};

ListState stateOf(TCRSEFRM& list)
{
    return {list.DBGrid1->isEnabled(), list.AddBut->isEnabled(), list.EdtBut->isEnabled(), list.DelBut->isEnabled(),
            list.PinBut->isEnabled()};
}

void selectName(TCRSEFRM& list, const QString& name)
{
    // The name must match one cell exactly, so a test cannot select by a prefix or hit two
    // courses.
    const auto found = list.DBGrid1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    list.DBGrid1->selectRow(found.front()->row());
}

QString currentName(TCRSEFRM& list)
{
    const int row = list.DBGrid1->currentRow();
    // Column 0 holds the course name. With no current row the name is empty.
    return row < 0 ? QString() : list.DBGrid1->item(row, 0)->text();
}

// Same EVENT row as in the repository tests. Whether it holds the course depends on the game
// passed, not on this helper's name.
void addMainEvent(test::TestDatabase& db, int game, const QString& column, int courseId)
{
    // Only the fixed column names of the tests below come here.
    test::run(db,
              QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME, %1) VALUES (?, 1, ?, ?, ?)")
                  .arg(column),
              {QDate(2024, 5, 4), game, QStringLiteral("Spring Open"), courseId});
}

TCourseFrm* openEditor(test::ScreenHarness& harness)
{
    // A closed editor waits for its deletion hidden; the open one is shown.
    for (TCourseFrm* editor : harness.host().findChildren<TCourseFrm*>())
        if (!editor->isHidden())
            return editor;
    // Reached when every editor found is hidden or none exists. The caller gets null.
    ADD_FAILURE() << "no course editor is open";
    return nullptr;
}

// Sets the texts directly, with no key events, so the typing aids move no focus. Rating, slope,
// every par and every handicap must be present, since they are dereferenced. A missing yardage
// leaves its box empty, and the rating is written with one decimal.
void typeCourse(TCourseFrm& editor, const CourseRow& row)
{
    editor.NameEdit->setText(row.name);
    editor.RatingEdit->setText(QString::number(*row.rating, 'f', 1));
    editor.SlopeEdit->setText(QString::number(*row.slope));
    for (int i = 0; i < kHoleCount; ++i) {
        editor.ParEdit[i]->setText(QString::number(*row.par[i]));
        editor.CapEdit[i]->setText(QString::number(*row.cap[i]));
        editor.YdgEdit[i]->setText(row.ydg[i] ? QString::number(*row.ydg[i]) : QString());
    }
}

TEST(CourseList, AnEmptyTableLeavesOnlyAdd)
{
    test::ScreenHarness harness;
    TCRSEFRM& list = harness.open<TCRSEFRM>();
    // With no rows, Add is the only command enabled.
    EXPECT_EQ(stateOf(list), (ListState{false, true, false, false, false}));

    list.AddBut->click();
    TCourseFrm* editor = openEditor(harness);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->editmode);
    EXPECT_EQ(editor->edtid, -1);
    // A new course opens with edit mode off, no edited id (-1), and 1 as the id it will take.
    EXPECT_EQ(editor->newid(), 1) << "the first course of an empty database";
}

// A large window gives the list large headings over its large rows, not small ones.
TEST(CourseList, HeadingsScaleWithTheCellsAt1600x1000And1024x768)
{
    // Scales the list's DBGrid1 at both window sizes, in both orders.
    test::expectGridHeadingsScaleWithCells<TCRSEFRM>(QStringLiteral("DBGrid1"));
}

TEST(CourseList, DeleteIsGuardedByMainEventsAndPinChartByGreenSizes)
{
    test::ScreenHarness harness;
    test::TestDatabase& db = harness.database();
    CourseRow sized = test::completeCourse(QStringLiteral("A Round Six"));
    test::addGreenSizes(sized);
    test::storeCourse(db, 1, sized);
    test::storeCourse(db, 2, test::completeCourse(QStringLiteral("B Group Four")));
    test::storeCourse(db, 3, test::completeCourse(QStringLiteral("C Side Game")));
    CourseRow empty = test::completeCourse(QStringLiteral("D Free"));
    empty.greensize.reset();
    test::storeCourse(db, 4, empty);
    addMainEvent(db, 0, QStringLiteral("R6_COURSE"), 1);
    addMainEvent(db, 0, QStringLiteral("Z1_COURSE"), 2);
    addMainEvent(db, 5, QStringLiteral("R1_COURSE"), 3);

    TCRSEFRM& list = harness.open<TCRSEFRM>();
    EXPECT_EQ(currentName(list), QStringLiteral("A Round Six")) << "the list opens on its first row";
    // The first course is held and sized: Delete is off, the pin chart is on.
    EXPECT_EQ(stateOf(list), (ListState{true, true, true, false, true}));
    selectName(list, QStringLiteral("B Group Four"));
    // Held but with GREENSIZE 0: both Delete and the pin chart are off.
    EXPECT_EQ(stateOf(list), (ListState{true, true, true, false, false}));
    selectName(list, QStringLiteral("C Side Game"));
    EXPECT_EQ(stateOf(list), (ListState{true, true, true, true, false})) << "a secondary event does not hold it";
    EXPECT_EQ(list.HoleGrid->item(1, 1)->text(), QStringLiteral("4")) << "the side panel shows the row's par 1";
    EXPECT_EQ(list.SideName->text(), QStringLiteral("C Side Game"));

    selectName(list, QStringLiteral("D Free"));
    EXPECT_EQ(stateOf(list), (ListState{true, true, true, true, false})) << "an empty GREENSIZE: no pin chart";
    // Course 4 is named by no event, so Delete removes it, leaving 3 rows in the table and the
    // grid.
    list.DelBut->click();
    EXPECT_TRUE(harness.prompts().shown.isEmpty()) << "Delete asks nothing";
    EXPECT_EQ(test::courseCount(db), 3);
    EXPECT_EQ(list.DBGrid1->rowCount(), 3);
    // A rollback would bring the row back if the delete were not committed.
    ASSERT_TRUE(db.dm().rollbackRetaining());
    EXPECT_EQ(test::courseCount(db), 3) << "the delete is committed";
    harness.savePng(QStringLiteral("course-list"));
}

TEST(CourseList, AfterTheEditorGoesToTheRowEditedElseTheLastStored)
{
    test::ScreenHarness harness;
    test::TestDatabase& db = harness.database();
    // Each id is the count plus one, so Aspen, Birch and Cedar get 1, 2 and 3.
    for (const char* name : {"Aspen", "Birch", "Cedar"})
        test::storeCourse(db, courseCount(db) + 1, test::completeCourse(QString::fromLatin1(name)));
    TCRSEFRM& list = harness.open<TCRSEFRM>();

    // Modify Birch, rename it so that it sorts last; the list follows it.
    selectName(list, QStringLiteral("Birch"));
    list.EdtBut->click();
    TCourseFrm* editor = openEditor(harness);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->editmode);
    editor->NameEdit->setText(QStringLiteral("Zelkova"));
    editor->SveExtButClick();
    // Queued work left by the closing editor runs before the list is checked.
    QApplication::processEvents();
    EXPECT_EQ(currentName(list), QStringLiteral("Zelkova"));

    // Add two courses with "Save & Add Another Course", then leave the third without saving: the list shows the
    // last one stored.
    selectName(list, QStringLiteral("Aspen"));
    list.AddBut->click();
    editor = openEditor(harness);
    ASSERT_NE(editor, nullptr);
    typeCourse(*editor, test::completeCourse(QStringLiteral("Dogwood")));
    // Save & Add Another Course stores the row and clears the editor for the next one. Dogwood and
    // Elm make 5 courses.
    editor->SveCseButClick();
    typeCourse(*editor, test::completeCourse(QStringLiteral("Elm")));
    editor->SveCseButClick();
    editor->NameEdit->setText(QStringLiteral("Never stored"));
    // The third row was only typed, never saved. Leaving the editor drops it, so Elm stays the
    // last one stored.
    editor->ExtButClick();
    QApplication::processEvents();
    EXPECT_EQ(currentName(list), QStringLiteral("Elm"));
    EXPECT_EQ(test::courseCount(db), 5);
    EXPECT_TRUE(list.EdtBut->isEnabled() && list.DBGrid1->isEnabled());

    // Nothing stored: the list stays where it was.
    selectName(list, QStringLiteral("Cedar"));
    list.AddBut->click();
    // The editor stores nothing, so the list keeps Cedar current.
    openEditor(harness)->ExtButClick();
    QApplication::processEvents();
    EXPECT_EQ(currentName(list), QStringLiteral("Cedar"));
}

TEST(CourseEditor, ANewUserEntersTwoTeeBoxesWithGreenSizes)
{
    // Registers the course areas so that openArea can build the editor from Area::CourseEditor.
    registerCourseAreas();
    test::ScreenHarness harness;
    auto* editor = qobject_cast<TCourseFrm*>(harness.openArea(Area::CourseEditor));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->fromMain);
    EXPECT_TRUE(editor->GreenPanel->isHidden());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Course Setup"));

    // The typing aids move the cursor along the par line, and the handicap line waits after "1".
    QApplication::setActiveWindow(&harness.host());
    editor->ParEdit[0]->setFocus();
    // A par is complete at one digit, so "4" moves to hole 2. A handicap of "1" waits, and "15"
    // moves on.
    QTest::keyClicks(editor->ParEdit[0], QStringLiteral("4"));
    EXPECT_TRUE(editor->ParEdit[1]->hasFocus());
    editor->CapEdit[0]->setFocus();
    QTest::keyClicks(editor->CapEdit[0], QStringLiteral("1"));
    EXPECT_TRUE(editor->CapEdit[0]->hasFocus());
    QTest::keyClicks(editor->CapEdit[0], QStringLiteral("5"));
    EXPECT_TRUE(editor->CapEdit[1]->hasFocus());

    // A Tab or Enter pressed after the box moved on by itself does not skip the next box; a second one does move.
    const struct
    {
        Qt::Key confirm;
        std::array<QLineEdit*, kHoleCount>& row;
        const char* value;
    } confirms[] = {{Qt::Key_Tab, editor->ParEdit, "4"},
                    {Qt::Key_Return, editor->ParEdit, "3"},
                    {Qt::Key_Tab, editor->CapEdit, "12"}};
    // Typing the value moves focus from box 4 to box 5 by itself. The confirming key goes to the
    // widget that then has focus and must be swallowed, so focus stays on box 5.
    for (const auto& c : confirms) {
        c.row[4]->setFocus();
        QTest::keyClicks(c.row[4], QString::fromLatin1(c.value));
        QTest::keyClick(QApplication::focusWidget(), c.confirm);
        EXPECT_TRUE(c.row[5]->hasFocus()) << c.value;
    }
    // No value was typed just before, so this Tab is not swallowed.
    QTest::keyClick(editor->CapEdit[5], Qt::Key_Tab);
    EXPECT_TRUE(editor->CapEdit[6]->hasFocus()) << "a Tab of its own moves on";

    // A box left with a value outside its range is refused with its range.
    editor->SlopeEdit->setText(QStringLiteral("200"));
    // setText does not emit editingFinished, so the signal is raised by hand to run the box's
    // range check.
    emit editor->SlopeEdit->editingFinished();
    EXPECT_EQ(harness.prompts().errors, QStringList{QStringLiteral("Slope must be a number from 55 to 155.")});

    const CourseRow blue = test::completeCourse(QStringLiteral("Pine Ridge - Blue"));
    typeCourse(*editor, blue);
    editor->SlopeEdit->setText(QStringLiteral("200"));
    // Saving with a refused box stores nothing. The slope is then set back to a valid 131.
    editor->SveExtButClick();
    EXPECT_EQ(test::courseCount(harness.database()), 0) << "nothing is stored while a box is refused";
    editor->SlopeEdit->setText(QStringLiteral("131"));

    // The harness hands the colour dialog to this hook, which picks pure blue and accepts it.
    harness.prompts().onModal = [](QDialog& dialog) {
        static_cast<QColorDialog&>(dialog).setCurrentColor(QColor(0, 0, 255));
        dialog.accept();
    };
    editor->ColorSwatchClick();
    // Ticking the green sizes box shows the depth and width panel, and every hole gets depth 30
    // and width 24.
    editor->GreenCB->click();
    EXPECT_FALSE(editor->GreenPanel->isHidden());
    for (int i = 0; i < kHoleCount; ++i) {
        editor->DpEdit[i]->setText(QStringLiteral("30"));
        editor->WdEdit[i]->setText(QStringLiteral("24"));
    }
    harness.savePng(QStringLiteral("course-editor"));
    // Save & Add Another Tee Box stores blue and starts the next tee box.
    editor->SveTeeButClick();

    EXPECT_TRUE(editor->NameEdit->text().isEmpty());
    EXPECT_EQ(editor->ParEdit[3]->text(), QStringLiteral("5")) << "the next tee box keeps the pars";
    EXPECT_EQ(editor->CapEdit[9]->text(), QStringLiteral("2")) << "... and the handicaps";
    EXPECT_TRUE(editor->YdgEdit[0]->text().isEmpty());
    // The next tee box starts with green sizes off, so the white row is stored with GREENSIZE 0.
    EXPECT_TRUE(editor->GreenPanel->isHidden());
    editor->NameEdit->setText(QStringLiteral("Pine Ridge - White"));
    editor->RatingEdit->setText(QStringLiteral("69.5"));
    editor->SlopeEdit->setText(QStringLiteral("122"));
    editor->SveExtButClick();

    CourseRepository courses(harness.database().dm());
    const std::optional<CourseRow> first = courses.load(1);
    const std::optional<CourseRow> second = courses.load(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->greensize, 1);
    EXPECT_EQ(first->dp[17], 30);
    EXPECT_EQ(first->slope, 131);
    EXPECT_EQ(first->yardage, test::sumOfYardages(blue));
    // Red sits in the low byte of a Windows colour value, so QColor(0, 0, 255) is stored as
    // 0xff0000.
    EXPECT_EQ(first->teecolor, 0xff0000) << "blue as a Windows colour value";
    EXPECT_EQ(second->teecolor, 0xff0000) << "the swatch keeps its colour";
    EXPECT_EQ(second->cap, blue.cap);
    EXPECT_EQ(second->rating, 69.5);
    EXPECT_EQ(second->greensize, 0);
}

TEST(CourseEditor, ARowWithoutColourOpensAndStoresWhite)
{
    test::ScreenHarness harness;
    CourseRow row = test::completeCourse();
    row.teecolor.reset();
    test::storeCourse(harness.database(), 3, row);
    // Opens course 3 for editing, outside the main window path.
    auto& editor = harness.open<TCourseFrm>(true, 3, false);
    // An empty TEECOLOR opens as white in the stored integer form, and saving writes it back as
    // 0xffffff.
    EXPECT_EQ(editor.teecolor, toWindowsColour(Qt::white));
    editor.SveExtButClick();
    EXPECT_EQ(CourseRepository(harness.database().dm()).load(3)->teecolor, 0xffffff);
}

TEST(PinScreen, OpensOnTheStoredPinsAndBackStoresWithoutPrinting)
{
    test::ScreenHarness harness;
    test::TestDatabase& db = harness.database();
    // The header text joins the facility's NAME1 and NAME2 with a space.
    test::run(db, QStringLiteral("INSERT INTO FACILITY (FACILID, NAME1, NAME2) VALUES (1, 'Pinvale', 'Golf Club')"));
    CourseRow row = test::completeCourse();
    test::addGreenSizes(row, 30, 25);
    row.lr[1] = 105;
    row.fb[1] = 18;
    row.lr[2] = 100;
    test::storeCourse(db, 1, row);

    auto& pins = harness.open<TPinFrm>(1);
    // Hole 1 has no stored pin, so it opens at 10 paces front and 10 across on the Left.
    EXPECT_EQ(pins.F[0]->value(), 10);
    EXPECT_EQ(pins.W[0]->value(), 10);
    EXPECT_TRUE(pins.L[0]->isChecked());
    // LR 105 opens as Right 5. LR 100 opens as Left.
    EXPECT_EQ(pins.F[1]->value(), 18);
    EXPECT_EQ(pins.W[1]->value(), 5);
    EXPECT_TRUE(pins.R[1]->isChecked());
    EXPECT_TRUE(pins.L[2]->isChecked()) << "LR 100 is Left";
    EXPECT_EQ(pins.HeaderEdit->text(), QStringLiteral("Pinvale Golf Club"));
    EXPECT_EQ(pins.DateEdit->date(), QDate::currentDate());
    harness.savePng(QStringLiteral("pin-placement"));

    pins.F[4]->setValue(22);
    pins.W[4]->setValue(7);
    pins.R[4]->setChecked(true);
    // BitBtn1 is Back. It stores every hole as shown and prints nothing.
    harness.control<QPushButton>(QStringLiteral("BitBtn1"))->click();
    QApplication::processEvents();
    const std::optional<CourseRow> stored = CourseRepository(db.dm()).load(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->fb[4], 22);
    // Right 7 is stored as 107 and Left 10 as 10, so right positions are 100 plus the paces.
    EXPECT_EQ(stored->lr[4], 107);
    EXPECT_EQ(stored->lr[0], 10) << "an empty hole is stored as it was shown";
    EXPECT_EQ(stored->fb[0], 10);
    EXPECT_EQ(stored->lr[1], 105);
    // The rollback leaves 107 in place, so Back committed the store.
    ASSERT_TRUE(db.dm().rollbackRetaining());
    EXPECT_EQ(CourseRepository(db.dm()).load(1)->lr[4], 107) << "the positions are committed";
}

// A store the database refuses is told, and the course list is not told that the pins were stored.
TEST(PinScreen, BackWhoseStoreFailsSaysSoAndReportsNothingStored)
{
    test::ScreenHarness harness;
    test::TestDatabase& db = harness.database();
    CourseRow row = test::completeCourse();
    test::addGreenSizes(row, 30, 25);
    test::storeCourse(db, 1, row);
    // The exception is committed before the trigger that raises it is created. From then on every
    // COURSE update fails.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE EXCEPTION PINS_REFUSED 'the pins are refused'")));
    ASSERT_TRUE(db.dm().commitRetaining());
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TRIGGER PINS_REFUSAL FOR COURSE BEFORE UPDATE AS BEGIN "
                                       "EXCEPTION PINS_REFUSED; END")));
    ASSERT_TRUE(db.dm().commitRetaining());

    auto& pins = harness.open<TPinFrm>(1);
    // The spy counts pinsStored emissions, which tell the course list that the pins were stored.
    QSignalSpy stored(&pins, &TPinFrm::pinsStored);
    ASSERT_TRUE(test::clickOn(harness.control<QPushButton>(QStringLiteral("BitBtn1"))));
    QApplication::processEvents();
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().startsWith(QStringLiteral("The pin positions could not be stored: ")))
        << harness.prompts().errors.front().toStdString();
    EXPECT_EQ(stored.count(), 0);
}

// Course 1 with greens 30 paces deep and 25 wide, every pin 18 paces from the front.
void storeCourseWithPins(test::TestDatabase& db)
{
    CourseRow row = test::completeCourse();
    test::addGreenSizes(row, 30, 25);
    row.fb.fill(18);
    test::storeCourse(db, 1, row);
}

TEST(PinScreen, PreviewsTheSheetWithTheTournament)
{
    test::ScreenHarness harness;
    test::TestDatabase& db = harness.database();
    storeCourseWithPins(db);
    // Two TOURN_NO 0 events, 2023 and 2024, so both appear in the tournament list.
    const QString insert =
        QStringLiteral("INSERT INTO EVENT (PLYFLD, PLYFLDNO, TOURN_NO, EV_NAME) VALUES (?, 0, 0, ?)");
    test::run(db, insert, {QDate(2023, 4, 1), QStringLiteral("Old Cup")});
    test::run(db, insert, {QDate(2024, 4, 1), QStringLiteral("Club Championship")});

    auto& pins = harness.open<TPinFrm>(1);
    pins.HeaderEdit->setText(QStringLiteral("Pinvale Golf Club"));
    // Ticking Tournament fills the list with the main events, newest first.
    pins.TournamentCB->setChecked(true);
    EXPECT_EQ(pins.TournamentList->currentText(), QStringLiteral("Club Championship")) << "newest first";
    EXPECT_EQ(pins.TournamentList->count(), 2);

    report::PageModel shown;
    // The preview hook captures the pages instead of showing them. Resetting it afterwards keeps
    // later tests on the normal dialogs.
    report::reportDialogs().runPreview = [&shown](report::ReportPreview& preview) { shown = preview.pages(); };
    harness.prompts().answers = {false}; // the PDF offer
    harness.control<QPushButton>(QStringLiteral("PrevBut"))->click();
    report::resetReportDialogs();

    ASSERT_EQ(shown.pageCount(), 1);
    const report::Page& page = shown.pages.front();
    // The header joins the typed text and the chosen tournament with " * ".
    EXPECT_EQ(page.findItem(QStringLiteral("Header"))->text, QStringLiteral("Pinvale Golf Club * Club Championship"));
    EXPECT_EQ(page.itemsNamed(QStringLiteral("HoleLabel")).size(), 18u);
    // Greens 30 deep have their centre at 15, so a pin 18 paces from the front prints as +3.
    EXPECT_EQ(page.findItem(QStringLiteral("Offset"))->text, QStringLiteral("+3"));
    EXPECT_EQ(harness.prompts().questions.size(), 1) << "the PDF offer follows the preview";

    // Unticking Tournament empties the list.
    pins.TournamentCB->setChecked(false);
    EXPECT_EQ(pins.TournamentList->count(), 0);
}

// Front paces typed for holes 1 to 3 on greens 30 paces deep, then Preview: hole 1's positive centre offset carries
// its "+", hole 2's and every later hole's stand without a sign, a negative one keeps its "-".
TEST(PinScreen, ThePlusOfAPositiveOffsetIsPrintedOnHoleOneOnly)
{
    test::ScreenHarness harness;
    storeCourseWithPins(harness.database());

    auto& pins = harness.open<TPinFrm>(1);
    // typeValue reports whether the typed value reached the spin box, so the preview uses 19, 20
    // and 5.
    ASSERT_TRUE(test::typeValue(pins.F[0], QStringLiteral("19")));
    ASSERT_TRUE(test::typeValue(pins.F[1], QStringLiteral("20")));
    ASSERT_TRUE(test::typeValue(pins.F[2], QStringLiteral("5")));
    report::PageModel shown;
    report::reportDialogs().runPreview = [&shown](report::ReportPreview& preview) { shown = preview.pages(); };
    harness.prompts().answers = {false}; // the PDF offer
    ASSERT_TRUE(test::clickOn(harness.control<QPushButton>(QStringLiteral("PrevBut"))));
    report::resetReportDialogs();

    ASSERT_EQ(shown.pageCount(), 1);
    QStringList offsets;
    for (const report::PageItem* item : shown.pages.front().itemsNamed(QStringLiteral("Offset")))
        offsets << item->text;
    ASSERT_EQ(offsets.size(), 18);
    // Against a centre of 15: 19 gives +4, 20 gives 5, 5 gives -10, and the untouched 18 on hole 4
    // gives 3.
    EXPECT_EQ(offsets.mid(0, 4), (QStringList{QStringLiteral("+4"), QStringLiteral("5"), QStringLiteral("-10"),
                                              QStringLiteral("3")}));
    // Only hole 1's entry carries a plus sign.
    EXPECT_EQ(offsets.filter(QStringLiteral("+")), QStringList{QStringLiteral("+4")});
}

} // namespace
} // namespace pinvale
