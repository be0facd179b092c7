/*
 * Builds the league set-up screen and keeps its widgets in step with a LeagueSession. Most
 * handlers pass the operator's choice to the session and then redraw from the session's settings,
 * not from the widget that changed. showSettings copies the whole league into the boxes with their
 * signals blocked. It then calls showRoundBoxes, showStructureState and showRosterButtons to
 * redraw the parts that depend on those settings. The roster grid and the member list show the
 * session's roster and members models, and the roster buttons are enabled from the current cells
 * of both. Storing, choosing another league and handing over can be refused by the session;
 * afterRefusedStore then redraws only when the session says its settings were replaced.
 */
#include "setup/league/TNLeagFrm.h"

#include "core/shell/HoverFilter.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "members/membership/MemberRules.h"
#include "setup/league/RosterGridView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>

namespace pinvale {
namespace {

// Text shown by the Information button through the screen context's inform call.
const QString kInformation = QStringLiteral(
    "Leagues are made up of 1,2,4 or 8 divisions. Divisions greater than 2 are divided into 2 conferences. By "
    "choosing divisional(DD), inter-conference(XX) or inner-conference(CC) matches per round, the field can be spread "
    "assuring no re-matches. There can be one less divisional match than teams per division before re-matches "
    "occurs. Inter-conference matches can equal the number of teams per division times the number of divisions per "
    "conference before re-matches occur. And inner-conference matches outside of a division yet inside a conference "
    "can equal the teams per division times the number of other divisions in that conference before re-matches "
    "occur. Generate season long schedule by creating first tournament of the league then click Tee Box/League "
    "Schedule.");

// Each item carries its number as item data, so showSettings can find the item with
// findData(settings.divs) or findData(settings.tpd).
template <std::size_t N> void fillChoices(QComboBox* box, const std::array<int, N>& choices)
{
    for (const int choice : choices)
        box->addItem(QString::number(choice), choice);
}

void setSpin(QSpinBox* spin, int value)
{
    // Blocks valueChanged, so showing a stored value does not run the handler that would write it
    // back into the session or redraw the screen.
    const QSignalBlocker quiet(spin);
    spin->setValue(value);
}

} // namespace

TNLeagFrm::TNLeagFrm(ScreenContext& context, QWidget* parent) : AreaScreen(context, parent), m_session(context)
{
    setObjectName(QStringLiteral("NLeagFrm"));
    setWindowTitle(QStringLiteral("Leagues"));
    setFont(arial(13));
    // The two switches are taken and then reset, so they apply only to this opening of the screen.
    // A later opening that does not come from Members starts without them.
    RunSwitches& switches = context.switches();
    m_enteredFromMembers = switches.LeaguesFromMembers;
    m_closeMembership = std::move(switches.closeMembership);
    switches.LeaguesFromMembers = false;
    switches.closeMembership = nullptr;

    // All widgets must exist before the session is opened and shown, because showSettings and its
    // helpers touch every box, panel and button.
    buildHeader();
    buildStructure();
    buildRounds();
    buildFormula();
    buildRoster();
    attachResizer();

    m_session.open();
    showSettings();
    showNameBox();
    // Column 0 holds the division labels, so {0, 1} is the first player cell of the first team.
    setCurrentCell({0, 1});
}

void TNLeagFrm::buildHeader()
{
    m_leagueButton = withHover(makeButton(this, QStringLiteral("Button1"), QStringLiteral("League"),
                                          {10, 8, 84, 32}, arial(14, true)));
    // The name edit and the league combo share one rectangle, and only one of them is visible at a
    // time. showNameBox shows the edit, and Button1Click shows the combo after a successful store.
    m_nameBox = makeEdit(this, QStringLiteral("LB_LEAG"), kLeagueNameLength, {100, 8, 260, 32}, arial(16, true));
    m_leagueBox = new QComboBox(this);
    m_leagueBox->setObjectName(QStringLiteral("LeagueBox"));
    m_leagueBox->setGeometry(100, 8, 260, 32);
    m_leagueBox->setFont(arial(16, true));
    m_openLeague = makeCheckBox(this, QStringLiteral("OpenLeag"), QStringLiteral("Open League"), {376, 12, 140, 24},
                                arial(14, true));
    auto* info = withHover(makeButton(this, QStringLiteral("LBInfoBtn"), QStringLiteral("Information"),
                                      {540, 8, 116, 32}, arial(14)));
    auto* clear = withHover(
        makeButton(this, QStringLiteral("ClrBut"), QStringLiteral("Clear Options"), {662, 8, 116, 32}, arial(14)));
    auto* tournaments = withHover(
        makeButton(this, QStringLiteral("Button2"), QStringLiteral("Tournaments"), {784, 8, 116, 32}, arial(14)));
    auto* back =
        withHover(makeButton(this, QStringLiteral("BitBtn5"), QStringLiteral("Back"), {906, 8, 106, 32}, arial(14)));

    m_clearMenu = new QMenu(this);
    m_clearMenu->setObjectName(QStringLiteral("ClearMenu"));
    m_clearMenu->addAction(QStringLiteral("Clear All Players from League"), this, [this] { BitBtn3Click(); });
    m_clearMenu->addAction(QStringLiteral("Clear Posted League Season Scores"), this,
                           [this] { m_session.clearSeasonScores(); });
    m_clearMenu->addAction(QStringLiteral("Clear League Handicap Scores"), this,
                           [this] { m_session.clearHandicapScores(); });
    m_tournamentMenu = new QMenu(this);
    m_tournamentMenu->setObjectName(QStringLiteral("TournamentMenu"));
    m_tournamentMenu->addAction(QStringLiteral("Create new Tournament for this League"), this,
                                &TNLeagFrm::createTournament);
    m_tournamentMenu->addAction(QStringLiteral("Return to Tournament Screen"), this, &TNLeagFrm::returnToTournaments);

    connect(m_leagueButton, &QPushButton::clicked, this, &TNLeagFrm::Button1Click);
    // Renaming writes into the session first, then copies the session's name for the current
    // league into the combo. This keeps the combo's text the same as what the session holds.
    connect(m_nameBox, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_session.rename(text);
        m_leagueBox->setItemText(m_session.leagueIndex(), m_session.leagueNames().value(m_session.leagueIndex()));
    });
    // activated fires only on the operator's choice, not on setCurrentIndex. When the session
    // refuses to switch leagues, the screen stays on the current league. In both cases the name
    // edit replaces the combo.
    connect(m_leagueBox, &QComboBox::activated, this, [this](int index) {
        if (m_session.chooseLeague(index)) {
            showSettings();
            setCurrentCell({0, 1});
        } else {
            afterRefusedStore();
        }
        showNameBox();
    });
    // The box shows whatever the session returns, not the click itself, so a refused change is
    // undone on screen.
    connect(m_openLeague, &QCheckBox::clicked, this, [this](bool ticked) {
        m_openLeague->setChecked(m_session.setOpenLeague(ticked));
        showSettings();
    });
    connect(info, &QPushButton::clicked, this, &TNLeagFrm::LBInfoBtnClick);
    connect(clear, &QPushButton::clicked, this,
            [this, clear] { m_clearMenu->popup(clear->mapToGlobal(QPoint(0, clear->height()))); });
    connect(tournaments, &QPushButton::clicked, this, [this, tournaments] {
        m_tournamentMenu->popup(tournaments->mapToGlobal(QPoint(0, tournaments->height())));
    });
    connect(back, &QPushButton::clicked, this, &TNLeagFrm::BitBtn5Click);
}

