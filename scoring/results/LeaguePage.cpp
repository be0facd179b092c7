#include "scoring/results/LeaguePage.h"

#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "scoring/results/LeagueNight.h"
#include "scoring/results/LeagueRepository.h"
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

constexpr int kGross = 0;
constexpr int kNet = 1;

QFont treeFont()
{
    return QFont(QStringLiteral("Liberation Mono"), 10);
}

QTreeWidget* makeTree(QWidget* parent, const QString& name, const QRect& at)
{
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    placeWidget(tree, name, at, treeFont());
    return tree;
}

void setIndexQuietly(QComboBox* combo, int index)
{
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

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

LeaguePage::LeaguePage(ResultsFormAccess& form, QWidget* parent) : QWidget(parent), m_form(form)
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
    connect(m_pcl, &QTabWidget::currentChanged, this, &LeaguePage::PCLChange);
}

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

    for (QComboBox* combo : {m_comboBox1, m_comboBox2, m_cbABC, m_cbABCX})
        connect(combo, &QComboBox::currentIndexChanged, this, &LeaguePage::ComboBox1Change);
    connect(m_comboBox3, &QComboBox::currentIndexChanged, this, &LeaguePage::ComboBox3Change);
    connect(m_abcFormat, &QButtonGroup::idClicked, this, &LeaguePage::ABCFormatBoxClick);
    connect(m_abcOffLow, &QCheckBox::clicked, this, &LeaguePage::ABCOffLowClick);
    connect(m_post, &QPushButton::clicked, this, &LeaguePage::PostLeagBtnClick);
    connect(expand, &QPushButton::clicked, m_leagueTree, &QTreeWidget::expandAll);
    connect(collapse, &QPushButton::clicked, m_leagueTree, &QTreeWidget::collapseAll);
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

bool LeaguePage::setUp()
{
    m_nodes.clear();
    m_leagueTree->clear();
    m_seasonNodes.clear();
    m_seasonTree->clear();
    CurrentTournament* current = tournament();
    if (!current)
        return false;
    const TournamentFields& fields = current->fields();
    if (!fields.league_event || fields.leagopen || !leagueExists(m_form.screenContext().dm(), fields.league.id))
        return false;
    m_leagueId = fields.league.id;
    m_round = fields.leagrnd;
    m_leagueName = fields.league.name;
    m_ppt = m_form.leftGame().code == kMainEvent ? std::max(m_form.leftGame().ppt, 1) : std::max(fields.main_ppt, 1);

    const QSignalBlocker quietPages(m_pcl);
    m_pcl->setCurrentIndex(0);
    const LeagueCaptions captions = leagueCaptions(m_leagueName, m_round, m_ppt, fields.nineHoleRounds);
    m_leagLab->setText(captions.league);
    m_leagGB->setTitle(captions.pointsBox);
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
    if (captions.playerControls) {
        m_abcFormatBox->setTitle(captions.playerFormat);
        m_labABC->setText(captions.playerMatch);
        m_labABCX->setText(captions.playerMatchExtra);
        m_abcOffLow->setText(captions.offLow);
    } else {
        setIndexQuietly(m_cbABC, -1);
        setIndexQuietly(m_cbABCX, -1);
    }
    m_abcFormat->button(league.abcnet == kNet ? kNet : kGross)->setChecked(true);
    {
        const QSignalBlocker quiet(m_abcOffLow);
        m_abcOffLow->setChecked(league.abcofflow != 0);
    }
    m_abcOffLow->setEnabled(league.abcnet == kNet);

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
        m_endRnd->setCurrentIndex(m_round - 1 < rounds.size() ? m_round - 1 : -1);
    }
    m_leagSeasLab->clear();
    m_seasonReport->setEnabled(false);
    ComboBox1Change();
    return true;
}

void LeaguePage::entered()
{
    m_form.selectFirstGame();
    {
        const QSignalBlocker quiet(m_pcl);
        m_pcl->setCurrentIndex(0);
    }
    if (m_comboBox3->currentIndex() >= 0) {
        bool& ready = m_form.screenContext().switches().ResultsReady;
        const bool wasReady = ready;
        ready = false;
        ComboBox3Change();
        ready = wasReady;
    }
}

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
    if (m_quiet)
        return;
    const LeagueOptions o = options();
    if (o.teamChosen() || o.playerChosen()) {
        setIndexQuietly(m_comboBox3, -1);
        BuildLeagueMatchTree();
    } else {
        clearLeagueTree();
    }
    storeOptions();
    postSilently();
}

