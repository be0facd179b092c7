/*
 * Shows the Flight vs Flight comparison as a screen with a best-N spin box, a round spin box, a
 * Calculate button and two grids: one for the chosen round and one through it. The constructor
 * builds the widgets, then FormShow sets both spins from FlightVsFlight and calculates once. After
 * that, any spin change empties both grids, and only Calculate (do_calc) fills them again.
 * registerFlightVsFlightScreen turns the ScoreEntryState handed over by score entry into a
 * FlightGame. It then either gives the screen to the host or shows it as its own window.
 */
#include "scoring/flights/TFlgtflgtFrm.h"

#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "core/util/DesignFonts.h"
#include "core/util/HoverStyle.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "scoring/entry/ScoreEntrySession.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace pinvale::flights {

// m_flights is built in the initializer list, so it is ready when FormShow runs at the end of the
// constructor. FormShow needs every widget created before it.
TFlgtflgtFrm::TFlgtflgtFrm(ScreenContext& context, FlightGame game, QWidget* parent)
    : AreaScreen(context, parent), m_flights(context.dm(), std::move(game))
{
    setObjectName(QStringLiteral("FlgtflgtFrm"));
    setWindowTitle(QStringLiteral("Flight vs Flight"));
    setFont(arial(13));

    auto* options = new QWidget(this);
    options->setObjectName(QStringLiteral("OptionPanel"));
    options->setGeometry(0, 0, 1022, 96);
    paintPanel(options);
    labevent = makeLabel(this, QStringLiteral("labevent"), {}, {0, 6, 1022, 30}, arial(18, true), Qt::AlignCenter);
    fillBackground(labevent, second_tone);

    makeLabel(this, {}, QStringLiteral("Best"), {200, 50, 40, 26}, arial(13, true), Qt::AlignRight | Qt::AlignVCenter);
    // The 1..16 range is provisional: FormShow raises or lowers the maximum to the opening best
    // count.
    FlightSpin = makeSpinBox(this, QStringLiteral("FlightSpin"), 1, 16, 1, {246, 50, 56, 26}, arial(13));
    makeLabel(this, {}, QStringLiteral("Scores/Flight"), {308, 50, 110, 26}, arial(13, true));
    makeLabel(this, {}, QStringLiteral("Round #"), {440, 50, 70, 26}, arial(13, true), Qt::AlignRight | Qt::AlignVCenter);
    // The 1..6 range is provisional: FormShow replaces it with 1 .. spinRounds.
    SpinRnd = makeSpinBox(this, QStringLiteral("SpinRnd"), 1, 6, 1, {516, 50, 56, 26}, arial(13));
    Button1 = makeButton(this, QStringLiteral("Button1"), QStringLiteral("Calculate"), {600, 48, 110, 30},
                         arial(13, true));
    ExtBut = makeButton(this, QStringLiteral("ExtBut"), QStringLiteral("Close"), {900, 48, 100, 30}, arial(14, true));
    // The filter drives the Close button's hover look; see eventFilter.
    ExtBut->installEventFilter(this);

    R_Label = makeLabel(this, QStringLiteral("R_Label"), {}, {90, 112, 380, 24}, arial(15, true), Qt::AlignCenter);
    R_Grid = makeGrid(QStringLiteral("R_Grid"), {90, 140, 380, 440});
    R2_Label = makeLabel(this, QStringLiteral("R2_Label"), {}, {552, 112, 380, 24}, arial(15, true), Qt::AlignCenter);
    R2_Grid = makeGrid(QStringLiteral("R2_Grid"), {552, 140, 380, 440});

    // Either spin changing only empties the grids; nothing is recalculated until Calculate is
    // pressed.
    connect(FlightSpin, &QSpinBox::valueChanged, this, &TFlgtflgtFrm::SpinChange);
    connect(SpinRnd, &QSpinBox::valueChanged, this, &TFlgtflgtFrm::SpinChange);
    connect(Button1, &QPushButton::clicked, this, &TFlgtflgtFrm::do_calc);
    connect(ExtBut, &QPushButton::clicked, this, &QWidget::close);
    attachResizer();
    FormShow();
}

