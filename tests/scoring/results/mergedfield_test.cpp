// Merged pay over the scored field: what it gathers from two paid games (one of them in pairs), individual skins
// and junk equals what the engines of the Events, skins and junk pages pay; and the "Merged Pay" page in the form.
#include "ResultsFormFixture.h"

#include "core/util/Money.h"
#include "scoring/results/MergedPayGathering.h"
#include "scoring/results/MoneyPages.h"
#include "scoring/results/TResultFrm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

// Club Open pays 1000 over two places, Pairs 400 to its winner; both ticked. Individual gross skins pay 120 in
// round 1 (holes 17 and 18: players 1 and 3); junk pays 30 in round 1 (player 1 one, player 3 two) and 10 in
// round 2 (player 2).
bool payTheField(TestDatabase& db)
{
    // updateCatalogue reports failure through a non-empty error string.
    if (!updateCatalogue(db.dm(), resultsFieldTournament()).error.isEmpty())
        return false;
    const auto exec = [&db](const char* sql, const QVariantList& values = {}) {
        return db.exec(QString::fromLatin1(sql), values);
    };
    // The && chain stops at the first failed statement. commitRetaining at the end commits the
    // changes before the engines and the form read them.
    return exec("UPDATE RESULTS SET PLACES = 2, PURSE = 1000, CUSTOMPAY = 1, P1 = 70, P2 = 30 WHERE TOURN_NO = 0")
           && exec("UPDATE RESULTS SET PLACES = 1, PURSE = 400, CUSTOMPAY = 1, P1 = 100 WHERE TOURN_NO = 1")
           && exec("UPDATE RESULTS SET J1_PURSE = 30, J2_PURSE = 10 WHERE TOURN_NO = 0")
           && exec("INSERT INTO RESULTS (PLYFLD, PLYFLDNO, TOURN_NO, GRSSKINS, NETSKINS, R1, R2, R3, R4, R5, R6, "
                   "GPURSE_R1) VALUES (?, ?, -309, 1, 0, 1, 1, 1, 1, 1, 1, 120)",
                   {kPf, kPfn})
           && exec("UPDATE SCORES SET SK_R1 = 1, SK_N1 = 1, DUMMY = 1")
           && exec("UPDATE SCORES SET JUNK = 1 WHERE PLYERID = 90001 AND RNDNO = 1 AND NET = 2")
           && exec("UPDATE SCORES SET JUNK = 2 WHERE PLYERID = 90003 AND RNDNO = 1 AND NET = 2")
           && exec("UPDATE SCORES SET JUNK = 1 WHERE PLYERID = 90002 AND RNDNO = 2 AND NET = 2")
           && db.dm().commitRetaining();
}

// The same setup feeds both the skins session that computes the expected money and the merged
// inputs, so both sides use identical skins and junk options.
SkinsJunkSetup skinsSetup()
{
    SkinsJunkSetup setup;
    setup.key = {kPf, kPfn};
    setup.rounds = kFieldRounds;
    setup.options.skins = true;
    setup.options.junk = true;
    return setup;
}

class MergedField : public ::testing::Test
{
protected:
    // A field that fails to build or pay fails the test before it runs.
    void SetUp() override { ASSERT_TRUE(buildResultsField(db) && payTheField(db)); }

    // Round index 0 takes every round, and item selects which individual money the merged list
    // includes.
    MergedPayInputs inputs(FilterItemIndex item = IncludeIndividual, int roundIndex = 0)
    {
        MergedPayInputs in;
        in.key = key;
        in.main = CatalogueRepository(db.dm(), key).readSource()->main;
        in.filter = mergedFilter(item, {true, false, true, false});
        in.roundChoice = mergedRoundChoice(roundIndex, 2);
        in.tournamentRounds = kFieldRounds;
        in.skins = skinsSetup();
        return in;
    }

    // The gathering must report no problems. Each builder row is keyed by player id, so a player
    // appearing in two rows would keep only the last row's cents.
    std::map<int, qint64> totals(const MergedPayInputs& in)
    {
        const MergedGathering gathered = gatherMergedPay(db.dm(), in);
        EXPECT_TRUE(gathered.problems.isEmpty()) << gathered.problems.join(u'\n').toStdString();
        MergedPayBuilder builder;
        for (const MergedContribution& c : gathered.contributions)
            builder.add(c);
        std::map<int, qint64> out;
        for (const MergedRow& row : builder.finish(CurrencyConversion::Cents).rows)
            out[row.playerId] = row.cents;
        return out;
    }

    TestDatabase db;
    TournamentKey key{kPf, kPfn};
};

