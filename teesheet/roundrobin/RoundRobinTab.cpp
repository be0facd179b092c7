/*
 * Builds and drives the tee sheet's round-robin and league controls: a round choice box on the
 * screen, a schedule tree with a print button on its own tab page, and a custom-hole panel, lock
 * note and unlock button on the Set Up page. screenShown fills the choice box for the tournament's
 * kind and then calls followSession, which enables the Set Up controls from the session's editable
 * flags. A chosen round goes through roundChosen to the session, then the screen is refreshed
 * through the hooks. m_loading is raised whenever this code sets a control itself, so the
 * control's handlers leave the session alone. The schedule tree is filled from the session, and
 * its team nodes carry data roles that the print dialog reads.
 */
#include "teesheet/roundrobin/RoundRobinTab.h"

#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/report/ReportServices.h"
#include "core/util/WidgetPrompts.h"
#include "teesheet/TeeSheetSession.h"
#include "teesheet/roundrobin/TRRPrintFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace pinvale::teesheet {

namespace {

// The schedule tree's rows as high as their text needs at the tree's width: a line longer than the tab (the note
// that no season is made yet) goes on as many lines as it needs, read whole at any window size.
class WrappedRows : public QStyledItemDelegate
{
public:
    // Word wrap and a stretched single column let the row text follow the viewport's width; the
    // delegate watches the viewport so that it can lay the rows out again when that width changes.
    explicit WrappedRows(QTreeWidget* tree) : QStyledItemDelegate(tree), m_tree(tree), m_viewport(tree->viewport())
    {
        tree->setWordWrap(true);
        tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        m_viewport->installEventFilter(this);
    }

