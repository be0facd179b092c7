// A club's tournament day walked through the real screens as a new secretary does it, from the first start to
// the restart that finds everything. The steps run in order on one shared walk; a later step needs the earlier
// ones. After every command no window may be left open but the expected ones (a stray popup swallows the next
// click). Pictures of the steps go to $PINVALE_SCREENSHOTS when it is set.
#include "members/courses/TCourseFrm.h"
#include "members/membership/TPlayerRev.h"
#include "setup/players/RosterPanel.h"
#include "setup/players/Tchoofrm.h"
#include "setup/tournament/CourseGrid.h"
#include "setup/tournament/EditorWidgets.h"
#include "setup/tournament/FormatRows.h"
#include "setup/tournament/TEventFrm.h"
#include "setup/tournament/TNEW_EventFRM.h"
#include "setup/tournament/TNewGameFRM.h"
#include "core/shell/Tfacileditfrm.h"
#include "output/board/BoardGrid.h"
#include "output/board/TLBMFrm.h"
#include "scoring/entry/EntryGrid.h"
#include "scoring/entry/ScoreEntrySession.h"
#include "scoring/entry/TScorefrm.h"
#include "teesheet/TTTFrm.h"
#include "core/report/ReportPreview.h"
#include "tests/endtoend/Walk.h"
#include "tests/endtoend/WalkSteps.h"
#include "tests/support/UserActions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>

#include <map>
#include <set>
#include <span>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// One member as typed on Membership: first name, last name and handicap index. All three are kept
// as UTF-8 text, so the accented names reach the screens through QString::fromUtf8, and the index
// is typed exactly as a user would type it.
struct Member
{
    const char* first;
    const char* last;
    // The handicap index goes into the third box as typed. Step 2 reads Núñez's 4.8 back from
    // PLAYERS.HDCP as a number.
    const char* index;
};

// Ten men and two women; José Núñez's name is typed with its accents.
const Member kMen[] = {{"Al", "Young", "10.2"},  {"José", "Núñez", "4.8"}, {"Bob", "Cole", "15.0"},
                       {"Carl", "Diaz", "7.6"},  {"Dan", "Evans", "21.3"}, {"Ed", "Ford", "12.1"},
                       {"Fred", "Gray", "18.4"}, {"Gus", "Hill", "2.5"},   {"Hal", "Irwin", "26.0"},
                       {"Ike", "Jones", "9.9"}};
// The women come after the men in the typing order. Steps 8 and 9 use that order to map ids back
// to names: id 11 is kWomen[0] (Baker) and id 12 is kWomen[1] (Adams).
const Member kWomen[] = {{"Ann", "Baker", "14.2"}, {"Eve", "Adams", "22.7"}};
// The best ball's teams by player id (members are numbered in the order typed: the men 1-10, then the women 11
// and 12). With the cards of step 8 a team's better ball is over par on as many holes as its better player, so
// Young/Adams and Núñez/Baker tie at 72, Cole/Jones 74, Diaz/Irwin 75, Evans/Hill 76 and Ford/Gray 77.
// Flight A by handicap index: Hill 2.5, Núñez 4.8, Diaz 7.6, Jones 9.9, Young 10.2, Ford 12.1.
const QSet<int> kFlightA = {8, 2, 4, 10, 1, 6};
// Each pair is captain first, partner second. Step 5 adds them in that order with "<< Add Captain"
// and "< Add Player". Step 11 checks that both players of a pair share one T1_TM team number. For
// example, Cole/Jones (3, 10) are over par on the first 2 holes at best, so they score 74.
const std::pair<int, int> kBestBallTeams[] = {{1, 12}, {2, 11}, {3, 10}, {4, 9}, {5, 8}, {6, 7}};

// Gets a PDF's text from the pdftotext tool. "-layout" keeps a report's columns on one line each,
// and "-" sends the text to standard output, which is read after a wait of at most 30 seconds. If
// the tool cannot start or prints nothing, the result is an empty string, so every contains check
// on it fails and prints that empty text.
QString pdfText(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Has no members of its own. The shared walk and helpers such as button, control, count, typeInto,
// pick and expectNoStrayWindow come from WalkSteps. The steps are defined in the order they must
// run, and gtest keeps that order within the file.
class TournamentDay : public test::WalkSteps
{
};

TEST_F(TournamentDay, Step01_FirstStartAsksForTheClubsName)
{
    test::StepClock clock(QStringLiteral("first start"));
    // The start's messages are printed only when the start fails.
    ASSERT_TRUE(walk->start()) << walk->messages.join(u'\n').toStdString();
    EXPECT_TRUE(walk->main().isVisible());
    expectNoStrayWindow("the first start");
    walk->picture(QStringLiteral("first-start"));

    // The first area command asks for the facility.
    walk->prompts().onModal = [](QDialog& dialog) {
        // Every modal dialog of this step passes through this handler, but only the facility
        // editor is answered. The club's name is typed and OK pressed, so the Membership command
        // can go on once the dialog closes.
        if (qobject_cast<Tfacileditfrm*>(&dialog)) {
            showModal(dialog);
            walk->picture(QStringLiteral("facility"), &dialog);
            typeInto(control<QLineEdit>(&dialog, QStringLiteral("NAME1")), QStringLiteral("Pinvale Golf Club"));
            test::Walk::click(control<QPushButton>(&dialog, QStringLiteral("OKBtn")));
        }
    };
    // But2 is the Membership command. Being the first area command, it raises the facility dialog
    // handled above before its screen opens.
    test::Walk::click(button(QStringLiteral("But2")));
    QWidget* screen = walk->openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Membership"));
    expectNoStrayWindow("Membership");
    // Proves that the name typed into the dialog reached the database, not just the dialog's box.
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT NAME1 FROM FACILITY")).toString(), QStringLiteral("Pinvale Golf Club"));
}

TEST_F(TournamentDay, Step02_TwelveMembersByKeyboard)
{
    test::StepClock clock(QStringLiteral("twelve members"));
    QWidget* screen = walk->openScreen();
    // Step 1 left Membership open, so this step starts on it without a click.
    ASSERT_NE(qobject_cast<TPlayerRev*>(screen), nullptr);
    // Adds one member using the keyboard alone. The focus must start in the first-name box, and
    // each typeAndEnter types into the focused box and moves on with Enter. The focus coming back
    // to the first-name box is the sign that the member was added, and the loop stops there after
    // at most six empty boxes.
    const auto add = [&](const Member& m) {
        auto* first = control<QLineEdit>(screen, QStringLiteral("FNameEdit"));
        // If an earlier member's panel did not hand the focus back, this fails and names the
        // member being added.
        ASSERT_EQ(QApplication::focusWidget(), first) << m.last;
        typeAndEnter(QString::fromUtf8(m.first));
        typeAndEnter(QString::fromUtf8(m.last));
        typeAndEnter(QString::fromUtf8(m.index));
        // The boxes left empty (member number: the program gives one); Enter in the panel's last box adds.
        for (int box = 0; box < 6 && QApplication::focusWidget() != first; ++box)
            typeAndEnter({});
    };
    // AddBut is clicked once per list. After the first member, the next ones follow because the
    // focus returns to the first box, with no further click.
    test::Walk::click(control<QPushButton>(screen, QStringLiteral("AddBut")));
    for (const Member& m : kMen)
        add(m);
    test::Walk::click(control<QPushButton>(screen, QStringLiteral("SaveBut"))); // "Finish"
    expectNoStrayWindow("the men");
    // The list is switched to women before Add. The new panel then starts on female, as the next
    // check shows, so both women are stored with GENDER 'F' without anyone touching the gender
    // choice.
    test::Walk::click(control<QRadioButton>(screen, QStringLiteral("WomenRB")));
    // If the switch did not take, the messages the program showed explain why.
    ASSERT_TRUE(control<QRadioButton>(screen, QStringLiteral("WomenRB"))->isChecked()) << walk->prompts().shown.join(u'\n').toStdString();
    test::Walk::click(control<QPushButton>(screen, QStringLiteral("AddBut")));
    ASSERT_TRUE(control<QRadioButton>(screen, QStringLiteral("FemaleRB"))->isChecked());
    for (const Member& m : kWomen)
        add(m);
    test::Walk::click(control<QPushButton>(screen, QStringLiteral("SaveBut")));
    // AllRB puts both men and women back in the grid, so the grid counts twelve rows below.
    test::Walk::click(control<QRadioButton>(screen, QStringLiteral("AllRB")));
    expectNoStrayWindow("the women");
    walk->picture(QStringLiteral("members"));

    EXPECT_EQ(count("PLAYERS"), 12);
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT COUNT(*) FROM PLAYERS WHERE GENDER = 'F'")).toInt(), 2);
    // A bound parameter carries the accented last name into the query unchanged.
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE LNAME = ?"), {QStringLiteral("Núñez")})
                  .toDouble(),
              4.8);
    auto* grid = control<QTableView>(screen, QStringLiteral("DBGrid1"));
    EXPECT_EQ(grid->model()->rowCount(), 12);
    // The search finds him by his accented name.
    auto* search = control<QLineEdit>(screen, QStringLiteral("SearchEdit"));
    // Only the first three letters are typed, accents included. The grid's current row must still
    // move to him, and column 1 holds the name as "last, first".
    ASSERT_TRUE(test::replaceText(search, QStringLiteral("Núñ")));
    EXPECT_EQ(grid->currentIndex().siblingAtColumn(1).data().toString(), QStringLiteral("Núñez, José"));
    // Closing Membership returns to the main window with no screen open, as the next check
    // expects.
    test::Walk::click(control<QPushButton>(screen, QStringLiteral("ClseBut")));
    EXPECT_EQ(walk->openScreen(), nullptr);
    expectNoStrayWindow("Back");
}

