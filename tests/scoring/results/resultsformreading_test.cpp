// The results form read as a chair reads it: game names that tell flights and rounds apart, list text that stands
// out from its background and shows whole in its rows, and the leader board button's caption whole, at the sizes
// the form is used at.
#include "SideSkinsDay.h"

#include "scoring/results/LeagueMatchPages.h"
#include "scoring/results/MoneyPages.h"
#include "scoring/results/ResultsHooks.h"
#include "scoring/results/GameListEdits.h"
#include "scoring/results/TResultFrm.h"
#include "tests/support/UserActions.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

using namespace pinvale;
using namespace pinvale::results;
using namespace pinvale::test;

namespace {

// "Club Championship Day": two rounds, three flights, individual gross and net; six players, two a flight, round 1
// scored.
bool buildThreeFlightChampionship(TestDatabase& db)
{
    if (!insertCourse(db))
        return false;
    EventSpec main;
    main.name = QStringLiteral("Club Championship Day");
    main.rounds = 2;
    main.flights = 3;
    if (!insertEvent(db, main)
        || !run(db, QStringLiteral("UPDATE EVENT SET IND_GRS = 1, IND_NET = 1 WHERE TOURN_NO = 0")))
        return false;
    if (!enterNumberedPlayers(db, 6, 3))
        return false;
    if (row(db, QStringLiteral("EXECUTE PROCEDURE FLIGHT(?, ?, 3)"), {kPf, kPfn}).value("SUCCESS").toInt() != 1)
        return false;
    for (int i = 1; i <= 6; ++i)
        if (!postCard(db, 90000 + i, 1, 4 + i % 2))
            return false;
    return db.dm().commitRetaining();
}

TournamentFields threeFlightChampionship()
{
    TournamentFields fields = resultsFieldTournament();
    fields.main_rnds = 2;
    fields.main_flights = 3;
    fields.flightSpin = 3;
    fields.alreadyscores = 1;
    fields.LB_Event = QStringLiteral("Club Championship Day");
    return fields;
}

// The text a list cell shows as its view paints it: cut at its end by the view when it is wider than the cell.
QString paintedText(const QAbstractItemView* view, int row, int column = 0)
{
    const QModelIndex index = view->model()->index(row, column);
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int room = view->visualRect(index).width() - 2 * margin;
    return QFontMetrics(view->font()).elidedText(index.data().toString(), view->textElideMode(), room);
}

class ThreeFlightList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(buildThreeFlightChampionship(harness.database()));
        fake.state = threeFlightChampionship();
        harness.context().setCurrentTournament(&fake);
    }

    // Every row's painted name, each with its whole name (the row's tooltip) when it differs.
    void expectRowsTellApart(QAbstractItemView* list, const QSize& size)
    {
        std::map<QString, QString> shown; // painted text -> the whole name first painted so
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            const QModelIndex index = list->model()->index(r, 0);
            const QString whole = index.data(Qt::ToolTipRole).toString();
            const QString painted = paintedText(list, r);
            EXPECT_FALSE(whole.isEmpty()) << "row " << r << " has no tooltip";
            const auto [at, added] = shown.emplace(painted, whole);
            EXPECT_TRUE(added) << "\"" << whole.toStdString() << "\" and \"" << at->second.toStdString()
                               << "\" both read \"" << painted.toStdString() << "\" at " << size.width() << "x"
                               << size.height();
        }
    }

    ScreenHarness harness;
    FakeCurrentTournament fake;
};

TEST_F(ThreeFlightList, EveryGameOfEveryFlightReadsApartAtEverySize)
{
    auto& form = harness.open<TResultFrm>();
    auto* list = harness.control<QAbstractItemView>("GameList");
    ASSERT_GE(list->model()->rowCount(), 30) << "every game in three flights";

    for (const QSize size : {QSize(1022, 680), QSize(1024, 768), QSize(1600, 1000)}) {
        resizeResultsForm(harness, form, size);
        expectRowsTellApart(list, size);
    }
    // Maximised, the main event of flight A names its flight.
    int flightA = -1;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        if (list->model()->index(r, 0).data(Qt::ToolTipRole).toString() == "Club Championship Day (A - Flight)")
            flightA = r;
    ASSERT_GE(flightA, 0);
    EXPECT_TRUE(paintedText(list, flightA).endsWith("(A - Flight)")) << paintedText(list, flightA).toStdString();
    harness.savePng("results_three_flights_1600");

    resizeResultsForm(harness, form, QSize(1022, 680));
    auto* frontBack = harness.control<QCheckBox>("FrontBackCB");
    QTest::mouseClick(frontBack, Qt::LeftButton, {}, QPoint(8, frontBack->height() / 2));
    ASSERT_TRUE(frontBack->isChecked());
    expectRowsTellApart(list, QSize(1022, 680));
    harness.savePng("results_three_flights_front_back");
}

