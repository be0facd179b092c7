#include "core/shell/TMaintenFrm.h"

#include "core/shell/FacilityRows.h"
#include "core/shell/HoverFilter.h"
#include "core/shell/LogoPicture.h"
#include "core/shell/PictureLabel.h"
#include "core/shell/ScreenContext.h"
#include "core/shell/TSponFrm.h"
#include "core/shell/Tfacileditfrm.h"
#include "core/util/WidgetPrompts.h"

#include <QCheckBox>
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
#include <QTableWidget>

namespace pinvale {

namespace {

const QString kAddSponsor = QStringLiteral("---------  Add a Sponsor  -----------");
const QString kNoSponsor = QStringLiteral(" --------Select or add a Sponser---------------- ");
constexpr int kDateRole = Qt::UserRole;
constexpr int kNumberRole = Qt::UserRole + 1;

QFont arial(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& geometry, int pixels = 13, bool bold = false)
{
    auto* made = new QLabel(text, parent);
    made->setGeometry(geometry);
    made->setFont(arial(pixels, bold));
    return made;
}

QLabel* note(QWidget* parent, const QString& text, const QRect& geometry)
{
    QLabel* made = label(parent, text, geometry, 12);
    made->setWordWrap(true);
    QPalette colours = made->palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 128));
    made->setPalette(colours);
    return made;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(name);
    made->setGeometry(geometry);
    made->setFont(arial(14));
    return made;
}

QSpinBox* spin(QWidget* parent, const QString& name, int minimum, int maximum, int step, const QRect& geometry)
{
    auto* made = new QSpinBox(parent);
    made->setObjectName(name);
    made->setRange(minimum, maximum);
    made->setSingleStep(step);
    made->setGeometry(geometry);
    made->setFont(arial(13));
    return made;
}

QPixmap logoOf(const std::optional<FacilityRow>& row)
{
    QPixmap picture;
    if (row && !row->logo.isEmpty())
        picture.loadFromData(row->logo);
    return picture;
}

} // namespace

TMaintenFrm::TMaintenFrm(ScreenContext& context, QWidget* parent)
    : AreaScreen(context, parent), m_settings(context.settings()), m_dm(context.dm())
{
    setObjectName(QStringLiteral("MaintenFrm"));
    setWindowTitle(QStringLiteral("Maintenance"));
    setFont(arial(13));

    auto* back = button(this, QStringLiteral("BackBtn"), QStringLiteral("Back"), QRect(10, 10, 90, 32));
    installHover(back);
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    auto* title = label(this, QStringLiteral("Maintenance"), QRect(330, 10, 362, 32), 22, true);
    title->setAlignment(Qt::AlignCenter);
    QPalette navy = title->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    title->setPalette(navy);

    buildTournamentList(this);
    buildSettings(this);
    buildPages(this);
    buildCommands(this);

    // Opening: the switches and settings as the main window holds them, the club, the sponsors, the list.
    EnableCourseCB->setChecked(context.switches().EnableCourseAndFormat);
    connect(EnableCourseCB, &QCheckBox::toggled, this,
            [this](bool on) { this->context().setEnableCourseAndFormat(on); });
    Minutes->setValue(m_settings.finmin);
    AutoDeleteCB->setChecked(m_settings.autodelete);
    PdfCB->setChecked(m_settings.pdf_verbose);
    AutoDays->setValue(m_settings.autodays);
    Pages->setCurrentIndex(0);
    refreshClubPage();
    build_sponsors(m_settings.sponsor_id);
    loadTournaments();

    QString error;
    if (!loadMaintenanceValues(m_dm, m_opened, &error))
        showError(this, QStringLiteral("The handicap and points settings could not be read: ") + error);
    showValues(m_opened);
    m_opened = enteredValues(); // as the fields hold them

    attachResizer();
}