// A course of two tee boxes: the blue tees' holes, then the white tees keep the pars and handicaps.
TEST_F(TournamentDay, Step03_ACourseWithTwoTeeBoxes)
{
    test::StepClock clock(QStringLiteral("course with two tee boxes"));
    // But3 is the Courses command. With no course stored yet, it goes straight to the editor.
    test::Walk::click(button(QStringLiteral("But3")));
    auto* editor = qobject_cast<TCourseFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr) << "no course yet: the course editor opens";
    expectNoStrayWindow("Courses");
    // Types the blue tees with rating 71.2 and slope 128.
    typeTeeBox(*editor, QStringLiteral("Lakeside - Blue"), QStringLiteral("71.2"), QStringLiteral("128"), 320, true);
    walk->picture(QStringLiteral("course-blue"));
    // "Save & Add Another Tee Box" stores the blue tees and clears the name. It keeps the holes'
    // pars for the next box, which is checked through ParEdit[3], the fourth hole's par of 5.
    test::Walk::click(control<QPushButton>(editor, QStringLiteral("SveTeeBut")));
    // Errors the program reports are collected in prompts().errors instead of stopping the walk.
    // Any one of them fails the step, and its text is printed.
    ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
    expectNoStrayWindow("Save & Add Another Tee Box");
    EXPECT_TRUE(editor->NameEdit->text().isEmpty());
    EXPECT_EQ(editor->ParEdit[3]->text(), QStringLiteral("5")) << "the next tee box keeps the pars";
    // The white tees, typed into the same editor with their own rating and slope.
    typeTeeBox(*editor, QStringLiteral("Lakeside - White"), QStringLiteral("69.5"), QStringLiteral("121"), 300, false);
    walk->picture(QStringLiteral("course-white"));
    // "Save & Close" stores the white tees and leaves the editor.
    test::Walk::click(control<QPushButton>(editor, QStringLiteral("SveExtBut")));
    ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
    expectNoStrayWindow("Save & Close");
    walk->picture(QStringLiteral("course-list"));

    // There is one COURSE row per tee box. The white tees' PAR4 of 5 comes from the pars kept over
    // from the blue tees.
    EXPECT_EQ(count("COURSE"), 2);
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT SLOPE FROM COURSE WHERE NAME = 'Lakeside - White'")).toInt(), 121);
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT PAR4 FROM COURSE WHERE NAME = 'Lakeside - White'")).toInt(), 5);
    EXPECT_EQ(walk->openScreen(), nullptr) << "Save & Close goes back to the main window";
}

