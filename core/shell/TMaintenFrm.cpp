/*
 * The Maintenance area screen: it lays out the tournament list, the handicap and points settings,
 * a Facility and a Sponsors tab and the command buttons, then fills them from the settings fields
 * the context holds and from the database. The four build steps in the constructor create every
 * widget pointer that the opening steps and handlers then use, so they must run first. Sponsor
 * choices go into the settings fields at once; the other switches and numbers are written back
 * only in closeEvent. The handicap formula and points values read at opening are kept in m_opened,
 * and the close compares the entered values with them before storing.
 */
#include "core/shell/TMaintenFrm.h"

#include "core/database/RowModel.h"
#include "core/shell/FacilityRows.h"
#include "core/shell/HoverFilter.h"
#include "core/shell/LogoPicture.h"
#include "core/shell/PictureLabel.h"
#include "core/shell/ScreenContext.h"
#include "core/shell/TSponFrm.h"
#include "core/shell/Tfacileditfrm.h"
#include "core/shell/TournamentScreens.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "core/util/WidgetPrompts.h"

#include <QCheckBox>

#include <array>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

namespace pinvale {

namespace {

// The combo's first item, always at index 0 with data 0: choosing it opens the dialog for a new
// sponsor instead of selecting one.
const QString kAddSponsor = QStringLiteral("---------  Add a Sponsor  -----------");
// Shown by the combo while its current index is -1, that is, when no listed sponsor matches the id
// asked for.
const QString kNoSponsor = QStringLiteral(" --------Select or add a Sponser---------------- ");

// An explanatory label: navy, word-wrapped, Arial 12. The points legend turns the wrapping off
// again and uses a smaller font.
QLabel* note(QWidget* parent, const QString& text, const QRect& geometry)
{
    QLabel* made = makeLabel(parent, {}, text, geometry, arial(12));
    made->setWordWrap(true);
    setTextColour(made, kNavy);
    return made;
}

// A null pixmap when there is no row or the row has no logo bytes; bytes that do not decode also
// leave it null, so the picture label gets an empty picture.
QPixmap logoOf(const std::optional<FacilityRow>& row)
{
    QPixmap picture;
    if (row && !row->logo.isEmpty())
        picture.loadFromData(row->logo);
    return picture;
}

} // namespace

// The settings fields and data module come from the context, so the values shown here are the ones
// the main window works with.
TMaintenFrm::TMaintenFrm(ScreenContext& context, QWidget* parent)
    : AreaScreen(context, parent), m_settings(context.settings()), m_dm(context.dm())
{
    setObjectName(QStringLiteral("MaintenFrm"));
    setWindowTitle(QStringLiteral("Maintenance"));
    setFont(arial(13));

    auto* back = makeButton(this, QStringLiteral("BackBtn"), QStringLiteral("Back"), {10, 10, 90, 32}, arial(14));
    installHover(back);
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    auto* title =
        makeLabel(this, {}, QStringLiteral("Maintenance"), {330, 10, 362, 32}, arial(22, true), Qt::AlignCenter);
    setTextColour(title, kNavy);

    buildTournamentList(this);
    buildSettings(this);
    buildPages(this);
    buildCommands(this);

    // Opening: the switches and settings as the main window holds them, the club, the sponsors, the list.
    EnableCourseCB->setChecked(context.switches().EnableCourseAndFormat);
    // Connected after setChecked, so the opening value does not call back. Later toggles go
    // through the context, which keeps the main window's switch and its label in step.
    connect(EnableCourseCB, &QCheckBox::toggled, this,
            [this](bool on) { this->context().setEnableCourseAndFormat(on); });
    Minutes->setValue(m_settings.finmin);
    AutoDeleteCB->setChecked(m_settings.autodelete);
    PdfCB->setChecked(m_settings.pdf_verbose);
    AutoDays->setValue(m_settings.autodays);
    Pages->setCurrentIndex(0);
    refreshClubPage();
    // Selects the saved sponsor. When that id is not among the sponsors, the combo shows the
    // placeholder and the current sponsor, and with it sponsor_id, becomes 0.
    build_sponsors(m_settings.sponsor_id);
    loadTournaments();

    QString error;
    // A failed read is reported, and the fields then show whatever m_opened holds.
    if (!loadMaintenanceValues(m_dm, m_opened, &error))
        showError(this, QStringLiteral("The handicap and points settings could not be read: ") + error);
    showValues(m_opened);
    // Read back from the spin boxes, so a stored value outside a box's range compares equal at
    // close. For example, a stored Keep Last of 120 shows as 99, and m_opened then holds 99, not
    // 120.
    m_opened = enteredValues(); // as the fields hold them

    attachResizer();
}

void TMaintenFrm::buildTournamentList(QWidget* host)
{
    makeLabel(host, {}, QStringLiteral("<Ctrl> click to select more than one event to remove"), {10, 50, 480, 20},
              arial(13));
    // Whole rows are selected and Ctrl or Shift extend the selection; cells cannot be edited.
    TournamentGrid = new QTableView(host);
    TournamentGrid->setObjectName(QStringLiteral("TournamentGrid"));
    TournamentGrid->setGeometry(10, 72, 480, 268);
    m_tournaments = makeTournamentListModel(m_dm, this);
    TournamentGrid->setModel(m_tournaments);
    TournamentGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TournamentGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TournamentGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TournamentGrid->verticalHeader()->hide();
    TournamentGrid->horizontalHeader()->setStretchLastSection(true);
    TournamentGrid->setColumnWidth(0, 110);
    // The Remove button is enabled exactly while at least one row is selected.
    connect(TournamentGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        RemoveButton->setEnabled(!TournamentGrid->selectionModel()->selectedRows().isEmpty());
    });
    // Delete removes the selection only while the grid has focus (a widget shortcut); with nothing
    // selected the handler returns at once.
    new QShortcut(QKeySequence::Delete, TournamentGrid, this, &TMaintenFrm::RemoveTournamentsClick,
                  Qt::WidgetShortcut);

