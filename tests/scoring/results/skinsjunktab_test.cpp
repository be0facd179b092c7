// The results form's Skins/Junk tab opened offscreen over the scored field with skins, junk and team skins.
#include "ResultsFormFixture.h"

#include "scoring/results/TResultFrm.h"
#include "tests/support/UserActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QSqlRecord>
#include <QTest>

#include <map>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

class SkinsJunkForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestDatabase& db = harness.database();
        ASSERT_TRUE(buildResultsField(db));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE EVENT SET SKINS = 1 WHERE TOURN_NO = 0")));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE EVENT SET TM_SKINS = 1, TM_JUNK = 1 WHERE TOURN_NO = 1")));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET SK_R1 = 1, SK_N1 = 1, DUMMY = 1")));
        ASSERT_TRUE(db.dm().commitRetaining());
        fake.state = resultsFieldTournament();
        fake.state.skinsGross = true;
        fake.state.junk = true;
        harness.context().setCurrentTournament(&fake);
    }

    QStringList treeTexts(const char* name)
    {
        QStringList texts;
        auto* tree = harness.control<QTreeWidget>(QString::fromLatin1(name));
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            texts << tree->topLevelItem(i)->text(0);
            for (int c = 0; c < tree->topLevelItem(i)->childCount(); ++c)
                texts << tree->topLevelItem(i)->child(c)->text(0);
        }
        return texts;
    }

    ScreenHarness harness;
    FakeCurrentTournament fake;
};

TEST_F(SkinsJunkForm, SkinsJunkAndEventSkinsOfATwoRoundField)
{
    harness.open<TResultFrm>();
    auto* pages = harness.control<QTabWidget>("Notebook1");
    ASSERT_TRUE(pages->isTabVisible(TResultFrm::SkinsJunkPage));
    EXPECT_EQ(pages->tabText(TResultFrm::SkinsJunkPage), "Skins/Junk");
    pages->setCurrentIndex(TResultFrm::SkinsJunkPage);

    auto* sub = harness.control<QTabWidget>("PCS");
    EXPECT_TRUE(sub->isTabVisible(0));
    EXPECT_TRUE(sub->isTabVisible(1));
    EXPECT_TRUE(sub->isTabVisible(2));
    EXPECT_TRUE(sub->isTabVisible(3));
    EXPECT_FALSE(sub->isTabVisible(4)) << "no skins window to hand over to yet";

    auto* purse = harness.control<QLineEdit>("GPR1");
    purse->setText(QStringLiteral("100"));
    emit purse->editingFinished();
    harness.control<QPushButton>("calcbut")->click();
    EXPECT_EQ(treeTexts("TVSk").mid(0, 3),
              (QStringList{"Round 1   (GROSS), 2 at $50.00/skin", "17--(4) Player 1", "18--(3) Player 3"}));
    auto* winnings = harness.control<QTableWidget>("SGS");
    ASSERT_EQ(winnings->rowCount(), 2);
    EXPECT_EQ(winnings->item(0, 0)->text(), "   Player 1");
    EXPECT_EQ(winnings->item(0, 1)->text(), "50.00");
    harness.savePng("skins_individual");

    // Junk: a purse of 50 in round 1, two junk for player 1. The page opens on round 2, the last scored.
    sub->setCurrentIndex(1);
    ASSERT_TRUE(choose(harness.control<QComboBox>("JunkRnds"), "Round 1"));
    auto* junkPurse = harness.control<QLineEdit>("J1P");
    junkPurse->setText(QStringLiteral("50"));
    emit junkPurse->editingFinished();
    auto* grid = harness.control<QTableWidget>("DBGrid1");
    ASSERT_EQ(grid->rowCount(), 5);
    grid->selectRow(0);
    harness.control<QPushButton>("AddBut")->click();
    harness.control<QPushButton>("AddBut")->click();
    EXPECT_EQ(grid->item(0, 1)->text(), "2");
    EXPECT_EQ(grid->item(0, 2)->text(), "50.00");
    EXPECT_EQ(harness.control<QLabel>("J1C")->text(), "2");
    harness.savePng("skins_junk");

    // Junk counted as gross skins: the purse panel goes, the junk joins round 1's pot.
    harness.control<QCheckBox>("JB1")->click();
    EXPECT_FALSE(harness.control<QWidget>("JunkPursePanel")->isVisible());
    EXPECT_EQ(grid->item(0, 2)->text(), "50.00"); // 100 over 2 skins + 2 junk: 25.00 a junk
    harness.control<QCheckBox>("JB2")->click();
    EXPECT_FALSE(harness.control<QCheckBox>("JB1")->isChecked());

    sub->setCurrentIndex(2);
    EXPECT_EQ(harness.control<QComboBox>("TMSkinEventCB")->currentText(), "Pairs");
    EXPECT_FALSE(treeTexts("TVTeamsk").isEmpty());
    EXPECT_TRUE(treeTexts("TVTeamsk").front().startsWith("Rnd 1 (Pairs)"));
    harness.savePng("skins_event");
    sub->setCurrentIndex(3);
    EXPECT_EQ(harness.control<QComboBox>("TmJunkRnds")->itemText(0), "Round 1");
    harness.savePng("skins_event_junk");
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
}

} // namespace