TEST_F(TournamentDay, Step04_ATournamentWithGrossNetAndABestBall)
{
    test::StepClock clock(QStringLiteral("tournament"));
    // Both dialogs of this step go through one handler. The new-tournament dialog gets its date
    // and title, the new-game dialog gets the name Best Ball, and each is confirmed with OK.
    walk->prompts().onModal = [](QDialog& dialog) {
        if (auto* created = qobject_cast<TNEW_EventFRM*>(&dialog)) {
            showModal(dialog);
            // The date is typed section by section as month, day and year. The next line proves
            // the editor read the sections in that order.
            EXPECT_TRUE(test::typeDateTime(created->DateEdit, {"6", "13", "2026"}));
            EXPECT_EQ(created->DateEdit->date(), QDate(2026, 6, 13));
            typeInto(created->ED_Title, QStringLiteral("Spring Open"));
            test::Walk::click(created->OKBtn);
        } else if (auto* game = qobject_cast<TNewGameFRM*>(&dialog)) {
            showModal(dialog);
            typeInto(game->ED_Name, QStringLiteral("Best Ball"));
            test::Walk::click(game->OKBtn);
        }
    };
    // But1 is the Tournaments command. The editor it opens stays open through the following steps.
    test::Walk::click(button(QStringLiteral("But1")));
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    expectNoStrayWindow("Tournaments");
    // Label12 raises the new-tournament dialog handled above. Once that dialog is confirmed, the
    // tournament list shows the new entry, whose text ends with its title.
    test::Walk::click(editor->Label12);
    ASSERT_TRUE(editor->ED_event->currentText().endsWith(QStringLiteral(" - Spring Open")))
        << editor->ED_event->currentText().toStdString();
    // The main event's game is named like the tournament. The checks at the end find its EVENT row
    // by GM_NAME 'Spring Open'.
    typeInto(editor->LB_Gme, QStringLiteral("Spring Open"));
    // Ticking MultCB shows a second row of course boxes, course[1]. The saved event then has
    // MULT_COURSE 2.
    test::Walk::click(editor->courses->MultCB);
    ASSERT_TRUE(editor->courses->course[1][0]->isVisible()) << "a second tee group";
    // Wraps test::choose so that any choice that cannot be made is reported as a failure.
    const auto choose = [](QComboBox* combo, const QString& text) { ASSERT_TRUE(test::choose(combo, text, true)); };
    // Tee group 1 takes the blue tees and group 2 the white ones. Step 5 later moves four players
    // into group 2.
    choose(editor->courses->course[0][0], QStringLiteral("Blue"));
    choose(editor->courses->course[1][0], QStringLiteral("White"));
    choose(editor->formats->Format_R[0], QStringLiteral("Gross"));
    // Two flights, by the up arrow of "Flights:".
    EXPECT_TRUE(test::clickArrowsTo(editor->FlightSpin, 2));
    EXPECT_EQ(editor->FlightSpin->value(), 2);
    // Each box is clicked only when it is not yet ticked, since a click on a ticked box would
    // untick it.
    if (!editor->NetBox->isChecked())
        test::Walk::click(editor->NetBox);
    if (!editor->GrsBox->isChecked())
        test::Walk::click(editor->GrsBox);
    expectNoStrayWindow("the main event", {});
    walk->picture(QStringLiteral("main-event"));

    // "Events": the main event is saved and its list opens; its last item adds the best ball.
    test::Walk::click(editor->GmBtn1);
    ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
    EXPECT_TRUE(editor->ED_Gme->view()->isVisible()) << "Events opens the list of events";
    // The list's last item is the one that adds a game. Choosing it raises the new-game dialog
    // handled above, after which the editor shows Best Ball as its game.
    choose(editor->ED_Gme, editor->ED_Gme->itemText(editor->ED_Gme->count() - 1));
    EXPECT_EQ(editor->LB_Gme->text(), QStringLiteral("Best Ball"));
    // Two players per team, set through the spin box's arrows. It is saved as PLYERS_PER_TM 2.
    EXPECT_TRUE(test::clickArrowsTo(editor->ED_plyrs, 2));
    // The better gross score of the two on each hole: its totals can be worked out by hand from the cards.
    choose(editor->formats->Format_R[0], QStringLiteral("1 Ball Gross"));
    walk->picture(QStringLiteral("best-ball"));
    // Events again stores the best ball and opens the list. Its first item brings back the main
    // event that the next steps work on.
    test::Walk::click(editor->GmBtn1);
    choose(editor->ED_Gme, editor->ED_Gme->itemText(0));
    expectNoStrayWindow("the best ball");
    ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();

    // The tournament has two EVENT rows, one per game, both under the tournament's name.
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT COUNT(*) FROM EVENT WHERE EV_NAME = 'Spring Open'")).toInt(), 2);
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT MULT_COURSE FROM EVENT WHERE GM_NAME = 'Spring Open'")).toInt(), 2);
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT PLYERS_PER_TM FROM EVENT WHERE GM_NAME = 'Best Ball'")).toInt(), 2);
}

