/*
 * Runs the membership screen: a grid of the view's members on the left, an edit panel on the
 * right, and commands below. The grid's MemberListModel is filled from MembersRepository::list.
 * The panel's boxes are read into a MemberEntry, and written back from one, through the textBoxes
 * table and the gender radios. The editing state lives in the session's MemberEdit (m_edit), and
 * each command that leaves the shown member first calls saveCurrent and stops when it is refused.
 * m_moving marks grid moves made by code so that rowChanged ignores them. m_adding marks add mode,
 * in which the grid is disabled and the buttons read Save/Add and Finish.
 */
#include "members/membership/TPlayerRev.h"


#include "core/report/ReportServices.h"
#include "core/shell/AreaRegistry.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "core/util/GridFitting.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/Prompt.h"
#include "core/util/ScreenPalette.h"
#include "core/util/StoredRowQuestion.h"
#include "members/membership/MemberIds.h"
#include "members/membership/MemberListModel.h"
#include "members/membership/MembersRepository.h"
#include "members/membership/SearchHint.h"
#include "members/membership/TMemHcpFrm.h"
#include "members/membership/Tmemberlist.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace pinvale {

namespace {

const QString kHelpText =
    QStringLiteral("Name and gender are required. The other fields are optional and entry is made\n"
                   "easier by un-checking fields of no interest. Hdcp Sys# would be like a GHIN#\n"
                   "and Member# would be an internal Member# at course if used. Neither required.\n"
                   "Click the \"Add\" button to add new members.\n"
                   "\n"
                   "Use leagues for season long league match scheduling and scoring. All league\n"
                   "participants must first be added as members");

} // namespace

// The Ask callback puts each question in a window and gives no answer when none came. m_edit is a
// reference into m_session, which relies on m_session being declared before it.
TPlayerRev::TPlayerRev(ScreenContext& context, QWidget* parent) : AreaScreen(context, parent),
      m_session(context.dm(), [&context](const QString& question) { return askYesNoAnswered(context.window(), question); }),
      m_edit(m_session.edit())
{
    setObjectName(QStringLiteral("PlayerRev"));
    setWindowTitle(QStringLiteral("Membership"));
    setFont(arial(13));
    buildGrid();
    buildPanel();
    buildCommands();
    attachResizer();

    // The All radio is checked before setView so that the radios already match. The first row is
    // then selected, or a blank new entry is opened when the list is empty.
    m_all->setChecked(true);
    setView(MemberView::All);
    selectRow(m_model->rowCount() > 0 ? 0 : -1);
}

TPlayerRev::~TPlayerRev()
{
    // League set-up may outlive this screen: it must not close it any more.
    context().switches().closeMembership = nullptr;
}

void TPlayerRev::buildGrid()
{
    auto* title = new QLabel(QStringLiteral("Membership"), this);
    title->setGeometry(10, 8, 520, 30);
    title->setFont(arial(22, true));

    m_model = new MemberListModel(this);
    m_model->setStripe(third_tone);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setGeometry(10, 44, 520, 560);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setColumnWidth(0, 80);
    m_grid->setColumnWidth(1, 220);
    m_grid->setColumnWidth(2, 110);
    m_grid->setColumnWidth(3, 70);
    // An invalid previous index is passed as -1, so rowChanged can tell a first selection apart.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                rowChanged(current.row(), previous.isValid() ? previous.row() : -1);
            });
    // A double-click opens Tourn Info only while that area is available.
    connect(m_grid, &QTableView::doubleClicked, this, [this] {
        if (m_tournInfo->isEnabled())
            TLButClick();
    });

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("CountLabel"));
    m_count->setGeometry(10, 612, 300, 24);
    m_count->setFont(arial(14, true));
}

