#include "members/review/TTLInfoFrm.h"

#include "core/report/ReportServices.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "members/review/HdcpListModel.h"
#include "members/review/TQRListForm.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace pinvale {

namespace {

QFrame* makePanel(QWidget* parent, const QRect& at)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(at);
    return panel;
}

const QString kDateFormat = QStringLiteral("M/d/yyyy");

} // namespace

TTLInfoFrm::TTLInfoFrm(ScreenContext& context, QWidget* parent)
    : AreaScreen(context, parent), m_repository(context.dm())
{
    setObjectName(QStringLiteral("TLInfoFrm"));
    setWindowTitle(QStringLiteral("Tournament/League Info"));
    setFont(arial(13));
    buildHeader();
    buildGrid();
    buildEntryPanel();
    buildCommands();
    attachResizer();

    QString error;
    if (auto leagues = readLeagueItems(context.dm(), &error))
        m_leagues = std::move(*leagues);
    else
        context.showError(QStringLiteral("The leagues could not be read: ") + error);
    if (m_leagues.empty()) // the tournament list is always there, even when the leagues could not be read
        m_leagues.push_back({QStringLiteral("Tournament"), NO_LEAGUE});
    for (const TInFLeagueObj& item : m_leagues)
        m_leagueBox->addItem(item.name);
    m_league = int(m_leagues.size()) - 1;
    m_leagueBox->setCurrentIndex(m_league);
    showFormula();

    // The member the membership screen had current.
    RunSwitches& switches = context.switches();
    if (switches.HandicapReviewMember) {
        if (const std::optional<TPlyrObj> member = readPlayer(context.dm(), *switches.HandicapReviewMember, &error)) {
            m_plyerid = member->pid;
            m_plyername = member->name;
            m_usgahdcp = member->dex;
        }
        switches.HandicapReviewMember.reset();
    }
    rebuildPlayers();
    refresh();
}

void TTLInfoFrm::buildHeader()
{
    makeLabel(this, QStringLiteral("TitleLabel"), QStringLiteral("Tournament/League Info"), {10, 8, 560, 34},
              arial(22, true));
    makeLabel(this, {}, QStringLiteral("League/Tournament"), {10, 54, 150, 28}, arial(14, true));
    m_leagueBox = new QComboBox(this);
    m_leagueBox->setObjectName(QStringLiteral("ED_League"));
    m_leagueBox->setGeometry(160, 54, 250, 28);
    connect(m_leagueBox, &QComboBox::activated, this, &TTLInfoFrm::chooseLeague);

    m_playerName = makeLabel(this, QStringLiteral("PlayerLab"), {}, {420, 54, 300, 28}, arial(16, true));
    m_playerBox = new QComboBox(this);
    m_playerBox->setObjectName(QStringLiteral("PlayerList"));
    m_playerBox->setGeometry(420, 54, 300, 28);
    m_playerBox->hide();
    connect(m_playerBox, &QComboBox::activated, this, &TTLInfoFrm::choosePlayer);
    auto* search = makeButton(this, QStringLiteral("SearchPlyrBut"), QStringLiteral("Select Player"),
                              {726, 54, 120, 28}, arial(13));
    connect(search, &QPushButton::clicked, this, &TTLInfoFrm::SearchPlyrButClick);

    // The two index boxes.
    const std::pair<const char*, QLabel**> boxes[] = {{"Current\nUSGA\nHdcp Index", &m_usgaIndex},
                                                      {"League /\nTournament\nHdcp Index", &m_listIndex}};
    int left = 856;
    for (const auto& [caption, value] : boxes) {
        paintPanel(makePanel(this, {left, 6, 78, 104}));
        makeLabel(this, {}, QString::fromLatin1(caption), {left + 2, 10, 74, 54}, arial(11), Qt::AlignCenter);
        *value = makeLabel(this, value == &m_usgaIndex ? QStringLiteral("UsgaIndex") : QStringLiteral("TLIndex"), {},
                           {left + 2, 68, 74, 34}, arial(20, true), Qt::AlignCenter);
        left += 84;
    }

    paintPanel(makePanel(this, {10, 90, 500, 50}));
    makeLabel(this, {}, QStringLiteral("Handicap Formula"), {18, 94, 200, 18}, arial(12, true));
    const std::tuple<const char*, const char*, QLabel**, int> formula[] = {
        {"Last", "KeepLast", &m_keepLast, 18}, {"Highs removed", "HiThrow", &m_hiThrow, 150},
        {"Lows removed", "LoThrow", &m_loThrow, 320}};
    for (const auto& [caption, name, value, x] : formula) {
        makeLabel(this, {}, QString::fromLatin1(caption), {x, 114, 110, 22}, arial(13));
        *value = makeLabel(this, QString::fromLatin1(name), {}, {x + (x == 18 ? 40 : 110), 114, 40, 22},
                           arial(13, true));
    }
}

