/*
 * Shows the view's members as pages of panels, each an index box and a name. Typing goes to a
 * MemberGridModel, which holds the members, the current member and its typed text. The model maps
 * a member to a page/row/column cell and back; the screen keeps one set of panels and refills it
 * for each page. Every move between members goes through goTo, which asks the model to move,
 * writing the index left, and stops with a message when that fails. m_moving marks focus and
 * scroll changes made by code, so that the filter and the scroll bar do not start a second move.
 */
#include "members/membership/TMemHcpFrm.h"

#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenPalette.h"
#include "members/membership/MemberRules.h"
#include "members/membership/SearchHint.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace pinvale {

namespace {

// Panel geometry in pixels: the first row sits at y 74, each row is 30 high and each column 246
// wide. For example, row 2, column 1 sits at x 10 + 246 = 256 and y 74 + 60 = 134.
constexpr int kTop = 74;
constexpr int kRowHeight = 30;
constexpr int kColumnWidth = 246;

} // namespace

TMemHcpFrm::TMemHcpFrm(ScreenContext& context, MemberView view, QWidget* parent)
    : AreaScreen(context, parent), m_model(context.dm(), view)
{
    setObjectName(QStringLiteral("MemHcpFrm"));
    setWindowTitle(QStringLiteral("Membership Handicaps"));
    setFont(arial(13));

    auto* back = new QPushButton(QStringLiteral("Back"), this);
    back->setObjectName(QStringLiteral("BitBtn1"));
    back->setGeometry(10, 10, 90, 32);
    back->setFont(arial(14));
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setObjectName(QStringLiteral("TitleLabel"));
    m_title->setGeometry(120, 8, 560, 32);
    m_title->setFont(arial(20, true));
    auto* heading = new QLabel(QStringLiteral("Index      Name "), this);
    heading->setGeometry(14, 48, 300, 22);
    heading->setFont(arial(13, true));

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("SearchEdit"));
    m_search->setGeometry(760, 12, 240, 26);
    attachSearchHint(m_search);
    // Each keystroke moves to the member the model finds for the typed text; no match leaves the
    // current member in place.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (const std::optional<int> found = m_model.find(typed))
            goTo(*found);
    });
    // Enter replaces the search text with the current member's full name.
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        if (m_model.current() >= 0)
            m_search->setText(m_model.member(m_model.current()).pname);
    });

    buildPanels();
    m_pages = new QScrollBar(Qt::Vertical, this);
    m_pages->setObjectName(QStringLiteral("PageBar"));
    m_pages->setGeometry(1000, kTop, 18, MemberGridModel::kRows * kRowHeight);
    // showPage sets m_moving while it moves the bar itself, so only the user's scrolling turns the
    // page here.
    connect(m_pages, &QScrollBar::valueChanged, this, [this](int page) {
        if (!m_moving)
            showPage(page);
    });
    attachResizer();

    QString error;
    // A failed load is reported, but the screen still opens with whatever the model holds.
    if (!m_model.load(&error))
        context.showError(QStringLiteral("The members could not be read: ") + error);
    m_title->setText(m_model.title());
    // One step per page; with 3 pages the bar runs from 0 to 2.
    m_pages->setRange(0, m_model.pageCount() - 1);
    m_pages->setPageStep(1);
    showPage(0);
    if (QLineEdit* box = currentBox())
        box->setFocus();
}

void TMemHcpFrm::buildPanels()
{
    // Panels are stored row by row, so panel i sits at row i / kColumns and column i % kColumns.
    // memberOfBox, currentBox and showPage all rely on this order.
    for (int row = 0; row < MemberGridModel::kRows; ++row) {
        for (int column = 0; column < MemberGridModel::kColumns; ++column) {
            Panel panel;
            panel.frame = new QFrame(this);
            panel.frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
            panel.frame->setLineWidth(2);
            panel.frame->setAutoFillBackground(true);
            panel.frame->setGeometry(10 + column * kColumnWidth, kTop + row * kRowHeight, kColumnWidth - 4,
                                     kRowHeight - 2);
            panel.index = new QLineEdit(panel.frame);
            panel.index->setObjectName(QStringLiteral("Index_%1_%2").arg(row).arg(column));
            panel.index->setMaxLength(MemberBoxLimits::index);
            panel.index->setGeometry(4, 3, 46, kRowHeight - 8);
            // The screen filters each index box's focus and key events in eventFilter.
            panel.index->installEventFilter(this);
            panel.name = new QLabel(panel.frame);
            panel.name->setTextFormat(Qt::PlainText); // a member's name as typed
            panel.name->setGeometry(56, 3, kColumnWidth - 66, kRowHeight - 8);
            // Typing reaches the model only from the current member's box. Any other box gains the
            // focus first, and eventFilter then makes its member current.
            connect(panel.index, &QLineEdit::textEdited, this, [this, box = panel.index](const QString& text) {
                if (memberOfBox(box) == m_model.current())
                    m_model.type(text);
            });
            m_panels.push_back(panel);
        }
    }
}