    // The height is measured from the text wrapped at the width left to the row: the viewport
    // minus one indentation per level (counting the row's own) and a focus margin on each side.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        int depth = 0;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            ++depth;
        const int margin = m_tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_tree) + 1;
        // Example: viewport 530, indentation 20, a row one level down (depth 1), margin 2: 530 -
        // 2*20 - 4 = 486 pixels of text width.
        const int width = m_tree->viewport()->width() - (depth + 1) * m_tree->indentation() - 2 * margin;
        // Before the tree is laid out the width can be zero or less, and the style's own hint is
        // kept.
        if (width <= 0)
            return size;
        const QFontMetrics metrics(option.font);
        const QString text = index.data(Qt::DisplayRole).toString();
        // A rectangle 1<<20 pixels tall leaves the wrapped height unbounded; the row is never made
        // shorter than the style's hint.
        const int height = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
        size.setHeight(std::max(size.height(), height + 2));
        return size;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A new width wraps the lines anew, once the resize is over. Only the viewport itself is asked: while the
        // tree is torn down its viewport still gets events after the tree's own parts are gone.
        if (event->type() == QEvent::Resize && watched == m_viewport && m_viewport->width() != m_width) {
            // Only a change of width counts, so a resize that changes only the height does not lay
            // the items out again.
            m_width = m_viewport->width();
            QMetaObject::invokeMethod(m_tree, &QTreeWidget::doItemsLayout, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTreeWidget* m_tree;
    QWidget* m_viewport;
    // Starts at -1 so that the first resize always lays the items out.
    int m_width = -1;
};

} // namespace


RoundRobinTab::RoundRobinTab(ScreenContext& context, TeeSheetSession& session, QWidget* screen, QTabWidget* pages,
                             int page, Hooks hooks)
    : QObject(screen), m_context(context), m_session(session), m_screen(screen), m_pages(pages), m_page(page),
      m_hooks(std::move(hooks))
{
    m_spinPanel = new QWidget(screen);
    m_spinPanel->setObjectName(QStringLiteral("SpinLPanel"));
    m_spinPanel->setGeometry(680, 8, 334, 32);
    m_spinCaption = makeLabel(m_spinPanel, QStringLiteral("SpinLCaption"), {}, {0, 4, 250, 24}, arial(12, true));
    m_spinL = new QComboBox(m_spinPanel);
    m_spinL->setObjectName(QStringLiteral("SpinL"));
    m_spinL->setGeometry(256, 4, 70, 24);
    // activated gives a 0-based index, while the rounds count from 1: the first item is round 1.
    connect(m_spinL, &QComboBox::activated, this, [this](int index) { roundChosen(index + 1); });
    m_spinPanel->hide();

    QWidget* tab = pages->widget(page);
    m_tree = new QTreeWidget(tab);
    m_tree->setObjectName(QStringLiteral("TreeView2"));
    m_tree->setGeometry(4, 4, 530, 470);
    m_tree->setHeaderHidden(true);
    m_tree->setFont(arial(13));
    // The delegate is parented to the tree, which therefore owns it.
    m_tree->setItemDelegate(new WrappedRows(m_tree));
    m_flightNote = makeLabel(tab, QStringLiteral("FlightNote"),
                             QStringLiteral("Flight # must equal # of groups to use flight names"), {4, 478, 400, 22});
    m_print = makeButton(tab, QStringLiteral("RRPrintBtn"), QStringLiteral("Preview/Print"), {4, 504, 130, 30});
    connect(m_print, &QPushButton::clicked, this, &RoundRobinTab::printSchedule);
    // The screen may turn back to Set Up before this hears of the change (a failed save): the page shown decides.
    connect(pages, &QTabWidget::currentChanged, this, [this](int index) {
        // The tab is refilled only if it is still the page shown and no load is under way.
        if (index == m_page && m_pages->currentIndex() == m_page && !m_loading)
            showSchedule();
    });
    // Picking a league round stores it on the current tournament and flags the league for saving;
    // with no tournament open nothing happens.
    m_session.leagueRoundChosen = [this](int round) {
        if (CurrentTournament* tournament = m_context.currentTournament()) {
            tournament->fields().leagsave = true;
            tournament->setLeagueRound(round);
        }
    };

    // Page 0 is the Set Up tab, which takes the custom-hole panel and the lock controls.
    QWidget* setup = pages->widget(0);
    m_customPanel = new QWidget(setup);
    m_customPanel->setObjectName(QStringLiteral("CustomHolePanel"));
    m_customPanel->setGeometry(4, 462, 290, 76);
    m_customHoles = makeCheckBox(m_customPanel, QStringLiteral("CustomHolesCB"),
                                 QStringLiteral("Custom Hole assignments"), {0, 0, 290, 20}, arial(11, true));
    const char* const lines[] = {
        "Click above if ABCX grid changes needed beyond ", "what you set up for odd and even rounds below. If",
        "clicked, the start holes will not show on the pairing ", "sheets. Instead show holes on scorecards per RND."};
    // The four note lines are stacked 14 pixels apart under the checkbox, at y = 20, 34, 48 and
    // 62.
    for (int k = 0; k < 4; ++k)
        makeLabel(m_customPanel, {}, QString::fromLatin1(lines[k]), {0, 20 + k * 14, 290, 14}, arial(9));
    connect(m_customHoles, &QCheckBox::toggled, this, [this](bool on) {
        // followSession sets the checkbox while m_loading is up; only a user's tick re-times the
        // session.
        if (m_loading)
            return;
        m_session.customHoles = on;
        m_session.retime();
        m_hooks.refresh();
    });
    m_customPanel->hide();
    m_lockedNote = makeLabel(setup, QStringLiteral("LockedNote"), QStringLiteral("Pairings Locked"),
                             {260, 262, 124, 24}, arial(12, true));
    m_lockedNote->setStyleSheet(QStringLiteral("color: red"));
    m_unlock = makeButton(setup, QStringLiteral("UnlockBtn"), QStringLiteral("Unlock"), {390, 259, 100, 30});
    connect(m_unlock, &QPushButton::clicked, this, [this] {
        // A failed unlock is reported, yet the title, the round choice and the screen are still
        // reset from the session's state afterwards.
        QString error;
        if (!m_session.unlockRoundRobin(&error))
            m_context.showError(QStringLiteral("The pairings could not be unlocked:\n") + error);
        m_hooks.roundTitle(QStringLiteral("Round %1").arg(m_session.round()));
        // m_loading is raised around the reset so that roundChosen ignores it.
        m_loading = true;
        m_spinL->setCurrentIndex(0);
        m_loading = false;
        m_hooks.refresh();
    });
    m_lockedNote->hide();
    m_unlock->hide();
}

void RoundRobinTab::screenShown()
{
    const TeeSheetShape& shape = m_session.shape();
    // A league night always gets the tab; a round robin gets it only when the session serves one.
    const bool served = m_session.roundRobinServed() || shape.leagueNight;
    m_loading = true;
    m_pages->setTabEnabled(m_page, served);
    m_spinL->clear();
    if (shape.leagueNight) {
        m_spinCaption->setText(QStringLiteral("Order for League Round #:"));
        // The box holds at least one item even when no league rounds are set.
        for (int r = 1; r <= std::max(1, shape.leagueRounds); ++r)
            m_spinL->addItem(QString::number(r));
        m_spinL->setMaxVisibleItems(std::max(m_session.leagueRound(), 10));
        // The stored league round is clamped into the list: round 0 selects item 0; round 15 with
        // 12 items selects the last item, index 11.
        m_spinL->setCurrentIndex(std::clamp(m_session.leagueRound(), 1, m_spinL->count()) - 1);
    } else if (shape.roundRobin) {
        m_spinCaption->setText(QStringLiteral("Round-Robin,Order Rnd #:"));
        // One item per round: one fewer than servedTeamsPerGroup returns.
        for (int r = 1; r < servedTeamsPerGroup(shape.teamsPerGroup); ++r)
            m_spinL->addItem(QString::number(r));
        // A round number of 0 (none applied yet) selects the first item.
        m_spinL->setCurrentIndex(std::max(0, m_session.rrRoundNo() - 1));
    }
    m_spinPanel->setVisible(shape.leagueNight || m_session.roundRobinServed());
    m_flightNote->setVisible(shape.roundRobin);
    m_loading = false;
    // followSession runs after m_loading is cleared, since it raises and lowers the flag itself.
    followSession();
}

void RoundRobinTab::followSession()
{
    const SetupEditable editable = m_session.editable();
    const bool roundRobin = m_session.shape().roundRobin;
    auto enable = [this](const char* name, bool on) {
        // Controls are looked up by object name on the screen; a name that is not found is
        // skipped.
        if (auto* control = m_screen->findChild<QWidget*>(QString::fromLatin1(name)))
            control->setEnabled(on);
    };
    enable("Grp2CB", editable.secondGroup);
    enable("StartHole1", editable.startHoles);
    enable("StartHole2", editable.startHoles);
    enable("TeamsGrp1", editable.teamsInGroupOne);
    enable("ShotgunCB", editable.shotgunBox);
    enable("FullViewCB", editable.fullView && !m_session.matchBox()); // match groups show no full view
    enable("OddGrid", editable.grids);
    enable("EvenGrid", editable.grids);
    // The direction controls are left alone on a round robin.
    if (!roundRobin) {
        enable("Direction0", editable.direction);
        enable("Direction1", editable.direction);
    }
    m_lockedNote->setVisible(editable.lockedNoteShown);
    // Unlock is offered only when the note shows and a round robin has been applied to the set-up.
    m_unlock->setVisible(editable.lockedNoteShown && m_session.setup().roundRobinApplied);
    m_loading = true;
    // The custom-hole panel applies only to a shotgun round robin.
    m_customPanel->setVisible(roundRobin && m_session.setup().shotgun);
    m_customHoles->setEnabled(editable.customHoles);
    m_customHoles->setChecked(m_session.customHoles);
    // The box is set back to the session's round so that it shows what is in force.
    if (m_session.roundRobinServed() && m_session.rrRoundNo() > 0)
        m_spinL->setCurrentIndex(m_session.rrRoundNo() - 1);
    if (m_session.shape().leagueNight) // a refused choice shows the round still applied
        m_spinL->setCurrentIndex(std::clamp(m_session.leagueRound(), 1, std::max(1, m_spinL->count())) - 1);
    m_loading = false;
}

void RoundRobinTab::leaveFullView()
{
    if (auto* fullView = m_screen->findChild<QCheckBox*>(QStringLiteral("FullViewCB")))
        fullView->setChecked(false);
}

void RoundRobinTab::roundChosen(int value)
{
    const bool leagueNight = m_session.shape().leagueNight;
    // Changes made by this code while loading, and screens that are neither a league night nor a
    // served round robin, are ignored.
    if (m_loading || !(leagueNight || m_session.roundRobinServed()))
        return;
    // Full view is unticked before the round is applied.
    leaveFullView();
    QString error;
    if (!m_session.chooseRound(value, &error)) {
        if (leagueNight)
            m_context.inform(error);
        else
            m_context.showError(QStringLiteral("Round-robin round %1 could not be applied:\n").arg(value) + error);
    } else {
        m_hooks.roundTitle(QStringLiteral("Round %1").arg(value));
    }
    m_hooks.refresh();
    // The schedule is redrawn only while its tab is on show, before the screen turns back to the
    // first page.
    if (m_pages->currentIndex() == m_page)
        showSchedule();
    m_pages->setCurrentIndex(0);
}

void RoundRobinTab::closing()
{
    // Only a league night hands a round back to the tournament.
    if (!m_session.shape().leagueNight)
        return;
    if (CurrentTournament* tournament = m_context.currentTournament())
        tournament->setLeagueRound(m_session.leagueRound());
}

void RoundRobinTab::showSchedule()
{
    if (m_session.shape().leagueNight)
        fillSeason();
    else if (m_session.roundRobinServed())
        fillRoundRobin();
}

void RoundRobinTab::fillRoundRobin()
{
    // A round number of 0 means nothing has been worked out yet: the session builds the schedule
    // first, and the screen is refreshed even if that fails.
    if (m_session.rrRoundNo() == 0) {
        QString error;
        if (!m_session.showRoundRobin(&error))
            m_context.showError(QStringLiteral("The round-robin schedule could not be worked out:\n") + error);
        m_hooks.refresh();
    }
    const TRoundRobinObject& rr = m_session.roundRobin();
    const QStringList headings = groupNames();
    m_tree->clear();
    // Each group has a heading node with two branches, "By Team" and "By Round"; groupNames gives
    // exactly FGroups headings, so headings[g - 1] is always in range.
    for (int g = 1; g <= rr.FGroups; ++g) {
        auto* group = new QTreeWidgetItem(m_tree, {headings[g - 1]});
        auto* byTeam = new QTreeWidgetItem(group, {QStringLiteral("By Team")});
        for (int t = 0; t < rr.teamsInGroup(g); ++t) {
            // The team node and each of its round nodes carry the same group and team, so
            // selecting either one names the same team in the print dialog.
            const auto markTeam = [g, t](QTreeWidgetItem* node, ScheduleNodeKind kind) {
                node->setData(0, ScheduleNodeRole, int(kind));
                node->setData(0, ScheduleGroupRole, g);
                node->setData(0, ScheduleTeamRole, t);
            };
            auto* team = new QTreeWidgetItem(byTeam, {scheduleTeamCaption(rr, g, t)});
            markTeam(team, ScheduleNodeKind::Team);
            for (int r = 0; r < rr.roundCount(); ++r)
                markTeam(new QTreeWidgetItem(team, {QStringLiteral("Round %1   ").arg(r + 1) + rr.findteamtoplay(g, r, t)}),
                         ScheduleNodeKind::TeamRound);
        }
        auto* byRound = new QTreeWidgetItem(group, {QStringLiteral("By Round")});
        for (int r = 0; r < rr.roundCount(); ++r) {
            auto* round = new QTreeWidgetItem(byRound, {QStringLiteral("Round %1").arg(r + 1)});
            for (int j = 0; j < rr.FPPG; ++j) {
                const QString line = rr.findteamset(g, r, j);
                // Empty match lines are not added.
                if (!line.isEmpty())
                    new QTreeWidgetItem(round, {line});
            }
        }
    }
    // Depth 1 opens the groups and their two branches; the teams' rounds and the match lines stay
    // folded.
    m_tree->expandToDepth(1);
}

void RoundRobinTab::fillSeason()
{
    QString error;
    const auto season = m_session.seasonSchedule(&error);
    // The tree is cleared before the read is checked, so a failed read leaves it empty.
    m_tree->clear();
    if (!season) {
        m_context.showError(QStringLiteral("The season schedule could not be read:\n") + error);
        return;
    }
    for (const TeeSheetSession::SeasonRound& round : *season) {
        auto* heading = new QTreeWidgetItem(m_tree, {QStringLiteral("Round %1").arg(round.round)});
        for (const QString& match : round.matches)
            new QTreeWidgetItem(heading, {match});
        // A round's problem text follows its matches as the last child.
        if (!round.problem.isEmpty())
            new QTreeWidgetItem(heading, {round.problem});
    }
    m_tree->expandAll();
}

QStringList RoundRobinTab::groupNames() const
{
    const TeeSheetShape& shape = m_session.shape();
    // Flight names are used only when both flags are set, and only for the groups that have a
    // flight name.
    const bool flightNames = m_session.useRRflightnames() && m_session.tree().flightsinorder;
    QStringList names;
    for (int g = 1; g <= m_session.roundRobin().FGroups; ++g)
        names << (flightNames && g <= int(shape.flightNames.size()) ? shape.flightNames[std::size_t(g - 1)]
                                                                    : QStringLiteral("Group %1").arg(g));
    return names;
}

std::vector<ScheduleNode> RoundRobinTab::scheduleNodes() const
{
    std::vector<ScheduleNode> nodes;
    // std::function lets the lambda call itself; nodes are listed depth first, each node before
    // its children, with the top level at 0.
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int level) {
        nodes.push_back({level, item->text(0)});
        for (int k = 0; k < item->childCount(); ++k)
            walk(item->child(k), level + 1);
    };
    for (int k = 0; k < m_tree->topLevelItemCount(); ++k)
        walk(m_tree->topLevelItem(k), 0);
    return nodes;
}

