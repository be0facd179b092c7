#pragma once

#include "core/report/Report.h"

#include <QString>

#include <array>

namespace pinvale {

// The three forms of "Utilities" → "Signage".
enum class SignKind
{
    SignUpSheet,
    ClosestToPin,
    LongestDrive,
};

// What the signage prints besides its layout: the club's two name lines, the tournament name and the players per
// team of the game shown (the sheet groups its lines by team).
struct SignageData
{
    SignKind kind = SignKind::ClosestToPin;
    QString clubName1;
    QString clubName2;
    QString tournamentName;
    int ppt = 1;
};

// The signage report: in the sign layout two identical signs side by side (logo, club names, tournament name, the
// sign's title and 15 write-in lines each); in the sheet layout one wide header over 15 lines with four small boxes
// at the end of each half, every ppt-th left line heavy. US Letter portrait at 96 design pixels per inch. The logo
// is bound by the report services (club or sponsor); the name lines are always the club's.
class TQRSignage
{
public:
    static constexpr int kLines = 15;

    explicit TQRSignage(SignageData data);
    TQRSignage(const TQRSignage&) = delete;
    TQRSignage& operator=(const TQRSignage&) = delete;

    report::Report& report() { return m_report; }
    report::PageModel prepare() { return m_report.prepare(); }

    int sign = 1;           // 1 the sign layout, 0 the sheet layout
    int ppt = 1;
    int currentelement = 1; // the line printed next

private:
    struct Half
    {
        report::ImageItem* logo = nullptr;
        report::TextItem* club1 = nullptr;
        report::TextItem* club2 = nullptr;
        report::TextItem* tournament = nullptr;
        report::TextItem* title = nullptr;
        report::LineItem* line = nullptr;
        std::array<report::ShapeItem*, 4> boxes{};
    };

    void buildHalf(Half& half, double left, const QString& suffix, const QString& designTitle);
    void beforePrint();
    void layOutSigns();
    void layOutSheet();

    SignageData m_data;
    report::Report m_report;
    Half m_left;
    Half m_right;
};

QString signTitle(SignKind kind);

} // namespace pinvale