// The field: the twelve members as players of the main event, the first four moved to the white tee group through
// their rows' group lists.
TEST_F(TournamentDay, Step05_TheFieldInTwoTeeGroups)
{
    test::StepClock clock(QStringLiteral("players"));
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    // PlayBut opens Players for the editor's current game, here the main event.
    test::Walk::click(editor->PlayBut);
    auto* players = qobject_cast<players::Tchoofrm*>(walk->openScreen());
    ASSERT_NE(players, nullptr);
    ASSERT_TRUE(players->shown());
    expectNoStrayWindow("Players");
    // The member list starts on the men; the women come from its "Women" choice.
    EXPECT_EQ(players->session().memberList().rowCount(), 10);
    // NewTeamBtn adds the member list's current member to the roster. The loop clicks until the
    // list is empty, and it also ends if the button becomes disabled while members are still
    // listed.
    auto* add = control<QPushButton>(players, QStringLiteral("NewTeamBtn"));
    const auto addAll = [&] {
        while (players->session().memberList().rowCount() > 0 && add->isEnabled()) {
            test::Walk::click(add);
            expectNoStrayWindow("< Add Player");
        }
    };
    addAll();
    // The Women choice is found by its text among GenderGR's radio buttons.
    QRadioButton* women = nullptr;
    for (auto* choice : control<QWidget>(players, QStringLiteral("GenderGR"))->findChildren<QRadioButton*>())
        if (choice->text() == QStringLiteral("Women"))
            women = choice;
    ASSERT_NE(women, nullptr);
    test::Walk::click(women);
    expectNoStrayWindow("List: Women");
    EXPECT_EQ(players->session().memberList().rowCount(), 2);
    addAll();
    // Twelve roster rows and an empty member list mean every member is now a player of the main
    // event.
    EXPECT_EQ(players->session().roster().rowCount(), 12);
    EXPECT_EQ(players->session().memberList().rowCount(), 0);
    EXPECT_EQ(control<QLabel>(players, QStringLiteral("CntLab"))->text(), QStringLiteral("12"));
    walk->picture(QStringLiteral("players"));

    // The first four roster rows, Panel0 to Panel3, are moved one by one. Each row's box lists
    // both groups, and entry 1 is the second group, the white tees.
    for (int slot = 0; slot < 4; ++slot) {
        auto* panel = control<players::RosterPanel>(players, QStringLiteral("Panel%1").arg(slot));
        ASSERT_NE(panel, nullptr);
        QComboBox* group = panel->DBComboBox1;
        ASSERT_TRUE(group->isVisible()) << "two tee groups: each row names its group";
        ASSERT_EQ(group->count(), 2);
        if (slot > 0) {
            // Leaving the row above, whose group changed, asks once whether the players below change too: its box
            // is answered No (each row is set on its own, and no more is asked). The click that left it ends with
            // the question, so the user clicks again. Without the question the click opens the list.
            const qsizetype asked = walk->prompts().questions.size();
            if (slot == 1) {
                const QString question =
                    test::answerQuestion([&] { ASSERT_TRUE(test::Walk::click(group)); }, QStringLiteral("No"));
                EXPECT_TRUE(question.contains(QStringLiteral("below?"))) << question.toStdString();
            } else {
                ASSERT_TRUE(test::Walk::click(group));
                EXPECT_EQ(walk->prompts().questions.size(), asked) << walk->prompts().questions.last().toStdString();
            }
            // Worked through: for slot 1 the click ends with the question, so the list is closed;
            // for slots 2 and 3 the click opens it.
            EXPECT_EQ(group->view()->isVisible(), slot > 1);
        }
        // itemText(1) is the second tee group. After the four passes, step 5's last check counts
        // four players with COURSE_GRP 2.
        ASSERT_TRUE(test::choose(group, group->itemText(1)));
        expectNoStrayWindow("the row's group list");
    }
    walk->picture(QStringLiteral("players-two-groups"));

    // The field flighted by handicap into the tournament's two flights: the six lowest handicaps (Hill, Núñez,
    // Diaz, Jones, Young, Ford) make flight A, the other six flight B; every row shows its letter.
    test::Walk::click(control<QPushButton>(players, QStringLiteral("OptBut")));
    QMenu* options = players->optionsMenu();
    ASSERT_TRUE(options->isVisible());
    expectNoStrayWindow("Options", {options});
    ASSERT_TRUE(test::chooseFromMenu(options, QStringLiteral("Flight by Hdcp")));
    expectNoStrayWindow("Flight by Hdcp");
    // A failed flighting is shown as a message, not an error, so it is searched for among the
    // shown prompts.
    EXPECT_TRUE(walk->prompts().shown.filter(QStringLiteral("Flighting unsuccessful")).isEmpty())
        << walk->prompts().shown.join(u'|').toStdString();
    // Counts the flight letter on all twelve rows. A row left without a letter would appear as an
    // empty key, and the map would not match six A and six B.
    std::map<QString, int> letters;
    for (int slot = 0; slot < 12; ++slot)
        ++letters[control<players::RosterPanel>(players, QStringLiteral("Panel%1").arg(slot))->FLGT_TDB->text().trimmed()];
    EXPECT_EQ(letters, (std::map<QString, int>{{"A", 6}, {"B", 6}}));
    // Each player's first-round SCORES rows must carry the flight that kFlightA gives him. For
    // example, player 8, Hill at 2.5, gets A and player 3, Cole at 15.0, gets B. MAX turns his
    // rows into one value.
    for (int player = 1; player <= 12; ++player)
        EXPECT_EQ(walk->scalar(QStringLiteral("SELECT MAX(THE_FLIGHT) FROM SCORES WHERE PLYERID = ? AND RNDNO = 1"), {player})
                      .toString(),
                  kFlightA.contains(player) ? QStringLiteral("A") : QStringLiteral("B"))
            << "player " << player;
    walk->picture(QStringLiteral("players-flights"));

    // The best ball's teams, picked from its member list (the main event's players) as a user does: the captain's
    // name, "<< Add Captain", the partner's name, "< Add Player".
    test::Walk::click(control<QPushButton>(players, QStringLiteral("EventBut")));
    auto* games = control<QMenu>(players, QStringLiteral("evntpop"));
    ASSERT_TRUE(games->isVisible());
    expectNoStrayWindow("Event", {games});
    // Best Ball is picked from the Event menu. Players then works on that game, and its member
    // list holds the main event's players.
    ASSERT_TRUE(test::chooseFromMenu(games, QStringLiteral("Best Ball"), true));
    expectNoStrayWindow("the best ball's field");
    // mainShown is false once the screen works on the best ball instead of the main event.
    ASSERT_FALSE(players->session().mainShown());
    auto* memberGrid = control<QTableView>(players, QStringLiteral("MemGrid"));
    // Finds the player's row by PLYERID in the session's list, since rows appear in the screen's
    // order, not by id. It then clicks the row's first cell and checks that the session's current
    // member row followed the click.
    const auto pickMember = [&](int player) {
        RowModel& list = players->session().memberList();
        int row = -1;
        for (int r = 0; r < list.rowCount(); ++r)
            if (list.value(r, QStringLiteral("PLYERID")).toInt() == player)
                row = r;
        ASSERT_GE(row, 0) << "player " << player << " not in the member list";
        const QModelIndex cell = memberGrid->model()->index(row, 0);
        // Scrolls first so the cell has an on-screen rectangle. A row out of view would place the
        // click outside the viewport.
        memberGrid->scrollTo(cell);
        ASSERT_TRUE(test::clickOn(memberGrid->viewport(), memberGrid->visualRect(cell).center()));
        ASSERT_EQ(players->session().memberRow(), row) << "player " << player;
    };
    auto* addCaptain = control<QPushButton>(players, QStringLiteral("NewTeamBtn"));
    auto* addPartner = control<QPushButton>(players, QStringLiteral("NewPlayBtn"));
    for (const auto& [captain, partner] : kBestBallTeams) {
        // Failures inside the loop carry the captain's id.
        SCOPED_TRACE(captain);
        pickMember(captain);
        test::Walk::click(addCaptain);
        expectNoStrayWindow("<< Add Captain");
        pickMember(partner);
        test::Walk::click(addPartner);
        expectNoStrayWindow("< Add Player");
    }
    // Once the member list is empty, all twelve players are in teams.
    EXPECT_EQ(players->session().memberList().rowCount(), 0);
    walk->picture(QStringLiteral("best-ball-teams"));
    test::Walk::click(control<QPushButton>(players, QStringLiteral("ExtBut")));
    expectNoStrayWindow("Back from Players");
    EXPECT_EQ(qobject_cast<TEventFrm*>(walk->openScreen()), editor);
    // Only positive player ids are counted. Twelve distinct players, four of them in course group
    // 2, show that step 5's group changes were stored.
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT COUNT(DISTINCT PLYERID) FROM SCORES WHERE PLYERID > 0")).toInt(), 12);
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT COUNT(DISTINCT PLYERID) FROM SCORES WHERE PLYERID > 0 AND "
                                          "COURSE_GRP = 2")).toInt(),
              4);
}

// The tee sheet in fours from 8:00, ten minutes apart.
TEST_F(TournamentDay, Step06_TheTeeSheetInFoursFromEightEveryTenMinutes)
{
    test::StepClock clock(QStringLiteral("tee sheet"));
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    // With one round, TeeBut goes straight to the tee sheet.
    test::Walk::click(editor->TeeBut);
    auto* sheet = qobject_cast<TTTFrm*>(walk->openScreen());
    ASSERT_NE(sheet, nullptr) << "one round: the tee sheet opens at once";
    expectNoStrayWindow("Tee Box");
    // Four players per tee time.
    ASSERT_TRUE(test::choose(control<QComboBox>(sheet, QStringLiteral("XsomeBox")), QStringLiteral("Four")));
    auto* first = control<QTimeEdit>(sheet, QStringLiteral("DateTimePicker1"));
    // Typed as hour, minutes and AM, the sections of a 12-hour time editor.
    EXPECT_TRUE(test::typeDateTime(first, {"8", "00", "AM"}));
    EXPECT_EQ(first->time(), QTime(8, 0));
    auto* gap = control<QSpinBox>(sheet, QStringLiteral("GapEd1"));
    EXPECT_TRUE(test::typeValue(gap, QStringLiteral("10")));
    EXPECT_EQ(gap->value(), 10);
    expectNoStrayWindow("the tee times");

    // Each top-level item's text starts with its tee time before " - ". Counting items per time
    // gives twelve players in fours: four each at 8:00, 8:10 and 8:20.
    auto* tree = control<QTreeWidget>(sheet, QStringLiteral("TreeView1"));
    std::map<QString, int> atTime;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        ++atTime[tree->topLevelItem(i)->text(0).section(QStringLiteral(" - "), 0, 0)];
    EXPECT_EQ(atTime, (std::map<QString, int>{{"8:00", 4}, {"8:10", 4}, {"8:20", 4}}))
        << tree->topLevelItem(0)->text(0).toStdString();
    walk->picture(QStringLiteral("tee-sheet"));
}

