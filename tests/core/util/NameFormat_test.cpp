/*
 * Checks the name text helpers on names given either as "last, first" or as blank-separated words.
 * The last comma divides such a name, so text like a suffix before it stays with the last name.
 * The helpers take the leading part, reorder, restyle and split names into first name, initials
 * and a short name.
 */
#include "core/util/NameFormat.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace pinvale;
using namespace Qt::StringLiterals;

namespace {

// One input name and the text expected from it, shared by the tests that take a name alone.
struct NameCase
{
    const char* input;
    const char* expected;
};

} // namespace

TEST(LeadingNamePart, BeforeCommaElseBeforeLastBlank)
{
    const NameCase cases[] = {
        {"Smith, John", "Smith"}, {"Smith , John", "Smith"}, {"John Smith", "John"}, {"Evans, Jr., William", "Evans, Jr."},
        {"Mary Ann Smith", "Mary Ann"}, {"  Smith  ", "Smith"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingNamePart(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

TEST(AddHdcpToName, AddsOnlyWhenAsked)
{
    EXPECT_EQ(AddHdcpToName(u"Smith"_s, u"12"_s, true), u"Smith.12"_s);
    EXPECT_EQ(AddHdcpToName(u"Smith"_s, u"12"_s, false), u"Smith"_s);
}

TEST(ReorderName, LastNameFirst)
{
    // Without a comma the first word is taken as the first name and the rest as the last name, so
    // a multi-word last name moves whole. With a comma only blanks are tidied, and a trailing
    // comma with nothing after it is dropped.
    const NameCase cases[] = {
        {"John  Smith", "Smith, John"},
        {"Smith ,John", "Smith, John"},
        {"Smith, John", "Smith, John"},
        {"John Smith", "Smith, John"},
        {"  John   van  der Berg ", "van der Berg, John"},
        {"Smith,  Mary  Ann", "Smith, Mary Ann"},
        {"Smith", "Smith"},
        {"Smith,", "Smith"},
        {"Evans, Jr., William", "Evans, Jr., William"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReorderName(true, QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

TEST(ReorderName, FirstNameFirst)
{
    // The text after the last comma moves to the front; a name without a comma stays as it is.
    const NameCase cases[] = {
        {"Smith, John", "John Smith"},
        {"Smith ,John", "John Smith"},
        {"Smith,John", "John Smith"},
        {"Evans, Jr., William", "William Evans, Jr."},
        {"John Smith", "John Smith"},
        {"Smith", "Smith"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReorderName(false, QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

TEST(FormatNameStyle, Styles)
{
    struct StyleCase
    {
        int style;
        const char* input;
        const char* expected;
    };
    // Style 1 capitalises each word, style 2 keeps the case and cuts the first name to its
    // initial, and style 3 does both. The initial gets a point and leads when there is no comma,
    // but ends the name without a point after a comma.
    const StyleCase cases[] = {
        {1, "SMITH, JOHN", "Smith, John"},
        {1, "JOHN SMITH", "John Smith"},
        {2, "SMITH, JOHN", "SMITH, J"},
        {2, "JOHN SMITH", "J. SMITH"},
        {3, "JOHN SMITH", "J. Smith"},
        {3, "SMITH, JOHN", "Smith, J"},
        // the first name is found however many blanks follow the comma
        {2, "SMITH,JOHN", "SMITH, J"},
        {1, "SMITH,JOHN", "Smith, John"},
        {3, "SMITH,   JOHN", "Smith, J"},
        // the last name follows the last blank
        {2, "MARY ANN SMITH", "M. SMITH"},
        {2, "EVANS, JR., WILLIAM", "EVANS, JR., W"},
        {1, "SMITH", "Smith"},
        {2, "SMITH", "SMITH"},
        {1, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNameStyle(c.style, QString::fromUtf8(c.input)), QString::fromUtf8(c.expected))
            << c.style << " " << c.input;
}

TEST(SplitName, FirstNameInitialsShortName)
{
    struct SplitCase
    {
        const char* input;
        const char* first;
        const char* initials;
        const char* shortName;
    };
    // Initials are the first name's and the last name's first letters, each with a point. The
    // short name is the first initial, a point and the last name. With no first name, only the
    // last name's initial remains.
    const SplitCase cases[] = {
        {"John Smith", "John", "J.S.", "J.Smith"},
        {"Smith, John", "John", "J.S.", "J.Smith"},
        {"Smith,John", "John", "J.S.", "J.Smith"},
        {"Evans, Jr., William", "William", "W.E.", "W.Evans, Jr."},
        {"Smith", "", "S.", "Smith"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        const SplitNameResult result = SplitName(QString::fromUtf8(c.input));
        EXPECT_EQ(result.firstName, QString::fromUtf8(c.first)) << c.input;
        EXPECT_EQ(result.initials, QString::fromUtf8(c.initials)) << c.input;
        EXPECT_EQ(result.shortName, QString::fromUtf8(c.shortName)) << c.input;
    }
}
