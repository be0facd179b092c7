#include "core/util/ProportionalResizer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// A screen laid out by hand at 400 x 300, as the program's screens are.
struct Screen
{
    QWidget window;
    QPushButton* button;
    QLabel* title;
    QGroupBox* box;
    QLineEdit* boxEdit;
    QPushButton* fixed;
    QTabWidget* tabs;
    QLabel* pageLabel;
    QTableWidget* grid;
    QWidget* laidOut;
    QPushButton* inLayout;

    Screen()
    {
        window.resize(400, 300);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(10);
        window.setFont(font);
        button = new QPushButton(QStringLiteral("Add"), &window);
        button->setGeometry(10, 20, 80, 24);
        title = new QLabel(QStringLiteral("Title"), &window);
        title->setGeometry(100, 10, 200, 30);
        QFont titleFont = font;
        titleFont.setPointSize(14);
        title->setFont(titleFont);
        box = new QGroupBox(QStringLiteral("Box"), &window);
        box->setGeometry(10, 60, 190, 100);
        boxEdit = new QLineEdit(box);
        boxEdit->setGeometry(5, 20, 100, 22);
        fixed = new QPushButton(QStringLiteral("Fixed"), &window);
        fixed->setGeometry(300, 250, 90, 40);
        SetControlTag(fixed, kKeepSizeTag);
        tabs = new QTabWidget(&window);
        tabs->setGeometry(210, 60, 180, 100);
        auto* page = new QWidget;
        pageLabel = new QLabel(QStringLiteral("page"), page);
        pageLabel->setGeometry(5, 5, 60, 20);
        tabs->addTab(page, QStringLiteral("Page"));
        grid = new QTableWidget(2, 2, &window);
        grid->setGeometry(10, 170, 190, 70);
        laidOut = new QWidget(&window);
        laidOut->setGeometry(210, 170, 80, 70);
        auto* layout = new QVBoxLayout(laidOut);
        inLayout = new QPushButton(QStringLiteral("In layout"));
        layout->addWidget(inLayout);
    }
};

void resizeShown(QWidget& window, int width, int height)
{
    window.resize(width, height);
    QApplication::processEvents();
}

} // namespace

TEST(ProportionalResizer, DoublingTheWindowDoublesControlsAndFontsButNotTaggedOnes)
{
    Screen screen;
    ProportionalResizer resizer(&screen.window);
    screen.window.show();
    QApplication::processEvents();
    const QRect gridViewport = screen.grid->viewport()->geometry();
    screen.grid->setColumnWidth(0, 60);
    screen.grid->setColumnWidth(1, 90);

    resizeShown(screen.window, 800, 600);
    ASSERT_EQ(screen.window.size(), QSize(800, 600));
    EXPECT_EQ(screen.button->geometry(), QRect(20, 40, 160, 48));
    EXPECT_EQ(screen.title->geometry(), QRect(200, 20, 400, 60));
    EXPECT_EQ(screen.box->geometry(), QRect(20, 120, 380, 200));
    EXPECT_EQ(screen.boxEdit->geometry(), QRect(10, 40, 200, 44));
    EXPECT_EQ(screen.tabs->geometry(), QRect(420, 120, 360, 200));
    EXPECT_EQ(screen.pageLabel->geometry(), QRect(10, 10, 120, 40));
    EXPECT_EQ(screen.grid->geometry(), QRect(20, 340, 380, 140));
    EXPECT_DOUBLE_EQ(screen.button->font().pointSizeF(), 20.0);
    EXPECT_DOUBLE_EQ(screen.title->font().pointSizeF(), 28.0);
    EXPECT_DOUBLE_EQ(screen.boxEdit->font().pointSizeF(), 20.0);
    EXPECT_DOUBLE_EQ(screen.pageLabel->font().pointSizeF(), 20.0);
    EXPECT_DOUBLE_EQ(screen.inLayout->font().pointSizeF(), 20.0);

    // The tagged control keeps its place, size and font.
    EXPECT_EQ(screen.fixed->geometry(), QRect(300, 250, 90, 40));
    EXPECT_DOUBLE_EQ(screen.fixed->font().pointSizeF(), 10.0);
    // The grid's own parts were left to the grid; its viewport grew with it, and its columns with their texts.
    EXPECT_GT(screen.grid->viewport()->width(), gridViewport.width());
    EXPECT_EQ(screen.grid->columnWidth(0), 120);
    EXPECT_EQ(screen.grid->columnWidth(1), 180);

    // Back to the design size: everything as designed, nothing drifted.
    resizeShown(screen.window, 400, 300);
    EXPECT_EQ(screen.button->geometry(), QRect(10, 20, 80, 24));
    EXPECT_EQ(screen.boxEdit->geometry(), QRect(5, 20, 100, 22));
    EXPECT_DOUBLE_EQ(screen.title->font().pointSizeF(), 14.0);
    EXPECT_EQ(screen.grid->columnWidth(0), 60);
    EXPECT_EQ(screen.grid->columnWidth(1), 90);
}

