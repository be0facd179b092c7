// The membership screen opened offscreen over a test database, its questions answered by the prompt seam.
#include "core/report/PreviewRunner.h"
#include "core/report/ReportPreview.h"
#include "members/membership/MembershipArea.h"
#include "members/membership/TPlayerRev.h"
#include "tests/members/GridScaling.h"
#include "tests/members/MemberRows.h"
#include "core/util/WidgetPrompts.h"
#include "members/membership/TMemHcpFrm.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace pinvale {
namespace {

// Controls are found by object name through the harness. count() queries PLAYERS directly, so
// checks compare what is stored with what the screen shows.
class MembershipScreen : public ::testing::Test
{
protected:
    QLineEdit* box(const char* name) { return harness.control<QLineEdit>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) { return harness.control<QPushButton>(QString::fromLatin1(name)); }
    QTableView* grid() { return harness.control<QTableView>(QStringLiteral("DBGrid1")); }
    int currentRow() { return grid()->currentIndex().row(); }
    // Column 1 of the current row holds the name as "Last, First".
    QString shownName() { return grid()->currentIndex().siblingAtColumn(1).data().toString(); }
    // The default condition counts every row. The text is pasted into the SQL as written.
    int count(const QString& where = QStringLiteral("1 = 1"))
    {
        return harness.database().scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS WHERE ") + where).toInt();
    }
    // Types into a box as a user does, so that its edit handlers run.
    void type(const char* name, const QString& text)
    {
        QLineEdit* edit = box(name);
        edit->setFocus();
        // Selecting first makes the typed text replace the old value. An empty text needs a
        // Backspace, because typing an empty string sends no key and the edit handlers would not
        // run.
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // The window is activated and events run so that focus-driven behaviour, such as the search
    // hint and the key chains, works offscreen.
    TPlayerRev& open()
    {
        TPlayerRev& screen = harness.open<TPlayerRev>();
        harness.host().activateWindow();
        QApplication::processEvents();
        return screen;
    }
    // Four members: Adams Bo has an empty DELETED and Gone Gil is deleted. The views therefore
    // show three, in name order: Adams, Baker, Young.
    void addMembers()
    {
        test::addPlayer(harness.database(), 1, QStringLiteral("Young"), QStringLiteral("Al"), QStringLiteral("M"));
        test::addPlayer(harness.database(), 2, QStringLiteral("Baker"), QStringLiteral("Ann"), QStringLiteral("F"));
        test::addPlayer(harness.database(), 3, QStringLiteral("Adams"), QStringLiteral("Bo"), QStringLiteral("M"),
                        test::nullInt());
        test::addPlayer(harness.database(), 4, QStringLiteral("Gone"), QStringLiteral("Gil"), QStringLiteral("M"), 1);
    }

    test::ScreenHarness harness;
};

// On an empty table the first saved member gets ID 1 and MEMBER "1". While adding, Add reads
// "Save/Add" and Save reads "Finish".
TEST_F(MembershipScreen, TheFirstMemberGetsIdOneAndTheIdAsMemberNumber)
{
    TPlayerRev& screen = open();
    screen.AddButClick();
    EXPECT_EQ(button("AddBut")->text(), QStringLiteral("Save/Add"));
    EXPECT_EQ(button("SaveBut")->text(), QStringLiteral("Finish"));
    EXPECT_FALSE(grid()->isEnabled()) << "the grid is off while adding";
    type("FNameEdit", QStringLiteral("Al"));
    type("LNameEdit", QStringLiteral("Young"));
    screen.SaveButClick();
    const QVariantMap row = test::row(harness.database(), QStringLiteral("SELECT * FROM PLAYERS"));
    EXPECT_EQ(row[QStringLiteral("ID")].toInt(), 1);
    EXPECT_EQ(row[QStringLiteral("MEMBER")].toString(), QStringLiteral("1"));
    EXPECT_EQ(row[QStringLiteral("PNAME")].toString(), QStringLiteral("Young, Al"));
    EXPECT_FALSE(screen.adding());
    EXPECT_TRUE(grid()->isEnabled());
    EXPECT_EQ(button("AddBut")->text(), QStringLiteral("Add"));
    EXPECT_EQ(shownName(), QStringLiteral("Young, Al"));
}

TEST_F(MembershipScreen, AMemberAddedInTheWomenViewIsAWoman)
{
    open();
    harness.control<QRadioButton>(QStringLiteral("WomenRB"))->click();
    button("AddBut")->click();
    type("FNameEdit", QStringLiteral("Eve"));
    type("LNameEdit", QStringLiteral("Adams"));
    button("SaveBut")->click();
    // Adding in the women view sets both GENDER and FEMALE without a gender being typed.
    const QVariantMap row = test::row(harness.database(), QStringLiteral("SELECT GENDER, FEMALE FROM PLAYERS"));
    EXPECT_EQ(row[QStringLiteral("GENDER")].toString(), QStringLiteral("F"));
    EXPECT_EQ(row[QStringLiteral("FEMALE")].toInt(), 1);
}

TEST_F(MembershipScreen, ViewsHideDeletedMembersAndShowThoseWithAnEmptyDeleted)
{
    addMembers();
    open();
    // The deleted member is neither counted nor shown. Adams, with an empty DELETED, opens as the
    // current row.
    EXPECT_EQ(grid()->model()->rowCount(), 3);
    EXPECT_EQ(harness.control<QLabel>(QStringLiteral("CountLabel"))->text(), QStringLiteral("Members: 3"));
    EXPECT_EQ(shownName(), QStringLiteral("Adams, Bo")) << "the first row opens, and it has an empty DELETED";
    harness.control<QRadioButton>(QStringLiteral("MenRB"))->click();
    EXPECT_EQ(grid()->model()->rowCount(), 2);
    EXPECT_EQ(grid()->model()->index(0, 1).data().toString(), QStringLiteral("Adams, Bo"));
    EXPECT_EQ(grid()->model()->index(1, 1).data().toString(), QStringLiteral("Young, Al"));
    harness.control<QRadioButton>(QStringLiteral("WomenRB"))->click();
    EXPECT_EQ(grid()->model()->rowCount(), 1);
}

// Row 2 is Young, Al (ID 1). Its cell phone is changed and committed behind the screen's back, so
// the save finds the row differs from what was opened.
TEST_F(MembershipScreen, ASaveOverAnotherComputersChangeAsksAndKeepsTheTypingOnNo)
{
    addMembers();
    TPlayerRev& screen = open();
    grid()->setCurrentIndex(grid()->model()->index(2, 1));
    ASSERT_EQ(box("FNameEdit")->text(), QStringLiteral("Al"));
    // Another computer stores a cell phone number for the member shown.
    ASSERT_TRUE(test::run(harness.database(),
                          QStringLiteral("UPDATE PLAYERS SET CELLPHONE = '555-0100' WHERE ID = 1")));
    // Committing makes the other computer's number visible to the screen's save.
    ASSERT_TRUE(harness.database().dm().commitRetaining());

    type("CellEdit", QStringLiteral("555-0199"));
    // The prompt seam answers the first question with No.
    harness.prompts().answers = {false};
    screen.SaveButClick();
    ASSERT_EQ(harness.prompts().questions.size(), 1);
    EXPECT_TRUE(harness.prompts().questions.front().startsWith(
        QStringLiteral("Another computer changed this member since you opened it: Cell phone.")))
        << harness.prompts().questions.front().toStdString();
    EXPECT_EQ(box("CellEdit")->text(), QStringLiteral("555-0199")) << "No keeps the typing";
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT CELLPHONE FROM PLAYERS WHERE ID = 1")).toString(),
              QStringLiteral("555-0100"));

