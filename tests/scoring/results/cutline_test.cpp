// The cut line by each method, on ranked stroke totals.
#include "scoring/results/CutLine.h"

#include <gtest/gtest.h>

using namespace pinvale::results;

namespace {

// Builds ranked grids of TTObj entries from place and total pairs, runs cutLine on each grid with
// one CutMethod, place and strokes-back count, and compares the result with the expected total, or
// with no line at all. A place of -1 marks an entry as removed, so the table can check that
// removed entries neither set a line nor count toward a place. Each case in the parameterised
// table is one behaviour, and its text becomes the test's name.
struct Ranked
{
    int place;
    int total;
};

// Keeps the rows' order and sets only place, total and rmvd on each entry. A removed entry keeps
// -1 as its place.
std::vector<TTObj> ranked(const std::vector<Ranked>& rows)
{
    std::vector<TTObj> entries;
    for (const auto& [place, total] : rows) {
        TTObj entry;
        entry.place = place;
        entry.total = total;
        entry.rmvd = place == -1;
        entries.push_back(entry);
    }
    return entries;
}

// n entries on places 1..n, totals from `first` one stroke apart.
std::vector<Ranked> distinct(int n, int first = 140)
{
    std::vector<Ranked> rows;
    // For example, distinct(3) gives places 1, 2, 3 with totals 140, 141, 142.
    for (int i = 1; i <= n; ++i)
        rows.push_back({i, first + i - 1});
    return rows;
}

// Totals 140 to 197 on places 1 to 58, then three entries sharing place 59 at 250, then place 62
// at 251. The tie sits across place 60, and the expected line of 250 keeps all three tied entries.
std::vector<Ranked> tiedAt59()
{
    std::vector<Ranked> rows = distinct(58);
    for (int i = 0; i < 3; ++i)
        rows.push_back({59, 250});
    rows.push_back({62, 251});
    return rows;
}

// Leader 140; six entries within 145; the tenth at 148.
std::vector<Ranked> minimumField()
{
    // With place 10 and 5 strokes back, the place line is 148 and the strokes line is 140 + 5 =
    // 145. Because the two differ, the table can tell MinimumField (expects 145) from MaximumField
    // (expects 148).
    return {{1, 140}, {2, 141}, {3, 142}, {4, 143}, {5, 144}, {6, 145},
            {7, 146}, {8, 146}, {9, 147}, {10, 148}, {11, 150}, {12, 151}};
}

// place and strokesBack go to cutLine unchanged. An empty line means the case expects no cut.
struct CutCase
{
    const char* behaviour;
    std::vector<Ranked> entries;
    CutMethod method;
    int place;
    int strokesBack;
    std::optional<int> line;
};

class CutLineTable : public ::testing::TestWithParam<CutCase>
{
};

TEST_P(CutLineTable, GivesTheLine)
{
    const CutCase& c = GetParam();
    EXPECT_EQ(cutLine(ranked(c.entries), c.method, c.place, c.strokesBack), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cut, CutLineTable,
    ::testing::Values(
        CutCase{"places 59 to 61 tied at 59 all stay", tiedAt59(), CutMethod::Place, 60, 5, 250},
        CutCase{"place N of N + 1 cuts the last", distinct(11), CutMethod::Place, 10, 5, 149},
        CutCase{"nobody beyond the place: nothing", distinct(10), CutMethod::Place, 60, 5, std::nullopt},
        CutCase{"strokes back 5 from 140: 145 stays", distinct(20), CutMethod::StrokesBack, 60, 5, 145},
        CutCase{"minimum field takes the strokes line", minimumField(), CutMethod::MinimumField, 10, 5, 145},
        CutCase{"maximum field takes the place line", minimumField(), CutMethod::MaximumField, 10, 5, 148},
        CutCase{"both lines on one row", distinct(12), CutMethod::MinimumField, 6, 5, 145},
        CutCase{"a removed entry at the place line does not set it",
                {{1, 140}, {2, 141}, {3, 142}, {4, 143}, {5, 144}, {-1, 150}, {6, 151}}, CutMethod::Place, 5, 5, 144},
        CutCase{"a removed entry does not count inside the place",
                {{-1, 139}, {1, 140}, {2, 141}, {3, 142}, {4, 143}, {5, 144}, {6, 145}}, CutMethod::Place, 5, 5, 144},
        CutCase{"a removed leader does not set the strokes line",
                {{-1, 130}, {1, 140}, {2, 150}}, CutMethod::StrokesBack, 60, 5, 145},
        CutCase{"a removed entry last within the strokes does not set the field line",
                {{1, 140}, {2, 141}, {3, 142}, {4, 143}, {5, 144}, {6, 144}, {-1, 145}, {7, 160}},
                CutMethod::MinimumField, 10, 5, 144},
        CutCase{"an empty grid: strokes back", {}, CutMethod::StrokesBack, 60, 5, std::nullopt},
        CutCase{"an empty grid: maximum field", {}, CutMethod::MaximumField, 60, 5, std::nullopt}),
    [](const auto& info) {
        // Every character that is not a letter or digit becomes '_', because gtest needs test
        // names made of those characters and underscores. For example, "places 59 to 61" becomes
        // "places_59_to_61". The cast to unsigned char keeps std::isalnum defined for chars with
        // the high bit set.
        std::string name = info.param.behaviour;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