    RemoveButton = makeButton(host, QStringLiteral("RemoveButton"), QStringLiteral("Remove selected tournaments"),
                              {10, 346, 250, 30}, arial(14));
    installHover(RemoveButton);
    connect(RemoveButton, &QPushButton::clicked, this, &TMaintenFrm::RemoveTournamentsClick);

    AutoDeleteCB = makeCheckBox(host, QStringLiteral("AutoDeleteCB"), QStringLiteral("Auto-delete tournaments"),
                                {10, 388, 200, 24});
    // Auto-delete age from 30 to 750 days in steps of 30.
    AutoDays = makeSpinBox(host, QStringLiteral("AutoDays"), 30, 750, 30, {212, 388, 70, 24}, arial(13));
    makeLabel(host, {}, QStringLiteral("days old   "), {290, 388, 100, 24}, arial(13));
    note(host, QStringLiteral("WHS Playing Hdcp Calculation  = Index*Slope/113 + Rating - Par"),
         QRect(10, 420, 480, 22));
}

void TMaintenFrm::buildSettings(QWidget* host)
{
    auto* formula = new QGroupBox(QStringLiteral("Tournament Hdcp Formula"), host);
    formula->setObjectName(QStringLiteral("FormulaGroup"));
    formula->setGeometry(10, 450, 205, 130);
    const QStringList formulaNames = {QStringLiteral("Keep Last"), QStringLiteral("Highs removed"),
                                      QStringLiteral("Lows removed")};
    // Addresses of the member pointers, so one loop can create the three formula spin boxes and
    // store each one in its own field.
    std::array<QSpinBox**, 3> formulaFields = {&KeepLast, &HighsRemoved, &LowsRemoved};
    const QStringList formulaObjects = {QStringLiteral("KEEP_LAST"), QStringLiteral("HI_THROW"),
                                        QStringLiteral("LO_THROW")};
    for (int i = 0; i < 3; ++i) {
        makeLabel(formula, {}, formulaNames[i], {10, 26 + i * 32, 110, 24}, arial(13));
        *formulaFields[static_cast<std::size_t>(i)] =
            makeSpinBox(formula, formulaObjects[i], 0, 99, 1, {128, 26 + i * 32, 62, 24}, arial(13));
    }

    auto* points = new QGroupBox(QStringLiteral("Custom Points Configuration"), host);
    points->setObjectName(QStringLiteral("PointsGroup"));
    points->setGeometry(225, 450, 285, 200);
    const std::array<const char*, 8> names = {"QB", "TB", "DB", "BG", "PR", "BD", "EG", "DE"};
    const std::array<const char*, 8> columns = {"QUAD_B", "TRIP_B", "DBL_B", "BOGIE",
                                                "PAR",    "BIRDIE", "EAGLE", "D_EAGLE"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Eight fields in two rows of four. For example, i = 5 (BD) gives column 1 and row 1: x =
        // 12 + 64 = 76, label at y = 74 and spin box at y = 94.
        const int column = static_cast<int>(i % 4);
        const int row = static_cast<int>(i / 4);
        makeLabel(points, {}, QString::fromLatin1(names[i]), {12 + column * 64, 22 + row * 52, 56, 18}, arial(13, true),
                  Qt::AlignCenter);
        // Points[i] follows the order of names and columns (QB first, DE last); enteredValues and
        // showValues rely on the same index order. Each box takes -99 to 99.
        Points[i] = makeSpinBox(points, QString::fromLatin1(columns[i]), -99, 99, 1,
                                {12 + column * 64, 42 + row * 52, 56, 24}, arial(13));
    }
    const QStringList legend = {QStringLiteral("QB -Quad Bogey, TB-Triple, DB-Double, BG-Bogey"),
                                QStringLiteral("PR-Par, BD-Birdie, EG-Eagle, DE-Double Eagle"),
                                QStringLiteral("Negative points awarded for good play.")};
    for (int i = 0; i < legend.size(); ++i) {
        QLabel* line = note(points, legend[i], QRect(8, 128 + i * 20, 272, 18));
        line->setWordWrap(false);
        line->setFont(arial(11));
    }

    PdfCB =
        makeCheckBox(host, QStringLiteral("PdfCB"), QStringLiteral("Ask for PDF report saves"), {520, 348, 260, 24});
    note(host,
         QStringLiteral("Clicking the save report icon on all report previews will also save to PDF, whether asked "
                        "or not."),
         QRect(520, 372, 490, 34));

    auto* roundTime = new QGroupBox(QStringLiteral("18 hole round time"), host);
    roundTime->setObjectName(QStringLiteral("RoundTimeGroup"));
    roundTime->setGeometry(520, 410, 260, 62);
    makeLabel(roundTime, {}, QStringLiteral("4 Hours "), {12, 28, 66, 24}, arial(13));
    // Minutes beyond four hours, from 0 to 50 in steps of 10.
    Minutes = makeSpinBox(roundTime, QStringLiteral("Minutes"), 0, 50, 10, {80, 28, 60, 24}, arial(13));
    makeLabel(roundTime, {}, QStringLiteral("Minutes"), {148, 28, 90, 24}, arial(13));

    EnableCourseCB = makeCheckBox(host, QStringLiteral("EnableCourseCB"), QStringLiteral("Enable Course/Formats"),
                                  {792, 414, 220, 24});
    note(host,
         QStringLiteral("After changing the course or format of an event already scored, re-post all of its "
                        "scores round by round, starting with round 1."),
         QRect(792, 440, 218, 52));
}