namespace {

// Leaving the Skins/Junk page (for another page of the form, or between its sub-pages) writes the settings as they
// stand and commits them: another connection sees them without the form closing.
// Round 2 scored, Player 4 cut after round 1 and Player 5 withdrawn from round 2 on (their rows of round 2 carry the
// marks the cut and the withdrawal write): the Individual Junk page opens on round 2, the last scored round, and its
// grid lists only those who play it; round 1's lists everyone.
TEST_F(SkinsJunkForm, JunkOpensOnTheLastScoredRoundAndListsOnlyThoseWhoPlayIt)
{
    TestDatabase& db = harness.database();
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET CX0 = %1, CH_TOT = 1, DUMMY = 1 WHERE PLYERID = 90004 AND "
                                       "RNDNO = 2").arg(pinvale::CUT_MARK)));
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE SCORES SET CX0 = %1, DUMMY = 1 WHERE PLYERID = 90005 AND RNDNO = 2")
                            .arg(pinvale::CUT_MARK)));
    ASSERT_TRUE(db.dm().commitRetaining());
    harness.open<TResultFrm>();
    harness.host().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&harness.host()));
    ASSERT_TRUE(openTab(harness.control<QTabWidget>("Notebook1"), "Skins/Junk"));
    ASSERT_TRUE(openTab(harness.control<QTabWidget>("PCS"), "Individual Junk"));
    auto* rounds = harness.control<QComboBox>("JunkRnds");
    EXPECT_EQ(rounds->currentText(), "Round 2") << "the last scored round";
    auto* grid = harness.control<QTableWidget>("DBGrid1");
    const auto names = [&] {
        QStringList shown;
        for (int r = 0; r < grid->rowCount(); ++r)
            shown << grid->item(r, 0)->text().trimmed();
        return shown;
    };
    EXPECT_EQ(names(), (QStringList{"Player 1", "Player 2", "Player 3"}));
    ASSERT_TRUE(choose(rounds, "Round 1"));
    EXPECT_EQ(names(), (QStringList{"Player 1", "Player 2", "Player 3", "Player 4", "Player 5"}));
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
}

TEST_F(SkinsJunkForm, APageChangePostsAndCommitsTheSettings)
{
    harness.open<TResultFrm>();
    auto* pages = harness.control<QTabWidget>("Notebook1");
    pages->setCurrentIndex(TResultFrm::SkinsJunkPage);
    auto* sub = harness.control<QTabWidget>("PCS");
    sub->setCurrentIndex(0);

    const auto committed = [this](const QString& sql) {
        TDM other;
        EXPECT_TRUE(other.openReadOnly(harness.database().file(), QStringLiteral("SYSDBA"), QString()));
        const auto rows = other.rows(sql);
        return rows && !rows->isEmpty() ? rows->front().value(0) : QVariant();
    };
    auto* purse = harness.control<QLineEdit>("GPR1");
    purse->setText(QStringLiteral("140"));
    emit purse->editingFinished();
    sub->setCurrentIndex(1); // sub-page change
    EXPECT_EQ(committed("SELECT GPURSE_R1 FROM RESULTS WHERE TOURN_NO = -309").toInt(), 140);

    auto* junkPurse = harness.control<QLineEdit>("J1P");
    junkPurse->setText(QStringLiteral("35"));
    emit junkPurse->editingFinished();
    pages->setCurrentIndex(TResultFrm::EventsPage); // page change
    EXPECT_EQ(committed("SELECT J1_PURSE FROM RESULTS WHERE TOURN_NO = 0").toInt(), 35);
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
}

} // namespace