TEST(ProportionalResizer, FontsFollowTheSmallerFactorOrStayWhenKept)
{
    Screen scaled;
    ProportionalResizer scaling(&scaled.window);
    scaled.window.show();
    resizeShown(scaled.window, 800, 450);
    EXPECT_EQ(scaled.button->geometry(), QRect(20, 30, 160, 36));
    EXPECT_DOUBLE_EQ(scaled.button->font().pointSizeF(), 15.0);

    Screen kept;
    ProportionalResizer keeping(&kept.window, ProportionalResizer::Fonts::Keep);
    kept.window.show();
    resizeShown(kept.window, 800, 600);
    EXPECT_EQ(kept.button->geometry(), QRect(20, 40, 160, 48));
    EXPECT_DOUBLE_EQ(kept.button->font().pointSizeF(), 10.0);
}

TEST(ProportionalResizer, WindowKeepsItsMinimumSize)
{
    Screen screen;
    ProportionalResizer resizer(&screen.window, ProportionalResizer::Fonts::Scale, QSize(300, 200));
    screen.window.show();
    resizeShown(screen.window, 100, 100);
    EXPECT_EQ(screen.window.size(), QSize(300, 200));
    EXPECT_EQ(screen.button->geometry().topLeft(), QPoint(8, 13));
}

TEST(ProportionalResizer, ControlsBuiltLaterScaleAtOnceWithTheirFontsGrownOnce)
{
    Screen screen;
    ProportionalResizer resizer(&screen.window);
    screen.window.show();
    resizeShown(screen.window, 800, 600);

    // Built at their design places and fonts once the window has grown, as pages filled for what the window
    // shows: one in the group box, whose font has grown already, one on the window, whose font is left alone.
    auto* inBox = new QWidget(screen.box);
    inBox->setGeometry(110, 20, 70, 40);
    auto* inheriting = new QPushButton(QStringLiteral("Later"), inBox);
    inheriting->setGeometry(5, 5, 60, 20);
    auto* onWindow = new QWidget(&screen.window);
    onWindow->setGeometry(10, 250, 100, 40);
    auto* own = new QLabel(QStringLiteral("Own"), onWindow);
    own->setGeometry(5, 5, 60, 20);
    QFont ownFont = screen.window.font();
    ownFont.setPointSize(12);
    own->setFont(ownFont);
    for (QWidget* late : {inBox, onWindow}) {
        resizer.adopt(late);
        late->show();
    }

    EXPECT_EQ(inBox->geometry(), QRect(220, 40, 140, 80));
    EXPECT_EQ(inheriting->geometry(), QRect(10, 10, 120, 40));
    EXPECT_EQ(onWindow->geometry(), QRect(20, 500, 200, 80));
    EXPECT_DOUBLE_EQ(inheriting->font().pointSizeF(), 20.0);
    EXPECT_DOUBLE_EQ(onWindow->font().pointSizeF(), 20.0);
    EXPECT_DOUBLE_EQ(own->font().pointSizeF(), 24.0);

    resizeShown(screen.window, 400, 300);
    EXPECT_EQ(inBox->geometry(), QRect(110, 20, 70, 40));
    EXPECT_EQ(inheriting->geometry(), QRect(5, 5, 60, 20));
    EXPECT_DOUBLE_EQ(inheriting->font().pointSizeF(), 10.0);
    EXPECT_DOUBLE_EQ(onWindow->font().pointSizeF(), 10.0);
    EXPECT_DOUBLE_EQ(own->font().pointSizeF(), 12.0);
}

// Rows of the default height grow with the window as their font does; asked to, they fit the font's line instead.
TEST(ProportionalResizer, GridRowsFollowTheWindowOrFitTheirFontsWhenAsked)
{
    for (const bool fitted : {false, true}) {
        Screen screen;
        screen.grid->verticalHeader()->setDefaultSectionSize(22);
        ProportionalResizer resizer(&screen.window);
        if (fitted)
            resizer.fitRowsToFonts();
        screen.window.show();

        resizeShown(screen.window, 800, 600);
        const int line = QFontMetrics(screen.grid->font()).height();
        ASSERT_GT(line, 22) << "the font outgrows the design rows";
        EXPECT_EQ(screen.grid->rowHeight(1), fitted ? line + 4 : 44);

        resizeShown(screen.window, 400, 300);
        EXPECT_EQ(screen.grid->rowHeight(1), 22) << "the design rows are high enough for the design font";
    }
}

