#include "core/util/ProportionalResizer.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLayout>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <span>

namespace pinvale {

namespace {

const char* const kTagProperty = "tag";

// Controls whose children are their own inner parts (viewports, editors, scroll bars), not controls of the form.
bool hasInnerParts(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w);
}

// Qt names the inner widgets it creates itself "qt_...".
bool isInnerPart(const QWidget* w)
{
    return w->objectName().startsWith(QLatin1String("qt_"));
}

bool placedByParent(const QWidget* parent)
{
    return parent->layout() || qobject_cast<const QSplitter*>(parent) || qobject_cast<const QStackedWidget*>(parent);
}

} // namespace

void SetControlTag(QWidget* control, int tag)
{
    control->setProperty(kTagProperty, tag);
}

int ControlTag(const QWidget* control)
{
    return control->property(kTagProperty).toInt();
}

ProportionalResizer::ProportionalResizer(QWidget* window, Fonts fonts, QSize minimum)
    : QObject(window)
    , m_window(window)
    , m_design(window->size())
    , m_fonts(fonts)
{
    if (minimum.isValid())
        window->setMinimumSize(minimum);
    recordChildren(window);
    window->installEventFilter(this);
}

void ProportionalResizer::record(QWidget* control, bool placed)
{
    const auto rowHeight = [](const QWidget* w) {
        const auto* grid = qobject_cast<const QTableView*>(w);
        return grid ? grid->verticalHeader()->defaultSectionSize() : 0;
    };
    m_controls.push_back({control, control->geometry(), control->font(), placed, hasDesignFont(control), rowHeight(control)});
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget* page = tabs->widget(i);
            m_controls.push_back({page, page->geometry(), page->font(), false, hasDesignFont(page), 0});
            recordChildren(page);
        }
        return;
    }
    if (!hasInnerParts(control))
        recordChildren(control);
    recordHeaders(control);
}

void ProportionalResizer::recordHeaders(QWidget* control)
{
    // A grid's headers are inner parts the font does not reliably reach, and some are given a font of their own:
    // each is scaled from its own design font, so that headings grow with the cells below them.
    if (auto* table = qobject_cast<QTableView*>(control)) {
        QHeaderView* rows = table->verticalHeader();
        QHeaderView* columns = table->horizontalHeader();
        m_controls.push_back({columns, {}, columns->font(), false, hasDesignFont(columns), 0});
        m_controls.push_back({rows, {}, rows->font(), false, hasDesignFont(rows), rows->defaultSectionSize()});
    } else if (auto* tree = qobject_cast<QTreeView*>(control)) {
        m_controls.push_back({tree->header(), {}, tree->header()->font(), false, hasDesignFont(tree->header()), 0});
    }
}

bool ProportionalResizer::hasDesignFont(const QWidget* control) const
{
    // A control taken in late inherits the font its parent was given for the present size: only a font of its
    // own, or the window's (left alone), is a design font.
    return !m_adopting || control->testAttribute(Qt::WA_SetFont) || control->parentWidget() == m_window;
}

void ProportionalResizer::recordChildren(QWidget* parent)
{
    const bool placed = !placedByParent(parent);
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow() || isInnerPart(control) || ControlTag(control) == kKeepSizeTag)
            continue;
        record(control, placed);
    }
}

namespace {

// A grid's or tree's columns grow and shrink with it: their texts grow with the font.
void scaleColumns(QWidget* control, int widthBefore)
{
    QHeaderView* header = nullptr;
    if (auto* table = qobject_cast<QTableView*>(control))
        header = table->horizontalHeader();
    else if (auto* tree = qobject_cast<QTreeView*>(control))
        header = tree->header();
    if (!header || widthBefore <= 0 || control->width() == widthBefore)
        return;
    const double factor = double(control->width()) / widthBefore;
    for (int i = 0; i < header->count(); ++i) {
        const QHeaderView::ResizeMode mode = header->sectionResizeMode(i);
        if (!header->isSectionHidden(i) && (mode == QHeaderView::Interactive || mode == QHeaderView::Fixed))
            header->resizeSection(i, qRound(header->sectionSize(i) * factor));
    }
}

// Rows of the default height follow the font; a grid that sizes its rows itself keeps them.
void scaleRows(QHeaderView* rows, double height)
{
    const int before = rows->defaultSectionSize();
    for (int i = 0; i < rows->count(); ++i)
        if (!rows->isSectionHidden(i) && rows->sectionSize(i) != before)
            return;
    rows->setDefaultSectionSize(std::max(1, qRound(height)));
}

// Rows a grid's font fits in: the design height, or the font's line with 2 pixels above and below when more.
void fitRows(QTableView* grid, int designHeight)
{
    const int height = std::max(designHeight, QFontMetrics(grid->font()).height() + 4);
    QHeaderView* rows = grid->verticalHeader();
    rows->setMinimumSectionSize(std::min(rows->minimumSectionSize(), height));
    rows->setDefaultSectionSize(height);
}

} // namespace

void ProportionalResizer::adopt(QWidget* control)
{
    QWidget* parent = control->parentWidget();
    const std::size_t first = m_controls.size();
    m_adopting = true;
    record(control, !parent || !placedByParent(parent));
    m_adopting = false;
    applyFrom(first);
}