    // Saving again writes the typing over the other computer's number.
    screen.SaveButClick();
    // The second save asks nothing new and overwrites the other computer's number with the typing.
    EXPECT_EQ(harness.prompts().questions.size(), 1);
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT CELLPHONE FROM PLAYERS WHERE ID = 1")).toString(),
              QStringLiteral("555-0199"));
}

TEST_F(MembershipScreen, DeletingTheLastRowLeavesTheGridOnTheNewLastRow)
{
    addMembers();
    TPlayerRev& screen = open();
    // Deleting row 2 (Young, Al) leaves two rows. The grid moves to the new last row, row 1, which
    // is Baker, Ann.
    grid()->setCurrentIndex(grid()->model()->index(2, 1));
    harness.prompts().answers = {true};
    screen.DelButClick();
    EXPECT_EQ(harness.prompts().questions, QStringList{QStringLiteral("Delete member Young, Al ?")});
    EXPECT_EQ(count(QStringLiteral("ID = 1")), 0);
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(box("FNameEdit")->text(), QStringLiteral("Ann")) << "the panel shows the new last row";

    harness.prompts().answers = {false};
    screen.DelButClick();
    EXPECT_EQ(count(QStringLiteral("ID = 2")), 1) << "No keeps the member";
    EXPECT_EQ(currentRow(), 1);
}

