/*
 * Builds the score entry screen and carries the user's actions to a ScoreEntrySession, which holds
 * the cards, rows, options and database work; the screen only shows what the session holds and
 * puts it back when the session refuses a change. Each action first runs startAction, which marks
 * a new command and reopens a lost connection. m_settingUp stops the toggled and tab handlers from
 * reacting while the code itself sets the controls, and m_opened stays false unless the session
 * opened, so the handlers do nothing on a screen with nothing to score. Messages and questions go
 * through m_typedAhead's aroundMessage, which returns the keys to the entry afterwards. Closing
 * the screen leaves the card, saves the highlight switches and commits.
 */
#include "scoring/entry/TScorefrm.h"

#include "core/database/RowModel.h"
#include "core/database/TDM.h"
#include "core/shell/HoverFilter.h"
#include "core/shell/ScreenContext.h"
#include "core/shell/TournamentScreens.h"
#include "core/util/FittedCaption.h"
#include "core/util/BusyIndicator.h"
#include "core/util/DesignFonts.h"
#include "core/util/GridFitting.h"
#include "core/util/OwnerTab.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/Prompt.h"
#include "core/util/ScreenPalette.h"
#include "core/util/TypedCaption.h"
#include "scoring/entry/EntryGrid.h"
#include "scoring/entry/KeysTypedAhead.h"
#include "scoring/entry/PhonePanel.h"
#include "scoring/entry/ScoreGridDelegate.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTableView>

namespace pinvale::scoring {
namespace {

// The five hit types in the order used everywhere on the screen: the run switches, the
// HighlightOptions flags and the ScoreCounts fields all follow eagle, birdie, par, bogey, double.
// Each caption is padded with dots to seven characters and is shown in a monospaced font, so the
// counts added to them line up.
constexpr std::array<const char*, 5> kTypeCaptions{"Eagle-.", "Birdie.", "Par....", "Bogey..", "Dble+.."};
// Object names of the five type boxes, in the same order as kTypeCaptions.
constexpr std::array<const char*, 5> kTypeBoxNames{"EagleBox", "BirdieBox", "ParBox", "BogeyBox", "DoubleBox"};

// The round tabs, drawn by the program's tab painter.
class RoundTabBar : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    // Replaces QTabBar's own painting entirely: DrawOwnerTab draws every tab in its rectangle and
    // is told which one is current.
    void paintEvent(QPaintEvent*) override
    {
        // The painter covers the whole bar, so any area outside the tab rectangles stays unpainted
        // by this loop.
        QPainter painter(this);
        for (int i = 0; i < count(); ++i)
            DrawOwnerTab(painter, *this, i, tabRect(i), i == currentIndex());
    }
};

// An edit of the totals panel: a validator that allows an optional minus sign followed by zero to
// three digits, so "108", "-5" and an empty box are all accepted while "1080" is not, with the
// text centred.
QLineEdit* totalsEdit(QWidget* parent, const QString& name, const QRect& at)
{
    QLineEdit* edit = makeEdit(parent, name, 3, at, arial(16, true));
    // {0,3} lets the box be emptied, which is how a total is removed; the validator is parented to
    // the edit and goes with it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,3}")), edit));
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

} // namespace

// The session must exist before the builders run: buildGrid sets its rows as the grid's model and
// buildSidePanel hands it to the phone panel. Without a current tournament the session still gets
// default TournamentFields, so the screen can be built before it is disabled.
TScorefrm::TScorefrm(ScreenContext& context, int startTab, QWidget* parent)
    : AreaScreen(context, parent), m_typedAhead(std::make_unique<KeysTypedAhead>(*this))
{
    setObjectName(QStringLiteral("Scorefrm"));
    setWindowTitle(QStringLiteral("Score Entry/Review"));
    setWindowCaption(WindowCaption::TournamentAndGame);
    setFont(arial(13));
    setFocusPolicy(Qt::StrongFocus);

    CurrentTournament* tournament = context.currentTournament();
    m_session = std::make_unique<ScoreEntrySession>(context.dm(),
                                                    tournament ? tournament->fields() : TournamentFields{});
    // Questions the session asks on its own are parented to this screen.
    m_session->setQuestionParent(this);
    // The builders run in a fixed order. buildGrid creates m_delegate, which buildSidePanel hands
    // the phone desk to. connectSession needs Phones and Entry, so it runs after all the builders,
    // and the resizer is attached only once every widget exists.
    buildTop();
    buildCoursePanel();
    buildGrid();
    buildSidePanel();
    buildEntryArea();
    buildTotalsPanel();
    attachResizer();
    connectSession();

    QString error;
    // When there is no tournament or the session fails to open, every direct child except Back is
    // disabled. m_opened stays false, so the handlers that check it ignore any signal that still
    // arrives.
    if (!tournament || !m_session->open(startTab, &error)) {
        // Nothing to score: only "Back" stays.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->setEnabled(child == BackBtn);
        // With a tournament the session's own error is shown; without one, the reason is that none
        // is chosen.
        context.showError(tournament ? error : QStringLiteral("Score entry needs a tournament chosen in the editor."));
        return;
    }
    // Set only after a successful open; the tab, totals-only, options and key handlers all test
    // it.
    m_opened = true;
    // Later edits to the tournament's fields reach the session; the lambda checks m_session
    // because the connection lasts as long as this screen.
    if (tournament)
        connect(tournament, &CurrentTournament::changed, this, [this, tournament] {
            if (m_session)
                m_session->setTournament(tournament->fields());
        });

    // The highlight options last for the run.
    const RunSwitches& s = context.switches();
    // The boxes are set from the run switches with the handlers muted. Otherwise a checked type
    // box would uncheck Skins, and each toggle would send the session a partial set of options.
    // optionsChanged is then called once, with every box in place.
    m_settingUp = true;
    HiLiteBox->setChecked(s.SF_HiLi);
    const std::array<bool, 5> types{s.SF_eags, s.SF_birds, s.SF_pars, s.SF_bogs, s.SF_dbogs};
    for (std::size_t i = 0; i < types.size(); ++i)
        TypeBoxes[i]->setChecked(types[i]);
    SkinsBox->setChecked(s.SF_Skins);
    TotalsOnlyBox->setChecked(m_session->totalsOnly());
    m_settingUp = false;
    optionsChanged();
    // setupGame fills the game's controls before showTotalsMode picks between the entry row and
    // the totals panel, because that choice reads the nine-hole state the session gives for the
    // game.
    setupGame();
    showTotalsMode();
    Entry->setFocus();
}

TScorefrm::~TScorefrm() = default;

void TScorefrm::buildTop()
{
    // Back only closes the widget, so leaving the screen always goes through closeEvent and its
    // check of the card.
    BackBtn = withHover(makeButton(this, QStringLiteral("BackBtn"), QStringLiteral("Back"), {4, 4, 80, 28}, arial(14)));
    connect(BackBtn, &QPushButton::clicked, this, &QWidget::close);
    TitleLabel = makeLabel(this, QStringLiteral("TitleLabel"), QString(), {92, 4, 480, 28}, arial(17, true));
    setTextColour(TitleLabel, kNavy);
    // The game button opens GameMenu just below itself; fillGameMenu enables the button only when
    // there is more than one game.
    GameBtn = withHover(makeButton(this, QStringLiteral("GameBtn"), QString(), {580, 4, 210, 28}, arial(14, true)));
    GameMenu = new QMenu(this);
    GameMenu->setObjectName(QStringLiteral("GameMenu"));
    connect(GameBtn, &QPushButton::clicked, this,
            [this] { GameMenu->popup(GameBtn->mapToGlobal(QPoint(0, GameBtn->height()))); });
}

// The course strip above the grid: tee name, par total, rating, slope and a par and stroke-index
// label for each hole.
void TScorefrm::buildCoursePanel()
{
    CoursePanel = new QWidget(this);
    CoursePanel->setObjectName(QStringLiteral("CoursePanel"));
    CoursePanel->setGeometry(4, 36, 786, 58);
    paintPanel(CoursePanel);
    TeeName = makeLabel(CoursePanel, QStringLiteral("TeeName"), QString(), {4, 2, 150, 18}, arial(12, true));
    makeLabel(CoursePanel, {}, QStringLiteral("Par"), {4, 20, 60, 17}, arial(11));
    makeLabel(CoursePanel, {}, QStringLiteral("Hdcp"), {4, 38, 60, 17}, arial(11));
    // The hole labels start at x 0 with no real position; alignCoursePanel places them over the
    // grid's hole columns on every resize.
    for (int h = 1; h <= 18; ++h) {
        ParLabels[h - 1] = makeLabel(CoursePanel, QStringLiteral("Par%1").arg(h), QString(), {0, 20, 25, 17},
                                     arial(11, true), Qt::AlignCenter);
        CapLabels[h - 1] =
            makeLabel(CoursePanel, QStringLiteral("Cap%1").arg(h), QString(), {0, 38, 25, 17}, arial(10), Qt::AlignCenter);
    }
    ParTotal = makeLabel(CoursePanel, QStringLiteral("ParTotal"), QString(), {160, 2, 80, 18}, arial(12, true));
    RatingLabel = makeLabel(CoursePanel, QStringLiteral("RatingLabel"), QString(), {250, 2, 110, 18}, arial(12));
    SlopeLabel = makeLabel(CoursePanel, QStringLiteral("SlopeLabel"), QString(), {370, 2, 90, 18}, arial(12));
    MultipleTees = makeLabel(CoursePanel, QStringLiteral("MultipleTees"), QStringLiteral(" Multiple Tees "),
                             {470, 2, 110, 18}, arial(12, true));
    // Red text, filled from the session's courseProblem in showCoursePanel.
    CourseProblem = makeLabel(CoursePanel, QStringLiteral("CourseProblem"), QString(), {590, 2, 190, 18}, arial(12, true));
    setTextColour(CourseProblem, Qt::red);
}

void TScorefrm::buildGrid()
{
    // The tab bar never takes the focus, so changing rounds leaves the keys with the entry row.
    RoundTabs = new RoundTabBar(this);
    RoundTabs->setObjectName(QStringLiteral("RoundTabs"));
    RoundTabs->setGeometry(4, 96, 786, 24);
    RoundTabs->setFont(arial(13));
    RoundTabs->setFocusPolicy(Qt::NoFocus);
    // A tab of -1 comes while tabs are removed, and setupGame's rebuild runs under m_settingUp, so
    // only a tab the user picks reaches the session.
    connect(RoundTabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (m_settingUp || !m_opened || tab < 0)
            return;
        // When the connection cannot be resumed or the session refuses the round, the bar goes
        // back to the session's tab. The signals are blocked so the reset does not run this
        // handler again.
        if (!startAction() || !m_session->setTab(tab)) {
            const QSignalBlocker block(RoundTabs);
            RoundTabs->setCurrentIndex(m_session->tab());
            return;
        }
        showCoursePanel();
        showCounts(nullptr);
        Entry->setFocus();
    });