void TTLInfoFrm::buildGrid()
{
    m_model = new HdcpListModel(this);
    m_model->setUsedColour(third_tone);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setGeometry(10, 150, 690, 440);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    const int widths[] = {30, 80, 190, 50, 64, 54, 50, 80, 66};
    for (int column = 0; column < int(std::size(widths)); ++column)
        m_grid->setColumnWidth(column, widths[column]);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TTLInfoFrm::rowChanged);
    connect(m_grid, &QTableView::clicked, this, [this] {
        if (!m_state.glob_button4())
            return;
        m_state.endAdding();
        updateControls();
        showSelectedRow();
    });

    QLabel* mark = makeLabel(this, {}, {}, {10, 598, 22, 18});
    mark->setAutoFillBackground(true);
    setPaletteColour(mark, QPalette::Window, third_tone);
    makeLabel(this, {}, QStringLiteral("Scores Used"), {38, 596, 150, 22}, arial(13));
}

void TTLInfoFrm::buildEntryPanel()
{
    constexpr int x = 716;
    paintPanel(makePanel(this, {x - 6, 150, 306, 330}));
    makeLabel(this, {}, QStringLiteral("Course Name:"), {x, 156, 280, 20}, arial(13));
    m_course = makeEdit(this, QStringLiteral("CourseEdit"), 40, {x, 178, 290, 26});
    makeLabel(this, {}, QStringLiteral("Rating:"), {x, 212, 70, 20}, arial(13));
    m_rating = makeEdit(this, QStringLiteral("RatingEdit"), 4, {x, 234, 60, 26});
    makeLabel(this, {}, QStringLiteral("Slope:"), {x + 90, 212, 70, 20}, arial(13));
    m_slope = makeEdit(this, QStringLiteral("SlopeEdit"), 3, {x + 90, 234, 50, 26});
    makeLabel(this, {}, QStringLiteral("Adjusted 18 Hole Score:"), {x, 268, 200, 20}, arial(13));
    m_adjusted = makeEdit(this, QStringLiteral("AdjustedEdit"), 3, {x, 290, 60, 26});
    makeLabel(this, {}, QStringLiteral("Date:"), {x, 324, 60, 20}, arial(13));
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("DateEdit"));
    m_date->setGeometry(x, 346, 140, 26);
    m_date->setDisplayFormat(kDateFormat);
    m_date->setCalendarPopup(true);

    m_addScore = makeButton(this, QStringLiteral("AddBut"), QStringLiteral("Add a Score"), {x, 386, 140, 34},
                            arial(13));
    m_postAdd = makeButton(this, QStringLiteral("PostAddBut"), QStringLiteral("Post/Add"), {x + 150, 386, 140, 34},
                           arial(13));
    m_post = makeButton(this, QStringLiteral("PostBut"), QStringLiteral("Re-Post"), {x, 430, 290, 34},
                        arial(13, true));
    connect(m_addScore, &QPushButton::clicked, this, &TTLInfoFrm::AddScoreClick);
    connect(m_postAdd, &QPushButton::clicked, this, [this] { post(PostCommand::PostAdd); });
    connect(m_post, &QPushButton::clicked, this, [this] { post(PostCommand::PostButton); });
}

void TTLInfoFrm::buildCommands()
{
    constexpr int x = 710;
    m_removeButton = makeButton(this, QStringLiteral("Button5"), QStringLiteral("Remove Options"),
                                {x, 496, 306, 32}, arial(13));
    m_removeMenu = new QMenu(this);
    m_removeMenu->setObjectName(QStringLiteral("RemoveMenu"));
    m_removeSelected = m_removeMenu->addAction(QStringLiteral("Remove Selected Player Score"), this,
                                               &TTLInfoFrm::RemoveSelectedScore);
    m_removeAll = m_removeMenu->addAction(QStringLiteral("Remove All Scores for Player"), this,
                                          &TTLInfoFrm::RemoveAllScoresForPlayer);
    m_removeEvent = m_removeMenu->addAction(QStringLiteral("Remove All Scores for All Players for Selected Round's Event"),
                                            this, &TTLInfoFrm::RemoveEventScores);
    connect(m_removeButton, &QPushButton::clicked, this, [this] {
        m_removeMenu->popup(m_removeButton->mapToGlobal(QPoint(0, m_removeButton->height())));
    });
    m_retrieve = makeButton(this, QStringLiteral("Button2"), QStringLiteral("Retrieve Current Scores"),
                            {x, 536, 306, 32}, arial(13));
    connect(m_retrieve, &QPushButton::clicked, this, &TTLInfoFrm::Button2Click);
    auto* print = makeButton(this, QStringLiteral("PrintBut"), QStringLiteral("Print"), {x, 584, 148, 40},
                             arial(14, true));
    connect(print, &QPushButton::clicked, this, &TTLInfoFrm::PrintClick);
    auto* back = makeButton(this, QStringLiteral("ExtBut"), QStringLiteral("Back"), {x + 158, 584, 148, 40},
                            arial(14, true));
    connect(back, &QPushButton::clicked, this, &QWidget::close);
}