// Each name is looked up in the grid, clicked and asked to be deleted through real message boxes,
// so any markup in the names would be rendered rather than shown as typed. The fourth pair is in a
// right-to-left script.
TEST_F(MembershipScreen, NamesThatLookLikeMarkupShowAsTypedInTheDeleteQuestionAndTheHandicapGrid)
{
    const std::pair<QString, QString> names[] = {{QStringLiteral("<b>Bo</b>"), QStringLiteral("Al")},
                                                 {QStringLiteral("</script>"), QStringLiteral("<script>")},
                                                 {QStringLiteral("Tom &amp;"), QStringLiteral("Jerry")},
                                                 {QString::fromUtf8("כהן"), QString::fromUtf8("דוד")}};
    int id = 0;
    for (const auto& [last, first] : names)
        test::addPlayer(harness.database(), ++id, last, first, QStringLiteral("M"));
    // Real widget prompts replace the scripted ones for this test. The guard clears the backend
    // when the test ends, so later tests get no boxes.
    installWidgetPrompts();
    const auto noBoxesAfter = qScopeGuard([] { setPromptBackend(nullptr); });
    harness.prompts().questionsOnScreen = true;
    open();

    for (const auto& [last, first] : names) {
        const QString pname = last + QStringLiteral(", ") + first;
        const QModelIndexList found = grid()->model()->match(grid()->model()->index(0, 1), Qt::DisplayRole, pname, 1,
                                                             Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << pname.toStdString();
        ASSERT_TRUE(test::clickOn(grid()->viewport(), grid()->visualRect(found[0]).center()));
        ASSERT_EQ(box("LNameEdit")->text(), last);
        // Clicks Delete, answers the box with No and returns the question it showed.
        const QString asked = test::answerQuestion([&] { test::clickOn(button("DelBut")); }, QStringLiteral("No"));
        EXPECT_EQ(asked, QStringLiteral("Delete member ") + pname + QStringLiteral(" ?"));
    }
    // Every answer was No, so all four members remain.
    EXPECT_EQ(count(), 4);

    harness.open<TMemHcpFrm>(MemberView::All);
    QStringList shown;
    // Collects only plain-text labels that are visible, so a name matches only if it shows exactly
    // as typed.
    for (const QLabel* label : harness.host().findChildren<QLabel*>())
        if (label->textFormat() == Qt::PlainText && label->isVisibleTo(&harness.host()))
            shown << label->text();
    for (const auto& [last, first] : names)
        EXPECT_TRUE(shown.contains(last + QStringLiteral(", ") + first)) << (last + ", " + first).toStdString();
}

// Delete-all is enabled only in the All view. It needs two Yes answers; one No at the second
// question keeps everyone.
TEST_F(MembershipScreen, DeleteAllOnlyInTheAllViewAndAfterTwoYes)
{
    addMembers();
    open();
    harness.control<QRadioButton>(QStringLiteral("MenRB"))->click();
    EXPECT_FALSE(button("Button1")->isEnabled());
    harness.control<QRadioButton>(QStringLiteral("WomenRB"))->click();
    EXPECT_FALSE(button("Button1")->isEnabled());
    harness.control<QRadioButton>(QStringLiteral("AllRB"))->click();
    ASSERT_TRUE(button("Button1")->isEnabled());

    harness.prompts().answers = {true, false};
    button("Button1")->click();
    EXPECT_EQ(count(), 4) << "the second question's No keeps every member";
    harness.prompts().answers = {true, true};
    // Clears the earlier questions so the check sees only this run's two.
    harness.prompts().questions.clear();
    button("Button1")->click();
    EXPECT_EQ(harness.prompts().questions,
              (QStringList{QStringLiteral("Delete ALL members?"), QStringLiteral("Are you sure? Delete ALL members?")}));
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(grid()->model()->rowCount(), 0);
}

TEST_F(MembershipScreen, TheSearchBoxFindsALowerCaseNameWhileTyping)
{
    addMembers();
    open();
    QLineEdit* search = box("SearchEdit");
    // Without focus the box shows the hint text "Name". Focusing it clears the hint.
    EXPECT_EQ(search->text(), QStringLiteral("Name")) << "the grey hint while the box has no focus";
    search->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(search->text().isEmpty());
    // Lower-case "ba" finds Baker, Ann. Return then copies the found name into the box.
    QTest::keyClicks(search, QStringLiteral("ba"));
    EXPECT_EQ(shownName(), QStringLiteral("Baker, Ann"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(search->text(), QStringLiteral("Baker, Ann"));
}

// A large window gives the member grid large headings over its large rows, and shrinking it shrinks both.
TEST(MembershipGrid, HeadingsScaleWithTheCellsAt1600x1000And1024x768)
{
    // A shared helper checks the grid named DBGrid1 at the two window sizes in the test's name.
    test::expectGridHeadingsScaleWithCells<TPlayerRev>(QStringLiteral("DBGrid1"));
}

// One row of the fast-entry table: the key used, which optional boxes are ticked, and the order
// the focus must visit.
struct FastEntryCase
{
    const char* name;
    Qt::Key key;
    OptionTicks shown;             // the optional boxes ticked
    std::vector<const char*> walk; // the boxes the key visits; leaving the last one adds
};

// Two members typed one after another with a single key, for each set of shown optional boxes: Enter runs first
// name -> last name -> the shown optional boxes and adds there; Tab also runs through the cell phone and email and
// adds when it leaves the email. Nothing is stored before the last box is left, and the next member begins at the
// first name.
TEST_F(MembershipScreen, FastEntryAddsAtTheEndOfEnterChainAndOfTabsRoundOfThePanel)
{
    // The three fields match the HdcpCB, MemberCB and UsgaCB ticks set in the loop below.
    const OptionTicks all{true, true, true};
    const OptionTicks indexOnly{true, false, false};
    const OptionTicks none{false, false, false};
    // Enter stops at the last shown optional box. Tab also goes through CellEdit and EmailEdit.
    const FastEntryCase cases[] = {
        {"Enter, all three", Qt::Key_Return, all, {"FNameEdit", "LNameEdit", "HdcpEdit", "MemberEdit", "UsgaEdit"}},
        {"Tab, all three",
         Qt::Key_Tab,
         all,
         {"FNameEdit", "LNameEdit", "HdcpEdit", "MemberEdit", "UsgaEdit", "CellEdit", "EmailEdit"}},
        {"Enter, index only", Qt::Key_Return, indexOnly, {"FNameEdit", "LNameEdit", "HdcpEdit"}},
        {"Tab, index only", Qt::Key_Tab, indexOnly, {"FNameEdit", "LNameEdit", "HdcpEdit", "CellEdit", "EmailEdit"}},
        {"Enter, none", Qt::Key_Return, none, {"FNameEdit", "LNameEdit"}},
        {"Tab, none", Qt::Key_Tab, none, {"FNameEdit", "LNameEdit", "CellEdit", "EmailEdit"}},
    };
    // What goes into each box: its name's first two letters and the member's tag; a number and an address where
    // the box checks for one.
    const auto typed = [](const char* name, const QString& tag) {
        const QString box = QString::fromLatin1(name);
        if (box == QLatin1String("HdcpEdit"))
            return QStringLiteral("%1.5").arg(tag);
        return box == QLatin1String("EmailEdit") ? QStringLiteral("m%1@club.test").arg(tag) : box.left(2) + tag;
    };
    TPlayerRev& screen = open();
    // A single Add serves every case, since the screen stays in adding mode after each store.
    QTest::mouseClick(button("AddBut"), Qt::LeftButton);
    // stored counts the rows saved so far. The tag 10 + stored gives each of the twelve members
    // its own tag, 10 to 21.
    int stored = 0;
    for (const FastEntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each tick is clicked only when it differs from the case, near its left edge, and then
        // checked.
        const std::pair<const char*, bool> ticks[] = {
            {"HdcpCB", c.shown.index}, {"MemberCB", c.shown.memberNo}, {"UsgaCB", c.shown.hcpSysNo}};
        for (const auto& [name, on] : ticks) {
            auto* tick = harness.control<QCheckBox>(QString::fromLatin1(name));
            if (tick->isChecked() != on)
                QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(8, tick->height() / 2));
            ASSERT_EQ(tick->isChecked(), on) << name;
        }
        // Each case's walk starts from the first name.
        QTest::mouseClick(box("FNameEdit"), Qt::LeftButton);
        for (int member = 0; member < 2; ++member) {
            const QString tag = QString::number(10 + stored);
            for (std::size_t at = 0; at < c.walk.size(); ++at) {
                QWidget* focused = QApplication::focusWidget();
                ASSERT_EQ(focused, box(c.walk[at])) << "member " << member << " box " << at;
                QTest::keyClicks(focused, typed(c.walk[at], tag));
                // Nothing may be stored while the walk is still inside the panel.
                ASSERT_EQ(count(), stored) << "saved before the last box of the walk";
                QTest::keyClick(focused, c.key);
            }
            ++stored;
            ASSERT_EQ(count(), stored) << "leaving the last box adds";
            EXPECT_TRUE(screen.adding());
            EXPECT_EQ(QApplication::focusWidget(), box("FNameEdit")) << "the next member begins at the first name";
            EXPECT_TRUE(box("FNameEdit")->text().isEmpty());
            // The newest member has the highest ID, so this row is the one just added.
            const QVariantMap row = test::row(
                harness.database(), QStringLiteral("SELECT * FROM PLAYERS WHERE ID = (SELECT MAX(ID) FROM PLAYERS)"));
            EXPECT_EQ(row[QStringLiteral("LNAME")].toString(), QStringLiteral("LN") + tag);
            const bool tabbed = c.key == Qt::Key_Tab;
            // An Enter walk never reaches the phone or email, so those stay empty.
            EXPECT_EQ(row[QStringLiteral("EMAILADDRESS")].toString(), tabbed ? typed("EmailEdit", tag) : QString());
            EXPECT_EQ(row[QStringLiteral("CELLPHONE")].toString(), tabbed ? typed("CellEdit", tag) : QString());
            if (c.shown.index) {
                EXPECT_EQ(row[QStringLiteral("HDCP")].toString(), typed("HdcpEdit", tag));
            }
            EXPECT_EQ(row[QStringLiteral("USGATAG")].toString(), c.shown.hcpSysNo ? typed("UsgaEdit", tag) : QString());
        }
    }
}

// Golfers write a plus index with "+": typed in Hdcp Index on the member panel and in the handicap grid, "+2.1" is
// kept as the plus handicap -2.1 (as the member import reads it), never as 2.1; a plus index beyond the range is
// refused with the range message and nothing stored.
TEST_F(MembershipScreen, APlusIndexTypedIsKeptAsAPlusHandicapOnThePanelAndInTheHandicapGrid)
{
    // Three plus indexes and one plain index are stored, then a plus index beyond the range is
    // refused and corrected, then a plus index is typed in the handicap grid.
    open();
    // Each member starts with Add and gets a first name, a last name and an index, typed box by
    // box.
    const auto typeMember = [&](const QString& last, const QString& index) {
        ASSERT_TRUE(test::clickOn(button("AddBut")));
        for (const auto& [name, text] : {std::pair{"FNameEdit", QStringLiteral("Al")}, std::pair{"LNameEdit", last},
                                         std::pair{"HdcpEdit", index}}) {
            ASSERT_TRUE(test::clickOn(box(name)));
            ASSERT_TRUE(test::typeKeys(box(name), text));
        }
    };
    const auto storedIndex = [&](const QString& last) {
        return test::row(harness.database(), QStringLiteral("SELECT HDCP FROM PLAYERS WHERE LNAME = ?"), {last})
            .value(QStringLiteral("HDCP"));
    };
    // "+2.1" is stored as -2.1, while "2.1" stays 2.1.
    const std::pair<const char*, double> cases[] = {{"+2.1", -2.1}, {"+2.0", -2.0}, {"+0.3", -0.3}, {"2.1", 2.1}};
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(typed);
        // The row count makes each last name unique: Plus0, Plus1 and so on.
        const QString last = QStringLiteral("Plus%1").arg(count());
        typeMember(last, QString::fromLatin1(typed));
        ASSERT_TRUE(test::clickOn(button("SaveBut")));
        EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join(' ').toStdString();
        EXPECT_NEAR(storedIndex(last).toDouble(), kept, 1e-6);
        // The box is rewritten with the stored value to one decimal, for example "-2.1".
        EXPECT_EQ(box("HdcpEdit")->text(), QString::number(kept, 'f', 1)) << "shown as kept";
    }

    // Beyond the range: refused, the typing kept to be put right.
    typeMember(QStringLiteral("Wide"), QStringLiteral("+9.5"));
    ASSERT_TRUE(test::clickOn(button("SaveBut")));
    EXPECT_EQ(harness.prompts().errors, QStringList{QStringLiteral("Hdcp Index must be a number from -9.0 to 45.0.")});
    EXPECT_EQ(count(QStringLiteral("LNAME = 'Wide'")), 0);
    ASSERT_TRUE(test::replaceText(box("HdcpEdit"), QStringLiteral("+9.0")));
    ASSERT_TRUE(test::clickOn(button("SaveBut")));
    EXPECT_NEAR(storedIndex(QStringLiteral("Wide")).toDouble(), -9.0, 1e-6);

    // The handicap grid: the first member's index typed over as "+1.4", Down to the next member stores it.
    test::addPlayer(harness.database(), 90, QStringLiteral("Aaron"), QStringLiteral("Al"), QStringLiteral("M"));
    harness.open<TMemHcpFrm>(MemberView::All);
    QLineEdit* index = harness.control<QLineEdit>(QStringLiteral("Index_0_0"));
    ASSERT_TRUE(test::clickOn(index));
    // Ctrl+A selects the shown index so the typing replaces it.
    ASSERT_TRUE(test::pressKey(index, Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(test::typeKeys(index, QStringLiteral("+1.4")));
    ASSERT_TRUE(test::pressKey(index, Qt::Key_Down));
    EXPECT_NEAR(harness.database().scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE ID = 90")).toDouble(), -1.4,
                1e-6);
    EXPECT_EQ(index->text(), QStringLiteral("-1.4"));
}

// One row of the save-check table: what is typed into the four boxes, and what the save must do.
struct RefusedCase
{
    const char* name;
    const char* first;
    const char* last;
    const char* index;
    const char* email;
    // An empty focusBox marks a case that must save with no error. Otherwise it is the box the
    // save leaves focused.
    const char* focusBox; // empty: accepted
    // A part of the expected error text.
    const char* messagePart;
};

class MembershipChecks : public MembershipScreen, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(MembershipChecks, SaveStoresOnlyWhatPassesAndNamesTheFault)
{
    TPlayerRev& screen = open();
    screen.AddButClick();
    type("FNameEdit", QString::fromUtf8(GetParam().first));
    type("LNameEdit", QString::fromUtf8(GetParam().last));
    type("HdcpEdit", QString::fromUtf8(GetParam().index));
    type("EmailEdit", QString::fromUtf8(GetParam().email));
    screen.SaveButClick();
    // An empty focusBox marks a case that must save.
    if (!*GetParam().focusBox) {
        EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join(' ').toStdString();
        EXPECT_EQ(count(), 1);
        return;
    }
    EXPECT_EQ(count(), 0);
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().contains(QString::fromUtf8(GetParam().messagePart)))
        << harness.prompts().errors.front().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), box(GetParam().focusBox));
    EXPECT_EQ(box("FNameEdit")->text(), QString::fromUtf8(GetParam().first)) << "the typing stays";
    EXPECT_TRUE(screen.adding());
}

