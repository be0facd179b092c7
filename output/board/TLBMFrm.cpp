/*
 * Leader board window holding three pages in one QStackedWidget: settings, a board page with a
 * title panel over the grid, and a splash page with event and sponsor texts. The constructor
 * builds the pages, loads stored settings and applies the look. START hands the control values to
 * `m_cycle`, which advances on each timer tick and calls back the port methods to build, show,
 * scroll and page. `m_session` reads the chosen tournament and builds the pages. The optional web
 * service follows the same choices, and its QR code takes a column that the grid and splash texts
 * keep out of. Closing stops the timers and cycle, writes the settings and clears the run switch.
 */
#include "output/board/TLBMFrm.h"

#include "core/database/FacilityRecords.h"
#include "core/database/TDM.h"
#include "core/shell/Backdrop.h"
#include "core/shell/ScreenContext.h"
#include "core/util/ControlFontFitting.h"
#include "core/util/DesignFonts.h"
#include "core/util/FileVersion.h"
#include "core/util/FontStyleCode.h"
#include "core/util/ProportionalResizer.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/WindowsColour.h"
#include "core/util/IniSettings.h"
#include "output/board/BoardCodePlace.h"
#include "output/board/BoardComingForward.h"
#include "output/board/BoardGrid.h"
#include "output/board/BoardNetworkSetting.h"
#include "output/board/BoardWindowSize.h"
#include "output/web/BoardWebService.h"
#include "core/report/QrCodeImage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QWindow>

