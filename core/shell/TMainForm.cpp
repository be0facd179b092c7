/*
 * The main window builds its button bar, title labels, club panel, area buttons, colour theme and
 * busy bar, then drives start-up and shutdown around the data module TDM. runStartup connects
 * through runDatabaseStartup, and runStartTasksOnce then runs the start tasks a single time, once
 * the window is both connected and visible. Area commands pass check_facility, and most also pass
 * gateArea, before a screen is hosted in the central widget. Each hosted screen is tagged with the
 * pinvaleAreaScreen property, which areaScreens, resizeEvent, closeEvent and the destructor use to
 * find it. The switches and settings fields are shared with the ScreenContext that the screens
 * work through.
 */
#include "core/shell/TMainForm.h"

#include "core/database/SchemaUpgrade.h"
#include "core/shell/CloseTasks.h"
#include "core/shell/AreaGate.h"
#include "core/shell/AreaScreen.h"
#include "core/shell/Backdrop.h"
#include "core/shell/ColourTheme.h"
#include "core/shell/FacilityGate.h"
#include "core/shell/FacilityRows.h"
#include "core/shell/HoverFilter.h"
#include "core/shell/LoginDialog.h"
#include "core/shell/PictureLabel.h"
#include "core/shell/SplashForm.h"
#include "core/shell/StartTasks.h"
#include "core/shell/TAboutForm.h"
#include "core/shell/MaintenanceSettings.h"
#include "core/shell/THELPFrm.h"
#include "core/shell/TMaintenFrm.h"
#include "core/shell/TWarnFrm.h"
#include "core/shell/Tfacileditfrm.h"
#include "core/util/AppPaths.h"
#include "core/util/BusyIndicator.h"
#include "core/util/DesignFonts.h"
#include "core/util/RunStep.h"
#include "core/util/FileVersion.h"
#include "core/util/ProgressLine.h"
#include "core/util/WaitingSignLabel.h"
#include "core/util/WidgetPrompts.h"
#include "core/util/ProportionalResizer.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace pinvale {

namespace {

// Background colour for the title labels; it only shows while setLabelOpaque makes a label fill
// its background.
const QColor kTitleGrey(153, 154, 164);
// The busy bar along the foot of the client area; area screens leave it free.
constexpr int kBusyBarRoom = 20;
// The repair spot's caption, shown while the pointer is over it.
const QString kRepairCaption = QStringLiteral("Repair missing team rows");

} // namespace

TMainForm::TMainForm(SplashForm* splash, QWidget* parent)
    : QMainWindow(parent), m_splash(splash), m_dm(std::make_unique<TDM>()), m_context(*m_dm, settings, switches)
{
    // These callbacks let screens ask the window to redraw the switches, reload the club, host a
    // screen, open an area, or remember a window that closeEvent must close.
    m_context.setWindow(this);
    m_context.onSwitchesChanged = [this] { showSwitches(); };
    m_context.onClubChanged = [this] { refreshClub(); };
    m_context.onHostScreen = [this](QWidget* screen) { hostAreaScreen(screen); };
    m_context.onOpenArea = [this](Area area) { runAreaCommand(area); };
    m_context.onWindowOpened = [this](QWidget* window) { m_ownWindows.append(window); };
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("VYX Pinvale"));
    // Messages and login dialogs go to messageParent, so they sit over the splash while it is
    // showing.
    showMessage = [this](const QString& text) { inform(messageParent(), text); };
    loginDialog = [this](const LoginPrompt& prompt) { return LoginDialog::ask(prompt, messageParent()); };
    retryLogin = [this](const LoginPrompt& prompt) { return LoginDialog::askRetry(prompt, messageParent()); };

    buildWindow();
    // This runs after buildWindow because it fills the panels and sets the combo that buildWindow
    // creates.
    selectColourTheme(settings.democount);
    resize(designSize());
    setMinimumSize(designSize());
    // Centres the window on the primary screen's available area; with no primary screen, the
    // window stays where it was placed.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    RegisterBusyBar(this, [this](bool visible) { m_progressBar->setVisible(visible); });
    RegisterProgressLine(this, [this](const QString& text, int done, int total) { showProgress(text, done, total); });
    // Every screen's writes show the same sign while another machine's lock may hold them.
    installWaitingSign(this);
    if (m_splash)
        RegisterStatusWindow(m_splash, {[this](const QString& text) { m_splash->setStatus(text); },
                                        [this] {
                                            m_splash->show();
                                            m_splash->raise();
                                            m_splash->repaint();
                                        },
                                        [this] { m_splash->hide(); }});
}

