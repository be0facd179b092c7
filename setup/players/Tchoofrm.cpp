/*
 * The players screen: sixteen reusable row panels scroll over the session's roster rows, with the
 * member list and round rating tabs on the right, the add, replace and remove buttons between
 * them, and move buttons and allowances at the foot. Each user action is forwarded to the
 * PlayersSession member m_session. The screen redraws only from that session's gameLoaded signal,
 * which runs applyGame to rebuild captions, tabs, menus and the button layout, and its refreshed
 * signal, which runs applyState to set enabled states, the scroll position and the panels. While
 * the screen writes to its own controls it raises m_showing, and the handlers that test it then
 * ignore those writes instead of sending them back to the session as edits. One event filter
 * serves wheel scrolling over the rows, hover on the top buttons, search hints, dragging a row
 * onto another, arrow and Tab moves between rows, and the question asked on leaving a course box.
 */
#include "setup/players/Tchoofrm.h"

#include "core/shell/CurrentTournament.h"
#include "core/shell/ScreenContext.h"
#include "core/shell/TWarnFrm.h"
#include "core/util/FittedCaption.h"
#include "core/util/DesignFonts.h"
#include "core/util/GridFitting.h"
#include "core/util/HoverStyle.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/TypedCaption.h"
#include "core/util/WindowsColour.h"
#include "setup/flights/TFlgtFrm.h"
#include "setup/players/FieldOfPlayersCommands.h"
#include "setup/players/RosterPanel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <map>

namespace pinvale::players {

namespace {

// Number of row panels built once. Panel slot s always shows roster row m_top + s, so scrolling
// only changes m_top and redraws.
constexpr int kVisiblePanels = 16;
// Manhattan distance in pixels the mouse must travel with the left button held before a press on a
// panel counts as a drag. A shorter move released is a plain click and drops nothing.
constexpr int kDragDistance = 5;
// Rows area at design size: the sixteen panels stacked, each RosterPanel::kHeight high. The roster
// scroll bar takes its height from this rectangle.
const QRect kRosterRect{6, 100, 640, kVisiblePanels * RosterPanel::kHeight};
const QColor kHintGrey(128, 128, 128);

// The hint is real grey text in the box, not a Qt placeholder, so it must be cleared on focus
// before typing. setText raises no textEdited, so putting the hint back never starts a search.
void setHint(QLineEdit* edit, const QString& hint)
{
    edit->setText(hint);
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, kHintGrey);
    edit->setPalette(p);
}

// Empties the box and returns the text to black, ready for typing; called when a search box gains
// focus.
void clearHint(QLineEdit* edit)
{
    edit->clear();
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, Qt::black);
    edit->setPalette(p);
}

// Opens the menu without blocking, with its top-left corner at the button's bottom-left corner in
// screen coordinates.
void popupBelow(QMenu* menu, QWidget* button)
{
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

// Takes the rest of the mouse press whose change of focus raised a question. The question answers that click; the
// press reaches its control only after the question has closed, with its release gone to the question, so it would
// open a list or hold a button down that the user no longer means, and every later click would land a step behind.
class PressTakenByQuestion : public QObject
{
public:
    // Filtering the whole application lets it catch the pending press whichever widget it is bound
    // for.
    explicit PressTakenByQuestion(QObject* parent) : QObject(parent)
    {
        qApp->installEventFilter(this);
        // A press that did not reach a control ends here.
        QTimer::singleShot(0, this, &QObject::deleteLater);
    }
    // Unhooks itself also when the zero timer deletes it unused, so a filter never outlives the
    // object.
    ~PressTakenByQuestion() override { qApp->removeEventFilter(this); }

protected:
    // Only the first mouse press is swallowed, after which the filter removes itself; every other
    // event passes on untouched.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        qApp->removeEventFilter(this);
        return true;
    }
};

// The arrows point at the list each box searches: the roster to the left of the top box, the
// member list to the right of its box.
const QString kRosterHint = QStringLiteral("<<<<< Search");
const QString kMemberHint = QStringLiteral("Search >>>>>");

} // namespace

Tchoofrm::Tchoofrm(ScreenContext& context, QWidget* parent)
    : AreaScreen(context, parent), m_session(context), m_commands(context, m_session)
{
    setObjectName(QStringLiteral("choofrm"));
    setWindowTitle(QStringLiteral("Players"));
    setWindowCaption(WindowCaption::TournamentAndGame);
    setFont(arial(13));
    // The session asks its yes/no questions through this callback. An askAttention answer of 1
    // counts as yes, any other answer as no.
    m_session.confirm = [this](const QString& line1, const QString& line2) {
        return askAttention(this, line1, line2) == 1;
    };
    // All controls must exist before the session signals are connected and show() runs below,
    // since applyGame and applyState write to every control these build steps create.
    buildTop();
    buildHeading();
    buildRoster();
    buildMemberSide();
    buildButtons();
    buildFoot();
    buildMenus();
    buildFieldCommands();
    attachResizer();
    // Roster flight clicks reach changeFlight through this function member; the flightClicked
    // handler does nothing while it is empty.
    onFlightClicked = [this](int row) { changeFlight(row); };

    connect(&m_session, &PlayersSession::gameLoaded, this, &Tchoofrm::applyGame);
    connect(&m_session, &PlayersSession::refreshed, this, &Tchoofrm::applyState);
    // m_showing stays raised while the stored settings are copied into the controls, so the
    // handlers that test it ignore these writes.
    m_showing = true;
    if (CurrentTournament* editor = context.currentTournament()) {
        const TournamentFields& f = editor->fields();
        CB_LNF->setChecked(context.settings().force_lnf == 1);
        // Index i of the allowance combos is the stored allowance, and the combos hold seven items
        // from "Full" to "70 %". A stored value outside 0..6 is clamped: 9 shows "70 %" and -1
        // shows "Full".
        CapCombo->setCurrentIndex(std::clamp(f.menAllowance, 0, 6));
        CapWCombo->setCurrentIndex(std::clamp(f.womenAllowance, 0, 6));
        AHCB->setChecked(f.hdcpOffAvg);
        refreshIndexesAction->setText(refreshIndexesCaption(f.hdcpSource));
        // A last scored round of 0 or below is passed as 1.
        flightByScoreAction->setText(flightByScoreCaption(f.main_rnds, std::max(1, f.lastrndscored)));
    }
    m_showing = false;
    // The result of show() is kept in m_shown, and only when it is true is the first roster row
    // made current.
    m_shown = m_session.show();
    if (m_shown)
        goToRow(0);
}

Tchoofrm::~Tchoofrm() = default;

