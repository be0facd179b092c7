// The players screen's field commands: the team draw, flighting, the handicap recalculation and the imports, wired
// to their menu items, buttons and boxes. The commands themselves live in FieldCommands.
#include "setup/players/Tchoofrm.h"

#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "core/util/WidgetPrompts.h"
#include "members/import/TImportform.h"
#include "setup/players/TImportSecFrm.h"
#include "setup/players/Tportfrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace pinvale::players {

// Hooks the session's load step and the position chooser to FieldCommands, then wires every draw,
// flight, recalc and index item. The import menu's fixed items are created here once, so that
// applyFieldCommands only shows, hides and enables them.
void Tchoofrm::buildFieldCommands()
{
    m_session.afterLoad = [this](bool atShow) { m_commands.afterLoad(atShow); };
    m_commands.choosePositions = [this](const QStringList& captions) { return TImportSecFrm::choose(captions, this); };

    // The team draw menu's items are matched to these modes in order; a menu with fewer items
    // connects only those, and items past the third stay unconnected.
    const std::array modes{DrawMode::TotallyRandom, DrawMode::GroupedRandom, DrawMode::GroupedSnaked};
    const QList<QAction*> draws = m_teamDrawMenu->actions();
    for (int i = 0; i < draws.size() && i < int(modes.size()); ++i)
        connect(draws[i], &QAction::triggered, this, [this, mode = modes[std::size_t(i)]] { m_commands.drawTeams(mode); });
    connect(flightByHdcpAction, &QAction::triggered, this, [this] { m_commands.flight(false); });
    connect(flightByScoreAction, &QAction::triggered, this, [this] { m_commands.flight(true); });
    connect(recalcAction, &QAction::triggered, this, [this] { recalculate(FieldCommands::RecalcTrigger::Button); });
    connect(RecalcBut, &QPushButton::clicked, this, [this] { recalculate(FieldCommands::RecalcTrigger::Button); });
    connect(CapCombo, &QComboBox::activated, this, [this] { recalculate(FieldCommands::RecalcTrigger::MenChosen); });
    connect(CapWCombo, &QComboBox::activated, this, [this] { recalculate(FieldCommands::RecalcTrigger::WomenChosen); });
    connect(AHCB, &QCheckBox::clicked, this, [this] { recalculate(FieldCommands::RecalcTrigger::AverageClicked); });
    connect(updateIndexesAction, &QAction::triggered, this, [this] { m_commands.updateMemberIndexes(); });
    connect(refreshIndexesAction, &QAction::triggered, this, [this] {
        m_commands.refreshIndexes();
        showAllowances(m_commands.editorAllowances());
    });

    m_fromTournament = m_importMenu->addAction(QStringLiteral("From Existing Tournament"), this,
                                               [this] { openTournamentImport(); });
    m_fromFile = m_importMenu->addAction(QStringLiteral("From File"), this, [this] { openFileImport(); });
    // The submenu starts with an empty title; applyFieldCommands sets it from the import state
    // each time.
    m_fromMainMenu = m_importMenu->addMenu(QString());
    // importFromMain takes 0 for all players and 1 for captains only.
    m_allPlayers = m_fromMainMenu->addAction(QStringLiteral("All Players"), this, [this] { m_commands.importFromMain(0); });
    m_captainsOnly = m_fromMainMenu->addAction(QStringLiteral("Captains Only"), this,
                                               [this] { m_commands.importFromMain(1); });
    // One "Order by RND r Pairings" item for each slot, r running from 1 to the array's size.
    // Every item runs the same importByPairings, and applyFieldCommands leaves only the one for
    // the state's round visible.
    for (int r = 1; r <= int(m_pairings.size()); ++r)
        m_pairings[std::size_t(r - 1)] = m_fromMainMenu->addAction(QStringLiteral("Order by RND %1 Pairings").arg(r), this,
                                                                   [this] { m_commands.importByPairings(); });
}

