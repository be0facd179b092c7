/*
 * Checks that installedFontFor turns Windows font names into installed Liberation or DejaVu
 * families, gives some family even for names it does not map, and keeps an installed family's own
 * name. It also checks that arial and designFont build fonts of that family at a pixel size.
 */
#include "core/util/DesignFonts.h"

#include <QFontInfo>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

TEST(DesignFonts, WindowsFontsMapToInstalledFonts)
{
    EXPECT_EQ(installedFontFor(QStringLiteral("Arial")).family, "Liberation Sans");
    EXPECT_EQ(installedFontFor(QStringLiteral("Times New Roman")).family, "Liberation Serif");
    EXPECT_EQ(installedFontFor(QStringLiteral("Courier New")).family, "Liberation Mono");
    EXPECT_EQ(installedFontFor(QStringLiteral("MS Sans Serif")).family, "DejaVu Sans");
    EXPECT_EQ(installedFontFor(QStringLiteral("Tahoma")).family, "DejaVu Sans");
    // A name without a mapping must still resolve to some family.
    EXPECT_FALSE(installedFontFor(QStringLiteral("Palatino Linotype")).family.isEmpty());
    const InstalledFont narrow = installedFontFor(QStringLiteral("Arial Narrow"));
    // Only when Arial Narrow falls back to plain Liberation Sans must its stretch be below normal;
    // other outcomes are not checked.
    if (narrow.family == "Liberation Sans") {
        EXPECT_LT(narrow.stretch, int(QFont::Unstretched)); // no narrow face here: drawn condensed
    }
    EXPECT_EQ(installedFontFor(QStringLiteral("DejaVu Serif")).family, "DejaVu Serif");
}

TEST(DesignFonts, ScreenFontsTakeTheInstalledFaceAtAPixelSize)
{
    EXPECT_EQ(arial(22, true).family(), "Liberation Sans");
    EXPECT_EQ(arial(22, true).pixelSize(), 22);
    EXPECT_EQ(designFont(QStringLiteral("MS Sans Serif"), 15).family(), "DejaVu Sans");
    EXPECT_EQ(designFont(QStringLiteral("Times New Roman"), 40).family(), "Liberation Serif");
    // QFontInfo reports the face the font system actually picked, not the family that was asked
    // for.
    EXPECT_TRUE(QFontInfo(arial(14)).family().contains(QStringLiteral("Liberation Sans")))
        << "the face is installed, not substituted";
}

} // namespace