void Tchoofrm::buildTop()
{
    ExtBut = makeButton(this, QStringLiteral("ExtBut"), QStringLiteral("Back"), {6, 4, 80, 30}, arial(14, true));
    OptBut = makeButton(this, QStringLiteral("OptBut"), QStringLiteral("Options"), {92, 4, 90, 30}, arial(14, true));
    EventBut = makeButton(this, QStringLiteral("EventBut"), {}, {188, 4, 210, 30}, arial(14, true));
    RepBut = makeButton(this, QStringLiteral("RepBut"), QStringLiteral("Report"), {404, 4, 90, 30}, arial(14, true));
    // The hover attribute makes these buttons receive Enter and Leave events, which eventFilter
    // turns into HoverOn and HoverOff.
    for (QPushButton* b : {ExtBut, OptBut, EventBut, RepBut}) {
        b->setAttribute(Qt::WA_Hover);
        b->installEventFilter(this);
    }
    Srchfld = makeEdit(this, QStringLiteral("Srchfld"), 32, {500, 8, 146, 24}, arial(13));
    setHint(Srchfld, kRosterHint);
    Srchfld->installEventFilter(this);
    CB_LNF = makeCheckBox(this, QStringLiteral("CB_LNF"), QStringLiteral("Last name first"), {160, 40, 150, 20},
                          arial(12));
    connect(ExtBut, &QPushButton::clicked, this, &QWidget::close);
    // When the session refuses the name order, the tick is put back under a signal blocker, so the
    // undo raises no second clicked.
    connect(CB_LNF, &QCheckBox::clicked, this, [this](bool on) {
        if (m_showing)
            return;
        if (!m_session.resetNames(on)) {
            const QSignalBlocker quiet(CB_LNF);
            CB_LNF->setChecked(!on);
        }
    });
    // Enter completes the box with the full name of the current roster row; with no current row
    // (-1) the typing stays.
    connect(Srchfld, &QLineEdit::returnPressed, this, [this] {
        if (m_session.currentRow() >= 0)
            Srchfld->setText(m_session.rosterName(m_session.currentRow()));
    });
    // Each keystroke jumps to the first roster row whose name starts with the typed text; no match
    // (-1) leaves the current row where it is.
    connect(Srchfld, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const int row = m_session.rosterRowStartingWith(text); row >= 0)
            goToRow(row);
    });
}

void Tchoofrm::buildHeading()
{
    // Every one of the 2×9 cells gets an item here, so applyGame can set their texts through
    // item(r, c) without creating any.
    TitleGrid = new QTableWidget(2, 9, this);
    placeControl(TitleGrid, QStringLiteral("TitleGrid"), {6, 60, 640, 40}, arial(12, true));
    TitleGrid->horizontalHeader()->hide();
    TitleGrid->verticalHeader()->hide();
    TitleGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TitleGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TitleGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TitleGrid->setSelectionMode(QAbstractItemView::NoSelection);
    TitleGrid->setFocusPolicy(Qt::NoFocus);
    // Two rows of 19 px fit the grid's 40 px height.
    TitleGrid->verticalHeader()->setDefaultSectionSize(19);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 9; ++c)
            TitleGrid->setItem(r, c, new QTableWidgetItem);
}

void Tchoofrm::buildRoster()
{
    GGrid = new QWidget(this);
    placeControl(GGrid, QStringLiteral("GGrid"), kRosterRect, arial(13));
    paintPanel(GGrid);
    for (int slot = 0; slot < kVisiblePanels; ++slot) {
        // Each panel is bound to its slot, not to a row: whatever row it shows is found as m_top +
        // slot whenever it is read.
        auto* panel = new RosterPanel(slot, GGrid);
        panel->move(0, slot * RosterPanel::kHeight);
        panel->installEventFilter(this);
        for (const auto& [box, which] : {std::pair{panel->pnme, RosterBox::Name}, std::pair{panel->Cap, RosterBox::Index},
                                         std::pair{panel->Hdcp, RosterBox::Handicap}}) {
            box->installEventFilter(this);
            // The box and its kind are copied into the lambda, since the structured bindings of
            // the loop cannot be captured by name.
            connect(box, &QLineEdit::editingFinished, this, [this, panel, box = box, which = which] {
                // From here the box shows what the session holds again (the stored value, or the refused typing
                // undone).
                const QString text = box->text();
                // Clearing the modified flag before handing the text on lets showPanel overwrite
                // the box with the session's value; while a box is modified, showPanel keeps the
                // typing.
                box->setModified(false);
                panelEdited(panel, which, text);
            });
        }
        for (const auto& [box, which] :
             {std::pair{panel->WKR, RosterBox::Walker}, std::pair{panel->FEM, RosterBox::Female},
              std::pair{panel->SK1, RosterBox::GrossSkins}, std::pair{panel->SK2, RosterBox::NetSkins},
              std::pair{panel->SK3, RosterBox::IndividualGross}, std::pair{panel->SK5, RosterBox::IndividualNet}})
            connect(box, &QCheckBox::clicked, this,
                    [this, panel, which = which](bool on) { panelEdited(panel, which, on); });
        // activated gives a 0-based index, while the session counts course groups from 1: the
        // first item is group 1, and showPanel subtracts the 1 again.
        connect(panel->DBComboBox1, &QComboBox::activated, this,
                [this, panel](int index) { panelEdited(panel, RosterBox::CourseGroup, index + 1); });
        panel->DBComboBox1->installEventFilter(this);
        // Entering a panel makes its row current only for a slot that shows a real row and only
        // when that row is not already current, so empty slots and repeated entries change
        // nothing.
        connect(panel, &RosterPanel::entered, this, [this](int slot) {
            if (m_top + slot != m_session.currentRow() && m_top + slot < m_session.roster().rowCount())
                m_session.setCurrentRow(m_top + slot);
        });
        connect(panel, &RosterPanel::positionClicked, this, [this](int slot) { m_session.clickPosition(m_top + slot); });
        // A flight click acts only with a callback set, a flight column in the heading and the
        // main event shown.
        connect(panel, &RosterPanel::flightClicked, this, [this](int slot) {
            if (onFlightClicked && m_session.heading().flight && m_session.mainShown())
                onFlightClicked(m_top + slot);
        });
        m_panels.push_back(panel);
    }
    m_scroll = new QScrollBar(Qt::Vertical, GGrid);
    m_scroll->setObjectName(QStringLiteral("RosterScroll"));
    // The mouse wheel over the rows scrolls them, whatever control of a row it is over (a course box included,
    // which would else change its tee unasked).
    GGrid->installEventFilter(this);
    // Every control that exists at this point, each panel's boxes included, is filtered for the
    // wheel; the scroll bar is left out so it handles its own wheel events.
    for (QWidget* control : GGrid->findChildren<QWidget*>())
        if (control != m_scroll)
            control->installEventFilter(this);
    // The bar stands just right of the panels, as high as all sixteen rows.
    m_scroll->setGeometry(RosterPanel::kWidth, 0, 16, kRosterRect.height());
    // Scrolling sets the first shown row and redraws the panels from it: a value of 10 shows rows
    // 10 to 25.
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_top = value;
        showPanels();
    });
}

