// A league season walked through the real screens as a new league organiser does it: the members, a league of
// eight two-player teams without divisions, a course, the season's schedule made on the first night's tee sheet and
// read from its tab and print-out, two nights from their tournaments to their matches, and the standings. After
// every command no window may be left open but the expected ones. Pictures of the steps go to $PINVALE_SCREENSHOTS
// when it is set.
#include "core/report/ReportPreview.h"
#include "core/shell/Tfacileditfrm.h"
#include "members/membership/TPlayerRev.h"
#include "scoring/entry/EntryGrid.h"
#include "scoring/entry/ScoreEntrySession.h"
#include "scoring/entry/TScorefrm.h"
#include "setup/league/TNLeagFrm.h"
#include "setup/players/Tchoofrm.h"
#include "setup/tournament/CourseGrid.h"
#include "setup/tournament/EditorWidgets.h"
#include "setup/tournament/FormatRows.h"
#include "setup/tournament/TEventFrm.h"
#include "setup/tournament/TNEW_EventFRM.h"
#include "teesheet/TTTFrm.h"
#include "tests/endtoend/WalkSteps.h"
#include "tests/support/UserActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

// Sixteen members, typed in this order; the league's member list offers them in name order.
const char* const kMembers[][3] = {
    {"Pat", "Quinn", "8.1"},  {"Ray", "Adler", "12.4"}, {"Sam", "Brook", "5.5"},  {"Tom", "Croft", "17.0"},
    {"Uli", "Dorn", "9.3"},   {"Vic", "Eames", "20.2"}, {"Walt", "Fox", "3.9"},   {"Xan", "Glenn", "14.6"},
    {"Yves", "Hart", "11.1"}, {"Zed", "Ivers", "6.7"},  {"Abe", "Joss", "16.2"},  {"Ben", "Kerr", "7.4"},
    {"Cy", "Lund", "13.8"},   {"Del", "Marsh", "10.0"}, {"Eli", "Nash", "18.9"},  {"Finn", "Orr", "4.2"}};

// The holes each player is one over par on, by night, team (code order) and position (first, second player).
// With "One per hole" gross player matches a player wins as many holes as his opponent is more often over par.
constexpr int kOver[3][8][2] = {{{0, 3}, {2, 1}, {4, 0}, {1, 2}, {3, 3}, {3, 5}, {0, 4}, {5, 2}},
                                {{1, 1}, {0, 2}, {2, 4}, {3, 0}, {1, 6}, {2, 2}, {4, 1}, {0, 3}},
                                {{2, 0}, {5, 1}, {0, 3}, {1, 4}, {6, 2}, {3, 0}, {2, 5}, {4, 4}}};

// The members (their places in kMembers) in name order: two by two they make the teams, in team code order.
std::vector<int> inNameOrder()
{
    std::vector<int> order(std::size(kMembers));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [](int a, int b) { return std::strcmp(kMembers[a][1], kMembers[b][1]) < 0; });
    return order;
}

// Members are numbered in the order typed, from 1.
int overPar(int night, int player)
{
    const std::vector<int> order = inNameOrder();
    const auto at = std::find(order.begin(), order.end(), player - 1) - order.begin();
    return kOver[night - 1][at / 2][at % 2];
}

// The teams as the schedule names them, team code order: each name with the blank after its comma dropped
// ("Adler,Ray-Brook,Sam").
QStringList scheduleTeams()
{
    const auto name = [](int m) { return QString::fromUtf8(kMembers[m][1]) + u',' + QString::fromUtf8(kMembers[m][0]); };
    const std::vector<int> order = inNameOrder();
    QStringList teams;
    for (std::size_t t = 0; t < order.size(); t += 2)
        teams << name(order[t]) + u'-' + name(order[t + 1]);
    return teams;
}

// The teams as the league tab names them, team code order: the two last names ("Adler/Brook").
QStringList matchTeams()
{
    const std::vector<int> order = inNameOrder();
    QStringList teams;
    for (std::size_t t = 0; t < order.size(); t += 2)
        teams << QString::fromUtf8(kMembers[order[t]][1]) + u'/' + QString::fromUtf8(kMembers[order[t + 1]][1]);
    return teams;
}

// What team `team` wins against `opponent` on night n, gross, one point per hole: each of its players wins the
// holes his opponent of equal position is over par on while he is not.
int holesWon(int night, int team, int opponent)
{
    int won = 0;
    for (int p = 0; p < 2; ++p)
        won += std::max(0, kOver[night - 1][opponent][p] - kOver[night - 1][team][p]);
    return won;
}

// Fourteen rounds: two cycles of seven, in each of which every team meets every other once.
constexpr int kRounds = 14;

class LeagueSeason : public test::WalkSteps
{
protected:
    // The season as the "League Schd." tab shows it: each round's matches as pairs of team codes (lower first).
    static inline std::vector<std::vector<std::pair<int, int>>> schedule;

