/*
 * Builds the skins window's widgets at fixed positions and links them to a SkinsWindowSession,
 * which decides all of the content. Each user choice goes through runFill(): the session updates,
 * then showSession() copies the heading, choice lists, captions, both grids and the exclusion
 * lists into the widgets, and any session error is reported. The first show event triggers the
 * first fill. A click on a grid cell asks the session for a tie message, and the Print and Preview
 * menus pass the session's report input to the registered report runner. registerSkinsWindow()
 * opens the window inside a host screen when one is offered, or else as a window of its own.
 */
#include "output/skins/TSkin_Frm.h"

#include "core/shell/HoverFilter.h"
#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "core/util/BusyIndicator.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "output/skins/SkinsGridPlan.h"
#include "output/skins/SkinsGridReport.h"
#include "output/skins/SkinsWindowSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace pinvale::output {

namespace {

// The grid is read-only, with hidden headers, 20-pixel rows and single selection; a selected cell
// is drawn white on black, so a click does not change how it looks.
QTableWidget* makeGrid(QWidget* parent, const QString& name, int columns, const QRect& at)
{
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->setGeometry(at);
    grid->setColumnCount(columns);
    grid->setFont(arial(13));
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background: white; color: black; }"));
    return grid;
}

QListWidget* makeList(QWidget* parent, const QString& name, const QString& caption, const QRect& at)
{
    // The caption sits in a 20-pixel label directly above the list, so the list's rectangle must
    // leave room for it.
    makeLabel(parent, {}, caption, {at.x(), at.y() - 20, at.width(), 20}, arial(12, true));
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(at);
    list->setFont(arial(12));
    return list;
}

// A list of skins that are not selected stays empty; a filled one without names shows "None".
void showNames(QListWidget* list, const QStringList& names, bool listed)
{
    list->clear();
    // A list that is not asked for stays empty; a list that is asked for but has no names shows
    // "None".
    if (listed)
        list->addItems(names.isEmpty() ? QStringList{QStringLiteral("None")} : names);
}

} // namespace

// The session is created before any widget is built and gets no source, so it reads skins from the
// database behind the context's dm().
TSkin_Frm::TSkin_Frm(ScreenContext& context, const scoring::SkinsHandOver& handOver, QWidget* parent)
    : AreaScreen(context, parent),
      m_session(std::make_unique<SkinsWindowSession>(context.dm(), context.currentTournament(), handOver))
{
    setObjectName(QStringLiteral("Skin_Frm"));
    buildChoices();
    buildGrids();
    buildLists();
    attachResizer();
}

TSkin_Frm::~TSkin_Frm() = default;

void TSkin_Frm::buildChoices()
{
    auto* top = new QWidget(this);
    top->setGeometry(0, 0, 1022, 44);
    paintPanel(top);
    m_heading = makeLabel(top, QStringLiteral("Heading"), QStringLiteral("Skins"), {10, 6, 440, 32}, arial(22, true));
    m_games = placeControl(new QComboBox(top), QStringLiteral("GameCombo"), {460, 8, 230, 28}, arial(13));
    m_rounds = placeControl(new QComboBox(top), QStringLiteral("RoundCombo"), {700, 8, 130, 28}, arial(13));
    connect(withHover(makeButton(top, QStringLiteral("CloseBtn"), QStringLiteral("Close"), {900, 6, 110, 32},
                                 arial(14))),
            &QPushButton::clicked, this, &QWidget::close);

    auto* flightBox = makeGroup(this, QStringLiteral("FlightBox"), QStringLiteral("Flight"), {10, 48, 250, 56},
                                arial(12, true));
    paintPanel(flightBox);
    m_flights = placeControl(new QComboBox(flightBox), QStringLiteral("FlightCombo"), {10, 22, 230, 26}, arial(13));
    m_span = makeCheckBox(this, QStringLiteral("SpanCB"), QStringLiteral("Skins Span Tees"), {280, 70, 170, 24},
                          arial(13, true));
    m_print = makeButton(this, QStringLiteral("PrintBtn"), QStringLiteral("Print"), {780, 60, 110, 32}, arial(14));
    m_preview = makeButton(this, QStringLiteral("PreviewBtn"), QStringLiteral("Preview"), {900, 60, 110, 32},
                           arial(14));
    m_print->setMenu(makeReportMenu(false));
    m_preview->setMenu(makeReportMenu(true));
    // Print and Preview are enabled only when a report runner is already registered as the window
    // is built; runReport() checks again at click time.
    const bool reportReady = bool(skinsGridReport());
    m_print->setEnabled(reportReady);
    m_preview->setEnabled(reportReady);

    // activated fires only on a user's choice, so refilling the combos in showSession() cannot
    // start another fill.
    connect(m_games, &QComboBox::activated, this, [this](int index) {
        runFill([this, index] { m_session->gameChanged(index); });
    });
    connect(m_rounds, &QComboBox::activated, this, [this](int index) {
        runFill([this, index] { m_session->roundChanged(index); });
    });
    connect(m_flights, &QComboBox::activated, this, [this](int index) {
        runFill([this, index] { m_session->flightChanged(index); });
    });
    // clicked fires only on a user's click, not on setChecked().
    connect(m_span, &QCheckBox::clicked, this, [this](bool on) {
        runFill([this, on] { m_session->spanClicked(on); });
    });
}