void TMaintenFrm::buildPages(QWidget* host)
{
    Pages = new QTabWidget(host);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->setGeometry(520, 50, 490, 290);

    // Created without a parent; addTab gives the page to the tab widget.
    auto* facility = new QWidget;
    facility->setObjectName(QStringLiteral("FacilityPage"));
    paintPanel(facility);
    m_clubName1 = makeLabel(facility, QStringLiteral("ClubName1"), QString(), {10, 10, 460, 24}, arial(16, true));
    m_clubName2 = makeLabel(facility, QStringLiteral("ClubName2"), QString(), {10, 36, 460, 22}, arial(14, true));
    m_clubLogo = new PictureLabel(facility);
    m_clubLogo->setObjectName(QStringLiteral("ClubLogo"));
    m_clubLogo->setGeometry(10, 66, 280, 180);
    auto* changeLogo = makeButton(facility, QStringLiteral("ChangeClubLogo"), QStringLiteral("Change Logo"),
                                  {306, 66, 164, 30}, arial(14));
    connect(changeLogo, &QPushButton::clicked, this, &TMaintenFrm::ChangeClubLogoClick);
    auto* resetLogo =
        makeButton(facility, QStringLiteral("ResetLogo"), QStringLiteral("Reset Logo"), {306, 106, 164, 30}, arial(14));
    connect(resetLogo, &QPushButton::clicked, this, &TMaintenFrm::ResetLogoClick);
    Pages->addTab(facility, QStringLiteral("Facility"));

    auto* sponsors = new QWidget;
    sponsors->setObjectName(QStringLiteral("SponsorPage"));
    paintPanel(sponsors);
    SponsorList = new QComboBox(sponsors);
    SponsorList->setObjectName(QStringLiteral("SponsorList"));
    SponsorList->setGeometry(10, 10, 460, 26);
    SponsorList->setPlaceholderText(kNoSponsor);
    SponsorList->setMaxVisibleItems(15);
    // activated fires only on a user's choice, so the setCurrentIndex calls in build_sponsors do
    // not run SponsorChosen again.
    connect(SponsorList, &QComboBox::activated, this, &TMaintenFrm::SponsorChosen);
    m_sponsorName1 = makeLabel(sponsors, QStringLiteral("SponsorName1"), QString(), {10, 44, 460, 22}, arial(15, true));
    m_sponsorName2 = makeLabel(sponsors, QStringLiteral("SponsorName2"), QString(), {10, 68, 460, 20}, arial(13, true));
    m_sponsorLogo = new PictureLabel(sponsors);
    m_sponsorLogo->setObjectName(QStringLiteral("SponsorLogo"));
    m_sponsorLogo->setGeometry(10, 94, 280, 152);
    auto* changeLogo2 = makeButton(sponsors, QStringLiteral("ChangeSponsorLogo"), QStringLiteral("Change Logo"),
                                   {306, 94, 164, 30}, arial(14));
    connect(changeLogo2, &QPushButton::clicked, this, &TMaintenFrm::ChangeSponsorLogoClick);
    auto* edit = makeButton(sponsors, QStringLiteral("EditSponsor"), QStringLiteral("Edit Sponser"),
                            {306, 134, 164, 30}, arial(14));
    connect(edit, &QPushButton::clicked, this, &TMaintenFrm::EditSponsorClick);
    auto* remove = makeButton(sponsors, QStringLiteral("RemoveSponsor"), QStringLiteral("Remove Sponsor"),
                              {306, 174, 164, 30}, arial(14));
    connect(remove, &QPushButton::clicked, this, &TMaintenFrm::RemoveSponsorClick);
    Pages->addTab(sponsors, QStringLiteral("Sponsors"));

    for (PictureLabel* logo : {m_clubLogo, m_sponsorLogo}) {
        logo->setFrameStyle(QFrame::Box | QFrame::Plain);
        fillBackground(logo, Qt::white);
    }
}

