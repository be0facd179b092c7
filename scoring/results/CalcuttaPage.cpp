/*
 * Shows and edits one game's calcutta sheet in a three-column grid of name, owner and price, with
 * the pool total and a report button below it. OpenCalcuttaSheet saves any open box and commits
 * pending edits before it loads the sheet for the form's current game. showLines then fills the
 * grid while m_filling makes the signal handlers ignore the change. An edited owner or price cell
 * goes to the sheet through cellEdited, which puts the stored value back if the sheet refuses the
 * text. The sheet's changes are committed when the current row changes, on summing, and before
 * another sheet opens.
 */
#include "scoring/results/CalcuttaPage.h"

#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

namespace pinvale::results {

namespace {

// Column indexes shared by the delegate, the table's edit and key handling, and the page.
enum Column
{
    NameColumn,
    OwnerColumn,
    PriceColumn,
};

// The owner and price boxes open with the caret at the end of their text.
class CaretAtEndDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Every box is a plain line edit. Only the owner column gets the owner object name, and any
    // other column gets the price name.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(index.column() == OwnerColumn ? QStringLiteral("CALOwnerEdit")
                                                          : QStringLiteral("CALPriceEdit"));
        edit->setFont(option.font);
        // QObject::parent() is the delegate's parent, which the page sets to the grid, so
        // CalcuttaTable::eventFilter sees this box's key presses.
        edit->installEventFilter(QObject::parent()); // the table: Up and Down move between rows
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* edit = static_cast<QLineEdit*>(editor);
        edit->setText(index.data(Qt::EditRole).toString());
        // The zero-delay timer runs this after the view has finished opening the box, so any
        // selection made during opening is cleared and the caret ends up after the text.
        QTimer::singleShot(0, edit, [edit] {
            edit->deselect();
            edit->end(false);
        });
    }
};

} // namespace

// The sheet's grid: one press on another row selects it and opens the box pressed; Up and Down in a box move to
// the row above or below, keeping the column.
class CalcuttaTable : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

    // Stores the text of an open box.
    void commitOpenEditor()
    {
        // The widget at the current index is the open box, if there is one. commitData writes its
        // text into the item, which fires cellChanged and so reaches cellEdited. NoHint then
        // closes the box without moving to another cell.
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }

protected:
    // Returning false for the name column stops every trigger, CurrentChanged included, from
    // opening a box there.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        return index.column() != NameColumn && QTableWidget::edit(index, trigger, event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                // Up in row 0 gives row -1 and Down in the last row gives rowCount(), so both fall
                // to the else branch.
                const int row = currentRow() + (key == Qt::Key_Up ? -1 : 1);
                const int column = currentColumn();
                if (row >= 0 && row < rowCount()) {
                    // The box's text is stored before the move. setCurrentCell then opens the same
                    // column's box in the new row through the CurrentChanged trigger, and
                    // currentCellChanged reaches rowChanged, which commits the sheet.
                    commitOpenEditor();
                    setCurrentCell(row, column);
                } else if (QWidget* editor = indexWidget(currentIndex())) {
                    // Down in the last row (Up in the first) has no row to go to: the box stays open, and what
                    // it holds is stored at once, so that the total counts it.
                    commitData(editor);
                }
                // The key is consumed, so neither the line edit nor the view acts on Up or Down
                // itself.
                return true;
            }
        }
        return QTableWidget::eventFilter(watched, event);
    }
};

