#pragma once

#include "core/report/ReportFont.h"

#include <QString>
#include <QStringList>

namespace pinvale::report {

// Text metrics in design pixels of a report (designDpi per inch). Texts are measured at a fine fixed resolution and
// scaled, so the result is the same whichever device the page is later drawn on.
class TextMeasure
{
public:
    TextMeasure(const ReportFont& font, int designDpi);

    double width(const QString& text) const;
    double ascent() const { return m_ascent; }
    double descent() const { return m_descent; }
    double height() const { return m_ascent + m_descent; }
    double lineSpacing() const { return m_lineSpacing; }

    // Breaks the text into lines no wider than `width` (at word boundaries where possible); explicit line
    // breaks in the text are kept.
    QStringList wrap(const QString& text, double width) const;
    // One line cut short with an ellipsis at its end to be no wider than `width`; whole when it fits.
    QString elided(const QString& line, double width) const;
    // The text's own lines (explicit line breaks only).
    static QStringList lines(const QString& text);

private:
    QFont m_font;
    double m_scale; // design pixels per measuring pixel
    double m_ascent = 0;
    double m_descent = 0;
    double m_lineSpacing = 0;
};

} // namespace pinvale::report
