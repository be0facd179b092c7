#pragma once

#include "output/board/BoardPainter.h"

#include <QWidget>

// The board grid: paints the page's rows in the board's font and colours, moved up by the pixels scrolled so far.
namespace pinvale::board {

class BoardGrid : public QWidget
{
    Q_OBJECT
public:
    explicit BoardGrid(QWidget* parent = nullptr);

    void setPage(BoardPage page);
    const BoardPage& page() const { return m_page; }
    void setLook(const BoardColours& colours, const QFont& font);
    const QFont& boardFont() const { return m_paint.font; }

    void setOffset(int offset);
    int offset() const { return m_paint.offset; }
    void setPaging(bool paging, int grow);

    int rowHeight() const;
    int gridHeight() const;
    std::array<int, 3> columns() const { return m_paint.widths; }

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fitColumns();

    BoardPage m_page;
    BoardPaint m_paint;
};

} // namespace pinvale::board