CalcuttaPage::CalcuttaPage(ResultsFormAccess& form, QWidget* parent) : QWidget(parent), m_form(form)
{
    setObjectName(QStringLiteral("CalcuttaPage"));
    m_title = makeLabel(this, QStringLiteral("CALTitleLab"), {}, {6, 8, 690, 28}, arial(16, true), Qt::AlignCenter);
    m_grid = new CalcuttaTable(0, 3, this);
    m_grid->setObjectName(QStringLiteral("CalcuttaGrid1"));
    // The height holds the 24-pixel header plus kVisibleRows rows of 22 pixels plus 4: 24 + 16·22
    // + 4 = 380.
    m_grid->setGeometry(40, 44, 620, 24 + kVisibleRows * 22 + 4);
    m_grid->setHorizontalHeaderLabels({QStringLiteral(" Player Name"), QStringLiteral(" Owner"), QStringLiteral(" Price")});
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->horizontalHeader()->setObjectName(QStringLiteral("TitleCalcuttaGrid"));
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->setColumnWidth(NameColumn, 240);
    m_grid->setColumnWidth(OwnerColumn, 240);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // CurrentChanged opens a box as soon as a cell becomes current, so one press on another row
    // both selects it and starts editing.
    m_grid->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                            | QAbstractItemView::AnyKeyPressed);
    // The grid is the delegate's parent, and createEditor relies on that to install the table's
    // key filter on each box.
    m_grid->setItemDelegate(new CaretAtEndDelegate(m_grid));
    m_grid->setFont(arial(13));
    // cellChanged also fires for items set in code, which is why cellEdited checks m_filling.
    connect(m_grid, &QTableWidget::cellChanged, this, &CalcuttaPage::cellEdited);
    // Only the rows are passed on, so moving between columns of the same row commits nothing.
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previousRow, int) { rowChanged(row, previousRow); });

    // The button and total row sits under the grid: 44 + 24 + 16·22 + 14 = 434.
    const int below = 44 + 24 + kVisibleRows * 22 + 14;
    m_totalCaption = makeLabel(this, {}, QStringLiteral("Total:"), {440, below, 70, 24}, arial(14, true),
                               Qt::AlignRight | Qt::AlignVCenter);
    m_total = makeLabel(this, QStringLiteral("Label15"), {}, {516, below, 144, 24}, arial(14, true));
    m_report = makeButton(this, QStringLiteral("PrntCalcutta"), QStringLiteral("Report"), {40, below, 90, 30});
    connect(m_report, &QPushButton::clicked, this, &CalcuttaPage::PrntCalcuttaClick);
}

CalcuttaPage::~CalcuttaPage() = default;

// The sheet's pending changes are written through commitChanges. A failure is shown, and the sheet
// stays as it is.
void CalcuttaPage::commitEdits()
{
    if (!m_sheet)
        return;
    QString error;
    if (!m_sheet->commitChanges(&error))
        m_form.screenContext().showError(error);
}

void CalcuttaPage::OpenCalcuttaSheet()
{
    // The open box goes into the old sheet and is committed before m_sheet is replaced, so its
    // text is not lost with the old sheet.
    m_grid->commitOpenEditor();
    commitEdits();
    CalcuttaOpening opening = openCalcutta(m_form.screenContext().dm(), m_form.tournamentKey(), m_form.currentCode());
    m_sheet = std::move(opening.sheet);
    m_grid->setHorizontalHeaderItem(NameColumn, new QTableWidgetItem(opening.nameHeader));
    m_title->setText(opening.heading.text);
    // Any opening error is shown, whether or not the sheet itself is shown.
    if (!opening.error.isEmpty())
        m_form.screenContext().showError(opening.error);
    const bool shown = opening.shown;
    setTextColour(m_title, shown ? QColor(Qt::darkBlue) : QColor(Qt::red));
    m_totalCaption->setVisible(shown);
    m_total->setVisible(shown);
    m_report->setVisible(shown);
    // Report is enabled only while a sheet is shown and a report opener is registered.
    m_report->setEnabled(shown && static_cast<bool>(calcuttaReport()));
    m_grid->setVisible(shown);
    // Both calls read sheet(), which is null unless the sheet is open, leaving an empty grid and a
    // blank total.
    showLines();
    showTotal();
}