// Maps a box back to a member through its panel's cell on the shown page. It gives -1 when the box
// is no index box or its cell holds no member.
int TMemHcpFrm::memberOfBox(const QObject* box) const
{
    for (int i = 0; i < static_cast<int>(m_panels.size()); ++i)
        if (m_panels[i].index == box)
            return m_model.indexAt({m_page, i / MemberGridModel::kColumns, i % MemberGridModel::kColumns});
    return -1;
}

QLineEdit* TMemHcpFrm::currentBox() const
{
    // Null when there is no current member, or when that member lies on another page.
    if (m_model.current() < 0)
        return nullptr;
    const MemberGridModel::Cell cell = MemberGridModel::cellOf(m_model.current());
    if (cell.page != m_page)
        return nullptr;
    return m_panels[cell.row * MemberGridModel::kColumns + cell.column].index;
}

void TMemHcpFrm::showPage(int page)
{
    // m_moving is set while setValue runs, so the bar's valueChanged does not call showPage again.
    m_moving = true;
    m_page = page;
    m_pages->setValue(page);
    for (int i = 0; i < static_cast<int>(m_panels.size()); ++i) {
        const int member = m_model.indexAt({page, i / MemberGridModel::kColumns, i % MemberGridModel::kColumns});
        Panel& panel = m_panels[i];
        // Panels past the last member are hidden.
        panel.frame->setVisible(member >= 0);
        if (member < 0)
            continue;
        panel.name->setText(m_model.member(member).pname);
        // The current member shows its pending typed text; the others show their stored index as
        // formatIndex renders it.
        panel.index->setText(member == m_model.current() ? m_model.currentText()
                                                         : formatIndex(m_model.member(member).hdcp));
    }
    m_moving = false;
    paintCurrent();
}

void TMemHcpFrm::paintCurrent()
{
    // The current member's panel takes the Base colour, and every other panel the Button colour.
    const QLineEdit* current = currentBox();
    for (Panel& panel : m_panels) {
        QPalette colours = panel.frame->palette();
        colours.setColor(QPalette::Window,
                         panel.index == current ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
        panel.frame->setPalette(colours);
    }
}

bool TMemHcpFrm::goTo(int index)
{
    QString message;
    // A refused move keeps the current member, and the focus goes back to its box. An empty
    // message shows nothing.
    if (!m_model.moveTo(index, &message)) {
        if (!message.isEmpty())
            context().showError(message);
        if (QLineEdit* box = currentBox())
            box->setFocus();
        return false;
    }
    // The page is turned only when the new current member is on another page.
    const int page = MemberGridModel::cellOf(m_model.current()).page;
    if (page != m_page)
        showPage(page);
    else
        paintCurrent();
    // The member left shows its index as stored.
    showPage(m_page);
    // Focus and select-all run under m_moving, so the resulting focus-in does not enter goTo
    // again.
    if (QLineEdit* box = currentBox()) {
        m_moving = true;
        box->setFocus();
        box->selectAll();
        m_moving = false;
    }
    return true;
}

bool TMemHcpFrm::eventFilter(QObject* watched, QEvent* event)
{
    // A box gaining the focus by click or Tab makes its member current; focus given by code during
    // a move is ignored.
    if (!m_moving && event->type() == QEvent::FocusIn) {
        const int member = memberOfBox(watched);
        if (member >= 0 && member != m_model.current())
            goTo(member);
    } else if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Up and Down act on key release and stop at the first and last member.
        if (key == Qt::Key_Up && m_model.current() > 0)
            goTo(m_model.current() - 1);
        else if (key == Qt::Key_Down && m_model.current() + 1 < m_model.count())
            goTo(m_model.current() + 1);
    }
    // Events are never consumed here.
    return AreaScreen::eventFilter(watched, event);
}

void TMemHcpFrm::closeEvent(QCloseEvent* event)
{
    QString message;
    // The screen closes when the pending index is written, or whenever the program itself is
    // closing. Otherwise the error is shown, and the screen stays open with the focus on the
    // current box.
    if (!m_model.writePending(&message) && !context().switches().closing) {
        context().showError(message);
        if (QLineEdit* box = currentBox())
            box->setFocus();
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace pinvale

#include "moc_TMemHcpFrm.cpp"
