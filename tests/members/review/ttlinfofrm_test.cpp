// The handicap review opened offscreen over a test database, its questions answered by the prompt seam.
#include "core/report/ReportPrinting.h"
#include "members/membership/MembershipArea.h"
#include "members/membership/TPlayerRev.h"
#include "members/review/HandicapReviewArea.h"
#include "members/review/HdcpListModel.h"
#include "members/review/TTLInfoFrm.h"
#include "tests/members/GridScaling.h"
#include "tests/members/MemberRows.h"
#include "tests/members/review/HdcpRows.h"
#include "tests/support/ScreenHarness.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace pinvale {
namespace {

using namespace test;

// Id of the third member, Cy. kAnn and kBob come from the shared test headers.
constexpr int kCy = 14;

// Each test gets a new harness and database. Ann, Bob and Cy are seeded, Ann is given a stored
// index of 14.2, and three leagues are added. Only Tuesday Men (id 0) sets KEEP_LAST and the
// throw-out counts.
class HandicapReviewScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        addPlayer(harness.database(), kAnn, QStringLiteral("Member"), QStringLiteral("Ann"), QStringLiteral("F"));
        addPlayer(harness.database(), kBob, QStringLiteral("Golfer"), QStringLiteral("Bob"), QStringLiteral("M"));
        addPlayer(harness.database(), kCy, QStringLiteral("Adams"), QStringLiteral("Cy"), QStringLiteral("M"),
                  nullInt());
        // Ann's stored HDCP is what the UsgaIndex label shows and what insproc passes to the
        // procedure.
        run(harness.database(), QStringLiteral("UPDATE PLAYERS SET HDCP = 14.2 WHERE ID = ?"), {kAnn});
        // KEEP_LAST 10 is why Tuesday Men shows "10" and lists ten rows even when Ann has twelve
        // postings there.
        run(harness.database(), QStringLiteral("INSERT INTO LEAGUE (ID, NAME, KEEP_LAST, HI_THROW, LO_THROW, MFORMAT) "
                                               "VALUES (0, 'Tuesday Men', 10, 4, 1, 0)"));
        run(harness.database(), QStringLiteral("INSERT INTO LEAGUE (ID, NAME, MFORMAT) VALUES (1, 'Open Twilight', 1)"));
        run(harness.database(), QStringLiteral("INSERT INTO LEAGUE (ID, NAME, MFORMAT) VALUES (2, 'Seniors', 0)"));
        // Commits the seeded rows so the screen's own reads see them.
        harness.dm().commitRetaining();
    }

    // The member switch must be set before the screen opens, because the screen reads it on
    // opening. processEvents lets queued work finish before the test reads any control.
    TTLInfoFrm& open(int member = kAnn)
    {
        harness.switches.HandicapReviewMember = member;
        TTLInfoFrm& screen = harness.open<TTLInfoFrm>();
        QApplication::processEvents();
        return screen;
    }
    // Postings one day apart back from kDay (or `step` days apart).
    void addHistory(int count, int league = -1, int step = 1, int pid = kAnn)
    {
        for (int i = 0; i < count; ++i) {
            HdcpRowSpec r;
            r.plyerid = pid;
            // Dates step back from kDay by `step` days for each posting, so 30 postings at 24 days
            // span about two years.
            r.plyfld = kDay.addDays(-i * step);
            // League -1 is the tournament list, which the screen selects first as "Tournament".
            r.league = league;
            // Gives varied, non-monotonic differentials. For example, i = 0 gives 3.0, i = 1 gives
            // 10.1 and i = 3 gives 3 + 21 % 19 + 0.3 = 5.3, so a list ordered by differential
            // differs from one ordered by date.
            r.differential = 3.0 + (i * 7) % 19 + 0.1 * (i % 4);
            addHdcpRow(harness.database(), r);
        }
        // Commits so that a screen opened afterwards sees the new rows.
        harness.dm().commitRetaining();
    }
    QString text(const char* label) { return harness.control<QLabel>(QString::fromLatin1(label))->text(); }
    QPushButton* button(const char* name) { return harness.control<QPushButton>(QString::fromLatin1(name)); }
    // Finds an action in RemoveMenu by its exact caption. If none matches, it records a non-fatal
    // failure and returns nullptr.
    QAction* removeCommand(const QString& caption)
    {
        for (QAction* action : harness.control<QMenu>(QStringLiteral("RemoveMenu"))->actions())
            if (action->text() == caption)
                return action;
        ADD_FAILURE() << "no command " << caption.toStdString();
        return nullptr;
    }
    // Clears the box with select-all and Backspace, then types key by key, so the screen gets real
    // key events instead of a setText call.
    void type(const char* box, const QString& typed)
    {
        QLineEdit* edit = harness.control<QLineEdit>(QString::fromLatin1(box));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
    }
    void typeScore(const QString& course, const QString& rating, const QString& slope, const QString& adjusted)
    {
        type("CourseEdit", course);
        type("RatingEdit", rating);
        type("SlopeEdit", slope);
        type("AdjustedEdit", adjusted);
    }
    // Looks up the league's index in ED_League by name and hands it straight to the screen's
    // chooseLeague.
    void chooseLeague(TTLInfoFrm& screen, const QString& name)
    {
        screen.chooseLeague(harness.control<QComboBox>(QStringLiteral("ED_League"))->findText(name));
    }
    // Appends `where` to a COUNT over HDCP with `values` bound in order; "1 = 1" counts every row.
    int count(const QString& where, const QVariantList& values = {})
    {
        return harness.database().scalar(QStringLiteral("SELECT COUNT(*) FROM HDCP WHERE ") + where, values).toInt();
    }
    // Computes the expected index by running INSPROC directly with the player, the league and the
    // stored HDCP. When the player has no HDCP, a typed null double is bound. Returns nullopt when
    // DEX comes back null.
    std::optional<double> insproc(int pid, int league)
    {
        const QVariant stored = harness.database().scalar(QStringLiteral("SELECT HDCP FROM PLAYERS WHERE ID = ?"),
                                                          {pid});
        const QVariant dex = row(harness.database(), QStringLiteral("EXECUTE PROCEDURE INSPROC(?, ?, ?)"),
                                 {pid, league, stored.isNull() ? QVariant(QMetaType::fromType<double>()) : stored})
                                 .value(QStringLiteral("DEX"));
        return dex.isNull() ? std::nullopt : std::optional<double>(dex.toDouble());
    }

    // Owns the database, the data module, the host window, the switches and the recorded prompts
    // for one test.
    ScreenHarness harness;
};