QMenu* TSkin_Frm::makeReportMenu(bool preview)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(preview ? QStringLiteral("PreviewMenu") : QStringLiteral("PrintMenu"));
    // Both menus offer the same three reports; only the preview flag passed to runReport()
    // differs.
    const std::pair<QString, SkinsReport> reports[] = {
        {QStringLiteral("Individual Gross"), SkinsReport::IndividualGross},
        {QStringLiteral("Individual Net"), SkinsReport::IndividualNet},
        {QStringLiteral("Team Skins"), SkinsReport::Team}};
    for (const auto& report : reports)
        connect(menu->addAction(report.first), &QAction::triggered, this,
                [this, which = report.second, preview] { runReport(which, preview); });
    return menu;
}

void TSkin_Frm::buildGrids()
{
    makeLabel(this, {}, QStringLiteral("...Individual..."), {10, 108, 560, 20}, arial(13, true), Qt::AlignCenter);
    m_grossCaption = makeLabel(this, QStringLiteral("GrossCaption"), {}, {10, 128, 280, 20}, arial(12, true));
    m_netCaption = makeLabel(this, QStringLiteral("NetCaption"), {}, {296, 128, 274, 20}, arial(12, true));
    m_teamCaption = makeLabel(this, QStringLiteral("TeamCaption"), {}, {580, 128, 290, 20}, arial(12, true));
    m_individual = makeGrid(this, QStringLiteral("IndividualGrid"), 7, {10, 150, 560, 460});
    // Column 3, 8 pixels wide, is the grey divider between the gross and net halves.
    const std::array<int, 7> widths{66, 146, 40, 8, 66, 146, 40};
    for (int c = 0; c < 7; ++c)
        m_individual->setColumnWidth(c, widths[std::size_t(c)]);
    m_team = makeGrid(this, QStringLiteral("TeamGrid"), 3, {580, 150, 300, 460});
    m_team->setColumnWidth(0, 70);
    m_team->setColumnWidth(1, 160);
    m_team->setColumnWidth(2, 44);
    connect(m_individual, &QTableWidget::cellClicked, this, [this](int row, int column) {
        cellClicked(false, row, column);
    });
    connect(m_team, &QTableWidget::cellClicked, this, [this](int row, int column) { cellClicked(true, row, column); });
    makeLabel(this, QStringLiteral("Hint"), QStringLiteral("Click on number of low scores where less than six to see those tied "),
              {10, 616, 700, 22}, arial(12, false, true));
}

void TSkin_Frm::buildLists()
{
    m_grossOut = makeList(this, QStringLiteral("GrossExcluded"), QStringLiteral("Excluded Players"), {890, 150, 122, 130});
    m_netOut = makeList(this, QStringLiteral("NetExcluded"), QStringLiteral("Excluded Players"), {890, 320, 122, 130});
    m_teamsOut = makeList(this, QStringLiteral("TeamsExcluded"), QStringLiteral("Excluded Teams"), {890, 490, 122, 120});
}