    ScoreGrid = new QTableView(this);
    ScoreGrid->setObjectName(QStringLiteral("ScoreGrid"));
    ScoreGrid->setGeometry(4, 120, 786, 378);
    // The grid shows the session's rows and can't be edited or focused: scores are typed only in
    // the entry row, and the grid just selects whole rows.
    ScoreGrid->setModel(&m_session->rows());
    ScoreGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ScoreGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ScoreGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ScoreGrid->setFocusPolicy(Qt::NoFocus);
    ScoreGrid->verticalHeader()->hide();
    ScoreGrid->verticalHeader()->setDefaultSectionSize(18);
    ScoreGrid->horizontalHeader()->setFont(arial(11, true));
    // The delegate draws the cells from the session, using the screen's tones for tinted
    // backgrounds.
    m_delegate = new ScoreGridDelegate(*m_session, ScoreGrid);
    m_delegate->third_tone = third_tone;
    m_delegate->dark_second_tone = dark_second_tone;
    ScoreGrid->setItemDelegate(m_delegate);
    // A click makes the clicked row current in the session, then gives the keys back to the entry
    // row.
    connect(ScoreGrid, &QTableView::clicked, this, [this](const QModelIndex& index) {
        m_session->setCurrentRow(index.row());
        Entry->setFocus();
    });
}