void TNLeagFrm::buildStructure()
{
    m_structurePanel = new QWidget(this);
    m_structurePanel->setObjectName(QStringLiteral("StructurePanel"));
    m_structurePanel->setGeometry(10, 46, 240, 164);
    QWidget* panel = m_structurePanel;
    // The controls sit on one panel so that showStructureState can hide them all for an open
    // league.
    m_useDivisions =
        makeCheckBox(panel, QStringLiteral("LeagDivs"), QStringLiteral("Use Divisions"), {0, 2, 200, 24}, arial(13, true));
    m_divisionsLabel = makeLabel(panel, {}, QStringLiteral("Number of divisions"), {0, 30, 160, 24});
    m_divisions = new QComboBox(panel);
    m_divisions->setObjectName(QStringLiteral("ComboBox1"));
    m_divisions->setGeometry(166, 30, 64, 24);
    fillChoices(m_divisions, kDivisionChoices);
    m_teamsPerDivisionLabel = makeLabel(panel, {}, QStringLiteral("Teams per division"), {0, 60, 160, 24});
    m_teamsPerDivision = new QComboBox(panel);
    m_teamsPerDivision->setObjectName(QStringLiteral("ComboBox2"));
    m_teamsPerDivision->setGeometry(166, 60, 64, 24);
    fillChoices(m_teamsPerDivision, kTeamsPerDivisionChoices);
    // Number of teams shares its place with Number of divisions; showStructureState shows one pair
    // or the other, depending on Use Divisions.
    m_numTeamsLabel = makeLabel(panel, {}, QStringLiteral("Number of teams"), {0, 30, 160, 24});
    m_numTeams = makeArrowSpin(panel, QStringLiteral("SpinNumTeams"), 6, 80, 2, {166, 30, 64, 24});
    makeLabel(panel, {}, QStringLiteral("Players per team"), {0, 100, 160, 24});
    m_playersPerTeam = makeArrowSpin(panel, QStringLiteral("Spin2"), 1, 4, 1, {166, 100, 64, 24});
    makeLabel(panel, {}, QStringLiteral("Number of rounds"), {0, 130, 160, 24});
    m_rounds = makeArrowSpin(panel, QStringLiteral("Spin1"), 6, kLeagueRoundCount, 1, {166, 130, 64, 24});

    connect(m_useDivisions, &QCheckBox::clicked, this, [this](bool on) {
        m_session.setUseDivisions(on);
        showSettings();
    });
    connect(m_divisions, &QComboBox::activated, this, [this](int index) {
        m_session.changeDivisions(m_divisions->itemData(index).toInt());
        showSettings();
    });
    connect(m_teamsPerDivision, &QComboBox::activated, this, [this](int index) {
        m_session.changeTeamsPerDivision(m_teamsPerDivision->itemData(index).toInt());
        showSettings();
    });
    // Changes are ignored while showSettings is filling the boxes, so the session receives only
    // the operator's changes.
    connect(m_playersPerTeam, &QSpinBox::valueChanged, this, [this](int ppt) {
        if (m_showing)
            return;
        m_session.changePlayersPerTeam(ppt);
        showSettings();
    });
    connect(m_numTeams, &QSpinBox::valueChanged, this, [this](int teams) {
        if (m_showing)
            return;
        m_session.changeNumberOfTeams(teams);
        showSettings();
    });
    // The round count is written straight into the settings. Only the round boxes depend on it, so
    // only they are redrawn.
    connect(m_rounds, &QSpinBox::valueChanged, this, [this](int rounds) {
        m_session.settings().rnds = rounds;
        showRoundBoxes();
    });
}