void TPlayerRev::buildPanel()
{
    auto* panel = new QGroupBox(QStringLiteral("Members"), this);
    panel->setObjectName(QStringLiteral("MembersPanel"));
    panel->setGeometry(545, 8, 467, 470);
    paintPanel(panel);

    makeLabel(panel, {}, QStringLiteral("First Name:"), QRect(10, 28, 95, 24));
    m_fname = makeEdit(panel, QStringLiteral("FNameEdit"), MemberBoxLimits::name, QRect(105, 28, 160, 24));
    makeLabel(panel, {}, QStringLiteral("Last Name:"), QRect(10, 60, 95, 24));
    m_lname = makeEdit(panel, QStringLiteral("LNameEdit"), MemberBoxLimits::name, QRect(105, 60, 160, 24));
    m_indexLabel = makeLabel(panel, {}, QStringLiteral("Hdcp Index:"), QRect(10, 92, 95, 24));
    m_index = makeEdit(panel, QStringLiteral("HdcpEdit"), 5, QRect(105, 92, 60, 24));
    m_memberLabel = makeLabel(panel, {}, QStringLiteral("Member #:"), QRect(10, 124, 95, 24));
    m_member = makeEdit(panel, QStringLiteral("MemberEdit"), MemberBoxLimits::member, QRect(105, 124, 100, 24));
    m_usgatagLabel = makeLabel(panel, {}, QStringLiteral("Hdcp. Sys. #:"), QRect(10, 156, 95, 24));
    m_usgatag = makeEdit(panel, QStringLiteral("UsgaEdit"), MemberBoxLimits::usgatag, QRect(105, 156, 120, 24));
    makeLabel(panel, {}, QStringLiteral("Cell Phone:"), QRect(10, 188, 95, 24));
    m_cell = makeEdit(panel, QStringLiteral("CellEdit"), MemberBoxLimits::cellphone, QRect(105, 188, 160, 24));
    makeLabel(panel, {}, QStringLiteral("Email :"), QRect(10, 220, 95, 24));
    m_email = makeEdit(panel, QStringLiteral("EmailEdit"), MemberBoxLimits::email, QRect(105, 220, 350, 24));

    auto* gender = new QGroupBox(QStringLiteral("Gender"), panel);
    gender->setObjectName(QStringLiteral("GenderBox"));
    gender->setGeometry(290, 22, 165, 72);
    m_male = new QRadioButton(QStringLiteral("Male"), gender);
    m_male->setObjectName(QStringLiteral("MaleRB"));
    m_male->setGeometry(10, 22, 140, 22);
    m_female = new QRadioButton(QStringLiteral("Female"), gender);
    m_female->setObjectName(QStringLiteral("FemaleRB"));
    m_female->setGeometry(10, 44, 140, 22);

    // Each tick starts checked; y steps by 26, placing them at 100, 126 and 152, below the gender
    // box.
    const std::pair<QCheckBox**, std::pair<const char*, const char*>> ticks[] = {
        {&m_indexTick, {"HdcpCB", "Hdcp Index"}},
        {&m_memberTick, {"MemberCB", "Member #"}},
        {&m_usgatagTick, {"UsgaCB", "Hdcp. Sys. #"}}};
    int y = 100;
    for (const auto& [tick, names] : ticks) {
        *tick = new QCheckBox(QString::fromLatin1(names.second), panel);
        (*tick)->setObjectName(QString::fromLatin1(names.first));
        (*tick)->setGeometry(300, y, 150, 22);
        (*tick)->setChecked(true);
        y += 26;
    }
    const std::tuple<QCheckBox*, QLabel*, QLineEdit*> optional[] = {{m_indexTick, m_indexLabel, m_index},
                                                                    {m_memberTick, m_memberLabel, m_member},
                                                                    {m_usgatagTick, m_usgatagLabel, m_usgatag}};
    // Unticking hides the label and the box but keeps the box's text, so a hidden field is still
    // read and saved.
    for (const auto& [tick, label, edit] : optional)
        connect(tick, &QCheckBox::toggled, this, [label = label, edit = edit](bool on) {
            label->setVisible(on);
            edit->setVisible(on);
        });

    m_add = makeButton(panel, QStringLiteral("AddBut"), QStringLiteral("Add"), QRect(10, 258, 105, 32), arial(14));
    m_save = makeButton(panel, QStringLiteral("SaveBut"), QStringLiteral("Save"), QRect(123, 258, 105, 32), arial(14));
    auto* remove =
        makeButton(panel, QStringLiteral("DelBut"), QStringLiteral("Delete"), QRect(236, 258, 105, 32), arial(14));
    m_deleteAll =
        makeButton(panel, QStringLiteral("Button1"), QStringLiteral("Delete All"), QRect(349, 258, 105, 32), arial(14));
    connect(m_add, &QPushButton::clicked, this, &TPlayerRev::AddButClick);
    connect(m_save, &QPushButton::clicked, this, &TPlayerRev::SaveButClick);
    connect(remove, &QPushButton::clicked, this, &TPlayerRev::DelButClick);
    connect(m_deleteAll, &QPushButton::clicked, this, &TPlayerRev::Button1Click);

    m_search = makeEdit(panel, QStringLiteral("SearchEdit"), MemberBoxLimits::name * 2 + 2, QRect(10, 302, 250, 26));
    attachSearchHint(m_search);
    // Typing moves the grid to the first name with the typed prefix. That move goes through
    // rowChanged, so the shown member is saved first and the move can be refused.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (const std::optional<int> row = firstNameWithPrefix(m_model->names(), typed))
            m_grid->setCurrentIndex(m_model->index(*row, 1));
    });
    // Enter replaces the search text with the full name of the grid's current row.
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        const int row = m_grid->currentIndex().row();
        if (row >= 0)
            m_search->setText(m_model->members()[row].pname);
    });

    auto* help = new QLabel(kHelpText, panel);
    help->setObjectName(QStringLiteral("HelpText"));
    help->setGeometry(10, 336, 450, 128);
    help->setFont(arial(11));

    // Each box's key presses pass through eventFilter, which runs the Enter/Tab entry chain.
    for (QLineEdit* edit : {m_fname, m_lname, m_index, m_member, m_usgatag, m_cell, m_email}) {
        edit->installEventFilter(this);
        // Typing makes the "Finish" caption of adding "Save" again.
        connect(edit, &QLineEdit::textEdited, this, [this] { m_save->setText(QStringLiteral("Save")); });
    }
}