// A large window gives the postings large headings over its large rows, not small ones.
TEST(HandicapReviewGrid, HeadingsScaleWithTheCellsAt1600x1000And1024x768)
{
    // Checks DBGrid1's headings against its cells at both window sizes named in the test.
    test::expectGridHeadingsScaleWithCells<TTLInfoFrm>(QStringLiteral("DBGrid1"));
}

TEST_F(HandicapReviewScreen, LookingLeavesTheHistoryAsItWasAndShowsTheProceduresIndex)
{
    addHistory(30, -1, 24);                          // two years of tournament postings
    addHistory(12, 0, 3);                            // and a league list
    addHistory(25, -1, 20, kBob);
    run(harness.database(), QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, NET) VALUES (0, ?, 0)"), {kAnn});
    harness.dm().commitRetaining();
    // This snapshot is taken before the screen opens, so any write made by opening, switching or
    // refreshing shows up in the comparison.
    const auto before = allHdcpRows(harness.database());

    TTLInfoFrm& screen = open();
    EXPECT_EQ(text("PlayerLab"), QStringLiteral("Member, Ann"));
    EXPECT_EQ(text("UsgaIndex"), QStringLiteral("14.2"));
    EXPECT_EQ(harness.control<QComboBox>(QStringLiteral("ED_League"))->currentText(), QStringLiteral("Tournament"));
    // The row count for the tournament list as first shown, before any switching; it is checked
    // against the database below.
    const int listed = screen.list().rowCount();
    chooseLeague(screen, QStringLiteral("Tuesday Men"));
    EXPECT_EQ(text("KeepLast"), QStringLiteral("10"));
    // Twelve postings in Tuesday Men, cut to that league's KEEP_LAST of 10.
    EXPECT_EQ(screen.list().rowCount(), 10);
    screen.choosePlayer(harness.control<QComboBox>(QStringLiteral("PlayerList"))->findText(QStringLiteral("Member, Ann")));
    chooseLeague(screen, QStringLiteral("Tournament"));
    screen.choosePlayer(harness.control<QComboBox>(QStringLiteral("PlayerList"))->findText(QStringLiteral("Golfer, Bob")));
    screen.refresh();
    EXPECT_EQ(allHdcpRows(harness.database()), before) << "opening, switching and refreshing change nothing";

    screen.choosePlayer(harness.control<QComboBox>(QStringLiteral("PlayerList"))->findText(QStringLiteral("Member, Ann")));
    const QString shown = text("TLIndex");
    EXPECT_EQ(shown, indexText(insproc(kAnn, -1))); // the procedure run for real (and tidying) after looking
    // The screen shows exactly Ann's tournament rows left unhidden. Fewer than her 30 shows that
    // some were hidden.
    EXPECT_EQ(listed, count(QStringLiteral("PLYERID = ? AND LEAGUE = -1 AND HIDEIT IS NULL"), {kAnn}));
    EXPECT_LT(listed, 30);
}