void CalcuttaPage::showLines()
{
    // m_filling makes cellEdited and rowChanged ignore the signals that setRowCount and setItem
    // raise here.
    m_filling = true;
    m_grid->setRowCount(0);
    if (const CalcuttaSheet* open = sheet()) {
        m_grid->setRowCount(static_cast<int>(open->lines().size()));
        for (int r = 0; r < m_grid->rowCount(); ++r) {
            const CalcuttaLine& line = open->lines()[static_cast<std::size_t>(r)];
            auto* name = new QTableWidgetItem(line.name);
            // The name item has no ItemIsEditable flag, which backs up the table's refusal to edit
            // this column.
            name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_grid->setItem(r, NameColumn, name);
            m_grid->setItem(r, OwnerColumn, new QTableWidgetItem(line.owner));
            // A line with no price shows an empty cell rather than 0.
            m_grid->setItem(r, PriceColumn, new QTableWidgetItem(line.price ? QString::number(*line.price) : QString()));
        }
    }
    m_filling = false;
}

void CalcuttaPage::showTotal()
{
    const CalcuttaSheet* open = sheet();
    m_total->setText(open ? QString::number(open->total()) : QString());
}

void CalcuttaPage::cellEdited(int row, int column)
{
    // Edits are ignored while the grid is being filled, and also when no sheet is loaded.
    if (m_filling || !m_sheet)
        return;
    const QString text = m_grid->item(row, column)->text();
    QString error;
    // The sheet may refuse an owner or price and give a reason. Any other column counts as stored.
    const bool stored = column == OwnerColumn ? m_sheet->setOwner(row, text, &error)
                        : column == PriceColumn ? m_sheet->setPrice(row, text, &error)
                                                : true;
    if (!stored) {
        // The cell shows the stored value again.
        const CalcuttaLine& line = m_sheet->lines()[static_cast<std::size_t>(row)];
        m_filling = true;
        m_grid->item(row, column)->setText(column == OwnerColumn ? line.owner
                                           : line.price          ? QString::number(*line.price)
                                                                 : QString());
        m_filling = false;
        // A refusal with an empty error puts the old value back without showing a message.
        if (!error.isEmpty())
            m_form.screenContext().showError(error);
    }
    // The total is refreshed after every edit, whether it was stored or refused.
    showTotal();
}

void CalcuttaPage::rowChanged(int row, int previousRow)
{
    // The same row means only the column moved, and the fill in showLines also moves the current
    // cell; neither commits anything.
    if (m_filling || row == previousRow)
        return;
    commitEdits();
}

void CalcuttaPage::SumCalcuttaPrices()
{
    m_grid->commitOpenEditor();
    commitEdits();
    showTotal();
}

CalcuttaReportHandOver CalcuttaPage::reportHandOver() const
{
    // Without an open sheet, rows stay empty and total stays 0, while the key, title and header
    // are still filled in.
    CalcuttaReportHandOver out;
    out.key = m_form.tournamentKey();
    out.title = m_title->text();
    if (const QTableWidgetItem* header = m_grid->horizontalHeaderItem(NameColumn))
        out.nameHeader = header->text();
    if (const CalcuttaSheet* open = sheet()) {
        out.rows = open->lines();
        out.total = open->total();
    }
    return out;
}

void CalcuttaPage::PrntCalcuttaClick()
{
    const CalcuttaReportOpener& open = calcuttaReport();
    // Does nothing without a registered opener or an open sheet, even though the button may still
    // be shown.
    if (!open || !sheet())
        return;
    // Summing first stores the open box and commits, so the report gets the latest owners, prices
    // and total.
    SumCalcuttaPrices();
    // The current row is remembered and set again after the report, but only while it is still
    // within the grid.
    const int row = m_grid->currentRow();
    open(m_form.screenContext(), reportHandOver());
    if (row >= 0 && row < m_grid->rowCount())
        m_grid->setCurrentCell(row, m_grid->currentColumn());
}

} // namespace pinvale::results

#include "moc_CalcuttaPage.cpp"
