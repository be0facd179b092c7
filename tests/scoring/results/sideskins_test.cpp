// Skins played only as a secondary game: the results form shows its Skins/Junk tab and pays the side game's skins.
#include "SideSkinsDay.h"

#include "scoring/results/TResultFrm.h"

#include <QApplication>
#include <QFontInfo>
#include <QTableWidget>
#include <QTreeWidget>

#include <map>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

// A purse of 100 over four skins gives $25.00 a skin. The three winnings rows hold one player with
// two skins (50.00) and two players with one each (25.00).
TEST_F(SideGameSkins, TheTabShowsAndPaysTheSideGamesSkins)
{
    harness.open<TResultFrm>();
    auto* pages = harness.control<QTabWidget>("Notebook1");
    ASSERT_TRUE(pages->tabBar()->isTabVisible(TResultFrm::SkinsJunkPage)) << "the side game plays skins";
    openEventSkins(harness);
    ASSERT_EQ(pages->currentIndex(), TResultFrm::SkinsJunkPage);
    calculateEventSkins(harness, QStringLiteral("100"));

    auto* tree = harness.control<QTreeWidget>("TVTeamsk");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    const QTreeWidgetItem* round = tree->topLevelItem(0);
    EXPECT_TRUE(round->text(0).startsWith("Rnd 1 (Skins)")) << round->text(0).toStdString();
    EXPECT_TRUE(round->text(0).contains("4 at $25.00/skin")) << round->text(0).toStdString();
    EXPECT_EQ(round->childCount(), 4);

    auto* winnings = harness.control<QTableWidget>("SGT");
    ASSERT_EQ(winnings->rowCount(), 3);
    EXPECT_EQ(winnings->item(0, 0)->text().trimmed(), "Player 3");
    EXPECT_EQ(winnings->item(0, 1)->text(), "50.00");
    EXPECT_EQ(winnings->item(1, 1)->text(), "25.00");
    EXPECT_EQ(winnings->item(2, 1)->text(), "25.00");
    // The joined prompt texts are printed when any error was raised during the calculation.
    EXPECT_TRUE(harness.prompts().errors.isEmpty()) << harness.prompts().errors.join('\n').toStdString();
    harness.savePng("results_side_game_skins");
}

// Where a control shows in the form, and the pixel size of its font.
struct Shown
{
    // The control's rectangle in the form's own coordinates.
    QRect place;
    int fontPixels = 0;
};

Shown shownIn(const QWidget& form, const QWidget* control)
{
    // mapTo turns the control's top-left corner into form coordinates, and the control's size
    // completes the rectangle.
    return {QRect(control->mapTo(&form, QPoint(0, 0)), control->size()), QFontInfo(control->font()).pixelSize()};
}

// For each named control: it must be visible and lie wholly inside the form at both sizes. Its
// width must grow by 1600/1024 = 1.5625 and its height by 1000/768 ≈ 1.302, within 3 pixels. Its
// font must get larger.
TEST_F(SideGameSkins, TheSkinsPageGrowsWithTheFormAndStaysInsideIt)
{
    auto& form = harness.open<TResultFrm>();
    openEventSkins(harness);
    calculateEventSkins(harness, QStringLiteral("100"));
    const QStringList named{"PCS", "TMSkinEventCB", "TPR1", "TmCalcBut", "TVTeamsk", "SGT"};
    const QSize from(1024, 768), to(1600, 1000);

    // Keyed by width, since the two sizes differ in width.
    std::map<int, std::map<QString, Shown>> shown; // by the form's width
    for (const QSize size : {from, to}) {
        harness.host().resize(size);
        form.resize(size);
        // Lets the pending resize and layout events run before anything is measured.
        QApplication::processEvents();
        for (const QString& name : named) {
            const auto* control = harness.control<QWidget>(name);
            ASSERT_TRUE(control->isVisible()) << name.toStdString();
            const Shown at = shownIn(form, control);
            EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(at.place))
                << name.toStdString() << " lies at " << at.place.x() << "," << at.place.y() << " "
                << at.place.width() << "x" << at.place.height() << ", past the form at " << size.width() << "x"
                << size.height();
            shown[size.width()][name] = at;
        }
    }
    const double wider = double(to.width()) / from.width(), taller = double(to.height()) / from.height();
    for (const QString& name : named) {
        const Shown small = shown[from.width()][name], large = shown[to.width()][name];
        EXPECT_NEAR(large.place.width(), small.place.width() * wider, 3) << name.toStdString();
        EXPECT_NEAR(large.place.height(), small.place.height() * taller, 3) << name.toStdString();
        EXPECT_GT(large.fontPixels, small.fontPixels) << name.toStdString();
    }
    harness.savePng("results_skins_page_1600");
}

} // namespace