void TPlayerRev::buildCommands()
{
    auto* view = new QGroupBox(QStringLiteral("View"), this);
    view->setObjectName(QStringLiteral("ViewBox"));
    view->setGeometry(545, 486, 467, 56);
    paintPanel(view);
    auto* group = new QButtonGroup(view);
    const std::tuple<QRadioButton**, const char*, const char*, MemberView> choices[] = {
        {&m_men, "MenRB", "Men", MemberView::Men},
        {&m_women, "WomenRB", "Women", MemberView::Women},
        {&m_all, "AllRB", "All", MemberView::All}};
    int x = 20;
    for (const auto& [radio, name, text, choice] : choices) {
        *radio = new QRadioButton(QString::fromLatin1(text), view);
        (*radio)->setObjectName(QString::fromLatin1(name));
        (*radio)->setGeometry(x, 24, 120, 24);
        group->addButton(*radio);
        // A click calls setView, which may refuse and check the old radio again.
        connect(*radio, &QRadioButton::clicked, this, [this, choice = choice] { setView(choice); });
        x += 150;
    }

    m_tournInfo =
        makeButton(this, QStringLiteral("TLBut"), QStringLiteral("Tourn Info"), QRect(545, 552, 150, 36), arial(14));
    auto* indexes = makeButton(this, QStringLiteral("HDCPBut"), QStringLiteral("Hdcp Indexes"),
                               QRect(703, 552, 150, 36), arial(14));
    m_leagues =
        makeButton(this, QStringLiteral("LeagBut"), QStringLiteral("Leagues"), QRect(861, 552, 150, 36), arial(14));
    m_importExport =
        makeButton(this, QStringLiteral("IEBut"), QStringLiteral("Import/Export"), QRect(545, 600, 150, 36), arial(14));
    auto* list =
        makeButton(this, QStringLiteral("MLBut"), QStringLiteral("Member List"), QRect(703, 600, 150, 36), arial(14));
    auto* back =
        makeButton(this, QStringLiteral("ClseBut"), QStringLiteral("Back"), QRect(861, 600, 150, 36), arial(14));
    connect(m_tournInfo, &QPushButton::clicked, this, &TPlayerRev::TLButClick);
    connect(indexes, &QPushButton::clicked, this, &TPlayerRev::HDCPButClick);
    connect(m_leagues, &QPushButton::clicked, this, &TPlayerRev::LeagButClick);
    connect(m_importExport, &QPushButton::clicked, this, &TPlayerRev::IEButClick);
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    m_listMenu = new QMenu(this);
    m_listMenu->setObjectName(QStringLiteral("MemberListMenu"));
    m_listMenu->addAction(QStringLiteral("Preview"), this, &TPlayerRev::MemberListPreview);
    m_listMenu->addAction(QStringLiteral("Print"), this, &TPlayerRev::MemberListPrint);
    // The list menu opens just below the button.
    connect(list, &QPushButton::clicked, this,
            [this, list] { m_listMenu->popup(list->mapToGlobal(QPoint(0, list->height()))); });
    updateAreaButtons();
}

