// A two-round club championship whose first round is played and posted: Ann Walker withdraws after round 1. The
// chair takes her off round 2 on the Players screen ("Withdraw from round 2 on"): round 2's tee sheet keeps her
// place empty and everyone else's time, its cards and its score entry do without her, round 1's cards and postings
// stay. "Put back into round 2" undoes it.
#include "core/database/RowModel.h"
#include "core/report/ReportPreview.h"
#include "scoring/entry/ScoreEntrySession.h"
#include "scoring/entry/TScorefrm.h"
#include "setup/players/RosterPanel.h"
#include "setup/players/Tchoofrm.h"
#include "setup/tournament/TEventFrm.h"
#include "teesheet/TTTFrm.h"
#include "tests/endtoend/WalkSteps.h"
#include "tests/setup/players/ChampionshipField.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <map>
#include <set>

namespace pinvale {
namespace {

QString printedText(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class Championship : public test::WalkSteps
{
protected:
    static void SetUpTestSuite()
    {
        walk = new test::Walk([](test::TestDatabase& db) { ASSERT_TRUE(test::buildChampionship(db)); });
        failedBefore = false;
    }

    static TEventFrm* editor()
    {
        auto* shown = qobject_cast<TEventFrm*>(walk->openScreen());
        EXPECT_NE(shown, nullptr) << "the tournament editor is shown";
        return shown;
    }

    // "Tee Box" > "Round 2": the round's pairing tree, slot by slot as "time - name".
    static TTTFrm* openTeeSheet(int round)
    {
        TEventFrm* tournament = editor();
        if (!tournament)
            return nullptr;
        // The tee menu is the tournament's child named "teepop"; its entry is picked by the text
        // "Round n", so the round must exist or chooseFromMenu fails.
        test::Walk::click(tournament->TeeBut);
        auto* menu = control<QMenu>(tournament, QStringLiteral("teepop"));
        EXPECT_TRUE(test::chooseFromMenu(menu, QStringLiteral("Round %1").arg(round)));
        auto* sheet = qobject_cast<TTTFrm*>(walk->openScreen());
        EXPECT_NE(sheet, nullptr) << "shown: " << walk->prompts().shown.join(u'|').toStdString();
        return sheet;
    }
    // Collects only the top-level items' first column, one per tee slot, in tree order; Step01 and
    // Step03 compare these lists index by index, so the order must stay stable between steps.
    static QStringList slotTexts(TTTFrm& sheet)
    {
        QStringList lines;
        auto* tree = control<QTreeWidget>(&sheet, QStringLiteral("TreeView1"));
        for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
            lines << tree->topLevelItem(i)->text(0);
        return lines;
    }
    // Back must land on the same editor that editor() finds, otherwise the next helper would drive
    // the wrong screen.
    static void leave(QWidget* screen)
    {
        test::Walk::click(control<QPushButton>(screen, QStringLiteral("BackBtn")));
        expectNoStrayWindow("Back");
        EXPECT_EQ(walk->openScreen(), editor());
    }

    // "Score" > "Round 2": the players score entry lists.
    static std::set<int> scoredPlayers(int round)
    {
        std::set<int> players;
        TEventFrm* tournament = editor();
        if (!tournament)
            return players;
        test::Walk::click(tournament->ScrBut);
        EXPECT_TRUE(test::chooseFromMenu(control<QMenu>(tournament, QStringLiteral("Scrpop")),
                                         QStringLiteral("Round %1").arg(round)));
        auto* scores = qobject_cast<scoring::TScorefrm*>(walk->openScreen());
        EXPECT_TRUE(scores && scores->session()) << "shown: " << walk->prompts().shown.join(u'|').toStdString();
        // On failure the empty set is returned, so the callers' size and contains checks fail
        // instead of dereferencing a null session.
        if (!scores || !scores->session())
            return players;
        scoring::ScoreEntrySession& session = *scores->session();
        EXPECT_EQ(session.round(), round);
        // Only positive PLYERID values are counted, and the set folds duplicates; for example,
        // rows with ids 3, 0, 3 and 5 yield {3, 5}.
        for (int row = 0; row < session.rows().rowCount(); ++row)
            if (const int id = session.value(row, QStringLiteral("PLYERID")).toInt(); id > 0)
                players.insert(id);
        leave(scores);
        return players;
    }

    // "Players": Ann Walker's row clicked, then the options menu's command.
    static void onWalkersRow(const QString& command)
    {
        TEventFrm* tournament = editor();
        ASSERT_NE(tournament, nullptr);
        test::Walk::click(tournament->PlayBut);
        auto* players = qobject_cast<players::Tchoofrm*>(walk->openScreen());
        ASSERT_NE(players, nullptr) << "shown: " << walk->prompts().shown.join(u'|').toStdString();
        expectNoStrayWindow("Players");
        players::RosterPanel* row = nullptr;
        // The loop keeps the last visible panel whose trimmed name matches, so hidden panels left
        // from earlier scrolling are ignored.
        for (auto* panel : players->findChildren<players::RosterPanel*>())
            if (panel->isVisible() && panel->pnme->text().trimmed() == test::championshipName(test::kWalker))
                row = panel;
        ASSERT_NE(row, nullptr) << "her row is on the screen";
        ASSERT_TRUE(test::clickOn(row->pnme));
        // The click must also move the session's current row to her id, not just focus the label,
        // or the options command would act on another player.
        ASSERT_EQ(players->session().value(players->session().currentRow(), QStringLiteral("PLYERID")).toInt(),
                  test::kWalker);
        test::Walk::click(control<QPushButton>(players, QStringLiteral("OptBut")));
        ASSERT_TRUE(test::chooseFromMenu(players->optionsMenu(), command));
        ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();
        // The picture name takes the command's first word in lower case, giving "players-withdraw"
        // and "players-put".
        walk->picture(QStringLiteral("players-") + command.section(u' ', 0, 0).toLower());
        test::Walk::click(control<QPushButton>(players, QStringLiteral("ExtBut")));
        expectNoStrayWindow("Back from Players");
        ASSERT_EQ(walk->openScreen(), tournament);
    }

    // Shared across steps: Step01 fills it, and Step03 and Step04 compare against it, so those
    // steps depend on Step01 having run first in the same suite.
    static inline QStringList roundTwoBefore;
};

TEST_F(Championship, Step01_TheTournamentWithItsFirstRoundPlayed)
{
    ASSERT_TRUE(walk->start()) << walk->messages.join(u'\n').toStdString();
    expectNoStrayWindow("the start");
    test::Walk::click(button(QStringLiteral("But1")));
    TEventFrm* tournament = editor();
    ASSERT_NE(tournament, nullptr);
    expectNoStrayWindow("Tournaments");
    // The championship is chosen only when another tournament is current; choosing it again is
    // avoided.
    if (!tournament->ED_event->currentText().contains(test::kChampionship)) {
        ASSERT_TRUE(test::choose(tournament->ED_event, test::kChampionship, true));
    }
    ASSERT_TRUE(tournament->ED_event->currentText().contains(test::kChampionship));
    ASSERT_TRUE(walk->prompts().errors.isEmpty()) << walk->prompts().errors.join(u'\n').toStdString();

    TTTFrm* sheet = openTeeSheet(2);
    ASSERT_NE(sheet, nullptr);
    roundTwoBefore = slotTexts(*sheet);
    // There is one slot per player, and her slot index is kWalker - 1, so players' ids follow slot
    // order on round 2's sheet.
    ASSERT_EQ(roundTwoBefore.size(), test::kChampionshipPlayers);
    EXPECT_TRUE(roundTwoBefore[test::kWalker - 1].endsWith(test::championshipName(test::kWalker)))
        << roundTwoBefore.join(u'\n').toStdString();
    leave(sheet);
}

TEST_F(Championship, Step02_WithdrawnFromRoundTwoOn)
{
    // Both queries are bound to the tournament's PLYFLD and PLYFLDNO, so rows of other tournaments
    // cannot change the snapshot.
    const QVariantList key{test::kPf, test::kPfn};
    // Each round-1 row is reduced to a single "id:net:total:CX0:hdcp" item, and the items are
    // ordered by PLYERID and NET so the string is comparable. COALESCE keeps a row with a null
    // column from turning its whole item null.
    const QString roundOneRows = QStringLiteral("SELECT LIST(PLYERID || ':' || NET || ':' || COALESCE(H_TOT, 0) || ':' "
                                                "|| COALESCE(CX0, 0) || ':' || COALESCE(HDCP, 0), ',') FROM (SELECT * "
                                                "FROM SCORES WHERE PLYFLD = ? AND PLYFLDNO = ? AND RNDNO = 1 ORDER BY "
                                                "PLYERID, NET)");
    // The result is "count/sum of player ids"; for example, postings for players 1, 2 and 3 give
    // "3/6". A change in either who is posted or how many would alter it.
    const QString postings = QStringLiteral("SELECT COUNT(*) || '/' || SUM(PLYERID) FROM HDCP WHERE PLYFLD = ? AND "
                                            "PLYFLDNO = ?");
    const QString roundOne = walk->scalar(roundOneRows, key).toString();
    const QString posted = walk->scalar(postings, key).toString();
    // At least one posting must exist before the withdrawal, so the unchanged comparison
    // afterwards is meaningful.
    ASSERT_EQ(posted.section(u'/', 0, 0).toInt() > 0, true) << "round 1's cards are posted";

    onWalkersRow(QStringLiteral("Withdraw from round 2 on"));
    // The withdrawal must leave round 1's scores and postings exactly as snapshotted.
    EXPECT_EQ(walk->scalar(roundOneRows, key).toString(), roundOne) << "round 1 as played";
    EXPECT_EQ(walk->scalar(postings, key).toString(), posted) << "round 1's postings";
}

TEST_F(Championship, Step03_RoundTwoWithoutHer)
{
    // The tee sheet: her place empty, the others at their times.
    TTTFrm* sheet = openTeeSheet(2);
    ASSERT_NE(sheet, nullptr);
    const QStringList now = slotTexts(*sheet);
    ASSERT_EQ(now.size(), roundTwoBefore.size());
    for (int k = 0; k < now.size(); ++k) {
        // The time is the part before " - "; for example, "8:10 - Walker, Ann" gives "8:10", and
        // her slot must then read "8:10 -" once trimmed.
        const QString time = roundTwoBefore[k].section(QStringLiteral(" - "), 0, 0);
        if (k == test::kWalker - 1)
            EXPECT_EQ(now[k].trimmed(), time + QStringLiteral(" -")) << "her place stays, empty";
        else
            EXPECT_EQ(now[k], roundTwoBefore[k]);
    }
    walk->picture(QStringLiteral("round-2-tee-sheet"));

    // Its cards and cart signs as PDF: everyone else's, not hers.
    QTemporaryDir folder;
    auto* pages = control<QTabWidget>(sheet, QStringLiteral("PageControl1"));
    // Each run gives a tab index, a prefix that forms the widget names (for example "CardRange0"
    // and "CardPrintBtn"), and the PDF's base name.
    const struct
    {
        int tab;
        const char* prefix;
        const char* file;
    } runs[] = {{1, "Card", "round-2-cards"}, {2, "Sign", "round-2-cart-signs"}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.file);
        const QString file = folder.filePath(QString::fromLatin1(run.file) + QStringLiteral(".pdf"));
        // The preview hook is replaced on each pass and captures file by reference; file outlives
        // the print click within the same iteration.
        walk->onPreview = [&](report::ReportPreview& preview) {
            saveAndClosePreview(preview, QString::fromLatin1(run.file), file);
        };
        ASSERT_TRUE(test::openTab(pages, pages->tabText(run.tab)));
        test::Walk::click(control<QRadioButton>(sheet, QStringLiteral("%1Range0").arg(run.prefix)));
        test::Walk::click(control<QPushButton>(sheet, QStringLiteral("%1PrintBtn").arg(run.prefix)));
        expectNoStrayWindow("Preview/Print");
        // The saved PDF must exist before its text is read, otherwise the name checks below would
        // compare against empty text.
        ASSERT_TRUE(QFile::exists(file));
        const QString printed = printedText(file);
        // Members are matched by last name only, the part before the comma; every member except
        // her must appear in the printout.
        for (int member = 1; member <= test::kChampionshipPlayers; ++member) {
            const QString last = test::championshipName(member).section(u',', 0, 0);
            EXPECT_EQ(printed.contains(last), member != test::kWalker) << last.toStdString() << " in:\n"
                                                                      << printed.toStdString();
        }
    }
    test::Walk::click(control<QPushButton>(sheet, QStringLiteral("BackBtn")));
    leave(sheet);

    // Score entry: round 2 without her, round 1 with her.
    const std::set<int> roundTwo = scoredPlayers(2);
    // Round 2 lists one player fewer than the field.
    EXPECT_EQ(roundTwo.size(), std::size_t(test::kChampionshipPlayers - 1));
    EXPECT_FALSE(roundTwo.contains(test::kWalker));
    // Her round-1 card stays in score entry after the withdrawal.
    EXPECT_TRUE(scoredPlayers(1).contains(test::kWalker));
}

TEST_F(Championship, Step04_PutBackIntoRoundTwo)
{
    onWalkersRow(QStringLiteral("Put back into round 2"));
    // After she is put back, round 2's score entry lists her again.
    EXPECT_TRUE(scoredPlayers(2).contains(test::kWalker));
    TTTFrm* sheet = openTeeSheet(2);
    ASSERT_NE(sheet, nullptr);
    // Her old slot and everyone's times must return exactly as Step01 recorded them.
    EXPECT_EQ(slotTexts(*sheet), roundTwoBefore);
    leave(sheet);
}

} // namespace
} // namespace pinvale