// The bounds are inclusive: 45.0 and -9.0 save, while 45.1 and -9.1 are refused with the range
// message. A refused email has the typed text in its message. The last lambda names each case
// after its name field.
INSTANTIATE_TEST_SUITE_P(
    Table, MembershipChecks,
    ::testing::Values(RefusedCase{"missing_first_name", "", "Young", "", "", "FNameEdit", "First Name"},
                      RefusedCase{"missing_last_name", "Al", "", "", "", "LNameEdit", "Last Name"},
                      RefusedCase{"index_45_0", "Al", "Young", "45.0", "", "", ""},
                      RefusedCase{"index_minus_9_0", "Al", "Young", "-9.0", "", "", ""},
                      RefusedCase{"index_45_1", "Al", "Young", "45.1", "", "HdcpEdit", "-9.0 to 45.0"},
                      RefusedCase{"index_minus_9_1", "Al", "Young", "-9.1", "", "HdcpEdit", "-9.0 to 45.0"},
                      RefusedCase{"email_accepted", "Al", "Young", "", "al@example.org", "", ""},
                      RefusedCase{"email_refused", "Al", "Young", "", "al at example", "EmailEdit", "al at example"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(MembershipScreen, AMissingGenderIsRefused)
{
    addMembers();
    // Row ID 3, Adams Bo, is the row that opens. With its gender cleared, the save is refused and
    // the typed index is not written.
    harness.database().exec(QStringLiteral("UPDATE PLAYERS SET GENDER = NULL WHERE ID = 3"));
    TPlayerRev& screen = open();
    type("HdcpEdit", QStringLiteral("8.2"));
    screen.SaveButClick();
    EXPECT_EQ(harness.prompts().errors, QStringList{QStringLiteral("Must supply gender!")});
    EXPECT_TRUE(harness.database().scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE ID = 3")).isNull());
}

TEST_F(MembershipScreen, AMemberWithoutALastNameKeepsTheRowAndClosingAsks)
{
    addMembers();
    TPlayerRev& screen = open();
    // Clearing the last name makes the row invalid. Moving to another row is then refused, with
    // one error, and the stored name stays Adams.
    type("LNameEdit", QString());
    grid()->setCurrentIndex(grid()->model()->index(2, 1));
    EXPECT_EQ(currentRow(), 0) << "the row change is refused";
    EXPECT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT LNAME FROM PLAYERS WHERE ID = 3")).toString(),
              QStringLiteral("Adams"));

    // Closing with the invalid row asks first. No keeps the screen open and Yes closes it without
    // storing the change.
    harness.prompts().answers = {false};
    EXPECT_FALSE(screen.close()) << "No keeps the screen open";
    EXPECT_EQ(harness.prompts().questions.size(), 1);
    EXPECT_TRUE(harness.prompts().questions.front().contains(QStringLiteral("Close without saving")));
    harness.prompts().answers = {true};
    EXPECT_TRUE(screen.close());
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT LNAME FROM PLAYERS WHERE ID = 3")).toString(),
              QStringLiteral("Adams"));
}

// A new row that was never typed in is dropped silently when the screen closes.
TEST_F(MembershipScreen, AnUntouchedNewRowClosesWithoutAWord)
{
    TPlayerRev& screen = open();
    screen.AddButClick();
    EXPECT_TRUE(screen.close());
    EXPECT_TRUE(harness.prompts().shown.isEmpty());
    EXPECT_EQ(count(), 0);
}

TEST_F(MembershipScreen, ASaveTheDatabaseRefusesIsShownAndTheTypingStays)
{
    addMembers();
    // The trigger raises the exception on every update of PLAYERS.
    ASSERT_TRUE(harness.database().exec(QStringLiteral("CREATE EXCEPTION MEMBER_REFUSED 'members are closed'")));
    ASSERT_TRUE(harness.database().exec(QStringLiteral(
        "CREATE TRIGGER REFUSE_MEMBERS FOR PLAYERS BEFORE UPDATE AS BEGIN EXCEPTION MEMBER_REFUSED; END")));
    // The exception and trigger are committed so that the screen's update fires the trigger.
    ASSERT_TRUE(harness.dm().commitRetaining());
    TPlayerRev& screen = open();
    type("FNameEdit", QStringLiteral("Bob"));
    screen.SaveButClick();
    // The database's message reaches the user, the typing stays in the box, and the row is
    // unchanged.
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().contains(QStringLiteral("members are closed")));
    EXPECT_EQ(box("FNameEdit")->text(), QStringLiteral("Bob"));
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT FNAME FROM PLAYERS WHERE ID = 3")).toString(),
              QStringLiteral("Bo"));
}