void Tchoofrm::buildMemberSide()
{
    GenderGR = makeGroup(this, QStringLiteral("GenderGR"), QStringLiteral("List"), {760, 38, 256, 44}, arial(12, true));
    m_gender = new QButtonGroup(this);
    int x = 8;
    for (const QString& caption : {QStringLiteral("Men"), QStringLiteral("Women"), QStringLiteral("Both")}) {
        auto* b = new QRadioButton(caption, GenderGR);
        b->setGeometry(x, 18, 76, 20);
        // The id is the number of buttons already added, so Men is 0, Women 1 and Both 2, passed
        // to the session as Gender(id).
        m_gender->addButton(b, m_gender->buttons().size());
        x += 80;
    }
    // Men starts checked; the session hears of a gender only when a button is clicked.
    m_gender->button(0)->setChecked(true);
    connect(m_gender, &QButtonGroup::idClicked, this, [this](int id) { m_session.setGender(Gender(id)); });

    // The order and filter choices sit side by side, each as wide as its caption: the captions change with the game
    // ("R1 Score"), and fixed slots cut the long ones and run the short ones into each other.
    const auto choiceRow = [](QGroupBox* group) {
        // Each group's choices go into a row layout, so each button takes the width of its
        // caption.
        auto* row = new QHBoxLayout(group);
        row->setContentsMargins(2, 0, 0, 0);
        row->setSpacing(4);
        // Five filters share the member list's width: the caption stands close to its circle.
        group->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
        return row;
    };
    // Same rectangle as GenderGR: applyGame shows the gender group for the main event and this
    // order group otherwise, never both.
    RadioGroup1 = makeGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("Order By"), {760, 38, 256, 44},
                            arial(12, true));
    QHBoxLayout* orders = choiceRow(RadioGroup1);
    m_order = new QButtonGroup(this);
    // Ids 0 to 3 are cast to MemberOrder; the captions come from the session in applyGame, which
    // hides the buttons it gets no caption for.
    for (int i = 0; i < 4; ++i) {
        m_orderButtons[i] = new QRadioButton(RadioGroup1);
        m_orderButtons[i]->setObjectName(QStringLiteral("OrderBy%1").arg(i));
        m_orderButtons[i]->setFont(arial(11));
        orders->addWidget(m_orderButtons[i]);
        m_order->addButton(m_orderButtons[i], i);
    }
    connect(m_order, &QButtonGroup::idClicked, this, [this](int id) { m_session.setMemberOrder(MemberOrder(id)); });

    RadioGroup2 = makeGroup(this, QStringLiteral("RadioGroup2"), QStringLiteral("Course Filter"), {760, 84, 256, 40},
                            arial(12, true));
    QHBoxLayout* filterRow = choiceRow(RadioGroup2);
    m_filter = new QButtonGroup(this);
    const QStringList filters{QStringLiteral("None"), QStringLiteral("One"), QStringLiteral("Two"),
                              QStringLiteral("Three"), QStringLiteral("Four")};
    // The button id 0 to 4 is the course filter number sent to the session; applyGame hides those
    // at or beyond courseFilterChoices.
    for (int i = 0; i < 5; ++i) {
        m_filterButtons[i] = new QRadioButton(filters[i], RadioGroup2);
        m_filterButtons[i]->setObjectName(QStringLiteral("CourseFilter%1").arg(i));
        m_filterButtons[i]->setFont(arial(11));
        filterRow->addWidget(m_filterButtons[i]);
        m_filter->addButton(m_filterButtons[i], i);
    }
    connect(m_filter, &QButtonGroup::idClicked, this, [this](int id) { m_session.setCourseFilter(id); });

    EDsrch = makeEdit(this, QStringLiteral("EDsrch"), 32, {760, 128, 256, 24}, arial(13));
    setHint(EDsrch, kMemberHint);
    EDsrch->installEventFilter(this);
    // Enter completes the box with the full name of the current member row, when there is one.
    connect(EDsrch, &QLineEdit::returnPressed, this, [this] {
        if (m_session.memberRow() >= 0)
            EDsrch->setText(m_session.memberName(m_session.memberRow()));
    });
    // Each keystroke makes the first member whose name starts with the text current; no match
    // leaves the list as it is.
    connect(EDsrch, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const int row = m_session.memberRowStartingWith(text); row >= 0)
            m_session.setMemberRow(row);
    });

    // The list's model is set in applyGame, which also connects its current-row signal, since each
    // load replaces the selection model.
    MemGrid = new QTableView(this);
    placeControl(MemGrid, QStringLiteral("MemGrid"), {760, 154, 256, 316}, arial(13));
    MemGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several members chosen with Ctrl or Shift are added by one click.
    MemGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MemGrid->verticalHeader()->hide();
    MemGrid->verticalHeader()->setDefaultSectionSize(20);
    MemGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The rating list marks the current entry's tee box; it is no choice for the members added next.
    TeeBoxOf = makeLabel(this, QStringLiteral("TeeBoxOf"), {}, {760, 472, 256, 18}, arial(11, true));
    // Seven lists: rounds 1 to 6 and the average as the seventh. Only those the session marks
    // visible are put into tabs by applyGame.
    PC_Rnds = new QTabWidget(this);
    placeControl(PC_Rnds, QStringLiteral("PC_Rnds"), {760, 492, 256, 112}, arial(11));
    for (int t = 0; t < 7; ++t) {
        m_ratingLists[t] = new QListWidget;
        m_ratingLists[t]->setObjectName(QStringLiteral("RatingList%1").arg(t + 1));
        m_ratingLists[t]->setFont(designFont(QStringLiteral("Courier New"), 11));
        m_ratingLists[t]->setFocusPolicy(Qt::NoFocus);
        m_ratingLists[t]->setSelectionMode(QAbstractItemView::NoSelection); // only the mark below selects
    }
    // The list's "tab" property (1 to 7) is sent rather than the tab index, because hidden lists
    // shift the indexes: with round 1 hidden, index 0 is tab 2. A click beside every tab gives -1
    // and is ignored.
    connect(PC_Rnds, &QTabWidget::tabBarClicked, this, [this](int index) {
        if (index >= 0 && !m_showing)
            m_session.selectTab(PC_Rnds->widget(index)->property("tab").toInt());
    });
    AHCB = makeCheckBox(this, QStringLiteral("AHCB"), QStringLiteral("Hdcp off avg Sl/Rt"), {760, 606, 180, 20},
                        arial(11));
    CG_leg = makeLabel(this, QStringLiteral("CG_leg"), {}, {760, 626, 256, 30}, arial(11));
    CG_leg->setWordWrap(true);
}

