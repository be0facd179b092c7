#pragma once

#include "core/report/Report.h"
#include "teesheet/cards/ScoreCards.h"
#include "teesheet/print/PrintReports.h"
#include "teesheet/print/ScoringCodes.h"

#include <array>

namespace pinvale::teesheet {

// The two-per-page cards on blank letter paper: frame and grid, the course's tee, par and yardage rows, up to five
// player rows, the hole row and the club or sponsor lines. The portrait and landscape layouts are one composer
// with two geometries; each card prints its copies one after another.
class TwoPerPageCard
{
public:
    // Where the areas of a card lie, in design pixels at 96 per inch.
    struct Geometry
    {
        bool landscape = false;
        double width = 726, height = 433, gap = 88;
        double nameWidth = 150, holeWidth = 26, turnWidth = 44;
        double top = 58, teeRow = 20, parRow = 20, playerRow = 36, holeRow = 22, yardRow = 20, teamRow = 20,
               bottomLine = 20;
        int teeRows = 3;
        double dashPoints = 20, dashHeight = 30, dashDown = 3;

        double holeX(int hole) const;
        double turnX() const { return nameWidth + 9 * holeWidth; }
        double endX() const { return turnX() + turnWidth + 9 * holeWidth; }
    };
    static Geometry portrait();
    static Geometry landscape();

    TwoPerPageCard(const PrintRun& run, const Geometry& geometry);
    virtual ~TwoPerPageCard() = default;
    report::PageModel prepare() { return m_report.prepare(); }

private:
    struct RowItems
    {
        report::TextItem* first = nullptr;
        report::TextItem* second = nullptr;
        report::TextItem* handicap = nullptr;
        report::TextItem* initials = nullptr;
        report::ShapeItem* frontTee = nullptr;
        report::ShapeItem* backTee = nullptr;
        std::array<report::TextItem*, 18> marks{};
        std::array<report::TextItem*, 18> dashes{};
    };
    struct CourseItems
    {
        report::TextItem* caption = nullptr;
        std::array<report::TextItem*, 18> holes{};
        report::TextItem* out = nullptr;
        report::TextItem* in = nullptr;
        report::TextItem* total = nullptr;
    };

    report::TextItem& cell(const QString& name, const QRectF& rect, const QString& text, const report::ReportFont& font,
                           Qt::Alignment alignment = Qt::AlignCenter);
    void buildTop();
    CourseItems buildCourseRow(const QString& name, double y, double height, bool sums);
    void buildPlayerRow(int slot, double y);
    void buildHoleRow(double y);
    void buildFoot(double y);
    void buildGrid(double gridTop, double gridBottom);
    void fill();
    // Each hole's value as `text` gives it (the plain number without one).
    void fillCourseRow(CourseItems& items, const SnapshotCourse* course, const std::array<int, 18> SnapshotCourse::*values,
                       QString (*text)(int) = nullptr);
    void fillPlayer(RowItems& items, const CardLine* line);

    const PrintSnapshot& m_snapshot;
    Geometry m_g;
    std::vector<ScoreCard> m_cards;
    report::Report m_report;
    report::Band* m_card = nullptr;
    int m_current = -1;

    report::ShapeItem* m_panel = nullptr;
    report::ImageItem* m_logo = nullptr;
    ScoringCodeItems m_scoringCode;
    report::ImageItem* m_secondLogo = nullptr;
    report::TextItem *m_club = nullptr, *m_title = nullptr, *m_round = nullptr, *m_startText = nullptr;
    std::vector<CourseItems> m_teeRows;
    CourseItems m_par, m_yards;
    std::array<RowItems, 5> m_rows{};
    report::TextItem *m_turn = nullptr, *m_finish = nullptr;
    report::TextItem *m_teamLabel = nullptr, *m_teamValue = nullptr, *m_teamNumber = nullptr;
};

// "2 per blank 8/11 portrait".
class Tqrs_c2 : public TwoPerPageCard
{
public:
    explicit Tqrs_c2(const PrintRun& run) : TwoPerPageCard(run, portrait()) {}
};

// "2 per blank 8/11 landscape".
class Tqrs_c2land : public TwoPerPageCard
{
public:
    explicit Tqrs_c2land(const PrintRun& run) : TwoPerPageCard(run, landscape()) {}
};

} // namespace pinvale::teesheet