// Each edge is rounded on its own: a control that fills its panel, or a page of a page stack, to the edge at the
// design size must still end inside it at every width, or the panel cuts its edge off.
TEST(ProportionalResizer, ControlsFlushWithTheirPanelsEdgeStayInside)
{
    QWidget window;
    window.resize(1022, 660);
    auto* panel = new QWidget(&window);
    panel->setGeometry(240, 102, 772, 512);
    auto* filling = new QGroupBox(QStringLiteral("Format"), panel);
    filling->setGeometry(0, 76, 772, 232);
    auto* stack = new QStackedWidget(&window);
    stack->setGeometry(241, 101, 771, 513);
    auto* page = new QWidget;
    auto* onPage = new QGroupBox(QStringLiteral("Courses"), page);
    onPage->setGeometry(0, 312, 771, 201);
    stack->addWidget(page);
    ProportionalResizer resizer(&window);
    window.show();
    for (int width = 1023; width <= 1920; width += 3) {
        resizeShown(window, width, 660 + (width - 1022) / 2);
        ASSERT_TRUE(panel->rect().contains(filling->geometry())) << "a panel's box at " << width;
        ASSERT_TRUE(QRect(QPoint(), stack->size()).contains(onPage->geometry())) << "a page's box at " << width;
    }
}

// A window in two columns, its width split unevenly between them: each column's controls, and the controls inside
// them, stretch across as their column does, while heights and fonts keep following the window; a window resized
// keeps the split, and without one every control takes its share of the window again.
TEST(ProportionalResizer, AWidthSplitAcrossStretchesEachColumnByItsOwnFactor)
{
    QWidget window;
    window.resize(400, 300);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(10);
    window.setFont(font);
    auto* list = new QTableWidget(3, 2, &window);
    list->setGeometry(4, 4, 92, 200); // the left column: 0 to 100
    auto* below = new QPushButton(QStringLiteral("Back"), &window);
    below->setGeometry(8, 250, 80, 30);
    auto* tabs = new QTabWidget(&window); // the right column: 104 to 400
    tabs->setGeometry(104, 4, 296, 292);
    auto* page = new QWidget;
    auto* onPage = new QPushButton(QStringLiteral("Refresh"), page);
    onPage->setGeometry(100, 50, 80, 30);
    tabs->addTab(page, QStringLiteral("Events"));
    ProportionalResizer resizer(&window);
    window.show();
    resizeShown(window, 800, 600);

    resizer.splitAcross(100, 400); // the left column twice its share
    EXPECT_EQ(list->geometry(), QRect(16, 8, 368, 400));
    EXPECT_EQ(below->geometry(), QRect(32, 500, 320, 60));
    EXPECT_EQ(tabs->geometry(), QRect(405, 8, 395, 584)) << "the right column: its 4 pixels' gap at 4/3";
    EXPECT_EQ(onPage->geometry(), QRect(133, 100, 240 - 133, 60)) << "inside a column, its factor across (4/3)";
    EXPECT_DOUBLE_EQ(onPage->font().pointSizeF(), 20.0) << "fonts follow the window";
    EXPECT_DOUBLE_EQ(below->font().pointSizeF(), 20.0);
    EXPECT_GE(tabs->geometry().left(), list->geometry().right()) << "the columns never overlap";

    resizeShown(window, 1000, 600);
    EXPECT_EQ(list->geometry(), QRect(16, 8, 368, 400)) << "the split holds at another size";
    EXPECT_EQ(tabs->geometry(), QRect(408, 8, 592, 584)) << "the right column takes the rest";
    EXPECT_EQ(onPage->geometry(), QRect(200, 100, 160, 60));
    EXPECT_DOUBLE_EQ(below->font().pointSizeF(), 20.0);

    resizeShown(window, 400, 300);
    resizer.splitAcross(100, -1);
    EXPECT_EQ(list->geometry(), QRect(4, 4, 92, 200));
    EXPECT_EQ(tabs->geometry(), QRect(104, 4, 296, 292));
    EXPECT_EQ(onPage->geometry(), QRect(100, 50, 80, 30));
}