void Tchoofrm::buildButtons()
{
    const QFont font = arial(12, true);
    MemBox = makeGroup(this, QStringLiteral("MemBox"), QStringLiteral("Members"), {650, 100, 106, 152}, font);
    NewTeamBtn = makeButton(MemBox, QStringLiteral("NewTeamBtn"), {}, {4, 20, 98, 28}, font);
    NewPlayBtn = makeButton(MemBox, QStringLiteral("NewPlayBtn"), QStringLiteral("< Add Player"), {4, 52, 98, 28}, font);
    // NewPlayBtn and BlindMem share one rectangle, as do RemPlayBtn and BlindRem and, in the
    // non-member box, AddTeamBtn and BlindNon; the session's layout flags in applyGame choose
    // which of each pair is seen.
    BlindMem = makeButton(MemBox, QStringLiteral("BlindMem"), QStringLiteral("< Add Player"), {4, 52, 98, 28}, font);
    secteambut = makeButton(MemBox, QStringLiteral("secteambut"), QStringLiteral("<< Add Team"), {4, 84, 98, 28}, font);
    ReplaceBut = makeButton(MemBox, QStringLiteral("ReplaceBut"), QStringLiteral("<< Replace << "), {4, 116, 98, 28},
                            font);

    NonMemBox = makeGroup(this, QStringLiteral("NonMemBox"), QStringLiteral("Non-Members"), {650, 258, 106, 152}, font);
    AddTeamBtn = makeButton(NonMemBox, QStringLiteral("AddTeamBtn"), {}, {4, 20, 98, 28}, font);
    // The captions of both depend on the number of blanks to add and are set in applyState.
    BlindNon = makeButton(NonMemBox, QStringLiteral("BlindNon"), {}, {4, 20, 98, 28}, font);
    AddPlayBtn = makeButton(NonMemBox, QStringLiteral("AddPlayBtn"), QStringLiteral("Add Player"), {4, 52, 98, 28}, font);
    m_blanksLabel = makeLabel(NonMemBox, {}, QStringLiteral("Adjust # to add"), {4, 84, 62, 28}, arial(10));
    m_blanksLabel->setWordWrap(true);
    // Number of blanks each add click creates, from 1 to 10.
    m_blanks = makeArrowSpin(NonMemBox, QStringLiteral("BlankSpin"), 1, 10, 1, {68, 86, 34, 24}, arial(12));
    NMReplaceBut = makeButton(NonMemBox, QStringLiteral("NMReplaceBut"), QStringLiteral("Replace w Blank"),
                              {4, 116, 98, 28}, arial(11, true));

    RemPan = new QWidget(this);
    placeControl(RemPan, QStringLiteral("RemPan"), {650, 416, 106, 100}, font);
    RemTeamBtn = makeButton(RemPan, QStringLiteral("RemTeamBtn"), {}, {4, 4, 98, 28}, font);
    RemPlayBtn = makeButton(RemPan, QStringLiteral("RemPlayBtn"), QStringLiteral("Remove Player "), {4, 36, 98, 28}, font);
    BlindRem = makeButton(RemPan, QStringLiteral("BlindRem"), QStringLiteral("Remove Player"), {4, 36, 98, 28}, font);

    using MemberAdd = PlayersSession::MemberAdd;
    // Member adds take the rows selected in the member list, or the current member row when
    // nothing is selected (see chosenMembers).
    connect(NewTeamBtn, &QPushButton::clicked, this,
            [this] { m_session.addMembers(MemberAdd::Captains, chosenMembers()); });
    connect(NewPlayBtn, &QPushButton::clicked, this,
            [this] { m_session.addMembers(MemberAdd::IntoCurrentTeam, chosenMembers()); });
    connect(BlindMem, &QPushButton::clicked, this, [this] { m_session.addMembers(MemberAdd::Blind, chosenMembers()); });
    connect(secteambut, &QPushButton::clicked, &m_session, &PlayersSession::addTeam);
    connect(ReplaceBut, &QPushButton::clicked, &m_session, &PlayersSession::replaceWithMember);
    connect(AddTeamBtn, &QPushButton::clicked, &m_session, &PlayersSession::addBlankTeams);
    connect(BlindNon, &QPushButton::clicked, &m_session, &PlayersSession::blindAddBlanks);
    connect(AddPlayBtn, &QPushButton::clicked, &m_session, &PlayersSession::addBlankPlayer);
    connect(NMReplaceBut, &QPushButton::clicked, &m_session, &PlayersSession::replaceWithBlank);
    connect(RemTeamBtn, &QPushButton::clicked, &m_session, &PlayersSession::removeTeam);
    connect(RemPlayBtn, &QPushButton::clicked, &m_session, &PlayersSession::removePlayer);
    connect(BlindRem, &QPushButton::clicked, &m_session, &PlayersSession::removePlayer);
    // The count is stored in the session and applyState runs at once, because the add buttons'
    // captions show the count.
    connect(m_blanks, &QSpinBox::valueChanged, this, [this](int n) {
        m_session.setBlanksToAdd(n);
        applyState();
    });
}

void Tchoofrm::buildFoot()
{
    m_foot = new QWidget(this);
    placeControl(m_foot, QStringLiteral("FootPanel"), {6, 584, 640, 72}, arial(12));
    paintPanel(m_foot);
    const QFont font = arial(12, true);
    TeamUpBut = makeButton(m_foot, QStringLiteral("TeamUpBut"), {}, {6, 4, 56, 30}, font);
    TeamDnBut = makeButton(m_foot, QStringLiteral("TeamDnBut"), {}, {6, 38, 56, 30}, font);
    TeamUpBut->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    TeamDnBut->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    playerUpBut = makeButton(m_foot, QStringLiteral("playerUpBut"), {}, {68, 4, 36, 30}, font);
    playerDnBut = makeButton(m_foot, QStringLiteral("playerDnBut"), {}, {68, 38, 36, 30}, font);
    playerUpBut->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    playerDnBut->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    RecalcBut = makeButton(m_foot, QStringLiteral("RecalcBut"), QStringLiteral("Recalc HDCPs"), {112, 4, 110, 30}, font);
    RecalcBut->setEnabled(false);
    makeLabel(m_foot, {}, QStringLiteral("%Men"), {230, 4, 60, 30}, font);
    makeLabel(m_foot, {}, QStringLiteral("%Women"), {230, 38, 60, 30}, font);
    CapCombo = new QComboBox(m_foot);
    CapWCombo = new QComboBox(m_foot);
    placeControl(CapCombo, QStringLiteral("CapCombo"), {292, 6, 70, 26}, arial(12));
    placeControl(CapWCombo, QStringLiteral("CapWCombo"), {292, 40, 70, 26}, arial(12));
    // Item index i is the allowance value stored as menAllowance or womenAllowance and read back
    // in the constructor.
    const QStringList allowances{QStringLiteral("Full"), QStringLiteral("95 %"), QStringLiteral("90 %"),
                                 QStringLiteral("85 %"), QStringLiteral("80 %"), QStringLiteral("75 %"),
                                 QStringLiteral("70 %")};
    CapCombo->addItems(allowances);
    CapWCombo->addItems(allowances);
    makeLabel(m_foot, {}, QStringLiteral("Players/Team:"), {380, 4, 110, 30}, font);
    Label5 = makeLabel(m_foot, QStringLiteral("Label5"), {}, {492, 4, 40, 30}, font);
    makeLabel(m_foot, {}, QStringLiteral("Count.........."), {380, 38, 110, 30}, font);
    CntLab = makeLabel(m_foot, QStringLiteral("CntLab"), {}, {492, 38, 60, 30}, font);
    // Filtered so that a press on the count removes all players, handled in eventFilter.
    CntLab->installEventFilter(this);
    // true moves up and false down, for teams and players alike.
    connect(TeamUpBut, &QPushButton::clicked, this, [this] { m_session.moveTeam(true); });
    connect(TeamDnBut, &QPushButton::clicked, this, [this] { m_session.moveTeam(false); });
    connect(playerUpBut, &QPushButton::clicked, this, [this] { m_session.movePlayer(true); });
    connect(playerDnBut, &QPushButton::clicked, this, [this] { m_session.movePlayer(false); });
}

