#pragma once

#include "core/report/ReportFont.h"

#include <QString>

#include <memory>

class QTextDocument;

// A block of rich text laid out as a report prints it, in a box of fixed size: at a fine resolution of its own, so
// that its line breaks do not depend on the printer, and cut after its last line that fits whole, so that no line
// is ever printed in part.
namespace pinvale::report {

// The document resolution; the box's design pixels scale to it.
inline constexpr int kRichTextDpi = 1200;

// The text laid out in `width` design pixels of a page designed at `designDpi`, in `font` where the text names none.
std::unique_ptr<QTextDocument> layoutRichText(const QString& html, const ReportFont& font, double width,
                                              int designDpi);

struct RichTextFit
{
    int lines = 0;           // laid out
    int linesShown = 0;      // whole within the height, from the top
    QString firstLineCut;    // the first line with text that does not fit; empty when every line with text fits
    double shownHeight = 0;  // design pixels down to the last line shown
};

// Which lines fit whole within `height` design pixels. With `cut`, the document keeps only them.
RichTextFit fitRichText(QTextDocument& document, double height, int designDpi, bool cut);

} // namespace pinvale::report