    // The results of the league night shown in the editor, on their "League" tab.
    static QWidget* openLeagueResults(TEventFrm& editor)
    {
        test::Walk::click(editor.ResBut);
        QWidget* results = walk->openScreen();
        EXPECT_TRUE(results && results->objectName() == QStringLiteral("ResultFrm"));
        if (!results)
            return nullptr;
        expectNoStrayWindow("Results");
        QTabWidget* pages = nullptr;
        int tab = -1;
        for (auto* tabs : results->findChildren<QTabWidget*>())
            for (int t = 0; t < tabs->count(); ++t)
                if (tabs->tabText(t) == QStringLiteral("League") && tabs->isTabVisible(t))
                    pages = tabs, tab = t;
        EXPECT_NE(pages, nullptr) << "a league night's results have a League tab";
        if (!pages)
            return nullptr;
        EXPECT_TRUE(test::openTab(pages, QStringLiteral("League")));
        EXPECT_EQ(pages->currentIndex(), tab);
        expectNoStrayWindow("League");
        return results;
    }
    static QStringList topNodes(const QTreeWidget* tree)
    {
        QStringList texts;
        for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
            texts << tree->topLevelItem(i)->text(0);
        return texts;
    }
    // Exit from the results, then Back from the editor: the night is done.
    static void leaveResultsAndEditor(QWidget* results)
    {
        test::Walk::click(control<QPushButton>(results, QStringLiteral("Exit_but")));
        expectNoStrayWindow("Back from Results");
        auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
        ASSERT_NE(editor, nullptr);
        test::Walk::click(editor->BitBtn1);
        expectNoStrayWindow("Back from Tournaments");
        ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
        EXPECT_EQ(walk->openScreen(), nullptr);
    }