namespace {

// The form's currency boxes reach the skins and junk at once: the amounts of the sub-page on top are worked out
// again, and a change made on another page is what the next calculation converts with.
TEST_F(SkinsJunkForm, ACurrencyBoxChangesTheShownSkinsAndJunkAmounts)
{
    auto& form = harness.open<TResultFrm>();
    auto* pages = harness.control<QTabWidget>("Notebook1");
    auto* truncate = harness.control<QCheckBox>("TruncCB");
    auto* round = harness.control<QCheckBox>("RoundCB");
    pages->setCurrentIndex(TResultFrm::SkinsJunkPage);
    auto* sub = harness.control<QTabWidget>("PCS");
    sub->setCurrentIndex(0);

    auto* purse = harness.control<QLineEdit>("GPR1");
    purse->setText(QStringLiteral("101"));
    emit purse->editingFinished();
    harness.control<QPushButton>("calcbut")->click();
    auto* winnings = harness.control<QTableWidget>("SGS");
    EXPECT_EQ(treeTexts("TVSk").value(0), "Round 1   (GROSS), 2 at $50.50/skin");
    ASSERT_EQ(winnings->rowCount(), 2);
    EXPECT_EQ(winnings->item(0, 1)->text(), "50.50");

    truncate->click();
    EXPECT_EQ(treeTexts("TVSk").value(0), "Round 1   (GROSS), 2 at $50.00/skin");
    ASSERT_EQ(winnings->rowCount(), 2);
    EXPECT_EQ(winnings->item(0, 1)->text(), "50.00");
    EXPECT_EQ(winnings->item(1, 1)->text(), "50.00");
    harness.savePng("skins_currency_truncated");

    // Junk: 25 over one junk each for two players of round 1, 12.50 a junk in cents.
    sub->setCurrentIndex(1);
    ASSERT_TRUE(choose(harness.control<QComboBox>("JunkRnds"), "Round 1"));
    auto* junkPurse = harness.control<QLineEdit>("J1P");
    junkPurse->setText(QStringLiteral("25"));
    emit junkPurse->editingFinished();
    auto* grid = harness.control<QTableWidget>("DBGrid1");
    ASSERT_GE(grid->rowCount(), 2);
    for (int row : {0, 1}) {
        grid->selectRow(row);
        harness.control<QPushButton>("AddBut")->click();
    }
    EXPECT_EQ(grid->item(0, 2)->text(), "12.00");
    truncate->click(); // unticked: exact cents again
    EXPECT_EQ(grid->item(0, 2)->text(), "12.50");
    EXPECT_EQ(grid->item(1, 2)->text(), "12.50");
    harness.savePng("junk_currency_cents");
    round->click(); // 12.50 rounds to the even unit
    EXPECT_EQ(grid->item(0, 2)->text(), "12.00");

    // Changed on the Events page: the skins convert with it when their page shows next.
    pages->setCurrentIndex(TResultFrm::EventsPage);
    round->click();
    truncate->click();
    EXPECT_EQ(form.skinsSetup()->conversion, CurrencyConversion::TruncateUnits);
    pages->setCurrentIndex(TResultFrm::SkinsJunkPage);
    sub->setCurrentIndex(0);
    EXPECT_EQ(treeTexts("TVSk").value(0), "Round 1   (GROSS), 2 at $50.00/skin");
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
}

} // namespace