void TPlayerRev::updateAreaButtons()
{
    // A button stays disabled while its area has no registered screen.
    m_tournInfo->setEnabled(hasArea(Area::HandicapReview));
    m_leagues->setEnabled(hasArea(Area::Leagues));
    m_importExport->setEnabled(hasArea(Area::MemberImport));
}

// The member panel's text boxes: which box each is, the field of the panel that holds it and the field of the
// typed entry it stands for. Gender is the radio pair, kept apart.
struct TPlayerRev::TextBox
{
    MemberBox which;
    QLineEdit* TPlayerRev::*edit;
    QString MemberEntry::*field;
};

// One static table serves every screen. It holds pointers to members rather than widgets, so each
// screen applies it to itself. The seven text boxes are listed in panel order.
const std::array<TPlayerRev::TextBox, 7>& TPlayerRev::textBoxes()
{
    static const std::array<TextBox, 7> boxes{{
        {MemberBox::FirstName, &TPlayerRev::m_fname, &MemberEntry::fname},
        {MemberBox::LastName, &TPlayerRev::m_lname, &MemberEntry::lname},
        {MemberBox::Index, &TPlayerRev::m_index, &MemberEntry::index},
        {MemberBox::MemberNo, &TPlayerRev::m_member, &MemberEntry::member},
        {MemberBox::HcpSysNo, &TPlayerRev::m_usgatag, &MemberEntry::usgatag},
        {MemberBox::CellPhone, &TPlayerRev::m_cell, &MemberEntry::cellphone},
        {MemberBox::Email, &TPlayerRev::m_email, &MemberEntry::email},
    }};
    return boxes;
}

// Null for a box with no entry in the table, such as gender; saveCurrent then focuses the Male
// radio.
QLineEdit* TPlayerRev::boxOf(MemberBox which) const
{
    for (const TextBox& box : textBoxes())
        if (box.which == which)
            return this->*box.edit;
    return nullptr;
}

MemberEntry TPlayerRev::typedEntry() const
{
    MemberEntry entry;
    for (const TextBox& box : textBoxes())
        entry.*box.field = (this->*box.edit)->text();
    // Gender is "M", "F", or empty when neither radio is checked.
    entry.gender = m_male->isChecked() ? QStringLiteral("M") : m_female->isChecked() ? QStringLiteral("F") : QString();
    return entry;
}

void TPlayerRev::showEntry(const MemberEntry& entry)
{
    for (const TextBox& box : textBoxes())
        (this->*box.edit)->setText(entry.*box.field);
    // A radio group can show no choice only with its exclusivity lifted for a moment.
    for (QRadioButton* radio : {m_male, m_female}) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    // Any other gender text leaves both radios unchecked.
    if (entry.gender == QLatin1String("M"))
        m_male->setChecked(true);
    else if (entry.gender == QLatin1String("F"))
        m_female->setChecked(true);
}

void TPlayerRev::showRow(int row)
{
    // A row out of range, including -1, opens a new entry with id 0 and the gender that
    // newMemberGender picks for the view.
    if (row >= 0 && row < m_model->rowCount())
        m_edit.show(m_model->members()[row]);
    else
        m_edit.startNew(0, newMemberGender(m_view, m_rememberedGender));
    showEntry(m_edit.opened());
}

void TPlayerRev::selectRow(int row)
{
    // The grid moves under m_moving, so rowChanged neither saves nor reloads; showRow then fills
    // the panel directly.
    m_moving = true;
    if (row >= 0)
        m_grid->setCurrentIndex(m_model->index(row, 1));
    else
        m_grid->setCurrentIndex({});
    m_moving = false;
    showRow(row);
}