// Score cards and cart signs previewed from the print tabs and saved as PDF from the preview.
TEST_F(TournamentDay, Step07_ScoreCardsAndCartSignsAsPdf)
{
    test::StepClock clock(QStringLiteral("cards and cart signs"));
    auto* sheet = qobject_cast<TTTFrm*>(walk->openScreen());
    ASSERT_NE(sheet, nullptr);
    // The folder and the PDFs written into it are removed when the step ends.
    QTemporaryDir folder;
    int previews = 0;
    // Each preview the program opens is counted and handed to saveAndClosePreview, with pictures
    // named preview-1 and then preview-2.
    walk->onPreview = [&](report::ReportPreview& preview) {
        ++previews;
        saveAndClosePreview(preview, QStringLiteral("preview-%1").arg(previews));
    };
    auto* pages = control<QTabWidget>(sheet, QStringLiteral("PageControl1"));
    // Tab 1 prints score cards and tab 2 cart signs. Each tab's controls share a prefix, for
    // example CardRange0 and CardPrintBtn, or SignRange0 and SignPrintBtn.
    const struct
    {
        int tab;
        const char* prefix;
        const char* file;
    } runs[] = {{1, "Card", "cards.pdf"}, {2, "Sign", "signs.pdf"}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.file);
        ASSERT_TRUE(test::openTab(pages, pages->tabText(run.tab)));
        test::Walk::click(control<QRadioButton>(sheet, QStringLiteral("%1Range0").arg(run.prefix)));
        const QString file = folder.filePath(QString::fromLatin1(run.file));
        // The file the save dialog will be answered with is queued in prompts().files before the
        // click that leads to that dialog.
        walk->prompts().files = {file};
        // Questions are cleared so that only this print's questions are checked below.
        walk->prompts().questions.clear();
        test::Walk::click(control<QPushButton>(sheet, QStringLiteral("%1PrintBtn").arg(run.prefix)));
        expectNoStrayWindow("Preview/Print");
        ASSERT_TRUE(QFile::exists(file));
        for (const QString& asked : walk->prompts().questions)
            EXPECT_FALSE(asked.startsWith(QStringLiteral("Would you like to save report as a PDF?")))
                << "the preview's own Save has saved it already";
        const QString text = pdfText(file);
        // Every player's card or sign, the women's too.
        for (const auto& members : {std::span<const Member>(kMen), std::span<const Member>(kWomen)})
            for (const Member& m : members)
                EXPECT_TRUE(text.contains(QString::fromUtf8(m.last))) << m.last << " not in:\n" << text.toStdString();
        // 8:20 is the last tee time of step 6, so its presence shows that the last group's cards
        // or signs made it into the file.
        EXPECT_TRUE(text.contains(QStringLiteral("8:20"))) << text.toStdString();
    }
    // One preview per tab: neither print opened a second one.
    EXPECT_EQ(previews, 2);
    // Back leaves the print tabs first, then the tee sheet.
    test::Walk::click(control<QPushButton>(sheet, QStringLiteral("BackBtn")));
    // The first Back only switches the tab control to tab 0. The second Back leaves the tee sheet.
    EXPECT_EQ(pages->currentIndex(), 0);
    test::Walk::click(control<QPushButton>(sheet, QStringLiteral("BackBtn")));
    expectNoStrayWindow("Back from the tee sheet");
    EXPECT_NE(walk->openScreen(), sheet);
}

// Twelve cards typed hole by hole: every player one over par on his first holes, by fewer holes the lower his id,
// so that players 1 and 2 tie for first at level par.
int overPar(int player)
{
    // Worked: players 1 and 2 give 0, so both total 72. Player 3 gives 2 (74) and player 12 gives
    // 11 (83). Players 1 and 2 share 0 rather than 0 and 1, which is what makes them tie.
    return player <= 2 ? 0 : player - 1;
}

TEST_F(TournamentDay, Step08_TwelveCardsTypedHoleByHole)
{
    test::StepClock clock(QStringLiteral("twelve cards"));
    QWidget* shown = walk->openScreen();
    auto* editor = qobject_cast<TEventFrm*>(shown);
    ASSERT_NE(editor, nullptr) << "the tournament editor is back; shown: "
                               << (shown ? shown->metaObject()->className() : "nothing");
    test::Walk::click(editor->ScrBut);
    auto* scores = qobject_cast<scoring::TScorefrm*>(walk->openScreen());
    ASSERT_NE(scores, nullptr) << "one round: score entry opens at once";
    // Score entry must have a session, since the grid below types into it.
    ASSERT_NE(scores->session(), nullptr);
    expectNoStrayWindow("Score");
    auto* entry = control<scoring::EntryGrid>(scores, QStringLiteral("EntryGrid"));
    // The cards are typed straight into the grid, so the grid must have the focus without a click.
    ASSERT_EQ(QApplication::focusWidget(), entry)
        << "score entry opens with the cursor in the card; it is in "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    auto* total = control<QLabel>(scores, QStringLiteral("TotLabel"));
    // The card's player, by the name it shows.
    const auto shownPlayer = [&] {
        // Maps the card's name, shown as "last, first", back to an id through the members' typing
        // order. A result of 0 means the name is not any member's.
        for (int player = 1; player <= 12; ++player) {
            const Member& m = player <= 10 ? kMen[player - 1] : kWomen[player - 11];
            if (entry->shownName() == QString::fromUtf8(m.last) + QStringLiteral(", ") + QString::fromUtf8(m.first))
                return player;
        }
        return 0;
    };
    // Cards come in the program's order, not by id. The set makes sure each of the twelve cards is
    // a different player.
    std::set<int> typed;
    for (int card = 0; card < 12; ++card) {
        const int player = shownPlayer();
        ASSERT_GT(player, 0) << "card " << card << " shows \"" << entry->shownName().toStdString() << "\"";
        ASSERT_TRUE(typed.insert(player).second) << "card " << card << " shows player " << player << " again";
        QString holes;
        // Builds all eighteen hole scores as one string of digits typed in one go. Player 3, for
        // example, has 1 added on holes 1 and 2 only.
        for (int h = 0; h < 18; ++h)
            holes += QString::number(test::kCoursePars[h] + (h < overPar(player) ? 1 : 0));
        ASSERT_TRUE(test::typeKeys(entry, holes));
        // Before moving on, the running total must read Tot 72 plus the number of holes over par.
        EXPECT_EQ(total->text(), QStringLiteral("Tot %1").arg(72 + overPar(player))) << "player " << player;
        // Down moves to the next card, whose name the next pass reads.
        ASSERT_TRUE(test::pressKey(entry, Qt::Key_Down));
    }
    expectNoStrayWindow("the cards");
    walk->picture(QStringLiteral("scores"));
    // The field's list shows every player's total.
    auto* grid = control<QTableView>(scores, QStringLiteral("ScoreGrid"));
    QAbstractItemModel* rows = grid->model();
    // Columns are found by their heading, so the checks do not depend on the grid's column order.
    int nameColumn = -1, totalColumn = -1;
    for (int c = 0; c < rows->columnCount(); ++c) {
        const QString heading = rows->headerData(c, Qt::Horizontal).toString();
        if (heading == QStringLiteral("Player"))
            nameColumn = c;
        else if (heading == QStringLiteral("Tot"))
            totalColumn = c;
    }
    ASSERT_TRUE(nameColumn >= 0 && totalColumn >= 0);
    std::map<std::string, std::string> shownTotals;
    // Rows with an empty name cell are left out of the comparison.
    for (int r = 0; r < rows->rowCount(); ++r)
        if (const QString name = rows->index(r, nameColumn).data().toString().trimmed(); !name.isEmpty())
            shownTotals.emplace(name.toStdString(), rows->index(r, totalColumn).data().toString().trimmed().toStdString());
    std::map<std::string, std::string> expectedTotals;
    for (int player = 1; player <= 12; ++player) {
        const Member& m = player <= 10 ? kMen[player - 1] : kWomen[player - 11];
        expectedTotals[std::string(m.last) + ", " + m.first] = std::to_string(72 + overPar(player));
    }
    EXPECT_EQ(shownTotals, expectedTotals);
    // The same totals must be in the database, in each player's first-round SCORES rows.
    for (int player = 1; player <= 12; ++player)
        EXPECT_EQ(walk->scalar(QStringLiteral("SELECT MAX(H_TOT) FROM SCORES WHERE PLYERID = ? AND RNDNO = 1"), {player})
                      .toInt(),
                  72 + overPar(player))
            << "player " << player;
    test::Walk::click(control<QPushButton>(scores, QStringLiteral("BackBtn")));
    expectNoStrayWindow("Back from Score");
}