void TTLInfoFrm::showFormula()
{
    const TInFLeagueObj& item = m_leagues.at(m_league);
    m_keepLast->setText(QString::number(item.kl));
    m_hiThrow->setText(QString::number(item.ht));
    m_loThrow->setText(QString::number(item.lt));
}

void TTLInfoFrm::rebuildPlayers()
{
    QString error;
    auto players = readPlayerItems(context().dm(), m_leagues.at(m_league), &error);
    if (!players)
        context().showError(QStringLiteral("The players could not be read: ") + error);
    m_players = players ? std::move(*players) : std::vector<TPlyrObj>{};
    m_playerBox->clear();
    for (const TPlyrObj& p : m_players)
        m_playerBox->addItem(p.name);
    const std::optional<int> shown = playerToShow(m_players, m_plyerid);
    m_hasPlayer = shown.has_value();
    if (!m_hasPlayer) {
        m_playerName->setText(QStringLiteral("No Players in League"));
        m_playerBox->hide();
        m_playerName->show();
        return;
    }
    for (int i = 0; i < int(m_players.size()); ++i)
        if (m_players[i].pid == *shown) {
            m_playerBox->setCurrentIndex(i);
            showMember(m_players[i]);
        }
}

void TTLInfoFrm::showMember(const TPlyrObj& player)
{
    m_plyerid = player.pid;
    m_plyername = player.name;
    m_usgahdcp = player.dex;
    m_playerName->setText(m_plyername);
    m_usgaIndex->setText(indexText(m_usgahdcp));
    m_playerBox->hide();
    m_playerName->show();
}

void TTLInfoFrm::chooseLeague(int item)
{
    if (item < 0 || item >= int(m_leagues.size()))
        return;
    m_league = item;
    showFormula();
    m_state.endAdding();
    rebuildPlayers();
    refresh();
    m_grid->setFocus();
}

void TTLInfoFrm::choosePlayer(int item)
{
    if (item < 0 || item >= int(m_players.size()))
        return;
    showMember(m_players[item]);
    m_state.endAdding();
    refresh();
}

void TTLInfoFrm::SearchPlyrButClick()
{
    if (m_players.empty())
        return;
    m_playerName->hide();
    m_playerBox->show();
    m_playerBox->setFocus();
    m_playerBox->showPopup();
}

void TTLInfoFrm::refresh(const std::optional<HdcpKey>& key)
{
    const std::optional<HdcpKey> keep = key ? key : selectedKey();
    HandicapList list;
    if (m_hasPlayer) {
        QString error;
        if (auto read = m_repository.review(m_plyerid, m_leagues.at(m_league).id, m_usgahdcp, &error))
            list = std::move(*read);
        else
            context().showError(QStringLiteral("The handicap scores could not be read: ") + error);
    }
    m_listIndex->setText(m_hasPlayer ? indexText(list.index) : QString());
    m_moving = true;
    m_model->setList(std::move(list), m_leagues.at(m_league).formula());
    m_state.setRowCount(m_model->rowCount());
    const int row = keep ? m_model->rowOf(*keep) : -1;
    selectRow(row >= 0 ? row : (m_model->rowCount() > 0 ? 0 : -1));
    m_moving = false;
    updateControls();
    if (!m_state.adding())
        showSelectedRow();
}

void TTLInfoFrm::selectRow(int row)
{
    if (row < 0) {
        m_grid->setCurrentIndex({});
        return;
    }
    m_grid->setCurrentIndex(m_model->index(row, 1));
    m_grid->selectRow(row);
}

std::optional<HdcpKey> TTLInfoFrm::selectedKey() const
{
    const int row = m_grid->currentIndex().row();
    if (row < 0 || row >= m_model->rowCount())
        return std::nullopt;
    return m_model->posting(row).key;
}

void TTLInfoFrm::updateControls()
{
    m_post->setText(m_state.postCaption());
    m_post->setVisible(m_state.postVisible());
    m_postAdd->setVisible(m_state.postAddVisible());
    m_removeSelected->setEnabled(m_state.removeSelectedEnabled());
    m_removeEvent->setEnabled(m_state.removeEventEnabled());
    // Without a member there is nobody to post for or remove from.
    m_removeAll->setEnabled(m_hasPlayer);
    m_addScore->setEnabled(m_hasPlayer);
    m_retrieve->setEnabled(m_hasPlayer);
}