void TMaintenFrm::buildTournamentList(QWidget* host)
{
    label(host, QStringLiteral("<Ctrl> click to select more than one event to remove"), QRect(10, 50, 480, 20));
    TournamentGrid = new QTableWidget(0, 2, host);
    TournamentGrid->setObjectName(QStringLiteral("TournamentGrid"));
    TournamentGrid->setGeometry(10, 72, 480, 268);
    TournamentGrid->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Tournament Name")});
    TournamentGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TournamentGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TournamentGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TournamentGrid->verticalHeader()->hide();
    TournamentGrid->horizontalHeader()->setStretchLastSection(true);
    TournamentGrid->setColumnWidth(0, 110);
    connect(TournamentGrid, &QTableWidget::itemSelectionChanged, this, [this] {
        RemoveButton->setEnabled(!TournamentGrid->selectionModel()->selectedRows().isEmpty());
    });
    new QShortcut(QKeySequence::Delete, TournamentGrid, this, &TMaintenFrm::RemoveTournamentsClick,
                  Qt::WidgetShortcut);

    RemoveButton = button(host, QStringLiteral("RemoveButton"), QStringLiteral("Remove selected tournaments"),
                          QRect(10, 346, 250, 30));
    installHover(RemoveButton);
    connect(RemoveButton, &QPushButton::clicked, this, &TMaintenFrm::RemoveTournamentsClick);

    AutoDeleteCB = new QCheckBox(QStringLiteral("Auto-delete tournaments"), host);
    AutoDeleteCB->setObjectName(QStringLiteral("AutoDeleteCB"));
    AutoDeleteCB->setGeometry(10, 388, 200, 24);
    AutoDays = spin(host, QStringLiteral("AutoDays"), 30, 750, 30, QRect(212, 388, 70, 24));
    label(host, QStringLiteral("days old   "), QRect(290, 388, 100, 24));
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
    std::array<QSpinBox**, 3> formulaFields = {&KeepLast, &HighsRemoved, &LowsRemoved};
    const QStringList formulaObjects = {QStringLiteral("KEEP_LAST"), QStringLiteral("HI_THROW"),
                                        QStringLiteral("LO_THROW")};
    for (int i = 0; i < 3; ++i) {
        label(formula, formulaNames[i], QRect(10, 26 + i * 32, 110, 24));
        *formulaFields[static_cast<std::size_t>(i)] =
            spin(formula, formulaObjects[i], 0, 99, 1, QRect(128, 26 + i * 32, 62, 24));
    }

    auto* points = new QGroupBox(QStringLiteral("Custom Points Configuration"), host);
    points->setObjectName(QStringLiteral("PointsGroup"));
    points->setGeometry(225, 450, 285, 200);
    const std::array<const char*, 8> names = {"QB", "TB", "DB", "BG", "PR", "BD", "EG", "DE"};
    const std::array<const char*, 8> columns = {"QUAD_B", "TRIP_B", "DBL_B", "BOGIE",
                                                "PAR",    "BIRDIE", "EAGLE", "D_EAGLE"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int column = static_cast<int>(i % 4);
        const int row = static_cast<int>(i / 4);
        QLabel* caption = label(points, QString::fromLatin1(names[i]), QRect(12 + column * 64, 22 + row * 52, 56, 18),
                                13, true);
        caption->setAlignment(Qt::AlignCenter);
        Points[i] = spin(points, QString::fromLatin1(columns[i]), -99, 99, 1,
                         QRect(12 + column * 64, 42 + row * 52, 56, 24));
    }
    const QStringList legend = {QStringLiteral("QB -Quad Bogey, TB-Triple, DB-Double, BG-Bogey"),
                                QStringLiteral("PR-Par, BD-Birdie, EG-Eagle, DE-Double Eagle"),
                                QStringLiteral("Negative points awarded for good play.")};
    for (int i = 0; i < legend.size(); ++i) {
        QLabel* line = note(points, legend[i], QRect(8, 128 + i * 20, 272, 18));
        line->setWordWrap(false);
        line->setFont(arial(11));
    }

    PdfCB = new QCheckBox(QStringLiteral("Ask for PDF report saves"), host);
    PdfCB->setObjectName(QStringLiteral("PdfCB"));
    PdfCB->setGeometry(520, 348, 260, 24);
    note(host,
         QStringLiteral("Clicking the save report icon on all report previews will also save to PDF, whether asked "
                        "or not."),
         QRect(520, 372, 490, 34));

    auto* roundTime = new QGroupBox(QStringLiteral("18 hole round time"), host);
    roundTime->setObjectName(QStringLiteral("RoundTimeGroup"));
    roundTime->setGeometry(520, 410, 260, 62);
    label(roundTime, QStringLiteral("4 Hours "), QRect(12, 28, 66, 24));
    Minutes = spin(roundTime, QStringLiteral("Minutes"), 0, 50, 10, QRect(80, 28, 60, 24));
    label(roundTime, QStringLiteral("Minutes"), QRect(148, 28, 90, 24));

    EnableCourseCB = new QCheckBox(QStringLiteral("Enable Course/Formats"), host);
    EnableCourseCB->setObjectName(QStringLiteral("EnableCourseCB"));
    EnableCourseCB->setGeometry(792, 414, 220, 24);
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

    auto* facility = new QWidget;
    facility->setObjectName(QStringLiteral("FacilityPage"));
    paintPanel(facility);
    m_clubName1 = label(facility, QString(), QRect(10, 10, 460, 24), 16, true);
    m_clubName1->setObjectName(QStringLiteral("ClubName1"));
    m_clubName2 = label(facility, QString(), QRect(10, 36, 460, 22), 14, true);
    m_clubName2->setObjectName(QStringLiteral("ClubName2"));
    m_clubLogo = new PictureLabel(facility);
    m_clubLogo->setObjectName(QStringLiteral("ClubLogo"));
    m_clubLogo->setGeometry(10, 66, 280, 180);
    auto* changeLogo = button(facility, QStringLiteral("ChangeClubLogo"), QStringLiteral("Change Logo"),
                              QRect(306, 66, 164, 30));
    connect(changeLogo, &QPushButton::clicked, this, &TMaintenFrm::ChangeClubLogoClick);
    auto* resetLogo = button(facility, QStringLiteral("ResetLogo"), QStringLiteral("Reset Logo"),
                             QRect(306, 106, 164, 30));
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
    connect(SponsorList, &QComboBox::activated, this, &TMaintenFrm::SponsorChosen);
    m_sponsorName1 = label(sponsors, QString(), QRect(10, 44, 460, 22), 15, true);
    m_sponsorName1->setObjectName(QStringLiteral("SponsorName1"));
    m_sponsorName2 = label(sponsors, QString(), QRect(10, 68, 460, 20), 13, true);
    m_sponsorName2->setObjectName(QStringLiteral("SponsorName2"));
    m_sponsorLogo = new PictureLabel(sponsors);
    m_sponsorLogo->setObjectName(QStringLiteral("SponsorLogo"));
    m_sponsorLogo->setGeometry(10, 94, 280, 152);
    auto* changeLogo2 = button(sponsors, QStringLiteral("ChangeSponsorLogo"), QStringLiteral("Change Logo"),
                               QRect(306, 94, 164, 30));
    connect(changeLogo2, &QPushButton::clicked, this, &TMaintenFrm::ChangeSponsorLogoClick);
    auto* edit = button(sponsors, QStringLiteral("EditSponsor"), QStringLiteral("Edit Sponser"),
                        QRect(306, 134, 164, 30));
    connect(edit, &QPushButton::clicked, this, &TMaintenFrm::EditSponsorClick);
    auto* remove = button(sponsors, QStringLiteral("RemoveSponsor"), QStringLiteral("Remove Sponsor"),
                          QRect(306, 174, 164, 30));
    connect(remove, &QPushButton::clicked, this, &TMaintenFrm::RemoveSponsorClick);
    Pages->addTab(sponsors, QStringLiteral("Sponsors"));

    for (PictureLabel* logo : {m_clubLogo, m_sponsorLogo}) {
        logo->setFrameStyle(QFrame::Box | QFrame::Plain);
        logo->setAutoFillBackground(true);
        QPalette white = logo->palette();
        white.setColor(QPalette::Window, Qt::white);
        logo->setPalette(white);
    }
}

