// The score entry screen's "Handicap" and "Report" menus and the buttons that open other windows.
#include "scoring/entry/TScorefrm.h"

#include "core/report/ReportPrinting.h"
#include "core/report/ReportServices.h"
#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "core/util/BusyIndicator.h"
#include "core/util/WidgetPrompts.h"
#include "scoring/entry/GridRows.h"
#include "scoring/entry/HoleByHoleReport.h"
#include "scoring/entry/ScoreEntryDoors.h"
#include "scoring/entry/Tpaidfrm.h"

#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTableView>

namespace pinvale::scoring {
namespace {

// The grid takes no clicks while a command writes or prints its rows.
auto gridLockedWhile(QTableView* grid)
{
    // The guard comes back by value and re-enables the grid in its destructor, so the grid stays
    // locked exactly as long as the caller keeps the returned object in scope. An exception
    // leaving that scope also unlocks it.
    grid->setEnabled(false);
    return qScopeGuard([grid] { grid->setEnabled(true); });
}

void popUnder(QMenu* menu, QPushButton* button)
{
    // The popup opens at the button's bottom-left corner, mapped to screen coordinates, so the
    // menu drops just below the button rather than at the cursor.
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

} // namespace

// Both menus are children of the form and are deleted with it. HandicapBtn, ReportBtn,
// SkinDetailsBtn, FlightVsFlightBtn and ScoreGrid's owner must already exist, because they are
// used here directly.
void TScorefrm::buildCommandMenus()
{
    HandicapMenu = new QMenu(this);
    HandicapMenu->setObjectName(QStringLiteral("HandicapMenu"));
    HandicapMenu->addAction(QStringLiteral("Change Hdcp"), this, &TScorefrm::changeHdcp)
        ->setObjectName(QStringLiteral("ChangeHdcpItem"));
    QMenu* callowayMenu = HandicapMenu->addMenu(QStringLiteral("Calculate Calloway Hdcp"));
    callowayMenu->setObjectName(QStringLiteral("CallowayMenu"));
    UseItem = callowayMenu->addAction(QStringLiteral("Use"), this, &TScorefrm::useCallowayChosen);
    UseItem->setObjectName(QStringLiteral("UseItem"));
    // No slot is connected, so choosing this item only closes the menu. callowayMenuShown rewrites
    // its caption each time the menu opens.
    CallowayOtherItem = callowayMenu->addAction(QStringLiteral("Do not use"));
    CallowayOtherItem->setObjectName(QStringLiteral("CallowayOtherItem"));
    HandicapMenu->addAction(QStringLiteral("Calloway for All"), this, &TScorefrm::callowayForAllChosen)
        ->setObjectName(QStringLiteral("CallowayForAllItem"));
    // The Calloway choice is recomputed whenever the top Handicap menu opens, so the submenu's
    // items are current before the user can reach them.
    connect(HandicapMenu, &QMenu::aboutToShow, this, &TScorefrm::callowayMenuShown);
    connect(HandicapBtn, &QPushButton::clicked, this, [this] { popUnder(HandicapMenu, HandicapBtn); });

    ReportMenu = new QMenu(this);
    ReportMenu->setObjectName(QStringLiteral("ReportMenu"));
    ReportMenu->addAction(QStringLiteral("PDF Report"), this, &TScorefrm::pdfReport)
        ->setObjectName(QStringLiteral("PdfReportItem"));
    JpgReportItem = ReportMenu->addAction(QStringLiteral("JPG Report"), this, &TScorefrm::jpgReport);
    JpgReportItem->setObjectName(QStringLiteral("JpgReportItem"));
    // The registration check runs once, when the menus are built, not each time the Report menu
    // opens.
    JpgReportItem->setEnabled(hasTournamentScreen(TournamentScreen::ResultsPrinting));
    connect(ReportBtn, &QPushButton::clicked, this, [this] { popUnder(ReportMenu, ReportBtn); });

    // A window that is not registered yet keeps its command disabled.
    SkinDetailsBtn->setEnabled(hasTournamentScreen(TournamentScreen::SkinsWindow));
    FlightVsFlightBtn->setEnabled(hasTournamentScreen(TournamentScreen::FlightVsFlight));
    connect(SkinDetailsBtn, &QPushButton::clicked, this, &TScorefrm::skinDetails);
    connect(FlightVsFlightBtn, &QPushButton::clicked, this, &TScorefrm::flightVsFlight);
}

// Every handicap command calls this first. A session in totals-only mode refuses writes even while
// it is open.
bool TScorefrm::writesAllowed() const
{
    return m_opened && !m_session->totalsOnly();
}

// Opening the menu works out the current row's Calloway handicap: the value "Use" writes.
void TScorefrm::callowayMenuShown()
{
    // Without an open session, m_calloway and both captions keep whatever they held from the last
    // showing.
    if (!m_opened)
        return;
    // The choice is cached here, and useCallowayChosen writes this cached value instead of working
    // it out again. "Use" is hidden when the choice holds no value.
    m_calloway = callowayChoice(*m_session);
    UseItem->setVisible(m_calloway.value.has_value());
    UseItem->setText(m_calloway.useCaption);
    CallowayOtherItem->setText(m_calloway.otherCaption);
}

void TScorefrm::useCallowayChosen()
{
    // The choice's value is checked again here, so an empty choice never reaches useCalloway.
    if (!writesAllowed() || !m_calloway.value)
        return;
    // startAction may refuse the command; in that case nothing is locked or written.
    if (!startAction())
        return;
    QString error;
    bool ok = false;
    {
        const auto unlock = gridLockedWhile(ScoreGrid);
        ok = useCalloway(*m_session, m_calloway, &error);
    }
    showResult(ok, error);
}

void TScorefrm::callowayForAllChosen()
{
    // The confirmation comes before startAction, so declining starts nothing.
    if (!writesAllowed() || !ask(callowayForAllQuestion()))
        return;
    if (!startAction())
        return;
    QString error;
    bool ok = false;
    {
        // At the end of the block the lock is released first and BusyScope second (reverse order
        // of declaration), both before the result is shown.
        BusyScope busy;
        const auto unlock = gridLockedWhile(ScoreGrid);
        ok = callowayForAll(*m_session, &error);
    }
    showResult(ok, error);
}

void TScorefrm::changeHdcp()
{
    // A negative current row means no row is selected. The row is used below as an index into
    // facts().
    if (!writesAllowed() || m_session->currentRow() < 0)
        return;
    if (!startAction())
        return;
    const int row = m_session->currentRow();
    const RowFacts& facts = m_session->facts()[static_cast<std::size_t>(row)];
    if (facts.team) {
        tellError(QStringLiteral("A team's row has no handicap: choose one of its players."));
        return;
    }
    const ScoreEntryState state = m_session->state();
    Tpaidfrm::Fields fields;
    fields.key = state.key;
    fields.plyerid = facts.playerId;
    fields.tourn_no = state.game;
    // A null or invalid HDCP leaves fields.hdcp empty, and the dialog receives that as no handicap
    // on record.
    const QVariant hdcp = m_session->value(row, QStringLiteral("HDCP"));
    if (!hdcp.isNull() && hdcp.isValid())
        fields.hdcp = hdcp.toInt();
    fields.zname = m_session->value(row, QStringLiteral("ZNAME")).toString().trimmed();
    fields.rndno = state.round;
    fields.total_rounds = state.mainRounds;
    // The dialog lives on the stack and execModal blocks until it closes. reread then runs whether
    // OK or Cancel closed it, so the grid shows whatever the dialog wrote.
    Tpaidfrm dialog(context().dm(), fields, this);
    execModal(dialog);
    m_session->reread();
}

QString TScorefrm::tabCaption() const
{
    // With no tab current, currentIndex is -1 and QTabBar::tabText returns an empty string.
    return RoundTabs->tabText(RoundTabs->currentIndex());
}

void TScorefrm::pdfReport()
{
    if (!m_opened)
        return;
    const TournamentFields& t = m_session->tournament();
    HoleByHoleContent content;
    // For example, event "Club Open" and a game button reading "Main" give the title "Club Open -
    // Main".
    content.title = t.LB_Event + QStringLiteral(" - ") + GameBtn->text();
    // A session with a single tab prints no round label.
    content.roundLabel = m_session->tabCount() > 1 ? tabCaption() : QString();
    content.rows = gridRows(m_session->rows());
    content.totalsOnly = m_session->totalsOnly();
    content.useSponsor = t.useSponsor;
    // content is moved into the form and is not touched again.
    Tqrscrrptfrm form(std::move(content));
    report::ReportEnvironment environment = context().reportEnvironment(t.useSponsor);
    environment.parent = this;
    report::ReportServices services(environment);
    {
        const auto unlock = gridLockedWhile(ScoreGrid);
        // The preview runs with the grid locked. The folder is remembered from the environment
        // only after the preview returns.
        services.preview(form.report(), form.report().title);
    }
    context().rememberReportFolder(environment);
}

void TScorefrm::jpgReport()
{
    // The opener is looked up first. The print dialog appears only when the session is open and
    // the ResultsPrinting screen is registered; declining it builds nothing.
    const auto opener = handOverOpener<HoleByHolePictures>(TournamentScreen::ResultsPrinting);
    if (!m_opened || !opener || !report::printdialogshow())
        return;
    {
        const auto unlock = gridLockedWhile(ScoreGrid);
        const HighlightOptions& o = m_session->options();
        // The picture lines are kept in m_hhList, and that member is handed to holeByHolePictures
        // after the grid lock ends.
        m_hhList = BuildPictureLines(gridRows(m_session->rows()), netChoice(o.netScores, o.halfNet),
                                     shownHoles(m_session->nineHoleRounds(), m_session->backNine()));
    }
    opener(context(), holeByHolePictures(*m_session, m_hhList, tabCaption()));
}

void TScorefrm::skinDetails()
{
    const auto opener = handOverOpener<SkinsHandOver>(TournamentScreen::SkinsWindow);
    if (!m_opened || !opener)
        return;
    // The state is captured before startAction and supplies the key, round and game to
    // prepareSkins.
    const ScoreEntryState state = m_session->state();
    if (!startAction())
        return;
    QString error;
    bool ok = false;
    {
        BusyScope busy;
        // Preparation runs under the busy indicator but does not lock the grid. The skins window
        // opens only when preparation succeeds; otherwise the error is shown.
        ok = prepareSkins(context().dm(), state.key, state.round, state.game, &error);
    }
    if (!ok) {
        tellError(error);
        return;
    }
    opener(context(), skinsHandOver(*m_session));
}

void TScorefrm::flightVsFlight()
{
    // The if's init-statement confines the opener to this statement. Because of short-circuit
    // evaluation, startAction runs only when the session is open and the window is registered.
    if (const auto opener = handOverOpener<ScoreEntryState>(TournamentScreen::FlightVsFlight);
        m_opened && opener && startAction())
        opener(context(), m_session->state());
}

// The results form, opened with the round shown: opened from score entry it first shows the editor's main event
// and recounts its scored rounds. The busy indicator goes off and the button comes back on every path, a failing
// opener included.
void TScorefrm::resultsClicked()
{
    const TournamentScreenOpener opener = tournamentScreenOpener(TournamentScreen::Results);
    if (!m_opened || !opener || !startAction())
        return;
    // The button is disabled before BusyScope and the guard are created. On return, the guard
    // (declared last) runs first and re-enables the button, then the busy indicator ends. QPointer
    // skips the re-enable if ResultsBtn was destroyed during opener.
    ResultsBtn->setEnabled(false);
    BusyScope busy;
    const auto enableAgain = qScopeGuard([button = QPointer<QPushButton>(ResultsBtn)] {
        if (button)
            button->setEnabled(true);
    });
    opener(context(), m_session->round());
}

} // namespace pinvale::scoring