void Tchoofrm::buildMenus()
{
    optpop = new QMenu(this);
    optpop->setObjectName(QStringLiteral("optpop"));
    flightByHdcpAction = optpop->addAction(QStringLiteral("Flight by Hdcp"));
    flightByScoreAction = optpop->addAction(QStringLiteral("Flight by Score"));
    m_importMenu = optpop->addMenu(QStringLiteral("Import Players"));
    m_orderMenu = optpop->addMenu(QStringLiteral("Order"));
    // Order 0 is by handicap, 1 by name; flight order has its own call.
    m_orderMenu->addAction(QStringLiteral("Handicap"), this, [this] { m_session.order(0); });
    m_orderMenu->addAction(QStringLiteral("Name"), this, [this] { m_session.order(1); });
    m_orderFlight = m_orderMenu->addAction(QStringLiteral("Flight"), this, [this] { m_session.orderByFlight(); });
    m_teamDrawMenu = optpop->addMenu(QStringLiteral("Team Draw"));
    for (const QString& draw : {QStringLiteral("Blind  (Totally  Random)"), QStringLiteral("Grouped Players Random"),
                                QStringLiteral("Grouped Players Snaked")})
        m_teamDrawMenu->addAction(draw);
    m_removeMenu = optpop->addMenu(QStringLiteral("Remove Secondary Events"));
    m_removeAll = m_removeMenu->addAction(QStringLiteral("All"), this, [this] { m_session.removeSecondaryEvents(9); });
    m_removeAllPlayers = optpop->addAction(QStringLiteral("Remove All Players"), this,
                                           [this] { m_session.removeAllPlayers(); });
    // One withdraw action per round from 2 to kRoundCount, stored at the round's own number;
    // showWithdrawalChoices decides which are seen.
    for (int round = 2; round <= kRoundCount; ++round)
        m_withdraw[std::size_t(round)] = optpop->addAction(QStringLiteral("Withdraw from round %1 on").arg(round), this,
                                                           [this, round] { m_session.withdrawFromRound(round); });
    // Its caption and visibility are set each time the menu opens. On a click the session is asked
    // again, and nothing happens when no round can be put back.
    m_putBack = optpop->addAction(QString(), this, [this] {
        if (const auto round = m_session.withdrawalChoices().putBack)
            m_session.putBackIntoRound(*round);
    });
    // The withdraw and put-back actions are refreshed each time the menu is about to open, so they
    // match the current player.
    connect(optpop, &QMenu::aboutToShow, this, &Tchoofrm::showWithdrawalChoices);
    exportAction = optpop->addAction(QStringLiteral("Export Players"));
    optpop->addAction(QStringLiteral("Reset first and last names"), this, [this] {
        if (m_session.resetNames(CB_LNF->isChecked()))
            return;
    });
    recalcAction = optpop->addAction(QStringLiteral("Recaculate HDCP from index"));
    updateIndexesAction = optpop->addAction(QStringLiteral("Update member hdcp indexes"));
    refreshIndexesAction = optpop->addAction(QStringLiteral("Refresh Member Indexes."));
    // Filled in by the field export.
    exportAction->setEnabled(false);

    evntpop = new QMenu(this);
    evntpop->setObjectName(QStringLiteral("evntpop"));
    m_reportMenu = new QMenu(this);
    m_reportMenu->setObjectName(QStringLiteral("RepPop"));
    // Both report actions take the screen's context and session at the moment they are chosen.
    m_reportMenu->addAction(QStringLiteral("Preview"), this,
                            [this] { previewFieldOfPlayers(context(), m_session, this); });
    m_reportMenu->addAction(QStringLiteral("Print"), this, [this] { printFieldOfPlayers(context(), m_session, this); });
    connect(exportAction, &QAction::triggered, this, [this] { exportFieldOfPlayers(context(), m_session, this); });
    connect(OptBut, &QPushButton::clicked, this, [this] { popupBelow(optpop, OptBut); });
    connect(EventBut, &QPushButton::clicked, this, [this] { popupBelow(evntpop, EventBut); });
    connect(RepBut, &QPushButton::clicked, this, [this] { popupBelow(m_reportMenu, RepBut); });
}

void Tchoofrm::showWithdrawalChoices()
{
    // A round's withdraw action is seen only when the session lists that round: withdraw {3, 4}
    // shows "from round 3 on" and "from round 4 on" and hides the rest.
    const PlayersSession::WithdrawalChoices choices = m_session.withdrawalChoices();
    for (int round = 2; round <= kRoundCount; ++round)
        m_withdraw[std::size_t(round)]->setVisible(std::ranges::find(choices.withdraw, round) != choices.withdraw.end());
    m_putBack->setVisible(choices.putBack.has_value());
    if (choices.putBack)
        m_putBack->setText(QStringLiteral("Put back into round %1").arg(*choices.putBack));
}

