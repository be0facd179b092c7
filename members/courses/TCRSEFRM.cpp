/*
 * The "Courses" list screen. It shows every course row in a four-column grid, with the selected
 * row's pars, handicaps and yardages in a side panel, plus Add, Modify, Delete and Pin Chart
 * commands. reload fills m_rows from CourseRepository and builds the grid rows in the same order,
 * so a grid row index is also an m_rows index. Each selection change goes through
 * currentRowChanged, which asks courseListCommands which controls to enable and redraws the hole
 * panel. The editor and the pin screen open as separate screens, and their closing or storing
 * signals reload the list at a chosen course.
 */
#include "members/courses/TCRSEFRM.h"
#include "core/util/OptionalValues.h"

#include "core/shell/HoverFilter.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/MinimizeToApp.h"
#include "core/util/Prompt.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "members/courses/CourseFields.h"
#include "members/courses/CourseListCommands.h"
#include "members/courses/TCourseFrm.h"
#include "members/courses/TPinFrm.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace pinvale {
namespace {

// Items get no ItemIsEditable flag, so the grids stay read-only even apart from their edit
// triggers. The table takes ownership once the item is set.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

// The grid, side panel and buttons must all exist before reload runs, because reload ends in
// currentRowChanged, which enables the buttons and fills HoleGrid.
TCRSEFRM::TCRSEFRM(ScreenContext& context, QWidget* parent) : AreaScreen(context, parent), m_courses(context.dm())
{
    setObjectName(QStringLiteral("CRSEFRM"));
    setWindowTitle(QStringLiteral("Courses"));
    setFont(arial(13));

    // Back closes this screen.
    connect(withHover(
                makeButton(this, QStringLiteral("CloseBut"), QStringLiteral("Back"), QRect(10, 10, 90, 32), arial(14))),
            &QPushButton::clicked, this, &QWidget::close);
    QLabel* title =
        makeLabel(this, {}, QStringLiteral("Courses"), QRect(330, 10, 362, 32), arial(22, true), Qt::AlignCenter);
    setTextColour(title, kNavy);

    buildGrid();
    buildSidePanel();
    buildCommands();
    setTextColour(
        makeLabel(this, {},
                  QStringLiteral("Select a course by clicking on it. Click 'Modify' to edit course information. Pin "
                                 "placement charts are only\navailable for courses with green dimensions configured. "
                                 "Click 'Modify' to enter green dimensions."),
                  QRect(10, 606, 1002, 44), arial(14)),
        Qt::blue);
    attachResizer();
    reload(std::nullopt);
}

void TCRSEFRM::buildGrid()
{
    // The grid starts with no rows; reload sets the row count from m_rows.
    DBGrid1 = new QTableWidget(0, 4, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(10, 52, 480, 490);
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Slope"), QStringLiteral("Rating"), QStringLiteral("Yardage")});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    // The name column takes the remaining width; slope, rating and yardage stay 70 pixels wide.
    DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column)
        DBGrid1->setColumnWidth(column, 70);
    connect(DBGrid1, &QTableWidget::itemSelectionChanged, this, &TCRSEFRM::currentRowChanged);
    // A double click acts like Modify, but only when a row is current.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] {
        if (currentId())
            EdtButClick();
    });
}