TMainForm::~TMainForm()
{
    // Set first, so the destroyed handlers of the screens deleted below skip refreshClub, which
    // would read the data module.
    switches.closing = true;
    // Screens still open go before the data module they work on.
    const QObjectList children = centralWidget()->children();
    for (QObject* child : children)
        if (child->property("pinvaleAreaScreen").toBool())
            delete child;
    // The data module goes first: its disconnection writes the day's backup copy.
    m_dm.reset();
}

// A long command's count in the busy bar ("Recalculating handicaps… 120 of 240"); without one, the bar runs on as a
// marquee.
void TMainForm::showProgress(const QString& text, int done, int total)
{
    // Three cases. Text with total 240 and done 120 gives a range of 0 to 240 at 120. Text with a
    // negative total gives a range of 0 to 1 at 0, showing only the text. Empty text, or a total
    // of 0, gives a range of 0 to 0: the marquee.
    const bool counting = !text.isEmpty() && total > 0;
    const bool note = !text.isEmpty() && total < 0; // what a command did, no count
    m_progressBar->setRange(0, counting ? total : note ? 1 : 0);
    m_progressBar->setValue(counting ? done : 0);
    m_progressBar->setFormat(text);
    m_progressBar->setTextVisible(counting || note);
    // Raised above its siblings, so an area screen hosted later in the backdrop does not cover it.
    m_progressBar->raise();
}