void TMaintenFrm::buildCommands(QWidget* host)
{
    auto* clear = button(host, QStringLiteral("ClearHdcp"), QStringLiteral("Clear Tnmnt Hdcp Scores"),
                         QRect(520, 500, 240, 30));
    connect(clear, &QPushButton::clicked, this, &TMaintenFrm::ClearHdcpClick);
    auto* facility = button(host, QStringLiteral("ChangeFacility"), QStringLiteral("Change Facility"),
                            QRect(520, 540, 240, 30));
    connect(facility, &QPushButton::clicked, this, &TMaintenFrm::ChangeFacilityClick);

    // The template tournament's editors belong to later parts of the program.
    auto* defaults = new QGroupBox(QStringLiteral("Defaults"), host);
    defaults->setObjectName(QStringLiteral("DefaultsGroup"));
    defaults->setGeometry(520, 580, 490, 66);
    const QStringList names = {QStringLiteral("Scorecard Back"), QStringLiteral("PGA Card Back"),
                               QStringLiteral("Flight Names")};
    for (int i = 0; i < names.size(); ++i) {
        QPushButton* editor = button(defaults, QString(names[i]).remove(u' '), names[i],
                                     QRect(12 + i * 158, 26, 150, 30));
        editor->setEnabled(false);
    }

    auto* options = button(host, QStringLiteral("OptionsBtn"), QStringLiteral("Options"), QRect(110, 10, 100, 32));
    installHover(options);
    auto* menu = new QMenu(options);
    menu->setObjectName(QStringLiteral("OptionsMenu"));
    menu->addAction(QStringLiteral("Change Facility Name"), this, &TMaintenFrm::ChangeFacilityClick);
    menu->addAction(QStringLiteral("Clear All Tournament HDCP Scores"), this, &TMaintenFrm::ClearHdcpClick);
    QMenu* defaultsMenu = menu->addMenu(QStringLiteral("Set/Alter Default Settings"));
    defaultsMenu->addAction(QStringLiteral("Flight Names"))->setEnabled(false);
    QMenu* backs = defaultsMenu->addMenu(QStringLiteral("Scorecard Back"));
    backs->addAction(QStringLiteral("Portrait"))->setEnabled(false);
    backs->addAction(QStringLiteral("Landscape"))->setEnabled(false);
    connect(options, &QPushButton::clicked, this,
            [options, menu] { menu->popup(options->mapToGlobal(QPoint(0, options->height()))); });
}