namespace pinvale::board {

namespace {

// All geometry below is laid out in this design size; the resizer scales from it to the window's
// real size.
const QSize kDesign = kBoardDesignSize;

// A colour that does not convert falls back to white, so panels and samples always get a colour.
QColor colourOf(int windowsColour)
{
    const QColor colour = fromWindowsColour(windowsColour);
    return colour.isValid() ? colour : QColor(Qt::white);
}

// Window and Button are both set so plain widgets and buttons take the colour. Auto-fill is needed
// for the Window colour to actually paint.
void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Blue word-wrapped help text, anchored at the top left of its rectangle.
QLabel* helpText(QWidget* parent, const QString& name, const QString& text, const QRect& at)
{
    QLabel* label = makeLabel(parent, name, text, at, arial(13), Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    return label;
}

} // namespace

// The pages are built before the settings are applied, because the spin boxes, button groups and
// applyLook all write to controls those builders create.
TLBMFrm::TLBMFrm(ScreenContext& context, int predeterminedTournamentIndex, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_session(context.dm()), m_cycle(*this),
      m_predetermined(predeterminedTournamentIndex)
{
    setObjectName(QStringLiteral("TLBMFrm"));
    setWindowTitle(QStringLiteral("VYX Pinvale Leader Board"));
    resize(kDesign);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PCtrl"));
    m_pages->setGeometry(QRect(QPoint(0, 0), kDesign));
    m_settingsPage = new QWidget;
    m_boardPage = new QWidget;
    m_splashPage = new QWidget;
    m_settingsPage->setObjectName(QStringLiteral("TabSheet1"));
    m_boardPage->setObjectName(QStringLiteral("TabSheet2"));
    m_splashPage->setObjectName(QStringLiteral("TabSheet5"));
    // Each page starts at the design size; fitPagesToStack sizes them to the stack later.
    for (QWidget* page : {m_settingsPage, m_boardPage, m_splashPage}) {
        page->resize(kDesign);
        m_pages->addWidget(page);
    }
    buildSettingsPage(m_settingsPage);
    buildBoardPage(m_boardPage);
    buildSplashPage(m_splashPage);

    QString error;
    // If reading fails, `m_settings` keeps its defaults and the error is shown. On success, the
    // as-read copy is kept for the comparison made when closing.
    if (const auto stored = readBoardSettings(context.dm(), &error))
        m_settings = m_settingsAsRead = *stored;
    else
        reportError(QStringLiteral("The leader board's settings could not be read: ") + error);
    SpinEdit1->setValue(m_settings.pause);
    SpinEdit2->setValue(m_settings.speed);
    PageOrNot->setChecked(m_settings.paging);
    // Clamping keeps a stored value outside 0..2 from missing every button id; the same applies to
    // base pay with 0..1.
    if (QAbstractButton* tie = TieGroup->button(std::clamp(context.settings().tiebreak, 0, 2)))
        tie->setChecked(true);
    if (QAbstractButton* base = BasePay->button(std::clamp(context.settings().basepay, 0, 1)))
        base->setChecked(true);
    applyLook();

    m_timer.setTimerType(Qt::PreciseTimer);
    // Each timeout advances the cycle by one step. The precise timer type keeps the intervals
    // between scroll steps even.
    connect(&m_timer, &QTimer::timeout, this, [this] { m_cycle.tick(); });
    m_blank.setSingleShot(true);
    // This single-shot timer ends the blank gap that pageBy opens, by showing the grid again after
    // kPageBlankMs.
    m_blank.setInterval(kPageBlankMs);
    connect(&m_blank, &QTimer::timeout, this, [this] { m_grid->show(); });

    // The program's service; a run without one (a single screen's) offers no serving.
    m_web = context.service<web::BoardWebService>();
    if (m_web) {
        // A running service shows the port it serves on; otherwise the box offers the port from
        // the ini settings.
        WebPort->setValue(m_web->running() ? m_web->port() : portOffered(*openIniSettings()));
        connect(m_web, &web::BoardWebService::servingChanged, this, &TLBMFrm::showWebState);
    }
    showWebState();

    // The resizer is created after every control exists, so it records them all at their design
    // geometry.
    m_resizer = new ProportionalResizer(this, ProportionalResizer::Fonts::Scale, kDesign);
    m_pages->setGeometry(rect());
}

TLBMFrm::~TLBMFrm()
{
    // The program's service outlives the window.
    if (m_web)
        m_web->disconnect(this);
    m_timer.stop();
    m_blank.stop();
}

void TLBMFrm::buildSettingsPage(QWidget* page)
{
    const QFont font = arial(14);
    const QFont bold = arial(14, true);
    auto* evBtn = makeButton(page, QStringLiteral("EvBtn1"), QStringLiteral("Tournaments"), {20, 20, 120, 30}, bold);
    evBtn->setToolTip(QStringLiteral("Add or change tournament"));
    // The combo and the read-only edit share one rectangle and only one shows at a time: the combo
    // while choosing, the edit with the event's name after a choice.
    ED_event = placeControl(new QComboBox(page), QStringLiteral("ED_event"), {150, 20, 350, 30}, font);
    ED_event->setMaxVisibleItems(32);
    LB_Event = makeEdit(page, QStringLiteral("LB_Event"), 37, {150, 20, 350, 30}, arial(16, true));
    LB_Event->setReadOnly(true);
    LB_Event->hide();
    connect(evBtn, &QPushButton::clicked, this, &TLBMFrm::EvBtn1Click);
    // `activated` fires only on a user's choice, not when fillTournamentList refills or reselects,
    // so refilling never chooses a tournament.
    connect(ED_event, &QComboBox::activated, this, [this](int index) {
        ED_event->hide();
        LB_Event->show();
        chooseTournament(index, false);
    });

    DispFacSpon = makeCheckBox(page, QStringLiteral("DispFacSpon"), QStringLiteral("Display Facility/Sponsor"),
                               {20, 70, 260, 24}, font);
    DispFacSpon->setChecked(true);
    UsePhoto = makeCheckBox(page, QStringLiteral("UsePhoto"), QStringLiteral("Use backdrop photo"), {44, 96, 240, 24},
                            font);
    // Turning off the facility/sponsor display also unticks the photo, which only shows on that
    // splash page.
    connect(DispFacSpon, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            UsePhoto->setChecked(false);
    });
    ShowCaps = makeCheckBox(page, QStringLiteral("ShowCaps"), QStringLiteral("Show Player Hdcps"), {20, 126, 240, 24},
                            font);
    makeLabel(page, {}, QStringLiteral("Rounds to Display"), {20, 160, 150, 26}, font);
    MP_CB = placeControl(new QComboBox(page), QStringLiteral("MP_CB"), {175, 160, 180, 26}, font);
    MP_CB->setMaxVisibleItems(14);
    MP_CB->addItem(QStringLiteral("-- All --"));

    auto* motion = makeGroup(page, QStringLiteral("PageMotion"), QStringLiteral("Page motion"), {20, 200, 460, 110},
                             bold);
    PageOrNot = makeCheckBox(motion, QStringLiteral("PageOrNot"), QStringLiteral("Page (not Scroll)"),
                             {14, 26, 200, 24}, font);
    makeLabel(motion, {}, QStringLiteral("Page Pause"), {14, 64, 90, 26}, font);
    SpinEdit1 = makeSpinBox(motion, QStringLiteral("SpinEdit1"), kMinPause, kMaxPause, 1, {104, 64, 60, 26}, font);
    makeLabel(motion, {}, QStringLiteral("Sec"), {170, 64, 40, 26}, font);
    makeLabel(motion, {}, QStringLiteral("Scroll Speed "), {230, 64, 110, 26}, font);
    SpinEdit2 = makeSpinBox(motion, QStringLiteral("SpinEdit2"), kMinSpeed, kMaxSpeed, 1, {340, 64, 60, 26}, font);
    makeLabel(motion, {}, QStringLiteral("Sec"), {406, 64, 40, 26}, font);

    InCludeSkins = makeCheckBox(page, QStringLiteral("InCludeSkins"), QStringLiteral("Show Skins"), {20, 326, 240, 24},
                                font);
    IncludeMW = makeCheckBox(page, QStringLiteral("IncludeMW"), QStringLiteral("Show Money Winners"),
                             {20, 352, 240, 24}, font);
    IncJunkM = makeCheckBox(page, QStringLiteral("IncJunkM"), QStringLiteral("include Junk Money"), {44, 378, 240, 24},
                            font);
    IncJunkM->setEnabled(false);
    // Ticking money winners lets includeMoneyWinners recompute the boxes, including junk money,
    // given whether the session has any individual or team junk.
    connect(IncludeMW, &QCheckBox::toggled, this, [this] {
        applyBoxes(includeMoneyWinners(currentBoxes(), m_session.thereIsJunk() || m_session.thereIsTeamJunk()));
    });
    IncludeLeag = makeCheckBox(page, QStringLiteral("IncludeLeag"), QStringLiteral("Show League Results"),
                               {20, 404, 240, 24}, font);
    IncludeLeag->setEnabled(false);
    SpaceCB = makeCheckBox(page, QStringLiteral("SpaceCB"), QStringLiteral("Add Space between Teams"),
                           {20, 430, 260, 24}, font);

    auto* tie = makeGroup(page, QStringLiteral("TieGroupBox"), QStringLiteral("Tie Break"), {520, 20, 220, 112}, bold);
    TieGroup = new QButtonGroup(this);
    const QStringList ties{QStringLiteral("None"), QStringLiteral("All ties"), QStringLiteral("Last place tie")};
    for (int i = 0; i < ties.size(); ++i)
        TieGroup->addButton(placeControl(new QRadioButton(ties[i], tie), QStringLiteral("Tie%1").arg(i),
                                         {14, 24 + 28 * i, 190, 24}, font),
                            i);
    auto* winnings = makeGroup(page, QStringLiteral("Winnings"), QStringLiteral("Winnings"), {760, 20, 240, 112}, bold);
    dollchk = makeCheckBox(winnings, QStringLiteral("dollchk"), QStringLiteral("Truncate currency"),
                           {14, 30, 210, 24}, font);
    dollrnd = makeCheckBox(winnings, QStringLiteral("dollrnd"), QStringLiteral("Round currency"), {14, 64, 210, 24},
                           font);
    // Truncate and round exclude each other: ticking one unticks the other, and the pair below
    // does the same in reverse.
    connect(dollchk, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            dollrnd->setChecked(false);
    });
    connect(dollrnd, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            dollchk->setChecked(false);
    });
    // The page on the board shows its amounts converted the new way at once, not from the next page on.
    for (QCheckBox* box : {dollchk, dollrnd})
        connect(box, &QCheckBox::clicked, this, [this] { m_cycle.rebuildShownPage(); });
    auto* resultsBox = makeGroup(page, QStringLiteral("Results"), QStringLiteral("Results"), {520, 142, 220, 90}, bold);
    ParRelRes = makeCheckBox(resultsBox, QStringLiteral("ParRelRes"), QStringLiteral("Par relative Results"),
                             {14, 26, 200, 24}, font);
    FrontBack = makeCheckBox(resultsBox, QStringLiteral("FrontBack"), QStringLiteral("Show Front and Back"),
                             {14, 56, 200, 24}, font);
    auto* base = makeGroup(page, QStringLiteral("RadioGroup1"), QStringLiteral("Base Pay"), {760, 142, 240, 90}, bold);
    BasePay = new QButtonGroup(this);
    BasePay->addButton(placeControl(new QRadioButton(QStringLiteral("All finishers"), base), QStringLiteral("BaseAll"),
                                    {14, 26, 210, 24}, font),
                       0);
    BasePay->addButton(placeControl(new QRadioButton(QStringLiteral("Only those not placing"), base),
                                    QStringLiteral("BaseNotPlacing"), {14, 56, 220, 24}, font),
                       1);