TEST_F(MergedField, EachTotalIsWhatTheGamesSkinsAndJunkPagesPayHim)
{
    // What the pages pay, through their own engines.
    std::map<int, qint64> expected;
    const auto main = CatalogueRepository(db.dm(), key).readSource()->main;
    for (int code : {0, 1}) {
        const GameRow game = *CatalogueRepository(db.dm(), key).gameRow(code);
        // Each game is ranked and paid through its own engine; only positive amounts count, and a
        // pairs entry credits every player id it holds.
        auto entries = *rankGame(db.dm(), key, game, main, {});
        pay(entries, {game.purse, game.places, game.basePay, game.percent}, BasePayChoice::AllFinishers,
            CurrencyConversion::Cents);
        for (const TTObj& entry : entries)
            for (int pid : entry.pid)
                if (entry.pamount > 0)
                    expected[pid] += entry.pamount;
    }
    SkinsJunkSession session(db.dm(), skinsSetup());
    ASSERT_TRUE(session.load().isEmpty());
    // A false result from calculateIndividual is taken as success here.
    ASSERT_FALSE(session.calculateIndividual(false));
    for (const SkinWinning& w : session.individualResult().winnings)
        expected[w.id] += w.cents;
    for (int round = 1; round <= kFieldRounds; ++round) {
        // Junk is read round by round; only lines with a positive money value count.
        const auto grid = session.playerJunk(round, false, true, nullptr);
        ASSERT_TRUE(grid);
        for (std::size_t i = 0; i < grid->lines.size(); ++i)
            if (const auto money = grid->money(i); money && *money > 0)
                expected[grid->lines[i].key] += *money;
    }
    ASSERT_EQ(expected.size(), 3u) << "players 1, 2 and 3 win something";
    EXPECT_EQ(totals(inputs()), expected);

    // Player 1's details, in the order merged.
    const MergedGathering gathered = gatherMergedPay(db.dm(), inputs());
    QStringList sources;
    for (const MergedContribution& c : gathered.contributions)
        if (c.playerId == 90001 && c.cents > 0)
            sources << c.source + QLatin1Char('|') + c.place;
    // Games come in code order with their place text (including its trailing space), then skins,
    // then junk by round with an empty place.
    EXPECT_EQ(sources, (QStringList{"Club Open|1st ", "Pairs|1st ", "Indiv Skins|", "Indiv Junk Rnd 1|"}));
}

TEST_F(MergedField, TheRoundTwoItemCountsGamesEndingWithItAndItsJunkOnly)
{
    // "Round 2": Pairs (rounds 1-2) but not Club Open (rounds 1-3); junk of round 2 only; skins of round 2 pay nothing.
    const auto round2 = totals(inputs(IncludeIndividual, 2));
    const GameRow pairs = *CatalogueRepository(db.dm(), key).gameRow(1);
    auto entries = *rankGame(db.dm(), key, pairs, CatalogueRepository(db.dm(), key).readSource()->main, {});
    pay(entries, {pairs.purse, pairs.places, pairs.basePay, pairs.percent}, BasePayChoice::AllFinishers,
        CurrencyConversion::Cents);
    std::map<int, qint64> expected;
    for (const TTObj& entry : entries)
        for (int pid : entry.pid)
            if (entry.pamount > 0)
                expected[pid] += entry.pamount;
    // 1000 cents is round 2's 10.00 junk purse, all of it to player 90002's single unit.
    expected[90002] += 1000; // round 2's junk
    EXPECT_EQ(round2, expected);
}

TEST_F(MergedField, SkinsAndJunkOnlyListNoGameMoney)
{
    // Skins 60.00 each to players 1 and 3; junk of round 1 at 10.00 each and round 2 at 10.00.
    EXPECT_EQ(totals(inputs(IndividualOnly)), (std::map<int, qint64>{{90001, 7000}, {90002, 1000}, {90003, 8000}}));
    // With every individual source excluded, only the winners of the two games' money remain, and
    // none of them has a zero amount.
    EXPECT_TRUE(totals(inputs(ExcludeAll, 0)).size() >= 2) << "game money alone";
    for (const auto& [id, cents] : totals(inputs(ExcludeAll, 0)))
        EXPECT_NE(cents, 0) << id;
}

// The page in the form, registered for the test's span.
class MergedPage : public ResultsFormFixture
{
protected:
    void SetUp() override
    {
        ResultsFormFixture::SetUp();
        ASSERT_TRUE(payTheField(harness.database()));
        // The money pages' hooks are registered globally, so TearDown clears them again for the
        // tests that follow.
        registerMoneyPages();
    }
    void TearDown() override
    {
        registerResultsPage(ResultsPage::MergedPay, {});
        registerResultsPage(ResultsPage::Calcutta, {});
    }

    // Reads one column's display text from every row of a model.
    QStringList column(QAbstractItemModel* model, int column)
    {
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, column).data().toString();
        return out;
    }
};