void TPlayerRev::reloadList(int id)
{
    QString error;
    std::optional<std::vector<Member>> members = MembersRepository(context().dm()).list(m_view, &error);
    // A failed read is shown and the list is emptied, so the grid does not keep the rows of an
    // earlier read.
    if (!members) {
        context().showError(QStringLiteral("The members could not be read: ") + error);
        members.emplace();
    }
    // Replacing the rows can move the grid's current index; m_moving keeps that move from reaching
    // rowChanged.
    m_moving = true;
    m_model->setMembers(std::move(*members));
    m_moving = false;
    updateCount();
    selectRow(rowOfIdOrLast(m_model->ids(), id));
}

void TPlayerRev::updateCount()
{
    m_count->setText(QStringLiteral("Members: %1").arg(m_model->rowCount()));
}

bool TPlayerRev::saveCurrent()
{
    // A refused save is handled by its kind. A conflict with another connection asks whether to
    // load the stored row, and the panel shows what settleChangedElsewhere returns. A rule failure
    // focuses the box at fault, or the Male radio when the fault is gender. Anything else is shown
    // as a write error. Every refusal returns false, so the caller stays on the member.
    const MemberEdit::Outcome outcome = m_edit.save(typedEntry());
    if (!outcome.refused())
        return true;
    if (outcome.kind == MemberEdit::Outcome::ChangedElsewhere) {
        const bool loadStored =
            askShowStored(context().window(), outcome.error, QStringLiteral("member"), m_edit.name());
        showEntry(m_edit.settleChangedElsewhere(loadStored, typedEntry()));
    } else if (outcome.problem) {
        context().showError(outcome.problem->message);
        if (QLineEdit* fault = boxOf(outcome.problem->box))
            fault->setFocus();
        else
            m_male->setFocus();
    } else {
        context().showError(QStringLiteral("The member could not be saved: ") + outcome.error);
    }
    return false;
}

void TPlayerRev::setGridEnabled(bool enabled)
{
    // While adding, the grid is disabled and greyed with the Button colour.
    m_grid->setEnabled(enabled);
    QPalette colours = m_grid->palette();
    colours.setColor(QPalette::Base, enabled ? QColor(Qt::white) : palette().color(QPalette::Button));
    m_grid->setPalette(colours);
}

void TPlayerRev::endAdding()
{
    m_adding = false;
    setGridEnabled(true);
    m_add->setText(QStringLiteral("Add"));
    m_save->setText(QStringLiteral("Save"));
}

void TPlayerRev::rowChanged(int row, int previous)
{
    if (m_moving)
        return;
    // Selecting the same row again does nothing.
    if (row == previous)
        return;
    // The wanted id is taken before the save, because reloadList reorders the rows and row numbers
    // then stop matching. The changed flag is also read before saving.
    const int wanted = row >= 0 && row < m_model->rowCount() ? m_model->members()[row].id : 0;
    const bool changed = m_edit.changed(typedEntry());
    if (!saveCurrent()) {
        // The row change is refused: the grid goes back to the member being edited.
        m_moving = true;
        // The grid moves back under m_moving, so that this move does not run rowChanged again.
        m_grid->setCurrentIndex(previous >= 0 ? m_model->index(previous, 1) : QModelIndex());
        m_moving = false;
        return;
    }
    if (changed)
        reloadList(wanted); // the saved member may sort elsewhere now
    else
        showRow(row);
}

void TPlayerRev::SaveButClick()
{
    const bool wasNew = m_edit.isNew();
    if (!saveCurrent())
        return;
    // Leaving add mode re-enables the grid before the reload selects a row.
    endAdding();
    // A new row nothing was typed into is dropped: the grid returns to the last row.
    reloadList(wasNew && m_edit.isNew() ? 0 : m_edit.id());
}