// Lays out every child in design coordinates; the ProportionalResizer made at the end scales them
// with the backdrop.
void TMainForm::buildWindow()
{
    auto* backdrop = new Backdrop(this);
    backdrop->setObjectName(QStringLiteral("Backdrop"));
    m_backdrop = backdrop;
    setCentralWidget(backdrop);
    backdrop->resize(designSize());

    // The bar of buttons along the top.
    auto* bar = new QFrame(backdrop);
    bar->setObjectName(QStringLiteral("ButtonBar"));
    bar->setGeometry(0, 0, designSize().width(), 32);
    fillBackground(bar, windowColour());
    auto* exitButton = makeButton(bar, QStringLiteral("ExitBtn"), QStringLiteral("E&xit"), {2, 2, 96, 28}, arial(14));
    exitButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    installHover(exitButton);
    // Exit goes through close(), so closeEvent's checks and close tasks run as for any other
    // close.
    connect(exitButton, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);
    const QStringList topNames = {QStringLiteral("Tournaments"), QStringLiteral("Membership"),
                                  QStringLiteral("Leagues"),     QStringLiteral("Courses"),
                                  QStringLiteral("Maintenance"), QStringLiteral("Leader Board"),
                                  QStringLiteral("Information")};
    std::vector<QPushButton*> top;
    for (int i = 0; i < topNames.size(); ++i) {
        // The object name is the caption without spaces, so "Leader Board" becomes
        // "TopLeaderBoard". The x position steps by 116, so the seventh button starts at 796.
        auto* button = makeButton(bar, QStringLiteral("Top") + QString(topNames[i]).remove(u' '), topNames[i],
                                  {100 + i * 116, 2, 114, 28}, arial(14));
        installHover(button);
        top.push_back(button);
    }

    // The title labels with the two hidden switches.
    m_label1 = makeLabel(backdrop, QStringLiteral("Label1"), QStringLiteral("\" Pinvale \""), QRect(742, 42, 250, 46),
                         arial(34, true, true), Qt::AlignCenter);
    setTextColour(m_label1, kNavy);
    m_label2 = makeLabel(backdrop, QStringLiteral("Label2"), QStringLiteral(".... by  VYX"), QRect(820, 88, 150, 24),
                         arial(17, true), Qt::AlignCenter);
    setTextColour(m_label2, kNavy);
    // Double-clicks on these two labels toggle the switches through eventFilter.
    for (QLabel* label : {m_label1, m_label2})
        label->installEventFilter(this);
    // m_areaButtons is still empty here, so this only sets the label backgrounds;
    // updateAreaButtons runs again below, once the list is filled.
    showSwitches();

    // Left panel: the club, the maker's contact lines, the version and About.
    m_leftPanel = new QFrame(backdrop);
    m_leftPanel->setObjectName(QStringLiteral("LeftPanel"));
    m_leftPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_leftPanel->setGeometry(60, 126, 340, 441);
    m_clubName1 = makeLabel(m_leftPanel, QStringLiteral("ClubName1"), QString(), QRect(8, 10, 324, 30), arial(20, true),
                            Qt::AlignCenter);
    m_clubName2 = makeLabel(m_leftPanel, QStringLiteral("ClubName2"), QString(), QRect(8, 40, 324, 26), arial(16, true),
                            Qt::AlignCenter);
    m_clubLogo = new PictureLabel(m_leftPanel);
    m_clubLogo->setObjectName(QStringLiteral("ClubLogo"));
    m_clubLogo->setGeometry(30, 72, 280, 158);
    fillBackground(m_clubLogo, Qt::white);
    m_clubLogo->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* contact = new QFrame(m_leftPanel);
    contact->setObjectName(QStringLiteral("ContactPanel"));
    contact->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    contact->setGeometry(30, 240, 280, 84);
    const QStringList contactLines = {QStringLiteral("Pinvale golf tournaments and leagues"),
                                      QStringLiteral("Support: the supplier of your copy"),
                                      QStringLiteral("Help: the Information button")};
    for (int i = 0; i < contactLines.size(); ++i) {
        // The lines sit 25 pixels apart from y 6, at 6, 31 and 56.
        QLabel* line = makeLabel(contact, QStringLiteral("Contact%1").arg(i + 1), contactLines[i],
                                 QRect(4, 6 + i * 25, 272, 22), arial(13, true), Qt::AlignCenter);
        setTextColour(line, Qt::blue);
    }
    // The text is filled in by runStartup; a click runs Label5Click through eventFilter.
    m_versionLabel = makeLabel(m_leftPanel, QStringLiteral("Label5"), QString(), QRect(30, 334, 280, 26),
                               arial(16, true), Qt::AlignCenter);
    m_versionLabel->setCursor(Qt::PointingHandCursor);
    m_versionLabel->installEventFilter(this);
    auto* about =
        makeButton(m_leftPanel, QStringLiteral("But5"), QStringLiteral("About"), {110, 378, 120, 40}, arial(18));
    installHover(about);
    connect(about, &QPushButton::clicked, this, &TMainForm::But5Click);

    // Right panel: the large area buttons.
    m_rightPanel = new QFrame(backdrop);
    m_rightPanel->setObjectName(QStringLiteral("RightPanel"));
    m_rightPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_rightPanel->setGeometry(622, 126, 340, 441);
    const QStringList largeNames = {QStringLiteral("But1"),  QStringLiteral("But2"), QStringLiteral("But10"),
                                    QStringLiteral("But3"),  QStringLiteral("But4"), QStringLiteral("Button8"),
                                    QStringLiteral("HelpB")};
    std::vector<QPushButton*> large;
    // The large buttons take their captions from topNames by the same index, so both name lists
    // must keep the same order. The y position steps by 60, from 14 to 374.
    for (int i = 0; i < largeNames.size(); ++i)
        large.push_back(makeLargeButton(largeNames[i], topNames[i], 14 + i * 60));
    m_button8 = large[5];

    // Only five areas are listed, so updateAreaButtons never disables Maintenance (index 4) or
    // Information (index 6).
    m_areaButtons = {{Area::Tournaments, large[0], top[0]}, {Area::Membership, large[1], top[1]},
                     {Area::Leagues, large[2], top[2]},     {Area::Courses, large[3], top[3]},
                     {Area::LeaderBoard, large[5], top[5]}};
    // Each large button and its top-bar twin run the same handler.
    wireArea(large[0], top[0], &TMainForm::But1Click);
    wireArea(large[1], top[1], &TMainForm::But2Click);
    wireArea(large[2], top[2], &TMainForm::But10Click);
    wireArea(large[3], top[3], &TMainForm::But3Click);
    wireArea(large[4], top[4], &TMainForm::But4Click);
    wireArea(large[5], top[5], &TMainForm::Button8Click);
    wireArea(large[6], top[6], &TMainForm::HelpBClick);
    updateAreaButtons();

    // The colour theme below the right panel.
    auto* themePanel = new QFrame(backdrop);
    themePanel->setObjectName(QStringLiteral("ThemePanel"));
    themePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    themePanel->setGeometry(622, 576, 340, 38);
    fillBackground(themePanel, windowColour());
    m_label3 = makeLabel(themePanel, QStringLiteral("Label3"), QStringLiteral("Color Theme  ........"),
                         QRect(8, 6, 170, 26), arial(15, true), Qt::AlignVCenter | Qt::AlignLeft);
    m_label3->setCursor(Qt::PointingHandCursor);
    m_label3->installEventFilter(this);
    m_colorCombo = new QComboBox(themePanel);
    m_colorCombo->setObjectName(QStringLiteral("ColorCombo"));
    m_colorCombo->addItems(themeNames());
    m_colorCombo->setMaxVisibleItems(10);
    m_colorCombo->setGeometry(186, 6, 144, 26);
    m_colorCombo->setFont(arial(14));
    // activated is emitted only for a user's choice, so the setCurrentIndex call in
    // selectColourTheme does not call back into this handler.
    connect(m_colorCombo, &QComboBox::activated, this, &TMainForm::ColorComboChange);

    // The repair command, a small spot on the backdrop below the left panel, kept for repairs by hand. Its caption
    // shows only while the pointer is over it: always shown, it read as a status the start had left in the corner.
    m_label4 = makeLabel(backdrop, QStringLiteral("Label4"), {}, QRect(60, 580, 200, 20), arial(12),
                         Qt::AlignVCenter | Qt::AlignLeft);
    setTextColour(m_label4, QColor(235, 240, 235));
    m_label4->setCursor(Qt::PointingHandCursor);
    m_label4->installEventFilter(this);

    m_progressBar = new QProgressBar(backdrop);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setRange(0, 0); // marquee
    m_progressBar->setTextVisible(false);
    // The bar fills the bottom kBusyBarRoom pixels across the full width, the strip that
    // areaGeometry leaves out.
    m_progressBar->setGeometry(0, designSize().height() - kBusyBarRoom, designSize().width(), kBusyBarRoom);
    m_progressBar->hide();

    // Created after every child of the backdrop exists.
    new ProportionalResizer(backdrop, ProportionalResizer::Fonts::Scale);
}

