/*
 * Paints the current row's score card as one row under a title line and turns keys and clicks into
 * card input for the session. Every cell position comes from design widths scaled to the widget's
 * width, so painting, hit-testing and the nine-hole panel all go through cellRect. Keys pass
 * through cardKeyPressed or cardKeyReleased, and input() wraps the session's handle in the
 * beforeInput and afterInput hooks. Clicks go straight to the card's cursor.
 */
#include "scoring/entry/EntryGrid.h"

#include "core/database/RowModel.h"
#include "core/util/FittedName.h"
#include "scoring/entry/EntryKeys.h"
#include "scoring/entry/ScoreEntrySession.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace pinvale::scoring {
namespace {

// Design widths: the name column 178, each hole 28, of 682 in all.
constexpr int kNameWidth = 178;
constexpr int kHoleWidth = 28;
// cellRect scales by width / 682, so a grid 1364 wide draws each hole 56 wide.
constexpr int kDesignWidth = kNameWidth + 18 * kHoleWidth;

bool tinted(int hole)
{
    // Groups holes in threes: hole 5 gives 4 / 3 = 1, which is odd, so it is not tinted; holes
    // 1-3, 7-9 and 13-15 are tinted.
    const int inThree = (hole - 1) / 3;
    return inThree % 2 == 0;
}

} // namespace

EntryGrid::EntryGrid(ScoreEntrySession& session, QWidget* parent) : QWidget(parent), m_session(session)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    m_ninePanel = new QLabel(this);
    m_ninePanel->setObjectName(QStringLiteral("NineHolePanel"));
    m_ninePanel->setTextFormat(Qt::PlainText);
    m_ninePanel->setAlignment(Qt::AlignCenter);
    m_ninePanel->setFrameShape(QFrame::Panel);
    m_ninePanel->setFrameShadow(QFrame::Raised);
    m_ninePanel->setAutoFillBackground(true);
    m_ninePanel->setAttribute(Qt::WA_TransparentForMouseEvents); // a click on it goes to the grid's first hole
    m_ninePanel->hide();
    // A new card may switch between 18 and nine holes or between nines, so the panel is placed
    // again and the grid repainted.
    connect(&session, &ScoreEntrySession::cardLoaded, this, [this] {
        placeNinePanel();
        update();
    });
    placeNinePanel();
}

void EntryGrid::placeNinePanel()
{
    const auto nine = unplayedNine(m_session.card().rules());
    m_ninePanel->setVisible(nine.has_value());
    if (!nine)
        return;
    m_ninePanel->setText(QString::fromLatin1(nine->text));
    const int left = cellRect(nine->firstHole).left();
    const int right = cellRect(nine->lastHole).right();
    // Spans the unplayed nine's cells at the full widget height, covering their title numbers too.
    m_ninePanel->setGeometry(left, 0, right - left + 1, height());
    m_ninePanel->raise();
}

void EntryGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Cell positions scale with the width, so the panel follows each resize.
    placeNinePanel();
}

QString EntryGrid::shownName() const
{
    return m_session.currentRow() >= 0
               ? m_session.value(m_session.currentRow(), QStringLiteral("ZNAME")).toString().trimmed()
               : QString();
}

QString EntryGrid::nameCellText() const
{
    const QString name = shownName();
    if (name.isEmpty())
        return {};
    // A name longer than its cell gives way to "…" in its middle; the mark of a card not posted stays whole after it.
    const FittedNameParts parts{.body = name,
                                .tail = m_session.notPosted() ? QStringLiteral("  Not posted") : QString()};
    // Six pixels less than the cell matches the 3-pixel inset on each side where paintEvent draws
    // this text.
    return fittedName(parts, fontMetrics(), cellRect(0).width() - 6);
}

QRect EntryGrid::cellRect(int column) const
{
    const double scale = double(width()) / kDesignWidth;
    // The card's cells fill the widget from half its height down; the title line is drawn above
    // them.
    const int top = height() / 2;
    if (column == 0)
        return QRect(0, top, int(kNameWidth * scale), height() - top);
    // Both edges are computed from unscaled sums and truncated separately, so neighbouring holes
    // share an edge and rounding leaves no gap. At scale 2, hole 1 spans 356 to 412.
    const int left = int((kNameWidth + (column - 1) * kHoleWidth) * scale);
    const int right = int((kNameWidth + column * kHoleWidth) * scale);
    return QRect(left, top, right - left, height() - top);
}

void EntryGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const CardEntry& card = m_session.card();
    // With no current row, neither the cursor nor the hole values are drawn.
    const bool enabled = isEnabled() && m_session.currentRow() >= 0;
    // Title line.
    for (int c = 0; c <= 18; ++c) {
        QRect r = cellRect(c).translated(0, -cellRect(c).height());
        r.setHeight(height() / 2);
        p.fillRect(r, QColor(240, 240, 240));
        p.setPen(Qt::gray);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, c == 0 ? QStringLiteral("Enter Gross Score:") : QString::number(c));
    }
    // The card.
    const QRect nameRect = cellRect(0);
    p.fillRect(nameRect, Qt::white);
    p.setPen(Qt::gray);
    p.drawRect(nameRect.adjusted(0, 0, -1, -1));
    p.setPen(m_session.notPosted() ? Qt::red : Qt::black);
    p.drawText(nameRect.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, nameCellText());
    const CardRules& rules = card.rules();
    for (int h = 1; h <= 18; ++h) {
        const QRect r = cellRect(h);
        QColor back = tinted(h) && tint.isValid() ? tint : QColor(Qt::white);
        const bool playable = h >= rules.firstHole() && h <= rules.lastHole();
        // Skipped holes and holes outside the round's nine are greyed, but the cursor's colour set
        // below still wins.
        if (rules.skipped[static_cast<std::size_t>(h - 1)] || !playable)
            back = QColor(192, 192, 192);
        const bool current = enabled && card.cursor() == h;
        // The cursor takes the palette highlight only while the grid has focus, and a pale blue
        // otherwise.
        if (current)
            back = hasFocus() ? palette().highlight().color() : QColor(200, 220, 255);
        p.fillRect(r, back);
        p.setPen(Qt::gray);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(current && hasFocus() ? palette().highlightedText().color() : QColor(Qt::black));
        const auto v = card.card()[static_cast<std::size_t>(h - 1)];
        if (v && enabled)
            p.drawText(r, Qt::AlignCenter, QString::number(*v));
    }
}

void EntryGrid::input(const CardInput& cardInput)
{
    if (beforeInput)
        beforeInput();
    QString error;
    const bool ok = m_session.handle(cardInput, &error);
    update();
    if (afterInput)
        afterInput(ok, error);
}

// Alt+P is also the "&Post" button's mnemonic, which would click it later through the event queue: the grid takes
// the key itself so that the post runs before the keys typed after it.
bool EntryGrid::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only keys that give card input are claimed. Chords such as Ctrl+letter yield none, so
        // the window's shortcuts still receive them.
        if (cardKeyPressed(key->key(), key->modifiers(), key->text()).input) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void EntryGrid::keyPressEvent(QKeyEvent* event)
{
    if (m_session.currentRow() < 0)
        return QWidget::keyPressEvent(event);
    const KeyVerdict verdict = cardKeyPressed(event->key(), event->modifiers(), event->text());
    if (verdict.input)
        input(*verdict.input);
    // Keys consumed without input, such as letters, stop here so that nothing else types them.
    if (verdict.consumed)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void EntryGrid::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat releases are skipped, so holding Ctrl+Shift+digit gives a single score.
    if (event->isAutoRepeat() || m_session.currentRow() < 0)
        return QWidget::keyReleaseEvent(event);
    const KeyVerdict verdict = cardKeyReleased(event->key(), event->modifiers());
    if (verdict.input) {
        input(*verdict.input);
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void EntryGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    // Clicks in the title line hit no cell and only take focus. A click on the name cell is column
    // 0, which click() sends to the first hole played. Clicks do not go through input(), so the
    // hooks do not run.
    for (int c = 0; c <= 18; ++c)
        if (cellRect(c).contains(event->position().toPoint())) {
            m_session.card().click(c);
            update();
            return;
        }
}

// Tab and Shift+Tab move between holes, not out of the grid.
bool EntryGrid::focusNextPrevChild(bool)
{
    return false;
}

} // namespace pinvale::scoring

#include "moc_EntryGrid.cpp"