void TPlayerRev::AddButClick()
{
    // The checked gender is remembered before saving, so the next new member can start with it
    // where newMemberGender allows for the view.
    m_rememberedGender = m_female->isChecked() ? QStringLiteral("F") : QStringLiteral("M");
    if (!saveCurrent())
        return;
    QString error;
    const std::optional<int> id = m_session.newMemberId(&error);
    // A failed id read stops after the save, leaving the saved member shown.
    if (!id) {
        context().showError(error);
        return;
    }
    // The list is reloaded unless a new entry is already being added. A member just saved by
    // Save/Add therefore appears in the grid, while a blank new entry left during adding needs no
    // reload.
    if (!m_edit.isNew() || !m_adding)
        reloadList(m_edit.id());
    m_adding = true;
    m_edit.startNew(*id, newMemberGender(m_view, m_rememberedGender));
    showEntry(m_edit.opened());
    // The grid is disabled so the user cannot leave the new entry through it; Finish saves and
    // ends adding.
    setGridEnabled(false);
    m_add->setText(QStringLiteral("Save/Add"));
    m_save->setText(QStringLiteral("Finish"));
    m_fname->setFocus();
}

void TPlayerRev::DelButClick()
{
    const int row = m_grid->currentIndex().row();
    // The name is the current row's trimmed pname, empty when no row is current.
    const QString name = row >= 0 && row < m_model->rowCount() ? m_model->members()[row].pname.trimmed() : QString();
    const MembershipSession::ListStep step = m_session.deleteShown(m_model->ids(), row, name, m_adding);
    if (!step.reload)
        return;
    // A failed delete is shown, and the grid still reloads on the id the step gives.
    if (!step.error.isEmpty())
        context().showError(step.error);
    endAdding();
    reloadList(step.showId);
}

void TPlayerRev::Button1Click()
{
    // Delete All acts only in the All view, the same rule that enables its button.
    if (m_view != MemberView::All)
        return;
    const MembershipSession::ListStep step = m_session.deleteAll();
    if (!step.reload)
        return;
    if (!step.error.isEmpty())
        context().showError(step.error);
    endAdding();
    reloadList(step.showId);
}

void TPlayerRev::setView(MemberView view)
{
    if (!saveCurrent()) {
        // The member being edited stays; so does its view.
        const std::pair<MemberView, QRadioButton*> radios[] = {
            {MemberView::Men, m_men}, {MemberView::Women, m_women}, {MemberView::All, m_all}};
        for (const auto& [choice, radio] : radios)
            if (choice == m_view)
                radio->setChecked(true);
        return;
    }
    endAdding();
    m_view = view;
    // The Delete All button is enabled only in the All view.
    m_deleteAll->setEnabled(view == MemberView::All);
    const std::pair<MemberView, QRadioButton*> radios[] = {
        {MemberView::Men, m_men}, {MemberView::Women, m_women}, {MemberView::All, m_all}};
    for (const auto& [choice, radio] : radios)
        if (choice == view && !radio->isChecked())
            radio->setChecked(true);
    // The grid stays on the edited member when it is in the new view.
    reloadList(m_edit.isNew() ? 0 : m_edit.id());
}

void TPlayerRev::HDCPButClick()
{
    if (!saveCurrent())
        return;
    endAdding();
    reloadList(m_edit.id());
    // The handicap grid opens on the parent widget as a screen of its own. When it is destroyed,
    // this screen, if it still exists, reads the list again to show the indexes written there.
    auto* grid = new TMemHcpFrm(context(), m_view, parentWidget());
    QPointer<TPlayerRev> self(this);
    connect(grid, &QObject::destroyed, this, [self] {
        if (self)
            self->reloadList(self->currentId());
    });
    showOpenedScreen(grid);
}

void TPlayerRev::LeagButClick()
{
    const AreaFactory factory = areaFactory(Area::Leagues);
    // Nothing happens when the area has no screen; the check comes before any save.
    if (!factory || !saveCurrent())
        return;
    endAdding();
    reloadList(m_edit.id());
    RunSwitches& switches = context().switches();
    // The switches tell the leagues screen that it was opened from here and let it close this
    // screen.
    switches.LeaguesFromMembers = true;
    QPointer<TPlayerRev> self(this);
    switches.closeMembership = [self] {
        if (self)
            self->close();
    };
    showOpenedScreen(factory(context(), parentWidget()));
}

void TPlayerRev::TLButClick()
{
    const AreaFactory factory = areaFactory(Area::HandicapReview);
    if (!factory || !saveCurrent())
        return;
    endAdding();
    reloadList(m_edit.id());
    // The handicap review screen takes the member to open from the switches.
    context().switches().HandicapReviewMember = m_edit.id();
    showOpenedScreen(factory(context(), parentWidget()));
}