QPushButton* TMainForm::makeLargeButton(const QString& name, const QString& text, int y)
{
    // The button is centred in the 340-pixel panel: (340 - 223) / 2 = 58.
    auto* button = makeButton(m_rightPanel, name, text, {(340 - 223) / 2, y, 223, 44}, arial(21));
    installHover(button);
    return button;
}

void TMainForm::wireArea(QPushButton* large, QPushButton* top, void (TMainForm::*handler)())
{
    for (QPushButton* button : {large, top})
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
}

void TMainForm::updateAreaButtons()
{
    for (const AreaButtons& buttons : m_areaButtons) {
        // The Leader Board buttons stay off while a board is open, even when hasArea allows the
        // area.
        const bool boardOpen = buttons.area == Area::LeaderBoard && switches.LBthreadStarted;
        const bool available = hasArea(buttons.area) && !boardOpen;
        buttons.large->setEnabled(available);
        buttons.top->setEnabled(available);
    }
}

void TMainForm::setStatus(const QString& text)
{
    if (!m_splash)
        return;
    m_splash->setStatus(text);
    m_splash->show();
    m_splash->raise();
    // The start runs without the event loop: painted now, or the splash goes on showing its first text while the
    // start waits (for another machine's set-up of the database, say).
    m_splash->repaint();
}

QWidget* TMainForm::messageParent()
{
    // While the splash is visible it is the parent for messages, so they are not hidden behind it.
    return m_splash && m_splash->isVisible() ? static_cast<QWidget*>(m_splash) : this;
}

void TMainForm::hideStatus()
{
    if (m_splash)
        m_splash->hide();
}

