// A league season walked through the real screens as a new league organiser does it: the members, a league of
// eight two-player teams. After every command no window may be left open but the expected ones. Pictures of the
// steps go to $PINVALE_SCREENSHOTS when it is set.
#include "core/shell/Tfacileditfrm.h"
#include "members/TPlayerRev.h"
#include "setup/league/TNLeagFrm.h"
#include "tests/endtoend/WalkSteps.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QTableView>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// Sixteen members, typed in this order; the league's member list offers them in name order.
const char* const kMembers[][3] = {
    {"Pat", "Quinn", "8.1"},  {"Ray", "Adler", "12.4"}, {"Sam", "Brook", "5.5"},  {"Tom", "Croft", "17.0"},
    {"Uli", "Dorn", "9.3"},   {"Vic", "Eames", "20.2"}, {"Walt", "Fox", "3.9"},   {"Xan", "Glenn", "14.6"},
    {"Yves", "Hart", "11.1"}, {"Zed", "Ivers", "6.7"},  {"Abe", "Joss", "16.2"},  {"Ben", "Kerr", "7.4"},
    {"Cy", "Lund", "13.8"},   {"Del", "Marsh", "10.0"}, {"Eli", "Nash", "18.9"},  {"Finn", "Orr", "4.2"}};

class LeagueSeason : public test::WalkSteps
{
};

TEST_F(LeagueSeason, Step01_SixteenMembers)
{
    test::StepClock clock(QStringLiteral("sixteen members"));
    ASSERT_TRUE(walk->start()) << walk->messages.join(u'\n').toStdString();
    expectNoStrayWindow("the first start");
    walk->prompts().onModal = [](QDialog& dialog) {
        if (qobject_cast<Tfacileditfrm*>(&dialog)) {
            typeInto(control<QLineEdit>(&dialog, QStringLiteral("NAME1")), QStringLiteral("Pinvale Golf Club"));
            control<QPushButton>(&dialog, QStringLiteral("OKBtn"))->click();
        }
    };
    test::Walk::click(button(QStringLiteral("But2")));
    QWidget* screen = walk->openScreen();
    ASSERT_NE(qobject_cast<TPlayerRev*>(screen), nullptr);
    expectNoStrayWindow("Membership");
    test::Walk::click(control<QPushButton>(screen, QStringLiteral("AddBut")));
    auto* first = control<QLineEdit>(screen, QStringLiteral("FNameEdit"));
    for (const auto& m : kMembers) {
        ASSERT_EQ(QApplication::focusWidget(), first) << m[1];
        for (const char* text : m)
            typeAndEnter(QString::fromUtf8(text));
        for (int box = 0; box < 6 && QApplication::focusWidget() != first; ++box)
            typeAndEnter({});
    }
    test::Walk::click(control<QPushButton>(screen, QStringLiteral("SaveBut")));
    expectNoStrayWindow("Finish");
    walk->picture(QStringLiteral("league-members"));
    EXPECT_EQ(count("PLAYERS"), 16);
    test::Walk::click(control<QPushButton>(screen, QStringLiteral("ClseBut")));
    expectNoStrayWindow("Back");
}

// "Leagues": a league named by keyboard, eight teams of two by the arrows, each member put in his team's row from
// the member list (always its first name: the teams are the members in name order, two by two).
TEST_F(LeagueSeason, Step02_EightTeamsOfTwo)
{
    test::StepClock clock(QStringLiteral("league of eight teams"));
    test::Walk::click(button(QStringLiteral("But10")));
    auto* league = qobject_cast<TNLeagFrm*>(walk->openScreen());
    ASSERT_NE(league, nullptr);
    expectNoStrayWindow("Leagues");
    typeInto(control<QLineEdit>(league, QStringLiteral("LB_LEAG")), QStringLiteral("Tuesday Pairs"));
    // One group of eight: no divisions.
    auto* divisions = control<QCheckBox>(league, QStringLiteral("LeagDivs"));
    if (divisions->isChecked())
        test::Walk::click(divisions);
    ASSERT_FALSE(divisions->isChecked());
    auto* players = control<QSpinBox>(league, QStringLiteral("Spin2"));
    auto* teams = control<QSpinBox>(league, QStringLiteral("SpinNumTeams"));
    for (auto [spin, wanted] : {std::pair{players, 2}, std::pair{teams, 8}}) {
        spin->setFocus();
        for (int press = 0; press < 8 && spin->value() < wanted; ++press)
            QTest::keyClick(spin, Qt::Key_Up);
        test::Walk::settle();
        EXPECT_EQ(spin->value(), wanted) << spin->objectName().toStdString();
    }
    expectNoStrayWindow("the league's structure");

    auto* grid = control<QTableView>(league, QStringLiteral("SG1"));
    auto* members = control<QTableView>(league, QStringLiteral("DBGrid1"));
    ASSERT_EQ(grid->model()->rowCount(), 8);
    ASSERT_EQ(members->model()->rowCount(), 16);
    const QModelIndex firstCell = grid->model()->index(0, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(firstCell).center());
    test::Walk::settle();
    auto* add = control<QPushButton>(league, QStringLiteral("BitBtn1"));
    QStringList inNameOrder;
    for (int r = 0; r < 16; ++r)
        inNameOrder << members->model()->index(r, 0).data().toString();
    for (int member = 0; member < 16; ++member) {
        const QModelIndex top = members->model()->index(0, 0);
        QTest::mouseClick(members->viewport(), Qt::LeftButton, {}, members->visualRect(top).center());
        test::Walk::settle();
        ASSERT_TRUE(add->isEnabled()) << "member " << member;
        test::Walk::click(add);
        expectNoStrayWindow("Add");
    }
    walk->picture(QStringLiteral("league-teams"));
    EXPECT_EQ(members->model()->rowCount(), 0);
    for (int team = 0; team < 8; ++team)
        EXPECT_EQ((QStringList{grid->model()->index(team, 1).data().toString(),
                               grid->model()->index(team, 2).data().toString()}),
                  inNameOrder.mid(2 * team, 2))
            << "team " << team + 1;
    test::Walk::click(control<QPushButton>(league, QStringLiteral("BitBtn5"))); // Back
    expectNoStrayWindow("Back from Leagues");
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT PPT FROM LEAGUE WHERE NAME = 'Tuesday Pairs'")).toInt(), 2);
}

} // namespace
} // namespace pinvale