void TCRSEFRM::buildSidePanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SidePanel"));
    panel->setGeometry(500, 52, 512, 300);
    paintPanel(panel);
    SideName = makeEdit(panel, QStringLiteral("SideName"), 40, QRect(10, 10, 492, 26), arial(13));
    SideName->setReadOnly(true);
    SideName->setFont(arial(15, true));

    // Front nine in the top four lines, back nine below, each under its own "Hole" line.
    HoleGrid = new QTableWidget(8, 10, panel);
    HoleGrid->setObjectName(QStringLiteral("HoleGrid"));
    HoleGrid->setGeometry(10, 46, 492, 236);
    HoleGrid->horizontalHeader()->hide();
    HoleGrid->verticalHeader()->hide();
    HoleGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HoleGrid->setSelectionMode(QAbstractItemView::NoSelection);
    // The panel is display only, so it never takes the focus away from the list.
    HoleGrid->setFocusPolicy(Qt::NoFocus);
    HoleGrid->setColumnWidth(0, 70);
    for (int column = 1; column < 10; ++column)
        HoleGrid->setColumnWidth(column, 46);
    const QStringList captions{QStringLiteral("Hole"), QStringLiteral("Par"), QStringLiteral("Hdcp"),
                               QStringLiteral("Yardage")};
    for (int nine = 0; nine < 2; ++nine) {
        for (int line = 0; line < 4; ++line) {
            HoleGrid->setRowHeight(nine * 4 + line, 29);
            HoleGrid->setItem(nine * 4 + line, 0, cell(captions[line], Qt::AlignLeft));
        }
        for (int i = 0; i < 9; ++i)
            HoleGrid->setItem(nine * 4, i + 1, cell(QString::number(nine * 9 + i + 1), Qt::AlignHCenter));
    }
}

void TCRSEFRM::buildCommands()
{
    AddBut = withHover(
        makeButton(this, QStringLiteral("AddBut"), QStringLiteral("Add"), QRect(500, 370, 120, 40), arial(14)));
    EdtBut = withHover(
        makeButton(this, QStringLiteral("EdtBut"), QStringLiteral("Modify"), QRect(630, 370, 120, 40), arial(14)));
    DelBut = withHover(
        makeButton(this, QStringLiteral("DelBut"), QStringLiteral("Delete"), QRect(760, 370, 120, 40), arial(14)));
    PinBut = withHover(
        makeButton(this, QStringLiteral("PinBut"), QStringLiteral("Pin Chart"), QRect(890, 370, 120, 40), arial(14)));
    connect(AddBut, &QPushButton::clicked, this, &TCRSEFRM::AddButClick);
    connect(EdtBut, &QPushButton::clicked, this, &TCRSEFRM::EdtButClick);
    connect(DelBut, &QPushButton::clicked, this, &TCRSEFRM::DelButClick);
    connect(PinBut, &QPushButton::clicked, this, &TCRSEFRM::PinButClick);
}

std::optional<int> TCRSEFRM::currentId() const
{
    const int row = DBGrid1->currentRow();
    // currentRow is −1 without a current row. The range test also keeps the m_rows lookup inside
    // the vector.
    if (row < 0 || row >= int(m_rows.size()))
        return std::nullopt;
    return m_rows[row].id;
}

void TCRSEFRM::reload(std::optional<int> id)
{
    QString error;
    // A read error is reported, but the grid is still rebuilt from whatever rows came back, which
    // may be none.
    m_rows = m_courses.loadAllByName(&error);
    if (!error.isEmpty())
        showError(this, QStringLiteral("The courses could not be read: ") + error);

    // Selection signals are blocked while the grid is rebuilt, so currentRowChanged runs exactly
    // once, at the end, after m_rows and the grid agree.
    const QSignalBlocker quiet(DBGrid1);
    DBGrid1->clearContents();
    DBGrid1->setRowCount(int(m_rows.size()));
    // When `id` is empty or not found, the first row is selected; if several rows carried the same
    // ID, the last of them would win.
    int target = 0;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const CourseRow& row = m_rows[i];
        DBGrid1->setItem(i, 0, cell(row.name, Qt::AlignLeft));
        DBGrid1->setItem(i, 1, cell(numberText(row.slope), Qt::AlignRight));
        DBGrid1->setItem(i, 2, cell(ratingText(row.rating), Qt::AlignRight));
        DBGrid1->setItem(i, 3, cell(numberText(row.yardage), Qt::AlignRight));
        // Even record numbers (from 1) in the third tone.
        if ((i + 1) % 2 == 0)
            for (int column = 0; column < 4; ++column)
                DBGrid1->item(i, column)->setBackground(third_tone);
        if (id && row.id == *id)
            target = i;
    }
    // An empty list is disabled here; currentRowChanged then sets the grid's state again from
    // courseListCommands.
    DBGrid1->setEnabled(!m_rows.empty());
    if (!m_rows.empty())
        DBGrid1->selectRow(target);
    currentRowChanged();
}