TEST_F(HandicapReviewScreen, PlayerListsFollowTheLeague)
{
    addHistory(5, -1);
    // This LGSCORE row puts Bob, and only Bob, on the Tuesday Men roster.
    run(harness.database(), QStringLiteral("INSERT INTO LGSCORE (LEAGUE, PLYERID, NET) VALUES (0, ?, 0)"), {kBob});
    harness.dm().commitRetaining();
    TTLInfoFrm& screen = open();
    auto* players = harness.control<QComboBox>(QStringLiteral("PlayerList"));
    // Cy is counted too, so the tournament list includes all three seeded players.
    EXPECT_EQ(players->count(), 3) << "every active member for the tournament list";

    chooseLeague(screen, QStringLiteral("Seniors"));
    // Seniors has no LGSCORE rows, so the label, the index and the list are all empty.
    EXPECT_EQ(text("PlayerLab"), QStringLiteral("No Players in League"));
    EXPECT_EQ(text("TLIndex"), QString());
    EXPECT_EQ(screen.list().rowCount(), 0);

    chooseLeague(screen, QStringLiteral("Open Twilight"));
    // Open Twilight lists all three players, as the tournament list does.
    EXPECT_EQ(players->count(), 3);
    chooseLeague(screen, QStringLiteral("Tuesday Men"));
    EXPECT_EQ(text("PlayerLab"), QStringLiteral("Golfer, Bob")) << "the roster lacks the member: its first member";
    EXPECT_EQ(screen.plyerid(), kBob);
    EXPECT_TRUE(button("PostBut")->isHidden()) << "no postings";
    EXPECT_FALSE(removeCommand(QStringLiteral("Remove Selected Player Score"))->isEnabled());
}

TEST_F(HandicapReviewScreen, ScoresArePostedByHandCorrectedAndRefused)
{
    TTLInfoFrm& screen = open();
    EXPECT_TRUE(button("PostBut")->isHidden());
    button("AddBut")->click();
    EXPECT_EQ(button("PostBut")->text(), QStringLiteral("Post/Exit"));
    EXPECT_TRUE(button("PostAddBut")->isVisible());

    // "70,5" uses a comma, so the rating is refused and nothing is written.
    typeScore(QStringLiteral("Far Hills"), QStringLiteral("70,5"), QStringLiteral("130"), QStringLiteral("72"));
    button("PostBut")->click();
    EXPECT_EQ(harness.prompts().shown.value(0), QStringLiteral("Invalid course rating!"));
    EXPECT_EQ(count(QStringLiteral("1 = 1")), 0);

    // Two scores at one course in a row, then the last with the post button.
    type("RatingEdit", QStringLiteral("70.5"));
    // Post-and-add keeps the course, rating and slope for the next score and clears only the
    // adjusted score.
    button("PostAddBut")->click();
    EXPECT_EQ(harness.control<QLineEdit>(QStringLiteral("CourseEdit"))->text(), QStringLiteral("Far Hills"));
    EXPECT_EQ(harness.control<QLineEdit>(QStringLiteral("AdjustedEdit"))->text(), QString());
    type("AdjustedEdit", QStringLiteral("80"));
    button("PostBut")->click();
    // Both hand-posted scores are stored with RNDNO 0 and PLYFLDNO 100 and then 101.
    EXPECT_EQ(count(QStringLiteral("PLYERID = ? AND RNDNO = 0 AND PLYFLDNO IN (100, 101)"), {kAnn}), 2);
    EXPECT_EQ(button("PostBut")->text(), QStringLiteral("Re-Post"));
    EXPECT_TRUE(button("PostAddBut")->isHidden());
    EXPECT_EQ(screen.list().rowCount(), 2);
    EXPECT_EQ(text("TLIndex"), indexText(insproc(kAnn, -1)));

    // Re-post the selected row (the 80 just posted): only it changes.
    type("AdjustedEdit", QStringLiteral("84"));
    button("PostBut")->click();
    // Still two rows, so a re-post updates the selected row and does not insert a new one.
    EXPECT_EQ(count(QStringLiteral("1 = 1")), 2);
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT ADJ_SCORE FROM HDCP WHERE PLYFLDNO = 101")).toInt(), 84);
    EXPECT_EQ(harness.database().scalar(QStringLiteral("SELECT ADJ_SCORE FROM HDCP WHERE PLYFLDNO = 100")).toInt(), 72);

    // Half a score typed is refused, not dropped.
    button("AddBut")->click();
    // Only the course is typed, and the refusal keeps it in the box.
    type("CourseEdit", QStringLiteral("Near Dunes"));
    button("PostBut")->click();
    EXPECT_EQ(harness.prompts().shown.last(), QStringLiteral("Invalid adjusted score!"));
    EXPECT_EQ(harness.control<QLineEdit>(QStringLiteral("CourseEdit"))->text(), QStringLiteral("Near Dunes"));
}