void TMaintenFrm::loadTournaments()
{
    QString error;
    const QList<TournamentListRow> rows = loadTournamentList(m_dm, &error);
    if (!error.isEmpty())
        showError(this, QStringLiteral("The tournaments could not be read: ") + error);
    TournamentGrid->clearContents();
    TournamentGrid->setRowCount(static_cast<int>(rows.size()));
    const QLocale locale = QLocale::system();
    for (int i = 0; i < rows.size(); ++i) {
        auto* date = new QTableWidgetItem(locale.toString(rows[i].plyfld, QLocale::ShortFormat));
        date->setData(kDateRole, rows[i].plyfld);
        date->setData(kNumberRole, rows[i].plyfldno);
        TournamentGrid->setItem(i, 0, date);
        TournamentGrid->setItem(i, 1, new QTableWidgetItem(rows[i].name));
    }
    TournamentGrid->clearSelection();
    RemoveButton->setEnabled(false);
}

void TMaintenFrm::RemoveTournamentsClick()
{
    QList<TournamentListRow> chosen;
    for (const QModelIndex& index : TournamentGrid->selectionModel()->selectedRows()) {
        const QTableWidgetItem* date = TournamentGrid->item(index.row(), 0);
        chosen.append({date->data(kDateRole).toDate(), date->data(kNumberRole).toInt(), QString()});
    }
    if (chosen.isEmpty())
        return;
    QString error;
    if (!removeTournaments(m_dm, chosen, &error))
        showError(this, QStringLiteral("The tournaments could not be removed: ") + error);
    m_settings.eventidx = -1;
    loadTournaments();
}