// The width a column's own texts need as the list shows them: its heading whole, and every value of the column.
int columnNeeds(const QTableView* list, int column)
{
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    int needs = list->horizontalHeader()->sectionSizeHint(column);
    for (int r = 0; r < list->model()->rowCount(); ++r)
        needs = std::max(needs, QFontMetrics(list->font()).horizontalAdvance(list->model()->index(r, column).data().toString())
                                    + 2 * margin);
    return needs;
}

// The text a tooltip shows as its label paints it (rich text read as the label reads it).
QString shownToolTip()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits("QTipLabel")) {
            const auto* label = static_cast<const QLabel*>(window);
            const bool rich = label->textFormat() == Qt::RichText
                              || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            if (!rich)
                return label->text();
            QTextDocument document;
            document.setHtml(label->text());
            return document.toPlainText();
        }
    return {};
}

// A game's name is cut short only where the list has no room for it: the amounts take what the amounts shown need,
// and a name as long as the rest of the list's width shows whole, at each size the form is used at. Pointed at,
// a name shows whole in its tooltip, as typed, markup-like marks included.
TEST_F(ThreeFlightList, AGameNameIsCutOnlyWhereTheListHasNoRoomAndItsTooltipShowsItAsTyped)
{
    auto& form = harness.open<TResultFrm>();
    auto* list = harness.control<QTableView>("GameList");
    auto* frontBack = harness.control<QCheckBox>("FrontBackCB");
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QString words = QStringLiteral("Winter Stableford Best Ball Group Championship of the Seniors and Ladies");
    ASSERT_EQ(list->model()->index(0, 0).data(Qt::ToolTipRole).toString(), "Club Championship Day")
        << "the main event heads the list";
    const QVariant code = harness.database().scalar("SELECT MIN(TOURN_NO) FROM RESULTS WHERE NAME = 'Club Championship Day'");

    for (const QSize size : {QSize(1024, 768), QSize(1600, 1000), QSize(1280, 720)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        resizeResultsForm(harness, form, size);
        // The room the other columns leave: the main event renamed as long as fits there, the list read again.
        int room = list->viewport()->width() - 2 * margin;
        for (int column = 1; column < list->model()->columnCount(); ++column)
            room -= columnNeeds(list, column);
        QString name = words;
        while (QFontMetrics(list->font()).horizontalAdvance(name) > room)
            name.chop(1);
        name = name.trimmed();
        ASSERT_TRUE(run(harness.database(), QStringLiteral("UPDATE RESULTS SET NAME = ? WHERE TOURN_NO = ?"), {name, code}));
        ASSERT_TRUE(clickOn(frontBack));
        ASSERT_TRUE(clickOn(frontBack));
        ASSERT_EQ(list->model()->index(0, 0).data(Qt::ToolTipRole).toString(), name);
        EXPECT_EQ(paintedText(list, 0), name) << "cut while the list has room for it";
    }

    // Pointed at, a name that looks like markup shows in its tooltip as typed.
    const QString marked = QStringLiteral("Cup <b>Two</b> & <i>Co</i>");
    ASSERT_TRUE(run(harness.database(), QStringLiteral("UPDATE RESULTS SET NAME = ? WHERE TOURN_NO = ?"), {marked, code}));
    ASSERT_TRUE(clickOn(frontBack));
    ASSERT_TRUE(clickOn(frontBack));
    const QPoint at = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseMove(list->viewport(), at);
    EXPECT_TRUE(QTest::qWaitFor([] { return !shownToolTip().isEmpty(); }, 5000)) << "no tooltip showed";
    EXPECT_EQ(shownToolTip(), marked);
    QTest::mouseMove(list->viewport(), at + QPoint(0, list->visualRect(list->model()->index(0, 0)).height() * 3));
}

// The captions of the form's labels, buttons and tick boxes in sight that their controls cut short, the tabs of its
// tab bars that do not show whole in their bar, and its lists that must be scrolled across to be read, each as
// "name: what".
QStringList cutCaptions(const QWidget& form)
{
    QStringList cut;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&form) || control->width() <= 0)
            continue;
        const QStyle* style = control->style();
        QString text;
        int room = control->width();
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (label->wordWrap() || Qt::mightBeRichText(label->text()))
                continue;
            text = label->text();
            room = label->contentsRect().width() - 2 * label->margin();
        } else if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
            text = box->text();
            room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
                    + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
            text = radio->text();
            room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio)
                    + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            text = button->text();
            room -= style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                    + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        } else if (const auto* grid = qobject_cast<const QAbstractScrollArea*>(control)) {
            if (grid->horizontalScrollBar()->isVisibleTo(&form))
                cut << QStringLiteral("%1: scrolls across").arg(control->objectName());
            continue;
        } else if (const auto* bar = qobject_cast<const QTabBar*>(control)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i) && !bar->rect().contains(bar->tabRect(i)))
                    cut << QStringLiteral("%1: tab %2").arg(bar->parentWidget()->objectName(), bar->tabText(i));
            continue;
        }
        int widest = 0;
        for (const QString& line : shownCaption(text).split(u'\n'))
            widest = std::max(widest, QFontMetrics(control->font()).horizontalAdvance(line));
        if (widest > room)
            cut << QStringLiteral("%1: \"%2\" (%3 of %4 px)").arg(control->objectName(), text).arg(room).arg(widest);
    }
    return cut;
}