    // Night n's tournament made from the league (see createNight) and its field built from the league's teams.
    // The first night chooses the course and format; later nights find the league's.
    static void fieldTheNight(int night)
    {
        TEventFrm* editor = createNight(night);
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
        // The editor shows the league night: "League Round #" ticked, the league and its round.
        EXPECT_TRUE(editor->LeagueChk->isChecked());
        EXPECT_EQ(editor->LeagueChk->text(), QStringLiteral("League Round #"));
        EXPECT_EQ(editor->ED_League->currentText(), QStringLiteral("Tuesday Pairs"));
        EXPECT_EQ(editor->LeagRndSpin->value(), night);
        EXPECT_EQ(editor->ED_plyrs->value(), 2) << "the league's team size";
        // The title typed in "New Tournament" stays, also once the results have been shown in this run.
        const QString title = QStringLiteral("Tuesday Night %1").arg(night);
        EXPECT_EQ(editor->LB_Event->text(), title);
        // The main event's name, typed over the one it was given.
        typeInto(editor->LB_Gme, title);
        // The course and the format: the better gross ball of the two on each hole.
        for (auto [combo, text] : {std::pair{static_cast<QComboBox*>(editor->courses->course[0][0]), "Meadow"},
                                   std::pair{static_cast<QComboBox*>(editor->formats->Format_R[0]), "1 Ball Gross"}}) {
            if (night > 1) {
                EXPECT_TRUE(combo->currentText().contains(QString::fromLatin1(text))) << combo->currentText().toStdString();
                continue;
            }
            ASSERT_TRUE(test::choose(combo, QString::fromLatin1(text), true));
        }
        expectNoStrayWindow("the course and format");
        walk->picture(QStringLiteral("league-night-%1-editor").arg(night));

        // "Players": the field is the league's sixteen players in their eight teams.
        test::Walk::click(editor->PlayBut);
        auto* players = qobject_cast<players::Tchoofrm*>(walk->openScreen());
        ASSERT_NE(players, nullptr) << "shown: " << walk->prompts().shown.join(u'|').toStdString();
        expectNoStrayWindow("Players");
        EXPECT_EQ(players->session().roster().rowCount(), 16);
        EXPECT_EQ(control<QLabel>(players, QStringLiteral("CntLab"))->text(), QStringLiteral("8")) << "eight teams";
        walk->picture(QStringLiteral("league-night-%1-players").arg(night));
        test::Walk::click(control<QPushButton>(players, QStringLiteral("ExtBut")));
        expectNoStrayWindow("Back from Players");
        ASSERT_EQ(walk->openScreen(), editor);
        ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
        const QDate date = nightDate(night);
        EXPECT_EQ(walk->scalar(QStringLiteral("SELECT LEAGUE || '/' || LEAGRND FROM EVENT WHERE TOURN_NO = 0 AND "
                                              "PLYFLD = ?"), {date}).toString(),
                  QStringLiteral("0/%1").arg(night));
        EXPECT_EQ(walk->scalar(QStringLiteral("SELECT EV_NAME FROM EVENT WHERE TOURN_NO = 0 AND PLYFLD = ?"), {date})
                      .toString(),
                  title);
        EXPECT_EQ(walk->scalar(QStringLiteral("SELECT COUNT(DISTINCT T0_TM) FROM SCORES WHERE PLYERID > 0 AND "
                                              "PLYFLD = ?"), {date}).toInt(),
                  8);
    }
    // The season as `where` shows it, round by round one line per match: each round's matches as pairs of team
    // codes (lower first). Every line names two of the league's teams, every team plays once a night, and in each
    // cycle of seven rounds every team meets each of the seven others exactly once.
    static std::vector<std::vector<std::pair<int, int>>> seasonOf(const std::vector<QStringList>& rounds,
                                                                  const char* where)
    {
        SCOPED_TRACE(where);
        const QStringList teams = scheduleTeams();
        std::vector<std::vector<std::pair<int, int>>> season;
        EXPECT_EQ(int(rounds.size()), kRounds);
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            std::vector<std::pair<int, int>> matches;
            std::set<int> playing;
            for (const QString& line : rounds[r]) {
                const QStringList sides = line.split(QStringLiteral(" VS "));
                const int a = int(teams.indexOf(sides.value(0))), b = int(teams.indexOf(sides.value(1)));
                EXPECT_TRUE(sides.size() == 2 && a >= 0 && b >= 0) << "round " << r + 1 << ": " << line.toStdString();
                EXPECT_TRUE(playing.insert(a).second) << "round " << r + 1 << ": team " << a << " twice";
                EXPECT_TRUE(playing.insert(b).second) << "round " << r + 1 << ": team " << b << " twice";
                matches.emplace_back(std::min(a, b), std::max(a, b));
            }
            EXPECT_EQ(matches.size(), 4u) << "round " << r + 1 << ": one line per match";
            EXPECT_EQ(playing.size(), 8u) << "round " << r + 1 << ": every team plays";
            season.push_back(matches);
        }
        for (std::size_t cycle = 0; cycle < season.size() / 7; ++cycle) {
            std::map<std::pair<int, int>, int> met;
            for (std::size_t r = 7 * cycle; r < 7 * cycle + 7; ++r)
                for (const auto& match : season[r])
                    ++met[match];
            EXPECT_EQ(met.size(), 28u) << "cycle " << cycle + 1 << ": all 28 pairings";
            for (const auto& [match, times] : met)
                EXPECT_EQ(times, 1) << "cycle " << cycle + 1 << ": teams " << match.first << " and " << match.second;
        }
        return season;
    }
    // The printed season: under each "Round n" heading its match lines, as pdftotext reads them.
    static std::vector<QStringList> roundsInPdf(const QString& file)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        std::vector<QStringList> rounds;
        for (const QString& raw : text.split(u'\n')) {
            const QString line = raw.trimmed();
            if (line.startsWith(QStringLiteral("Round ")))
                rounds.emplace_back();
            else if (line.contains(QStringLiteral(" VS ")) && !rounds.empty())
                rounds.back() << line;
        }
        EXPECT_FALSE(rounds.empty()) << text.toStdString();
        return rounds;
    }
    static QDate nightDate(int night) { return QDate(2026, 5, 5).addDays(7 * (night - 1)); }

    // The tee sheet in foursomes: each tee time holds one match of league round n as the schedule showed it.
    static void expectTeedAsRound(TTTFrm& sheet, int round)
    {
        ASSERT_TRUE(test::choose(control<QComboBox>(&sheet, QStringLiteral("XsomeBox")), QStringLiteral("Four")));
        expectNoStrayWindow("foursomes");
        const QStringList teams = scheduleTeams();
        auto* teeTree = control<QTreeWidget>(&sheet, QStringLiteral("TreeView1"));
        std::map<QString, std::vector<int>> atTime;
        for (int i = 0; i < teeTree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = teeTree->topLevelItem(i);
            QStringList names = {item->text(0).section(QStringLiteral(" - "), 1)};
            for (int c = 0; c < item->childCount(); ++c)
                names << item->child(c)->text(0).trimmed();
            const QString team = names.replaceInStrings(QStringLiteral(", "), QStringLiteral(",")).join(u'-');
            atTime[item->text(0).section(QStringLiteral(" - "), 0, 0)].push_back(int(teams.indexOf(team)));
        }
        std::set<std::pair<int, int>> teed;
        for (const auto& [time, sides] : atTime) {
            ASSERT_EQ(sides.size(), 2u) << time.toStdString();
            teed.emplace(std::min(sides[0], sides[1]), std::max(sides[0], sides[1]));
        }
        ASSERT_GE(int(schedule.size()), round);
        const auto& matches = schedule[std::size_t(round - 1)];
        EXPECT_EQ(teed, (std::set<std::pair<int, int>>(matches.begin(), matches.end()))) << "round " << round;
    }

    // Night n's cards typed hole by hole in score entry: each player one over par on his first kOver holes.
    static void typeCards(TEventFrm& editor, int night)
    {
        test::Walk::click(editor.ScrBut);
        auto* scores = qobject_cast<scoring::TScorefrm*>(walk->openScreen());
        ASSERT_NE(scores, nullptr) << "one round: score entry opens at once";
        ASSERT_NE(scores->session(), nullptr);
        expectNoStrayWindow("Score");
        auto* entry = control<scoring::EntryGrid>(scores, QStringLiteral("EntryGrid"));
        ASSERT_EQ(QApplication::focusWidget(), entry) << "score entry opens with the cursor in the card";
        auto* total = control<QLabel>(scores, QStringLiteral("TotLabel"));
        // The card's player (numbered as typed), by the name it shows.
        const auto shownPlayer = [&] {
            for (int m = 0; m < int(std::size(kMembers)); ++m)
                if (entry->shownName()
                    == QString::fromUtf8(kMembers[m][1]) + QStringLiteral(", ") + QString::fromUtf8(kMembers[m][0]))
                    return m + 1;
            return 0;
        };
        std::set<int> typed;
        for (int card = 0; card < 16; ++card) {
            const int player = shownPlayer();
            ASSERT_GT(player, 0) << "card " << card << " shows \"" << entry->shownName().toStdString() << "\"";
            ASSERT_TRUE(typed.insert(player).second) << "card " << card << " shows player " << player << " again";
            QString holes;
            for (int h = 0; h < 18; ++h)
                holes += QString::number(test::kCoursePars[h] + (h < overPar(night, player) ? 1 : 0));
            ASSERT_TRUE(test::typeKeys(entry, holes));
            EXPECT_EQ(total->text(), QStringLiteral("Tot %1").arg(72 + overPar(night, player))) << "player " << player;
            ASSERT_TRUE(test::pressKey(entry, Qt::Key_Down));
        }
        expectNoStrayWindow("the cards");
        walk->picture(QStringLiteral("league-night-%1-scores").arg(night));
        for (int player = 1; player <= 16; ++player)
            EXPECT_EQ(walk->scalar(QStringLiteral("SELECT S.H_TOT FROM SCORES S JOIN EVENT E ON E.PLYFLD = "
                                                  "S.PLYFLD AND E.PLYFLDNO = S.PLYFLDNO AND E.TOURN_NO = 0 WHERE "
                                                  "E.LEAGRND = ? AND S.PLYERID = ? AND S.RNDNO = 1 AND S.NET = 0"),
                                   {night, player})
                          .toInt(),
                      72 + overPar(night, player))
                << "player " << player;
        test::Walk::click(control<QPushButton>(scores, QStringLiteral("BackBtn")));
        expectNoStrayWindow("Back from Score");
    }

    // Leagues, "Tournaments", "Create new Tournament for this League": the new tournament's dialog comes preset to
    // the league and its next round; the editor then takes the course.
    static TEventFrm* createNight(int night, bool typeTitle = true)
    {
        test::Walk::click(button(QStringLiteral("But10")));
        auto* league = qobject_cast<TNLeagFrm*>(walk->openScreen());
        EXPECT_NE(league, nullptr);
        if (!league)
            return nullptr;
        expectNoStrayWindow("Leagues");
        bool asked = false;
        walk->prompts().onModal = [&](QDialog& dialog) {
            if (auto* created = qobject_cast<TNEW_EventFRM*>(&dialog)) {
                asked = true;
                showModal(dialog);
                walk->picture(QStringLiteral("league-night-%1-new").arg(night), &dialog);
                EXPECT_EQ(created->ED_League->currentText(), QStringLiteral("Tuesday Pairs"));
                EXPECT_EQ(created->LeagRndSpin->value(), night);
                const QDate date = nightDate(night);
                EXPECT_TRUE(test::typeDateTime(created->DateEdit, {QString::number(date.month()),
                                                                   QString::number(date.day()),
                                                                   QString::number(date.year())}));
                EXPECT_EQ(created->DateEdit->date(), date);
                if (typeTitle)
                    typeInto(created->ED_Title, QStringLiteral("Tuesday Night %1").arg(night));
                else
                    EXPECT_EQ(created->ED_Title->text(), QStringLiteral("Tuesday Pairs-Rnd-%1").arg(night));
                test::Walk::click(created->OKBtn);
            }
        };
        test::Walk::click(control<QPushButton>(league, QStringLiteral("Button2")));
        auto* menu = control<QMenu>(league, QStringLiteral("TournamentMenu"));
        EXPECT_TRUE(menu && menu->isVisible());
        if (!menu)
            return nullptr;
        expectNoStrayWindow("Tournaments", {menu});
        EXPECT_TRUE(test::chooseFromMenu(menu, QStringLiteral("Create new Tournament for this League")));
        walk->prompts().onModal = nullptr;
        EXPECT_TRUE(asked) << "no new tournament dialog";
        expectNoStrayWindow("Create new Tournament for this League");
        auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
        EXPECT_NE(editor, nullptr);
        return editor;
    }
};

