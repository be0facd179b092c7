/*
 * Builds one junk page, individual or event (team), at fixed positions, and drives the shared
 * SkinsJunkSession from it. The round combo picks the round that loadGrid asks the session for,
 * while "+", "-" and a double click step the selected line's count through the session. The purse
 * boxes and the six per-round purse lines edit the session's JunkSettings of this kind. settings()
 * stays null until the session reports that kind ready; each handler then returns early, and
 * setupPage disables the page and shows the session's problem text. setupPage fills the round
 * combo, so it has to run before the grid can load.
 */
#include "scoring/results/JunkPage.h"

#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/Money.h"
#include "core/util/ScreenBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

namespace pinvale::results {

JunkPage::JunkPage(ScreenContext& context, SkinsJunkSession& session, Kind kind, QWidget* parent)
    : QWidget(parent), m_context(context), m_session(session), m_kind(kind)
{
    const bool individual = kind == Kind::Individual;
    setObjectName(individual ? QStringLiteral("IndividualJunkPage") : QStringLiteral("EventJunkPage"));
    const QFont small = arial(12);
    int top = 6;
    // Only the event page has a game choice. Its items follow setup().games in order, so the index
    // sent with gameChosen, or passed to showGame, is a position in that list.
    if (!individual) {
        makeLabel(this, {}, QStringLiteral("Event:"), {8, top, 60, 22}, small);
        m_event = new QComboBox(this);
        m_event->setObjectName(QStringLiteral("TmJunkEventCB"));
        m_event->setGeometry(70, top, 230, 24);
        for (const CatalogueGame& game : session.setup().games)
            m_event->addItem(game.name);
        connect(m_event, &QComboBox::activated, this, [this](int index) { emit gameChosen(index); });
        top += 30;
    }
    makeLabel(this, {}, QStringLiteral("Enter "), {8, top, 50, 22}, small);
    makeLabel(this, {}, QStringLiteral("Rounds:"), {60, top, 60, 22}, small);
    m_rounds = new QComboBox(this);
    m_rounds->setObjectName(individual ? QStringLiteral("JunkRnds") : QStringLiteral("TmJunkRnds"));
    m_rounds->setGeometry(122, top, 120, 24);
    // Picking a round reloads the grid, with money only once the session has calculated skins.
    connect(m_rounds, &QComboBox::activated, this, [this] { loadGrid(m_session.skinsCalculated()); });

    m_grid = new QTableWidget(0, 3, this);
    m_grid->setObjectName(individual ? QStringLiteral("DBGrid1") : QStringLiteral("DBGrid2"));
    m_grid->setGeometry(8, top + 30, 330, 400);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Player Name"), QStringLiteral("Junk"), QStringLiteral("$$$$$")});
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->setColumnWidth(1, 50);
    m_grid->setColumnWidth(2, 80);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click adds one junk, as "+" does.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { step(+1); });

    auto* plus = makeButton(this, individual ? QStringLiteral("AddBut") : QStringLiteral("TmAddBut"), QStringLiteral("+"),
                            {346, top + 30, 36, 30}, arial(14, true));
    plus->setToolTip(QStringLiteral("Add junk for selected player"));
    auto* minus = makeButton(this, individual ? QStringLiteral("SubBut") : QStringLiteral("TmSubBut"), QStringLiteral("-"),
                             {346, top + 66, 36, 30}, arial(14, true));
    minus->setToolTip(QStringLiteral("subtract junk for selected player"));
    connect(plus, &QPushButton::clicked, this, [this] { step(+1); });
    connect(minus, &QPushButton::clicked, this, [this] { step(-1); });

    // The purse boxes sit below the 400-pixel grid.
    const int boxes = top + 440;
    // The individual page has a gross box and a net box. The team page has one box, which stands
    // for GrossSkins; m_net stays null there, and showPurses checks for that.
    if (individual) {
        m_gross = makeCheckBox(this, QStringLiteral("JB1"), QStringLiteral("Use Gross Skin Purse"), {8, boxes, 170, 22}, small);
        m_net = makeCheckBox(this, QStringLiteral("JB2"), QStringLiteral("Use Net Skin Purse"), {180, boxes, 170, 22}, small);
        connect(m_net, &QCheckBox::clicked, this, [this](bool on) { purseClicked(JunkPurse::NetSkins, on); });
        makeLabel(this, {}, QStringLiteral("( Any junk considered a skin)"), {8, boxes + 24, 300, 20}, arial(11));
    } else {
        m_gross = makeCheckBox(this, QStringLiteral("TJB"), QStringLiteral("Use Skin Purse"), {8, boxes, 170, 22}, small);
        makeLabel(this, {}, QStringLiteral("( Any junk considered a team skin)"), {8, boxes + 24, 300, 20}, arial(11));
    }
    connect(m_gross, &QCheckBox::clicked, this, [this](bool on) { purseClicked(JunkPurse::GrossSkins, on); });