void TCRSEFRM::currentRowChanged()
{
    const std::optional<int> id = currentId();
    // This pointer points into m_rows and stays valid only until the next reload replaces the
    // vector.
    const CourseRow* row = id ? &m_rows[DBGrid1->currentRow()] : nullptr;
    // The repository is only asked whether the course is in use when a row is current.
    const bool inUse = id && m_courses.inUseByMainEvent(*id);
    const CourseListCommands commands =
        courseListCommands(int(m_rows.size()), inUse, row ? row->greensize : std::nullopt);
    DBGrid1->setEnabled(commands.grid);
    EdtBut->setEnabled(commands.modify);
    DelBut->setEnabled(commands.remove);
    PinBut->setEnabled(commands.pinChart);
    showHoles(row);
}

void TCRSEFRM::showHoles(const CourseRow* row)
{
    SideName->setText(row ? row->name : QString());
    const HoleValues empty{};
    // Without a current row, all three lines read from an all-empty HoleValues, so every hole cell
    // is blanked.
    const HoleValues* lines[] = {row ? &row->par : &empty, row ? &row->cap : &empty, row ? &row->ydg : &empty};
    for (int hole = 0; hole < kHoleCount; ++hole)
        for (int line = 0; line < 3; ++line)
            HoleGrid->setItem((hole / 9) * 4 + line + 1, hole % 9 + 1,
                              cell(numberText((*lines[line])[hole]), Qt::AlignHCenter));
}

void TCRSEFRM::openEditor(bool editmode, int edtid)
{
    // The last argument is fromMain, false when the editor is opened from this list.
    auto* editor = new TCourseFrm(context(), editmode, edtid, false);
    // The list reloads when the editor closes.
    connect(editor, &TCourseFrm::editorClosed, this, &TCRSEFRM::editorClosed);
    showOpenedScreen(editor);
}

void TCRSEFRM::editorClosed(std::optional<int> showId)
{
    // currentId is read before the reload, so without an ID from the editor the list returns to
    // the course that was selected.
    reload(showId ? showId : currentId());
}

void TCRSEFRM::AddButClick()
{
    // Add mode: editmode false, with −1 as the course ID.
    openEditor(false, -1);
}

void TCRSEFRM::EdtButClick()
{
    if (const std::optional<int> id = currentId())
        openEditor(true, *id);
}

void TCRSEFRM::DelButClick()
{
    const std::optional<int> id = currentId();
    // The enabled state is checked because this public method can be called without the button. It
    // keeps courses that courseListCommands forbids deleting from being removed.
    if (!id || !DelBut->isEnabled())
        return;
    // The index is taken before reload resets the selection to the first row.
    const int row = DBGrid1->currentRow();
    QString error;
    if (!m_courses.remove(*id, &error)) {
        showError(this, QStringLiteral("The course could not be deleted: ") + error);
        return;
    }
    // The row that moved into the deleted row's place, else the one before it.
    reload(std::nullopt);
    // This selection is made outside reload's signal blocker, so currentRowChanged runs again for
    // the newly chosen row.
    if (!m_rows.empty())
        DBGrid1->selectRow(std::min(row, int(m_rows.size()) - 1));
}

void TCRSEFRM::PinButClick()
{
    const std::optional<int> id = currentId();
    if (!id || !PinBut->isEnabled())
        return;
    auto* pins = new TPinFrm(context(), *id);
    // The ID is captured by value, so after storing pins the list comes back at the same course.
    connect(pins, &TPinFrm::pinsStored, this, [this, id] { reload(id); });
    showOpenedScreen(pins);
}

void TCRSEFRM::changeEvent(QEvent* event)
{
    AreaScreen::changeEvent(event);
    // Every window-state change, minimizing included, is passed to MinimizeToApp after the base
    // class has handled the event.
    if (event->type() == QEvent::WindowStateChange)
        MinimizeToApp(this);
}

} // namespace pinvale

#include "moc_TCRSEFRM.cpp"