TEST_F(LeagueSeason, Step01_SixteenMembers)
{
    test::StepClock clock(QStringLiteral("sixteen members"));
    ASSERT_TRUE(walk->start()) << walk->messages.join(u'\n').toStdString();
    expectNoStrayWindow("the first start");
    walk->prompts().onModal = [](QDialog& dialog) {
        if (qobject_cast<Tfacileditfrm*>(&dialog)) {
            showModal(dialog);
            typeInto(control<QLineEdit>(&dialog, QStringLiteral("NAME1")), QStringLiteral("Pinvale Golf Club"));
            test::Walk::click(control<QPushButton>(&dialog, QStringLiteral("OKBtn")));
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
    // Eight teams without divisions, whose season the first night's tee sheet creates; two cycles of seven rounds,
    // set by the arrows of their boxes.
    auto* divisions = control<QCheckBox>(league, QStringLiteral("LeagDivs"));
    if (divisions->isChecked())
        test::Walk::click(divisions);
    ASSERT_FALSE(divisions->isChecked());
    auto* teamCount = control<QSpinBox>(league, QStringLiteral("SpinNumTeams"));
    auto* players = control<QSpinBox>(league, QStringLiteral("Spin2"));
    auto* rounds = control<QSpinBox>(league, QStringLiteral("Spin1"));
    for (auto [spin, wanted] : {std::pair{teamCount, 8}, std::pair{players, 2}, std::pair{rounds, kRounds}}) {
        EXPECT_TRUE(test::clickArrowsTo(spin, wanted));
        EXPECT_EQ(spin->value(), wanted) << spin->objectName().toStdString();
    }
    expectNoStrayWindow("the league's structure");

    auto* grid = control<QTableView>(league, QStringLiteral("SG1"));
    auto* members = control<QTableView>(league, QStringLiteral("DBGrid1"));
    ASSERT_EQ(grid->model()->rowCount(), 8);
    ASSERT_EQ(members->model()->rowCount(), 16);
    const QModelIndex firstCell = grid->model()->index(0, 1);
    ASSERT_TRUE(test::clickOn(grid->viewport(), grid->visualRect(firstCell).center()));
    auto* add = control<QPushButton>(league, QStringLiteral("BitBtn1"));
    QStringList inNameOrder;
    for (int r = 0; r < 16; ++r)
        inNameOrder << members->model()->index(r, 0).data().toString();
    for (int member = 0; member < 16; ++member) {
        const QModelIndex top = members->model()->index(0, 0);
        ASSERT_TRUE(test::clickOn(members->viewport(), members->visualRect(top).center()));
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
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT PPT || '/' || DIVISIONS || '/' || NUMTEAMS || '/' || RNDS FROM "
                                          "LEAGUE WHERE NAME = 'Tuesday Pairs'")).toString(),
              QStringLiteral("2/0/8/%1").arg(kRounds));
}