void RoundRobinTab::printSchedule()
{
    CurrentTournament* tournament = m_context.currentTournament();
    const bool useSponsor = tournament && tournament->fields().useSponsor;
    if (m_session.shape().leagueNight) {
        fillSeason(); // the season as stored now: the printout never tells of a schedule older than the one made
        // The season report gets the tree as listed, the team count used for page breaks, and the
        // league name, which is empty with no tournament.
        Tqrrrtree season(scheduleNodes(), m_session.tree().teamCount(),
                         tournament ? tournament->fields().league.name : QString());
        report::ReportEnvironment environment = m_context.reportEnvironment(useSponsor);
        environment.parent = m_screen;
        report::ReportServices(environment).preview(season.report(), QStringLiteral("Season Schedule"));
        m_context.rememberReportFolder(environment);
        return;
    }
    // A tournament that is neither a league night nor a served round robin prints nothing.
    if (!m_session.roundRobinServed())
        return;
    // The dialog is given the schedule tree itself so that "Specific Team" can read the node the
    // user has selected.
    TRRPrintFrm dialog(m_context,
                       {.rr = &m_session.roundRobin(),
                        .groupNames = groupNames(),
                        .date = tournament ? tournament->fields().LB_Date : QString(),
                        .title = m_session.shape().eventName,
                        .useSponsor = useSponsor},
                       m_tree, QStringLiteral("Preview/Print"), m_screen);
    execModal(dialog);
}

} // namespace pinvale::teesheet

#include "moc_RoundRobinTab.cpp"