void TScorefrm::buildSidePanel()
{
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("SidePanel"));
    side->setGeometry(796, 4, 222, 652);
    paintPanel(side);
    makeLabel(side, {}, QStringLiteral("Order by"), {6, 4, 70, 22});
    OrderBox = new QComboBox(side);
    OrderBox->setObjectName(QStringLiteral("OrderBox"));
    OrderBox->setGeometry(80, 4, 136, 24);
    // Each order item carries its ScoreOrder as item data. When the change is refused, the box
    // goes back to the index of the session's selected order.
    connect(OrderBox, &QComboBox::activated, this,
            [this](int i) {
                if (!startAction() || !m_session->setOrder(static_cast<ScoreOrder>(OrderBox->itemData(i).toInt())))
                    OrderBox->setCurrentIndex(m_session->orders().items.indexOf(m_session->orders().selected));
            });
    makeLabel(side, {}, QStringLiteral("Flight"), {6, 32, 70, 22});
    FlightBox = new QComboBox(side);
    FlightBox->setObjectName(QStringLiteral("FlightBox"));
    FlightBox->setGeometry(80, 32, 136, 24);
    // The flight box index is the flight number as the session counts it, as the reset after a
    // refusal shows. Counts are blanked after a change because they were counted over the old
    // rows.
    connect(FlightBox, &QComboBox::activated, this, [this](int i) {
        if (!startAction() || !m_session->setFlight(i)) {
            FlightBox->setCurrentIndex(m_session->flight());
            return;
        }
        showCounts(nullptr);
    });

    makeLabel(side, {}, QStringLiteral("Show"), {6, 62, 60, 20}, arial(12, true));
    NetBox = makeCheckBox(side, QStringLiteral("NetBox"), QStringLiteral("Net Scores"), {6, 82, 105, 22});
    HalfNetBox = makeCheckBox(side, QStringLiteral("HalfNetBox"), QStringLiteral("50% Net"), {116, 82, 100, 22});
    TotalsOnlyBox = makeCheckBox(side, QStringLiteral("TotalsOnlyBox"), QStringLiteral("Totals Only"), {6, 106, 150, 22});
    HiLiteBox = makeCheckBox(side, QStringLiteral("HiLiteBox"), QStringLiteral("Hi-Lite Scores"), {6, 130, 150, 22});
    // These three boxes only change how the rows are drawn, so they go straight to optionsChanged.
    for (QCheckBox* box : {NetBox, HalfNetBox, HiLiteBox})
        connect(box, &QCheckBox::toggled, this, [this] { optionsChanged(); });
    // Totals-only changes the kind of entry, so the session must agree. When it refuses, the box
    // is unchecked again with its signals blocked.
    connect(TotalsOnlyBox, &QCheckBox::toggled, this, [this](bool on) {
        if (m_settingUp || !m_opened)
            return;
        if (!startAction() || !m_session->setTotalsOnly(on)) {
            const QSignalBlocker block(TotalsOnlyBox);
            TotalsOnlyBox->setChecked(!on);
            return;
        }
        showTotalsMode();
    });

    HiLitePanel = new QWidget(side);
    HiLitePanel->setObjectName(QStringLiteral("HiLitePanel"));
    HiLitePanel->setGeometry(6, 154, 210, 150);
    fillBackground(HiLitePanel, third_tone);
    // The five type boxes are stacked 22 pixels apart in the highlight panel.
    for (std::size_t i = 0; i < TypeBoxes.size(); ++i) {
        TypeBoxes[i] = makeCheckBox(HiLitePanel, QLatin1String(kTypeBoxNames[i]), QLatin1String(kTypeCaptions[i]),
                                    {4, 4 + 22 * int(i), 130, 20}, QFont(QStringLiteral("Liberation Mono"), 10));
        // Types and Skins exclude each other: checking a type by hand unchecks Skins with Skins'
        // signals blocked, so Skins' handler doesn't run and optionsChanged is called only once.
        connect(TypeBoxes[i], &QCheckBox::toggled, this, [this](bool on) {
            if (on && !m_settingUp) {
                const QSignalBlocker block(SkinsBox);
                SkinsBox->setChecked(false);
            }
            optionsChanged();
        });
    }
    CountBtn = withHover(makeButton(HiLitePanel, QStringLiteral("CountBtn"), QStringLiteral("Count"), {140, 4, 64, 26}));
    // Count asks the session for the hit counts and writes them into the type captions; the counts
    // stay until a change of flight, tab or options blanks them.
    connect(CountBtn, &QPushButton::clicked, this, [this] {
        const ScoreCounts counts = m_session->count();
        showCounts(&counts);
        focusEntry();
    });
    SkinsBox = makeCheckBox(HiLitePanel, QStringLiteral("SkinsBox"), QStringLiteral("Skins"), {4, 120, 120, 22});
    // Checking Skins clears all five type boxes under m_settingUp, so their handlers neither touch
    // Skins nor call optionsChanged; this handler's own optionsChanged then sends everything once.
    connect(SkinsBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on && !m_settingUp) {
            m_settingUp = true;
            for (QCheckBox* box : TypeBoxes)
                box->setChecked(false);
            m_settingUp = false;
        }
        optionsChanged();
    });

    SearchEdit = makeEdit(side, QStringLiteral("SearchEdit"), 32, {6, 310, 210, 24});
    SearchEdit->setPlaceholderText(QStringLiteral("Search"));
    // Searching runs on each edit and doesn't use startAction.
    connect(SearchEdit, &QLineEdit::textEdited, this, [this](const QString& text) { m_session->search(text); });

    UpBtn = withHover(makeButton(side, QStringLiteral("UpBtn"), QStringLiteral("Up one"), {6, 340, 102, 28}));
    DownBtn = withHover(makeButton(side, QStringLiteral("DownBtn"), QStringLiteral("Down one"), {114, 340, 102, 28}));
    TopBtn = withHover(makeButton(side, QStringLiteral("TopBtn"), QStringLiteral("Go to Top"), {6, 372, 102, 28}));
    BottomBtn =
        withHover(makeButton(side, QStringLiteral("BottomBtn"), QStringLiteral("Go To Bottom"), {114, 372, 102, 28}));
    // They move the card being typed, never the keys: the focus stays where the keys of the next card go.
    for (QPushButton* button : {UpBtn, DownBtn, TopBtn, BottomBtn})
        button->setFocusPolicy(Qt::NoFocus);
    connect(UpBtn, &QPushButton::clicked, this, [this] { m_session->upOne(); });
    connect(DownBtn, &QPushButton::clicked, this, [this] { m_session->downOne(); });
    connect(TopBtn, &QPushButton::clicked, this, [this] { m_session->top(); });
    connect(BottomBtn, &QPushButton::clicked, this, [this] { m_session->bottom(); });

    ClearBtn = withHover(makeButton(side, QStringLiteral("ClearBtn"), QStringLiteral("Clear Options"), {6, 410, 210, 28}));
    ClearMenu = new QMenu(this);
    ClearMenu->setObjectName(QStringLiteral("ClearMenu"));
    // Each clear action holds its ClearCode as data, which setupGame reads back to enable only the
    // clears the game allows.
    for (ClearCode code : {ClearCode::PlayerRound, ClearCode::PlayerFront, ClearCode::PlayerBack, ClearCode::AllRound,
                           ClearCode::AllFront, ClearCode::AllBack}) {
        QAction* action = ClearMenu->addAction(clearCaption(code), this, [this, code] { clearChosen(code); });
        action->setData(static_cast<int>(code));
    }
    connect(ClearBtn, &QPushButton::clicked, this,
            [this] { ClearMenu->popup(ClearBtn->mapToGlobal(QPoint(0, ClearBtn->height()))); });

    SkinDetailsBtn = makeButton(side, QStringLiteral("SkinDetailsBtn"), QStringLiteral("Skin Details"), {6, 448, 102, 28});
    HandicapBtn = makeButton(side, QStringLiteral("HandicapBtn"), QStringLiteral("Handicap"), {114, 448, 102, 28});
    ReportBtn = makeButton(side, QStringLiteral("ReportBtn"), QStringLiteral("Report"), {6, 480, 102, 28});
    FlightVsFlightBtn =
        makeButton(side, QStringLiteral("FlightVsFlightBtn"), QStringLiteral("Flight vs Flight"), {114, 480, 102, 28});
    buildCommandMenus();
    ResultsBtn = withHover(makeButton(side, QStringLiteral("ResultsBtn"), QStringLiteral("Results"), {6, 512, 210, 32},
                                      arial(14, true)));
    // Results is enabled only when that tournament screen is available.
    ResultsBtn->setEnabled(hasTournamentScreen(TournamentScreen::Results));
    connect(ResultsBtn, &QPushButton::clicked, this, &TScorefrm::resultsClicked);

    // The phone panel shares the session; the delegate gets its desk so the grid can mark rows
    // with what the phones posted. m_delegate comes from buildGrid.
    Phones = new PhonePanel(context(), *m_session, side);
    Phones->setGeometry(6, 552, 210, 92);
    m_delegate->phones = &Phones->desk();
}