void Tchoofrm::applyGame()
{
    // A full rebuild after a game load. It ends by running applyState, so enabled states and the
    // panels follow the new layout.
    m_showing = true;
    const GameSettings& game = m_session.game();
    const Layout& l = m_session.layout();
    const Heading& h = m_session.heading();
    const bool main = m_session.mainShown();
    // A long name fits the button with "…", whole in its tooltip, and shows more of itself as the window widens.
    showFittedCaption(EventBut, game.name);
    Label5->setText(QString::number(game.plyers_per_tm));

    // Heading.
    for (int c = 0; c < 9; ++c) {
        TitleGrid->item(0, c)->setText(h.top[c]);
        TitleGrid->item(1, c)->setText(h.bottom[c]);
        TitleGrid->item(1, c)->setTextAlignment(h.bottomAlignment[c]);
    }
    fitHeading();

    // Rating tabs.
    PC_Rnds->clear();
    // Seven flags, one per rating list; hidden lists are left out, so a tab's index need not match
    // its list number.
    const auto visible = m_session.tabsVisible();
    for (int t = 0; t < 7; ++t) {
        if (!visible[t])
            continue;
        m_ratingLists[t]->clear();
        m_ratingLists[t]->addItems(m_session.ratingLists()[t]);
        m_ratingLists[t]->setProperty("tab", t + 1);
        // Lists 0 to 5 become "Rd 1" to "Rd 6", list 6 becomes "Avg".
        PC_Rnds->addTab(m_ratingLists[t], t == 6 ? QStringLiteral("Avg") : QStringLiteral("Rd %1").arg(t + 1));
    }
    // The session's tab is found by property; if no shown list matches, the first tab added stays
    // current.
    for (int i = 0; i < PC_Rnds->count(); ++i)
        if (PC_Rnds->widget(i)->property("tab").toInt() == m_session.tab())
            PC_Rnds->setCurrentIndex(i);

    // Member list.
    QItemSelectionModel* previous = MemGrid->selectionModel();
    // setModel gives the view a new selection model and leaves the old one, which is deleted here;
    // the currentRowChanged link must then be made anew on the new one each load.
    MemGrid->setModel(&m_session.memberList());
    delete previous;
    connect(MemGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) {
                if (!m_showing)
                    m_session.setMemberRow(now.row());
            });
    const bool score = m_session.scoreColumnShown();
    // The score column is shown or hidden only for a secondary event; in the main event its state
    // is left as it was.
    if (!main)
        MemGrid->setColumnHidden(2, !score);
    fitMemberList();
    GenderGR->setVisible(main);
    RadioGroup1->setVisible(!main);
    const QStringList orders = m_session.memberOrderCaptions();
    for (int i = 0; i < 4; ++i) {
        m_orderButtons[i]->setVisible(i < orders.size());
        if (i < orders.size())
            m_orderButtons[i]->setText(orders[i]);
    }
    // button() gives null for an id the group does not hold, and then no order button is checked.
    if (QAbstractButton* chosen = m_order->button(int(m_session.memberOrder())))
        chosen->setChecked(true);
    RadioGroup2->setVisible(m_session.courseFilterShown());
    for (int i = 0; i < 5; ++i)
        m_filterButtons[i]->setVisible(i < m_session.courseFilterChoices());
    m_filterButtons[0]->setChecked(true);

    // Course group box items.
    const QStringList groups = m_session.courseGroupItems();
    // Each panel's course list is compared first and rebuilt only when it differs, which keeps the
    // boxes' choices when a load brings the same groups.
    for (RosterPanel* p : m_panels) {
        QStringList items;
        for (int i = 0; i < p->DBComboBox1->count(); ++i)
            items << p->DBComboBox1->itemText(i);
        if (items != groups) {
            p->DBComboBox1->clear();
            p->DBComboBox1->addItems(groups);
        }
    }

    // Layout of the buttons.
    MemBox->setVisible(l.members);
    NonMemBox->setVisible(l.nonMembers && main);
    RemPan->setVisible(l.removePanel);
    NewTeamBtn->setText(l.addCaptainCaption);
    RemTeamBtn->setText(l.removeTeamCaption);
    NewTeamBtn->setVisible(l.normalButtons && l.addCaptain);
    NewPlayBtn->setVisible(l.normalButtons && l.playerButtons);
    AddPlayBtn->setVisible(l.normalButtons && l.playerButtons);
    RemPlayBtn->setVisible(l.normalButtons && l.playerButtons);
    AddTeamBtn->setVisible(l.normalButtons);
    RemTeamBtn->setVisible(l.normalButtons);
    secteambut->setVisible(l.addTeam && l.normalButtons);
    ReplaceBut->setVisible(l.replace);
    NMReplaceBut->setVisible(l.replaceBlank);
    BlindMem->setVisible(l.blindButtons);
    BlindNon->setVisible(l.blindButtons);
    BlindRem->setVisible(l.blindButtons);
    TeamUpBut->setText(l.teamUpCaption);
    TeamDnBut->setText(l.teamDownCaption);
    TeamUpBut->setVisible(l.teamMoves);
    TeamDnBut->setVisible(l.teamMoves);
    playerUpBut->setVisible(l.playerMoves && l.teamMoves);
    playerDnBut->setVisible(l.playerMoves && l.teamMoves);

    // Menus.
    const GameMenus& m = m_session.menus();
    evntpop->clear();
    // The event menu is rebuilt on each load: action g loads game g.
    for (std::size_t g = 0; g < m.games.size(); ++g)
        evntpop->addAction(typedCaption(m.games[g]), this, [this, g] { m_session.loadGame(int(g)); });
    EventBut->setEnabled(m.gameButtonEnabled);
    // The previous removal actions are taken out of the menu and deleted before the new ones are
    // added, so they do not pile up across loads.
    for (QAction* a : m_removeEvents)
        m_removeMenu->removeAction(a);
    qDeleteAll(m_removeEvents);
    m_removeEvents.clear();
    // Removal entry g names games[g + 1] and removes event g + 1: a removalEnabled of size 2 gives
    // entries for games[1] and games[2], each enabled by its own flag.
    for (std::size_t g = 0; g < m.removalEnabled.size(); ++g) {
        QAction* a = m_removeMenu->addAction(typedCaption(m.games[g + 1]), this,
                                             [this, g] { m_session.removeSecondaryEvents(int(g) + 1); });
        a->setEnabled(m.removalEnabled[g]);
        m_removeEvents.push_back(a);
    }
    m_removeAll->setVisible(m.removeAllVisible);
    m_removeAll->setEnabled(m.removeAllEnabled);
    // Needs more than one game, since only games after the first have an entry here.
    m_removeMenu->menuAction()->setEnabled(m.removalMenuEnabled && m.games.size() > 1);
    m_orderMenu->menuAction()->setEnabled(main && l.orderEnabled);
    m_orderFlight->setEnabled(m.orderFlight && l.orderEnabled);
    m_teamDrawMenu->setTitle(l.teamDrawCaption);
    setHint(Srchfld, kRosterHint);
    setHint(EDsrch, kMemberHint);
    {
        // Blocked so that setting the count does not run setBlanksToAdd and applyState from the
        // spin box's handler in the middle of this rebuild.
        const QSignalBlocker quiet(m_blanks);
        m_blanks->setValue(m_session.blanksToAdd());
    }
    m_showing = false;
    applyState();
}