void TSkin_Frm::showEvent(QShowEvent* event)
{
    AreaScreen::showEvent(event);
    // m_shown makes only the first show event fill the window; later shows keep what is already
    // shown.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TSkin_Frm::FormShow()
{
    runFill([this] { m_session->show(); });
}

// The choices are disabled and the busy indicator on while a fill runs.
void TSkin_Frm::runFill(const std::function<void()>& step)
{
    // A choice that arrives while a fill runs is dropped, not nested.
    if (m_filling)
        return;
    m_filling = true;
    for (QWidget* choice : std::initializer_list<QWidget*>{m_games, m_rounds, m_flights, m_span})
        choice->setEnabled(false);
    {
        // The busy indicator covers only the session's work, not the repainting of the widgets.
        BusyScope busy;
        step();
    }
    showSession();
    for (QWidget* choice : std::initializer_list<QWidget*>{m_games, m_rounds, m_flights, m_span})
        choice->setEnabled(true);
    m_filling = false;
    // The error is shown after the choices are enabled again, so the window is usable when the
    // message appears.
    if (!m_session->error.isEmpty())
        context().showError(QStringLiteral("The skins could not be read: ") + m_session->error);
}

void TSkin_Frm::showSession()
{
    const SkinsWindowSession& s = *m_session;
    m_heading->setText(s.heading);
    // Signals are blocked while a combo is cleared and refilled, so neither clear() nor
    // setCurrentIndex() reaches a handler.
    const auto setItems = [](QComboBox* combo, const QStringList& items, int index) {
        const QSignalBlocker block(combo);
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(index);
    };
    setItems(m_games, s.gameItems, s.gameIndex);
    setItems(m_rounds, s.roundItems, s.roundIndex);
    setItems(m_flights, s.flightItems, s.flightIndex);
    {
        // Blocked for the same reason, so setChecked() here does not run spanClicked().
        const QSignalBlocker block(m_span);
        m_span->setVisible(s.spanShown);
        m_span->setChecked(s.spanChecked);
    }
    m_grossCaption->setText(s.grossCaption);
    m_netCaption->setText(s.netCaption);
    m_teamCaption->setText(s.teamCaption);
    fillTable(m_individual, false);
    fillTable(m_team, true);
    showNames(m_grossOut, s.excluded.gross, s.excluded.grossListed);
    showNames(m_netOut, s.excluded.net, s.excluded.netListed);
    showNames(m_teamsOut, s.excluded.teams, s.excluded.teamsListed);
}

void TSkin_Frm::fillTable(QTableWidget* table, bool teamGrid)
{
    const SkinsWindowSession& s = *m_session;
    const int rows = s.gridRows(teamGrid);
    // clearContents() deletes the old items; each cell then gets a new item that the table takes
    // over.
    table->clearContents();
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < s.gridColumns(teamGrid); ++c) {
            auto* item = new QTableWidgetItem(s.cellText(teamGrid, row, c));
            const SkinsCellLook look = s.cellLook(teamGrid, row, c);
            // Each font starts from the table's Arial 13, and only bold and underline change per
            // cell.
            QFont font = table->font();
            font.setBold(look.bold);
            font.setUnderline(look.underline);
            if (look.titleTone)
                item->setBackground(second_tone);
            if (look.tie)
                item->setForeground(QColor(Qt::blue));
            if (look.divider)
                item->setBackground(QColor(0xC0, 0xC0, 0xC0));
            item->setFont(font);
            table->setItem(row, c, item);
        }
    }
}

void TSkin_Frm::cellClicked(bool teamGrid, int row, int column)
{
    // Cells that do not react give no message, so nothing is shown for them.
    if (const auto message = m_session->tieMessage(teamGrid, row, column))
        context().inform(*message);
}

void TSkin_Frm::runReport(SkinsReport which, bool preview)
{
    // The runner is looked up at click time; with none registered the menu action does nothing.
    if (const SkinsGridReportRunner& run = skinsGridReport())
        run(context(), m_session->reportInput(which), preview);
}

void registerSkinsWindow()
{
    registerTournamentScreen<scoring::SkinsHandOver>(
        TournamentScreen::SkinsWindow, [](ScreenContext& context, const scoring::SkinsHandOver& handOver) {
            auto* screen = new TSkin_Frm(context, handOver);
            // When the context offers a host screen, the window is handed to it; otherwise it is
            // shown on its own and deleted when closed.
            if (context.onHostScreen) {
                context.onHostScreen(screen);
                return;
            }
            screen->setAttribute(Qt::WA_DeleteOnClose);
            screen->show();
        });
}

} // namespace pinvale::output

#include "moc_TSkin_Frm.cpp"