TEST_F(MergedPage, TotalsDetailsAndTheHandOverLeaveTheEventsGridsAlone)
{
    TResultFrm& form = harness.open<TResultFrm>();
    auto* events = harness.control<QTableView>("SG1");
    const QStringList before = column(events->model(), 0);
    harness.control<QTabWidget>("Notebook1")->setCurrentIndex(TResultFrm::MergedPayPage);

    auto* sgm = harness.control<QTableWidget>("SGM");
    ASSERT_GE(sgm->rowCount(), 2);
    EXPECT_TRUE(sgm->item(0, 0)->text().startsWith(" 1. ")) << sgm->item(0, 0)->text().toStdString();
    qint64 sum = 0;
    for (int r = 0; r < sgm->rowCount(); ++r)
        sum += StrToCents(sgm->item(r, 1)->text()).value_or(0);
    // 140000 cents is the two purses, 1000 + 400.
    EXPECT_EQ(sum, 140000) << "the two purses, paid out whole";
    EXPECT_EQ(harness.control<QLabel>("MergedTotal")->text(), "Total: 1400");
    EXPECT_EQ(harness.control<QPushButton>("LBBut")->text(), "Money Winner JPG");
    // Entering the page ticks "List only checked", and leaving it unticks it again.
    EXPECT_TRUE(harness.control<QCheckBox>("ListOnlyCB")->isChecked());
    EXPECT_EQ(column(events->model(), 0), before) << "building does not touch the Events grids";
    harness.savePng("merged_totals");

    // The Details tab changes the report button's caption and fills the tree of per-player
    // details.
    harness.control<QTabWidget>("PCM")->setCurrentIndex(1);
    EXPECT_EQ(harness.control<QPushButton>("LBBut")->text(), "Money JPG Detail");
    auto* tree = harness.control<QTreeWidget>("MPTree");
    ASSERT_EQ(tree->topLevelItemCount(), sgm->rowCount());
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).contains("____"));
    harness.savePng("merged_details");

    // What the printing dialog is handed on the Details page (the printer check aside).
    HandOverInput input;
    input.control = ReportControl::JpgReport;
    input.page = ResultsPage::MergedPay;
    // The page's registered hook fills the hand-over input from the form's current state.
    resultsPageHooks(ResultsPage::MergedPay)->fillHandOver(form, input);
    const ReportHandOver handed = reportHandOver(input);
    EXPECT_EQ(handed.whichone, 10);
    EXPECT_EQ(handed.merged.rows.size(), static_cast<std::size_t>(sgm->rowCount()));
    EXPECT_EQ(handed.merged.roundText, "-- All --");
    EXPECT_EQ(handed.merged.filterCaption, "Skins not included");
    EXPECT_EQ(handed.merged.details.size(), static_cast<std::size_t>(sgm->rowCount()));
    EXPECT_FALSE(handed.merged.mglist.empty());
    // The hand-over carries one entry for each merged row.
    EXPECT_EQ(handed.entries.size(), handed.merged.rows.size());

    // Leaving the page unticks "List only checked" again, as it was.
    harness.control<QTabWidget>("Notebook1")->setCurrentIndex(TResultFrm::EventsPage);
    EXPECT_FALSE(harness.control<QCheckBox>("ListOnlyCB")->isChecked());
}

TEST_F(MergedPage, MergedCurrencyBoxesExcludeEachOtherAndUntickTheFormsOwn)
{
    harness.open<TResultFrm>();
    // The form's own truncate box is ticked first, so the test can show that the merged box clears
    // it.
    harness.control<QCheckBox>("TruncCB")->click();
    ASSERT_TRUE(harness.control<QCheckBox>("TruncCB")->isChecked());
    harness.control<QTabWidget>("Notebook1")->setCurrentIndex(TResultFrm::MergedPayPage);
    auto* truncate = harness.control<QCheckBox>("dollchkMerg");
    auto* round = harness.control<QCheckBox>("dollRndMerg");
    round->click();
    // Truncate clicked after round must leave only truncate ticked; the merged boxes exclude each
    // other.
    truncate->click();
    EXPECT_TRUE(truncate->isChecked());
    EXPECT_FALSE(round->isChecked());
    EXPECT_FALSE(harness.control<QCheckBox>("TruncCB")->isChecked());
    auto* sgm = harness.control<QTableWidget>("SGM");
    // With truncation every amount ends in whole units.
    for (int r = 0; r < sgm->rowCount(); ++r)
        EXPECT_TRUE(sgm->item(r, 1)->text().endsWith(".00")) << sgm->item(r, 1)->text().toStdString();

    // The form's own box ticked on the page unticks the merged one, and the page shows it.
    harness.control<QCheckBox>("RoundCB")->click();
    EXPECT_FALSE(truncate->isChecked());
}

} // namespace