bool TMainForm::runStartup(const LoginConfig& config)
{
    // The switch defaults are set before the database connects.
    switches.EmailBCCList = true;
    switches.EnableCourseAndFormat = false;
    databaseIsGood = false;

    StartupHooks hooks;
    // The hooks take copies of the callbacks as they are now; assigning a new callback to a member
    // later does not reach this start.
    hooks.loginDialog = loginDialog;
    hooks.retryLogin = retryLogin;
    hooks.showMessage = showMessage;
    hooks.showStatus = [this](const QString& text) { setStatus(text); };
    hooks.stopRequested = stopRequested;
    hooks.backupFailed = [this] { m_backupFailed = true; };
    hooks.templateDatabase = templateDatabase;

    const StartupResult result = runDatabaseStartup(*m_dm, config, settings, hooks);
    dbfile = localDatabaseFile(config);
    afterdb = result.backup.afterdb;
    beforedb = result.backup.beforedb;
    updateDDBprogress = result.stamp.progress;
    m_startStopped = result.stopped;
    // A stopped start hides the splash and shows no message.
    if (result.stopped) {
        hideStatus();
        return false;
    }
    // The splash stays up under the messages of the start.
    for (const QString& problem : result.problems)
        showMessage(problem);
    // A failed connection, or a database that is still waiting for other machines, also ends the
    // start with false.
    if (!result.connected || result.stamp.waitsForOthers) {
        // A start the user quit at the login's question has said why already.
        if (!result.error.isEmpty())
            showMessage(result.error);
        hideStatus();
        return false;
    }
    hideStatus();
    // A copy of the settings as loaded, passed next to the live settings to the close tasks.
    settingsAsRead = settings;

    fillBackground(this, windowColour());
    // The theme is applied again with the democount now read from the database.
    selectColourTheme(settings.democount);
    version = ProgramVersion();
    m_versionLabel->setText(QStringLiteral("Version ") + version);
    showSwitches();
    refreshClub();

    if (!result.error.isEmpty())
        showMessage(result.error);
    // databaseIsGood stays false unless the start connected.
    databaseIsGood = result.databaseIsGood;
    // Must be set before runStartTasksOnce, which does nothing until m_connected is true.
    m_connected = true;
    // A second start may have raised the window while the login was still going on.
    runStartTasksOnce();
    return true;
}

bool TMainForm::runStartTasks(const QDateTime& now)
{
    // Flags from a previous run are cleared before the tasks start.
    switches.LBthreadStarted = false;
    switches.LBInResults = false;
    switches.closing = false;
    switches.SF_HiLi = switches.SF_eags = switches.SF_birds = switches.SF_bogs = false;
    switches.SF_dbogs = switches.SF_pars = switches.SF_Skins = false;

    runstep::set("start: the start tasks (leagues, old tournaments, score triggers, sponsor)");
    const QStringList failures = runStartTaskSequence(*m_dm, settings, now);
    runstep::set("running");
    if (failures.isEmpty())
        return true;
    // Each failed task's message appears on its own line in one message.
    showMessage(failures.join(u'\n'));
    return false;
}

void TMainForm::writeWhatItCan()
{
    // With no open connection, nothing is written. Otherwise the close tasks run before the
    // services stop and the connection closes.
    if (!m_dm->isOpen())
        return;
    runCloseTasks();
    m_context.stopServices();
    m_dm->close();
}

void TMainForm::runCloseTasks()
{
    runstep::set("end: saving the settings and committing");
    const CloseOutcome outcome = runCloseTaskSequence(*m_dm, switches, settings, settingsAsRead);
    // Taken by value so that remove can change the message.
    for (QString message : outcome.messages) {
        // A screen that closed before met the lost connection and said so: its reason is not told twice.
        if (m_context.lossAlreadyTold(message))
            message = message.remove(m_dm->lostMessage()).trimmed();
        if (!message.isEmpty())
            showMessage(message);
    }
    if (!outcome.stored)
        m_closeNotStored = true;
}

bool TMainForm::closeDataModule()
{
    // The services stop taking writes first: the backup the close writes holds every one they stored.
    m_context.stopServices();
    m_dm->close();
    // True only when neither a backup nor the close tasks reported a failure.
    return !m_backupFailed && !m_closeNotStored;
}