TEST_F(LeagueSeason, Step03_ACourse)
{
    test::StepClock clock(QStringLiteral("course"));
    test::Walk::click(button(QStringLiteral("But3")));
    auto* editor = qobject_cast<TCourseFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr) << "no course yet: the course editor opens";
    expectNoStrayWindow("Courses");
    typeTeeBox(*editor, QStringLiteral("Meadow - Red"), QStringLiteral("70.1"), QStringLiteral("119"), 310, true);
    walk->picture(QStringLiteral("league-course"));
    test::Walk::click(control<QPushButton>(editor, QStringLiteral("SveExtBut")));
    ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
    expectNoStrayWindow("Save & Close");
    EXPECT_EQ(count("COURSE"), 1);
    EXPECT_EQ(walk->openScreen(), nullptr) << "Save & Close goes back to the main window";
}

// The first night: its tournament made from the league, the course chosen, the field taken from the teams.
TEST_F(LeagueSeason, Step04_TheFirstNightsTournament)
{
    test::StepClock clock(QStringLiteral("first night's tournament"));
    fieldTheNight(1);
}


// The tee sheet of the first night in foursomes: "Create League Schedule" makes the season, which the "League
// Schd." tab and its print-out show as two round robins.
TEST_F(LeagueSeason, Step05_TheSeasonsSchedule)
{
    test::StepClock clock(QStringLiteral("league schedule"));
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    test::Walk::click(editor->TeeBut);
    auto* sheet = qobject_cast<TTTFrm*>(walk->openScreen());
    ASSERT_NE(sheet, nullptr) << "shown: " << walk->prompts().shown.join(u'|').toStdString();
    expectNoStrayWindow("Tee Box");
    ASSERT_TRUE(test::choose(control<QComboBox>(sheet, QStringLiteral("XsomeBox")), QStringLiteral("Four")));
    expectNoStrayWindow("foursomes");
    auto* create = control<QPushButton>(sheet, QStringLiteral("MRPS_But"));
    ASSERT_EQ(create->text(), QStringLiteral("Create League Schedule"));
    walk->prompts().questions.clear();
    const QString question =
        test::answerQuestion([&] { ASSERT_TRUE(test::Walk::click(create)); }, QStringLiteral("Yes"));
    EXPECT_TRUE(question.endsWith(QStringLiteral("Create league schedule now?"))) << question.toStdString();
    ASSERT_EQ(walk->prompts().questions.size(), 1);
    ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
    expectNoStrayWindow("Create League Schedule");
    auto* pages = control<QTabWidget>(sheet, QStringLiteral("PageControl1"));
    ASSERT_EQ(pages->tabText(pages->currentIndex()), QStringLiteral("League Schd.")) << "the season just made";
    walk->picture(QStringLiteral("league-schedule"));

    // Each round's heading holds one line per match, "team VS team"; each team is one of the league's eight and
    // plays once a night.
    const QStringList teams = scheduleTeams();
    auto* tree = control<QTreeWidget>(sheet, QStringLiteral("TreeView2"));
    ASSERT_EQ(tree->topLevelItemCount(), kRounds);
    std::vector<QStringList> lines;
    for (int r = 0; r < kRounds; ++r) {
        QTreeWidgetItem* round = tree->topLevelItem(r);
        ASSERT_EQ(round->text(0), QStringLiteral("Round %1").arg(r + 1));
        lines.emplace_back();
        for (int m = 0; m < round->childCount(); ++m)
            lines.back() << round->child(m)->text(0);
    }
    schedule = seasonOf(lines, "the League Schd. tab");
    ASSERT_FALSE(HasFailure());

    // The tab previewed and saved as PDF: the same rounds, line by line.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("season.pdf"));
    int previews = 0;
    walk->onPreview = [&](report::ReportPreview& preview) {
        ++previews;
        saveAndClosePreview(preview, QStringLiteral("league-schedule-preview"), file);
    };
    test::Walk::click(control<QPushButton>(sheet, QStringLiteral("RRPrintBtn")));
    EXPECT_EQ(previews, 1);
    expectNoStrayWindow("Preview/Print");
    ASSERT_TRUE(QFile::exists(file));
    const std::vector<QStringList> printed = roundsInPdf(file);
    EXPECT_EQ(printed, lines);
    EXPECT_EQ(seasonOf(printed, "the PDF"), schedule);

    // Back on Set Up: each tee time holds one of the first round's matches.
    ASSERT_TRUE(test::openTab(pages, pages->tabText(0)));
    expectTeedAsRound(*sheet, 1);
    walk->picture(QStringLiteral("league-night-1-tee-sheet"));
    test::Walk::click(control<QPushButton>(sheet, QStringLiteral("BackBtn")));
    expectNoStrayWindow("Back from the tee sheet");
    EXPECT_EQ(walk->openScreen(), editor);
}

