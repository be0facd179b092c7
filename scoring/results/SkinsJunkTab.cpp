/*
 * Shows four skins and junk sub-pages plus a "Skin Details" tab in one tab widget, all sharing a
 * single SkinsJunkSession that is created and loaded before any page exists. Changing sub-page
 * posts the session's rows and then prepares the page now on top; choosing "Skin Details" opens
 * the skins window and returns to the page shown before. Game choices from the event pages all go
 * through chooseGame, which moves the session to the game and sets both event pages to it before
 * preparing the page on top. Each junk page reads "Span Tees" from the skins page of its own kind
 * through a callback.
 */
#include "scoring/results/SkinsJunkTab.h"

#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "core/util/OwnerTab.h"
#include "scoring/entry/ScoreEntryHandOvers.h"
#include "scoring/results/JunkPage.h"
#include "scoring/results/SkinsPage.h"

#include <QTabWidget>

namespace pinvale::results {

SkinsJunkTab::SkinsJunkTab(ScreenContext& context, SkinsJunkSetup setup, QWidget* parent)
    : QWidget(parent), m_context(context), m_session(std::make_unique<SkinsJunkSession>(context.dm(), std::move(setup)))
{
    setObjectName(QStringLiteral("SkinsJunkTab"));
    // A missing or unreadable row is told on the sub-page it disables, in that page's own label.
    m_session->load();

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PCS"));
    m_pages->setGeometry(6, 6, 696, 610);
    m_individualSkins = new SkinsPage(context, *m_session, SkinsPage::Kind::Individual);
    m_individualJunk = new JunkPage(context, *m_session, JunkPage::Kind::Individual);
    m_eventSkins = new SkinsPage(context, *m_session, SkinsPage::Kind::Event);
    m_eventJunk = new JunkPage(context, *m_session, JunkPage::Kind::Event);
    // Each junk page takes its span-tees state from the skins page of the same kind, so the two
    // stay consistent without storing the flag twice.
    m_individualJunk->spanTees = [this] { return m_individualSkins->spanTees(); };
    m_eventJunk->spanTees = [this] { return m_eventSkins->spanTees(); };
    // Tabs must be added in SubPage order, because the enum values are used as tab indexes by
    // setTabVisible, PCSChange and prepare.
    m_pages->addTab(m_individualSkins, QStringLiteral("Individual Skins"));
    m_pages->addTab(m_individualJunk, QStringLiteral("Individual Junk"));
    m_pages->addTab(m_eventSkins, QStringLiteral("Event Skins"));
    m_pages->addTab(m_eventJunk, QStringLiteral("Event Junk"));
    // An empty placeholder: PCSChange never leaves this tab current, so its content is never
    // shown.
    m_pages->addTab(new QWidget, QStringLiteral("Skin Details"));
    UseOwnerDrawnTabs(m_pages);

    const SkinsJunkMenus menus = m_session->menus();
    m_pages->setTabVisible(IndividualSkins, m_session->setup().options.skins);
    m_pages->setTabVisible(IndividualJunk, menus.individualJunk);
    m_pages->setTabVisible(EventSkins, menus.eventSkinsPage);
    m_pages->setTabVisible(EventJunk, menus.eventJunkPage);
    // "Skin Details" opens the skins window, shown while one is registered.
    m_pages->setTabVisible(SkinDetails, bool(handOverOpener<scoring::SkinsHandOver>(TournamentScreen::SkinsWindow)));
    // The page to return to when "Skin Details" is clicked.
    m_lastSkinPage = m_pages->currentIndex();

    connect(m_individualSkins, &SkinsPage::gameChosen, this, &SkinsJunkTab::chooseGame);
    connect(m_eventSkins, &SkinsPage::gameChosen, this, &SkinsJunkTab::chooseGame);
    connect(m_eventJunk, &JunkPage::gameChosen, this, &SkinsJunkTab::chooseGame);
    // Connected only after the tabs exist, so the currentChanged signal that QTabWidget emits when
    // the first tab is added does not post or prepare during construction.
    connect(m_pages, &QTabWidget::currentChanged, this, &SkinsJunkTab::PCSChange);
}

SkinsJunkTab::~SkinsJunkTab() = default;

QString SkinsJunkTab::caption() const
{
    return m_session->menus().tabCaption;
}

void SkinsJunkTab::opened()
{
    prepare(m_pages->currentIndex());
}

void SkinsJunkTab::left()
{
    postAndCommit();
}

void SkinsJunkTab::setConversion(CurrencyConversion conversion)
{
    m_session->setConversion(conversion);
}

void SkinsJunkTab::recalculate()
{
    // When the current widget is neither kind of page (the "Skin Details" placeholder), nothing is
    // recalculated.
    if (auto* skins = qobject_cast<SkinsPage*>(m_pages->currentWidget()))
        skins->calculate();
    else if (auto* junk = qobject_cast<JunkPage*>(m_pages->currentWidget()))
        junk->calculate();
}

void SkinsJunkTab::postAndCommit()
{
    QString error;
    // A failed post is reported but does not stop the tab change that triggered it.
    if (!m_session->post(&error))
        m_context.showError(QStringLiteral("The skins and junk could not be saved: ") + error);
}

void SkinsJunkTab::PCSChange(int index)
{
    // Switching back to m_lastSkinPage emits currentChanged again, so this handler runs once more
    // for that page, which posts and prepares it again.
    if (index == SkinDetails) {
        openSkinsWindow();
        m_pages->setCurrentIndex(m_lastSkinPage);
        return;
    }
    // The rows are posted before the next page is prepared, so that page's setup works from what
    // was entered on the page being left.
    postAndCommit();
    prepare(index);
    m_lastSkinPage = index;
}

void SkinsJunkTab::prepare(int index)
{
    // Any other index, including SkinDetails, prepares nothing.
    switch (index) {
    case IndividualSkins:
        m_individualSkins->setupPage();
        break;
    case IndividualJunk:
        m_individualJunk->setupPage(true);
        break;
    case EventSkins:
        m_eventSkins->setupPage();
        break;
    case EventJunk:
        m_eventJunk->setupPage(true);
        break;
    default:
        break;
    }
}

// The skins window on the main event's first round, its flight choice the main event's flights.
void SkinsJunkTab::openSkinsWindow()
{
    const auto open = handOverOpener<scoring::SkinsHandOver>(TournamentScreen::SkinsWindow);
    // No registered skins window means the click does nothing.
    if (!open)
        return;
    const SkinsJunkSetup& setup = m_session->setup();
    scoring::SkinsHandOver handOver;
    handOver.tourn_no = kMainEvent;
    handOver.plyfld = setup.key.plyfld;
    handOver.plyfldno = setup.key.plyfldno;
    handOver.str_plyfld = setup.key.plyfld.toString(QStringLiteral("M/d/yyyy"));
    handOver.str_plyfldno = QString::number(setup.key.plyfldno);
    handOver.rndno = 1;
    // Games numbered outside 0..kGameCount-1 are skipped. the_events_count ends as the highest
    // game number seen (or its starting value if higher), not the number of games: games 0, 2 and
    // 5 give 5.
    for (const CatalogueGame& game : setup.allGames) {
        if (game.number < 0 || game.number >= kGameCount)
            continue;
        const auto g = std::size_t(game.number);
        handOver.the_events[g] = game.name;
        handOver.the_events_ppt[g] = game.playersPerTeam;
        handOver.the_events_strtRd[g] = game.startRound;
        handOver.the_events_maxRnd[g] = game.rounds;
        handOver.the_events_flights[g] = game.flights;
        handOver.the_events_count = std::max(handOver.the_events_count, game.number);
    }
    handOver.flightItems << QStringLiteral("Total Field");
    // "Total Field" comes first, then at most 16 flight names: with 20 flights the list has 17
    // items.
    for (int k = 0; k < std::min(16, setup.flights); ++k)
        handOver.flightItems << setup.flightNames[std::size_t(k)];
    open(m_context, handOver);
}

// TMSkinEventCBChange / TmJunkEventCBChange: both choices on the same game, its rows read, the page on top shown.
void SkinsJunkTab::chooseGame(int index)
{
    // The old game's rows are posted before the session switches games, and only once results are
    // ready.
    if (m_context.switches().ResultsReady)
        postAndCommit();
    m_session->chooseGame(index);
    m_eventSkins->showGame(index);
    m_eventJunk->showGame(index);
    QString error;
    // The mixed-teams check only matters with several courses; a check that gives no answer counts
    // as no mixed teams.
    if (m_session->setup().multipleCourses && m_session->gameHasMixedTeams(&error).value_or(false))
        m_eventSkins->tickSpanTees();
    // The page on top is prepared whichever page emitted the choice, so a junk page on top is
    // refreshed too.
    prepare(m_pages->currentIndex());
}

} // namespace pinvale::results

#include "moc_SkinsJunkTab.cpp"