void ProportionalResizer::fitRowsToFonts()
{
    m_rowsFollowFonts = true;
    apply();
}

void ProportionalResizer::apply()
{
    applyFrom(0);
}

void ProportionalResizer::splitAcross(int designX, int leftWidth)
{
    if (designX <= 0 || designX >= m_design.width())
        leftWidth = -1;
    if (m_splitLeftWidth == leftWidth && (leftWidth < 0 || m_splitDesignX == designX))
        return;
    m_splitDesignX = designX;
    m_splitLeftWidth = leftWidth;
    apply();
}

ProportionalResizer::Across ProportionalResizer::acrossOf(const QWidget* control,
                                                          const QHash<const QWidget*, QRect>& designOfWindowControls,
                                                          double windowFactor) const
{
    if (m_splitLeftWidth < 0)
        return {windowFactor, 0, 0};
    const QWidget* windowControl = control;
    while (windowControl->parentWidget() && windowControl->parentWidget() != m_window)
        windowControl = windowControl->parentWidget();
    const auto design = designOfWindowControls.constFind(windowControl);
    if (design == designOfWindowControls.constEnd())
        return {windowFactor, 0, 0};
    const bool own = control == windowControl;
    if (design->x() < m_splitDesignX)
        return {double(m_splitLeftWidth) / m_splitDesignX, 0, 0};
    const double factor =
        double(std::max(0, m_window->width() - m_splitLeftWidth)) / (m_design.width() - m_splitDesignX);
    return {factor, own ? m_splitLeftWidth : 0, own ? m_splitDesignX : 0};
}

void ProportionalResizer::applyFrom(std::size_t first)
{
    if (!m_window || m_design.isEmpty())
        return;
    const double sx = double(m_window->width()) / m_design.width();
    const double sy = double(m_window->height()) / m_design.height();
    // Fonts follow the smaller factor, so that texts still fit their controls.
    const double fontFactor = std::min(sx, sy);
    // Each edge is rounded on its own, so a control that touched its panel's edge at the design size could come out
    // a pixel past the scaled panel, which then cuts that edge off: the design and scaled sizes of the panels keep
    // such a control inside. A page fills its page stack.
    QHash<const QWidget*, std::pair<QSize, QSize>> panels;
    // With the width split, each control stretches across as the side its control of the window stands on does.
    QHash<const QWidget*, QRect> designOfWindowControls;
    if (m_splitLeftWidth >= 0)
        for (const Control& control : m_controls)
            if (control.widget && control.placed && control.widget->parentWidget() == m_window)
                designOfWindowControls.insert(control.widget, control.geometry);
    const auto controls = std::span(m_controls).subspan(std::min(first, m_controls.size()));
    for (const Control& control : controls) {
        if (!control.widget)
            continue;
        const auto panel = panels.constFind(control.widget->parentWidget());
        if (control.placed) {
            const QRect& g = control.geometry;
            const Across across = acrossOf(control.widget, designOfWindowControls, sx);
            const auto scaledX = [&](int x) {
                return across.origin + qRound((x - across.designOrigin) * across.factor);
            };
            const int left = scaledX(g.x());
            const int top = qRound(g.y() * sy);
            int right = scaledX(g.x() + g.width());
            int bottom = qRound((g.y() + g.height()) * sy);
            if (panel != panels.constEnd() && QRect(QPoint(), panel->first).contains(g)) {
                right = std::max(left, std::min(right, panel->second.width()));
                bottom = std::max(top, std::min(bottom, panel->second.height()));
            }
            const int before = control.widget->width();
            control.widget->setGeometry(left, top, right - left, bottom - top);
            scaleColumns(control.widget, before);
            panels.insert(control.widget, {g.size(), QSize(right - left, bottom - top)});
        } else if (panel != panels.constEnd() && qobject_cast<QStackedWidget*>(control.widget->parentWidget())) {
            panels.insert(control.widget, *panel);
        }
        if (m_fonts == Fonts::Scale && control.ownFont) {
            QFont font = control.font;
            if (font.pointSizeF() > 0)
                font.setPointSizeF(std::max(1.0, font.pointSizeF() * fontFactor));
            else if (font.pixelSize() > 0)
                font.setPixelSize(std::max(1, qRound(font.pixelSize() * fontFactor)));
            control.widget->setFont(font);
            // Rows fitted to their fonts are set once every font is (below).
            if (control.rowHeight > 0 && !m_rowsFollowFonts && qobject_cast<QHeaderView*>(control.widget.data()))
                scaleRows(static_cast<QHeaderView*>(control.widget.data()), control.rowHeight * fontFactor);
        }
    }
    // Once every font is set: a grid may take its font from a parent scaled after it.
    if (!m_rowsFollowFonts)
        return;
    for (const Control& control : controls)
        if (auto* grid = qobject_cast<QTableView*>(control.widget.data()))
            fitRows(grid, control.rowHeight);
}

bool ProportionalResizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

} // namespace pinvale

#include "moc_ProportionalResizer.cpp"