// Each page of `pages` a user can open, opened by a click on its tab, with no caption of `form` cut short on it.
void expectNoCaptionCutOnAnyPage(const QWidget& form, QTabWidget* pages)
{
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->isTabVisible(i))
            continue;
        const QString caption = pages->tabText(i);
        SCOPED_TRACE(caption.toStdString());
        ASSERT_TRUE(openTab(pages, caption));
        EXPECT_EQ(cutCaptions(form), QStringList());
    }
}

// The left edge of the form's pages and the right edge of its game list, in the form's pixels.
std::pair<int, int> pagesLeftListRight(const QWidget& form, const QWidget* pages, const QWidget* list)
{
    return {pages->mapTo(&form, QPoint(0, 0)).x(), list->mapTo(&form, QPoint(list->width() - 1, 0)).x()};
}

// Every page as the program builds it, for a test's span.
struct RealPages
{
    RealPages()
    {
        registerMoneyPages();
        registerLeagueAndMatchPages();
    }
    ~RealPages()
    {
        for (const ResultsPage page :
             {ResultsPage::MergedPay, ResultsPage::Calcutta, ResultsPage::League, ResultsPage::MatchPlay})
            registerResultsPage(page, {});
        registerLeagueReport({});
        registerCalcuttaReport({});
    }
    RealPages(const RealPages&) = delete;
    RealPages& operator=(const RealPages&) = delete;
};

