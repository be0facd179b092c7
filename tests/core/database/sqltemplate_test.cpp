/*
 * These tests check expandSqlTemplate, which expands {{...}} markup in SQL text. The markup covers
 * variables with integer arithmetic, for loops over ranges with an optional join separator,
 * if/else blocks and ? : choices. A parameterized suite compares each expansion with its expected
 * text. A second test feeds malformed markup and requires an SqlTemplateError whose message starts
 * with "line N: ", followed by further text.
 */
#include "core/database/SqlTemplate.h"

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

struct ExpansionCase
{
    // Becomes the suffix of the generated test name, so it must be a valid identifier.
    const char* name;
    const char* text;
    // Variables visible to the template; a loop variable shadows one of the same name only inside
    // its loop.
    TemplateVars vars;
    const char* expected;
};

class SqlTemplateExpansion : public ::testing::TestWithParam<ExpansionCase>
{
};

TEST_P(SqlTemplateExpansion, ExpandsAsWritten)
{
    const auto& c = GetParam();
    EXPECT_EQ(expandSqlTemplate(QString::fromUtf8(c.text), c.vars).toStdString(), c.expected);
}

// In block_lines_vanish, a line holding only a --{{...}} control tag is dropped whole, leaving
// just the indented body once per pass. In arithmetic with b=1, 10-b-1 runs left to right to give
// 8, and -b+4 gives 3. In condition_of_an_expression_alone, b-1 is 0, so z is not emitted. Choices
// accept bare words, several words or a quoted string.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlTemplateExpansion,
    ::testing::Values(
        ExpansionCase{"plain_text_untouched", "SELECT 1 FROM RDB$DATABASE", {}, "SELECT 1 FROM RDB$DATABASE"},
        ExpansionCase{"variable_and_offsets", "T{{k}}_TM C{{k+1}} X{{k-1}} Y{{k*10}}", {{"k", 3}}, "T3_TM C4 X2 Y30"},
        ExpansionCase{"inline_join", "{{for h in 1..3 join \" + \"}}H_{{h}}{{end}}", {}, "H_1 + H_2 + H_3"},
        ExpansionCase{"range_from_variable", "{{for h in k..k+2 join \",\"}}{{h}}{{end}}", {{"k", 10}}, "10,11,12"},
        ExpansionCase{"block_lines_vanish", "A\n  --{{for h in 1..2}}\n  x{{h}};\n  --{{end}}\nB", {},
                      "A\n  x1;\n  x2;\nB"},
        ExpansionCase{"nested_loops", "{{for a in 1..2}}{{for b in 1..2}}{{a}}{{b}} {{end}}{{end}}", {},
                      "11 12 21 22 "},
        ExpansionCase{"if_else", "{{if k==0}}main{{else}}side{{end}}/{{if k!=0}}x{{end}}", {{"k", 0}}, "main/"},
        ExpansionCase{"comparisons", "{{if k<9}}a{{end}}{{if k>=9}}b{{end}}{{if k<=8}}c{{end}}{{if k>8}}d{{end}}",
                      {{"k", 8}}, "ac"},
        ExpansionCase{"empty_range", "[{{for h in 2..1}}x{{end}}]", {}, "[]"},
        ExpansionCase{"loop_variable_does_not_leak", "{{for k in 1..2}}{{k}}{{end}}{{k}}", {{"k", 7}}, "127"},
        // Products bind before sums, and a sum runs left to right.
        ExpansionCase{"arithmetic", "{{b*9+1}} {{b*9+9}} {{2+b*3}} {{10-b-1}} {{-b+4}} {{b * 2 * 3}} {{-3}}",
                      {{"b", 1}}, "10 18 5 8 3 6 -3"},
        ExpansionCase{"range_of_expressions", "{{for h in b*9+7..b*9+9 join \" + \"}}H_{{h}}{{end}}", {{"b", 1}},
                      "H_16 + H_17 + H_18"},
        ExpansionCase{"choice_when_false", "H_{{b ? IN : OUT}} n_{{b==1 ? in : out}}{{b ? \"\" : \":n1, 0\"}}",
                      {{"b", 0}}, "H_OUT n_out:n1, 0"},
        ExpansionCase{"choice_when_true", "H_{{b ? IN : OUT}} n_{{b==1 ? in : out}}{{b ? \"\" : \":n1, 0\"}}",
                      {{"b", 1}}, "H_IN n_in"},
        ExpansionCase{"choice_of_words", "{{b>0 ? full net : gross}}.", {{"b", 2}}, "full net."},
        ExpansionCase{"choice_in_loop", "{{for b in 0..1 join \", \"}}p{{b ? i : o}}={{b*9+1}}{{end}}", {},
                      "po=1, pi=10"},
        ExpansionCase{"condition_of_an_expression_alone", "{{if b}}x{{else}}y{{end}}{{if b-1}}z{{end}}", {{"b", 1}},
                      "x"}),
    [](const auto& info) { return std::string(info.param.name); });

// Expanding without variables means {{k}} and {{h>x}} name unknown variables. Counting lines with
// the folded control lines included gives 5 and 3 for the last two cases.
TEST(SqlTemplate, MalformedTextIsRefusedNamingItsLine)
{
    const struct
    {
        const char* text;
        int line;
    } cases[] = {
        {"{{for h in 1..3}}x", 1},
        {"{{end}}", 1},
        {"{{nosuch}}", 1},
        {"{{h", 1},
        {"{{if k==}}x{{end}}", 1},
        {"{{2k}}", 1},
        {"{{k*}}", 1},
        {"{{k+ +1}}", 1},
        {"{{1 / 2}}", 1},
        {"{{- }}", 1},
        {"{{nosuch ? a : b}}", 1},
        {"x\n{{1 ? a}}", 2},
        {"{{1 ? a : b : c}}", 1},
        {"{{1 ? : b}}", 1},
        {"{{1 ? \"a : b}}", 1},
        {"{{? a : b}}", 1},
        {"SELECT 1\nFROM T{{nosuch}}", 2},
        {"A\nB {{h\n", 2},
        {"x\n\n{{end}}", 3},
        {"A\n{{for h in 1..3}}\nx\n", 2},
        // Folded control lines still count as lines of the template.
        {"A\n  --{{for h in 1..2}}\n  x{{h}};\n  --{{end}}\n{{k}}", 5},
        {"{{for h in 1..2}}\n  a{{h}}\n  {{if h>x}}b{{end}}\n{{end}}", 3},
    };
    for (const auto& c : cases) {
        // Reaching ADD_FAILURE means the text expanded without throwing.
        try {
            expandSqlTemplate(QString::fromUtf8(c.text));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SqlTemplateError& e) {
            const std::string prefix = "line " + std::to_string(c.line) + ": ";
            EXPECT_EQ(std::string(e.what()).substr(0, prefix.size()), prefix) << c.text << " gave: " << e.what();
            // Requires an explanation after the line prefix, not the prefix alone.
            EXPECT_GT(std::string(e.what()).size(), prefix.size()) << c.text;
        }
    }
}

} // namespace