void TNLeagFrm::buildRounds()
{
    m_roundsGroup = new QGroupBox(QStringLiteral("Rounds"), this);
    m_roundsGroup->setObjectName(QStringLiteral("RoundsGroup"));
    m_roundsGroup->setGeometry(258, 46, 560, 164);
    m_roundsGroup->setFont(arial(13, true));
    for (int round = 1; round <= kLeagueRoundCount; ++round) {
        // Eight boxes per row, 68 px apart, with rows 46 px apart. For example, round 10 gives x =
        // 10 + 1 × 68 = 78 and y = 20 + 1 × 46 = 66, the second box of the second row.
        const int x = 10 + (round - 1) % 8 * 68;
        const int y = 20 + (round - 1) / 8 * 46;
        m_roundLabels[round - 1] = makeLabel(m_roundsGroup, {}, QString::number(round), {x, y, 60, 16}, arial(11),
                                             Qt::AlignCenter);
        auto* box = new QComboBox(m_roundsGroup);
        // The design's own names of the round boxes.
        const QString name = round == 1 ? QStringLiteral("bOX1")
                             : round <= 3 ? QStringLiteral("Box%1").arg(round)
                                          : QStringLiteral("box%1").arg(round);
        box->setObjectName(name);
        box->setGeometry(x, y + 16, 60, 24);
        box->setFont(arial(12));
        m_roundBoxes[round - 1] = box;
        // The item index is cast straight to RoundType, so the order of the items from
        // roundTypeItems must match the enum's order. showRoundBoxes relies on the same match in
        // the other direction.
        connect(box, &QComboBox::activated, this, [this, round](int item) {
            m_session.setRoundType(round, static_cast<RoundType>(item));
            showRoundBoxes();
        });
    }
    m_legend = makeLabel(this, QStringLiteral("Legend"), {}, {826, 46, 186, 72}, arial(11));
    m_legend->setWordWrap(true);
    m_legend->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TNLeagFrm::buildFormula()
{
    auto* group = new QGroupBox(QStringLiteral("Hdcp Formula"), this);
    group->setObjectName(QStringLiteral("FormulaGroup"));
    group->setGeometry(826, 120, 186, 90);
    group->setFont(arial(13, true));
    // Each entry gives the member to fill, the object name, the caption and the spin range. The
    // loop stacks the three rows 22 px apart.
    const std::tuple<QSpinBox**, const char*, const char*, int, int> spins[] = {
        {&m_keepLast, "Spinlast", "Last", 1, 20},
        {&m_hiThrow, "SpinHi", "Highs removed", 0, 10},
        {&m_loThrow, "SpinLo", "Lows removed", 0, 10}};
    int y = 20;
    for (const auto& [spin, name, caption, minimum, maximum] : spins) {
        makeLabel(group, {}, QString::fromLatin1(caption), {8, y, 110, 20}, arial(12));
        *spin = makeSpinBox(group, QString::fromLatin1(name), minimum, maximum, 1, {120, y, 56, 20}, arial(12));
        y += 22;
    }
    // Any one spin change copies all three values, so the settings always hold the whole formula
    // as shown.
    const auto formulaChanged = [this] {
        LeagueSettings& settings = m_session.settings();
        settings.keepLast = m_keepLast->value();
        settings.hiThrow = m_hiThrow->value();
        settings.loThrow = m_loThrow->value();
    };
    for (QSpinBox* spin : {m_keepLast, m_hiThrow, m_loThrow})
        connect(spin, &QSpinBox::valueChanged, this, formulaChanged);
}

void TNLeagFrm::buildRoster()
{
    m_rosterPanel = new QWidget(this);
    m_rosterPanel->setObjectName(QStringLiteral("RosterPanel"));
    m_rosterPanel->setGeometry(10, 216, 1002, 438);
    paintPanel(m_rosterPanel);
    QWidget* panel = m_rosterPanel;

    m_grid = new RosterGridView(panel);
    m_grid->setObjectName(QStringLiteral("SG1"));
    m_grid->setGeometry(8, 8, 640, 422);
    // The grid is a view of the session's roster model. Every roster change goes through the
    // session, and the grid only redraws.
    m_grid->setModel(&m_session.roster());
    m_grid->horizontalHeader()->setVisible(false);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setFont(arial(13));
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->setColumnWidth(0, 52);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { showRosterButtons(); });
    // A drop with no target cell leaves the player where they were, and the cursor returns to the
    // dragged cell. Otherwise the cursor goes to the cell the session's move returns.
    connect(m_grid, &RosterGridView::dropped, this,
            [this](const GridCell& from, const std::optional<GridCell>& to) {
                setCurrentCell(to ? m_session.movePlayer(from, *to) : from);
            });
    // After each reset the roster's number of player columns may differ, so the column widths are
    // worked out again.
    connect(&m_session.roster(), &QAbstractItemModel::modelReset, this, [this] { fitGridColumns(); });

    // Each entry gives the button to fill, the object name, the caption above the button and the
    // glyph on it. The captions' leading spaces centre their two lines against each other.
    const std::tuple<QPushButton**, const char*, const char*, const char*> commands[] = {
        {&m_add, "BitBtn1", "Add", "\u25C4"},
        {&m_remove, "BitBtn2", "Remove", "\u25BA"},
        {&m_removeTeam, "BitBtn4", "Remove\n  Team", "\u25BA\u25BA"},
        {&m_removeAll, "BitBtn3", "Remove\n    All", "\u2716"},
        {&m_moveLeft, "MoveLeftBtn", " Move\n Player", "\u21E6"}};
    int y = 8;
    // Each command takes 84 px: a 36 px caption with its button 38 px below it.
    for (const auto& [button, name, caption, glyph] : commands) {
        makeLabel(panel, {}, QString::fromUtf8(caption), {656, y, 80, 36}, arial(12, true), Qt::AlignCenter);
        *button = withHover(makeButton(panel, QString::fromLatin1(name), QString::fromUtf8(glyph),
                                       {666, y + 38, 60, 30}, arial(15, true)));
        y += 84;
    }
    connect(m_add, &QPushButton::clicked, this, &TNLeagFrm::BitBtn1Click);
    connect(m_remove, &QPushButton::clicked, this, &TNLeagFrm::BitBtn2Click);
    connect(m_removeTeam, &QPushButton::clicked, this, &TNLeagFrm::BitBtn4Click);
    connect(m_removeAll, &QPushButton::clicked, this, &TNLeagFrm::BitBtn3Click);
    connect(m_moveLeft, &QPushButton::clicked, this, &TNLeagFrm::MoveLeftBtnClick);

    m_memberGrid = new QTableView(panel);
    m_memberGrid->setObjectName(QStringLiteral("DBGrid1"));
    m_memberGrid->setGeometry(744, 8, 250, 318);
    m_memberGrid->setModel(&m_session.members());
    m_memberGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_memberGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_memberGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_memberGrid->verticalHeader()->setVisible(false);
    m_memberGrid->verticalHeader()->setDefaultSectionSize(22);
    m_memberGrid->setColumnWidth(0, 170);
    m_memberGrid->setColumnWidth(1, 50);
    connect(m_memberGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { showRosterButtons(); });
    // When the member list is reloaded, for example after an add or a change of gender, Add may
    // gain or lose its only possible member, so the buttons are checked again.
    connect(&m_session.members(), &QAbstractItemModel::modelReset, this, [this] { showRosterButtons(); });

    auto* list = new QGroupBox(QStringLiteral("List"), panel);
    list->setObjectName(QStringLiteral("ListGroup"));
    list->setGeometry(744, 330, 250, 50);
    auto* genders = new QButtonGroup(list);
    const std::tuple<QRadioButton**, const char*, const char*, MemberGender> choices[] = {
        {&m_men, "MenRB", "Men", MemberGender::Men},
        {&m_women, "WomenRB", "Women", MemberGender::Women},
        {&m_both, "BothRB", "Both", MemberGender::Both}};
    int x = 8;
    for (const auto& [radio, name, text, gender] : choices) {
        *radio = new QRadioButton(QString::fromLatin1(text), list);
        (*radio)->setObjectName(QString::fromLatin1(name));
        (*radio)->setGeometry(x, 22, 80, 22);
        genders->addButton(*radio);
        // The gender is captured by value per button, because the structured binding cannot be
        // captured directly by the lambda.
        connect(*radio, &QRadioButton::clicked, this, [this, gender = gender] { m_session.setGender(gender); });
        x += 80;
    }
    // setChecked does not emit clicked, so no setGender call is made here.
    m_both->setChecked(true);

    m_search = makeEdit(panel, QStringLiteral("SearchEdit"), 66, {744, 390, 250, 28});
    m_search->setPlaceholderText(QStringLiteral("Name"));
    m_search->installEventFilter(this);
    // As the operator types, the first row that firstNameWithPrefix finds for the text becomes the
    // current member. When it finds none, the selection stays where it was.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (const std::optional<int> row = firstNameWithPrefix(m_session.members().names(), typed))
            selectMember(*row);
    });
    // Enter completes the search box with the current member's full name. A list with no current
    // row leaves the text as typed.
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        const int row = m_memberGrid->currentIndex().row();
        if (row >= 0)
            m_search->setText(m_session.members().nameAt(row));
    });
}