void TScorefrm::buildEntryArea()
{
    // The entry row types the current card through the session. Each key's input is bracketed: a
    // command starts before it, and afterwards the totals are shown again and any error reported.
    Entry = new EntryGrid(*m_session, this);
    Entry->setObjectName(QStringLiteral("EntryGrid"));
    Entry->setGeometry(4, 506, 786, 48);
    Entry->setFont(arial(14, true));
    Entry->tint = third_tone;
    Entry->beforeInput = [this] { context().commandStarting(); };
    Entry->afterInput = [this](bool ok, const QString& error) {
        showTotals();
        showResult(ok, error);
    };
    HintLabel = makeLabel(this, QStringLiteral("HintLabel"), QStringLiteral(" <SHFT> 0-9 for scores 20-29"),
                          {4, 560, 260, 22}, arial(12));
    OutLabel = makeLabel(this, QStringLiteral("OutLabel"), QString(), {300, 560, 90, 22}, arial(13, true));
    InLabel = makeLabel(this, QStringLiteral("InLabel"), QString(), {400, 560, 90, 22}, arial(13, true));
    TotLabel = makeLabel(this, QStringLiteral("TotLabel"), QString(), {500, 560, 90, 22}, arial(13, true));
    // Post and All take no focus, like the move buttons, so clicking them never pulls the keys
    // away from the card.
    PostBtn = withHover(makeButton(this, QStringLiteral("PostBtn"), QStringLiteral("&Post"), {600, 558, 90, 30},
                                   arial(14, true)));
    AllBtn = withHover(makeButton(this, QStringLiteral("AllBtn"), QStringLiteral("All"), {700, 558, 90, 30}, arial(14)));
    PostBtn->setFocusPolicy(Qt::NoFocus);
    AllBtn->setFocusPolicy(Qt::NoFocus);
    connect(PostBtn, &QPushButton::clicked, this, &TScorefrm::postClicked);
    connect(AllBtn, &QPushButton::clicked, this, &TScorefrm::allClicked);
}

// The panel for typing team totals in totals-only mode. It starts hidden, and showTotalsMode shows
// it.
void TScorefrm::buildTotalsPanel()
{
    TotalsPanelBox = new QWidget(this);
    TotalsPanelBox->setObjectName(QStringLiteral("TotalsPanel"));
    TotalsPanelBox->setGeometry(4, 596, 786, 60);
    paintPanel(TotalsPanelBox);
    // BigLabel is a child of the screen with the entry row's exact geometry. It shows in the entry
    // row's place in totals mode and names the team or its captain.
    BigLabel = makeLabel(this, QStringLiteral("BigLabel"), QString(), {4, 506, 786, 48}, arial(20, true));
    setTextColour(BigLabel, kNavy);
    makeLabel(TotalsPanelBox, {}, QStringLiteral("Total"), {6, 4, 50, 24});
    TotalEdit = totalsEdit(TotalsPanelBox, QStringLiteral("TotalEdit"), {60, 4, 60, 28});
    ByNinesBox = makeCheckBox(TotalsPanelBox, QStringLiteral("ByNinesBox"), QStringLiteral("by nines"), {130, 6, 100, 24});
    NinesPanel = new QWidget(TotalsPanelBox);
    NinesPanel->setGeometry(236, 0, 260, 36);
    makeLabel(NinesPanel, {}, QStringLiteral("Front"), {0, 4, 46, 24});
    FrontEdit = totalsEdit(NinesPanel, QStringLiteral("FrontEdit"), {48, 4, 60, 28});
    makeLabel(NinesPanel, {}, QStringLiteral("Back"), {120, 4, 46, 24});
    BackEdit = totalsEdit(NinesPanel, QStringLiteral("BackEdit"), {168, 4, 60, 28});
    AdjLabel = makeLabel(TotalsPanelBox, QStringLiteral("AdjLabel"), QStringLiteral("Adj Total\n(18 hole)"),
                         {500, 0, 80, 36}, arial(11));
    AdjEdit = totalsEdit(TotalsPanelBox, QStringLiteral("AdjEdit"), {584, 4, 60, 28});
    // This screen filters the four edits for Enter, Up, Down and leaving the box.
    for (QLineEdit* edit : {TotalEdit, FrontEdit, BackEdit, AdjEdit})
        edit->installEventFilter(this);
    // In by-nines mode the total box is computed from Front and Back through sumOfNines and isn't
    // typed.
    const auto sum = [this] {
        if (ByNinesBox->isChecked())
            TotalEdit->setText(sumOfNines(FrontEdit->text(), BackEdit->text()));
    };
    connect(FrontEdit, &QLineEdit::textEdited, this, sum);
    connect(BackEdit, &QLineEdit::textEdited, this, sum);
    // What is typed is the session's to keep: a row change asks before it drops it.
    const auto typed = [this] { m_session->setTypedTotals(typedTotals()); };
    // This connection is made after the sum's, and Qt calls slots in connection order, so when a
    // nine is edited the session gets the summed total too. setText doesn't emit textEdited, so
    // the sum itself sends nothing.
    for (QLineEdit* edit : {TotalEdit, FrontEdit, BackEdit, AdjEdit})
        connect(edit, &QLineEdit::textEdited, this, typed);
    // By nines shows the Front and Back boxes, locks the total box and moves the focus to the
    // first box that is now typed.
    connect(ByNinesBox, &QCheckBox::toggled, this, [this](bool on) {
        NinesPanel->setVisible(on);
        TotalEdit->setEnabled(!on);
        (on ? FrontEdit : TotalEdit)->setFocus();
    });
    TotalsPanelBox->hide();
    BigLabel->hide();
}