void Tchoofrm::applyState()
{
    // Nothing is drawn while the session has no tournament.
    if (!m_session.tournament())
        return;
    m_showing = true;
    const ButtonState& b = m_session.buttons();
    const Layout& l = m_session.layout();
    // Fewer than two players per team counts as a single-player game for the add caption.
    const bool single = m_session.game().plyers_per_tm < 2;
    AddTeamBtn->setText(addBlankCaption(m_session.blanksToAdd(), single));
    BlindNon->setText(blindAddCaption(m_session.blanksToAdd()));
    NewTeamBtn->setEnabled(b.addCaptain);
    NewPlayBtn->setEnabled(b.addPlayerMember);
    AddPlayBtn->setEnabled(b.addPlayerBlank);
    BlindMem->setEnabled(b.blindAddMember);
    ReplaceBut->setEnabled(b.replace && l.replace);
    NMReplaceBut->setEnabled(b.replaceBlank && l.replaceBlank);
    RemPlayBtn->setEnabled(b.removePlayer);
    BlindRem->setEnabled(b.removePlayer || b.removeTeam);
    RemTeamBtn->setEnabled(b.removeTeam);
    secteambut->setEnabled(m_session.addTeamEnabled());
    TeamUpBut->setEnabled(b.teamUp);
    TeamDnBut->setEnabled(b.teamDown);
    playerUpBut->setEnabled(b.playerUp);
    playerDnBut->setEnabled(b.playerDown);
    m_removeAllPlayers->setEnabled(b.removeAll);
    exportAction->setEnabled(b.exportPlayers);
    applyFieldCommands();
    CntLab->setText(QString::number(m_session.count()));
    CG_leg->setText(m_session.courseNames());
    AHCB->setVisible(m_session.editable());

    const int rows = m_session.roster().rowCount();
    // The range ends where the last page of sixteen fills the panels: 40 rows give 0 to 24, and 10
    // rows give 0 to 0.
    m_scroll->setRange(0, std::max(0, rows - kVisiblePanels));
    m_scroll->setPageStep(kVisiblePanels);
    const int current = m_session.currentRow();
    // A current row off the page is scrolled into view: a row above it becomes the top row, one
    // below it the bottom slot. With m_top 0 and row 20, 20 − 15 = 5 is not below 0, so the bar
    // goes to 5 and shows rows 5 to 20. With m_top 30 and row 12, 12 − 15 = −3 is below 30, so the
    // bar goes to 12.
    if (current >= 0 && (current < m_top || current >= m_top + kVisiblePanels))
        m_scroll->setValue(std::max(0, current - kVisiblePanels + 1 < m_top ? current : current - kVisiblePanels + 1));
    // Read back from the bar, since setValue clamps to the range set above.
    m_top = m_scroll->value();
    // Only when the view still shows the session's list and a member is current.
    if (MemGrid->model() == &m_session.memberList() && m_session.memberRow() >= 0) {
        // The member the list shows as current; a selection the user is making around it (Ctrl+click, Shift) stays,
        // where selecting his row again toggled it off under a held Ctrl.
        const QModelIndex member = m_session.memberList().index(m_session.memberRow(), 0);
        // The current row is moved only when it differs, so the selection the user is building
        // with Ctrl or Shift is kept.
        if (MemGrid->currentIndex().row() != member.row())
            MemGrid->selectionModel()->setCurrentIndex(
                member, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        MemGrid->scrollTo(member);
    }
    // The rating list marks the current entry's course group.
    const int tab = m_session.tab();
    // The session's tab runs from 1 to 7, so tab − 1 indexes the seven lists; an empty list gets
    // no mark.
    if (QListWidget* list = m_ratingLists[std::size_t(tab - 1)]; list && list->count() > 0) {
        // The session is given the list's length, and the row it returns is made current and
        // selected.
        const int mark = m_session.ratingMark(list->count());
        list->setCurrentRow(mark);
        list->selectionModel()->select(list->model()->index(mark, 0), QItemSelectionModel::ClearAndSelect);
    }
    TeeBoxOf->setText(m_session.teeBoxCaption());
    m_showing = false;
    showPanels();
}

// Member rows an add acts on: every selected row of the member list, or the current member row
// alone when nothing is selected.
std::vector<int> Tchoofrm::chosenMembers()
{
    std::vector<int> rows;
    // A selection counts only while the view shows the session's own member list.
    if (MemGrid->model() == &m_session.memberList())
        for (const QModelIndex& index : MemGrid->selectionModel()->selectedRows())
            rows.push_back(index.row());
    if (rows.empty())
        rows.push_back(m_session.memberRow());
    return rows;
}

void Tchoofrm::showPanels()
{
    // While m_showing is raised, panelEdited ignores anything the redraw itself raises.
    m_showing = true;
    for (RosterPanel* panel : m_panels)
        showPanel(panel, m_top + panel->slot());
    m_showing = false;
}

void Tchoofrm::showPanel(RosterPanel* panel, int row)
{
    // Each control goes to what the row wants only where it differs: a row's controls all shown and some hidden again,
    // its colour and course box items set anew, had every refresh of the roster lay out and restyle the sixteen rows
    // while the window waited, the longest part of reloading the screen after a whole-field command.
    const RosterRowView v = m_session.rowView(row);
    const auto showAs = [](QWidget* control, bool shown) {
        // isHidden() equal to the wanted visibility means the control is in the wrong state: a
        // hidden control wanted shown gives true == true and is shown.
        if (control->isHidden() == shown)
            control->setVisible(shown);
    };
    const auto fillWith = [panel](const QPalette& wanted) {
        if (panel->palette() != wanted)
            panel->setPalette(wanted);
    };
    // The row's own controls only: a deeper search would also show the course box's popup as a window of its own.
    const QList<QWidget*> controls = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // A slot past the roster's end hides all its controls and takes the grid's own colour.
    if (!v.filled) {
        for (QWidget* w : controls)
            showAs(w, false);
        fillWith(GGrid->palette());
        return;
    }
    // On a filled row, controls missing from this map are always shown; these nine follow the
    // row's flags.
    const std::map<QWidget*, bool> optional{
        {panel->DBComboBox1, v.courseGroupShown}, {panel->posi, v.positionShown}, {panel->WKR, v.walkerShown},
        {panel->FEM, v.femaleShown},             {panel->SK1, v.grossSkinsShown}, {panel->SK2, v.netSkinsShown},
        {panel->SK3, v.indivGrossShown},         {panel->SK5, v.indivNetShown},   {panel->FLGT_TDB, v.flightShown}};
    for (QWidget* w : controls) {
        const auto found = optional.find(w);
        showAs(w, found == optional.end() || found->second);
    }
    // The row's course group counts from 1 and the box from 0: group 3 shows item 2.
    panel->DBComboBox1->setCurrentIndex(v.courseGroup - 1);
    panel->DBComboBox1->setEnabled(v.courseGroupEnabled);
    panel->posi->setText(v.position);
    panel->WKR->setChecked(v.walker);
    panel->FEM->setChecked(v.female);
    // A box the operator is typing in keeps the typing.
    for (const auto& [box, text, readOnly] : {std::tuple{panel->pnme, v.name, v.nameReadOnly},
                                              std::tuple{panel->Cap, v.index, v.indexReadOnly},
                                              std::tuple{panel->Hdcp, v.handicap, v.handicapReadOnly}}) {
        // The text is set only when it differs and the box holds no unposted typing.
        if (!box->isModified() && box->text() != text)
            box->setText(text);
        box->setReadOnly(readOnly);
    }
    for (const auto& [box, ticked] : {std::pair{panel->SK1, v.grossSkins}, std::pair{panel->SK2, v.netSkins},
                                      std::pair{panel->SK3, v.indivGross}, std::pair{panel->SK5, v.indivNet}})
        box->setChecked(ticked);
    panel->FLGT_TDB->setText(v.flight);
    panel->FLGT_TDB->setToolTip(v.flightHint);

    QPalette p = panel->palette();
    // A negative fill means the row has no colour of its own and takes the window's button colour;
    // otherwise the value is turned into a colour by fromWindowsColour.
    p.setColor(QPalette::Window, v.fill >= 0 ? fromWindowsColour(v.fill) : palette().color(QPalette::Button));
    fillWith(p);
}

void Tchoofrm::fitMemberList()
{
    // The index and score columns take what their texts need at the present (scaled) font; the name the rest.
    QAbstractItemModel* list = MemGrid->model();
    if (!list)
        return;
    // The name column gets the room GridColumnSpace reports, less each shown column sized to its
    // contents, never below 0.
    int rest = GridColumnSpace(*MemGrid);
    for (int c = 1; c < list->columnCount(); ++c) {
        if (MemGrid->isColumnHidden(c))
            continue;
        MemGrid->resizeColumnToContents(c);
        rest -= MemGrid->columnWidth(c);
    }
    MemGrid->setColumnWidth(0, std::max(0, rest));
}

void Tchoofrm::fitHeading()
{
    // The widths follow the first row's boxes as they stood at the design size, then grow with the row: the boxes
    // have already been scaled with the window.
    const RosterPanel* panel = m_panels.front();
    // Panel width over the design width: a panel 1280 px wide against a design width of 640 gives
    // a scale of 2, so a name box 200 px wide counts as 100 design pixels. The max guards against
    // a zero width.
    const double scale = double(std::max(1, panel->width())) / RosterPanel::kWidth;
    const auto design = [scale](int scaled) { return qRound(scaled / scale); };
    const std::array<int, 9> widths =
        headingWidths(design(panel->pnme->geometry().left()), design(panel->pnme->width()), design(GGrid->width()));
    for (int c = 0; c < 9; ++c)
        TitleGrid->setColumnWidth(c, std::max(0, qRound(widths[c] * scale)));
    // The "Last name first" box follows the name column: lastNameFirstLeft of the design widths,
    // scaled back, measured from the grid's left edge.
    CB_LNF->move(TitleGrid->x() + qRound(lastNameFirstLeft(widths) * scale), CB_LNF->y());
}

void Tchoofrm::goToRow(int row)
{
    // Only the session is told; the screen does not redraw here.
    m_session.setCurrentRow(row);
}

void Tchoofrm::panelEdited(RosterPanel* panel, RosterBox box, const QVariant& shown)
{
    // Writes the screen makes itself (m_showing raised) are not edits.
    if (m_showing)
        return;
    // The row is the panel's slot on the current page. The panels are redrawn at once so each box
    // shows what the session kept, even when it refused the value.
    m_session.boxEdited(m_top + panel->slot(), box, shown);
    showPanels();
}

void Tchoofrm::moveFrom(RosterPanel* panel, int step, bool toNameEnd)
{
    // step −1 goes a row up, +1 a row down; nothing happens past the first or last roster row.
    const int row = m_top + panel->slot() + step;
    if (row < 0 || row >= m_session.roster().rowCount())
        return;
    // The focused box is read before the row changes, so the same column can be chosen on the
    // target row.
    QWidget* focused = QApplication::focusWidget();
    goToRow(row);
    RosterPanel* target = m_panels[std::size_t(row - m_top)];
    // toNameEnd always picks the name box; otherwise the index or handicap box stays in its
    // column, and any other focus goes to the name.
    QLineEdit* box = toNameEnd                   ? target->pnme
                     : focused == panel->Cap     ? target->Cap
                     : focused == panel->Hdcp    ? target->Hdcp
                                                 : target->pnme;
    box->setFocus();
    // The cursor goes to the end of the text, ready to append.
    box->setCursorPosition(box->text().size());
}

bool Tchoofrm::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel over the roster's rows turns its scroll bar, as over any list.
    if (event->type() == QEvent::Wheel && m_scroll && watched != m_scroll
        && (watched == GGrid || GGrid->isAncestorOf(qobject_cast<QWidget*>(watched)))) {
        QCoreApplication::sendEvent(m_scroll, event);
        return true;
    }
    // Hover on the four top buttons.
    if (auto* button = qobject_cast<QPushButton*>(watched);
        button && (button == ExtBut || button == OptBut || button == EventBut || button == RepBut)) {
        if (event->type() == QEvent::Enter)
            HoverOn(button);
        else if (event->type() == QEvent::Leave)
            HoverOff(button);
        // Hover events are passed on after the style change, so the buttons still get them.
        return false;
    }
    if (watched == Srchfld || watched == EDsrch) {
        auto* edit = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn)
            clearHint(edit);
        else if (event->type() == QEvent::FocusOut)
            setHint(edit, edit == Srchfld ? kRosterHint : kMemberHint);
        // Focus events reach the search boxes as well; only the hint text is changed.
        return false;
    }
    // A press on the count label removes all players and is consumed.
    if (watched == CntLab && event->type() == QEvent::MouseButtonPress) {
        m_session.removeAllPlayers();
        return true;
    }
    // Drag a panel onto another of the same team.
    if (auto* panel = qobject_cast<RosterPanel*>(watched)) {
        // A panel sees every kind of event (a font change, a resize); only mouse events are read as such.
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            // A press on a slot past the roster's end gives source −1, so the move and release
            // that follow do nothing.
            m_dragSource = m_top + panel->slot() < m_session.roster().rowCount() ? m_top + panel->slot() : -1;
            m_dragStart = mouse->globalPosition().toPoint();
            m_dragging = false;
        } else if (event->type() == QEvent::MouseMove && m_dragSource >= 0 && (mouse->buttons() & Qt::LeftButton)) {
            if ((mouse->globalPosition().toPoint() - m_dragStart).manhattanLength() >= kDragDistance) {
                m_dragging = true;
                GGrid->setCursor(Qt::DragMoveCursor);
            }
        } else if (event->type() == QEvent::MouseButtonRelease && m_dragSource >= 0) {
            GGrid->unsetCursor();
            const int y = GGrid->mapFromGlobal(mouse->globalPosition().toPoint()).y();
            // The target slot is y scaled to sixteen rows: with a grid 480 px high, y = 95 gives
            // 95 × 16 / 480 = 3, slot 3. A y above the grid or a slot of 16 or more drops nothing.
            const int slot = y * kVisiblePanels / std::max(1, GGrid->height());
            // The source and the drag flag are both reset on every release, whether or not a drop
            // happens, so the next press starts clean.
            const int source = std::exchange(m_dragSource, -1);
            if (std::exchange(m_dragging, false) && y >= 0 && slot < kVisiblePanels
                && m_top + slot < m_session.roster().rowCount())
                m_session.dropPlayer(source, m_top + slot);
        }
        return false;
    }
    // Leaving a course box after a choice asks about the players below; the box's own list opening is no leaving.
    if (event->type() == QEvent::FocusOut) {
        // courseBoxLeft runs only when focus leaves for another reason than the box's own popup;
        // the press taker is made only when the session then asked its question and focus was lost
        // to a mouse click.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        for (RosterPanel* panel : m_panels)
            if (watched == panel->DBComboBox1 && reason != Qt::PopupFocusReason
                && m_session.courseBoxLeft(m_top + panel->slot()) && reason == Qt::MouseFocusReason)
                new PressTakenByQuestion(this);
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        for (RosterPanel* panel : m_panels) {
            if (watched != panel->pnme && watched != panel->Cap && watched != panel->Hdcp)
                continue;
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                // Clearing focus raises editingFinished, so the edited value is posted before the
                // row changes.
                static_cast<QLineEdit*>(watched)->clearFocus(); // posts a pending edit first
                moveFrom(panel, key->key() == Qt::Key_Up ? -1 : 1, false);
                return true;
            }
            // Tab in the handicap box goes to the next row's name box instead of the next widget
            // in the window.
            if (key->key() == Qt::Key_Tab && watched == panel->Hdcp) {
                panel->Hdcp->clearFocus();
                moveFrom(panel, 1, true);
                return true;
            }
        }
    }
    // Every event not handled above goes on to the base screen's filter.
    return AreaScreen::eventFilter(watched, event);
}