    auto* boardBox = makeGroup(page, QStringLiteral("Board"), QStringLiteral("Board"), {520, 242, 480, 212}, bold);
    connect(makeButton(boardBox, QStringLiteral("Button3"), QStringLiteral("Font"), {14, 26, 100, 30}, bold),
            &QPushButton::clicked, this, &TLBMFrm::Button3Click);
    connect(makeButton(boardBox, QStringLiteral("Button9"), QStringLiteral("Reset Defaults"), {124, 26, 140, 30},
                       bold),
            &QPushButton::clicked, this, &TLBMFrm::Button9Click);
    const QStringList captions{QStringLiteral("Panel Color"), QStringLiteral("Alternating Panel Color"),
                               QStringLiteral("Font Color"), QStringLiteral("Alternating Font Color")};
    const QStringList panelNames{QStringLiteral("Pan1Color"), QStringLiteral("Pan2Color"),
                                 QStringLiteral("Pan1FontCol"), QStringLiteral("Pan2FontCol")};
    const QStringList dotNames{QStringLiteral("PCChg"), QStringLiteral("APCChg"), QStringLiteral("FCChg"),
                               QStringLiteral("AFCChg")};
    // The four colour pairs form a 2 by 2 grid: i % 2 picks the column and i / 2 the row. For
    // example, i = 3 gives x = 246 and y = 100.
    for (int i = 0; i < 4; ++i) {
        const int x = 14 + (i % 2) * 232;
        const int y = 66 + (i / 2) * 34;
        auto* panel = makeButton(boardBox, panelNames[i], captions[i], {x, y, 190, 28}, arial(12));
        panel->setFlat(true);
        m_colourPanels[static_cast<std::size_t>(i)] = panel;
        auto* dots = makeButton(boardBox, dotNames[i], QStringLiteral("..."), {x + 194, y, 30, 28}, font);
        // Both the flat colour panel and its "..." button open the same colour chooser for slot i.
        connect(panel, &QPushButton::clicked, this, [this, i] { ColorClick(i); });
        connect(dots, &QPushButton::clicked, this, [this, i] { ColorClick(i); });
    }
    // The two sample labels show the font on the panel colours and on the alternating colours;
    // applyLook fills them.
    FontP1 = makeLabel(boardBox, QStringLiteral("FontP1"), {}, {14, 140, 452, 30}, {}, Qt::AlignCenter);
    FontP2 = makeLabel(boardBox, QStringLiteral("FontP2"), {}, {14, 174, 452, 30}, {}, Qt::AlignCenter);
    FontP1->setAutoFillBackground(true);
    FontP2->setAutoFillBackground(true);

    helpText(page, QStringLiteral("HelpLook"),
             QStringLiteral("Click Font and the colour panels to customise the look of the board."),
             {20, 466, 470, 40});
    helpText(page, QStringLiteral("HelpDisplay"),
             QStringLiteral("The leader board is meant to run on a TV screen or a second monitor, attached by cable "
                            "or wirelessly. Extend the desktop onto the second display and drag this window "
                            "there. The main program keeps running while the board scrolls, and the board follows "
                            "the scores as they are entered. Set the parameters on this page before clicking START; "
                            "the tournament events ticked on the Results page are those that scroll or page."),
             {20, 510, 480, 150});
    auto* network = makeGroup(page, QStringLiteral("ClubNetwork"), QStringLiteral("Club network"),
                              {510, 462, 490, 92}, bold);
    WebOn = makeCheckBox(network, QStringLiteral("WebOn"), QStringLiteral("Show on the club network"),
                         {12, 24, 260, 24}, font);
    makeLabel(network, {}, QStringLiteral("Port"), {290, 24, 40, 24}, font);
    WebPort = makeSpinBox(network, QStringLiteral("WebPort"), 1, 65535, 1, {334, 22, 90, 26}, font);
    WebPort->setValue(web::kDefaultWebPort);
    WebAddress = makeLabel(network, QStringLiteral("WebAddress"), {}, {12, 54, 466, 30}, arial(12));
    WebAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(WebOn, &QCheckBox::clicked, this, &TLBMFrm::WebOnClick);
    // START hands the choices to the cycle; Exit closes the window and so goes through closeEvent.
    connect(makeButton(page, QStringLiteral("Button4"), QStringLiteral("START"), {690, 560, 140, 50}, arial(18, true)),
            &QPushButton::clicked, this, &TLBMFrm::Button4Click);
    connect(makeButton(page, QStringLiteral("Button5"), QStringLiteral("Exit"), {850, 560, 140, 50}, arial(18, true)),
            &QPushButton::clicked, this, &QWidget::close);
}