void TScorefrm::connectSession()
{
    // After a reconnection the card typed so far is drawn again before the message appears over
    // it.
    connect(m_session.get(), &ScoreEntrySession::reconnected, this,
            [this](const QString& message) {
                // The card as typed so far shows behind the message.
                Entry->update();
                showTotals();
                tellInfo(message);
            });
    // When the rows are read again, the phone panel refreshes its marks and the grid repaints.
    connect(m_session.get(), &ScoreEntrySession::rowsReset, this, [this] {
        Phones->rowsRead();
        ScoreGrid->viewport()->update();
    });
    connect(m_session.get(), &ScoreEntrySession::currentRowChanged, this, [this] {
        showCurrentRow();
        Phones->rowShown();
    });
    connect(Phones, &PhonePanel::marksChanged, this, [this] { ScoreGrid->viewport()->update(); });
    // The session asks the phone desk who changed a player's card, given the card as shown and as
    // stored, for the current tournament key and round.
    m_session->changedBy = [this](int player, const Card& shown, const Card& stored) {
        return Phones->desk().changedBy(m_session->state().key, m_session->round(), player, shown, stored);
    };
    connect(m_session.get(), &ScoreEntrySession::cardLoaded, this, [this] {
        Entry->update();
        showTotals();
        focusEntry();
    });
    // Runs between the steps of long session work: the screen repaints, but input events are left
    // queued.
    m_session->between = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    m_session->postedByKeys = [this] { Phones->cardPosted(); };
    // The question is asked over the card as typed. answer holds whatever askYesNoAnswered
    // returned, and stays empty if aroundMessage doesn't run the question.
    m_session->askToLeave = [this](const QString& question) {
        showTypedCard();
        std::optional<bool> answer;
        m_typedAhead->aroundMessage([this, &question, &answer] { answer = askYesNoAnswered(this, question); },
                                    [this] { focusEntry(); });
        return answer;
    };
    m_session->aroundQuestion = [this](const std::function<void()>& show) {
        showTypedCard();
        m_typedAhead->aroundMessage(show, [this] { focusEntry(); });
    };
}

// The game's controls: caption, flights, orders, tabs and the commands a secondary game lacks.
void TScorefrm::setupGame()
{
    // Everything up to the reset of m_settingUp is filled in by code. Removing the tabs emits
    // currentChanged with the flag still set, so the tab handler does not ask the session to
    // switch rounds.
    m_settingUp = true;
    const GameInfo& game = m_session->game();
    const TournamentFields& t = m_session->tournament();
    // A title longer than its label fits it with "…", whole in its tooltip, and shows more as the window widens.
    showFittedCaption(TitleLabel, t.LB_Event + QStringLiteral(": ") + game.name);
    showFittedCaption(GameBtn, game.name);
    fillGameMenu();

    FlightBox->clear();
    FlightBox->addItems(m_session->flightItems());
    FlightBox->setCurrentIndex(m_session->flight());
    // Flight vs Flight needs at least two flights.
    FlightVsFlightBtn->setVisible(game.flights >= 2);

    OrderBox->clear();
    const OrderChoices orders = m_session->orders();
    for (ScoreOrder order : orders.items)
        OrderBox->addItem(orderCaption(order), static_cast<int>(order));
    OrderBox->setCurrentIndex(orders.items.indexOf(orders.selected));

    // Clears of every player are enabled only in the main event; clears of one player are always
    // enabled.
    for (QAction* action : ClearMenu->actions())
        action->setEnabled(game.game == kMainEvent || !clearsEveryone(static_cast<ClearCode>(action->data().toInt())));

    while (RoundTabs->count() > 0)
        RoundTabs->removeTab(0);
    for (int k = 1; k <= m_session->tabCount(); ++k)
        RoundTabs->addTab(QStringLiteral("Round %1").arg(k));
    RoundTabs->setCurrentIndex(m_session->tab());
    // The adjusted-total box applies only to one-player teams, and the Tot label is hidden when
    // rounds are nine holes.
    AdjLabel->setVisible(game.playersPerTeam == 1);
    AdjEdit->setVisible(game.playersPerTeam == 1);
    TotLabel->setVisible(!m_session->nineHoleRounds());
    m_settingUp = false;

    // Set after m_settingUp is back to false, so unchecking Net for a one-ball game reaches
    // optionsChanged and the session.
    NetBox->setEnabled(!m_session->oneBall() && !m_session->totalsOnly());
    if (m_session->oneBall())
        NetBox->setChecked(false);
    showCoursePanel();
    showCurrentRow();
}

void TScorefrm::fillGameMenu()
{
    GameMenu->clear();
    for (const GameInfo& g : m_session->games()) {
        // Each game action holds its game number. An empty error after a refused switch is shown
        // as nothing; only a non-empty one is reported.
        QAction* action = GameMenu->addAction(typedCaption(g.name), this, [this, game = g.game] {
            if (!startAction())
                return;
            QString error;
            if (!m_session->switchGame(game, &error)) {
                if (!error.isEmpty())
                    tellError(error);
                return;
            }
            setupGame();
        });
        // Games that aren't choosable stay in the menu, disabled.
        action->setObjectName(QStringLiteral("Game%1").arg(g.game));
        action->setEnabled(g.choosable());
    }
    GameBtn->setEnabled(m_session->games().size() > 1);
}