void TMaintenFrm::ChangeFacilityClick()
{
    Tfacileditfrm::edit(m_dm, this);
    refreshClubPage();
    context().clubChanged();
}

void TMaintenFrm::ChangeClubLogoClick()
{
    const QString file = chooseOpenFile(this, QStringLiteral("Logo"), logoFileFilter());
    if (file.isEmpty())
        return;
    QString error;
    const std::optional<QByteArray> logo = logoFromFile(file, &error);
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

int TMaintenFrm::selectedSponsor() const
{
    return m_currentSponsor;
}

void TMaintenFrm::build_sponsors(int id)
{
    QString error;
    const QList<FacilityRow> sponsors = loadSponsors(m_dm, &error);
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
    if (index > 0) {
        m_currentSponsor = SponsorList->itemData(index).toInt();
        m_settings.sponsor_id = m_currentSponsor; // printouts carry it while the screen stays open
        refreshSponsorPage();
        return;
    }
    if (index != 0)
        return;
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
    if (!sponsor) {
        build_sponsors(0);
        return;
    }
    TSponFrm dialog(m_dm, *sponsor, second_tone, this);
    execModal(dialog);
    build_sponsors(id);
}

void TMaintenFrm::RemoveSponsorClick()
{
    const int id = selectedSponsor();
    if (id == 0)
        return;
    if (!askYesNo(this, QStringLiteral("Remove the sponsor \"%1\"?").arg(SponsorList->currentText())))
        return;
    QString error;
    if (!deleteSponsor(m_dm, id, &error))
        showError(this, QStringLiteral("The sponsor could not be removed: ") + error);
    build_sponsors(0);
}

void TMaintenFrm::ClearHdcpClick()
{
    if (!askYesNo(this, QStringLiteral("DELETE all individual adjusted tournament scores?")))
        return;
    QString error;
    if (!clearTournamentHandicapScores(m_dm, &error))
        showError(this, QStringLiteral("The handicap scores could not be deleted: ") + error);
}

void TMaintenFrm::refreshClubPage()
{
    const std::optional<FacilityRow> club = loadClub(m_dm);
    m_clubName1->setText(club ? club->name1 : QString());
    m_clubName2->setText(club ? club->name2 : QString());
    m_clubLogo->setPicture(logoOf(club));
}

void TMaintenFrm::refreshSponsorPage()
{
    const std::optional<FacilityRow> sponsor = loadSponsor(m_dm, m_currentSponsor);
    m_sponsorName1->setText(sponsor ? sponsor->name1 : QString());
    m_sponsorName2->setText(sponsor ? sponsor->name2 : QString());
    m_sponsorLogo->setPicture(logoOf(sponsor));
}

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
    m_settings.sponsor_id = selectedSponsor();
    m_settings.autodelete = AutoDeleteCB->isChecked();
    m_settings.pdf_verbose = PdfCB->isChecked();
    m_settings.gameidx = 1;
    m_settings.autodays = AutoDays->value();
    m_settings.finmin = Minutes->value();

    QStringList messages;
    const MaintenanceValues stored = valuesToStore(m_opened, enteredValues(), &messages);
    for (const QString& message : messages)
        inform(this, message);
    showValues(stored);
    QString error;
    if (!saveMaintenanceValues(m_dm, stored, &error))
        showError(this, QStringLiteral("The maintenance settings could not be stored: ") + error);
    event->accept();
}

} // namespace pinvale