void TMainForm::User()
{
    // Restores the window if it is minimised or hidden, then brings it to the front.
    if (isMinimized() || !isVisible())
        showNormal();
    raise();
    activateWindow();
}

bool TMainForm::startCommand()
{
    return m_context.startCommand(showMessage);
}

bool TMainForm::check_facility()
{
    if (!startCommand())
        return false;
    QString readError;
    FacilityGateSteps steps;
    // A closed database counts as a club with no name. readError is filled by clubHasName and read
    // by readFailed. Both refer to this local, so the steps must not outlive this call.
    steps.clubHasName = [this, &readError]() -> std::optional<bool> {
        if (!m_dm->isOpen())
            return false;
        return clubHasName(*m_dm, &readError);
    };
    steps.readFailed = [this, &readError] {
        showMessage(QStringLiteral("The club's name could not be read: ") + readError);
    };
    steps.openFacilityDialog = [this] {
        Tfacileditfrm::edit(*m_dm, this);
        refreshClub();
    };
    steps.askReturnToEntry = [this] {
        return askYesNo(this, QStringLiteral("Need a facility name. Return to facility entry?"));
    };
    return checkFacility(switches.facility_confirmed, steps);
}

void TMainForm::openArea(Area area)
{
    const AreaFactory factory = areaFactory(area);
    // An area without a factory opens nothing.
    if (!factory)
        return;
    // The factory builds the screen in the central widget, and hostAreaScreen then tags it, sizes
    // it and shows it.
    if (QWidget* screen = factory(m_context, centralWidget()))
        hostAreaScreen(screen);
}

void TMainForm::runAreaCommand(Area area)
{
    // The five button areas go through their handlers, so the same gates apply, along with the
    // leader board's open flag. Any other area needs only the facility check.
    switch (area) {
    case Area::Tournaments:
        But1Click();
        return;
    case Area::Membership:
        But2Click();
        return;
    case Area::Leagues:
        But10Click();
        return;
    case Area::Courses:
        But3Click();
        return;
    case Area::LeaderBoard:
        Button8Click();
        return;
    default:
        if (check_facility())
            openArea(area);
        return;
    }
}

void TMainForm::runGatedArea(Area area)
{
    if (!check_facility())
        return;
    const AreaGate gate = gateArea(*m_dm, area);
    switch (gate.step) {
    case AreaGate::Step::Open:
        openArea(gate.area);
        return;
    case AreaGate::Step::OfferCourseEntry:
        // askAttention returns 1 for OK; any other answer leaves the course screen unopened.
        if (askAttention(this, QStringLiteral("You must enter a course profile before creating a"),
                         QStringLiteral("tournament. Click \"OK\" to proceed to course entry."))
            == 1)
            openArea(gate.area);
        return;
    case AreaGate::Step::NoMembers:
        askAttention(this, QStringLiteral("League players are made up of members of which there"),
                     QStringLiteral("are none. Please click \"Membership\" to add members."), false);
        return;
    case AreaGate::Step::ReadFailed:
        showMessage(gate.error);
        return;
    }
}

void TMainForm::But1Click()
{
    runGatedArea(Area::Tournaments);
}

void TMainForm::But2Click()
{
    runGatedArea(Area::Membership);
}

void TMainForm::But10Click()
{
    runGatedArea(Area::Leagues);
}

void TMainForm::But3Click()
{
    runGatedArea(Area::Courses);
}

void TMainForm::But4Click()
{
    if (!check_facility())
        return;
    // Maintenance is hosted directly, with no gateArea check.
    hostAreaScreen(new TMaintenFrm(m_context, centralWidget()));
}

void TMainForm::Button8Click()
{
    if (!check_facility())
        return;
    const AreaFactory factory = areaFactory(Area::LeaderBoard);
    if (!factory)
        return;
    // Set before the factory runs, so both Leader Board buttons are disabled while the board is
    // built; it is cleared again if no board comes back.
    switches.LBthreadStarted = true;
    updateAreaButtons();
    // The board is not hosted as an area screen. It is parented to this window and kept in
    // m_ownWindows, so closeEvent closes it.
    QWidget* board = factory(m_context, this);
    if (!board) {
        switches.LBthreadStarted = false;
        updateAreaButtons();
        return;
    }
    m_ownWindows.append(board);
    board->setAttribute(Qt::WA_DeleteOnClose);
    // With delete-on-close set, closing the board destroys it, which clears the flag and enables
    // the buttons again.
    connect(board, &QObject::destroyed, this, [this] {
        switches.LBthreadStarted = false;
        updateAreaButtons();
    });
    board->show();
}

