#pragma once

#include "core/report/ReportItem.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace pinvale::report {

enum class BandKind { PageHeader, Title, ColumnHeader, GroupHeader, Detail, GroupFooter, Child, Summary, PageFooter };

// On which pages a page header or footer prints. Page headers honour EveryPage, FirstOnly and NotFirst (a header
// is placed when its page starts); page footers honour all of them.
enum class PageRule { EveryPage, FirstOnly, NotFirst, LastOnly, NotLast };

// Rules along the band's edges.
struct BandFrame
{
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
    double width = 1;
    QColor color = Qt::black;

    static BandFrame box(double width = 1, QColor color = Qt::black) { return {true, true, true, true, width, color}; }
    bool any() const { return top || bottom || left || right; }
};

// A horizontal strip of a report: its items, its height and the handlers that fill it before each print.
class Band
{
public:
    Band(BandKind kind, QString name);
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }

    double height = 0;
    bool enabled = true;
    // Grows the band when wrapped texts need more room than their boxes.
    bool stretch = false;
    bool newPageBefore = false;
    bool newPageAfter = false;
    PageRule pageRule = PageRule::EveryPage;
    QColor background; // invalid: transparent
    BandFrame frame;

    // Child bands print only while this holds (other bands may use it as well).
    std::function<bool()> condition;
    // Runs before each print; returning false leaves the band out this time.
    std::function<bool(Band&)> beforePrint;
    std::function<void(Band&)> afterPrint;

    // Items paint in the order they were added: add a panel before the texts that stand on it.
    TextItem& addText(const QString& name, const QRectF& rect, const QString& text, const ReportFont& font,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    // A page number text: {page} and {pages} are replaced by the page's number and the page count.
    TextItem& addPageNumber(const QString& name, const QRectF& rect, const QString& format, const ReportFont& font,
                            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    LineItem& addLine(const QString& name, const QLineF& line, double width = 1, const QColor& color = Qt::black);
    ShapeItem& addFrame(const QString& name, const QRectF& rect, double width = 1, const QColor& color = Qt::black);
    ShapeItem& addFilledRect(const QString& name, const QRectF& rect, const QColor& fill);
    ShapeItem& addCircle(const QString& name, const QRectF& rect, const QColor& fill,
                         const QColor& outline = Qt::black, double width = 1);
    ImageItem& addImage(const QString& name, const QRectF& rect, const QImage& image = {},
                        ImageFit fit = ImageFit::Stretch);
    RichTextItem& addRichText(const QString& name, const QRectF& rect, const QString& html,
                              const ReportFont& defaultFont = {});

    // A band that prints right after this one, when its condition holds.
    Band& addChild(const QString& name, double height);

    const std::vector<std::unique_ptr<ReportItem>>& items() const { return m_items; }
    const std::vector<std::unique_ptr<Band>>& children() const { return m_children; }

    ReportItem* item(const QString& name) const;
    TextItem* text(const QString& name) const;

private:
    template <class T> T& add(std::unique_ptr<T> item);

    BandKind m_kind;
    QString m_name;
    std::vector<std::unique_ptr<ReportItem>> m_items;
    std::vector<std::unique_ptr<Band>> m_children;
};

} // namespace pinvale::report