TEST_F(LeagueSeason, Step06_TheFirstNightsCards)
{
    test::StepClock clock(QStringLiteral("first night's cards"));
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    typeCards(*editor, 1);
}

// The first night's matches on the results' "League" tab, AB player matches at one point per hole won, gross:
// Adler 0 v Croft 2 over par gives Adler/Brook 2 holes, Brook 3 v Dorn 1 gives Croft/Dorn 2; Eames 4 v Glenn 1
// gives Glenn/Hart 3, Fox 0 v Hart 2 gives Eames/Fox 2; Ivers 3 v Kerr 3 halves every hole, Joss 3 v Lund 5 gives
// Ivers/Joss 2; Marsh 0 v Orr 5 and Nash 4 v Quinn 2 give Marsh/Nash 5 and Orr/Quinn 2.
TEST_F(LeagueSeason, Step07_TheFirstNightsMatches)
{
    test::StepClock clock(QStringLiteral("first night's matches"));
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    QWidget* results = openLeagueResults(*editor);
    ASSERT_NE(results, nullptr);
    test::Walk::click(control<QRadioButton>(results, QStringLiteral("ABCGross")));
    pick(control<QComboBox>(results, QStringLiteral("CB_ABC")), QStringLiteral("One per hole"));
    expectNoStrayWindow("AB Match Play Points/Hole");
    EXPECT_EQ(topNodes(control<QTreeWidget>(results, QStringLiteral("LeagueTree"))),
              (QStringList{"Adler/Brook(2.0) vs Croft/Dorn(2.0)", "Eames/Fox(2.0) vs Glenn/Hart(3.0)",
                           "Ivers/Joss(2.0) vs Kerr/Lund(0.0)", "Marsh/Nash(5.0) vs Orr/Quinn(2.0)"}));
    walk->picture(QStringLiteral("league-night-1-matches"));
    // Every change of the options has posted already; Post confirms.
    walk->prompts().shown.clear();
    walk->expectMessage(QStringLiteral("League match results for round 1 successfully"));
    test::Walk::click(control<QPushButton>(results, QStringLiteral("PostLeagBtn")));
    EXPECT_EQ(walk->prompts().shown.filter(QStringLiteral("League match results for round 1 successfully")).size(), 1)
        << walk->prompts().shown.join(u'|').toStdString();
    expectNoStrayWindow("Post");
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT SUM(H_1) FROM LGSCORE WHERE LEAGUE = 0 AND PLYERID = -99")).toInt(),
              180);
    leaveResultsAndEditor(results);
}

// The second night: the league's next round, its field, and a tee sheet that tees off round 2's matches.
TEST_F(LeagueSeason, Step08_TheSecondNight)
{
    test::StepClock clock(QStringLiteral("second night"));
    fieldTheNight(2);
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    test::Walk::click(editor->TeeBut);
    auto* sheet = qobject_cast<TTTFrm*>(walk->openScreen());
    ASSERT_NE(sheet, nullptr) << "shown: " << walk->prompts().shown.join(u'|').toStdString();
    expectNoStrayWindow("Tee Box");
    expectTeedAsRound(*sheet, 2);
    walk->picture(QStringLiteral("league-night-2-tee-sheet"));
    test::Walk::click(control<QPushButton>(sheet, QStringLiteral("BackBtn")));
    expectNoStrayWindow("Back from the tee sheet");
    ASSERT_EQ(walk->openScreen(), editor);
    typeCards(*editor, 2);
}