TEST_F(HandicapReviewScreen, RemovalsAskWhereTheCaptionsSaySo)
{
    // Eight rows: for each of Ann and Bob, in the tournament list and in Tuesday Men, event 1 with
    // differential 4.0 and event 2 with 6.0.
    for (int pid : {kAnn, kBob})
        for (int league : {-1, 0}) {
            addHdcpRow(harness.database(), HdcpRowSpec{pid, kDay, 1, 1, league, 4.0});
            addHdcpRow(harness.database(), HdcpRowSpec{pid, kDay, 2, 1, league, 6.0});
        }
    harness.dm().commitRetaining();
    TTLInfoFrm& screen = open();
    ASSERT_EQ(screen.list().rowCount(), 2);
    ASSERT_EQ(screen.list().posting(0).key.plyfldno, 1); // the lowest differential is selected

    // No question is asked. Ann's event-1 round goes from both lists, and Bob's copies stay.
    removeCommand(QStringLiteral("Remove Selected Player Score"))->trigger();
    EXPECT_TRUE(harness.prompts().questions.isEmpty());
    EXPECT_EQ(count(QStringLiteral("PLYERID = ? AND PLYFLDNO = 1"), {kAnn}), 0) << "both copies of the league round";
    EXPECT_EQ(count(QStringLiteral("PLYERID = ? AND PLYFLDNO = 1"), {kBob}), 2);

    // Queues a Yes for the one question this removal asks.
    harness.prompts().answers = {true};
    removeCommand(QStringLiteral("Remove All Scores for All Players for Selected Round's Event"))->trigger();
    EXPECT_EQ(harness.prompts().questions.value(0),
              QStringLiteral("Delete all scores of all players for the event of 3/15/2025 #2?"));
    EXPECT_EQ(count(QStringLiteral("PLYFLDNO = 2")), 0);
    // The two rows left are Bob's event-1 rows.
    EXPECT_EQ(count(QStringLiteral("1 = 1")), 2) << "Bob's rows of the other event stay";

    addHdcpRow(harness.database(), HdcpRowSpec{kAnn, kDay, 3, 1, 0, 5.0});
    // The first removal is answered No and the second Yes.
    harness.prompts().answers = {false, true};
    removeCommand(QStringLiteral("Remove All Scores for Player"))->trigger();
    EXPECT_EQ(count(QStringLiteral("PLYERID = ?"), {kAnn}), 1) << "No keeps them";
    removeCommand(QStringLiteral("Remove All Scores for Player"))->trigger();
    EXPECT_EQ(harness.prompts().questions.last(), QStringLiteral("Delete all score for player?"));
    EXPECT_EQ(count(QStringLiteral("PLYERID = ?"), {kAnn}), 0);
    EXPECT_EQ(count(QStringLiteral("PLYERID = ?"), {kBob}), 2);
}