TEST_F(MembershipScreen, TheMemberListPreviewsTheMenOfTheMenView)
{
    addMembers();
    TPlayerRev& screen = open();
    harness.control<QRadioButton>(QStringLiteral("MenRB"))->click();
    QStringList printed;
    // The preview hook is replaced to collect the PNAME items of the first page. It is reset after
    // the preview so other tests get the default.
    report::reportDialogs().runPreview = [&printed](report::ReportPreview& preview) {
        for (const report::PageItem* item : preview.pages().pages.front().itemsNamed(QStringLiteral("PNAME")))
            printed << item->text;
    };
    screen.MemberListPreview();
    report::resetReportDialogs();
    // The Men view prints the two men, Adams and Young, in name order.
    EXPECT_EQ(printed, (QStringList{QStringLiteral("Adams, Bo"), QStringLiteral("Young, Al")}));
}

TEST_F(MembershipScreen, TheAreaOpensTheScreenAndLaterAreasStayDisabled)
{
    // Opens the screen through the area, then registers an empty entry for the area again.
    registerMembershipArea();
    QWidget* screen = harness.openArea(Area::Membership);
    registerArea(Area::Membership, {});
    ASSERT_NE(qobject_cast<TPlayerRev*>(screen), nullptr);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Membership"));
    // The buttons for later areas are disabled.
    EXPECT_FALSE(button("TLBut")->isEnabled());
    EXPECT_FALSE(button("LeagBut")->isEnabled());
    EXPECT_FALSE(button("IEBut")->isEnabled());
}

} // namespace
} // namespace pinvale

