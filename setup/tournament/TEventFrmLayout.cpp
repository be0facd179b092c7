// The tournament editor's controls at their design places (the design size is 1022 x 660).
#include "setup/tournament/TEventFrm.h"

#include "core/shell/ColourTheme.h"
#include "core/shell/HoverFilter.h"
#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "setup/tournament/CourseGrid.h"
#include "setup/tournament/EditorWidgets.h"
#include "setup/tournament/FormatRows.h"
#include "setup/tournament/RoundRobinPage.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

namespace pinvale {
namespace {

// The same seven allowances fill THCombo, CapCombo and CapWCombo. Because those combos are bound
// by index, the list's order is what each index means: index 0 is "Full" and index 6 is the last
// entry.
const QStringList kAllowances = {QStringLiteral("Full"), QStringLiteral("95%"),  QStringLiteral("90 %"),
                                 QStringLiteral("85 %"), QStringLiteral("80 %"), QStringLiteral("75 %"),
                                 QStringLiteral("70 %")};

// A name edit is set in bold 14-point Arial and placed at the same rectangle as its drop-down.
QLineEdit* nameEdit(QWidget* parent, const QString& name, const QRect& at)
{
    QLineEdit* edit = makeEdit(parent, name, 40, at, arial(14, true));
    return edit;
}

QPushButton* command(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
                     const QRect& at, const QFont& font)
{
    // Every command button gets the hover behaviour. An empty hint leaves it with no tooltip, as
    // with "Back" and "Utilities".
    QPushButton* button = withHover(makeButton(parent, name, caption, at, font));
    button->setToolTip(hint);
    return button;
}

// A clickable " Add " label beside its button.
QLabel* addLabel(QWidget* parent, const QString& name, const QRect& at)
{
    QLabel* label = withHover(makeLabel(parent, name, QStringLiteral(" Add "), at, arial(13, true), Qt::AlignCenter));
    // The pointing-hand cursor and the dark blue text set the label apart from plain captions as
    // something to click.
    label->setCursor(Qt::PointingHandCursor);
    setTextColour(label, Qt::darkBlue);
    return label;
}

} // namespace

void TEventFrm::buildTop()
{
    LB_Date = makeLabel(this, QStringLiteral("LB_Date"), QStringLiteral("00/00/2000"), QRect(12, 4, 110, 22),
                        arial(15, true));
    SecEventLabel = makeLabel(this, QStringLiteral("SecEventLabel"), QStringLiteral("  Secondary Event"),
                              QRect(124, 4, 220, 22), arial(15, true));
    // Uses the shared secondary-event colour, so this label matches the tint used behind the game
    // name.
    setTextColour(SecEventLabel, kSecondaryEventColour);

    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    // The panel starts at 10 and is 1002 wide, ending at 1012. That leaves the same 10-pixel
    // margin on both sides of the 1022 design width.
    TopPanel->setGeometry(10, 28, 1002, 70);
    paintPanel(TopPanel);
    Label12 = addLabel(TopPanel, QStringLiteral("Label12"), QRect(4, 8, 46, 24));
    EvBtn1 = command(TopPanel, QStringLiteral("EvBtn1"), QStringLiteral("Tournaments"),
                     QStringLiteral("Add or change tournament"), QRect(52, 6, 108, 28), arial(13));
    // ED_event and LB_Event take exactly the same rectangle (166, 8, 328, 26), so the two overlap
    // fully. ED_Gme and LB_Gme do the same one row lower.
    ED_event = makeDropDown(TopPanel, QStringLiteral("ED_event"), QRect(166, 8, 328, 26), arial(13));
    LB_Event = nameEdit(TopPanel, QStringLiteral("LB_Event"), QRect(166, 8, 328, 26));
    Label9 = addLabel(TopPanel, QStringLiteral("Label9"), QRect(4, 38, 46, 24));
    GmBtn1 = command(TopPanel, QStringLiteral("GmBtn1"), QStringLiteral("Events"),
                     QStringLiteral("Add or change secondary events"), QRect(52, 36, 108, 28), arial(13));
    ED_Gme = makeDropDown(TopPanel, QStringLiteral("ED_Gme"), QRect(166, 38, 328, 26), arial(13));
    LB_Gme = nameEdit(TopPanel, QStringLiteral("LB_Gme"), QRect(166, 38, 328, 26));
    // "Tournaments" and "Events" drop their lists down: the user sees the list open, nothing chosen until he picks.
    dropListBelow(ED_event);
    dropListBelow(ED_Gme);
    // Both panels are children of TopPanel and are placed relative to it, so they must be built
    // after TopPanel exists.
    buildLeaguePanel();
    buildFlightPanel();
}

void TEventFrm::buildLeaguePanel()
{
    LeagPan = new QWidget(TopPanel);
    LeagPan->setObjectName(QStringLiteral("LeagPan"));
    // The panel starts at 502, just right of the name edits, which end at 166 + 328 = 494.
    LeagPan->setGeometry(502, 2, 262, 66);
    LeagueChk = makeCheckBox(LeagPan, QStringLiteral("LeagueChk"), QStringLiteral("League Round"),
                             QRect(4, 4, 132, 22), arial(13, true));
    LeagNote = makeLabel(LeagPan, QStringLiteral("LeagNote"), QStringLiteral("Change League Round# \nUnder \"Tee Box\"."),
                         QRect(138, 0, 122, 32), arial(11));
    setTextColour(LeagNote, Qt::red);
    ED_League = makeDropDown(LeagPan, QStringLiteral("ED_League"), QRect(4, 34, 176, 26), arial(13));
    LeagRndSpin = makeArrowSpin(LeagPan, QStringLiteral("LeagRndSpin"), 1, 24, 1, QRect(186, 34, 56, 26), arial(13));
}

void TEventFrm::buildFlightPanel()
{
    FlightPanel = new QWidget(TopPanel);
    FlightPanel->setObjectName(QStringLiteral("FlightPanel"));
    // The panel starts at 768, four pixels after the league panel's end (502 + 262 = 764). It ends
    // at 1000, inside TopPanel's 1002 width.
    FlightPanel->setGeometry(768, 2, 232, 66);
    FlightLabel = makeLabel(FlightPanel, QStringLiteral("FlightLabel"), QStringLiteral("Flights:"),
                            QRect(4, 6, 54, 22), arial(13, true));
    FlightSpin = makeArrowSpin(FlightPanel, QStringLiteral("FlightSpin"), 1, 16, 1, QRect(58, 4, 50, 26), arial(13));
    XBut = command(FlightPanel, QStringLiteral("XBut"), QStringLiteral("Flight Names"), QStringLiteral("Rename Flights"),
                   QRect(114, 4, 114, 28), arial(13));
    FLvsFL = makeCheckBox(FlightPanel, QStringLiteral("FLvsFL"), QStringLiteral("use for FL vs FL only"),
                          QRect(4, 38, 224, 22), arial(12));
}

void TEventFrm::buildEventGroups()
{
    MainGroup = makeGroup(this, QStringLiteral("MainGroup"), QStringLiteral("Main Event"), QRect(10, 102, 222, 112),
                          arial(13, true));
    makeLabel(MainGroup, {}, QStringLiteral("No. of Rounds"), QRect(8, 22, 104, 24), arial(12));
    NOR_Main = makeArrowSpin(MainGroup, QStringLiteral("NOR_Main"), 1, 6, 1, QRect(114, 22, 50, 24), arial(12));
    CheckBox1 = makeCheckBox(MainGroup, QStringLiteral("CheckBox1"), QStringLiteral("Nine hole rounds"),
                             QRect(8, 48, 206, 20), arial(12));
    AVGHDCPCB = makeCheckBox(MainGroup, QStringLiteral("AVGHDCPCB"), QStringLiteral("Hdcp off avg slope"),
                             QRect(8, 68, 206, 20), arial(12));
    SponsorCB = makeCheckBox(MainGroup, QStringLiteral("SponsorCB"), QStringLiteral("Use Sponsor"),
                             QRect(8, 88, 206, 20), arial(12));

    // The secondary-event group takes the same rectangle as the main-event group, so the two stack
    // in one place. It starts hidden, which leaves the main-event group showing at first.
    SecGroup = makeGroup(this, QStringLiteral("SecGroup"), QStringLiteral("Secondary Event"), QRect(10, 102, 222, 112),
                         arial(13, true));
    makeLabel(SecGroup, {}, QStringLiteral("Starting Round"), QRect(8, 22, 104, 24), arial(12));
    SR_Sec = makeArrowSpin(SecGroup, QStringLiteral("SR_Sec"), 1, 5, 1, QRect(114, 22, 50, 24), arial(12));
    makeLabel(SecGroup, {}, QStringLiteral("No. of Rounds"), QRect(8, 50, 104, 24), arial(12));
    NOR_Sec = makeArrowSpin(SecGroup, QStringLiteral("NOR_Sec"), 1, 5, 1, QRect(114, 50, 50, 24), arial(12));
    Sec_FlightChk = makeCheckBox(SecGroup, QStringLiteral("Sec_FlightChk"), QStringLiteral("Flight Secondary Event"),
                                 QRect(8, 80, 206, 22), arial(12));
    SecGroup->hide();

    // The team draw box sits at 218, just under the two groups, which end at 102 + 112 = 214.
    Blindbox = makeCheckBox(this, QStringLiteral("Blindbox"), QStringLiteral("Team Draw"), QRect(18, 218, 200, 22),
                            arial(13, true));
}

void TEventFrm::buildPages()
{
    Pages = new QStackedWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    // The pages start at x 240, right of the 222-wide left column that ends at 232. Their height
    // of 512 ends at 614, above the command row at 620.
    Pages->setGeometry(240, 102, 772, 512);
    auto* first = new QWidget(Pages);
    first->setObjectName(QStringLiteral("FirstPage"));
    buildOptions(first);
    formats = new FormatRows(first);
    // On the first page the options fill 0..72, the format rows 76..308 and the course grid
    // 312..510, all within the page's 512 height.
    formats->setGeometry(0, 76, 772, 232);
    courses = new CourseGrid(first);
    courses->setGeometry(0, 312, 772, 198);
    roundRobin = new RoundRobinPage(Pages);
    // The first page is added first, so it is index 0 and is the page the stack shows at the
    // start. The round-robin page is index 1.
    Pages->addWidget(first);
    Pages->addWidget(roundRobin);
}

void TEventFrm::buildOptions(QWidget* page)
{
    SkinsGroup = makeGroup(page, QStringLiteral("SkinsGroup"), QStringLiteral("Indiv. Skins"), QRect(0, 0, 240, 72),
                           arial(13, true));
    SkinChk1 = makeCheckBox(SkinsGroup, QStringLiteral("SkinChk1"), QStringLiteral("Gross"), QRect(8, 20, 66, 22),
                            arial(12));
    Skinchk2 = makeCheckBox(SkinsGroup, QStringLiteral("Skinchk2"), QStringLiteral(" Net"), QRect(76, 20, 60, 22),
                            arial(12));
    Skinchk3 = makeCheckBox(SkinsGroup, QStringLiteral("Skinchk3"), QStringLiteral("...50% Net"),
                            QRect(138, 20, 100, 22), arial(12));
    JunkBox = makeCheckBox(SkinsGroup, QStringLiteral("JunkBox"), QStringLiteral("Junk"), QRect(8, 44, 66, 22),
                           arial(12));
    ParBet = makeCheckBox(SkinsGroup, QStringLiteral("ParBet"), QStringLiteral("Par-Better"), QRect(76, 44, 92, 22),
                          arial(12));
    SkinValidate = makeCheckBox(SkinsGroup, QStringLiteral("SkinValidate"), QStringLiteral("Validate"),
                                QRect(168, 44, 70, 22), arial(12));

    PlayGroup = makeGroup(page, QStringLiteral("PlayGroup"), QStringLiteral("Indiv. Play"), QRect(246, 0, 100, 72),
                          arial(13, true));
    GrsBox = makeCheckBox(PlayGroup, QStringLiteral("GrsBox"), QStringLiteral("Gross"), QRect(8, 20, 86, 22), arial(12));
    NetBox = makeCheckBox(PlayGroup, QStringLiteral("NetBox"), QStringLiteral("Net"), QRect(8, 44, 86, 22), arial(12));

    TeamSkinCB = makeGroup(page, QStringLiteral("TeamSkinCB"), QStringLiteral("Format Skins"), QRect(352, 0, 104, 72),
                           arial(13, true));
    TSkinChk = makeCheckBox(TeamSkinCB, QStringLiteral("TSkinChk"), QStringLiteral("Skins"), QRect(8, 20, 90, 22),
                            arial(12));
    TJunkChk = makeCheckBox(TeamSkinCB, QStringLiteral("TJunkChk"), QStringLiteral("Junk"), QRect(8, 44, 90, 22),
                            arial(12));

    makeLabel(page, {}, QStringLiteral("Players/Team:"), QRect(462, 6, 98, 24), arial(13, true));
    ED_plyrs = makeArrowSpin(page, QStringLiteral("ED_plyrs"), 1, 5, 1, QRect(562, 6, 44, 24), arial(13));
    Walkers = makeCheckBox(page, QStringLiteral("Walkers"), QStringLiteral("Note Walker / Rider"),
                           QRect(462, 40, 148, 22), arial(12));

    THPanel = new QWidget(page);
    THPanel->setObjectName(QStringLiteral("THPanel"));
    THPanel->setGeometry(612, 0, 160, 72);
    makeLabel(THPanel, {}, QStringLiteral("% Team Hdcp:"), QRect(4, 4, 92, 22), arial(12, true));
    THCombo = makeDropDown(THPanel, QStringLiteral("THCombo"), QRect(96, 2, 62, 24), arial(12), kAllowances);
    QLabel* note = makeLabel(THPanel, {}, QStringLiteral("Team Hdcp is the average\nof players course hdcps"),
                             QRect(4, 30, 154, 38), arial(11));
    setTextColour(note, Qt::blue);
}

void TEventFrm::buildHandicapPanel()
{
    HdcpPanel = new QWidget(this);
    HdcpPanel->setObjectName(QStringLiteral("HdcpPanel"));
    HdcpPanel->setGeometry(10, 244, 222, 180);
    paintPanel(HdcpPanel);
    HdcpBox = makeGroup(HdcpPanel, QStringLiteral("HdcpBox"), QStringLiteral("Handicap Index"), QRect(4, 2, 214, 72),
                        arial(13, true));
    // The group is owned by the form, and each radio button is added with its kind as its id.
    m_hdcpChoice = new QButtonGroup(this);
    const QStringList kinds = {QStringLiteral("Registered"), QStringLiteral("Tournament"), QStringLiteral("League")};
    for (int kind = 0; kind < 3; ++kind) {
        auto* choice = new QRadioButton(kinds[kind], HdcpBox);
        choice->setObjectName(QStringLiteral("HdcpIndex%1").arg(kind));
        // Registered sits at (8, 22) and Tournament at (110, 22) on the first row. League sits at
        // (8, 46), under Registered.
        choice->setGeometry(kind == 1 ? 110 : 8, kind == 2 ? 46 : 22, 100, 22);
        choice->setFont(arial(12));
        m_hdcpChoice->addButton(choice, kind);
        hdcpIndex[kind] = choice;
    }
    auto* allowance = makeGroup(HdcpPanel, QStringLiteral("HdcpPctGroup"), QStringLiteral("HDCP%"),
                                QRect(4, 78, 214, 96), arial(13, true));
    makeLabel(allowance, {}, QStringLiteral("Men"), QRect(10, 26, 60, 24), arial(12));
    CapCombo = makeDropDown(allowance, QStringLiteral("CapCombo"), QRect(76, 26, 90, 24), arial(12), kAllowances);
    makeLabel(allowance, {}, QStringLiteral("Women"), QRect(10, 60, 60, 24), arial(12));
    CapWCombo = makeDropDown(allowance, QStringLiteral("CapWCombo"), QRect(76, 60, 90, 24), arial(12), kAllowances);

    PostPanel = new QWidget(this);
    PostPanel->setObjectName(QStringLiteral("PostPanel"));
    // The posting panel starts at 428, which is the handicap panel's end (244 + 180 = 424) plus a
    // 4-pixel gap.
    PostPanel->setGeometry(10, 428, 222, 32);
    paintPanel(PostPanel);
    makeLabel(PostPanel, {}, QStringLiteral("Post for Hdcps"), QRect(8, 4, 120, 24), arial(13, true));
    // The box has no caption of its own; the "Post for Hdcps" label to its left names it.
    CBPost = makeCheckBox(PostPanel, QStringLiteral("CBPost"), {}, QRect(132, 6, 22, 20));

    // The note starts at 466 and is 62 high, so it ends at 528. It holds two lines in red.
    memoinfo = makeNote(this, QStringLiteral("memoinfo"),
                        {QStringLiteral("# of rounds disabled if "), QStringLiteral("Players already added.")},
                        QRect(10, 466, 222, 62), arial(12, true));
    setEditTextColour(memoinfo, Qt::red);
    // Giving the note's base the window colour makes its text area blend into the form background.
    setPaletteColour(memoinfo, QPalette::Base, windowColour());
}

void TEventFrm::buildCommands()
{
    // The buttons are 34 high, so starting at 620 they end at 654, inside the 660 design height.
    const int y = 620;
    BitBtn1 = command(this, QStringLiteral("BitBtn1"), QStringLiteral("Back"), {}, QRect(10, y, 150, 34), arial(14));
    PlayBut = command(this, QStringLiteral("PlayBut"), QStringLiteral("Players"), QStringLiteral("Enter players and hdcps"),
                      QRect(250, y, 140, 34), arial(14));
    TeeBut = command(this, QStringLiteral("TeeBut"), QStringLiteral("Tee Box"),
                     QStringLiteral("Tee times, scorecards, cart signs etc"), QRect(400, y, 140, 34), arial(14));
    ScrBut = command(this, QStringLiteral("ScrBut"), QStringLiteral("Score"), QStringLiteral("Enter scores"),
                     QRect(550, y, 140, 34), arial(14));
    ResBut = command(this, QStringLiteral("ResBut"), QStringLiteral("Results"), QStringLiteral("View Results"),
                     QRect(700, y, 140, 34), arial(14));
    UtilBut = command(this, QStringLiteral("UtilBut"), QStringLiteral("Utilities"), {}, QRect(862, y, 150, 34),
                      arial(14));
    buildMenus();
}

void TEventFrm::buildMenus()
{
    teepop = new QMenu(this);
    teepop->setObjectName(QStringLiteral("teepop"));
    Scrpop = new QMenu(this);
    Scrpop->setObjectName(QStringLiteral("Scrpop"));
    // Rounds 1 to 6 each get a Tee Box action and a Score action with the same caption. Their
    // object names are 1-based: ttbut_r1..ttbut_r6 and scrbut_r1..scrbut_r6.
    for (int round = 0; round < 6; ++round) {
        const QString caption = QStringLiteral("Round %1").arg(round + 1);
        teeRound[round] = teepop->addAction(caption);
        teeRound[round]->setObjectName(QStringLiteral("ttbut_r%1").arg(round + 1));
        scoreRound[round] = Scrpop->addAction(caption);
        scoreRound[round]->setObjectName(QStringLiteral("scrbut_r%1").arg(round + 1));
    }

    utilpop = new QMenu(this);
    utilpop->setObjectName(QStringLiteral("utilpop"));
    signageMenu = utilpop->addMenu(QStringLiteral("Signage"));
    signageMenu->setObjectName(QStringLiteral("Signage1"));
    const QStringList signs = {QStringLiteral("Sign Up Sheet"), QStringLiteral("Closest to Pin"),
                               QStringLiteral("Longest Drive")};
    for (int sign = 0; sign < 3; ++sign)
        signage[sign] = signageMenu->addAction(signs[sign]);
    DeleteTournament1 = utilpop->addAction(QStringLiteral("Delete Tournament"));
    DeleteTournament1->setObjectName(QStringLiteral("DeleteTournament1"));
    deleteSecondaryMenu = utilpop->addMenu(QStringLiteral("Delete Secondary Events"));
    deleteSecondaryMenu->setObjectName(QStringLiteral("DeleteSecondaryEvents1"));
    // Slot 0 holds "All", and slots 1 to 8 hold "Event 1" to "Event 8", so the slot index equals
    // the event number.
    deleteSecondary[0] = deleteSecondaryMenu->addAction(QStringLiteral("All"));
    for (int game = 1; game <= 8; ++game)
        deleteSecondary[game] = deleteSecondaryMenu->addAction(QStringLiteral("Event %1").arg(game));
    // The object names follow index + 1, so "All" is DelAll1 and "Event 8" is DelAll9. Every
    // delete action starts disabled.
    for (int item = 0; item < int(deleteSecondary.size()); ++item) {
        deleteSecondary[item]->setObjectName(QStringLiteral("DelAll%1").arg(item + 1));
        deleteSecondary[item]->setEnabled(false);
    }
}

} // namespace pinvale
