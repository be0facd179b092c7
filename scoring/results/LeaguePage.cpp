/*
 * Builds the results form's League tab with two inner tabs. On League Matches, the combos, format
 * buttons and off-low box form a LeagueOptions. That is passed with the night's source to a
 * LeagueResultsSession, and the LeagueChange it returns is drawn into the tree, the combos and the
 * buttons. On Season Results, a round range is read from LGSCORE through readSeasonTeams and shown
 * as standings. setUp must run before entered or any change handler. It opens the session, fills
 * every control under QSignalBlocker so that filling starts no rebuild, and ends with one rebuild.
 * Report buttons hand the shown tree as text lines to the opener from leagueReport, and stay
 * disabled when there is no opener.
 */
#include "scoring/results/LeaguePage.h"

#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "scoring/results/LeagueNight.h"
#include "scoring/results/LeagueRepository.h"
#include "scoring/results/LeagueResultsSession.h"
#include "scoring/results/ResultsHooks.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

namespace pinvale::results {
namespace {

// Button ids in m_abcFormat. They are also compared against the stored league.abcnet value.
constexpr int kGross = 0;
constexpr int kNet = 1;

QFont treeFont()
{
    return QFont(QStringLiteral("Liberation Mono"), 10);
}

// One column with no header: items carry text only in column 0, which is what treeLines reads.
QTreeWidget* makeTree(QWidget* parent, const QString& name, const QRect& at)
{
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    placeWidget(tree, name, at, treeFont());
    return tree;
}

// Blocks signals so that setting the index does not re-enter ComboBox1Change. An index at or
// beyond count becomes -1, meaning no selection.
void setIndexQuietly(QComboBox* combo, int index)
{
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

// Flattens only two levels: top items become level 0 and their direct children level 1. For
// example, one top item with two children gives three lines at levels 0, 1, 1.
std::vector<LeagueReportLine> treeLines(const QTreeWidget* tree)
{
    std::vector<LeagueReportLine> lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = tree->topLevelItem(i);
        lines.push_back({0, top->text(0)});
        for (int c = 0; c < top->childCount(); ++c)
            lines.push_back({1, top->child(c)->text(0)});
    }
    return lines;
}

} // namespace

// The session is built from the form's database and switches. No league data is loaded until
// setUp.
LeaguePage::LeaguePage(ResultsFormAccess& form, QWidget* parent)
    : QWidget(parent), m_form(form),
      m_session(std::make_unique<LeagueResultsSession>(form.screenContext().dm(), form.screenContext().switches()))
{
    setObjectName(QStringLiteral("LeaguePage"));
    m_pcl = new QTabWidget(this);
    m_pcl->setObjectName(QStringLiteral("PCL"));
    m_pcl->setGeometry(4, 4, 694, 616);
    auto* matches = new QWidget;
    auto* season = new QWidget;
    buildMatchesPage(matches);
    buildSeasonPage(season);
    m_pcl->addTab(matches, QStringLiteral("League Matches"));
    m_pcl->addTab(season, QStringLiteral("Season Results"));
    // Connected after the tabs are added, so the current-index change caused by adding the first
    // tab does not run PCLChange.
    connect(m_pcl, &QTabWidget::currentChanged, this, &LeaguePage::PCLChange);
}

LeaguePage::~LeaguePage() = default;

void LeaguePage::buildMatchesPage(QWidget* page)
{
    m_leagLab = makeLabel(page, QStringLiteral("LeagLab"), {}, {8, 4, 670, 24}, arial(15, true));
    m_leagGB = makeGroup(page, QStringLiteral("LeagGB"), {}, {4, 30, 680, 176});
    m_labMatch = makeLabel(m_leagGB, QStringLiteral("LabMatch"), {}, {8, 20, 200, 22});
    m_comboBox1 = placeControl(new QComboBox(m_leagGB), QStringLiteral("ComboBox1"), {8, 42, 220, 24});
    m_labMatchX = makeLabel(m_leagGB, QStringLiteral("LabMatchX"), {}, {8, 70, 200, 22});
    m_comboBox2 = placeControl(new QComboBox(m_leagGB), QStringLiteral("ComboBox2"), {8, 92, 220, 24});
    m_labABC = makeLabel(m_leagGB, QStringLiteral("LabABC"), {}, {236, 20, 220, 22});
    m_cbABC = placeControl(new QComboBox(m_leagGB), QStringLiteral("CB_ABC"), {236, 42, 220, 24});
    m_labABCX = makeLabel(m_leagGB, QStringLiteral("LabABCX"), {}, {236, 70, 220, 22});
    m_cbABCX = placeControl(new QComboBox(m_leagGB), QStringLiteral("CB_ABCX"), {236, 92, 220, 24});
    m_labField = makeLabel(m_leagGB, QStringLiteral("LabField"), QStringLiteral("Points Against the Field"),
                           {8, 122, 220, 22});
    m_comboBox3 = placeControl(new QComboBox(m_leagGB), QStringLiteral("ComboBox3"), {8, 144, 220, 24});
    m_abcFormatBox = makeGroup(m_leagGB, QStringLiteral("ABCFormatBox"), {}, {466, 14, 206, 70});
    m_abcFormat = new QButtonGroup(this);
    m_abcFormat->addButton(placeControl(new QRadioButton(QStringLiteral("Gross"), m_abcFormatBox),
                                        QStringLiteral("ABCGross"), {10, 22, 90, 22}),
                           kGross);
    m_abcFormat->addButton(placeControl(new QRadioButton(QStringLiteral("Net"), m_abcFormatBox),
                                        QStringLiteral("ABCNet"), {10, 44, 90, 22}),
                           kNet);
    m_abcOffLow = makeCheckBox(m_leagGB, QStringLiteral("ABCOffLow"), {}, {466, 92, 206, 24});

    m_leagueTree = makeTree(page, QStringLiteral("LeagueTree"), {4, 212, 680, 330});
    m_post = makeButton(page, QStringLiteral("PostLeagBtn"), QStringLiteral("Post"), {4, 550, 90, 30});
    auto* expand = makeButton(page, QStringLiteral("LeagExpand"), QStringLiteral("Expand"), {104, 550, 90, 30});
    auto* collapse = makeButton(page, QStringLiteral("LeagCollapse"), QStringLiteral("Collapse"), {204, 550, 90, 30});
    m_report = makeButton(page, QStringLiteral("LeagRepBut"), QStringLiteral("Report"), {594, 550, 90, 30});

    // All four match combos share ComboBox1Change, so each of them rebuilds through matchChanged.
    // Only the field combo goes through fieldChanged.
    for (QComboBox* combo : {m_comboBox1, m_comboBox2, m_cbABC, m_cbABCX})
        connect(combo, &QComboBox::currentIndexChanged, this, &LeaguePage::ComboBox1Change);
    connect(m_comboBox3, &QComboBox::currentIndexChanged, this, &LeaguePage::ComboBox3Change);
    connect(m_abcFormat, &QButtonGroup::idClicked, this, &LeaguePage::ABCFormatBoxClick);
    connect(m_abcOffLow, &QCheckBox::clicked, this, &LeaguePage::ABCOffLowClick);
    connect(m_post, &QPushButton::clicked, this, &LeaguePage::PostLeagBtnClick);
    connect(expand, &QPushButton::clicked, m_leagueTree, &QTreeWidget::expandAll);
    connect(collapse, &QPushButton::clicked, m_leagueTree, &QTreeWidget::collapseAll);
    // false selects the round tree. The season page's button passes true.
    connect(m_report, &QPushButton::clicked, this, [this] { LeagRepButClick(false); });
}

void LeaguePage::buildSeasonPage(QWidget* page)
{
    makeLabel(page, {}, QStringLiteral("Start Round"), {8, 8, 90, 24});
    m_startRnd = placeControl(new QComboBox(page), QStringLiteral("StartRnd"), {100, 8, 70, 24});
    makeLabel(page, {}, QStringLiteral("End Round"), {190, 8, 80, 24});
    m_endRnd = placeControl(new QComboBox(page), QStringLiteral("EndRnd"), {272, 8, 70, 24});
    auto* calculate = makeButton(page, QStringLiteral("SeasonResults"), QStringLiteral("&Calculate"), {360, 6, 100, 28});
    m_leagSeasLab = makeLabel(page, QStringLiteral("LeagSeasLab"), {}, {8, 40, 670, 24},
                              arial(15, true));
    m_seasonTree = makeTree(page, QStringLiteral("SeasonTree"), {4, 68, 680, 474});
    auto* expand = makeButton(page, QStringLiteral("SeasonExpand"), QStringLiteral("Expand"), {4, 550, 90, 30});
    auto* collapse = makeButton(page, QStringLiteral("SeasonCollapse"), QStringLiteral("Collapse"), {104, 550, 90, 30});
    m_seasonReport = makeButton(page, QStringLiteral("SeasRepBut"), QStringLiteral("Report"), {594, 550, 90, 30});

    connect(m_startRnd, &QComboBox::currentIndexChanged, this, &LeaguePage::SeasRndChange);
    connect(m_endRnd, &QComboBox::currentIndexChanged, this, &LeaguePage::SeasRndChange);
    connect(calculate, &QPushButton::clicked, this, &LeaguePage::SeasonResultsClick);
    connect(expand, &QPushButton::clicked, m_seasonTree, &QTreeWidget::expandAll);
    connect(collapse, &QPushButton::clicked, m_seasonTree, &QTreeWidget::collapseAll);
    connect(m_seasonReport, &QPushButton::clicked, this, [this] { LeagRepButClick(true); });
}

CurrentTournament* LeaguePage::tournament() const
{
    return m_form.screenContext().currentTournament();
}

// Clears both trees first, so a failed open leaves them empty. Returns false without a tournament,
// or when the session cannot open with the fields and the form's left game.
bool LeaguePage::setUp()
{
    m_leagueTree->clear();
    m_seasonNodes.clear();
    m_seasonTree->clear();
    CurrentTournament* current = tournament();
    if (!current || !m_session->open(current->fields(), m_form.leftGame()))
        return false;
    const TournamentFields& fields = current->fields();
    const LeagueRound& night = m_session->round();
    m_leagueId = night.leagueId;
    m_round = night.round;
    m_leagueName = night.name;
    m_ppt = night.playersPerTeam;

    // Keeps PCLChange, and with it a season calculation, from running while the first tab is
    // selected. The blocker lasts until the function returns, which includes the final rebuild.
    const QSignalBlocker quietPages(m_pcl);
    m_pcl->setCurrentIndex(0);
    const LeagueCaptions captions = leagueCaptions(m_leagueName, m_round, m_ppt, fields.nineHoleRounds);
    m_leagLab->setText(captions.league);
    m_leagGB->setTitle(captions.pointsBox);
    // A stored index beyond the items becomes -1 rather than selecting nothing valid. For example,
    // a stored extras value of 7 on a nine-hole round, whose list has 7 items, shows no selection.
    const auto fill = [](QComboBox* combo, const QStringList& items, int selected) {
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(selected < combo->count() ? selected : -1);
    };
    const TLeagueObj& league = fields.league;
    fill(m_comboBox1, captions.points, league.points);
    fill(m_comboBox2, captions.extras, league.extras);
    fill(m_comboBox3, captions.field, league.medal);
    fill(m_cbABC, captions.points, league.abcpoints);
    fill(m_cbABCX, captions.playerExtras, league.abcextras);
    m_labMatch->setText(captions.match);
    m_labMatchX->setText(captions.matchExtra);
    for (QWidget* control : std::initializer_list<QWidget*>{m_labABC, m_labABCX, m_cbABC, m_cbABCX, m_abcFormatBox})
        control->setVisible(captions.playerControls);
    m_abcOffLow->setVisible(captions.playerControls);
    // Without player controls, the hidden player combos are cleared to -1, so options() reports
    // abcPoints and abcExtras as -1.
    if (captions.playerControls) {
        m_abcFormatBox->setTitle(captions.playerFormat);
        m_labABC->setText(captions.playerMatch);
        m_labABCX->setText(captions.playerMatchExtra);
        m_abcOffLow->setText(captions.offLow);
    } else {
        setIndexQuietly(m_cbABC, -1);
        setIndexQuietly(m_cbABCX, -1);
    }
    // Any stored abcnet other than kNet checks Gross. setChecked does not emit idClicked, so this
    // starts no rebuild.
    m_abcFormat->button(league.abcnet == kNet ? kNet : kGross)->setChecked(true);
    {
        const QSignalBlocker quiet(m_abcOffLow);
        m_abcOffLow->setChecked(league.abcofflow != 0);
    }
    // The off-low box is usable only with the net format, which ABCFormatBoxClick keeps true
    // afterwards.
    m_abcOffLow->setEnabled(league.abcnet == kNet);

    // Items "1" to leagnornds. The list is empty when leagnornds is below 1, and both round combos
    // are then left without a selection.
    const QStringList rounds = [&] {
        QStringList items;
        for (int r = 1; r <= fields.leagnornds; ++r)
            items << QString::number(r);
        return items;
    }();
    {
        const QSignalBlocker quietStart(m_startRnd);
        const QSignalBlocker quietEnd(m_endRnd);
        m_startRnd->clear();
        m_startRnd->addItems(rounds);
        m_startRnd->setCurrentIndex(rounds.isEmpty() ? -1 : 0);
        m_endRnd->clear();
        m_endRnd->addItems(rounds);
        // The end round defaults to the current round: round 3 selects index 2, which shows "3".
        m_endRnd->setCurrentIndex(m_round - 1 < rounds.size() ? m_round - 1 : -1);
    }
    m_leagSeasLab->clear();
    m_seasonReport->setEnabled(false);
    // Runs the single rebuild for the freshly filled options through the session's matchChanged.
    ComboBox1Change();
    return true;
}

// Selects the form's first game before asking the session. The first tab is forced quietly, so no
// season calculation runs. When the session returns no change, nothing is redrawn.
void LeaguePage::entered()
{
    m_form.selectFirstGame();
    {
        const QSignalBlocker quiet(m_pcl);
        m_pcl->setCurrentIndex(0);
    }
    if (const auto change = m_session->entered(options(), nightSource()))
        show(*change);
}

LeagueNightSource LeaguePage::nightSource() const
{
    // The source holds a pointer to the form's own left ranked list, which field scoring reads.
    return {m_form.tournamentKey(), m_form.showPlayerHdcps(), &m_form.leftRanked()};
}

// Combos are set quietly, and only where they differ from the session's options. This lets the
// session clear or correct choices without starting another rebuild. The tree is redrawn from the
// session's nodes, and each error is shown separately after the redraw.
void LeaguePage::show(const LeagueChange& change)
{
    const LeagueOptions& o = change.shown;
    for (auto [combo, index] : {std::pair{m_comboBox1, o.points}, std::pair{m_comboBox2, o.extras},
                                std::pair{m_comboBox3, o.medal}, std::pair{m_cbABC, o.abcPoints},
                                std::pair{m_cbABCX, o.abcExtras}})
        if (combo->currentIndex() != index)
            setIndexQuietly(combo, index);
    m_leagueTree->clear();
    for (const LeagueNode& node : m_session->nodes()) {
        auto* top = new QTreeWidgetItem(m_leagueTree, {node.text});
        for (const QString& child : node.children)
            new QTreeWidgetItem(top, {child});
    }
    m_post->setEnabled(change.usable);
    // Report needs both a usable result and an available report opener.
    m_report->setEnabled(change.usable && static_cast<bool>(leagueReport()));
    for (const QString& error : change.errors)
        m_form.screenContext().showError(error);
}

// A combo with no selection contributes -1. abcNet is true only while Net is checked, and
// playersPerTeam comes from setUp.
LeagueOptions LeaguePage::options() const
{
    LeagueOptions o;
    o.points = m_comboBox1->currentIndex();
    o.extras = m_comboBox2->currentIndex();
    o.medal = m_comboBox3->currentIndex();
    o.abcPoints = m_cbABC->currentIndex();
    o.abcExtras = m_cbABCX->currentIndex();
    o.abcNet = m_abcFormat->checkedId() == kNet;
    o.abcOffLow = m_abcOffLow->isChecked();
    o.playersPerTeam = m_ppt;
    return o;
}

void LeaguePage::ComboBox1Change()
{
    show(m_session->matchChanged(options(), nightSource(), tournament()));
}

void LeaguePage::ComboBox3Change()
{
    show(m_session->fieldChanged(options(), nightSource(), tournament()));
}

// Switching to Net enables off-low and rebuilds. Switching to Gross first unchecks off-low and
// calls ABCOffLowClick directly, because setChecked emits no clicked signal. Either way exactly
// one rebuild happens, and off-low is disabled afterwards.
void LeaguePage::ABCFormatBoxClick()
{
    if (m_abcFormat->checkedId() == kNet) {
        m_abcOffLow->setEnabled(true);
        ComboBox1Change();
        return;
    }
    if (m_abcOffLow->isChecked()) {
        m_abcOffLow->setChecked(false);
        ABCOffLowClick();
    } else {
        ComboBox1Change();
    }
    m_abcOffLow->setEnabled(false);
}

void LeaguePage::ABCOffLowClick()
{
    ComboBox1Change();
}

// A failed post is shown as an error; otherwise the session's message is shown as information.
void LeaguePage::PostLeagBtnClick()
{
    const LeaguePostReply reply = m_session->post();
    if (reply.failed)
        m_form.screenContext().showError(reply.message);
    else
        m_form.screenContext().inform(reply.message);
}

// Acts only for the season tab at index 1. Missing selections are filled quietly (start round 1,
// end at the current round), then the season is calculated, so entering the tab always
// recalculates.
void LeaguePage::PCLChange()
{
    if (m_pcl->currentIndex() != 1)
        return;
    {
        const QSignalBlocker quietStart(m_startRnd);
        const QSignalBlocker quietEnd(m_endRnd);
        if (m_startRnd->currentIndex() < 0 && m_startRnd->count() > 0)
            m_startRnd->setCurrentIndex(0);
        if (m_endRnd->currentIndex() < 0 && m_round - 1 < m_endRnd->count())
            m_endRnd->setCurrentIndex(m_round - 1);
    }
    SeasonResultsClick();
}

// Any change of either round clears the standings. They are recalculated only when a start is
// chosen and the end is not before it. Otherwise the tree stays empty without an error, unlike the
// Calculate button.
void LeaguePage::SeasRndChange()
{
    m_seasonNodes.clear();
    m_seasonTree->clear();
    m_seasonReport->setEnabled(false);
    if (m_startRnd->currentIndex() >= 0 && m_endRnd->currentIndex() >= m_startRnd->currentIndex())
        SeasonResultsClick();
}

void LeaguePage::SeasonResultsClick()
{
    ScreenContext& context = m_form.screenContext();
    m_leagSeasLab->clear();
    m_seasonNodes.clear();
    m_seasonTree->clear();
    m_seasonReport->setEnabled(false);
    // Turns the combo index into a one-based round, or nullopt when nothing is selected. For
    // example, index 2 gives round 3.
    const auto index = [](QComboBox* combo) {
        return combo->currentIndex() < 0 ? std::nullopt : std::optional<int>(combo->currentIndex() + 1);
    };
    const std::optional<int> start = index(m_startRnd);
    const std::optional<int> end = index(m_endRnd);
    // The dereferences below assume seasonRangeProblem reports a problem whenever start or end is
    // empty.
    if (const auto problem = seasonRangeProblem(start, end)) {
        context.showError(*problem);
        return;
    }
    m_leagSeasLab->setText(seasonHeading(*start, *end));
    QString error;
    const auto teams = readSeasonTeams(context.dm(), m_leagueId, &error);
    if (!teams) {
        context.showError(QStringLiteral("The season could not be read: ") + error);
        return;
    }
    // The nodes are kept in m_seasonNodes as well as drawn. Each node adds one top item with
    // exactly one child.
    m_seasonNodes = seasonStandings(*teams, *start, *end, m_ppt);
    for (const SeasonNode& node : m_seasonNodes) {
        auto* top = new QTreeWidgetItem(m_seasonTree, {node.text});
        new QTreeWidgetItem(top, {node.child});
    }
    m_seasonReport->setEnabled(!m_seasonNodes.empty() && static_cast<bool>(leagueReport()));
}

// Does nothing without a report opener or a tournament. The season caption uses the round combos'
// current indexes plus one, so indexes 0 and 3 give " (Round 1 thru Round 4)". The round caption
// uses the round from setUp.
void LeaguePage::LeagRepButClick(bool season)
{
    const LeagueReportOpener& open = leagueReport();
    CurrentTournament* current = tournament();
    if (!open || !current)
        return;
    LeagueReportHandOver handOver;
    if (season) {
        handOver.GAME_NAME = m_leagueName + QStringLiteral(" (Round %1 thru Round %2)")
                                                .arg(m_startRnd->currentIndex() + 1)
                                                .arg(m_endRnd->currentIndex() + 1);
        handOver.round_or_season_report = 2;
        handOver.lines = treeLines(m_seasonTree);
    } else {
        handOver.GAME_NAME = m_leagueName + QStringLiteral(" (Round %1)").arg(m_round);
        handOver.round_or_season_report = 1;
        handOver.lines = treeLines(m_leagueTree);
    }
    // The report title is the tournament's LB_Event field.
    handOver.title = current->fields().LB_Event;
    open(m_form.screenContext(), handOver);
}

} // namespace pinvale::results

#include "moc_LeaguePage.cpp"