namespace pinvale {
namespace {

// A new user's first session by keyboard alone: ten members entered with Enter, one corrected, one deleted, the
// list previewed.
TEST_F(MembershipScreen, TenMembersByKeyboardOneEditedOneDeletedAndTheListPreviewed)
{
    // Even-numbered members end the Enter chain at the system number. Odd-numbered ones Tab on
    // through the cell phone and email and add on leaving the email box.
    TPlayerRev& screen = open();
    button("AddBut")->click();
    const QStringList last = {"Young", "Baker", "Adams", "Cole", "Diaz", "Evans", "Ford", "Gray", "Hill", "Irwin"};
    for (int i = 0; i < last.size(); ++i) {
        auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_EQ(focused, box("FNameEdit")) << "member " << i;
        QTest::keyClicks(focused, QStringLiteral("Pat%1").arg(i));
        QTest::keyClick(focused, Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), last[i]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Index 10 + i: Adams (i = 2, ID 3) gets 12, which is checked below.
        QTest::keyClicks(QApplication::focusWidget(), QString::number(10 + i)); // index
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // member number left empty
        if (i % 2 == 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Enter out of the system number adds
            ASSERT_EQ(count(), i + 1) << "Enter ends the chain at the system number";
            continue;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Tab goes on to the phone and email
        // The phone is padded to two digits, for example i = 1 gives "555-0101".
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("555-01%1").arg(i, 2, 10, QChar(u'0')));
        ASSERT_EQ(QApplication::focusWidget(), box("CellEdit")) << "Tab out of the system number keeps adding";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(count(), i) << "not saved before the email box";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // the panel's last box adds
    }
    EXPECT_EQ(count(), 10);
    // Finish with the untouched new row ends adding without storing it, so IDs stay 1 to 10.
    button("SaveBut")->click(); // "Finish" with an untouched new row
    EXPECT_FALSE(screen.adding());
    EXPECT_EQ(count(), 10) << "the untouched new row is dropped";
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT MAX(ID) FROM PLAYERS")).toInt(), 10);
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE ID = 3")).toDouble(), 12.0);

    // Correct Cole's index, then move on: the row change saves it.
    QLineEdit* search = box("SearchEdit");
    search->setFocus();
    // "cole" finds Cole, Pat3, who is ID 4.
    QTest::keyClicks(search, QStringLiteral("cole"));
    ASSERT_EQ(shownName(), QStringLiteral("Cole, Pat3"));
    type("HdcpEdit", QStringLiteral("8.4"));
    // Down in the grid moves to Diaz. Leaving Cole's row stores the corrected 8.4.
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(harness.database().scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE ID = 4")).toDouble(),
                     8.4);
    EXPECT_EQ(shownName(), QStringLiteral("Diaz, Pat4"));

    // Yes deletes Diaz, and the grid moves on to Evans, the next row.
    harness.prompts().answers = {true};
    button("DelBut")->click();
    EXPECT_EQ(count(), 9);
    EXPECT_EQ(shownName(), QStringLiteral("Evans, Pat5"));
    harness.savePng(QStringLiteral("membership"));

    int pages = 0;
    QStringList printed;
    // The preview hook records the page count and the names printed on the first page.
    report::reportDialogs().runPreview = [&](report::ReportPreview& preview) {
        pages = preview.pageCount();
        for (const report::PageItem* item : preview.pages().pages.front().itemsNamed(QStringLiteral("PNAME")))
            printed << item->text;
    };
    screen.MemberListPreview();
    report::resetReportDialogs();
    // All nine remaining members fit on one page, in name order from Adams, and the deleted Diaz
    // is absent.
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(printed.size(), 9);
    EXPECT_EQ(printed.front(), QStringLiteral("Adams, Pat2"));
    EXPECT_FALSE(printed.contains(QStringLiteral("Diaz, Pat4")));
}

} // namespace
} // namespace pinvale