TEST_F(HandicapReviewScreen, ADatabaseErrorIsShownAndTheScreenGoesOn)
{
    addHistory(4);
    // The trigger refuses every insert and delete on HDCP, so both posting and removal fail inside
    // the database.
    run(harness.database(), QStringLiteral("CREATE EXCEPTION TEST_REFUSED 'postings refused'"));
    run(harness.database(), QStringLiteral("CREATE TRIGGER TEST_REFUSE FOR HDCP BEFORE INSERT OR DELETE AS "
                                           "BEGIN EXCEPTION TEST_REFUSED; END"));
    harness.dm().commitRetaining();
    TTLInfoFrm& screen = open();
    button("AddBut")->click();
    typeScore(QStringLiteral("Far Hills"), QStringLiteral("70.5"), QStringLiteral("130"), QStringLiteral("72"));
    button("PostBut")->click();
    // Exactly one error is reported for the failed post.
    ASSERT_EQ(harness.prompts().errors.size(), 1);
    EXPECT_TRUE(harness.prompts().errors.front().contains(QStringLiteral("postings refused")));
    removeCommand(QStringLiteral("Remove Selected Player Score"))->trigger();
    // The removal fails too, adding a second error, and all four rows remain.
    EXPECT_EQ(harness.prompts().errors.size(), 2);
    EXPECT_EQ(count(QStringLiteral("1 = 1")), 4);
    screen.refresh();
    EXPECT_EQ(screen.list().rowCount(), 4) << "the list still reads";
    // A refresh only reads, so it adds no error.
    EXPECT_EQ(harness.prompts().errors.size(), 2);
}

// A printer that keeps what it was sent.
class RecordingPrinter : public report::PrintTarget
{
public:
    QString printerName() const override { return QStringLiteral("Pro Shop"); }
    int copyCount() const override { return copies; }
    void setCopyCount(int n) override { copies = n; }
    // Keeps a copy of each page model sent and always reports success; the error out-parameter is
    // never written.
    bool print(const report::PageModel& pages, QString*) override
    {
        jobs.push_back(pages);
        return true;
    }
    int copies = 1;
    std::vector<report::PageModel> jobs;
};

// The printer is installed only for the click and cleared before it goes out of scope. Two copies
// give two recorded jobs, so the screen sends the list once for each copy.
TEST_F(HandicapReviewScreen, PrintSendsTheListOncePerPrinterCopyWithoutAPreview)
{
    addHistory(3);
    TTLInfoFrm& screen = open();
    RecordingPrinter printer;
    printer.copies = 2;
    report::setCurrentPrinter(&printer);
    button("PrintBut")->click();
    report::setCurrentPrinter(nullptr);
    ASSERT_EQ(printer.jobs.size(), 2u);
    const report::Page& page = printer.jobs.front().pages.front();
    EXPECT_EQ(page.findItem(QStringLiteral("PlayerName"))->text, QStringLiteral("Member, Ann"));
    EXPECT_EQ(page.findItem(QStringLiteral("ListIndex"))->text,
              QStringLiteral("Tournament HDCP Index....") + indexText(insproc(kAnn, -1)));
    EXPECT_EQ(page.itemsNamed(QStringLiteral("DIFFERENTIAL")).size(), 3u);
    EXPECT_EQ(screen.list().rowCount(), 3);
    EXPECT_TRUE(harness.prompts().errors.isEmpty());
}

// The membership screen is set to Bob, and its TLBut opens the review through the registered area.
TEST_F(HandicapReviewScreen, TournInfoOpensTheReviewOnTheMembershipScreensMember)
{
    addHistory(15);
    registerHandicapReviewArea();
    TPlayerRev& members = harness.open<TPlayerRev>();
    members.reloadList(kBob);
    button("TLBut")->click();
    // Registers the handicap review area again with an empty entry once the review is open.
    registerArea(Area::HandicapReview, {});
    auto* review = harness.host().findChild<TTLInfoFrm*>();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->plyerid(), kBob);
    // The review clears the member switch once it has read it.
    EXPECT_FALSE(harness.switches.HandicapReviewMember.has_value());
    review->choosePlayer(harness.control<QComboBox>(QStringLiteral("PlayerList"))->findText(QStringLiteral("Member, Ann")));
    EXPECT_EQ(review->list().rowCount(), 15);
    review->raise();
    QApplication::processEvents();
    // Saves a screenshot of the raised review.
    harness.savePng(QStringLiteral("handicap-review"));
}

} // namespace
} // namespace pinvale