// Sets each item's visible and enabled state from the session and the import menu state; it must
// run again whenever those change, or the items show stale choices.
void Tchoofrm::applyFieldCommands()
{
    const GameMenus& m = m_session.menus();
    const Layout& l = m_session.layout();
    const bool main = m_session.mainShown();
    m_teamDrawMenu->menuAction()->setEnabled(l.teamDrawEnabled && m_session.buttons().teamDraw);
    flightByHdcpAction->setEnabled(m.flightByHdcp);
    flightByScoreAction->setEnabled(m.flightByScore);
    recalcAction->setEnabled(main);
    RecalcBut->setEnabled(main);
    CapCombo->setEnabled(m_session.editable());
    CapWCombo->setEnabled(m_session.editable());
    refreshIndexesAction->setEnabled(main);
    // Updating member indexes needs at least one roster row, so an empty roster disables it.
    updateIndexesAction->setEnabled(m_session.roster().rowCount() > 0);

    const ImportMenuState s = m_commands.importMenu();
    m_importMenu->menuAction()->setEnabled(s.menu);
    m_fromTournament->setVisible(main);
    m_fromTournament->setEnabled(s.fromTournament);
    m_fromFile->setVisible(main);
    m_fromFile->setEnabled(s.fromFile);
    m_fromMainMenu->menuAction()->setVisible(s.fromMainShown);
    m_fromMainMenu->menuAction()->setEnabled(s.fromMainEnabled);
    m_fromMainMenu->setTitle(s.fromMainCaption);
    m_allPlayers->setEnabled(s.allPlayers);
    m_captainsOnly->setEnabled(s.captainsOnly);
    // A pairings round of 3 shows only the third item; a round outside 1..6 hides them all.
    for (int r = 1; r <= int(m_pairings.size()); ++r)
        m_pairings[std::size_t(r - 1)]->setVisible(r == s.pairingsRound);
    // The per-game import items are rebuilt on every call: the old actions are taken out of the
    // menu and deleted before the current games are added, so repeated calls don't pile up
    // duplicates.
    for (QAction* a : m_fromGames)
        m_importMenu->removeAction(a);
    qDeleteAll(m_fromGames);
    m_fromGames.clear();
    for (const OtherGameImport& other : s.otherGames) {
        QAction* a = m_importMenu->addAction(other.caption, this,
                                             [this, from = other.game] { m_commands.importFromGame(from); });
        a->setEnabled(other.enabled);
        m_fromGames.push_back(a);
    }
}

// Puts the allowances into both combos and the box with their signals blocked, so showing them
// doesn't start another recalculation. Indexes are held to 0..6: a men's value of 9 shows as 6,
// and -1 as 0.
void Tchoofrm::showAllowances(const FieldCommands::Allowances& boxes)
{
    const QSignalBlocker quietMen(CapCombo), quietWomen(CapWCombo), quietAverage(AHCB);
    CapCombo->setCurrentIndex(std::clamp(boxes.men, 0, 6));
    CapWCombo->setCurrentIndex(std::clamp(boxes.women, 0, 6));
    AHCB->setChecked(boxes.offAvg);
}

// Does nothing while the controls are being set from the session, so only the user's changes
// recalculate.
void Tchoofrm::recalculate(FieldCommands::RecalcTrigger trigger)
{
    if (m_showing)
        return;
    // Choosing the men's allowance copies its index to the women's combo first, with that combo's
    // signals blocked so no second recalculation starts; choosing the women's leaves the men's as
    // it is.
    if (trigger == FieldCommands::RecalcTrigger::MenChosen) {
        const QSignalBlocker quiet(CapWCombo);
        CapWCombo->setCurrentIndex(CapCombo->currentIndex());
    }
    // Sends the boxes as they now stand and shows the allowances the commands return, which can
    // differ from those chosen.
    const FieldCommands::Allowances boxes{CapCombo->currentIndex(), CapWCombo->currentIndex(), AHCB->isChecked()};
    showAllowances(m_commands.recalculate(trigger, boxes));
}

void Tchoofrm::openTournamentImport()
{
    // The dialog lives on the stack, so the call returns only once it has closed.
    Tportfrm dialog(m_commands, this);
    execModal(dialog);
}

void Tchoofrm::openFileImport()
{
    // The import screen's parent is the application window, not this screen.
    auto* screen = new TImportform(context(), m_commands.fileImportOptions(), context().window());
    // The import adds through this screen's field service: it cannot outlive the screen.
    connect(this, &QObject::destroyed, screen, &QWidget::close);
    showOpenedScreen(screen);
}

} // namespace pinvale::players
