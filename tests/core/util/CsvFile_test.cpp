// Reading and writing comma-separated files as spreadsheets save them.
#include "core/util/CsvFile.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace pinvale::csv {
namespace {

// The expected fields and starting lines are compared as whole lists, so the record count is
// checked too.
struct ReadCase
{
    const char* name;
    QByteArray file;
    QList<QStringList> fields; // per record
    QList<int> lines;          // the line each record starts on
};

class CsvRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(CsvRead, SplitsRecordsAndFields)
{
    // parse takes the raw bytes, so the byte order mark and encoding are handled by the reader.
    const ReadResult result = parse(GetParam().file);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    QList<QStringList> fields;
    QList<int> lines;
    for (const Record& record : result.records) {
        fields << record.fields;
        lines << record.line;
    }
    EXPECT_EQ(fields, GetParam().fields);
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvRead,
    ::testing::Values(
        ReadCase{"quoted_comma_and_blanks", "12 , \"Smith, Jr\" ,  Al \n", {{"12", "Smith, Jr", "Al"}}, {1}},
        ReadCase{"doubled_quotes", "\"O\"\"Neil\",\"\"\"\"\n", {{"O\"Neil", "\""}}, {1}},
        ReadCase{"quoted_line_break_keeps_later_lines",
                 "1,\"two\r\nlines\",x\r\n2,b\r\n3,c", {{"1", "two\r\nlines", "x"}, {"2", "b"}, {"3", "c"}}, {1, 3, 4}},
        ReadCase{"bom_and_crlf", "\xEF\xBB\xBF" "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        ReadCase{"lf", "a\nb\n", {{"a"}, {"b"}}, {1, 2}},
        ReadCase{"cr_only", "a\rb\r", {{"a"}, {"b"}}, {1, 2}},
        ReadCase{"trailing_comma", "a,b,\n", {{"a", "b", ""}}, {1}},
        ReadCase{"short_and_blank_lines", "a\n\n ,\nb,c\n", {{"a"}, {""}, {"", ""}, {"b", "c"}}, {1, 2, 3, 4}},
        ReadCase{"windows_1252", "1,M\xFCller,J\x9A" "rg\r\n", {{"1", QString::fromUtf8("Müller"), QString::fromUtf8("Jšrg")}},
                 {1}},
        ReadCase{"utf8_without_bom", "1,M\xC3\xBCller\n", {{"1", QString::fromUtf8("Müller")}}, {1}},
        ReadCase{"apostrophe_escape_dropped", "\"'=SUM(A1)\",'-3,-3,'abc\n", {{"=SUM(A1)", "-3", "-3", "'abc"}}, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvRead, BlankRecordsAreMarked)
{
    // Four records: a, an empty line, three commas and a quoted empty field followed by a comma.
    const ReadResult result = parse("a\n\n,,,\n\"\",\n");
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.records.size(), 4u);
    EXPECT_FALSE(result.records[0].blank);
    EXPECT_TRUE(result.records[1].blank);
    EXPECT_TRUE(result.records[2].blank);
    EXPECT_FALSE(result.records[3].blank); // a quoted empty field was written on purpose
}

struct MalformedCase
{
    const char* name;
    QByteArray file;
    QString error;
};

class CsvMalformed : public ::testing::TestWithParam<MalformedCase>
{
};

// On failure no records are returned at all, and the error starts with the line on which the bad
// field begins.
TEST_P(CsvMalformed, IsRefusedNamingTheLine)
{
    const ReadResult result = parse(GetParam().file);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.records.empty());
    EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CsvMalformed,
    ::testing::Values(
        MalformedCase{"unclosed_quote", "a,b\nc,d\n\"e,f\ng\n", "Line 3: a quoted field is not closed."},
        MalformedCase{"text_after_closing_quote", "a\n\"b\"x,c\n", "Line 2: text follows a closing quote."},
        MalformedCase{"nul_byte", QByteArray("a\nb\0c\n", 6), "Line 2: the line holds a NUL character."},
        MalformedCase{"error_after_quoted_break", "\"a\nb\",c\nd\"\"x\"y\n\"q\"z", "Line 4: text follows a closing quote."}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts that begin with =, +, -, @ or a tab, or that hold commas, quotes or apostrophes, must
// survive writing and reading back unchanged.
TEST(CsvWrite, QuotesEscapesAndReadsBackExactly)
{
    const QStringList texts = {"=HYPERLINK(\"x\")", "+1", "-2", "@SUM", "\tTab", "'=already", "O'Neil",
                               "Smith, \"Jr\"", QString::fromUtf8("Müller"), "'plain"};
    // The file starts with the byte order mark, which parse skips like any BOM.
    QByteArray file = byteOrderMark();
    for (const QString& text : texts)
        file += line({{text}, {"-3.5", false}});
    // Written records end in CRLF, quotes inside a field are doubled, and the field passed with
    // false comes out bare.
    EXPECT_TRUE(file.contains("\"'=HYPERLINK(\"\"x\"\")\",-3.5\r\n"));
    EXPECT_TRUE(file.contains("\"'-2\",-3.5\r\n"));

    const ReadResult back = parse(file);
    ASSERT_TRUE(back.ok) << back.error.toStdString();
    ASSERT_EQ(back.records.size(), static_cast<size_t>(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(back.records[i].fields, QStringList({texts[i], "-3.5"})) << texts[i].toStdString();
    }
}

} // namespace
} // namespace pinvale::csv