void TLBMFrm::buildBoardPage(QWidget* page)
{
    PC2Panel = new QWidget(page);
    PC2Panel->setObjectName(QStringLiteral("PC2Panel"));
    // The height of 56 only lasts until fitTitlePanel sizes the panel from the grid's row height.
    PC2Panel->setGeometry(0, 0, kDesign.width(), 56);
    paintBackground(PC2Panel, kSilver);
    connect(makeButton(PC2Panel, QStringLiteral("Button2"), QStringLiteral("<"), {4, 4, 30, 24}, arial(12, true)),
            &QPushButton::clicked, this, [this] { m_cycle.backToSettings(); });
    NM1_lab = makeLabel(PC2Panel, QStringLiteral("NM1_lab"), {}, {40, 4, 820, 42});
    Button8 = makeButton(PC2Panel, QStringLiteral("Button8"), QStringLiteral("||"), {870, 14, 34, 28},
                         arial(12, true));
    auto* restart = makeButton(PC2Panel, QStringLiteral("Button6"), QStringLiteral("<<"), {906, 14, 34, 28},
                               arial(12, true));
    auto* back = makeButton(PC2Panel, QStringLiteral("Button7"), QStringLiteral("<"), {942, 14, 34, 28},
                            arial(12, true));
    auto* next = makeButton(PC2Panel, QStringLiteral("Button1"), QStringLiteral(">"), {978, 14, 34, 28},
                            arial(12, true));
    connect(Button8, &QPushButton::clicked, this, [this] { m_cycle.togglePause(); });
    connect(restart, &QPushButton::clicked, this, [this] { m_cycle.moveOn(Mover::Restart); });
    connect(back, &QPushButton::clicked, this, [this] { m_cycle.moveOn(Mover::Back); });
    connect(next, &QPushButton::clicked, this, [this] { m_cycle.moveOn(Mover::Next); });
    m_grid = new BoardGrid(page);
    m_grid->setObjectName(QStringLiteral("SG1"));
    m_grid->setGeometry(0, 58, kDesign.width(), kDesign.height() - 58);
    connect(m_grid, &BoardGrid::doubleClicked, this, [this] { m_cycle.togglePause(); });
    // The code label is a child of the window, not of a page, so it can lie over either the board
    // or the splash page; placeWebCode maps a page position into window coordinates.
    WebCode = makeLabel(this, QStringLiteral("WebCode"), {}, {0, 0, 10, 10});
    WebCode->setScaledContents(false);
    // Placed and sized by placeWebCode in whole pixels per module, never stretched with the window.
    SetControlTag(WebCode, kKeepSizeTag);
    WebCode->hide();
}

void TLBMFrm::buildSplashPage(QWidget* page)
{
    paintBackground(page, QColor(0, 0, 64));
    Image2 = makeLabel(page, QStringLiteral("Image2"), {}, QRect(QPoint(0, 0), kDesign));
    Image2->setScaledContents(true);
    Image2->setPixmap(backdropPicture(kDesign));
    EvLab = makeLabel(page, QStringLiteral("EvLab"), {}, {20, 60, 982, 80}, {}, Qt::AlignCenter);
    const QStringList names{QStringLiteral("SponText1"), QStringLiteral("Spontext2"), QStringLiteral("SponText3"),
                            QStringLiteral("Spontext4")};
    for (int i = 0; i < 4; ++i) {
        m_sponsorTexts[static_cast<std::size_t>(i)] =
            makeLabel(page, names[i], {}, {20, 200 + 90 * i, 982, 80}, {}, Qt::AlignCenter);
    }
    VYXLabel = makeLabel(page, QStringLiteral("VYXLabel"),
                         QStringLiteral("VYX Pinvale %1 - golf tournaments and leagues").arg(ProgramVersion()),
                         {60, 630, 900, 36}, arial(16, true), Qt::AlignCenter);
    connect(makeButton(page, QStringLiteral("Button10"), QStringLiteral("<"), {4, 4, 30, 24}, arial(12, true)),
            &QPushButton::clicked, this, [this] { m_cycle.backToSettings(); });
    // All splash texts are white on the same dark blue the page is painted with.
    for (QLabel* label : {EvLab, m_sponsorTexts[0], m_sponsorTexts[1], m_sponsorTexts[2], m_sponsorTexts[3], VYXLabel}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Window, QColor(0, 0, 64));
        label->setPalette(palette);
    }
}

void TLBMFrm::applyLook()
{
    const BoardLook& look = m_settings.look;
    // The family comes from the look; the design size 10 is replaced by the look's point size on
    // the next line.
    QFont font = designFont(look.fontName, 10);
    font.setPointSize(look.fontSize);
    ApplyFontStyles(font, StyleCodeToFontStyles(look.fontStyle));
    const BoardColours colours{look.panelColour, look.altPanelColour, look.fontColour, look.altFontColour};
    m_grid->setLook(colours, font);
    NM1_lab->setFont(font);
    QFont splash = font;
    EvLab->setFont(splash);
    for (QLabel* label : m_sponsorTexts)
        label->setFont(splash);
    const std::array<int, 4> values{look.panelColour, look.altPanelColour, look.fontColour, look.altFontColour};
    for (std::size_t i = 0; i < 4; ++i) {
        // The caption stays readable on a dark or a light colour.
        const QColor colour = colourOf(values[i]);
        paintBackground(m_colourPanels[i], colour);
        QPalette palette = m_colourPanels[i]->palette();
        // Captions turn white on colours with lightness below 128 and black on lighter ones.
        palette.setColor(QPalette::ButtonText, colour.lightness() < 128 ? Qt::white : Qt::black);
        m_colourPanels[i]->setPalette(palette);
    }
    const QString sample = QStringLiteral("     %1, Size %2     ").arg(look.fontName).arg(look.fontSize);
    QFont sampleFont = font;
    // The sample is capped at 18 points so it fits the 30-pixel-tall sample labels.
    sampleFont.setPointSize(std::min(look.fontSize, 18));
    for (auto [label, panel, text] : {std::tuple{FontP1, look.panelColour, look.fontColour},
                                      std::tuple{FontP2, look.altPanelColour, look.altFontColour}}) {
        label->setText(sample);
        label->setFont(sampleFont);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, colourOf(panel));
        palette.setColor(QPalette::WindowText, colourOf(text));
        label->setPalette(palette);
    }
}