void LeaguePage::ComboBox3Change()
{
    if (m_quiet)
        return;
    if (m_comboBox3->currentIndex() < 0) {
        clearLeagueTree();
    } else {
        for (QComboBox* combo : {m_comboBox1, m_comboBox2, m_cbABC, m_cbABCX})
            setIndexQuietly(combo, -1);
        BuildLeagueMatchTree();
    }
    storeOptions();
    postSilently();
}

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

void LeaguePage::clearLeagueTree()
{
    m_nodes.clear();
    m_leagueTree->clear();
    setLeagueButtons(false);
}

void LeaguePage::setLeagueButtons(bool enabled)
{
    m_post->setEnabled(enabled);
    m_report->setEnabled(enabled && static_cast<bool>(leagueReport()));
}

void LeaguePage::BuildLeagueMatchTree()
{
    m_nodes.clear();
    m_leagueTree->clear();
    const LeagueOptions o = options();
    if (!o.anyChosen()) {
        setLeagueButtons(false);
        return;
    }
    setLeagueButtons(true);
    QString error;
    auto nodes = buildLeagueNodes(m_form.screenContext().dm(), m_form.tournamentKey(), o, m_form.showPlayerHdcps(),
                                  m_form.leftRanked(), &error);
    if (!nodes) {
        m_form.screenContext().showError(QStringLiteral("The league matches could not be read: ") + error);
        return;
    }
    m_nodes = std::move(*nodes);
    for (const LeagueNode& node : m_nodes) {
        auto* top = new QTreeWidgetItem(m_leagueTree, {node.text});
        for (const QString& child : node.children)
            new QTreeWidgetItem(top, {child});
    }
}

void LeaguePage::storeOptions()
{
    if (!m_form.screenContext().switches().ResultsReady)
        return;
    if (CurrentTournament* current = tournament()) {
        const LeagueOptions o = options();
        current->saveleagInfo(o.points, o.extras, o.medal, o.abcPoints, o.abcExtras, m_abcFormat->checkedId(),
                              o.abcOffLow);
    }
}

void LeaguePage::postSilently()
{
    std::vector<TLeagObj> objects;
    for (const LeagueNode& node : m_nodes)
        objects.push_back(node.obj);
    const PostOutcome outcome = PostLeagueRound(m_form.screenContext().dm(), m_leagueId, m_round, objects, false);
    if (!outcome.stored)
        m_form.screenContext().showError(postMessage(m_round, false, outcome, teamNames(m_nodes)));
}

void LeaguePage::PostLeagBtnClick()
{
    ScreenContext& context = m_form.screenContext();
    QString error;
    const auto posted = LeagueRoundPosted(context.dm(), m_leagueId, m_round, &error);
    std::vector<TLeagObj> objects;
    for (const LeagueNode& node : m_nodes)
        objects.push_back(node.obj);
    PostOutcome outcome = posted ? PostLeagueRound(context.dm(), m_leagueId, m_round, objects, true) : PostOutcome{};
    if (!posted)
        outcome.error = error;
    const QString message = postMessage(m_round, posted.value_or(false), outcome, teamNames(m_nodes));
    if (outcome.stored && outcome.missingTeams.isEmpty())
        context.inform(message);
    else
        context.showError(message);
}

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
    const auto index = [](QComboBox* combo) {
        return combo->currentIndex() < 0 ? std::nullopt : std::optional<int>(combo->currentIndex() + 1);
    };
    const std::optional<int> start = index(m_startRnd);
    const std::optional<int> end = index(m_endRnd);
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
    m_seasonNodes = seasonStandings(*teams, *start, *end, m_ppt);
    for (const SeasonNode& node : m_seasonNodes) {
        auto* top = new QTreeWidgetItem(m_seasonTree, {node.text});
        new QTreeWidgetItem(top, {node.child});
    }
    m_seasonReport->setEnabled(!m_seasonNodes.empty() && static_cast<bool>(leagueReport()));
}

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
    handOver.title = current->fields().LB_Event;
    open(m_form.screenContext(), handOver);
}

} // namespace pinvale::results