// At the smallest window the form is used at, the game list takes the room its names need from the pages beside
// it: every game of "Winter Cup Day" in its flights, named as a club names them, reads whole in its row. A name
// longer than the most the pages can spare ends in "…" with its whole name in the tooltip; the pages then still
// lie beside the list, and every caption on each of them shows whole.
TEST_F(ThreeFlightList, AtTheSmallestWindowEveryFlightGameReadsWholeAndThePagesKeepTheirCaptions)
{
    const RealPages realPages;
    ASSERT_TRUE(run(harness.database(),
                    QStringLiteral("UPDATE EVENT SET GM_NAME = 'Winter Cup Day', EV_NAME = 'Winter Cup Day'")));
    fake.state.LB_Event = QStringLiteral("Winter Cup Day");
    fake.state.flgt_arry[0] = QStringLiteral("Seniors & Ladies");
    fake.state.flgt_arry[1] = QStringLiteral("Juniors");
    fake.state.flgt_arry[2] = QStringLiteral("Club Men");
    auto& form = harness.open<TResultFrm>();
    resizeResultsForm(harness, form, QSize(1024, 768));
    auto* list = harness.control<QTableView>("GameList");
    auto* pages = harness.control<QTabWidget>("Notebook1");
    int seniors = -1;
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QString whole = list->model()->index(r, 0).data(Qt::ToolTipRole).toString();
        EXPECT_EQ(paintedText(list, r), whole) << "cut while the pages can spare the room";
        if (whole == QStringLiteral("Winter Cup Day (Seniors & Ladies)"))
            seniors = r;
    }
    ASSERT_GE(seniors, 0) << "the main event of the first flight is listed";
    const auto [pagesLeft, listRight] = pagesLeftListRight(form, pages, list);
    EXPECT_LT(listRight, pagesLeft);
    EXPECT_EQ(cutCaptions(form), QStringList());
    harness.savePng("results_flight_names_whole_1024");

    // A name past what the pages can spare: cut, whole in its tooltip, and the pages keep their place.
    const QString longest =
        QStringLiteral("Winter Cup Day of the Seniors and Ladies Stableford Best Ball Championship");
    ASSERT_TRUE(run(harness.database(), QStringLiteral("UPDATE RESULTS SET NAME = ? WHERE NAME = ?"),
                    {longest + QStringLiteral(" (Seniors & Ladies)"),
                     QStringLiteral("Winter Cup Day (Seniors & Ladies)")}));
    auto* frontBack = harness.control<QCheckBox>("FrontBackCB");
    ASSERT_TRUE(clickOn(frontBack));
    ASSERT_TRUE(clickOn(frontBack));
    bool found = false;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        if (list->model()->index(r, 0).data(Qt::ToolTipRole).toString().startsWith(longest)) {
            found = true;
            const QString painted = paintedText(list, r);
            EXPECT_TRUE(painted.contains(QChar(0x2026)) && painted.endsWith(QStringLiteral(" (Seniors & Ladies)")))
                << painted.toStdString();
        }
    EXPECT_TRUE(found);
    const auto [leftAtMost, rightAtMost] = pagesLeftListRight(form, pages, list);
    EXPECT_LT(rightAtMost, leftAtMost);
    EXPECT_GT(leftAtMost, pagesLeft) << "the list took more room for the longer name";

    // The pages narrowed, the amounts still show whole: that game chosen and paid to one place out of a purse of
    // 99999, typed into its boxes.
    const auto typeInto = [&](int row, int column, const QString& text) {
        ASSERT_TRUE(clickOn(list->viewport(), list->visualRect(list->model()->index(row, column)).center()));
        QLineEdit* box = nullptr;
        for (auto* open : list->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible())
                box = open;
        ASSERT_NE(box, nullptr) << "the press opened the box";
        ASSERT_TRUE(pressKey(box, Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(typeKeys(box, text));
        ASSERT_TRUE(pressKey(box, Qt::Key_Return));
        settle();
    };
    const int paid = seniors; // the list keeps its order: the renamed row is where "Winter Cup Day (Seniors…" was
    ASSERT_TRUE(list->model()->index(paid, 0).data(Qt::ToolTipRole).toString().startsWith(longest));
    typeInto(paid, GameListEdits::PayColumn, QStringLiteral("1"));
    typeInto(paid, GameListEdits::PurseColumn, QStringLiteral("99999"));
    auto* grid = harness.control<QTableView>("SG1");
    int amounts = 0;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (const QString amount = grid->model()->index(r, 1).data().toString(); !amount.isEmpty()) {
            ++amounts;
            EXPECT_EQ(paintedText(grid, r, 1), amount);
        }
    EXPECT_GE(amounts, 1) << "the winner is paid";
    // Over the grid, the game's name as it fits, its flight whole; the whole name in the title's tooltip.
    auto* title = harness.control<QLabel>("GameName1");
    EXPECT_TRUE(title->text().contains(QChar(0x2026)) && title->text().endsWith(QStringLiteral(" (Seniors & Ladies)")))
        << title->text().toStdString();
    EXPECT_EQ(title->toolTip(), longest + QStringLiteral(" (Seniors & Ladies)"));
    harness.savePng("results_longest_name_1024");
    expectNoCaptionCutOnAnyPage(form, pages);
}

// An event whose own name is long, its flights left unnamed: at 1024x768 its flight games ("Winter Cup Day (Seniors
// & Ladies) (A - Flight)") read whole, the pages giving up the room their captions do not need, and on every page
// a user opens each caption still shows whole.
TEST_F(ThreeFlightList, AtTheSmallestWindowALongEventsFlightGamesTakeThePagesSpareRoom)
{
    const RealPages realPages;
    const QString event = QStringLiteral("Winter Cup Day (Seniors & Ladies)");
    ASSERT_TRUE(run(harness.database(), QStringLiteral("UPDATE EVENT SET GM_NAME = ?, EV_NAME = ?"), {event, event}));
    fake.state.LB_Event = event;
    auto& form = harness.open<TResultFrm>();
    resizeResultsForm(harness, form, QSize(1024, 768));
    auto* list = harness.control<QTableView>("GameList");
    auto* pages = harness.control<QTabWidget>("Notebook1");
    // The event's game and its game in each flight read whole (its rounds' games, longer by " R1", may need more
    // than the pages can spare).
    int flightGames = 0;
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QString whole = list->model()->index(r, 0).data(Qt::ToolTipRole).toString();
        const bool flightGame =
            whole.startsWith(event + QStringLiteral(" (")) && whole.endsWith(QStringLiteral(" - Flight)"));
        if (flightGame || whole == event)
            EXPECT_EQ(paintedText(list, r), whole) << "cut while the pages can spare the room";
        flightGames += flightGame ? 1 : 0;
    }
    EXPECT_EQ(flightGames, 3) << "the event's game in each flight is listed";
    const auto [pagesLeft, listRight] = pagesLeftListRight(form, pages, list);
    EXPECT_LT(listRight, pagesLeft);
    harness.savePng("results_long_event_flights_1024");
    expectNoCaptionCutOnAnyPage(form, pages);
}