void Tchoofrm::resizeEvent(QResizeEvent* event)
{
    // The base class scales the controls first, and the fitting below reads their new sizes.
    AreaScreen::resizeEvent(event);
    // The rating lists join the round tabs only when a game is shown, after the window recorded its controls: their
    // font follows the tabs' own.
    for (QListWidget* list : m_ratingLists) {
        // The lists are skipped while they or the tab widget do not yet exist.
        if (!list || !PC_Rnds)
            continue;
        QFont font = list->font();
        // Only the pixel size is copied; the lists keep their Courier New family.
        font.setPixelSize(PC_Rnds->font().pixelSize());
        list->setFont(font);
    }
    // fitHeading reads the first panel, so it needs one to exist.
    if (!m_panels.empty())
        fitHeading();
    if (MemGrid)
        fitMemberList();
}

void Tchoofrm::closeEvent(QCloseEvent* event)
{
    // Clearing the focus raises editingFinished, so typing left in a box is posted before the
    // session closes.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus(); // a pending edit is posted
    m_session.close();
    event->accept();
    // The screen deletes itself once closed.
    deleteLater();
}

void Tchoofrm::changeFlight(int row)
{
    // The program creates the dialog once at start; a screen opened without the program makes its own.
    std::unique_ptr<TFlgtFrm> own;
    TFlgtFrm* dialog = FlgtFrm;
    if (!dialog) {
        // A dialog made here is held by own and destroyed when the function returns.
        own = std::make_unique<TFlgtFrm>(this);
        dialog = own.get();
    }
    // The entry carries whether teams have more than one player, the row's name, its present
    // flight and the main event's flights.
    const ChangeFlightEntry entry{m_session.game().plyers_per_tm > 1,
                                  m_session.rosterName(row), m_session.flightOf(row),
                                  m_session.main().flights};
    // The flight changes only when the dialog returns a choice.
    if (const auto choice = dialog->ask(entry))
        m_session.changeFlight(row, *choice);
}

} // namespace pinvale::players

#include "moc_Tchoofrm.cpp"