void TLBMFrm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Sizing, centring and the preset tournament happen only on the first show; later show events
    // change nothing here.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (QWidget* main = m_context.window()) {
        const QRect screen = main->screen() ? main->screen()->availableGeometry() : QRect();
        if (screen.isValid()) {
            // 40 pixels are kept back for the title bar so the framed window fits the available
            // area.
            const QSize titleBar(0, 40);
            resize(boardOpeningSize(main->size(), screen.size() - titleBar));
            move(screen.center() - rect().center());
        }
    }
    if (windowHandle())
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { refitToScreen(); });
    m_pages->setCurrentWidget(m_settingsPage);
    fillTournamentList();
    m_cycle.stop();
    // -1 means no index was passed, so the settings' eventidx is used as a 1-based index. For
    // example, eventidx 0 gives -1, and nothing is preselected.
    if (m_predetermined == -1)
        m_predetermined = m_context.settings().eventidx - 1;
    // An index outside the list leaves the settings page showing the combo, with no tournament
    // chosen.
    if (m_predetermined >= 0 && m_predetermined < static_cast<int>(m_tournaments.size())) {
        ED_event->setCurrentIndex(m_predetermined);
        ED_event->hide();
        LB_Event->show();
        chooseTournament(m_predetermined, false);
    }
}

void TLBMFrm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The code label is created in buildBoardPage; until it exists there is nothing to place or
    // fit.
    if (WebCode) {
        placeWebCode();
        fitBoardBesideCode();
    }
}

void TLBMFrm::refitToScreen()
{
    // Dragged onto another display: the pages follow the window's size there and the board runs on.
    m_pages->setGeometry(rect());
    // The resizer, when present, rescales the controls to the new size from their design geometry.
    if (m_resizer)
        m_resizer->apply();
}

void TLBMFrm::fillTournamentList()
{
    QString error;
    const auto items = BoardRepository(m_context.dm()).tournaments(&error);
    if (!items) {
        reportError(QStringLiteral("The tournaments could not be read: ") + error);
        return;
    }
    m_tournaments = *items;
    // The previous selection survives a refill only while still inside the new list. For example,
    // index 5 with four items becomes -1, showing no choice.
    const int selected = ED_event->currentIndex();
    ED_event->clear();
    for (const TournamentItem& item : m_tournaments)
        ED_event->addItem(item.label);
    ED_event->setCurrentIndex(selected < ED_event->count() ? selected : -1);
    LB_Event->hide();
    ED_event->show();
}

void TLBMFrm::EvBtn1Click()
{
    LB_Event->hide();
    ED_event->show();
    ED_event->showPopup();
}

ChoiceBoxes TLBMFrm::currentBoxes() const
{
    ChoiceBoxes boxes;
    boxes.frontBack = FrontBack->isChecked();
    boxes.truncate = dollchk->isChecked();
    boxes.round = dollrnd->isChecked();
    boxes.parRelative = ParRelRes->isChecked();
    boxes.showSkins = InCludeSkins->isChecked();
    boxes.showSkinsEnabled = InCludeSkins->isEnabled();
    boxes.showLeague = IncludeLeag->isChecked();
    boxes.showLeagueEnabled = IncludeLeag->isEnabled();
    boxes.moneyWinners = IncludeMW->isChecked();
    boxes.junkMoney = IncJunkM->isChecked();
    boxes.junkMoneyEnabled = IncJunkM->isEnabled();
    return boxes;
}

void TLBMFrm::applyBoxes(const ChoiceBoxes& boxes)
{
    const QSignalBlocker blockMoney(IncludeMW);
    FrontBack->setChecked(boxes.frontBack);
    dollchk->setChecked(boxes.truncate);
    dollrnd->setChecked(boxes.round);
    ParRelRes->setChecked(boxes.parRelative);
    InCludeSkins->setChecked(boxes.showSkins);
    InCludeSkins->setEnabled(boxes.showSkinsEnabled);
    IncludeLeag->setChecked(boxes.showLeague);
    IncludeLeag->setEnabled(boxes.showLeagueEnabled);
    IncJunkM->setChecked(boxes.junkMoney);
    IncJunkM->setEnabled(boxes.junkMoneyEnabled);
}

PageChoices TLBMFrm::pageChoices() const
{
    PageChoices choices;
    // checkedId is -1 when no button is checked; that is read as 0, the first rule. The same holds
    // for base pay.
    choices.tieRule = static_cast<results::TieRule>(std::max(0, TieGroup->checkedId()));
    choices.basePay = static_cast<results::BasePayChoice>(std::max(0, BasePay->checkedId()));
    choices.parRelative = ParRelRes->isChecked();
    choices.showHandicaps = ShowCaps->isChecked();
    choices.spaceBetween = SpaceCB->isChecked();
    choices.truncate = dollchk->isChecked();
    choices.round = dollrnd->isChecked();
    choices.frontBack = FrontBack->isChecked();
    // An empty rounds combo gives -1, read as index 0, the "All" entry.
    choices.roundsIndex = std::max(0, MP_CB->currentIndex());
    return choices;
}

CycleOptions TLBMFrm::cycleOptions() const
{
    CycleOptions options;
    options.paging = PageOrNot->isChecked();
    options.pauseSeconds = SpinEdit1->value();
    options.speed = SpinEdit2->value();
    options.splash = DispFacSpon->isChecked();
    options.showSkins = InCludeSkins->isChecked();
    options.individualSkins = m_session.individualSkins();
    options.teamSkins = m_session.teamSkins();
    options.moneyWinners = IncludeMW->isChecked();
    options.junkMoney = IncJunkM->isChecked();
    // League pages run only when ticked and when the session actually has a league.
    options.league = IncludeLeag->isChecked() && m_session.league().has_value();
    options.leagueNight = m_session.leagueNight();
    return options;
}