void TMaintenFrm::buildCommands(QWidget* host)
{
    auto* clear = makeButton(host, QStringLiteral("ClearHdcp"), QStringLiteral("Clear Tnmnt Hdcp Scores"),
                             {520, 500, 240, 30}, arial(14));
    connect(clear, &QPushButton::clicked, this, &TMaintenFrm::ClearHdcpClick);
    auto* facility = makeButton(host, QStringLiteral("ChangeFacility"), QStringLiteral("Change Facility"),
                                {520, 540, 240, 30}, arial(14));
    connect(facility, &QPushButton::clicked, this, &TMaintenFrm::ChangeFacilityClick);

    // The template tournament's editors belong to later parts of the program.
    auto* defaults = new QGroupBox(QStringLiteral("Defaults"), host);
    defaults->setObjectName(QStringLiteral("DefaultsGroup"));
    defaults->setGeometry(520, 580, 490, 66);
    const QStringList names = {QStringLiteral("Scorecard Back"), QStringLiteral("PGA Card Back"),
                               QStringLiteral("Flight Names")};
    // Every editor button starts disabled. Its object name is its text without spaces (for example
    // "Scorecard Back" becomes "ScorecardBack"), which the findChild calls below look up.
    for (int i = 0; i < names.size(); ++i) {
        QPushButton* editor =
            makeButton(defaults, QString(names[i]).remove(u' '), names[i], {12 + i * 158, 26, 150, 30}, arial(14));
        editor->setEnabled(false);
    }
    // Each button, and its entry in the Options menu, is enabled only when its tournament screen
    // exists.
    const bool flightNames = hasTournamentScreen(TournamentScreen::TemplateFlightNames);
    auto* flightNamesButton = defaults->findChild<QPushButton*>(QStringLiteral("FlightNames"));
    flightNamesButton->setEnabled(flightNames);
    connect(flightNamesButton, &QPushButton::clicked, this, &TMaintenFrm::FlightNamesClick);
    const bool cardBacks = hasTournamentScreen(TournamentScreen::CardBackEditor);
    const std::array<std::pair<const char*, int>, 2> backButtons{{{"ScorecardBack", kPortraitBack}, {"PGACardBack", kPgaBack}}};
    for (const auto& [name, cardType] : backButtons) {
        auto* button = defaults->findChild<QPushButton*>(QString::fromLatin1(name));
        button->setEnabled(cardBacks);
        // The card type is captured by value, so each button passes its own type.
        connect(button, &QPushButton::clicked, this, [this, type = cardType] { CardBackClick(type); });
    }

    auto* options =
        makeButton(host, QStringLiteral("OptionsBtn"), QStringLiteral("Options"), {110, 10, 100, 32}, arial(14));
    installHover(options);
    // A popup menu holding the same commands as the buttons, with the same enabled states. It
    // opens just below the Options button.
    auto* menu = new QMenu(options);
    menu->setObjectName(QStringLiteral("OptionsMenu"));
    menu->addAction(QStringLiteral("Change Facility Name"), this, &TMaintenFrm::ChangeFacilityClick);
    menu->addAction(QStringLiteral("Clear All Tournament HDCP Scores"), this, &TMaintenFrm::ClearHdcpClick);
    QMenu* defaultsMenu = menu->addMenu(QStringLiteral("Set/Alter Default Settings"));
    defaultsMenu->addAction(QStringLiteral("Flight Names"), this, &TMaintenFrm::FlightNamesClick)
        ->setEnabled(flightNames);
    QMenu* backs = defaultsMenu->addMenu(QStringLiteral("Scorecard Back"));
    backs->addAction(QStringLiteral("Portrait"), this, [this] { CardBackClick(kPortraitBack); })->setEnabled(cardBacks);
    backs->addAction(QStringLiteral("Landscape"), this, [this] { CardBackClick(kPgaBack); })->setEnabled(cardBacks);
    connect(options, &QPushButton::clicked, this,
            [options, menu] { menu->popup(options->mapToGlobal(QPoint(0, options->height()))); });
}

