/*
 * A modal dialog that lists the tournaments a field can be imported from, one grid row per source,
 * showing its date, name and players per team. "Import" pops up a menu under itself with two
 * actions. Both pass the current row to importRow, which calls FieldCommands::importFromTournament
 * and then closes the dialog. refreshChoices keeps "Import" and "Players and Scores" enabled only
 * for a valid current row; it runs at construction, on every cell change, and just before the menu
 * opens.
 */
#include "setup/players/Tportfrm.h"

#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "setup/players/FieldCommands.h"

#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace pinvale::players {

Tportfrm::Tportfrm(FieldCommands& commands, QWidget* parent) : QDialog(parent), m_commands(commands)
{
    setObjectName(QStringLiteral("portfrm"));
    setWindowTitle(QStringLiteral("Import players"));
    setModal(true);
    setFixedSize(520, 400);
    setFont(arial(13));

    m_grid = placeControl(new QTableWidget(this), QStringLiteral("TournGrid"), {10, 10, 500, 330}, arial(13));
    m_grid->setColumnCount(3);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Event"), QStringLiteral("Players/Team")});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, 90);
    m_grid->setColumnWidth(1, 290);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // When importableTournaments gives no value, m_sources stays empty: the grid gets zero rows
    // and refreshChoices disables "Import".
    if (const auto sources = m_commands.importableTournaments())
        m_sources = *sources;
    m_grid->setRowCount(int(m_sources.size()));
    for (int r = 0; r < int(m_sources.size()); ++r) {
        const SourceTournament& s = m_sources[std::size_t(r)];
        m_grid->setItem(r, 0, new QTableWidgetItem(s.key.plyfld.toString(QStringLiteral("M/d/yyyy"))));
        m_grid->setItem(r, 1, new QTableWidgetItem(s.name));
        auto* ppt = new QTableWidgetItem(QString::number(s.plyers_per_tm));
        ppt->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(r, 2, ppt);
    }
    // Selecting the first row lets "Import" start enabled whenever there is any source.
    if (!m_sources.empty())
        m_grid->selectRow(0);

    m_import = makeButton(this, QStringLiteral("ImportBtn"), QStringLiteral("Import"), {150, 352, 100, 32}, arial(14));
    auto* cancel = makeButton(this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), {270, 352, 100, 32}, arial(14));
    m_importMenu = new QMenu(this);
    m_importMenu->addAction(QStringLiteral("Players"), this, [this] { importRow(m_grid->currentRow(), false); });
    m_withScores = m_importMenu->addAction(QStringLiteral("Players and Scores"), this,
                                           [this] { importRow(m_grid->currentRow(), true); });
    connect(m_import, &QPushButton::clicked, this, [this] {
        // Refreshing here makes the menu reflect the row current at the click, not at the last
        // cell change.
        refreshChoices();
        // The menu opens at the button's bottom-left corner, mapped to screen coordinates.
        m_importMenu->popup(m_import->mapToGlobal(QPoint(0, m_import->height())));
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] { refreshChoices(); });
    refreshChoices();
}

void Tportfrm::refreshChoices()
{
    const int row = m_grid->currentRow();
    const bool chosen = row >= 0 && row < int(m_sources.size());
    m_import->setEnabled(chosen);
    // The && short-circuits, so scoresImportOffered is asked only for a row inside m_sources and
    // the index never goes out of range.
    m_withScores->setEnabled(chosen && m_commands.scoresImportOffered(m_sources[std::size_t(row)]));
}

bool Tportfrm::importRow(int row, bool withScores)
{
    // A row of -1 (no current row) or past the list returns false and leaves the dialog open.
    if (row < 0 || row >= int(m_sources.size()))
        return false;
    const bool imported = m_commands.importFromTournament(m_sources[std::size_t(row)], withScores);
    // The dialog closes as accepted even when the import returned false; the caller learns the
    // outcome only from the return value.
    accept();
    return imported;
}

} // namespace pinvale::players

#include "moc_Tportfrm.cpp"