    m_pursePanel = new QWidget(this);
    m_pursePanel->setObjectName(individual ? QStringLiteral("JunkPursePanel") : QStringLiteral("TmJunkPursePanel"));
    m_pursePanel->setGeometry(400, 36, 290, 250);
    makeLabel(m_pursePanel, {}, QStringLiteral("Purse"), {90, 0, 70, 20}, arial(12, true));
    makeLabel(m_pursePanel, {}, individual ? QStringLiteral("Junk") : QStringLiteral("Team Junk"), {90, 16, 80, 20},
              arial(11));
    makeLabel(m_pursePanel, {}, QStringLiteral("Count"), {190, 8, 60, 20}, arial(12, true));
    // Lines for rounds 1 to 6 are always built; setupPage hides those outside the game's rounds.
    for (int r = 0; r < 6; ++r) {
        auto* line = new QWidget(m_pursePanel);
        line->setGeometry(0, 40 + r * 32, 290, 30);
        m_purseLines[std::size_t(r)] = line;
        auto* label = makeButton(line, QStringLiteral("%1Rnd%2").arg(individual ? "J" : "TJ").arg(r + 1),
                                 QStringLiteral("Round %1").arg(r + 1), {0, 2, 80, 24}, small);
        label->setFlat(true);
        connect(label, &QPushButton::clicked, this, [this, r] {
            // The combo item is the round minus the first round: with first round 3, "Round 4"
            // picks item 1. A round the combo does not list is ignored.
            const int item = r + 1 - firstRound();
            if (item >= 0 && item < m_rounds->count()) {
                m_rounds->setCurrentIndex(item);
                loadGrid(m_session.skinsCalculated());
            }
        });
        auto* purse = new QLineEdit(line);
        purse->setObjectName(QStringLiteral("%1%2P").arg(individual ? "J" : "TJ").arg(r + 1));
        purse->setGeometry(90, 2, 80, 24);
        purse->setAlignment(Qt::AlignRight);
        m_purses[std::size_t(r)] = purse;
        connect(purse, &QLineEdit::editingFinished, this, [this, purse, r] {
            JunkSettings* s = settings();
            if (!s)
                return;
            const auto value = purseFromText(purse->text());
            // Text that is not a valid purse shows the error and puts back the stored purse.
            if (!value) {
                m_context.showError(QStringLiteral("Junk purse of round %1: enter whole units from 0 to 9,000,000.").arg(r + 1));
                purse->setText(QString::number(s->purses[std::size_t(r)]));
                return;
            }
            s->purses[std::size_t(r)] = *value;
            // The grid reloads, with money, only when the edited round is the one shown.
            if (chosenRound() == r + 1)
                loadGrid(true);
        });
        m_counts[std::size_t(r)] = makeLabel(line, QStringLiteral("%1%2C").arg(individual ? "J" : "TJ").arg(r + 1), {},
                                             {190, 2, 60, 24}, small, Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* calc = makeButton(this, individual ? QStringLiteral("JnkCalcBut") : QStringLiteral("TmJnkCalcBut"),
                            QStringLiteral("&Calculate"), {400, 300, 110, 30});
    connect(calc, &QPushButton::clicked, this, &JunkPage::calculate);
    // Stays enabled while the rest of the page is disabled, so the reason can still be read.
    m_disabled = makeLabel(this, QStringLiteral("JunkMissingRow"), {}, {400, 340, 290, 60}, arial(11, true));
    m_disabled->setWordWrap(true);
}

JunkSettings* JunkPage::settings() const
{
    // Null until the session has this kind's junk ready.
    if (m_kind == Kind::Individual)
        return m_session.junkReady() ? &m_session.junk() : nullptr;
    return m_session.teamReady() ? &m_session.teamJunk() : nullptr;
}

int JunkPage::firstRound() const
{
    // The event page counts rounds from its game's start round; the individual page, or an event
    // page without a game, starts at 1.
    if (m_kind == Kind::Event)
        if (const CatalogueGame* game = m_session.game())
            return game->startRound;
    return 1;
}

int JunkPage::chosenRound() const
{
    // With no current item (index -1) the first round is taken.
    return firstRound() + std::max(m_rounds->currentIndex(), 0);
}

void JunkPage::setupPage(bool calculateNow)
{
    int rounds = m_session.setup().rounds;
    if (m_kind == Kind::Event) {
        const CatalogueGame* game = m_session.game();
        // The event's rounds are cut to those the tournament has from the game's start round on:
        // start round 4, a 4-round game and 5 tournament rounds give 2.
        rounds = game ? std::min(game->rounds, m_session.setup().rounds - game->startRound + 1) : 0;
        if (game)
            m_event->setCurrentIndex(m_session.gameIndex());
    }
    // Taken before clear(), which resets the current index.
    const int keep = m_rounds->currentIndex();
    m_rounds->clear();
    m_rounds->addItems(junkRoundItems(firstRound(), rounds));
    // The page opens on the last scored round; the individual page then keeps the round chosen.
    const int lastScored = rounds > 0 ? m_session.lastScoredRound(firstRound(), firstRound() + rounds - 1) - firstRound()
                                      : 0;
    m_rounds->setCurrentIndex(m_kind == Kind::Individual && keep >= 0 && keep < m_rounds->count() ? keep
                                                                                                : lastScored);
    for (int r = 1; r <= 6; ++r)
        m_purseLines[std::size_t(r - 1)]->setVisible(r >= firstRound() && r < firstRound() + rounds);
    const bool ready = settings() != nullptr;
    // Every direct child except the message label and the game combo follows readiness, so the
    // team page can still switch games while it is not ready. The purse lines sit inside the purse
    // panel and go with it.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != m_disabled && child != m_event)
            child->setEnabled(ready);
    m_disabled->setText(ready ? QString()
                              : m_kind == Kind::Individual ? m_session.junkProblem() : m_session.teamProblem());
    showPurses();
    if (ready)
        loadGrid(calculateNow);
}

void JunkPage::showGame(int index)
{
    if (m_kind == Kind::Event)
        m_event->setCurrentIndex(index);
}

void JunkPage::showPurses()
{
    const JunkSettings* s = settings();
    if (!s)
        return;
    m_gross->setChecked(s->purse == JunkPurse::GrossSkins);
    if (m_net)
        m_net->setChecked(s->purse == JunkPurse::NetSkins);
    m_pursePanel->setVisible(junkPursePanelShown(s->purse));
    for (std::size_t r = 0; r < 6; ++r) {
        m_purses[r]->setText(QString::number(s->purses[r]));
        m_counts[r]->setText(QString::number(s->counts[r]));
    }
}

void JunkPage::purseClicked(JunkPurse box, bool ticked)
{
    JunkSettings* s = settings();
    if (!s)
        return;
    s->purse = junkPurseAfterClick(s->purse, box, ticked);
    showPurses();
    // The recalculation runs only while the ResultsReady switch is on; otherwise only the boxes
    // and the panel change.
    if (m_context.switches().ResultsReady)
        calculate(); // one recalculation per click
}

void JunkPage::calculate()
{
    QString error;
    // A failed post shows its reason, but the grid is still reloaded with money.
    if (!m_session.post(&error))
        m_context.showError(QStringLiteral("The junk could not be saved: ") + error);
    loadGrid(true);
}

void JunkPage::loadGrid(bool withMoney)
{
    // Nothing loads while the kind is not ready or the game has no rounds.
    if (!settings() || m_rounds->count() == 0)
        return;
    QString error;
    const int round = chosenRound();
    // The result replaces m_shown, so a failed read leaves it empty and step does nothing until a
    // later load succeeds.
    m_shown = m_kind == Kind::Individual ? m_session.playerJunk(round, spanTees(), withMoney, &error)
                                         : m_session.teamJunkGrid(round, spanTees(), withMoney, &error);
    if (!m_shown) {
        // A failure without a reason shows no message.
        if (!error.isEmpty())
            m_context.showError(QStringLiteral("The junk of round %1 could not be read: %2").arg(round).arg(error));
        return;
    }
    // The selected row is remembered before the rows are rebuilt; it is selected again if the new
    // grid still has it, else the first row.
    const int selected = m_grid->currentRow();
    m_grid->setRowCount(0);
    for (std::size_t i = 0; i < m_shown->lines.size(); ++i) {
        const JunkLine& line = m_shown->lines[i];
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        m_grid->setItem(row, 0, new QTableWidgetItem(line.name));
        auto* junk = new QTableWidgetItem(line.junk ? QString::number(*line.junk) : QString());
        junk->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(row, 1, junk);
        // Money is looked up by line index; an empty result shows a blank cell.
        const auto money = m_shown->money(i);
        auto* dollars = new QTableWidgetItem(money ? CentsToStr(*money) : QString());
        dollars->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(row, 2, dollars);
    }
    if (m_grid->rowCount() > 0)
        m_grid->selectRow(selected >= 0 && selected < m_grid->rowCount() ? selected : 0);
    // Refreshed after every load, so the per-round counts keep up with the steps.
    showPurses();
}

void JunkPage::step(int delta)
{
    const int row = m_grid->currentRow();
    if (!m_shown || row < 0 || row >= static_cast<int>(m_shown->lines.size()))
        return;
    // A line's key, not its row, names the player or team, because a reload may reorder lines.
    const int key = m_shown->lines[std::size_t(row)].key;
    QString error;
    const bool changed = m_kind == Kind::Individual ? m_session.stepPlayerJunk(m_shown->round, key, delta, &error)
                                                    : m_session.stepTeamJunk(m_shown->round, key, delta, &error);
    // A write error is shown even when the step went through; the grid reloads only when the count
    // changed.
    if (!error.isEmpty())
        m_context.showError(QStringLiteral("The junk could not be written: ") + error);
    if (changed)
        loadGrid(true);
    // After the reload, the stepped line is selected again by its key, wherever it now sits.
    for (int r = 0; r < m_grid->rowCount(); ++r)
        if (m_shown && m_shown->lines[std::size_t(r)].key == key)
            m_grid->selectRow(r);
}

} // namespace pinvale::results

#include "moc_JunkPage.cpp"