void TScorefrm::showCurrentRow()
{
    // A row below 0 means no current row: the grid selection is cleared and the entry row and Post
    // are disabled.
    const int row = m_session->currentRow();
    if (row >= 0) {
        ScoreGrid->selectRow(row);
        ScoreGrid->scrollTo(m_session->rows().index(row, 0));
    } else {
        ScoreGrid->clearSelection();
    }
    const bool any = row >= 0;
    Entry->setEnabled(any);
    PostBtn->setEnabled(any);
    showTotals();
    // In totals mode the boxes are filled from the session's panel for the row. setText doesn't
    // emit textEdited, so the typed totals aren't sent straight back.
    if (m_session->totalsOnly()) {
        const TotalsPanel shown = m_session->shownTotalsPanel();
        TotalEdit->setText(shown.total);
        FrontEdit->setText(shown.front);
        BackEdit->setText(shown.back);
        AdjEdit->setText(shown.adjusted);
        const QString captain = any ? m_session->captain() : QString();
        // Teams of two or more get a "Team: " prefix before the captain's name.
        BigLabel->setText(m_session->game().playersPerTeam >= 2 ? QStringLiteral("Team: ") + captain : captain);
    }
    // With two or more tee groups the course strip follows the current row's group.
    if (m_session->courses().groupCount >= 2)
        showCoursePanel();
    Entry->update();
}

// A question about the card is asked in the middle of a key's handling (the key that posts it, the key that leaves
// it): the card behind the question is the one it speaks of, the last key's hole included.
void TScorefrm::showTypedCard()
{
    // Repaints the entry row and its totals so the last key's hole shows before the question takes
    // over the screen.
    Entry->update();
    showTotals();
}

void TScorefrm::showTotals()
{
    // Out, In and Tot show empty when there is no current row.
    const bool any = m_session->currentRow() >= 0;
    const ScoreEntrySession::ShownTotals totals = m_session->shownTotals();
    OutLabel->setText(any ? QStringLiteral("Out ") + totals.out : QString());
    InLabel->setText(any ? QStringLiteral("In ") + totals.in : QString());
    TotLabel->setText(any ? QStringLiteral("Tot ") + totals.total : QString());
}

// A card loaded is typed at once: the focus goes where its keys are taken, unless the search box is being typed in.
void TScorefrm::focusEntry()
{
    // Nothing moves while the search box has the focus, so typing a search is never broken off by
    // a card loading.
    if (!m_opened || SearchEdit->hasFocus())
        return;
    if (!m_session->totalsOnly()) {
        Entry->setFocus();
        return;
    }
    // In totals mode the focus moves only when it isn't already in the panel, so a box being typed
    // keeps it; otherwise it goes to Front or Total.
    if (!TotalsPanelBox->isAncestorOf(QApplication::focusWidget()))
        (ByNinesBox->isChecked() ? FrontEdit : TotalEdit)->setFocus();
}

void TScorefrm::showCoursePanel()
{
    const RoundCourses& courses = m_session->courses();
    const int group = m_session->shownGroup();
    // Indexed by group minus one. Group 1, or a round with a single group, uses second_tone, so
    // the empty first entry is never drawn. For example group 3 gives index 2, the colour 233,
    // 232, 211.
    static const std::array<QColor, 4> groupColours{QColor(), QColor(Qt::white), QColor(233, 232, 211),
                                                    QColor(164, 172, 149)};
    if (courses.groupCount < 2 || group == 1)
        fillBackground(CoursePanel, second_tone);
    else
        fillBackground(CoursePanel, groupColours[static_cast<std::size_t>(group - 1)]);
    MultipleTees->setVisible(courses.groupCount >= 2);
    const auto& course = m_session->shownCourse();
    CourseProblem->setText(m_session->courseProblem());
    // Without a course every label shows empty. The rating has one decimal, for example 71.3.
    TeeName->setText(course ? course->name.trimmed() : QString());
    ParTotal->setText(course ? QStringLiteral("Par %1").arg(course->totalPar()) : QString());
    RatingLabel->setText(course ? QStringLiteral("Rating %1").arg(course->rating, 0, 'f', 1) : QString());
    SlopeLabel->setText(course ? QStringLiteral("Slope %1").arg(course->slope) : QString());
    for (int h = 0; h < 18; ++h) {
        ParLabels[static_cast<std::size_t>(h)]->setText(course ? QString::number(course->par[static_cast<std::size_t>(h)]) : QString());
        CapLabels[static_cast<std::size_t>(h)]->setText(course ? QString::number(course->cap[static_cast<std::size_t>(h)]) : QString());
    }
}

// The par and stroke-index labels stand over the grid's hole columns.
void TScorefrm::alignCoursePanel()
{
    // Holes 1 to 9 sit in grid columns 2 to 10 and holes 10 to 18 in columns 12 to 20, one column
    // further on, so column 11 lies between the nines. For example hole 10 maps to column 12.
    for (int h = 1; h <= 18; ++h) {
        const int column = h <= 9 ? h + 1 : h + 2;
        // Converts the column's viewport position into CoursePanel coordinates: the grid's x plus
        // its frame plus the column position, less the panel's x.
        const int x = ScoreGrid->x() + ScoreGrid->frameWidth() + ScoreGrid->columnViewportPosition(column) - CoursePanel->x();
        const int w = ScoreGrid->columnWidth(column);
        // Only x and width change; each label keeps its row and height.
        for (QLabel* label : {ParLabels[static_cast<std::size_t>(h - 1)], CapLabels[static_cast<std::size_t>(h - 1)]})
            label->setGeometry(x, label->y(), w, label->height());
    }
}

void TScorefrm::showTotalsMode()
{
    // Totals mode hides the entry row and its hint and shows the totals panel and BigLabel in
    // their place; Clear and Handicap are disabled.
    const bool totals = m_session->totalsOnly();
    for (QPushButton* b : {ClearBtn, HandicapBtn})
        b->setEnabled(!totals);
    Entry->setVisible(!totals);
    HintLabel->setVisible(!totals);
    TotalsPanelBox->setVisible(totals);
    BigLabel->setVisible(totals);
    NetBox->setEnabled(!totals && !m_session->oneBall());
    HalfNetBox->setEnabled(!totals);
    if (totals) {
        // Net views don't apply to typed totals. Both boxes are unchecked with their signals
        // blocked, so optionsChanged isn't called here.
        const QSignalBlocker a(NetBox), b(HalfNetBox);
        NetBox->setChecked(false);
        HalfNetBox->setChecked(false);
        // By nines is disabled, and unchecked, when rounds are nine holes.
        ByNinesBox->setEnabled(!m_session->nineHoleRounds());
        if (m_session->nineHoleRounds())
            ByNinesBox->setChecked(false);
        NinesPanel->setVisible(ByNinesBox->isChecked());
        TotalEdit->setEnabled(!ByNinesBox->isChecked());
    }
    // showCurrentRow fills the boxes or the entry row for the mode just chosen, and then the focus
    // goes to where that mode is typed.
    showCurrentRow();
    if (totals)
        (ByNinesBox->isChecked() ? FrontEdit : TotalEdit)->setFocus();
    else
        Entry->setFocus();
}