void TMaintenFrm::CardBackClick(int cardType)
{
    // An empty opener means the screen is not there, and the click does nothing.
    if (const TournamentScreenOpener opener = tournamentScreenOpener(TournamentScreen::CardBackEditor))
        opener(context(), cardType);
}

void TMaintenFrm::FlightNamesClick()
{
    if (const TournamentScreenOpener opener = tournamentScreenOpener(TournamentScreen::TemplateFlightNames))
        opener(context(), 0);
}

// A failed refresh is reported and the selection still cleared. Clearing it disables Remove until
// the user selects again.
void TMaintenFrm::loadTournaments()
{
    QString error;
    if (!m_tournaments->refresh(&error))
        showError(this, QStringLiteral("The tournaments could not be read: ") + error);
    TournamentGrid->clearSelection();
    RemoveButton->setEnabled(false);
}

// Each selected row's key gives a date (first value) and a number (second); the row's third field
// is left empty.
void TMaintenFrm::RemoveTournamentsClick()
{
    QList<TournamentListRow> chosen;
    for (const QModelIndex& index : TournamentGrid->selectionModel()->selectedRows()) {
        const QVariantList key = m_tournaments->keyOf(index.row());
        chosen.append({key.at(0).toDate(), key.at(1).toInt(), QString()});
    }
    if (chosen.isEmpty())
        return;
    QString error;
    if (!removeTournaments(m_dm, chosen, &error))
        showError(this, QStringLiteral("The tournaments could not be removed: ") + error);
    // Reset whether or not the removal succeeded, and the list is read again so it shows what
    // remains.
    m_settings.eventidx = -1;
    loadTournaments();
}