void TLBMFrm::chooseTournament(int index, bool fromStart)
{
    // Out-of-range indices, such as -1 from an empty combo, are ignored and leave the current
    // choice as it is.
    if (index < 0 || index >= static_cast<int>(m_tournaments.size()))
        return;
    m_chosen = index;
    // A choice made on the settings page tells the cycle before the session reads anything; the
    // same flag later refills the rounds combo from the rounds scored.
    if (!fromStart)
        m_cycle.tournamentChosen();
    ChoiceBoxes boxes = currentBoxes();
    QString error;
    // The session may change the boxes it is given; they are written back to the controls even
    // when the read fails.
    const bool read = m_session.choose(m_tournaments[static_cast<std::size_t>(index)], fromStart, boxes,
                                       pageChoices(), &error);
    applyBoxes(boxes);
    if (!fromStart) {
        MP_CB->clear();
        MP_CB->addItems(roundsToDisplay(m_session.roundsScored()));
        MP_CB->setCurrentIndex(0);
    }
    LB_Event->setText(m_session.eventName());
    setSplashTexts();
    followOnWeb();
    // The error is reported after the labels, splash texts and web page are updated with what was
    // read.
    if (!read)
        reportError(QStringLiteral("The tournament could not be read: ") + error);
}

void TLBMFrm::setSplashTexts()
{
    EvLab->setText(QStringLiteral(" %1 ").arg(m_session.mainEvent() ? m_session.mainEvent()->name
                                                                     : m_session.eventName()));
    const bool sponsor = m_session.mainEvent() && m_session.mainEvent()->sponsor;
    // A sponsored main event reads the sponsor's facility row; otherwise the club's row is read.
    // Sponsor blips fill lines three and four only for a sponsor.
    const std::optional<FacilityRow> row =
        readFacilityRow(m_context.dm(), sponsor ? m_context.settings().sponsor_id : kClubFacilityId);
    std::array<QString, 4> texts;
    if (row) {
        texts[0] = sponsor ? QStringLiteral("Sponsored by ") + row->name1 : row->name1;
        texts[1] = row->name2;
        if (sponsor) {
            texts[2] = row->blip1;
            texts[3] = row->blip2;
        }
    }
    // Centred texts keep out of the code's column on both sides.
    const int room = m_splashPage->width() - 2 * codePlace().column;
    // The fitting width is the page width less the code column on both sides, so centred texts
    // never run under the code.
    for (std::size_t i = 0; i < 4; ++i) {
        QLabel* label = m_sponsorTexts[i];
        const QString text = texts[i].trimmed();
        label->setText(text.isEmpty() ? QString() : QStringLiteral(" %1 ").arg(text));
        label->setVisible(!text.isEmpty());
        // Fonts are fitted between 10 and 46 points. The first two sponsor lines keep a 20-pixel
        // margin; other lines keep 40.
        if (!text.isEmpty())
            FitControlFont(label, 10, 46, room - (i < 2 && sponsor ? 20 : 40));
    }
    FitControlFont(EvLab, 10, 40, room - 40);
    // The version label is cut to at most the room, then recentred with the rest.
    VYXLabel->resize(std::min(VYXLabel->sizeHint().width(), room), VYXLabel->height());
    // Fitting sizes each text to its width; the texts stand centred on the page.
    for (QLabel* label :
         {EvLab, m_sponsorTexts[0], m_sponsorTexts[1], m_sponsorTexts[2], m_sponsorTexts[3], VYXLabel})
        label->move((m_splashPage->width() - label->width()) / 2, label->y());
}

void TLBMFrm::Button3Click()
{
    bool ok = false;
    // The dialog starts from the grid's current font; cancelling leaves the look untouched.
    const QFont chosen = QFontDialog::getFont(&ok, m_grid->boardFont(), this);
    if (!ok)
        return;
    m_settings.look.fontName = chosen.family();
    // The point size never drops below kMinFontSize, whatever the dialog returns.
    m_settings.look.fontSize = std::max(kMinFontSize, chosen.pointSize());
    m_settings.look.fontStyle = FontStylesToStyleCode(FontStylesOf(chosen));
    applyLook();
}

void TLBMFrm::ColorClick(int which)
{
    // `which` runs 0..3 in the order the panels were built: panel, alternating panel, font,
    // alternating font.
    std::array<int*, 4> targets{&m_settings.look.panelColour, &m_settings.look.altPanelColour,
                                &m_settings.look.fontColour, &m_settings.look.altFontColour};
    int& target = *targets[static_cast<std::size_t>(which)];
    const QColor chosen = QColorDialog::getColor(colourOf(target), this);
    // Cancelling the dialog returns an invalid colour, which leaves the stored value unchanged.
    if (!chosen.isValid())
        return;
    target = toWindowsColour(chosen);
    applyLook();
}

void TLBMFrm::Button9Click()
{
    // Only the look is reset, and only after a yes; pause, speed and paging keep their values.
    if (!m_context.askYesNo(QStringLiteral("Change scoreboard fonts and colors to the default settings?")))
        return;
    m_settings.look = BoardLook{};
    applyLook();
}

void TLBMFrm::Button4Click()
{
    // The controls are saved first, so the options, the web page and the settings written at close
    // all agree with what starts.
    readSettingsFromControls();
    m_cycle.setOptions(cycleOptions());
    followOnWeb();
    m_cycle.start();
}

web::WebBoardChoices TLBMFrm::webChoices() const
{
    web::WebBoardChoices choices;
    // This assumes `m_chosen` indexes `m_tournaments`; followOnWeb checks that before calling.
    choices.item = m_tournaments[static_cast<std::size_t>(m_chosen)];
    choices.page = pageChoices();
    choices.showSkins = InCludeSkins->isChecked();
    choices.moneyWinners = IncludeMW->isChecked();
    choices.junkMoney = IncJunkM->isChecked();
    choices.league = IncludeLeag->isChecked();
    return choices;
}

void TLBMFrm::followOnWeb()
{
    // The web page shows what this board shows, once a tournament is chosen.
    if (m_web && m_chosen >= 0 && m_chosen < static_cast<int>(m_tournaments.size()))
        m_web->follow(webChoices(), m_settings.look);
}

void TLBMFrm::WebOnClick(bool on)
{
    if (!m_web)
        return;
    if (on)
        followOnWeb();
    // The serving switch gets the ini settings and the port in the box, and reports failure
    // through `error`.
    const std::unique_ptr<QSettings> ini = openIniSettings();
    QString error;
    const bool switched = switchServing(*m_web, *ini, on, static_cast<quint16>(WebPort->value()), &error);
    // The state is redrawn whether or not the switch worked, so the box and address show whether
    // the service really runs.
    showWebState();
    if (!switched)
        reportError(error);
}