// The results open on the main event ranked by gross: Al Young and José Núñez tie for first at 72, Bob Cole is third
// at 74, Eve Adams last at 83.
TEST_F(TournamentDay, Step09_ResultsRankTheTieForFirst)
{
    test::StepClock clock(QStringLiteral("results"));
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    // ResBut opens the results screen, which has no class of its own here and is recognised by its
    // object name.
    test::Walk::click(editor->ResBut);
    QWidget* results = walk->openScreen();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->objectName(), QStringLiteral("ResultFrm"));
    expectNoStrayWindow("Results");
    ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
    auto* left = control<QTableView>(results, QStringLiteral("SG1"));
    QStringList cells;
    for (int r = 0; r < left->model()->rowCount(); ++r)
        cells << left->model()->index(r, 0).data().toString().trimmed();
    const QString shown = cells.join(u'|');
    // Each place heads its entries; tied entries each carry the shared place, in name order.
    const QStringList expected = {"T1  (72)",  "Núñez, José", "T1  (72)",   "Young, Al",  "3rd  (74)",
                                  "Cole, Bob", "4th  (75)",    "Diaz, Carl"};
    // Twenty-four cells, because each of the twelve entries takes a place row and a name row, and
    // tied entries repeat the place.
    ASSERT_EQ(cells.size(), 24) << shown.toStdString();
    EXPECT_EQ(cells.mid(0, expected.size()), expected) << shown.toStdString();
    // The last two cells are twelfth place: Eve Adams at 72 + 11 = 83.
    EXPECT_EQ(cells.mid(22), (QStringList{"12th  (83)", "Adams, Eve"})) << shown.toStdString();

    // Three places paid from a purse of 101.00 by the default break (50 / 30 / 20 %): the tie pools first and
    // second, (50.50 + 30.30) / 2 = 40.40 each, and Bob Cole's third place pays 20.20. The game is ticked for the
    // leader board too.
    auto* list = control<QTableView>(results, QStringLiteral("GameList"));
    ASSERT_GT(list->model()->rowCount(), 0);
    EXPECT_EQ(list->model()->index(0, 0).data().toString().trimmed(), QStringLiteral("Spring Open"));
    // row defaults to 0, the main event. The best ball's row is passed later.
    const auto typeCell = [&](int column, const QString& text, int row = 0) {
        const QModelIndex cell = list->model()->index(row, column);
        // A click on the cell makes it current, which opens its editor.
        ASSERT_TRUE(test::clickOn(list->viewport(), list->visualRect(cell).center()));
        QLineEdit* box = nullptr;
        // The cell's editor is the visible QLineEdit that overlaps the cell's rectangle.
        for (auto* editor : list->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible() && editor->geometry().intersects(list->visualRect(cell)))
                box = editor;
        ASSERT_NE(box, nullptr) << "no editor for column " << column;
        ASSERT_TRUE(test::replaceText(box, text));
        // Return commits the typed value to the game list.
        ASSERT_TRUE(test::pressKey(box, Qt::Key_Return));
    };
    typeCell(1, QStringLiteral("3"));
    typeCell(2, QStringLiteral("101"));
    const QRect select = list->visualRect(list->model()->index(0, 3));
    // The click goes 10 pixels in from the left edge of column 3. The next check reads that
    // column's check state as Checked.
    ASSERT_TRUE(test::clickOn(list->viewport(), QPoint(select.left() + 10, select.center().y())));
    expectNoStrayWindow("Pay, Purse and Select");
    ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
    EXPECT_EQ(list->model()->index(0, 3).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Money sits in column 1 on the name rows. Rows 1 and 3 hold the tied pair, row 5 Cole and row
    // 7 Diaz, matching the expected place and name cells above.
    QStringList money;
    for (int r = 0; r < left->model()->rowCount(); ++r)
        money << left->model()->index(r, 1).data().toString().trimmed();
    const QString paid = money.join(u'|');
    EXPECT_TRUE(money.value(1).contains(QStringLiteral("40.40"))) << paid.toStdString();
    EXPECT_TRUE(money.value(3).contains(QStringLiteral("40.40"))) << paid.toStdString();
    EXPECT_TRUE(money.value(5).contains(QStringLiteral("20.20"))) << paid.toStdString();
    // An unpaid entry shows no decimal point, which is how the fourth place is told apart.
    EXPECT_FALSE(money.value(7).contains(QStringLiteral("."))) << "fourth is not paid: " << paid.toStdString();
    walk->picture(QStringLiteral("results"));

    // The results listing as PDF, with no printer here: Report, "PDF Report", Preview, then the preview's Save.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("results.pdf"));
    // This preview is saved straight to the fixed results.pdf, and its picture is named
    // results-preview.
    walk->onPreview = [&](report::ReportPreview& preview) {
        saveAndClosePreview(preview, QStringLiteral("results-preview"), file, false); // over "Results Printing"
    };
    bool previewed = false;
    // Results Printing is answered with Preview. previewed records that the dialog came up at all.
    walk->prompts().onModal = [&](QDialog& dialog) {
        if (dialog.windowTitle() == QStringLiteral("Results Printing")) {
            showModal(dialog);
            walk->picture(QStringLiteral("results-printing"), &dialog);
            test::Walk::click(control<QPushButton>(&dialog, QStringLiteral("PreviewBtn")));
            previewed = true;
        }
    };
    // ReportPbtn1 opens ReportMenu, from which the PDF Report entry is chosen.
    test::Walk::click(control<QPushButton>(results, QStringLiteral("ReportPbtn1")));
    auto* menu = control<QMenu>(results, QStringLiteral("ReportMenu"));
    ASSERT_TRUE(menu->isVisible());
    expectNoStrayWindow("Report", {menu});
    ASSERT_TRUE(test::chooseFromMenu(menu, QStringLiteral("PDF Report")));
    EXPECT_TRUE(previewed) << "with no printer the report still previews and saves as PDF; shown: "
                           << walk->prompts().shown.join(u'|').toStdString();
    expectNoStrayWindow("PDF Report");
    EXPECT_TRUE(QFile::exists(file));
    // The text is read only when the file exists.
    const QString text = QFile::exists(file) ? pdfText(file) : QString();
    for (const QString& line : {QStringLiteral("Núñez, José"), QStringLiteral("Young, Al"), QStringLiteral("Adams, Eve"),
                                QStringLiteral("Spring Open"), QStringLiteral("40.40"), QStringLiteral("20.20")})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << " not in:\n" << text.toStdString();


    // Clearing the errors here keeps the listing's errors from failing the best ball's check after
    // its Pay and Purse.
    walk->prompts().errors.clear(); // the listing's own, reported above
    // The best ball paid three places from 90.00: 45.00 / 27.00 / 18.00, the two teams at 72 pooling first and
    // second, (45.00 + 27.00) / 2 = 36.00 each; Cole/Jones third at 74 with 18.00; Diaz/Irwin fourth, unpaid.
    int bestBall = -1;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        if (list->model()->index(r, 0).data().toString().trimmed() == QStringLiteral("Best Ball"))
            bestBall = r;
    ASSERT_GE(bestBall, 0);
    typeCell(1, QStringLiteral("3"), bestBall);
    typeCell(2, QStringLiteral("90"), bestBall);
    expectNoStrayWindow("the best ball's Pay and Purse");
    ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
    // Both columns are read for every row, so names and money stay lined up by row.
    QStringList teams, teamMoney;
    for (int r = 0; r < left->model()->rowCount(); ++r) {
        teams << left->model()->index(r, 0).data().toString().trimmed();
        teamMoney << left->model()->index(r, 1).data().toString().trimmed();
    }
    const QString teamsShown = teams.join(u'|') + QStringLiteral(" / ") + teamMoney.join(u'|');
    walk->picture(QStringLiteral("results-best-ball"));
    const QStringList places = {QStringLiteral("T1  (72)"), QStringLiteral("T1  (72)"), QStringLiteral("3rd  (74)"),
                                QStringLiteral("4th  (75)"), QStringLiteral("5th  (76)"), QStringLiteral("6th  (77)")};
    QStringList placesShown;
    QList<int> placeRows;
    // A place cell has two spaces before its parenthesis, as in "T1  (72)", and name cells do not.
    // This picks out the place rows and records where each one is.
    for (int r = 0; r < teams.size(); ++r)
        if (teams[r].contains(QStringLiteral("  (")))
            placesShown << teams[r], placeRows << r;
    ASSERT_EQ(placesShown, places) << teamsShown.toStdString();
    // Each place's team: its two names under the place, the money on the first name's row.
    const auto team = [&](int place) { return teams.mid(placeRows[place] + 1, 2).join(u'+'); };
    // The two tied teams may come in either order, so they are compared as a set.
    const std::set<QString> tiedFirst = {team(0), team(1)};
    EXPECT_EQ(tiedFirst, (std::set<QString>{QStringLiteral("Young, Al+Adams, Eve"), QStringLiteral("Núñez, José+Baker, Ann")}))
        << teamsShown.toStdString();
    EXPECT_EQ(team(2), QStringLiteral("Cole, Bob+Jones, Ike")) << teamsShown.toStdString();
    // Joins the money cells of a place row and the two rows below it, so the amount is found
    // whichever of the three carries it.
    const auto moneyAt = [&](int place) { return teamMoney.mid(placeRows[place], 3).join(QString()); };
    EXPECT_TRUE(moneyAt(0).contains(QStringLiteral("36.00"))) << teamsShown.toStdString();
    EXPECT_TRUE(moneyAt(1).contains(QStringLiteral("36.00"))) << teamsShown.toStdString();
    EXPECT_TRUE(moneyAt(2).contains(QStringLiteral("18.00"))) << teamsShown.toStdString();
    EXPECT_FALSE(moneyAt(3).contains(QStringLiteral("."))) << "fourth is not paid: " << teamsShown.toStdString();

    test::Walk::click(control<QPushButton>(results, QStringLiteral("Exit_but")));
    expectNoStrayWindow("Back from Results");
}

