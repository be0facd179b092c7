#pragma once

#include "core/report/ReportFont.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <optional>

namespace pinvale::report {

// What a band holds. Items are placed in design pixels relative to their band's top left corner; a report's
// handlers change their texts, fonts, places and visibility before each print of the band.
class ReportItem
{
public:
    enum class Kind { Text, Line, Shape, Image, RichText };

    ReportItem(Kind kind, QString name, QRectF rect) : m_kind(kind), name(std::move(name)), rect(rect) {}
    virtual ~ReportItem() = default;
    ReportItem(const ReportItem&) = delete;
    ReportItem& operator=(const ReportItem&) = delete;

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;

public:
    QString name;
    QRectF rect;
    bool visible = true;
};

// Fitting of a text's font between two sizes to a width (the text's box then is no wider than that width).
struct FontFit
{
    int minSize = 8;
    int maxSize = 10;
    double width = 0;
};

// A text label. With `autoSize` the box's width follows the text (kept at its left edge, its right edge or its
// centre, as the alignment says). Page number texts may use {page} and {pages}.
class TextItem : public ReportItem
{
public:
    TextItem(QString name, QRectF rect, QString text, ReportFont font)
        : ReportItem(Kind::Text, std::move(name), rect), text(std::move(text)), font(std::move(font))
    {
    }

    QString text;
    ReportFont font;
    QColor color = Qt::black;
    QColor background;                              // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool autoSize = false;
    bool clip = false;                              // cut the text at its box
    bool elideToFit = false;                        // fitted: what the smallest size cannot hold ends in "…"
    bool pageNumbers = false;                       // {page} and {pages} are replaced once the pages are known
    std::optional<FontFit> fit;

    // Fits the font between minSize and maxSize points to the width each time the band prints.
    TextItem& fitFont(int minSize, int maxSize, double width)
    {
        fit = FontFit{minSize, maxSize, width};
        return *this;
    }
    // With fitFont: a line still wider than the width at the smallest size is cut short with an ellipsis there, so
    // that it never runs over what stands beside its box.
    TextItem& elideWhereItCannotFit()
    {
        elideToFit = true;
        return *this;
    }
    TextItem& align(Qt::Alignment a)
    {
        alignment = a;
        return *this;
    }
};

class LineItem : public ReportItem
{
public:
    LineItem(QString name, QLineF line, double width, QColor color)
        : ReportItem(Kind::Line, std::move(name), QRectF(line.p1(), line.p2()).normalized()), line(line),
          width(width), color(color)
    {
    }

    QLineF line;
    double width = 1;
    QColor color = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
};

// Frames, filled rectangles, rounded rectangles and circles (ellipses).
class ShapeItem : public ReportItem
{
public:
    enum class Shape { Rectangle, RoundedRectangle, Ellipse };

    ShapeItem(QString name, Shape shape, QRectF rect) : ReportItem(Kind::Shape, std::move(name), rect), shape(shape) {}

    Shape shape;
    QColor fill;                 // invalid: not filled
    QColor penColor = Qt::black; // invalid or penWidth 0: no outline
    double penWidth = 1;
    double cornerRadius = 0;
};

enum class ImageFit { Stretch, KeepAspect, KeepAspectCentered, Original };

class ImageItem : public ReportItem
{
public:
    ImageItem(QString name, QRectF rect, QImage image, ImageFit fit)
        : ReportItem(Kind::Image, std::move(name), rect), image(std::move(image)), fit(fit)
    {
    }

    QImage image; // a null image prints nothing
    ImageFit fit = ImageFit::Stretch;
};

// A block of rich text (HTML, or plain text); it wraps at the box's width and prints the lines that fit its height
// whole, never part of a line.
class RichTextItem : public ReportItem
{
public:
    RichTextItem(QString name, QRectF rect, QString html, ReportFont font)
        : ReportItem(Kind::RichText, std::move(name), rect), html(std::move(html)), defaultFont(std::move(font))
    {
    }

    QString html;
    ReportFont defaultFont;
};

} // namespace pinvale::report
