#include "core/util/OwnerTab.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// Text is drawn smoothed, so its pixels are counted by lightness.
int darkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 100)
                ++count;
    return count;
}

int whitePixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() > 240)
                ++count;
    return count;
}

QImage drawn(bool active)
{
    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    DrawOwnerTab(painter, QFont(QStringLiteral("Liberation Sans"), 10), Qt::black, QStringLiteral("Players"),
                 QRect(10, 5, 100, 20), active);
    return image;
}

} // namespace

TEST(DrawOwnerTab, ActiveTabBlueWithWhiteCaption)
{
    const QImage image = drawn(true);
    EXPECT_EQ(image.pixelColor(11, 6), kActiveTabColour);
    EXPECT_EQ(image.pixelColor(108, 23), kActiveTabColour);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::black)); // nothing outside the rectangle
    EXPECT_GT(whitePixels(image, QRect(10, 5, 100, 20)), 20);
}

TEST(DrawOwnerTab, OtherTabsGreyWithTheControlsTextColour)
{
    const QImage image = drawn(false);
    EXPECT_EQ(image.pixelColor(11, 6), kInactiveTabColour);
    EXPECT_EQ(whitePixels(image, QRect(10, 5, 100, 20)), 0);
    EXPECT_GT(darkPixels(image, QRect(10, 5, 100, 20)), 20);
    // The caption sits in the middle: no text in the outer quarter of either side.
    EXPECT_EQ(darkPixels(image, QRect(10, 5, 20, 20)), 0);
    EXPECT_EQ(darkPixels(image, QRect(90, 5, 20, 20)), 0);
}

TEST(UseOwnerDrawnTabs, TabWidgetPaintsItsTabsThisWay)
{
    QTabWidget tabs;
    tabs.addTab(new QLabel(QStringLiteral("one")), QStringLiteral("Skins"));
    tabs.addTab(new QLabel(QStringLiteral("two")), QStringLiteral("Match Play"));
    UseOwnerDrawnTabs(&tabs);
    tabs.resize(400, 200);
    tabs.show();
    const QImage image = tabs.tabBar()->grab().toImage();
    const QRect first = tabs.tabBar()->tabRect(0);
    const QRect second = tabs.tabBar()->tabRect(1);
    EXPECT_EQ(image.pixelColor(first.left() + 2, first.center().y()), kActiveTabColour);
    EXPECT_EQ(image.pixelColor(second.left() + 2, second.center().y()), kInactiveTabColour);

    tabs.setCurrentIndex(1);
    const QImage after = tabs.tabBar()->grab().toImage();
    EXPECT_EQ(after.pixelColor(first.left() + 2, first.center().y()), kInactiveTabColour);
}

TEST(OwnerTabWidths, TabsKeepTheirMarginsWhileTheyFitAndShareTheRoomOutWhenNot)
{
    const QList<TabCaption> captions{{60, 66}, {70, 77}, {50, 55}};
    struct Case
    {
        int room;
        QList<int> widths;
    };
    const Case cases[] = {
        {0, {84, 94, 74}},   // no limit: the style's margin (24) or the bold caption with 16, whichever is wider
        {400, {84, 94, 74}}, // room to spare
        {252, {84, 94, 74}}, // just fits
        {228, {76, 87, 65}}, // margins of 10 share the room
        {150, {70, 81, 59}}, // never below 4: the bar scrolls only then
    };
    for (const Case& c : cases)
        EXPECT_EQ(OwnerTabWidths(captions, 24, c.room), c.widths) << "room " << c.room;
}

// The tee sheet's seven page tabs in its 544 px page control at the design size: every tab in sight, none
// behind the scroll buttons; a disabled page's caption is greyed.
TEST(UseOwnerDrawnTabs, EveryTabStaysInSightAndDisabledOnesAreGreyed)
{
    QTabWidget tabs;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    tabs.setFont(font);
    for (const char* caption : {"    Set Up    ", "Score Cards", "Cart Signs", "Tee Roster", "Board Labels",
                                "Scoreboard", "League Schd."})
        tabs.addTab(new QLabel(QString::fromLatin1(caption)), QString::fromLatin1(caption));
    tabs.setTabEnabled(4, false);
    UseOwnerDrawnTabs(&tabs);
    tabs.resize(544, 300);
    tabs.show();
    QTabBar* bar = tabs.tabBar();
    for (int i = 0; i < bar->count(); ++i)
        EXPECT_TRUE(QRect(QPoint(0, 0), tabs.size()).contains(bar->geometry().topLeft() + bar->tabRect(i).topRight()))
            << bar->tabText(i).toStdString() << " is out of sight";
    const QImage image = bar->grab().toImage();
    EXPECT_GT(darkPixels(image, bar->tabRect(3).adjusted(2, 2, -2, -2)), 10) << "an enabled caption in the text colour";
    EXPECT_EQ(darkPixels(image, bar->tabRect(4).adjusted(2, 2, -2, -2)), 0) << "the disabled caption is greyed";
}