QTableWidget* TFlgtflgtFrm::makeGrid(const QString& name, const QRect& at)
{
    auto* grid = new QTableWidget(0, 4, this);
    grid->setObjectName(name);
    grid->setGeometry(at);
    grid->setHorizontalHeaderLabels({QStringLiteral("Place"), QStringLiteral("Flight"), QStringLiteral("Score"), {}});
    grid->verticalHeader()->hide();
    grid->setColumnWidth(0, 80);
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid->setColumnWidth(2, 90);
    // The hidden fourth column holds each row's numeric key as text.
    grid->setColumnHidden(3, true); // the sort key
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setFont(arial(14));
    return grid;
}

void TFlgtflgtFrm::FormShow()
{
    // The blockers keep SpinChange from firing while the spins are set. They are released only
    // when FormShow returns, after do_calc.
    const QSignalBlocker quietRound(SpinRnd);
    const QSignalBlocker quietBest(FlightSpin);
    SpinRnd->setRange(1, m_flights.spinRounds());
    SpinRnd->setValue(m_flights.spinStart());
    // With a single round, the round spin box stays at 1 and is disabled.
    SpinRnd->setEnabled(m_flights.spinRounds() > 1);
    labevent->setText(m_flights.heading());
    const FlightVsFlight::Opening opening = m_flights.opening();
    // After a failed count, the screen still opens, on kNoTeamsBest.
    if (opening.problem)
        context().showError(*opening.problem);
    // The opening best count is both the start value and the maximum, so the user can only lower
    // N.
    FlightSpin->setMaximum(opening.best);
    FlightSpin->setValue(opening.best);
    do_calc();
}

void TFlgtflgtFrm::ClearFlightGrid(QTableWidget* grid)
{
    // Setting the row count to 0 makes QTableWidget delete the grid's items.
    grid->setRowCount(0);
}

void TFlgtflgtFrm::SpinChange()
{
    // Clearing on every change keeps the grids from showing results for settings other than the
    // ones on the spins.
    ClearFlightGrid(R_Grid);
    ClearFlightGrid(R2_Grid);
}

void TFlgtflgtFrm::fillGrid(QTableWidget* grid, const std::vector<FlightRow>& rows)
{
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < grid->rowCount(); ++r) {
        const FlightRow& row = rows[static_cast<std::size_t>(r)];
        const QStringList cells{row.place, row.flight, row.score, QString::number(row.key)};
        for (int c = 0; c < cells.size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(cells[c]));
        grid->setRowHeight(r, 24);
    }
}

void TFlgtflgtFrm::do_calc()
{
    // Both grids are emptied before calculating, so a failed calculation leaves them empty behind
    // the error.
    ClearFlightGrid(R_Grid);
    ClearFlightGrid(R2_Grid);
    QString error;
    const auto grids = m_flights.calculate(SpinRnd->value(), FlightSpin->value(), &error);
    if (!grids) {
        context().showError(QStringLiteral("The flights could not be compared: ") + error);
        return;
    }
    R_Label->setText(grids->roundLabel);
    R2_Label->setText(grids->throughLabel);
    // The through label and grid are hidden for the game's first round, and R2_Grid stays empty
    // then.
    R2_Label->setVisible(grids->throughShown);
    R2_Grid->setVisible(grids->throughShown);
    fillGrid(R_Grid, grids->round);
    if (grids->throughShown)
        fillGrid(R2_Grid, grids->through);
}

bool TFlgtflgtFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ExtBut) {
        if (event->type() == QEvent::Enter)
            HoverOn(ExtBut);
        else if (event->type() == QEvent::Leave)
            HoverOff(ExtBut);
    }
    // The filter only adjusts the hover look and forwards every event to the base class. It never
    // consumes an event itself.
    return AreaScreen::eventFilter(watched, event);
}

void registerFlightVsFlightScreen()
{
    registerTournamentScreen<scoring::ScoreEntryState>(
        TournamentScreen::FlightVsFlight, [](ScreenContext& context, const scoring::ScoreEntryState& state) {
            FlightGame game;
            game.key = state.key;
            game.game = state.game;
            game.round = state.round;
            game.startRound = state.startRound;
            game.rounds = state.rounds;
            game.flights = state.flights;
            game.flightNames = state.flightItems;
            game.gameName = state.gameCaption;
            auto* screen = new TFlgtflgtFrm(context, std::move(game));
            // When the context supplies onHostScreen, the host receives the screen. Otherwise it
            // is shown as its own window and deletes itself when closed.
            if (context.onHostScreen) {
                context.onHostScreen(screen);
                return;
            }
            screen->setAttribute(Qt::WA_DeleteOnClose);
            screen->show();
        });
}

} // namespace pinvale::flights

#include "moc_TFlgtflgtFrm.cpp"
