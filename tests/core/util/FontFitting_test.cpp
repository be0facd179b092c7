/*
 * Tests font fitting: FitFontSize steps a size through a width function, FitFontToWidth applies it
 * to a real font and text, and FitControlFont fits a label's font and width.
 */
#include "core/util/ControlFontFitting.h"
#include "core/util/FontFitting.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

// A text whose width grows by 10 per size step: size s is 10 * s wide.
int tenPerSize(int size)
{
    return 10 * size;
}

// Liberation Sans at 10 points is the starting font that the fitting functions resize.
QFont liberationSans()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(10);
    return font;
}

} // namespace

// FitFontSize takes the smallest size, the largest size, a target width and a width function. With
// target 155, size 16 would be 160, so it steps back to 15 at 150. Below the smallest size's
// width, the result stays at the smallest size with the width capped to the target. A largest size
// below the smallest gives the smallest, at its full width 120.
TEST(FitFontSize, Cases)
{
    struct Case
    {
        const char* name;
        int minSize, maxSize, target;
        int size, width;
    };
    const Case cases[] = {
        {"stops where the width reaches the target", 10, 20, 150, 15, 150},
        {"steps back one size when passing the target", 10, 20, 155, 15, 150},
        {"stops at the largest size", 10, 20, 1000, 20, 200},
        {"never below the smallest size; width capped", 10, 20, 50, 10, 50},
        {"smallest size fitting exactly", 10, 20, 100, 10, 100},
        {"largest size below the smallest: the smallest", 12, 10, 500, 12, 120},
    };
    for (const Case& c : cases) {
        const FontFit fit = FitFontSize(c.minSize, c.maxSize, c.target, tenPerSize);
        EXPECT_EQ(fit.size, c.size) << c.name;
        EXPECT_EQ(fit.width, c.width) << c.name;
    }
}

TEST(FitFontToWidth, ChoosesTheLargestSizeThatFitsWithAnInstalledFont)
{
    QFont font = liberationSans();
    ASSERT_TRUE(QFontInfo(font).family().contains(QStringLiteral("Liberation Sans")));
    const QString text = QStringLiteral("Pinvale Country Club Spring Classic");
    // FitFontToWidth sets the chosen size on the font it is given, as the next check confirms.
    const FontFit fit = FitFontToWidth(font, text, 10, 20, 300);
    EXPECT_EQ(font.pointSize(), fit.size);
    ASSERT_GT(fit.size, 10);
    ASSERT_LT(fit.size, 20);
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), 300);
    // One point larger must overflow 300, which shows the chosen size is the largest that fits.
    QFont larger = font;
    larger.setPointSize(fit.size + 1);
    EXPECT_GT(QFontMetrics(larger).horizontalAdvance(text), 300);
}

TEST(FitControlFont, LabelTakesTheFittedSizeAndAtMostTheWidth)
{
    QLabel label(QStringLiteral("Sponsored by Brodmark Golf Supplies"));
    label.setFont(liberationSans());
    // The label gets a fitted size between the bounds, and neither its width nor its size hint may
    // exceed 400.
    FitControlFont(&label, 10, 46, 400);
    EXPECT_GT(label.font().pointSize(), 10);
    EXPECT_LT(label.font().pointSize(), 46);
    EXPECT_LE(label.width(), 400);
    EXPECT_LE(label.sizeHint().width(), 400);

    // Too long for the smallest size: the label is cut to the width.
    QLabel longLabel(QString(200, u'W'));
    longLabel.setFont(liberationSans());
    FitControlFont(&longLabel, 10, 46, 300);
    // At the smallest size the text still does not fit, so the width is set to the limit exactly.
    EXPECT_EQ(longLabel.font().pointSize(), 10);
    EXPECT_EQ(longLabel.width(), 300);
}