bool TNLeagFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the search box empties it, so each search starts from a blank prefix. The event
    // still goes on to the base filter.
    if (watched == m_search && event->type() == QEvent::FocusIn)
        m_search->clear();
    return AreaScreen::eventFilter(watched, event);
}

void TNLeagFrm::showSettings()
{
    // Set for the whole copy, so the players and teams handlers ignore any change they see while
    // the boxes are filled.
    m_showing = true;
    const LeagueSettings& settings = m_session.settings();
    m_nameBox->setText(settings.name);
    {
        // The league list is rebuilt from the session each time, so names changed through rename
        // or a new league appear. The blocker keeps the rebuild from reaching the activated
        // handler.
        const QSignalBlocker quiet(m_leagueBox);
        m_leagueBox->clear();
        m_leagueBox->addItems(m_session.leagueNames());
        m_leagueBox->setCurrentIndex(m_session.leagueIndex());
    }
    m_openLeague->setChecked(settings.openLeague);
    m_useDivisions->setChecked(settings.useDivisions);
    // setCurrentIndex does not emit activated, so the structure combos need no blocker. A value
    // missing from the choices makes findData return -1, and the combo then shows no item.
    m_divisions->setCurrentIndex(m_divisions->findData(settings.divs));
    m_teamsPerDivision->setCurrentIndex(m_teamsPerDivision->findData(settings.tpd));
    setSpin(m_numTeams, settings.numTeams);
    setSpin(m_playersPerTeam, settings.ppt);
    setSpin(m_rounds, settings.rnds);
    setSpin(m_keepLast, settings.keepLast);
    setSpin(m_hiThrow, settings.hiThrow);
    setSpin(m_loThrow, settings.loThrow);
    // Cleared before the redraw helpers, which do not change the spins and so need no guard.
    m_showing = false;
    showRoundBoxes();
    showStructureState();
    showRosterButtons();
}