void TMaintenFrm::ChangeFacilityClick()
{
    // The club page and the main window are refreshed after the editor closes, whatever it
    // changed.
    Tfacileditfrm::edit(m_dm, this);
    refreshClubPage();
    context().clubChanged();
}

void TMaintenFrm::ChangeClubLogoClick()
{
    const QString file = chooseOpenFile(this, QStringLiteral("Logo"), logoFileFilter());
    // An empty name means the file dialog was cancelled.
    if (file.isEmpty())
        return;
    QString error;
    const std::optional<QByteArray> logo = logoFromFile(file, &error);
    // Either a file that gives no logo or a failed save shows the error, and the page keeps the
    // old picture.
    if (!logo || !saveClubLogo(m_dm, *logo, &error)) {
        showError(this, QStringLiteral("Error occurred\n") + error);
        return;
    }
    refreshClubPage();
    context().clubChanged();
}

void TMaintenFrm::ResetLogoClick()
{
    QString error;
    // Stores the bytes of the default club logo as the club's logo.
    if (!saveClubLogo(m_dm, logoBytes(defaultClubLogo()), &error)) {
        showError(this, QStringLiteral("Error occurred\n") + error);
        return;
    }
    refreshClubPage();
    context().clubChanged();
}

void TMaintenFrm::ChangeSponsorLogoClick()
{
    const int id = selectedSponsor();
    // Id 0: no sponsor is selected, so there is nothing to change.
    if (id == 0)
        return;
    const QString file = chooseOpenFile(this, QStringLiteral("Logo"), logoFileFilter());
    if (file.isEmpty())
        return;
    QString error;
    const std::optional<QByteArray> logo = logoFromFile(file, &error);
    if (!logo || !saveSponsorLogo(m_dm, id, *logo, &error)) {
        showError(this, QStringLiteral("Error occurred\n") + error);
        return;
    }
    refreshSponsorPage();
}

// 0 when no sponsor is selected; otherwise the id of the one shown on the Sponsors tab.
int TMaintenFrm::selectedSponsor() const
{
    return m_currentSponsor;
}

// Rebuilds the combo and selects the sponsor with the given id. For example, if id 7 is the second
// sponsor read, it lands at index 2, so selected = 2 and the current sponsor becomes 7. For id 0
// or an unknown id, selected stays -1, the placeholder shows and the current sponsor is 0.
void TMaintenFrm::build_sponsors(int id)
{
    QString error;
    const QList<FacilityRow> sponsors = loadSponsors(m_dm, &error);
    // A read error is reported, but the combo is still built from whatever sponsors came back.
    if (!error.isEmpty())
        showError(this, QStringLiteral("The sponsors could not be read: ") + error);
    SponsorList->clear();
    SponsorList->addItem(kAddSponsor, 0);
    int selected = -1;
    for (const FacilityRow& sponsor : sponsors) {
        SponsorList->addItem(sponsor.name1, sponsor.id);
        if (sponsor.id == id)
            selected = SponsorList->count() - 1;
    }
    SponsorList->setCurrentIndex(selected);
    m_currentSponsor = selected > 0 ? id : 0;
    m_settings.sponsor_id = m_currentSponsor; // printouts carry it while the screen stays open
    refreshSponsorPage();
}

void TMaintenFrm::SponsorChosen(int index)
{
    // A positive index is a listed sponsor, and its item data is the sponsor id.
    if (index > 0) {
        m_currentSponsor = SponsorList->itemData(index).toInt();
        m_settings.sponsor_id = m_currentSponsor; // printouts carry it while the screen stays open
        refreshSponsorPage();
        return;
    }
    // Index -1 (nothing chosen) is ignored; only index 0, the "Add a Sponsor" item, goes on.
    if (index != 0)
        return;
    // An empty row opens the dialog for a new sponsor. A retval of 1 selects the new sponsor's id;
    // otherwise the previous choice is selected again.
    TSponFrm dialog(m_dm, FacilityRow{}, second_tone, this);
    execModal(dialog);
    build_sponsors(dialog.retval == 1 ? dialog.sponsorId() : m_currentSponsor);
}