void TLBMFrm::showWebState()
{
    const bool on = m_web && m_web->running();
    WebOn->setEnabled(m_web != nullptr);
    WebOn->setChecked(on);
    // The port can be edited only while the service is available and not serving.
    WebPort->setEnabled(m_web && !on);
    WebAddress->setText(on ? QStringLiteral("Phones open %1 or scan the board's code").arg(m_web->address())
                           : QStringLiteral("Off: the board shows on this screen only."));
    // The QR code image exists only while serving; a null image means no code column anywhere.
    m_codeImage = on ? report::qrCodeImage(m_web->address()) : QImage();
    placeWebCode();
    fitBoardBesideCode();
    // The splash texts are fitted again because the code column changes the room they have.
    setSplashTexts();
}

CodePlace TLBMFrm::codePlace() const
{
    // The code's place is worked out from the stack's content size and the code's width in
    // modules; without an image, the default place is used.
    return m_codeImage.isNull() ? CodePlace{} : boardCodePlace(m_pages->contentsRect().size(), m_codeImage.width());
}

void TLBMFrm::placeWebCode()
{
    // On the board and splash pages, in a corner that their rows and texts keep out of.
    QWidget* page = m_pages->currentWidget();
    const CodePlace place = codePlace();
    const bool shown = place.scale > 0 && (page == m_boardPage || page == m_splashPage);
    WebCode->setVisible(shown);
    if (!shown)
        return;
    // The code is scaled by a whole factor per module, and fast transformation avoids smoothing,
    // so module edges stay sharp.
    const int side = m_codeImage.width() * place.scale;
    WebCode->setPixmap(QPixmap::fromImage(m_codeImage).scaled(side, side, Qt::IgnoreAspectRatio,
                                                              Qt::FastTransformation));
    // The place is given in page coordinates and mapped into the window, which parents the code
    // label.
    WebCode->setGeometry(QRect(page->mapTo(this, place.code.topLeft()), place.code.size()));
    // Raising keeps the code above the page stack, which is another child of the window.
    WebCode->raise();
}

void TLBMFrm::fitBoardBesideCode()
{
    if (!m_grid || !m_boardPage)
        return;
    // The grid is narrowed by the code column so its rows never pass under the code.
    const int width = m_boardPage->width() - codePlace().column;
    if (m_grid->width() != width)
        m_grid->resize(width, m_grid->height());
}

void TLBMFrm::readSettingsFromControls()
{
    m_settings.pause = SpinEdit1->value();
    m_settings.speed = SpinEdit2->value();
    m_settings.paging = PageOrNot->isChecked();
}

void TLBMFrm::closeEvent(QCloseEvent* event)
{
    m_timer.stop();
    m_blank.stop();
    m_cycle.stop();
    // The spin and paging values are read before writing. The as-read copy goes along too, and a
    // non-empty return is a failure message.
    readSettingsFromControls();
    if (const QString failed = writeBoardSettingsAtClose(m_context.dm(), m_settings, m_settingsAsRead);
        !failed.isEmpty())
        m_context.showError(failed);
    RunSwitches& switches = m_context.switches();
    // The switch is cleared and any listener is told, so the main program sees the board as
    // closed.
    switches.LBthreadStarted = false;
    if (m_context.onSwitchesChanged)
        m_context.onSwitchesChanged();
    event->accept();
}

void TLBMFrm::reportError(const QString& error)
{
    m_context.showError(error);
}

// ----- The cycle's ports -----

void TLBMFrm::fitPagesToStack()
{
    // The page stack sizes only the page it shows: the others keep the size the window had when they were last
    // shown, and a board built on one of them would fill that old size only.
    for (QWidget* page : {m_settingsPage, m_splashPage, m_boardPage})
        page->resize(m_pages->contentsRect().size());
}

void TLBMFrm::fitTitlePanel()
{
    // The title panel is a row and 20 pixels tall; the grid fills the page below it.
    fitPagesToStack();
    // The panel is one row plus 20 pixels tall. For example, a 30-pixel row gives a 50-pixel
    // panel, a 36-pixel title label, and the grid starting at y = 52, narrowed by the code column.
    const int panel = m_grid->rowHeight() + 20;
    PC2Panel->setGeometry(0, 0, m_boardPage->width(), panel);
    NM1_lab->setGeometry(NM1_lab->x(), 4, NM1_lab->width(), panel - 14);
    m_grid->setGeometry(0, panel + 2, m_boardPage->width() - codePlace().column, m_boardPage->height() - panel - 2);
    placeWebCode();
}

void TLBMFrm::showBoardPage(const BoardPage& page)
{
    fitTitlePanel();
    NM1_lab->setText(page.title);
    // The title takes the board's font, smaller down to 10 points while it is wider than its label.
    QFont title = m_grid->boardFont();
    // Sizes are tried from the look's size downwards while above 10. The first size that fits the
    // label less 20 pixels is kept. For example, at size 14 with no fit, 14, 13, 12 and 11 are
    // tried and 11 stays.
    for (int size = m_settings.look.fontSize; size > 10; --size) {
        title.setPointSize(size);
        if (QFontMetrics(title).horizontalAdvance(page.title) <= NM1_lab->width() - 20)
            break;
    }
    NM1_lab->setFont(title);
    m_grid->setPage(page);
}

PageBuilt TLBMFrm::shown(std::optional<BoardPage> page, const QString& error)
{
    if (!page) {
        reportError(QStringLiteral("The leader board stopped: ") + error);
        // A failed build is reported and returns false with no row group.
        return {false, 0};
    }
    // Only game pages pass their row grouping on to the cycle; every other kind passes 0.
    const int rowgroup = page->kind == PageKind::Game ? page->groupRows : 0;
    showBoardPage(*page);
    return {true, rowgroup};
}

std::optional<int> TLBMFrm::requeryGames()
{
    QString error;
    const std::optional<int> games = m_session.requeryGames(pageChoices(), &error);
    if (!games) {
        reportError(QStringLiteral("The leader board stopped: ") + error);
        return std::nullopt;
    }
    // With no games, the notice page shows only when neither skins nor league pages are ticked.
    // Otherwise an empty page keeps the current title while the other pages run.
    if (*games == 0) {
        BoardPage empty;
        if (!InCludeSkins->isChecked() && !IncludeLeag->isChecked())
            empty = m_session.noticePage();
        else
            empty.title = NM1_lab->text();
        showBoardPage(empty);
    }
    return games;
}