void TPlayerRev::IEButClick()
{
    const AreaFactory factory = areaFactory(Area::MemberImport);
    if (!factory)
        return;
    // Import needs the All view. When setView refuses because the edited member could not be
    // saved, m_view keeps its old value and the import does not open.
    m_all->setChecked(true);
    setView(MemberView::All);
    if (m_view != MemberView::All)
        return;
    QWidget* dialog = factory(context(), parentWidget());
    // No dialog is opened when the factory returns none.
    if (!dialog)
        return;
    // The import adds and changes members: the list follows them once the dialog is gone.
    QPointer<TPlayerRev> self(this);
    connect(dialog, &QObject::destroyed, this, [self] {
        if (self)
            self->reloadList(self->currentId());
    });
    showOpenedScreen(dialog);
}

void TPlayerRev::MemberListPreview()
{
    // The report lists the grid's members as shown, in the view and order of the list.
    Tmemberlist list(m_model->members());
    report::ReportEnvironment environment = context().reportEnvironment(false);
    report::ReportServices services(environment);
    services.preview(list.report(), QStringLiteral("Membership Listing"));
    // The report folder is remembered after the preview.
    context().rememberReportFolder(environment);
}

void TPlayerRev::MemberListPrint()
{
    Tmemberlist list(m_model->members());
    report::ReportEnvironment environment = context().reportEnvironment(false);
    report::ReportServices services(environment);
    QString error;
    // A failed print is shown only when it comes with error text.
    if (!services.print(list.report(), &error) && !error.isEmpty())
        context().showError(error);
}

void TPlayerRev::leaveChainBox(MemberBox which, EntryKey key)
{
    // leaveEntryBox decides from the box, the ticks, add mode and the key whether to save and add
    // or which box takes the focus next.
    const OptionTicks ticks{m_indexTick->isChecked(), m_memberTick->isChecked(), m_usgatagTick->isChecked()};
    const FastEntryStep step = leaveEntryBox(which, ticks, m_adding, key);
    if (step.saveAndAdd)
        AddButClick();
    else if (QLineEdit* next = boxOf(step.next))
        next->setFocus();
}

bool TPlayerRev::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled; every other event passes on.
    if (event->type() != QEvent::KeyPress)
        return AreaScreen::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const std::pair<QLineEdit*, MemberBox> chain[] = {{m_fname, MemberBox::FirstName},
                                                      {m_lname, MemberBox::LastName},
                                                      {m_index, MemberBox::Index},
                                                      {m_member, MemberBox::MemberNo},
                                                      {m_usgatag, MemberBox::HcpSysNo},
                                                      {m_cell, MemberBox::CellPhone},
                                                      {m_email, MemberBox::Email}};
    for (const auto& [edit, which] : chain) {
        if (watched != edit)
            continue;
        // Enter is always consumed in a chain box.
        if (enter) {
            leaveChainBox(which, EntryKey::Enter);
            return true;
        }
        // Tab out of the panel's last box adds; other Tabs move along the panel's focus order as usual.
        const OptionTicks ticks{m_indexTick->isChecked(), m_memberTick->isChecked(), m_usgatagTick->isChecked()};
        if (key == Qt::Key_Tab && leaveEntryBox(which, ticks, m_adding, EntryKey::Tab).saveAndAdd) {
            leaveChainBox(which, EntryKey::Tab);
            return true;
        }
        // Returning false lets the box handle the key itself.
        return false;
    }
    return AreaScreen::eventFilter(watched, event);
}

void TPlayerRev::resizeEvent(QResizeEvent* event)
{
    AreaScreen::resizeEvent(event);
    if (m_grid)
        FitDBGridCols(m_grid, 0);
}

void TPlayerRev::closeEvent(QCloseEvent* event)
{
    // Closing goes through the session, which saves a changed member and asks what to do when the
    // save is refused.
    const MembershipSession::CloseStep step = m_session.closing(typedEntry());
    if (!step.close) {
        if (step.focus)
            if (QLineEdit* fault = boxOf(*step.focus))
                fault->setFocus();
        event->ignore();
        return;
    }
    // Add mode ends before the screen closes.
    endAdding();
    event->accept();
}

} // namespace pinvale

#include "moc_TPlayerRev.cpp"
