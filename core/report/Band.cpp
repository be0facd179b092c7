/*
 * A band owns its items and child bands through unique_ptr. Each add method builds an item, sets
 * the fields its constructor does not take, and returns a reference the caller can keep adjusting.
 * Lookups by name scan the items in the order they were added.
 */
#include "core/report/Band.h"

namespace pinvale::report {

Band::Band(BandKind kind, QString name) : m_kind(kind), m_name(std::move(name)) {}

template <class T> T& Band::add(std::unique_ptr<T> item)
{
    // The reference is taken before the move; the item stays where it is on the heap, so the
    // reference remains valid when the vector later grows.
    T& ref = *item;
    m_items.push_back(std::move(item));
    return ref;
}

TextItem& Band::addText(const QString& name, const QRectF& rect, const QString& text, const ReportFont& font,
                        Qt::Alignment alignment)
{
    TextItem& item = add(std::make_unique<TextItem>(name, rect, text, font));
    item.alignment = alignment;
    return item;
}

TextItem& Band::addPageNumber(const QString& name, const QRectF& rect, const QString& format, const ReportFont& font,
                              Qt::Alignment alignment)
{
    TextItem& item = addText(name, rect, format, font, alignment);
    // The format text, with its {page} and {pages}, is stored as the text, and the flag marks it
    // for replacement.
    item.pageNumbers = true;
    return item;
}

LineItem& Band::addLine(const QString& name, const QLineF& line, double width, const QColor& color)
{
    return add(std::make_unique<LineItem>(name, line, width, color));
}

ShapeItem& Band::addFrame(const QString& name, const QRectF& rect, double width, const QColor& color)
{
    ShapeItem& item = add(std::make_unique<ShapeItem>(name, ShapeItem::Shape::Rectangle, rect));
    item.penWidth = width;
    item.penColor = color;
    return item;
}

ShapeItem& Band::addFilledRect(const QString& name, const QRectF& rect, const QColor& fill)
{
    ShapeItem& item = add(std::make_unique<ShapeItem>(name, ShapeItem::Shape::Rectangle, rect));
    item.fill = fill;
    item.penWidth = 0;
    return item;
}

ShapeItem& Band::addCircle(const QString& name, const QRectF& rect, const QColor& fill, const QColor& outline,
                           double width)
{
    ShapeItem& item = add(std::make_unique<ShapeItem>(name, ShapeItem::Shape::Ellipse, rect));
    item.fill = fill;
    item.penColor = outline;
    item.penWidth = width;
    return item;
}

ImageItem& Band::addImage(const QString& name, const QRectF& rect, const QImage& image, ImageFit fit)
{
    return add(std::make_unique<ImageItem>(name, rect, image, fit));
}

RichTextItem& Band::addRichText(const QString& name, const QRectF& rect, const QString& html,
                                const ReportFont& defaultFont)
{
    return add(std::make_unique<RichTextItem>(name, rect, html, defaultFont));
}

Band& Band::addChild(const QString& name, double childHeight)
{
    // The child's height is set after construction, since the constructor takes only the kind and
    // name.
    auto child = std::make_unique<Band>(BandKind::Child, name);
    child->height = childHeight;
    Band& ref = *child;
    m_children.push_back(std::move(child));
    return ref;
}

ReportItem* Band::item(const QString& name) const
{
    // The first item with the name wins, so a later item with the same name is never found.
    for (const auto& item : m_items)
        if (item->name == name)
            return item.get();
    return nullptr;
}

TextItem* Band::text(const QString& name) const
{
    ReportItem* found = item(name);
    // The kind is checked before the cast, so a non-text item with this name gives null.
    return found && found->kind() == ReportItem::Kind::Text ? static_cast<TextItem*>(found) : nullptr;
}

} // namespace pinvale::report