// The main window's caption follows the screen on top at every change: the tournament (and the game, where its
// name tells it from the tournament) while a screen of the tournament is open, the program alone after the
// editor closes.
TEST_F(TournamentDay, Step09b_TheCaptionFollowsEveryScreen)
{
    test::StepClock clock(QStringLiteral("caption"));
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    // The caption joins the program's name, the tournament's name and its date. The best ball's
    // caption adds " : ", the game's name and its date.
    const QString tournament = QStringLiteral("VYX Pinvale  --  Spring Open -- 6/13/2026");
    const QString bestBall = tournament + QStringLiteral(" : Best Ball -- 6/13/2026");
    const auto caption = [] { return walk->main().windowTitle(); };
    // Clicks a screen's Back button, delivers the pending deferred deletes and lets events settle.
    // The closed screen is then gone before the caption is read.
    const auto back = [](QWidget* screen, const char* name) {
        test::Walk::click(control<QPushButton>(screen, QString::fromLatin1(name)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::Walk::settle();
    };
    EXPECT_EQ(caption(), tournament) << "the editor";

    test::Walk::click(editor->PlayBut);
    auto* players = qobject_cast<players::Tchoofrm*>(walk->openScreen());
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(caption(), tournament) << "Players of the main event, named as its tournament";
    back(players, "ExtBut");
    ASSERT_EQ(walk->openScreen(), editor);
    EXPECT_EQ(caption(), tournament) << "Players -> Back";

    // "Events" opens the list of the tournament's games.
    test::Walk::click(editor->GmBtn1);
    // With Best Ball picked, Players opens on that game, and the caption adds the game's name.
    pick(editor->ED_Gme, QStringLiteral("Best Ball"));
    test::Walk::click(editor->PlayBut);
    players = qobject_cast<players::Tchoofrm*>(walk->openScreen());
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(caption(), bestBall) << "Players of the best ball";
    back(players, "ExtBut");
    ASSERT_EQ(walk->openScreen(), editor);
    EXPECT_EQ(caption(), tournament) << "Players of the best ball -> Back";
    test::Walk::click(editor->GmBtn1);
    // Switching back to the main event means the remaining screens show the tournament's caption
    // alone.
    pick(editor->ED_Gme, QStringLiteral("Spring Open"));

    test::Walk::click(editor->TeeBut);
    auto* sheet = qobject_cast<TTTFrm*>(walk->openScreen());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(caption(), tournament) << "Tee Box";
    back(sheet, "BackBtn");
    EXPECT_EQ(caption(), tournament) << "Tee Box -> Back";

    test::Walk::click(editor->ScrBut);
    auto* scores = qobject_cast<scoring::TScorefrm*>(walk->openScreen());
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(caption(), tournament) << "Score";
    // Results opened from score entry returns to score entry on Back, not to the editor.
    test::Walk::click(control<QPushButton>(scores, QStringLiteral("ResultsBtn")));
    QWidget* results = walk->openScreen();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->objectName(), QStringLiteral("ResultFrm"));
    EXPECT_EQ(caption(), tournament) << "Score -> Results";
    back(results, "Exit_but");
    ASSERT_EQ(walk->openScreen(), scores);
    EXPECT_EQ(caption(), tournament) << "Results -> Back into Score";
    back(scores, "BackBtn");
    ASSERT_EQ(walk->openScreen(), editor);
    EXPECT_EQ(caption(), tournament) << "Score -> Back";

    // Leaving the editor drops the tournament from the caption, which leaves the program's name
    // alone.
    back(editor, "BitBtn1");
    EXPECT_EQ(walk->openScreen(), nullptr);
    EXPECT_EQ(caption(), QStringLiteral("VYX Pinvale")) << "Tournaments -> Back";
    expectNoStrayWindow("the caption's walk");
    // Reopening Tournaments leaves the editor open for the leader board step, which starts from
    // it.
    test::Walk::click(button(QStringLiteral("But1")));
    ASSERT_NE(qobject_cast<TEventFrm*>(walk->openScreen()), nullptr);
    EXPECT_EQ(caption(), tournament) << "Tournaments again";
}

// The leader board started from the main window: its first frame and a later one pictured, then closed.
TEST_F(TournamentDay, Step10_TheLeaderBoardRuns)
{
    test::StepClock clock(QStringLiteral("leader board"));
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    test::Walk::click(editor->BitBtn1); // Back
    ASSERT_EQ(walk->openScreen(), nullptr);
    test::Walk::click(button(QStringLiteral("Button8")));
    board::TLBMFrm* board = nullptr;
    // The board is a top-level window of its own, found among the visible windows instead of as
    // the open screen.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<board::TLBMFrm*>(window); found && found->isVisible())
            board = found;
    ASSERT_NE(board, nullptr);
    expectNoStrayWindow("Leader Board", {board});
    EXPECT_FALSE(button(QStringLiteral("Button8"))->isEnabled()) << "one board at a time";
    // The board starts on the tournament's main event.
    EXPECT_EQ(control<QLineEdit>(board, QStringLiteral("LB_Event"))->text(), QStringLiteral("Spring Open"));
    // Shown messages are cleared so that only the Start click's messages are checked.
    walk->prompts().shown.clear();
    test::Walk::click(control<QPushButton>(board, QStringLiteral("Button4"))); // Start
    EXPECT_TRUE(walk->prompts().shown.isEmpty()) << walk->prompts().shown.join(u'|').toStdString();
    ASSERT_TRUE(board->cycle().timerOn());
    EXPECT_TRUE(control<QLabel>(board, QStringLiteral("NM1_lab"))->text().startsWith(QStringLiteral("Spring Open")));
    EXPECT_EQ(board->grid().page().kind, board::PageKind::Game);
    walk->picture(QStringLiteral("board-frame-1"), board);
    // Forty ticks are driven by hand instead of waiting on the board's timer. Settling afterwards
    // lets the board repaint before the second picture.
    for (int i = 0; i < 40; ++i)
        board->cycle().tick();
    test::Walk::settle();
    walk->picture(QStringLiteral("board-frame-2"), board);
    expectNoStrayWindow("the board running", {board});
    board->close();
    // Any deletion that the close posted is delivered now. That way the board is gone before
    // Button8 is checked to be enabled again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::Walk::settle();
    EXPECT_TRUE(button(QStringLiteral("Button8"))->isEnabled());
    expectNoStrayWindow("closing the board");
}

// Exit, then a new start on the same folder finds the club, the members, the course and the tournament.
TEST_F(TournamentDay, Step11_ExitAndRestartFindEverything)
{
    test::StepClock clock(QStringLiteral("exit and restart"));
    walk->exit();
    // After exit, either no top-level window is left or none of those left counts as stray.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() || walk->strayWindows().isEmpty());
    ASSERT_TRUE(walk->start()) << walk->messages.join(u'\n').toStdString();
    expectNoStrayWindow("the restart");
    EXPECT_EQ(count("PLAYERS"), 12);
    EXPECT_EQ(count("COURSE"), 2);
    // The stored full name keeps its accents through the restart.
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT PNAME FROM PLAYERS WHERE LNAME = ?"), {QStringLiteral("Núñez")})
                  .toString(),
              QStringLiteral("Núñez, José"));
    test::Walk::click(button(QStringLiteral("But1")));
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->ED_event->currentText().endsWith(QStringLiteral(" - Spring Open")))
        << editor->ED_event->currentText().toStdString();
    walk->picture(QStringLiteral("restart"));
    expectNoStrayWindow("Tournaments after the restart");
    // TOURN_NO 0 is the main event's results row and 1 the best ball's. The concatenation gives
    // places, purse and the board's tick as one value, 3/101/1 from step 9.
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT PLACES || '/' || PURSE || '/' || CUSTOMPAY FROM RESULTS "
                                          "WHERE TOURN_NO = 0")).toString(),
              QStringLiteral("3/101/1"))
        << "places paid, purse and the board's tick stay";
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT PLACES || '/' || PURSE FROM RESULTS WHERE TOURN_NO = 1")).toString(),
              QStringLiteral("3/90"))
        << "the best ball's places paid and purse stay";
    // A player's best-ball team number from his first-round SCORES rows. A missing value reads as
    // 0, which the check below rejects.
    const auto bestBallTeam = [](int player) {
        return walk->scalar(QStringLiteral("SELECT MAX(T1_TM) FROM SCORES WHERE PLYERID = ? AND RNDNO = 1"), {player})
            .toInt();
    };
    std::set<int> teamNumbers;
    for (const auto& [captain, partner] : kBestBallTeams) {
        EXPECT_GT(bestBallTeam(captain), 0) << "player " << captain;
        EXPECT_EQ(bestBallTeam(captain), bestBallTeam(partner)) << "players " << captain << " and " << partner;
        teamNumbers.insert(bestBallTeam(captain));
    }
    // Six distinct numbers mean no two pairs were merged into one team.
    EXPECT_EQ(teamNumbers.size(), 6u) << "the best ball's six teams stay";
    for (int player = 1; player <= 12; ++player)
        EXPECT_EQ(walk->scalar(QStringLiteral("SELECT MAX(H_TOT) FROM SCORES WHERE PLYERID = ? AND RNDNO = 1"), {player})
                      .toInt(),
                  72 + overPar(player))
            << "player " << player;
    // The four players moved to the white tees in step 5 are still in course group 2 after the
    // restart.
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT COUNT(DISTINCT PLYERID) FROM SCORES WHERE PLYERID > 0 AND "
                                          "COURSE_GRP = 2")).toInt(),
              4);
}

} // namespace
} // namespace pinvale