void TMaintenFrm::EditSponsorClick()
{
    const int id = selectedSponsor();
    if (id == 0)
        return;
    QString error;
    const std::optional<FacilityRow> sponsor = loadSponsor(m_dm, id, &error);
    // The sponsor could no longer be read: the combo is rebuilt with no sponsor selected.
    if (!sponsor) {
        build_sponsors(0);
        return;
    }
    TSponFrm dialog(m_dm, *sponsor, second_tone, this);
    execModal(dialog);
    // Rebuilt with the same id so that an edited name appears in the list.
    build_sponsors(id);
}

void TMaintenFrm::RemoveSponsorClick()
{
    const int id = selectedSponsor();
    if (id == 0)
        return;
    // The combo's current text is the sponsor's first name line.
    if (!askYesNo(this, QStringLiteral("Remove the sponsor \"%1\"?").arg(SponsorList->currentText())))
        return;
    QString error;
    if (!deleteSponsor(m_dm, id, &error))
        showError(this, QStringLiteral("The sponsor could not be removed: ") + error);
    // Rebuilt with no sponsor selected, even when the delete failed.
    build_sponsors(0);
}

void TMaintenFrm::ClearHdcpClick()
{
    if (!askYesNo(this, QStringLiteral("DELETE all individual adjusted tournament scores?")))
        return;
    QString error;
    // Runs only after a Yes; a failure is reported and nothing else changes.
    if (!clearTournamentHandicapScores(m_dm, &error))
        showError(this, QStringLiteral("The handicap scores could not be deleted: ") + error);
}

void TMaintenFrm::refreshClubPage()
{
    // With no club row, both name lines are cleared and the logo is emptied.
    const std::optional<FacilityRow> club = loadClub(m_dm);
    m_clubName1->setText(club ? club->name1 : QString());
    m_clubName2->setText(club ? club->name2 : QString());
    m_clubLogo->setPicture(logoOf(club));
}

void TMaintenFrm::refreshSponsorPage()
{
    // With no current sponsor (id 0), the lookup is expected to give nothing, which clears both
    // name lines and the logo.
    const std::optional<FacilityRow> sponsor = loadSponsor(m_dm, m_currentSponsor);
    m_sponsorName1->setText(sponsor ? sponsor->name1 : QString());
    m_sponsorName2->setText(sponsor ? sponsor->name2 : QString());
    m_sponsorLogo->setPicture(logoOf(sponsor));
}

// The formula and points in the same index order that showValues uses.
MaintenanceValues TMaintenFrm::enteredValues() const
{
    MaintenanceValues values;
    values.formula = {KeepLast->value(), HighsRemoved->value(), LowsRemoved->value()};
    for (std::size_t i = 0; i < Points.size(); ++i)
        values.points[i] = Points[i]->value();
    return values;
}

void TMaintenFrm::showValues(const MaintenanceValues& values)
{
    KeepLast->setValue(values.formula.keepLast);
    HighsRemoved->setValue(values.formula.highsRemoved);
    LowsRemoved->setValue(values.formula.lowsRemoved);
    for (std::size_t i = 0; i < Points.size(); ++i)
        Points[i]->setValue(values.points[i]);
}

void TMaintenFrm::closeEvent(QCloseEvent* event)
{
    // The switches and numbers go back into the settings fields on every close; gameidx is always
    // set to 1.
    m_settings.sponsor_id = selectedSponsor();
    m_settings.autodelete = AutoDeleteCB->isChecked();
    m_settings.pdf_verbose = PdfCB->isChecked();
    m_settings.gameidx = 1;
    m_settings.autodays = AutoDays->value();
    m_settings.finmin = Minutes->value();

    QStringList messages;
    // Compares the values as opened with those entered and decides what to store. Every message it
    // returns is shown before storing.
    const MaintenanceValues stored = valuesToStore(m_opened, enteredValues(), &messages);
    for (const QString& message : messages)
        inform(this, message);
    // The fields show what will be stored, so any value changed by valuesToStore is visible before
    // the save.
    showValues(stored);
    QString error;
    if (!saveMaintenanceValues(m_dm, m_opened, stored, &error))
        showError(this, QStringLiteral("The maintenance settings could not be stored: ") + error);
    // The close goes ahead even when the save failed; its error has already been shown.
    event->accept();
}

} // namespace pinvale

#include "moc_TMaintenFrm.cpp"