void TNLeagFrm::showRoundBoxes()
{
    const LeagueSettings& settings = m_session.settings();
    // The list of round types depends on the number of divisions, and each box is refilled only
    // when its item count changes. Otherwise its items are kept and only the current item is set.
    const QStringList items = roundTypeItems(settings.divs);
    const int shown = shownRoundBoxes(settings.rnds);
    for (int round = 1; round <= kLeagueRoundCount; ++round) {
        QComboBox* box = m_roundBoxes[round - 1];
        const QSignalBlocker quiet(box);
        if (box->count() != items.size()) {
            box->clear();
            box->addItems(items);
        }
        box->setCurrentIndex(static_cast<int>(settings.roundTypes[round - 1]));
        // Boxes and labels past shownRoundBoxes(rnds) are hidden but still hold their types.
        box->setVisible(round <= shown);
        m_roundLabels[round - 1]->setVisible(round <= shown);
    }
    m_legend->setText(roundTypeLegend(settings.divs).join(u'\n'));
}

void TNLeagFrm::showStructureState()
{
    const LeagueSettings& settings = m_session.settings();
    const bool open = settings.openLeague;
    const bool divisions = settings.useDivisions;
    // An open league has no structure and no roster. Round types are shown only for a league with
    // divisions.
    m_structurePanel->setVisible(!open);
    m_rosterPanel->setVisible(!open);
    m_roundsGroup->setVisible(!open && divisions);
    m_legend->setVisible(!open && divisions);
    for (QWidget* control : std::initializer_list<QWidget*>{m_divisionsLabel, m_divisions, m_teamsPerDivisionLabel,
                                                             m_teamsPerDivision})
        control->setVisible(divisions);
    m_numTeamsLabel->setVisible(!divisions);
    m_numTeams->setVisible(!divisions);
    // Once the session reports the structure locked, teams per division and players per team can
    // no longer change. The number of divisions stays open in every case.
    const bool locked = m_session.structureLocked();
    m_divisions->setEnabled(true);
    m_teamsPerDivision->setEnabled(!locked);
    m_playersPerTeam->setEnabled(!locked);
}