void TScorefrm::showCounts(const ScoreCounts* counts)
{
    // A null pointer shows zero for every type.
    const std::array<int, 5> values = counts ? std::array<int, 5>{counts->eagles, counts->birdies, counts->pars,
                                                                  counts->bogeys, counts->doubles}
                                             : std::array<int, 5>{};
    for (std::size_t i = 0; i < TypeBoxes.size(); ++i)
        TypeBoxes[i]->setText(countCaption(QLatin1String(kTypeCaptions[i]), values[i]));
}

void TScorefrm::optionsChanged()
{
    // Set-up writes and a screen that never opened send nothing.
    if (m_settingUp || !m_opened)
        return;
    HighlightOptions o;
    o.netScores = NetBox->isChecked();
    o.halfNet = HalfNetBox->isChecked();
    o.hiLite = HiLiteBox->isChecked();
    o.eagles = TypeBoxes[0]->isChecked();
    o.birdies = TypeBoxes[1]->isChecked();
    o.pars = TypeBoxes[2]->isChecked();
    o.bogeys = TypeBoxes[3]->isChecked();
    o.doubles = TypeBoxes[4]->isChecked();
    o.skins = SkinsBox->isChecked();
    // Whether skins span tees comes from the tournament fields, not from a box.
    o.spanTees = m_session->tournament().skinsSpanTees;
    HiLitePanel->setVisible(o.hiLite);
    // Counts are blanked because they were counted under the old options.
    showCounts(nullptr);
    // When the session refuses the options, Net and 50% Net go back to what the session holds,
    // under m_settingUp so this function isn't re-entered.
    if (startAction() && !m_session->setOptions(o)) {
        // The card not posted stays, and so does the view that shows it.
        m_settingUp = true;
        NetBox->setChecked(m_session->options().netScores);
        HalfNetBox->setChecked(m_session->options().halfNet);
        m_settingUp = false;
    }
    // A box clicked took the focus: the keys typed next belong to the card.
    focusEntry();
}

// Every action is a command of its own: a connection lost under an earlier one is news again, and is opened again
// before the action reads or writes (the session's posts do that themselves). False when it could not be: told.
bool TScorefrm::startAction()
{
    // Marks the start of a command before the connection is resumed.
    context().commandStarting();
    QString error;
    if (m_session->resumeConnection(&error))
        return true;
    // The error is shown through tellError, so the keys go back to the entry row after the
    // message.
    tellError(error);
    return false;
}

void TScorefrm::tellError(const QString& text)
{
    // The text is taken by reference inside the message function and used while aroundMessage runs
    // it; afterwards the focus goes back to the entry.
    m_typedAhead->aroundMessage([this, &text] { context().showError(text); }, [this] { focusEntry(); });
}

void TScorefrm::tellInfo(const QString& text)
{
    m_typedAhead->aroundMessage([this, &text] { context().inform(text); }, [this] { focusEntry(); });
}

bool TScorefrm::ask(const QString& text)
{
    // Stays false unless the question ran and was answered yes.
    bool answer = false;
    m_typedAhead->aroundMessage([this, &text, &answer] { answer = context().askYesNo(text); },
                                [this] { focusEntry(); });
    return answer;
}

void TScorefrm::showResult(bool ok, const QString& error)
{
    // The session may have turned Skins off (a post can do so); the box follows with its signals
    // blocked, so optionsChanged isn't sent again.
    if (!m_session->options().skins && SkinsBox->isChecked()) {
        const QSignalBlocker block(SkinsBox);
        SkinsBox->setChecked(false);
    }
    if (!ok)
        tellError(error);
}

void TScorefrm::postClicked()
{
    // Also reachable by the &Post shortcut, so it checks m_opened itself.
    if (!m_opened)
        return;
    context().commandStarting();
    // In totals mode Post posts the typed totals instead of the card.
    if (m_session->totalsOnly())
        return postTotals();
    QString error;
    const bool posted = m_session->post(&error);
    showResult(posted, error);
    // The phone panel learns of a post only when it succeeded.
    if (posted)
        Phones->cardPosted();
    Entry->setFocus();
}

void TScorefrm::allClicked()
{
    context().commandStarting();
    // Reposting the whole round is asked first; a no changes nothing.
    if (!ask(QStringLiteral("Re-Post all scores for this round?")))
        return;
    QString error;
    bool ok = false;
    {
        // The busy indicator lasts for the block, and the screen is disabled while postAll runs,
        // so no input reaches it. It's enabled again before the result is shown.
        BusyScope busy;
        setEnabled(false);
        ok = m_session->postAll(&error);
        setEnabled(true);
    }
    showResult(ok, error);
    if (ok)
        Phones->cardPosted();
}

void TScorefrm::clearChosen(ClearCode code)
{
    context().commandStarting();
    // Each clear code has its own question; nothing is cleared unless the answer is yes.
    if (!ask(clearQuestion(code)))
        return;
    QString error;
    showResult(m_session->clear(code, &error), error);
}

void TScorefrm::postTotals()
{
    // The question a post may ask takes the focus from the box, whose leaving would post again meanwhile.
    if (m_postingTotals)
        return;
    // The flag goes back to false on every return.
    const QScopedValueRollback posting(m_postingTotals, true);
    context().commandStarting();
    QString error;
    // The session posts the boxes as they stand now, not its last copy of them.
    const bool posted = m_session->postTotals(typedTotals(), &error);
    showResult(posted, error);
    if (posted)
        Phones->cardPosted();
}

// Enter and leaving in the totals panel.
bool TScorefrm::eventFilter(QObject* watched, QEvent* event)
{
    // Only the totals edits in totals mode are handled here; all other events go through to
    // AreaScreen.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || !m_opened || !m_session->totalsOnly())
        return AreaScreen::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The session decides where Enter goes next. When there is no next box, Enter posts.
            if (const auto next = m_session->boxAfterEnter(totalsBoxOf(edit)))
                totalsEditOf(*next)->setFocus();
            else
                postTotals();
            // Enter is consumed either way, so the edit never sees it.
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Up and Down move to the previous or next row and are consumed, so they never reach
            // the edit.
            key == Qt::Key_Up ? m_session->upOne() : m_session->downOne();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // A box of a question, a menu or another window taking the window's focus is not the user leaving the box:
        // the focus comes back to it, and the question may be whether to leave what is typed there.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a leaving the user made goes to totalsLeft, which may post or ask.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            totalsLeft(edit);
    }
    return AreaScreen::eventFilter(watched, event);
}

