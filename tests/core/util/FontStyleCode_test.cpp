/*
 * Tests the numeric font style code and the hover styling. Codes 0 to 3 stand for none, italic,
 * bold, and bold italic; any other code gives no styles. Any set holding another style gives 0.
 * Codes 0 to 3 round-trip through a QFont. Hovering makes a button bold and underlined and a label
 * only underlined, and leaves other controls alone.
 */
#include "core/util/FontStyleCode.h"
#include "core/util/HoverStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace pinvale;

TEST(FontStyleCode, CodesToStyles)
{
    EXPECT_EQ(StyleCodeToFontStyles(0), FontStyles());
    EXPECT_EQ(StyleCodeToFontStyles(1), FontStyles(FontStyle::Italic));
    EXPECT_EQ(StyleCodeToFontStyles(2), FontStyles(FontStyle::Bold));
    EXPECT_EQ(StyleCodeToFontStyles(3), FontStyle::Bold | FontStyle::Italic);
    EXPECT_EQ(StyleCodeToFontStyles(4), FontStyles());
    EXPECT_EQ(StyleCodeToFontStyles(-1), FontStyles());
}

TEST(FontStyleCode, StylesToCodesOnlyForExactCombinations)
{
    EXPECT_EQ(FontStylesToStyleCode({}), 0);
    EXPECT_EQ(FontStylesToStyleCode(FontStyle::Italic), 1);
    EXPECT_EQ(FontStylesToStyleCode(FontStyle::Bold), 2);
    EXPECT_EQ(FontStylesToStyleCode(FontStyle::Bold | FontStyle::Italic), 3);
    // An extra style makes the whole set 0, not the code for its bold or italic part.
    EXPECT_EQ(FontStylesToStyleCode(FontStyle::Bold | FontStyle::Underline), 0);
    EXPECT_EQ(FontStylesToStyleCode(FontStyle::Italic | FontStyle::StrikeOut), 0);
    EXPECT_EQ(FontStylesToStyleCode(FontStyle::Underline), 0);
}

TEST(FontStyleCode, RoundTripsThroughAFont)
{
    // Only codes 0 to 3 are checked, since other codes do not map back to themselves.
    for (int code = 0; code <= 3; ++code) {
        QFont font(QStringLiteral("Liberation Sans"), 10);
        ApplyFontStyles(font, StyleCodeToFontStyles(code));
        EXPECT_EQ(FontStylesToStyleCode(FontStylesOf(font)), code);
    }
}

TEST(HoverStyle, ButtonsAndLabelsChangeOtherControlsDoNot)
{
    QPushButton button(QStringLiteral("Add"));
    QLabel label(QStringLiteral("Help"));
    QLineEdit edit;

    HoverOn(&button);
    HoverOn(&label);
    HoverOn(&edit);
    EXPECT_TRUE(button.font().bold());
    EXPECT_TRUE(button.font().underline());
    EXPECT_FALSE(label.font().bold());
    EXPECT_TRUE(label.font().underline());
    EXPECT_FALSE(edit.font().bold());
    EXPECT_FALSE(edit.font().underline());

    // The edit is made italic before HoverOff, to show that HoverOff does not touch a line edit's
    // font.
    QFont italic = edit.font();
    italic.setItalic(true);
    edit.setFont(italic);
    HoverOff(&button);
    HoverOff(&label);
    HoverOff(&edit);
    // After HoverOff the button and the label carry no styles at all.
    EXPECT_EQ(FontStylesOf(button.font()), FontStyles());
    EXPECT_EQ(FontStylesOf(label.font()), FontStyles());
    EXPECT_TRUE(edit.font().italic());
}