void TNLeagFrm::showRosterButtons()
{
    // Add needs an empty current cell and at least one member left in the list. Remove needs a
    // filled cell. Remove Team needs only a current row, so it works from the label column too.
    // Move Player needs a filled cell right of column 1, the leftmost player column.
    const auto cell = m_grid->currentCell();
    const bool filled = cell && m_session.roster().filled(*cell);
    m_add->setEnabled(cell && !filled && m_session.members().rowCount() > 0);
    m_remove->setEnabled(filled);
    m_removeTeam->setEnabled(m_grid->currentIndex().isValid());
    m_moveLeft->setEnabled(filled && cell->column >= 2);
}

void TNLeagFrm::fitGridColumns()
{
    // For example, a 640 px viewport with 5 player columns gives a 45 px label column and 111 px
    // player columns: (640 − 45) / 5 − 8.
    const ColumnWidths widths = columnWidths(m_grid->viewport()->width(), m_session.roster().shape().playerColumns());
    m_grid->setColumnWidth(0, widths.label);
    for (int column = 1; column < m_session.roster().columnCount(); ++column)
        m_grid->setColumnWidth(column, widths.player);
}

void TNLeagFrm::resizeEvent(QResizeEvent* event)
{
    AreaScreen::resizeEvent(event);
    // Resize events can arrive before buildRoster has made the grid, and the widths are only
    // fitted once it exists.
    if (m_grid)
        fitGridColumns();
}