TotalsPanel TScorefrm::typedTotals() const
{
    // Takes the four boxes and the by-nines flag exactly as shown, without checks; the session
    // reads the values.
    TotalsPanel panel;
    panel.total = TotalEdit->text();
    panel.front = FrontEdit->text();
    panel.back = BackEdit->text();
    panel.adjusted = AdjEdit->text();
    panel.byNines = ByNinesBox->isChecked();
    return panel;
}

void TScorefrm::totalsLeft(QLineEdit* edit)
{
    // The session judges leaving this box with the total as typed: whether to clear the adjusted
    // total and whether to post.
    const ScoreEntrySession::TotalsLeaving leaving = m_session->leaving(totalsBoxOf(edit), TotalEdit->text());
    // The adjusted box is cleared only when it holds text, and the session then gets the boxes as
    // they are now, before any post reads them.
    if (leaving.clearAdjusted && !AdjEdit->text().isEmpty()) {
        AdjEdit->clear();
        m_session->setTypedTotals(typedTotals());
    }
    if (leaving.post)
        postTotals();
}

ScoreEntrySession::TotalsBox TScorefrm::totalsBoxOf(const QLineEdit* edit) const
{
    using Box = ScoreEntrySession::TotalsBox;
    // Any edit that isn't Front, Back or Adjusted counts as the Total box.
    return edit == FrontEdit ? Box::Front : edit == BackEdit ? Box::Back : edit == AdjEdit ? Box::Adjusted : Box::Total;
}

QLineEdit* TScorefrm::totalsEditOf(ScoreEntrySession::TotalsBox box) const
{
    using Box = ScoreEntrySession::TotalsBox;
    // The reverse of totalsBoxOf: the Total box is returned for any value other than Front, Back
    // or Adjusted.
    return box == Box::Front ? FrontEdit : box == Box::Back ? BackEdit : box == Box::Adjusted ? AdjEdit : TotalEdit;
}

// Up and Down load the previous and next card wherever the focus is on the screen.
void TScorefrm::keyPressEvent(QKeyEvent* event)
{
    // Before the screen opened, the arrows go to AreaScreen like any other key.
    if (m_opened && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        event->key() == Qt::Key_Up ? m_session->upOne() : m_session->downOne();
        event->accept();
        return;
    }
    AreaScreen::keyPressEvent(event);
}

// Whatever gives the focus to the screen itself (the main window hosting it, a click on its background), the
// card's keys must reach the entry row.
void TScorefrm::focusInEvent(QFocusEvent* event)
{
    // The base handler runs first; focusEntry then moves the focus on to the card, or keeps the
    // search box.
    AreaScreen::focusInEvent(event);
    focusEntry();
}

void TScorefrm::resizeEvent(QResizeEvent* event)
{
    AreaScreen::resizeEvent(event);
    // A resize can come before the grid is built; then only the base handler runs.
    if (!ScoreGrid)
        return;
    // One width per grid column, 26 in all: the name column is 150, the hole columns 25, and the
    // two 28-wide columns come after each nine. Column 24 is 0, which hides it.
    const std::array<int, 26> widths{150, 32, 25, 25, 25, 25, 25, 25, 25, 25, 25, 28, 25, 25, 25,
                                     25,  25, 25, 25, 25, 25, 28, 32, 32, 0,  46};
    for (std::size_t c = 0; c < widths.size(); ++c)
        ScoreGrid->setColumnWidth(int(c), widths[c]);
    FitDBGridCols(ScoreGrid, 0);
    // Set to 0 again after the fit, so the column stays hidden whatever width FitDBGridCols gave
    // it.
    ScoreGrid->setColumnWidth(24, 0);
    // Cells, headings and rows scale together, by the factor the resizer gives the screen's fonts.
    const QSize design = designSize();
    // The scale is the smaller of the width and height ratios to the design size. A window twice
    // the design width but at the design height scales by 1, so the grid never outgrows the
    // shorter side.
    const ScoreGridMetrics metrics =
        scoreGridMetrics(std::min(double(width()) / design.width(), double(height()) / design.height()));
    QFont font = ScoreGrid->font();
    font.setPixelSize(metrics.cellPixels);
    ScoreGrid->setFont(font);
    QFont heading = ScoreGrid->horizontalHeader()->font();
    heading.setPixelSize(metrics.headingPixels);
    ScoreGrid->horizontalHeader()->setFont(heading);
    // Rows get the metrics' height, and the labels are aligned last because they follow the widths
    // just set.
    ScoreGrid->verticalHeader()->setDefaultSectionSize(metrics.rowHeight);
    alignCoursePanel();
}

void TScorefrm::closeEvent(QCloseEvent* event)
{
    // Back, the window's close and the program's end leave the card as a move to another player does.
    if (m_opened && !m_session->leaveCard()) {
        // The session kept the card (the user chose to stay or the post failed), so the close is
        // refused and the screen stays open.
        event->ignore();
        return;
    }
    RunSwitches& s = context().switches();
    // The highlight switches are saved for the run only when the screen opened, because otherwise
    // the boxes were never set from them.
    if (m_opened) {
        s.SF_HiLi = HiLiteBox->isChecked();
        s.SF_eags = TypeBoxes[0]->isChecked();
        s.SF_birds = TypeBoxes[1]->isChecked();
        s.SF_pars = TypeBoxes[2]->isChecked();
        s.SF_bogs = TypeBoxes[3]->isChecked();
        s.SF_dbogs = TypeBoxes[4]->isChecked();
        s.SF_Skins = SkinsBox->isChecked();
    }
    if (CurrentTournament* t = context().currentTournament()) {
        // The main window's caption and enabled commands are refreshed for the tournament.
        t->SetMainCaption(false);
        t->DecideWhatsEnabled();
    }
    // A failed commit is reported, but the close still goes ahead.
    if (const std::optional<QString> failed = m_session->commitOnClose())
        tellError(*failed);
    AreaScreen::closeEvent(event);
}

} // namespace pinvale::scoring

#include "moc_TScorefrm.cpp"
