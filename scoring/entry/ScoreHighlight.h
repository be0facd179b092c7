#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The colours of the score grid's cells and the counts of score types: pure functions of a cell's row kind,
// column, course group and value, the par tables and the display options.
namespace pinvale::scoring {

// Par of holes 1..18 for course groups 1..4.
using ParTables = std::array<std::array<int, 18>, 4>;

struct HighlightOptions
{
    bool netScores = false; // "Net Scores"
    bool halfNet = false;   // "50% Net"
    bool hiLite = false;    // "Hi-Lite Scores"
    bool eagles = false, birdies = false, pars = false, bogeys = false, doubles = false;
    bool skins = false;     // "Skins"
    bool spanTees = false;  // the tournament's "Skins/Junk  span tees"
};

// The skin won on a hole by a kind of row within a range of course groups: the winning score, or none.
using SkinLookup = std::function<std::optional<int>(int kind, int hole, int groupFrom, int groupTo)>;

// The row kinds the highlights apply to: the deepest kind the view shows.
int deepestKind(const HighlightOptions& options);

// The plain colour of a row kind: gross white, net and half net their tints.
QColor plainRowColour(int kind);

// Score type of a difference to par; none outside -4..19.
enum class ScoreType
{
    Eagle,
    Birdie,
    Par,
    Bogey,
    Double,
};
std::optional<ScoreType> scoreType(int differenceToPar);

// The background of a hole cell (hole 1..18) of a player's row of `kind` in course group `group` holding `value`.
QColor scoreCellColour(int kind, int hole, int group, std::optional<int> value, const ParTables& pars,
                       const HighlightOptions& options, const SkinLookup& skins);

// The score grid's cell and heading fonts (pixels) and row height at a scale of the screen's design size: they
// grow and shrink together, as the proportional resizer scales the other controls.
struct ScoreGridMetrics
{
    int cellPixels = 0;
    int headingPixels = 0;
    int rowHeight = 0;
};
ScoreGridMetrics scoreGridMetrics(double scale);

// Counts of the five score types.
struct ScoreCounts
{
    int eagles = 0, birdies = 0, pars = 0, bogeys = 0, doubles = 0;
    void add(ScoreType type);
};

// A caption of the highlight list: the base ("Eagle-.") and, with a count, dots that keep the counts aligned.
QString countCaption(const QString& base, int count);

} // namespace pinvale::scoring