std::optional<int> TLBMFrm::requeryTeamSkins()
{
    QString error;
    const std::optional<int> games = m_session.requeryTeamSkins(&error);
    if (!games)
        reportError(QStringLiteral("The leader board stopped: ") + error);
    return games;
}

bool TLBMFrm::tournamentSelected() const
{
    // A tournament counts as selected only when the window has an index and the session holds a
    // chosen tournament.
    return m_chosen >= 0 && m_session.chosen();
}

std::optional<ListsRead> TLBMFrm::reloadTournament()
{
    ChoiceBoxes boxes = currentBoxes();
    QString error;
    // The chosen tournament is read again with fromStart set, which assumes `m_chosen` is valid;
    // the options are then renewed from the new boxes.
    if (!m_session.choose(m_tournaments[static_cast<std::size_t>(m_chosen)], true, boxes, pageChoices(), &error)) {
        reportError(QStringLiteral("The tournament could not be read: ") + error);
        return std::nullopt;
    }
    applyBoxes(boxes);
    m_cycle.setOptions(cycleOptions());
    const int games = static_cast<int>(m_session.games().size());
    // The notice page shows under the same rule as in requeryGames.
    if (games == 0 && !InCludeSkins->isChecked() && !IncludeLeag->isChecked())
        showBoardPage(m_session.noticePage());
    return ListsRead{games, m_session.teamSkinsCount()};
}

PageBuilt TLBMFrm::buildGame(int index)
{
    QString error;
    return shown(m_session.buildGame(index, pageChoices(), &error), error);
}

PageBuilt TLBMFrm::buildIndividualSkins()
{
    QString error;
    return shown(m_session.buildIndividualSkins(pageChoices(), &error), error);
}

PageBuilt TLBMFrm::buildTeamSkins(int index)
{
    QString error;
    return shown(m_session.buildTeamSkins(index, pageChoices(), &error), error);
}

bool TLBMFrm::addJunkMoney()
{
    QString error;
    if (m_session.addJunkMoney(pageChoices(), &error))
        return true;
    reportError(QStringLiteral("The leader board stopped: ") + error);
    return false;
}

bool TLBMFrm::moneyWinnersEmpty() const
{
    return m_session.money().empty();
}

PageBuilt TLBMFrm::buildMoneyWinners()
{
    showBoardPage(m_session.moneyPage());
    // The money page is built from the session's tally and always reports success with a row group
    // of 1.
    return {true, 1};
}

PageBuilt TLBMFrm::buildLeagueNight()
{
    QString error;
    // The row group starts at 3; the session may overwrite it, and the value is returned even when
    // the build fails.
    int rowgroup = 3;
    PageBuilt built = shown(m_session.buildLeagueNight(&rowgroup, &error), error);
    built.rowgroup = rowgroup;
    return built;
}

PageBuilt TLBMFrm::buildSeason()
{
    QString error;
    return shown(m_session.buildSeason(&error), error);
}

int TLBMFrm::rowHeight() const
{
    return m_grid->rowHeight();
}

int TLBMFrm::visibleHeight() const
{
    return m_grid->height();
}

int TLBMFrm::gridHeight() const
{
    return m_grid->gridHeight();
}

void TLBMFrm::setTimer(bool on, int intervalMs)
{
    if (!on) {
        m_timer.stop();
        return;
    }
    // The timer restarts only when stopped or when the interval changes. Restarting an active
    // QTimer resets its countdown, so repeated calls with the same interval never delay a tick.
    if (!m_timer.isActive() || m_timer.interval() != intervalMs)
        m_timer.start(intervalMs);
}

void TLBMFrm::showPage(BoardPageShown page)
{
    // Every page is sized to the stack before switching, so the page coming into view has the
    // current window size.
    fitPagesToStack();
    switch (page) {
    case BoardPageShown::Settings:
        m_pages->setCurrentWidget(m_settingsPage);
        break;
    case BoardPageShown::Splash:
        // The backdrop photo shows only when its box is ticked.
        Image2->setVisible(UsePhoto->isChecked());
        m_pages->setCurrentWidget(m_splashPage);
        break;
    case BoardPageShown::Board:
        m_pages->setCurrentWidget(m_boardPage);
        break;
    }
    // The code is placed again because it shows only on the board and splash pages.
    placeWebCode();
}

void TLBMFrm::scrollToTop()
{
    m_grid->setOffset(0);
}

void TLBMFrm::scrollBy(int pixels)
{
    // The scroll works by moving the grid's offset down by the given number of pixels from where
    // it is.
    m_grid->setOffset(m_grid->offset() + pixels);
}

void TLBMFrm::pageBy(int pixels)
{
    // Paging hides the grid, moves the offset, and lets `m_blank` show it again, leaving a short
    // blank between pages.
    m_grid->hide();
    m_grid->setOffset(m_grid->offset() + pixels);
    m_blank.start();
}

void TLBMFrm::setVisibleRows(int grow)
{
    // The grid is told whether it pages, and by how many rows the visible area grows.
    m_grid->setPaging(PageOrNot->isChecked(), grow);
}

void TLBMFrm::setPaused(bool paused)
{
    // While paused the button offers ">" to resume; while running it offers "||" to pause.
    Button8->setText(paused ? QStringLiteral(">") : QStringLiteral("||"));
}

void TLBMFrm::raiseWindow()
{
    const QWidget* active = QApplication::activeWindow();
    const bool otherActive = active && active != this;
    // The raise and activate decision is made from whether another window of this application is
    // active, and whether that window is on the board's screen.
    const ComingForward forward = boardComingForward(otherActive, otherActive && active->screen() == screen());
    if (forward.raise)
        raise();
    if (forward.activate)
        activateWindow();
}

void TLBMFrm::message(const QString& text)
{
    // Messages go to the main program's inform call rather than a dialog of this window.
    m_context.inform(text);
}

} // namespace pinvale::board

#include "moc_TLBMFrm.cpp"