void TMainForm::HelpBClick()
{
    if (check_facility())
        hostAreaScreen(new THELPFrm(m_context, centralWidget()));
}

void TMainForm::But5Click()
{
    // The About dialog lives on the stack for the length of the modal run.
    TAboutForm about(version, this);
    execModal(about);
}

void TMainForm::ExitBtnClick()
{
    close();
}

void TMainForm::setLabelOpaque(QLabel* label, bool opaque)
{
    // The grey is always set; only the auto-fill decides whether it shows, so a transparent label
    // shows the backdrop behind it.
    setPaletteColour(label, QPalette::Window, kTitleGrey);
    label->setAutoFillBackground(opaque);
    label->update();
}

void TMainForm::setEmailBCCList(bool on)
{
    m_context.setEmailBCCList(on);
}

void TMainForm::setEnableCourseAndFormat(bool on)
{
    m_context.setEnableCourseAndFormat(on);
}

void TMainForm::showSwitches()
{
    // Transparent while the blind copies go to the players.
    setLabelOpaque(m_label1, !switches.EmailBCCList);
    // Label2 is opaque while EnableCourseAndFormat is on, the reverse of Label1.
    setLabelOpaque(m_label2, switches.EnableCourseAndFormat);
    // A leader board opened from the results form keeps this window's Leader Board button disabled too.
    updateAreaButtons();
}

void TMainForm::Label1DblClick()
{
    // The switch is changed through the context, not by writing the field here.
    setEmailBCCList(!switches.EmailBCCList);
}

void TMainForm::Label2DblClick()
{
    setEnableCourseAndFormat(!switches.EnableCourseAndFormat);
}

void TMainForm::Label4Click()
{
    BusyScope busy;
    // The busy scope covers the repair; the repair returns a message only when it fails.
    if (const auto failed = repairMissingTeamRowsCommand(*m_dm))
        showMessage(*failed);
}

void TMainForm::Label5Click()
{
    // Does nothing without an open connection, or when the user declines.
    if (!m_dm->isOpen()
        || !askYesNo(this, QStringLiteral("Install the database procedures and triggers again now?")))
        return;
    ShowStatus(2);
    UpgradeOptions options;
    options.newInstall = settings.this_is_new_install;
    options.showStatus = [this](const QString& text) { setStatus(text); };
    const ReinstallOutcome outcome = reinstallProcedures(*m_dm, options);
    // Kept so the progress of the reinstall replaces the one recorded at start-up.
    updateDDBprogress = outcome.progress;
    BusyOff();
    if (!outcome.ok)
        showMessage(outcome.message);
}

void TMainForm::selectColourTheme(int index)
{
    // The index is validated and stored back in settings.democount, so the setting holds the theme
    // actually shown.
    index = validThemeIndex(index);
    settings.democount = index;
    for (QFrame* panel : {m_leftPanel, m_rightPanel})
        fillBackground(panel, m_context.tones().second);
    // Set from code: the combo's handler runs only for a user's choice.
    m_colorCombo->setCurrentIndex(index);
}

void TMainForm::ColorComboChange(int index)
{
    // activated can report -1; that is treated as the first theme.
    selectColourTheme(index < 0 ? 0 : index);
}

QRect TMainForm::areaGeometry() const
{
    const QWidget* client = centralWidget();
    // The area height is the client height minus the busy bar, and never negative: 700 gives 680,
    // and 10 gives 0.
    return {0, 0, client->width(), std::max(0, client->height() - kBusyBarRoom)};
}