// WCAG's contrast of two colours.
double contrastRatio(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lowest contrast of a visible row's text against the row's background, as the list is painted: per row of
// the first column, the most frequent colour is the background and the colour farthest from it the text.
double lowestRowContrast(QAbstractItemView* view, QString* where)
{
    const QImage picture = view->viewport()->grab().toImage();
    double lowest = 21.0;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        const QModelIndex index = view->model()->index(r, 0);
        const QRect cell = view->visualRect(index);
        if (!picture.rect().contains(cell) || index.data().toString().trimmed().isEmpty())
            continue;
        std::map<QRgb, int> counts;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                ++counts[picture.pixel(x, y)];
        const QRgb background =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        double text = 1.0;
        for (const auto& [colour, count] : counts)
            text = std::max(text, contrastRatio(colour, background));
        if (text < lowest) {
            lowest = text;
            *where = QStringLiteral("%1 row %2 \"%3\"").arg(view->objectName()).arg(r).arg(index.data().toString());
        }
    }
    return lowest;
}

using ResultsFormReading = ResultsFormFixture;

TEST_F(ResultsFormReading, TheMergedPayPagesListsReadAsWellAsTheOthers)
{
    auto& form = harness.open<TResultFrm>();
    // Games ticked "Select" earlier: merged pay lists them.
    ASSERT_TRUE(run(harness.database(), QStringLiteral("UPDATE RESULTS SET CUSTOMPAY = 1 WHERE TOURN_NO >= 0")));
    clickTabCaptioned(harness.control<QTabWidget>("Notebook1"), QStringLiteral("Merged Pay"));
    QApplication::processEvents();
    auto* list = harness.control<QAbstractItemView>("GameList");
    ASSERT_FALSE(list->isEnabled()) << "merged pay does not choose from the list";
    ASSERT_GT(list->model()->rowCount(), 1);
    for (const QSize size : {AreaScreen::designSize(), QSize(1600, 1000), QSize(1024, 768)}) {
        resizeResultsForm(harness, form, size);
        for (QAbstractItemView* view : form.findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || view->model() == nullptr || view->model()->rowCount() == 0)
                continue;
            QString where;
            const double contrast = lowestRowContrast(view, &where);
            EXPECT_GT(contrast, 4.5) << where.toStdString() << " at " << size.width() << "x" << size.height();
        }
    }
    harness.savePng("results_merged_pay_list");
}