namespace {

// Where `control` shows, whole: inside every widget that holds it up to `window`, so that none of it is cut off.
bool insideEveryHolder(const QWidget* control, const QWidget* window, std::string* where)
{
    for (const QWidget* holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
        const QRect place(control->mapTo(holder, QPoint(0, 0)), control->size());
        if (!holder->rect().contains(place)) {
            *where = QStringLiteral("%1x%2+%3+%4 past %5 (%6x%7)")
                         .arg(place.width()).arg(place.height()).arg(place.x()).arg(place.y())
                         .arg(holder->objectName()).arg(holder->width()).arg(holder->height())
                         .toStdString();
            return false;
        }
        if (holder == window)
            return true;
    }
    return false;
}

// A row the tab cannot read is told on the sub-page it disables, whole and inside the window at every size.
TEST_F(SkinsJunkForm, AMissingRowIsToldInsideItsPageAtEverySize)
{
    // The rows gone, and the game list cannot write them again when the form opens.
    TestDatabase& db = harness.database();
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM RESULTS WHERE TOURN_NO IN (-309, -411)")));
    ASSERT_TRUE(db.dm().commitRetaining());
    ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE RESULTS ADD CONSTRAINT NO_SKINS_ROWS "
                                       "CHECK (TOURN_NO NOT IN (-309, -411))")));
    ASSERT_TRUE(db.dm().commitRetaining());
    auto& form = harness.open<TResultFrm>();
    ASSERT_EQ(harness.prompts().errors.size(), 1) << "the game list could not be brought up to date";
    clickTabCaptioned(harness.control<QTabWidget>("Notebook1"), QStringLiteral("Skins/Junk"));
    const QString teamRow = QStringLiteral("The team skins settings row (-411) is missing: its page is disabled.");
    const std::map<QString, QString> told{
        {"Individual Skins", "The individual skins settings row (-309) is missing: its page is disabled."},
        {"Event Skins", teamRow},
        {"Event Junk", teamRow}};

    for (const QSize size : {QSize(1022, 680), QSize(1024, 768), QSize(1600, 1000)}) {
        resizeResultsForm(harness, form, size);
        for (const auto& [page, message] : told) {
            clickTabCaptioned(harness.control<QTabWidget>("PCS"), page);
            QApplication::processEvents();
            int seen = 0;
            for (const QLabel* label : form.findChildren<QLabel*>()) {
                if (!label->isVisible() || !label->text().contains(message))
                    continue;
                std::string where;
                EXPECT_TRUE(insideEveryHolder(label, &form, &where))
                    << "\"" << message.toStdString() << "\" on " << page.toStdString() << " lies " << where
                    << " at " << size.width() << "x" << size.height();
                EXPECT_LE(label->heightForWidth(label->width()), label->height())
                    << "\"" << message.toStdString() << "\" is cut at " << size.width() << "x" << size.height();
                ++seen;
            }
            EXPECT_GT(seen, 0) << "\"" << message.toStdString() << "\" is not on " << page.toStdString() << " at "
                               << size.width() << "x" << size.height();
        }
    }
    harness.savePng("skins_missing_row_1600");
}

// With multiple tees a round, each skins page splits its purses by tee group: the "C1:".."C4:" labels show with
// their purse boxes, only for the groups the tournament has.
class SkinsGroupPurses : public SkinsJunkForm, public ::testing::WithParamInterface<int>
{
};

TEST_P(SkinsGroupPurses, AGroupsLabelShowsOnlyWithItsPurses)
{
    const int groups = GetParam();
    fake.state.multipleCourses = true;
    fake.state.courseQuantity = groups;
    fake.state.skinsSpanTees = false;
    harness.open<TResultFrm>();
    auto* pages = harness.control<QTabWidget>("Notebook1");
    clickTabCaptioned(pages, pages->tabText(TResultFrm::SkinsJunkPage)); // " Skins ": no junk with split groups
    for (const auto& [page, purse] : {std::pair{"Individual Skins", "CG%1R1"}, std::pair{"Event Skins", "TC%1R1"}}) {
        clickTabCaptioned(harness.control<QTabWidget>("PCS"), QString::fromLatin1(page));
        ASSERT_FALSE(harness.control<QCheckBox>(page == std::string("Event Skins") ? "T_skin_spanCB" : "skin_spanCB")
                         ->isChecked());
        for (int k = 1; k <= 4; ++k) {
            const auto* box = harness.control<QLineEdit>(QString::fromLatin1(purse).arg(k));
            const QString caption = QStringLiteral("C%1:").arg(k);
            const QLabel* label = nullptr;
            for (const QLabel* candidate : box->parentWidget()->findChildren<QLabel*>())
                if (candidate->text() == caption)
                    label = candidate;
            ASSERT_NE(label, nullptr) << caption.toStdString();
            EXPECT_EQ(box->isVisible(), k <= groups) << page << " " << box->objectName().toStdString();
            EXPECT_EQ(label->isVisible(), k <= groups) << page << " \"" << caption.toStdString() << "\"";
        }
        harness.savePng(QStringLiteral("skins_%1_groups_%2").arg(groups).arg(purse[0] == 'C' ? "individual" : "event"));
    }
}

INSTANTIATE_TEST_SUITE_P(TeeGroups, SkinsGroupPurses, ::testing::Values(2, 3, 4));

} // namespace
