#pragma once

#include <QFont>
#include <QString>

namespace pinvale::report {

// A font as a report design names it: a design family (Arial, Times New Roman...), a size in points and styles.
struct ReportFont
{
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    static ReportFont arial(double size, bool bold = false, bool italic = false)
    {
        return {QStringLiteral("Arial"), size, bold, italic, false};
    }
    ReportFont withSize(double size) const
    {
        ReportFont f = *this;
        f.pointSize = size;
        return f;
    }
    bool operator==(const ReportFont&) const = default;

    // The installed font to draw with, at the given point size (the design size when 0).
    QFont toQFont() const;
};

} // namespace pinvale::report