// The second night's matches (round 2 of the round robin: Kerr/Lund v Orr/Quinn, Glenn/Hart v Marsh/Nash,
// Adler/Brook v Ivers/Joss, Croft/Dorn v Eames/Fox), the league's options kept from the first night: Kerr 2 v Orr 0
// gives Orr/Quinn 2, Lund 2 v Quinn 3 gives Kerr/Lund 1; Glenn 3 v Marsh 4 and Hart 0 v Nash 1 give Glenn/Hart
// 1 + 1; Adler 1 v Ivers 1 halves every hole, Brook 1 v Joss 6 gives Adler/Brook 5; Croft 0 v Eames 2 and Dorn 2 v
// Fox 4 give Croft/Dorn 2 + 2. An even round tees off from the end of the field, so the page lists them from
// Orr/Quinn up. The season: night 1 + night 2.
TEST_F(LeagueSeason, Step09_TheSecondNightsMatchesAndTheStandings)
{
    test::StepClock clock(QStringLiteral("second night's matches, standings"));
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    QWidget* results = openLeagueResults(*editor);
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(control<QComboBox>(results, QStringLiteral("CB_ABC"))->currentText(), QStringLiteral("One per hole"));
    EXPECT_TRUE(control<QRadioButton>(results, QStringLiteral("ABCGross"))->isChecked());
    EXPECT_EQ(topNodes(control<QTreeWidget>(results, QStringLiteral("LeagueTree"))),
              (QStringList{"Orr/Quinn(2.0) vs Kerr/Lund(1.0)", "Marsh/Nash(0.0) vs Glenn/Hart(2.0)",
                           "Eames/Fox(0.0) vs Croft/Dorn(4.0)", "Ivers/Joss(0.0) vs Adler/Brook(5.0)"}));
    walk->picture(QStringLiteral("league-night-2-matches"));

    auto* pages = control<QTabWidget>(results, QStringLiteral("PCL"));
    ASSERT_TRUE(test::openTab(pages, pages->tabText(1)));
    ASSERT_EQ(pages->tabText(pages->currentIndex()), QStringLiteral("Season Results"));
    expectNoStrayWindow("Season Results");
    EXPECT_EQ(control<QComboBox>(results, QStringLiteral("StartRnd"))->currentText(), QStringLiteral("1"));
    EXPECT_EQ(control<QComboBox>(results, QStringLiteral("EndRnd"))->currentText(), QStringLiteral("2"));
    EXPECT_EQ(control<QLabel>(results, QStringLiteral("LeagSeasLab"))->text(),
              QStringLiteral("Season Standing (Round 1 thru Round 2)"));
    // Each team: its total, and below it night 1 | night 2. Equal totals in either order.
    auto* season = control<QTreeWidget>(results, QStringLiteral("SeasonTree"));
    QStringList shown;
    for (int i = 0; i < season->topLevelItemCount(); ++i) {
        QTreeWidgetItem* team = season->topLevelItem(i);
        shown << team->text(0) + u' ' + (team->childCount() ? team->child(0)->text(0) : QString());
    }
    walk->picture(QStringLiteral("league-season"));
    const QStringList expected = {"Adler/Brook ... (7.0) 2.0|5.0",  "Croft/Dorn ... (6.0) 2.0|4.0",
                                  "Glenn/Hart ... (5.0) 3.0|2.0",  "Marsh/Nash ... (5.0) 5.0|0.0",
                                  "Orr/Quinn ... (4.0) 2.0|2.0",   "Eames/Fox ... (2.0) 2.0|0.0",
                                  "Ivers/Joss ... (2.0) 2.0|0.0",  "Kerr/Lund ... (1.0) 0.0|1.0"};
    ASSERT_EQ(shown.size(), expected.size()) << shown.join(u'\n').toStdString();
    const auto tiedPairSorted = [](QStringList list) {
        for (int at : {2, 5})
            std::sort(list.begin() + at, list.begin() + at + 2);
        return list;
    };
    EXPECT_EQ(tiedPairSorted(shown), expected) << shown.join(u'\n').toStdString();
    leaveResultsAndEditor(results);
}