void TMainForm::hostAreaScreen(QWidget* screen)
{
    // Where the screen put the cursor while it was built (score entry: its card); setParent forgets it.
    const QPointer<QWidget> chosen = screen->focusWidget();
    screen->setParent(centralWidget());
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // This tag is how areaScreens, resizeEvent, closeEvent and the destructor find the hosted
    // screens.
    screen->setProperty("pinvaleAreaScreen", true);
    screen->setGeometry(areaGeometry());
    // The club may have changed on the screen; the main window shows it again once the screen is gone.
    connect(screen, &QObject::destroyed, this, [this] {
        if (!switches.closing)
            refreshClub();
    });
    screen->show();
    screen->raise();
    // Focus goes back to the chosen widget only if it still exists and lies inside the screen;
    // otherwise the screen itself takes focus.
    if (chosen && chosen != screen && screen->isAncestorOf(chosen))
        chosen->setFocus();
    else
        screen->setFocus();
}

QList<QWidget*> TMainForm::areaScreens() const
{
    QList<QWidget*> screens;
    // Children are in stacking order with the last on top, so closeEvent walks this list
    // backwards. Hidden screens are left out.
    for (QObject* child : centralWidget()->children())
        if (auto* widget = qobject_cast<QWidget*>(child);
            widget && widget->property("pinvaleAreaScreen").toBool() && !widget->isHidden())
            screens << widget;
    return screens;
}

void TMainForm::refreshClub()
{
    QString error;
    const std::optional<FacilityRow> club = clubToShow(*m_dm, &error);
    // On a read failure the labels keep their old text, and the message is skipped if the context
    // already told of the lost connection.
    if (!club) {
        const QString text = QStringLiteral("The club's name could not be read: ") + error;
        if (!m_context.lossAlreadyTold(text))
            showMessage(text);
        return;
    }
    m_clubName1->setText(club->name1);
    m_clubName2->setText(club->name2);
    m_clubLogo->setPictureData(club->logo);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Each show calls this, but the flag in runStartTasksOnce lets the tasks run only once.
    runStartTasksOnce();
}

void TMainForm::runStartTasksOnce()
{
    // The tasks need the connection: a window shown before the start-up connected runs them once it has.
    if (m_startTasksDone || !m_connected || !isVisible())
        return;
    // Set before the tasks run, so a show or raise during their messages does not start them a
    // second time.
    m_startTasksDone = true;
    updateAreaButtons();
    runStartTasks();
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const QRect area = areaGeometry();
    // Hosted screens follow the client area's size, less the busy bar.
    for (QWidget* screen : areaScreens())
        screen->setGeometry(area);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // The repair caption shows only while the pointer is over the spot.
    if (watched == m_label4 && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        m_label4->setText(event->type() == QEvent::Enter ? kRepairCaption : QString());
    // Double-clicks toggle the switches and button releases act as clicks. The event still goes on
    // to the base filter, so the labels keep their normal handling.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_label1)
            Label1DblClick();
        else if (watched == m_label2)
            Label2DblClick();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_label3)
            m_colorCombo->showPopup();
        else if (watched == m_label4)
            Label4Click();
        else if (watched == m_versionLabel)
            Label5Click();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // A connection that died while this machine stood idle is opened again before the screens store their work.
    runstep::set("end: checking the connection to the database");
    // The connection is only tried again when it was open or was lost; a database never opened is
    // left alone.
    if (m_dm->isOpen() || m_dm->connectionLost())
        if (const QString reopened = reconnectForClose(*m_dm); !reopened.isEmpty())
            showMessage(reopened);
    // Open screens close first, so that what they keep in this window's fields is saved with the settings: the top
    // one first, as Back would close them. A screen that stays (its user kept what it holds) keeps the window open,
    // with the screens beneath it and the leader board.
    runstep::set("end: closing the open screens");
    const QList<QWidget*> screens = areaScreens();
    // A screen whose close returns false keeps the window open, along with the screens below it
    // and the other windows.
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen)
        if (!(*screen)->close()) {
            event->ignore();
            return;
        }
    // The windows opened beside this one go with it, however they were opened: one left open would keep the program
    // running with no main window to end it from.
    for (const QPointer<QWidget>& window : std::as_const(m_ownWindows))
        if (window && !window->close()) {
            event->ignore();
            return;
        }
    m_ownWindows.clear();
    // The data module stays open here; the destructor's reset closes it after the screens are
    // deleted.
    runCloseTasks();
    event->accept();
}

} // namespace pinvale

#include "moc_TMainForm.cpp"