void TTLInfoFrm::showSelectedRow()
{
    const int row = m_grid->currentIndex().row();
    if (row < 0 || row >= m_model->rowCount()) {
        m_course->clear();
        m_rating->clear();
        m_slope->clear();
        m_adjusted->clear();
        m_date->setDate(QDate::currentDate());
        m_date->setEnabled(true);
        return;
    }
    const HdcpPosting& p = m_model->posting(row);
    const PostingTexts texts = postingTexts(p, std::nullopt);
    m_state.showRow(p.key);
    m_date->setDate(p.key.plyfld);
    m_date->setEnabled(false);
    m_course->setText(texts.course);
    m_rating->setText(texts.rating);
    m_slope->setText(texts.slope);
    m_adjusted->setText(texts.adjusted);
}

void TTLInfoFrm::rowChanged()
{
    if (m_moving || m_state.glob_button4())
        return;
    if (m_state.adding()) {
        m_state.endAdding();
        updateControls();
    }
    showSelectedRow();
}

void TTLInfoFrm::beginScore(bool keepCourse)
{
    m_state.beginScore(QDate::currentDate(), keepCourse);
    if (!keepCourse) {
        m_course->clear();
        m_rating->clear();
        m_slope->clear();
    }
    m_adjusted->clear();
    m_date->setEnabled(true);
    m_date->setDate(m_state.plyfld());
    updateControls();
    (keepCourse ? m_adjusted : m_course)->setFocus();
}

void TTLInfoFrm::AddScoreClick()
{
    if (m_hasPlayer)
        beginScore(false);
}

void TTLInfoFrm::post(PostCommand command)
{
    if (!m_hasPlayer)
        return;
    const PostDecision decision = m_state.decide(command, m_course->text(), m_rating->text(), m_slope->text(),
                                                 m_adjusted->text());
    if (decision.action == PostDecision::Action::EndAdding) {
        m_state.endAdding();
        updateControls();
        showSelectedRow();
        return;
    }
    if (decision.action == PostDecision::Action::Refuse) {
        context().inform(decision.message);
        return;
    }
    QString error;
    std::optional<HdcpKey> key = m_state.correctionTarget(selectedKey(), m_date->date());
    if (key) {
        if (!reportFailure(m_repository.correct(*key, *decision.score, &error), QStringLiteral("posted"), error))
            return;
    } else {
        key = m_repository.post(m_plyerid, m_leagues.at(m_league).id, m_date->date(), *decision.score, &error);
        if (!reportFailure(key.has_value(), QStringLiteral("posted"), error))
            return;
        m_state.posted(*key);
    }
    if (command == PostCommand::PostAdd) {
        refresh(key);
        beginScore(true);
        return;
    }
    m_state.endAdding();
    refresh(key);
}

void TTLInfoFrm::RemoveSelectedScore()
{
    const std::optional<HdcpKey> key = selectedKey();
    if (!key)
        return;
    QString error;
    reportFailure(m_repository.removeRound(*key, &error), QStringLiteral("removed"), error);
    refresh();
}

void TTLInfoFrm::RemoveAllScoresForPlayer()
{
    if (!m_hasPlayer || !context().askYesNo(QStringLiteral("Delete all score for player?")))
        return;
    QString error;
    reportFailure(m_repository.removeMember(m_plyerid, &error), QStringLiteral("removed"), error);
    refresh();
}

void TTLInfoFrm::RemoveEventScores()
{
    const std::optional<HdcpKey> key = selectedKey();
    if (!key)
        return;
    const QString question = QStringLiteral("Delete all scores of all players for the event of %1 #%2?")
                                 .arg(key->plyfld.toString(kDateFormat))
                                 .arg(key->plyfldno);
    if (!context().askYesNo(question))
        return;
    QString error;
    reportFailure(m_repository.removeEvent(key->plyfld, key->plyfldno, &error), QStringLiteral("removed"), error);
    refresh();
}

void TTLInfoFrm::Button2Click()
{
    if (!m_hasPlayer)
        return;
    QString error;
    reportFailure(m_repository.repost(m_plyerid, m_leagues.at(m_league).id, &error),
                  QStringLiteral("retrieved"), error);
    refresh();
}

void TTLInfoFrm::PrintClick()
{
    TQRListForm form({m_plyername, m_usgahdcp, m_leagueBox->currentText(), m_model->list()});
    report::ReportEnvironment environment = context().reportEnvironment(false);
    report::ReportServices services(environment);
    QString error;
    if (!services.print(form.report(), &error) && !error.isEmpty())
        context().showError(error);
    refresh();
}

bool TTLInfoFrm::reportFailure(bool ok, const QString& what, const QString& error)
{
    if (!ok)
        context().showError(QStringLiteral("The scores could not be %1: %2").arg(what, error));
    return ok;
}

} // namespace pinvale