// The third night as an organiser in a hurry makes it, the results having been shown in this run: the tournament
// keeps the name the dialog offers, no name is typed for the main event, and the field comes from "Players" alone;
// the tee sheet is never opened. The night still bears its round's name, and its matches, their points and the
// standings are those of the schedule's round 3.
TEST_F(LeagueSeason, Step10_TheThirdNightFromPlayersAlone)
{
    test::StepClock clock(QStringLiteral("third night from Players"));
    TEventFrm* editor = createNight(3, false);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
    const QString night = QStringLiteral("Tuesday Pairs-Rnd-3");
    EXPECT_EQ(editor->LB_Event->text(), night);
    EXPECT_EQ(editor->LB_Gme->text(), night) << "the main event is named as the night";
    walk->prompts().shown.clear();
    test::Walk::click(editor->PlayBut);
    auto* players = qobject_cast<players::Tchoofrm*>(walk->openScreen());
    ASSERT_NE(players, nullptr) << "shown: " << walk->prompts().shown.join(u'|').toStdString();
    expectNoStrayWindow("Players");
    EXPECT_EQ(players->session().roster().rowCount(), 16);
    test::Walk::click(control<QPushButton>(players, QStringLiteral("ExtBut")));
    expectNoStrayWindow("Back from Players");
    ASSERT_EQ(walk->openScreen(), editor) << "shown: " << walk->prompts().shown.join(u'|').toStdString();
    typeCards(*editor, 3);
    ASSERT_EQ(walk->openScreen(), editor) << "shown: " << walk->prompts().shown.join(u'|').toStdString();
    EXPECT_TRUE(walk->prompts().shown.filter(QStringLiteral("Invalid event name")).isEmpty())
        << walk->prompts().shown.join(u'|').toStdString();
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT GM_NAME FROM EVENT WHERE TOURN_NO = 0 AND PLYFLD = ?"),
                           {nightDate(3)}).toString(),
              night);

    // The "League" tab pairs round 3 of the schedule, each match read with the lower team code first.
    QWidget* results = openLeagueResults(*editor);
    ASSERT_NE(results, nullptr);
    const QStringList teams = matchTeams();
    const auto line = [](const QString& a, int pa, const QString& b, int pb) {
        return QStringLiteral("%1(%2.0) vs %3(%4.0)").arg(a).arg(pa).arg(b).arg(pb);
    };
    std::set<QString> expected;
    ASSERT_GE(schedule.size(), 3u);
    for (const auto& [a, b] : schedule[2])
        expected.insert(line(teams[a], holesWon(3, a, b), teams[b], holesWon(3, b, a)));
    std::set<QString> shown;
    const QRegularExpression match(QStringLiteral("^(.+)\\((\\d+)\\.0\\) vs (.+)\\((\\d+)\\.0\\)$"));
    for (const QString& node : topNodes(control<QTreeWidget>(results, QStringLiteral("LeagueTree")))) {
        const QRegularExpressionMatch m = match.match(node);
        ASSERT_TRUE(m.hasMatch()) << node.toStdString();
        const bool swapped = teams.indexOf(m.captured(1)) > teams.indexOf(m.captured(3));
        shown.insert(swapped ? line(m.captured(3), m.captured(4).toInt(), m.captured(1), m.captured(2).toInt())
                             : node);
    }
    EXPECT_EQ(shown, expected);
    walk->picture(QStringLiteral("league-night-3-matches"));

    // Post: round 3 of the season holds what each team won in its match of round 3.
    walk->prompts().shown.clear();
    walk->expectMessage(QStringLiteral("League match results for round 3 successfully"));
    test::Walk::click(control<QPushButton>(results, QStringLiteral("PostLeagBtn")));
    EXPECT_EQ(walk->prompts().shown.filter(QStringLiteral("League match results for round 3 successfully")).size(), 1)
        << walk->prompts().shown.join(u'|').toStdString();
    expectNoStrayWindow("Post");
    std::map<QString, int> wonInRoundThree;
    for (const auto& [a, b] : schedule[2]) {
        wonInRoundThree[teams[a]] = holesWon(3, a, b);
        wonInRoundThree[teams[b]] = holesWon(3, b, a);
    }
    auto* pages = control<QTabWidget>(results, QStringLiteral("PCL"));
    ASSERT_TRUE(test::openTab(pages, pages->tabText(1)));
    expectNoStrayWindow("Season Results");
    EXPECT_EQ(control<QComboBox>(results, QStringLiteral("EndRnd"))->currentText(), QStringLiteral("3"));
    auto* season = control<QTreeWidget>(results, QStringLiteral("SeasonTree"));
    ASSERT_EQ(season->topLevelItemCount(), 8);
    for (int i = 0; i < season->topLevelItemCount(); ++i) {
        QTreeWidgetItem* team = season->topLevelItem(i);
        const QString name = team->text(0).section(QStringLiteral(" ... "), 0, 0);
        ASSERT_EQ(team->childCount(), 1) << name.toStdString();
        EXPECT_EQ(team->child(0)->text(0).section(u'|', 2), QStringLiteral("%1.0").arg(wonInRoundThree[name]))
            << name.toStdString() << ": " << team->child(0)->text(0).toStdString();
    }
    walk->picture(QStringLiteral("league-season-3"));
    test::Walk::click(control<QPushButton>(results, QStringLiteral("Exit_but")));
    expectNoStrayWindow("Back from Results");
    ASSERT_EQ(walk->openScreen(), editor);
}

// A name typed for the night stays when the tee sheet's "Order for League Round #" changes: the tournament's name
// follows the round, the main event keeps the user's.
TEST_F(LeagueSeason, Step11_AnOrderRoundChangeKeepsTheTypedName)
{
    test::StepClock clock(QStringLiteral("order round with a typed name"));
    auto* editor = qobject_cast<TEventFrm*>(walk->openScreen());
    ASSERT_NE(editor, nullptr);
    typeInto(editor->LB_Gme, QStringLiteral("Pairs Night Three"));
    for (int round : {4, 3}) {
        test::Walk::click(editor->TeeBut);
        auto* sheet = qobject_cast<TTTFrm*>(walk->openScreen());
        ASSERT_NE(sheet, nullptr) << "shown: " << walk->prompts().shown.join(u'|').toStdString();
        expectNoStrayWindow("Tee Box");
        pick(control<QComboBox>(sheet, QStringLiteral("SpinL")), QString::number(round));
        expectNoStrayWindow("Order for League Round #");
        expectTeedAsRound(*sheet, round);
        test::Walk::click(control<QPushButton>(sheet, QStringLiteral("BackBtn")));
        expectNoStrayWindow("Back from the tee sheet");
        ASSERT_EQ(walk->openScreen(), editor);
        EXPECT_EQ(editor->LB_Event->text(), QStringLiteral("Tuesday Pairs-Rnd-%1").arg(round));
        EXPECT_EQ(editor->LB_Gme->text(), QStringLiteral("Pairs Night Three")) << "after round " << round;
    }
    test::Walk::click(editor->BitBtn1);
    expectNoStrayWindow("Back from Tournaments");
    ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
    EXPECT_EQ(walk->openScreen(), nullptr);
    EXPECT_EQ(walk->scalar(QStringLiteral("SELECT GM_NAME || '/' || LEAGRND FROM EVENT WHERE TOURN_NO = 0 AND "
                                          "PLYFLD = ?"), {nightDate(3)}).toString(),
              QStringLiteral("Pairs Night Three/3"));
}

} // namespace
} // namespace pinvale