void TNLeagFrm::setCurrentCell(const GridCell& cell)
{
    // A cell past the roster's last row is not made current, but the buttons are still refreshed
    // for whatever cell is current.
    if (cell.row < m_session.roster().rowCount())
        m_grid->setCurrentCell(cell);
    showRosterButtons();
}

void TNLeagFrm::selectMember(int row)
{
    // A row out of range, such as the -1 that memberRowAfterAdd returns for an empty list, leaves
    // the member selection as it was.
    if (row >= 0 && row < m_session.members().rowCount())
        m_memberGrid->setCurrentIndex(m_session.members().index(row, 0));
    showRosterButtons();
}

void TNLeagFrm::showNameBox()
{
    m_leagueBox->hide();
    m_nameBox->show();
    m_leagueButton->setEnabled(true);
}

void TNLeagFrm::afterRefusedStore()
{
    if (m_session.settingsReplaced())
        showSettings();
}

void TNLeagFrm::Button1Click()
{
    // The league is stored before the combo is offered, so switching never loses the edits to the
    // shown league. After a refusal the name edit stays up.
    if (!m_session.store())
        return afterRefusedStore();
    m_nameBox->hide();
    m_leagueBox->show();
    m_leagueBox->setFocus();
}

void TNLeagFrm::BitBtn1Click()
{
    const auto cell = m_grid->currentCell();
    if (!cell)
        return;
    // The session decides both the cell that is filled and where the cursor goes next. The member
    // row is the current row of the list, or -1 when none is current.
    const GridCell next = m_session.addMember(*cell, m_memberGrid->currentIndex().row());
    // Adding or removing players can change whether the structure is locked, so the structure
    // controls are redrawn after each roster change.
    showStructureState();
    selectMember(m_session.memberRowAfterAdd());
    setCurrentCell(next);
    // Add turns itself off while the cell it filled is current, which hands the focus on to the next button (Remove
    // Team), where a Space meant as another Add would remove a team: the focus goes back to the roster.
    m_grid->setFocus(Qt::OtherFocusReason);
}

void TNLeagFrm::BitBtn2Click()
{
    if (const auto cell = m_grid->currentCell()) {
        // The session returns the cell for the cursor after the removal.
        const GridCell next = m_session.removePlayer(*cell);
        showStructureState();
        setCurrentCell(next);
    }
}

void TNLeagFrm::BitBtn4Click()
{
    // The row comes from the current index, so a label cell in column 0 also selects its team.
    const int row = m_grid->currentIndex().row();
    if (row < 0)
        return;
    const GridCell next = m_session.removeTeam(row);
    showStructureState();
    setCurrentCell(next);
}

void TNLeagFrm::BitBtn3Click()
{
    m_session.clearAllPlayers();
    showStructureState();
    // With no players left, the cursor returns to the first player cell.
    setCurrentCell({0, 1});
}

void TNLeagFrm::MoveLeftBtnClick()
{
    const auto cell = m_grid->currentCell();
    // Column 1 is the leftmost player column, so only players in column 2 or later can move left.
    // The cursor follows the cell that movePlayer returns.
    if (cell && cell->column >= 2)
        setCurrentCell(m_session.movePlayer(*cell, {cell->row, cell->column - 1}));
}

void TNLeagFrm::LBInfoBtnClick()
{
    context().inform(kInformation);
}

void TNLeagFrm::BitBtn5Click()
{
    // Back closes the screen only after a successful store, so a refused store keeps the operator
    // on the screen.
    if (!m_session.store())
        return afterRefusedStore();
    close();
}

void TNLeagFrm::createTournament()
{
    handOver(true);
}

void TNLeagFrm::returnToTournaments()
{
    handOver(false);
}

void TNLeagFrm::handOver(bool createTournament)
{
    // After a refused hand-over the screen stays open. Otherwise it closes itself first, then
    // closes Membership when it was opened from there, then asks the shell to open Tournaments, if
    // a handler is set.
    if (!m_session.handOver(createTournament))
        return afterRefusedStore();
    close();
    if (m_enteredFromMembers && m_closeMembership)
        m_closeMembership();
    if (context().onOpenArea)
        context().onOpenArea(Area::Tournaments);
}

void TNLeagFrm::closeEvent(QCloseEvent* event)
{
    // Runs on every close, from Back, a hand-over or the window frame, so the session is always
    // closed before the screen goes.
    m_session.close();
    event->accept();
}

} // namespace pinvale

#include "moc_TNLeagFrm.cpp"