TEST_F(ResultsFormReading, TheLeaderBoardButtonsCaptionIsWholeOnEveryPage)
{
    auto& form = harness.open<TResultFrm>();
    auto* pages = harness.control<QTabWidget>("Notebook1");
    auto* button = harness.control<QPushButton>("LBBut");
    for (const QString page : {"Merged Pay", "Events"}) {
        clickTabCaptioned(pages, page);
        for (const QSize size : {QSize(1600, 1000), QSize(1024, 768), AreaScreen::designSize()}) {
            resizeResultsForm(harness, form, size);
            const QStyle* style = button->style();
            const int needs = QFontMetrics(button->font()).horizontalAdvance(button->text())
                              + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                              + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            EXPECT_LE(needs, button->width()) << "\"" << button->text().toStdString() << "\" is cut at "
                                              << size.width() << "x" << size.height();
            EXPECT_GE(button->font().pixelSize(), 11) << "still read at " << size.width();
        }
    }
    clickTabCaptioned(pages, "Merged Pay");
    EXPECT_EQ(button->text(), "Money Winner JPG");
}

// Every row the form's lists show is at least as tall as its font's line, so that none of its text is cut.
void expectRowsHoldTheirText(QWidget& form, const QSize& size, const QString& page)
{
    for (QAbstractItemView* view : form.findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || view->model() == nullptr)
            continue;
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            const QModelIndex index = view->model()->index(r, 0);
            const QRect cell = view->visualRect(index);
            if (!cell.isValid() || !view->viewport()->rect().intersects(cell))
                continue;
            const QVariant own = index.data(Qt::FontRole);
            const QFontMetrics metrics(own.isValid() ? own.value<QFont>() : view->font());
            EXPECT_GE(cell.height(), metrics.height())
                << view->objectName().toStdString() << " row " << r << " \"" << index.data().toString().toStdString()
                << "\" on " << page.toStdString() << " at " << size.width() << "x" << size.height();
        }
    }
}

// The side-game day with the form's money pages in place, for the span of a test.
class SideGameSkinsAndMoney : public SideGameSkins
{
protected:
    void SetUp() override
    {
        SideGameSkins::SetUp();
        registerMoneyPages();
    }
    void TearDown() override
    {
        registerResultsPage(ResultsPage::MergedPay, {});
        registerResultsPage(ResultsPage::Calcutta, {});
    }
};

TEST_F(SideGameSkinsAndMoney, EveryListsRowsHoldTheirTextAtEverySize)
{
    auto& form = harness.open<TResultFrm>();
    auto* pages = harness.control<QTabWidget>("Notebook1");
    openEventSkins(harness);
    calculateEventSkins(harness, QStringLiteral("100"));
    // Games ticked "Select" earlier: merged pay lists them.
    ASSERT_TRUE(run(harness.database(), QStringLiteral("UPDATE RESULTS SET CUSTOMPAY = 1 WHERE TOURN_NO >= 0")));
    const std::map<QString, QStringList> listsWithRows{{"Events", {"GameList", "SG1"}},
                                                       {"Skins/Junk", {"TVTeamsk", "SGT"}},
                                                       {"Merged Pay", {"SGM"}},
                                                       {"Calcutta", {}}};
    for (const auto& [page, lists] : listsWithRows) {
        clickTabCaptioned(pages, page);
        for (const QSize size : {QSize(1022, 680), QSize(1024, 768), QSize(1600, 1000)}) {
            resizeResultsForm(harness, form, size);
            for (const QString& name : lists) {
                auto* list = harness.control<QAbstractItemView>(name);
                EXPECT_TRUE(list->isVisible() && list->model()->rowCount() > 0) << name.toStdString() << " shows rows";
            }
            expectRowsHoldTheirText(form, size, page);
        }
    }
    harness.savePng("results_merged_pay_rows_1600");
}

} // namespace
