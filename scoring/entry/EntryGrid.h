#pragma once

#include "scoring/entry/CardEntry.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QLabel;

namespace pinvale::scoring {

class ScoreEntrySession;

// The one-row entry grid: the player's name and the card's 18 holes with the cursor. It edits nothing itself:
// keys and clicks go to the session, which owns the card; the grid paints what the card holds.
class EntryGrid : public QWidget
{
    Q_OBJECT
public:
    EntryGrid(ScoreEntrySession& session, QWidget* parent = nullptr);

    QColor tint; // the third tone of holes 1-3, 7-9 and 13-15

    // Runs before each key the card takes (a key may post: it is an action of its own).
    std::function<void()> beforeInput;
    // Runs after each key the card took (the screen shows errors and follows the current row).
    std::function<void(bool posted, const QString& error)> afterInput;

    // The player's name as the card's first cell shows it (empty while no card is open).
    QString shownName() const;
    // The text of the card's first cell as painted: the name, and "  Not posted" while the card is not posted, fitted
    // to the cell (the name shortened with "…").
    QString nameCellText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect cellRect(int column) const; // 0 the name, 1..18 the holes
    void input(const CardInput& input);
    // Covers the nine a nine-hole round does not play, or hides the panel.
    void placeNinePanel();

    ScoreEntrySession& m_session;
    QLabel* m_ninePanel = nullptr;
};

} // namespace pinvale::scoring
