/*
 * Builds and drives the four print tabs (score cards, cart signs, tee roster, scoreboard with
 * banner) and the match-play panel on the setup page, then turns their widgets into print
 * requests. Each page has a radio group of ranges; picking one calls rangeChosen, which enables
 * that page's Preview/Print. optionsFor and requestFor then read every box into a SnapshotRequest
 * that preview and previewRoster turn into a snapshot and hand to PrintDispatch. m_loading is
 * raised while code sets widgets itself, so the handlers that rebuild pairings or re-apply ranges
 * ignore those changes. m_settings is loaded once, edited in place by the board controls, and
 * written back by storeSettings.
 */
#include "teesheet/print/TeeSheetPrintPages.h"

#include "core/report/PdfSaving.h"
#include "core/report/ReportPreview.h"
#include "core/report/ReportPrinting.h"
#include "core/report/ReportServices.h"
#include "core/shell/ScreenContext.h"
#include "core/util/DesignFonts.h"
#include "teesheet/cards/CardRules.h"
#include "teesheet/cards/TSCBackFrm.h"
#include "core/util/FontStyleCode.h"
#include "core/util/MailSettings.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/WidgetPrompts.h"
#include "core/util/WindowsColour.h"
#include "teesheet/JpgRosterHandOver.h"
#include "teesheet/TeeSheetSession.h"
#include "teesheet/print/CardOptions.h"
#include "teesheet/print/MatchPlayRules.h"
#include "teesheet/print/PrintDispatch.h"
#include "teesheet/print/PrintRequest.h"
#include "teesheet/print/RosterChoices.h"
#include "teesheet/signs/RosterEntries.h"
#include "teesheet/signs/RosterMail.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace pinvale::teesheet {

namespace {

// Captions for range ids 1 to 4; the roster adds " by hole/time" to each.
const char* const kGroupNames[] = {"Group One", "Group Two", "Group Three", "Group Four"};
// Range ids on the card, sign and board groups run ALL 0, groups 1–4, individual 5 and on-down 6.
// On the roster group, id 5 is "All by name", which is why kAllByName equals kIndividual.
constexpr int kIndividual = 5, kOnDown = 6, kAllByName = 5;

report::PreviewOptions previewOptions(const QString& word)
{
    report::PreviewOptions options;
    options.reportWord = word;
    return options;
}

void showColour(QPushButton* box, int colour)
{
    box->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                           .arg(fromWindowsColour(colour).name()));
}

// The cards-per spin exists only after buildMatchPanel, so a missing spin counts as one card.
int spinValue(const QSpinBox* spin)
{
    return spin ? spin->value() : 1;
}

} // namespace

// m_settings is loaded in the initialiser list because the page builders read it. buildRanges
// looks each page up in m_pages, so every page must already be a tab there. The match panel is
// built separately by buildMatchPanel; until then its boxes are null, and refreshMatchControls,
// refreshCardControls and optionsFor check for that.
TeeSheetPrintPages::TeeSheetPrintPages(ScreenContext& context, TeeSheetSession& session, QTabWidget* pages,
                                       Host host, QObject* parent)
    : QObject(parent), m_context(context), m_session(session), m_pages(pages), m_host(std::move(host)),
      m_settings(loadPrintSettings(context.settings()))
{
    buildCardsPage(pages->widget(CardsPage));
    buildSignsPage(pages->widget(SignsPage));
    buildRosterPage(pages->widget(RosterPage));
    buildBoardPage(pages->widget(BoardPage));
    for (int page : {CardsPage, SignsPage, RosterPage, BoardPage})
        pages->setTabEnabled(page, true);
}

QButtonGroup* TeeSheetPrintPages::buildRanges(QWidget* page, const QString& prefix, bool roster)
{
    auto* group = new QButtonGroup(page);
    // Captions are built in id order: ALL or "All by hole/time", the four groups, and then either
    // "All by name" (roster) or the two individual choices. That gives six roster buttons and
    // seven elsewhere.
    QStringList captions{roster ? QStringLiteral("All by hole/time") : QStringLiteral("ALL")};
    for (const char* name : kGroupNames)
        captions << (roster ? QString::fromLatin1(name) + QStringLiteral(" by hole/time") : QString::fromLatin1(name));
    if (roster)
        captions << QStringLiteral("All by name");
    else
        captions << QStringLiteral("Individual player") << QStringLiteral("Individual player on down");
    for (int k = 0; k < captions.size(); ++k) {
        auto* radio = new QRadioButton(captions[k], page);
        radio->setObjectName(QStringLiteral("%1Range%2").arg(prefix).arg(k));
        radio->setGeometry(8, 8 + k * 26, 300, 24);
        // Each button's id is its caption index, and choiceOf and the
        // kIndividual/kOnDown/kAllByName constants rely on that. Buttons stack 26 px apart, so id
        // 6 sits at y 164, just above the count row at 196.
        group->addButton(radio, k);
    }
    // The tab index is fixed when the page is built, so the handler keeps reporting this page even
    // if tabs are reordered later.
    const int tab = m_pages->indexOf(page);
    connect(group, &QButtonGroup::idClicked, this, [this, tab] { rangeChosen(tab); });
    return group;
}

QSpinBox* TeeSheetPrintPages::buildCopies(QWidget* page, const QString& name, CopiesSpin spin, const QPoint& at)
{
    makeLabel(page, {}, QStringLiteral("Copies"), {at.x(), at.y(), 54, 24});
    QSpinBox* copies = makeSpinBox(page, name, 1, copiesMaximum(spin), 1, {at.x() + 56, at.y(), 50, 24});
    // "previous" holds the last accepted count so stepCopies can see which way the spin moved.
    copies->setProperty("previous", 1);
    connect(copies, &QSpinBox::valueChanged, this, [copies, spin](int value) {
        const int shown = stepCopies(spin, copies->property("previous").toInt(), value);
        copies->setProperty("previous", shown);
        // Writing a corrected value re-enters this slot with that value as the new "previous",
        // where it is expected to stand.
        if (shown != value)
            copies->setValue(shown);
    });
    return copies;
}

QSpinBox* TeeSheetPrintPages::buildCount(QWidget* page, const QString& prefix, const QString& word,
                                         QButtonGroup* ranges)
{
    makeLabel(page, {}, QStringLiteral("for"), {24, 196, 30, 24});
    QSpinBox* count = makeSpinBox(page, prefix + QStringLiteral("Count"), 1, 99, 1, {56, 196, 50, 24});
    makeLabel(page, {}, word, {110, 196, 50, 24});
    const int tab = m_pages->indexOf(page);
    // A changed count applies the individual range again.
    connect(count, &QSpinBox::valueChanged, this, [this, ranges, tab] {
        // Only the individual range depends on the count, and changes made while loading are
        // ignored.
        if (!m_loading && ranges->checkedId() == kIndividual)
            rangeChosen(tab);
    });
    return count;
}

void TeeSheetPrintPages::buildCardsPage(QWidget* page)
{
    m_cardRanges = buildRanges(page, QStringLiteral("Card"), false);
    m_cardCount = buildCount(page, QStringLiteral("Card"), QStringLiteral("Cards"), m_cardRanges);
    m_cardCopies = buildCopies(page, QStringLiteral("CardCopies"), CopiesSpin::Cards, {180, 196});

    makeLabel(page, {}, QStringLiteral("Score Card Type"), {310, 8, 200, 22}, arial(12, true));
    m_cardType = new QComboBox(page);
    m_cardType->setObjectName(QStringLiteral("CardTypeBox"));
    m_cardType->setGeometry(310, 32, 190, 24);
    const TeeSheetShape& shape = m_session.shape();
    m_cardType->addItems(cardTypeChoices(shape.playersPerTeam, shape.roundRobin));
    // The stored card type is mapped through cardTypeFrom to an index valid for this team size and
    // round-robin setting. The handler uses activated, so only the operator's picks refresh the
    // controls, not setCurrentIndex.
    m_cardType->setCurrentIndex(int(cardTypeFrom(m_settings.cardType, shape.playersPerTeam, shape.roundRobin)));
    connect(m_cardType, &QComboBox::activated, this, [this] { refreshCardControls(); });
    auto* stock = makeButton(page, QStringLiteral("CardStockBtn"), QStringLiteral("?"), {504, 32, 28, 24});
    connect(stock, &QPushButton::clicked, this, [this] { m_context.inform(cardStockText()); });
    m_duplex = makeCheckBox(page, QStringLiteral("DuplexCB"), QStringLiteral("Duplex printing"), {310, 60, 150, 22});
    m_backSide = makeCheckBox(page, QStringLiteral("BackSideCB"), QStringLiteral("Back Side"), {310, 84, 110, 22});
    m_design = makeButton(page, QStringLiteral("DesignBtn"), QStringLiteral("Design"), {430, 84, 80, 24});
    connect(m_design, &QPushButton::clicked, this, [this] { designCardBack(); });
    m_adjustMargins =
        makeCheckBox(page, QStringLiteral("AdjustMarginsCB"), QStringLiteral("Adjust margins"), {310, 108, 150, 22});
    // Duplex, back side and margins limit each other, so any toggle recomputes the whole set in
    // refreshCardControls.
    for (QCheckBox* box : {m_duplex, m_backSide, m_adjustMargins})
        connect(box, &QCheckBox::toggled, this, [this] { refreshCardControls(); });

    m_cardScoringCode = makeCheckBox(page, QStringLiteral("CardScoringCodeCB"), QStringLiteral("Scoring code"),
                                     {310, 212, 200, 20});

    m_marginPanel = new QWidget(page);
    m_marginPanel->setObjectName(QStringLiteral("MarginPanel"));
    m_marginPanel->setGeometry(310, 132, 226, 80);
    makeLabel(m_marginPanel, {}, QStringLiteral("Left Margin(25) "), {0, 0, 150, 24});
    m_leftMargin = makeSpinBox(m_marginPanel, QStringLiteral("LeftMargin"), 10, 70, 1, {160, 0, 60, 24});
    makeLabel(m_marginPanel, {}, QStringLiteral("Top Margin(50)"), {0, 26, 150, 24});
    m_topMargin = makeSpinBox(m_marginPanel, QStringLiteral("TopMargin"), 30, 90, 1, {160, 26, 60, 24});
    makeLabel(m_marginPanel, {}, QStringLiteral("Player Row height"), {0, 52, 150, 24});
    m_rowHeight = makeSpinBox(m_marginPanel, QStringLiteral("RowHeight"), 40, 56, 1, {160, 52, 60, 24});
    m_leftMargin->setValue(m_settings.leftMargin);
    m_topMargin->setValue(m_settings.topMargin);
    m_rowHeight->setValue(m_settings.rowHeight);

    const char* const options[] = {"Individual Strokes", "Round number", "Start time", "Start hole",
                                   "Finish time",        "Team handicap", "Team number", "Tee Box Colors"};
    std::array<QCheckBox**, 8> boxes{&m_strokes,    &m_roundNumber,  &m_startTime,  &m_startHole,
                                     &m_finishTime, &m_teamHandicap, &m_teamNumber, &m_teeColors};
    // The eight option boxes fill two columns of four. Index k lands at x 8 + (k % 2)·170 and y
    // 232 + (k / 2)·24, so k = 5 (Team handicap) sits at (178, 280).
    for (std::size_t k = 0; k < boxes.size(); ++k)
        *boxes[k] = makeCheckBox(page, QStringLiteral("CardOption%1").arg(k), QString::fromLatin1(options[k]),
                                 {8 + int(k % 2) * 170, 232 + int(k / 2) * 24, 165, 22});
    // Ticked as the tab starts over the first round shown (showCardStart).

    m_textPanel = new QWidget(page);
    m_textPanel->setObjectName(QStringLiteral("CustomTextPanel"));
    m_textPanel->setGeometry(8, 334, 528, 84);
    makeLabel(m_textPanel, {}, QStringLiteral("Custom Text (displays at bottom of score card)"), {0, 0, 400, 22});
    m_text1 = makeEdit(m_textPanel, QStringLiteral("CustomText1"), kCustomTextLength, {0, 24, 520, 24});
    m_text2 = makeEdit(m_textPanel, QStringLiteral("CustomText2"), kCustomTextLength, {0, 52, 520, 24});
    m_text1->setText(m_settings.customText1);
    m_text2->setText(m_settings.customText2);

    m_cardPrint = makeButton(page, QStringLiteral("CardPrintBtn"), QStringLiteral("Preview/Print"), {8, 430, 140, 32});
    connect(m_cardPrint, &QPushButton::clicked, this, [this] { preview(CardsPage); });
    // Runs before the match panel exists, so the cards-per spin is skipped here.
    refreshCardControls();
}

void TeeSheetPrintPages::buildSignsPage(QWidget* page)
{
    m_signRanges = buildRanges(page, QStringLiteral("Sign"), false);
    m_signCount = buildCount(page, QStringLiteral("Sign"), QStringLiteral("Signs"), m_signRanges);
    m_signCopies = buildCopies(page, QStringLiteral("SignCopies"), CopiesSpin::Signs, {180, 196});
    m_perSignPanel = new QWidget(page);
    m_perSignPanel->setObjectName(QStringLiteral("PerSignPanel"));
    m_perSignPanel->setGeometry(310, 8, 220, 110);
    makeLabel(m_perSignPanel, {}, QStringLiteral("Players Per Sign"), {0, 0, 200, 22}, arial(12, true));
    m_perSign = new QButtonGroup(m_perSignPanel);
    // Three radios with ids 0–2 and no captions yet; groupSizeChanged labels them and hides any
    // unused one.
    for (int k = 0; k < 3; ++k) {
        auto* radio = new QRadioButton(m_perSignPanel);
        radio->setObjectName(QStringLiteral("PerSign%1").arg(k));
        radio->setGeometry(8, 24 + k * 26, 120, 24);
        m_perSign->addButton(radio, k);
    }
    m_displayTimeHole = makeCheckBox(page, QStringLiteral("DisplayTimeHoleCB"),
                                     QStringLiteral("Display with tee time and/or hole assignment"), {8, 232, 400, 22});
    // Time and hole display starts ticked on every new page set, and no stored setting restores
    // it.
    m_displayTimeHole->setChecked(true);
    m_signScoringCode = makeCheckBox(page, QStringLiteral("SignScoringCodeCB"), QStringLiteral("Scoring code"),
                                     {8, 256, 400, 22});
    m_signPrint = makeButton(page, QStringLiteral("SignPrintBtn"), QStringLiteral("Preview/Print"), {8, 430, 140, 32});
    connect(m_signPrint, &QPushButton::clicked, this, [this] { preview(SignsPage); });
}

void TeeSheetPrintPages::buildRosterPage(QWidget* page)
{
    m_rosterRanges = buildRanges(page, QStringLiteral("Roster"), true);
    m_rosterCopies = buildCopies(page, QStringLiteral("RosterCopies"), CopiesSpin::Roster, {8, 196});
    m_smallFont = makeCheckBox(page, QStringLiteral("SmallFontCB"), QStringLiteral("Small Font Columns"),
                               {310, 8, 220, 22});
    m_xsomePerRow = makeCheckBox(page, QStringLiteral("XsomeRowCB"), QStringLiteral("Xsome per Row report"),
                                 {310, 32, 220, 22});
    // Small font and per-row are exclusive: ticking one unticks the other before
    // refreshRosterControls runs. This matches the order that rosterControls expects.
    connect(m_smallFont, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_xsomePerRow->setChecked(false);
        refreshRosterControls();
    });
    connect(m_xsomePerRow, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_smallFont->setChecked(false);
        refreshRosterControls();
    });
    m_roundNames = makeCheckBox(page, QStringLiteral("RoundNamesCB"), QStringLiteral("Custom Round Names"),
                                {310, 56, 220, 22});
    connect(m_roundNames, &QCheckBox::toggled, this, [this] { refreshRosterControls(); });
    m_partners = makeCheckBox(page, QStringLiteral("PartnersCB"), QStringLiteral("Show Twos-some Partners"),
                              {310, 80, 220, 22});
    // The master box ticks or unticks all six per-round partner boxes at once; each can still be
    // changed alone afterwards.
    connect(m_partners, &QCheckBox::toggled, this, [this](bool on) {
        for (QCheckBox* box : m_partnerBoxes)
            box->setChecked(on);
    });
    m_partnerPanel = new QWidget(page);
    m_partnerPanel->setObjectName(QStringLiteral("PartnerPanel"));
    m_partnerPanel->setGeometry(310, 104, 226, 50);
    for (int r = 0; r < 6; ++r)
        m_partnerBoxes[std::size_t(r)] = makeCheckBox(m_partnerPanel, QStringLiteral("Partners%1").arg(r + 1),
                                                      QString::number(r + 1), {(r % 3) * 70, (r / 3) * 24, 66, 22});

    m_roundNamePanel = new QWidget(page);
    m_roundNamePanel->setObjectName(QStringLiteral("RoundNamePanel"));
    m_roundNamePanel->setGeometry(8, 236, 300, 170);
    const std::array<QString, 6> names = readRoundNames(m_context.dm());
    for (int r = 0; r < 6; ++r) {
        makeLabel(m_roundNamePanel, {}, QStringLiteral("Round %1").arg(r + 1), {0, r * 27, 70, 24});
        QLineEdit* edit = makeEdit(m_roundNamePanel, QStringLiteral("RoundName%1").arg(r + 1), kRoundNameLength,
                                   {72, r * 27, 220, 24});
        edit->setText(names[std::size_t(r)]);
        // textEdited fires only on typing, so setText above saves nothing. Each keystroke saves
        // that round's name at once, and a failed save is reported but the edit stays on screen.
        connect(edit, &QLineEdit::textEdited, this, [this, r](const QString& text) {
            QString error;
            if (!saveRoundName(m_context.dm(), r + 1, text, &error))
                m_context.showError(QStringLiteral("The name of round %1 could not be saved:\n%2").arg(r + 1).arg(error));
        });
        m_roundNameEdits[std::size_t(r)] = edit;
    }
    makeLabel(page, {}, QStringLiteral("Flight"), {310, 160, 60, 24});
    m_flight = new QComboBox(page);
    m_flight->setObjectName(QStringLiteral("RosterFlight"));
    m_flight->setGeometry(372, 160, 160, 24);
    m_flight->addItems(
        titleFlightChoices(m_session.shape().eventName, m_session.shape().flightNames, m_session.shape().flights));
    m_rosterPrint =
        makeButton(page, QStringLiteral("RosterPrintBtn"), QStringLiteral("Preview/Print"), {8, 430, 140, 32});
    connect(m_rosterPrint, &QPushButton::clicked, this, [this] { preview(RosterPage); });
    m_jpg = makeButton(page, QStringLiteral("JpgBtn"), QStringLiteral("JPG Report"), {160, 430, 120, 32});
    connect(m_jpg, &QPushButton::clicked, this, [this] {
        const JpgRosterOpener* open = jpgRosterOpener();
        CurrentTournament* tournament = m_context.currentTournament();
        // Without a JPG opener or an open tournament the button does nothing and shows no message;
        // refreshRosterControls also keeps it disabled when no opener exists.
        if (!open || !tournament)
            return;
        QString error;
        const auto snapshot = buildPrintSnapshot(m_context.dm(), m_session, tournament->fields(), m_context.settings(),
                                                 requestFor(RosterPage), &error);
        if (!snapshot) {
            m_context.showError(QStringLiteral("The tee roster could not be prepared:\n") + error);
            return;
        }
        // The picture list comes from the same roster snapshot a print would use, so the JPG
        // follows the ranges and options now chosen.
        JpgRosterHandOver roster = jpgRosterHandOver(m_session.tree(), m_session.round(), m_session.setup().shotgun,
                                                     m_session.shape().key);
        roster.pList = rosterPictureNodes(m_session.tree(), *snapshot);
        (*open)(m_context, roster);
    });
}

void TeeSheetPrintPages::buildBoardPage(QWidget* page)
{
    m_boardRanges = buildRanges(page, QStringLiteral("Board"), false);
    m_boardCount = buildCount(page, QStringLiteral("Board"), QStringLiteral("teams"), m_boardRanges);
    m_boardCopies = buildCopies(page, QStringLiteral("BoardCopies"), CopiesSpin::Board, {180, 196});
    m_showHandicaps =
        makeCheckBox(page, QStringLiteral("ShowHandicapsCB"), QStringLiteral("Show Handicaps"), {310, 8, 200, 22});
    m_highBox = makeCheckBox(page, QStringLiteral("HighBoxCB"), QStringLiteral("High Box Height"), {8, 232, 200, 22});

    // Board sizes and papers are stored per team size, so the index is players per team clamped to
    // 1–5, minus one: 4 players give index 3, and 7 give index 4.
    const int ppt = std::clamp(m_session.shape().playersPerTeam, 1, 5) - 1;
    m_settings.board.size = m_settings.boardSizes[std::size_t(ppt)];
    auto* font = makeButton(page, QStringLiteral("BoardFontBtn"), QStringLiteral("Font"), {310, 32, 60, 24});
    m_boardFontLabel = makeLabel(page, QStringLiteral("BoardFontLabel"), {}, {374, 32, 162, 24});
    connect(font, &QPushButton::clicked, this, [this] { chooseFont(false); });
    const char* const colourCaptions[] = {"Grid", "Font", "Second"};
    std::array<QPushButton**, 3> colours{&m_gridColour, &m_fontColour, &m_secondColour};
    // Pointers into m_settings, which lives as long as this object and so outlives the buttons'
    // handlers.
    std::array<int*, 3> values{&m_settings.gridColour, &m_settings.board.colour, &m_settings.secondColour};
    for (std::size_t k = 0; k < 3; ++k) {
        makeLabel(page, {}, QString::fromLatin1(colourCaptions[k]), {310 + int(k) * 76, 60, 44, 22});
        QPushButton* box = makeButton(page, QStringLiteral("Colour%1").arg(k), {}, {354 + int(k) * 76, 60, 26, 22});
        box->setToolTip(QStringLiteral("Click to change color"));
        showColour(box, *values[k]);
        *colours[k] = box;
        int* value = values[k];
        connect(box, &QPushButton::clicked, this, [this, box, value, k] {
            chooseColour(box, *value);
            // Choosing the board font colour also sets the second colour and repaints its box;
            // choosing the second colour does not touch the font colour.
            if (k == 1) { // the board font colour is the second colour too
                m_settings.secondColour = *value;
                showColour(m_secondColour, *value);
            }
        });
    }
    makeLabel(page, {}, QStringLiteral("Paper Size / Orientation"), {310, 88, 220, 22});
    m_paper = new QComboBox(page);
    m_paper->setObjectName(QStringLiteral("PaperBox"));
    m_paper->setGeometry(310, 110, 180, 24);
    m_paper->addItems(paperChoices());
    m_paper->setCurrentIndex(m_settings.paper[std::size_t(ppt)]);
    // The chosen paper is stored for this team size only, then the box-count range and caption are
    // recomputed.
    connect(m_paper, &QComboBox::activated, this, [this, ppt](int choice) {
        m_settings.paper[std::size_t(ppt)] = choice;
        refreshBoardControls();
    });
    makeLabel(page, {}, QStringLiteral("Box Count"), {310, 140, 80, 24});
    m_boxCount = makeSpinBox(page, QStringLiteral("BoxCount"), 1, 12, 1, {392, 140, 50, 24});
    m_boxCaption = makeLabel(page, QStringLiteral("BoxCountRange"), {}, {446, 140, 80, 24});
    makeLabel(page, {}, QStringLiteral("Grid Width"), {310, 168, 80, 24});
    m_gridWidth = makeSpinBox(page, QStringLiteral("GridWidth"), 1, 4, 1, {392, 168, 50, 24});
    m_gridWidth->setValue(m_settings.gridWidth);
    makeLabel(page, {}, QStringLiteral("Letters"), {310, 196, 80, 24});
    m_letters = new QComboBox(page);
    m_letters->setObjectName(QStringLiteral("LettersBox"));
    m_letters->setGeometry(392, 196, 140, 24);
    m_letters->addItems(letterChoices());
    makeLabel(page, {}, QStringLiteral("Title/Flight"), {310, 224, 80, 24});
    m_titleFlight = new QComboBox(page);
    m_titleFlight->setObjectName(QStringLiteral("TitleFlightBox"));
    m_titleFlight->setGeometry(392, 224, 140, 24);
    const TeeSheetShape& shape = m_session.shape();
    m_titleFlight->addItems(titleFlightChoices(shape.eventName, shape.flightNames, shape.flights));
    m_boardPrint = makeButton(page, QStringLiteral("BoardPrintBtn"), QStringLiteral("Preview/Print"), {8, 430, 140, 32});
    connect(m_boardPrint, &QPushButton::clicked, this, [this] { preview(BoardPage); });

    auto* banner = makeGroup(page, QStringLiteral("BannerBox"), QStringLiteral("Banner"), {8, 260, 528, 160});
    m_bannerText = makeEdit(banner, QStringLiteral("BannerText"), 60, {8, 24, 510, 24});
    m_bannerText->setText(shape.eventName);
    auto* bannerFont = makeButton(banner, QStringLiteral("BannerFontBtn"), QStringLiteral("Font"), {8, 56, 60, 24});
    m_bannerFontLabel = makeLabel(banner, QStringLiteral("BannerFontLabel"), {}, {72, 56, 260, 24});
    connect(bannerFont, &QPushButton::clicked, this, [this] { chooseFont(true); });
    makeLabel(banner, {}, QStringLiteral("Color"), {340, 56, 44, 22});
    m_bannerColour = makeButton(banner, QStringLiteral("BannerColour"), {}, {386, 56, 26, 22});
    m_bannerColour->setToolTip(QStringLiteral("Click to change color"));
    showColour(m_bannerColour, m_settings.banner.colour);
    connect(m_bannerColour, &QPushButton::clicked, this,
            [this] { chooseColour(m_bannerColour, m_settings.banner.colour); });
    makeLabel(banner, {}, QStringLiteral("Height (inches)"), {8, 88, 120, 24});
    m_bannerHeight = makeSpinBox(banner, QStringLiteral("BannerHeight"), 2, 5, 1, {130, 88, 50, 24});
    m_bannerHeight->setValue(m_settings.bannerHeight);
    m_bannerPrint =
        makeButton(banner, QStringLiteral("BannerPrintBtn"), QStringLiteral("Preview/Print"), {8, 120, 140, 30});
    connect(m_bannerPrint, &QPushButton::clicked, this, [this] { preview(BoardPage, true); });
    // The stored count is set while the spin still allows 1–12; refreshBoardControls then applies
    // the paper's maximum, which clamps a larger value.
    m_boxCount->setValue(m_settings.boxCount);
    refreshBoardControls();
}

void TeeSheetPrintPages::buildMatchPanel(QWidget* setupPage, const QRect& at)
{
    auto* panel = new QWidget(setupPage);
    panel->setObjectName(QStringLiteral("MatchPanel"));
    panel->setGeometry(at);
    m_matchBox = makeCheckBox(panel, QStringLiteral("MatchChkBox"), QStringLiteral("Match Play or Mixed Team Pairings"),
                              {0, 0, 290, 22});
    // A round robin's matches come from its schedule, so it offers no match-play grouping of its own.
    m_matchBox->setVisible(m_session.shape().playersPerTeam >= 2 && !m_session.shape().roundRobin);
    // A failed rebuild is reported but the rest still runs, so the panel follows whatever state
    // the session ended in.
    connect(m_matchBox, &QCheckBox::toggled, this, [this](bool on) {
        if (m_loading)
            return;
        QString error;
        if (!m_session.setMatchBox(on, &error))
            m_context.showError(QStringLiteral("The pairings could not be rebuilt:\n") + error);
        const bool nineOrRR = m_session.ninehole() > 0 || m_session.shape().roundRobin;
        // Unticking match play passes the stroke boxes through strokeOptionsUnticked, which may
        // clear the off-card and low-position marks.
        if (!on) {
            const StrokeOptions o = strokeOptionsUnticked(
                {m_strokeOffCard->isChecked(), m_strokeOffPositions->isChecked(), m_halfStrokes->isChecked(), false},
                nineOrRR);
            m_strokeOffCard->setChecked(o.offCardLow);
            m_strokeOffPositions->setChecked(o.offLowPositions);
        }
        refreshMatchControls();
        // The match box changes the default copy counts and the per-sign choices, so
        // groupSizeChanged resets them.
        groupSizeChanged();
        if (m_host.treeChanged)
            m_host.treeChanged();
    });
    m_cardsPerPanel = new QWidget(panel);
    m_cardsPerPanel->setObjectName(QStringLiteral("CardsPerPanel"));
    m_cardsPerPanel->setGeometry(296, 0, 230, 24);
    m_cardsPerLabel = makeLabel(m_cardsPerPanel, QStringLiteral("CardsPerLabel"), {}, {0, 0, 140, 22});
    m_cardsPer = makeSpinBox(m_cardsPerPanel, QStringLiteral("perspin"), 1, 4, 1, {144, 0, 50, 22});
    connect(m_cardsPer, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_loading)
            return;
        QString error;
        if (!m_session.setCardsPer(value, &error))
            m_context.showError(QStringLiteral("The pairings could not be rebuilt:\n") + error);
        // The session may keep another count than the one typed. The spin is then reset under
        // m_loading so this slot does not run setCardsPer again.
        if (m_session.cardsPer() != value) { // a step the spin skips
            m_loading = true;
            m_cardsPer->setValue(m_session.cardsPer());
            m_loading = false;
        }
        // Cards-per changes which card reports exist, so a chosen card range is re-checked; with
        // no range chosen the print button stays as it is.
        if (m_cardRanges->checkedId() >= 0)
            rangeChosen(CardsPage);
        if (m_host.treeChanged)
            m_host.treeChanged();
    });
    m_strokePanel = new QWidget(panel);
    m_strokePanel->setObjectName(QStringLiteral("StrokePanel"));
    m_strokePanel->setGeometry(0, 26, 530, 48);
    makeLabel(m_strokePanel, {}, QStringLiteral("Match Play Strokes Marked"), {0, 0, 200, 22}, arial(12, true));
    m_strokeOffCard = makeCheckBox(m_strokePanel, QStringLiteral("StrokeBox"), QStringLiteral("Off card low hdcp"),
                                   {0, 24, 160, 22});
    m_strokeOffPositions = makeCheckBox(m_strokePanel, QStringLiteral("StrokeABBox"),
                                        strokePositionsCaption(m_session.shape().playersPerTeam), {164, 24, 200, 22});
    m_halfStrokes = makeCheckBox(m_strokePanel, QStringLiteral("cbHalfStrokes"),
                                 QStringLiteral("Nine hole half strokes"), {368, 24, 160, 22});
    // Each stroke box runs its own rule over the current state of all three, plus whether half
    // strokes is enabled. The results are written under m_loading so the toggles this causes do
    // not apply the rules again.
    auto tick = [this](StrokeOptions (*rule)(StrokeOptions, bool, bool), bool on) {
        if (m_loading)
            return;
        const bool nineOrRR = m_session.ninehole() > 0 || m_session.shape().roundRobin;
        const StrokeOptions o = rule({m_strokeOffCard->isChecked(), m_strokeOffPositions->isChecked(),
                                      m_halfStrokes->isChecked(), m_halfStrokes->isEnabled()},
                                     on, nineOrRR);
        m_loading = true;
        m_strokeOffCard->setChecked(o.offCardLow);
        m_strokeOffPositions->setChecked(o.offLowPositions);
        m_halfStrokes->setChecked(o.halfStrokes);
        m_halfStrokes->setEnabled(o.halfStrokesEnabled);
        m_loading = false;
    };
    connect(m_strokeOffCard, &QCheckBox::toggled, this, [=](bool on) { tick(&tickOffCardLow, on); });
    connect(m_strokeOffPositions, &QCheckBox::toggled, this, [=](bool on) { tick(&tickOffLowPositions, on); });
    connect(m_halfStrokes, &QCheckBox::toggled, this, [=](bool on) { tick(&tickHalfStrokes, on); });
    refreshMatchControls();
}

void TeeSheetPrintPages::refreshMatchControls()
{
    if (!m_matchBox)
        return;
    const bool on = m_session.matchBox();
    const TeeSheetShape& shape = m_session.shape();
    const CardsPerSpin spin = cardsPerSpin(shape.playersPerTeam, on, m_session.setup().xsome);
    // The earlier m_loading value is saved and restored instead of cleared, so this also works
    // when called from inside another loading block.
    const bool previous = m_loading;
    m_loading = true;
    m_matchBox->setChecked(on);
    m_cardsPerPanel->setVisible(spin.panelShown);
    m_cardsPerLabel->setText(spin.label);
    m_cardsPer->setRange(spin.minimum, spin.maximum);
    // setRange comes before setValue so the session's count is not clamped by the old range.
    m_cardsPer->setValue(m_session.cardsPer());
    m_strokePanel->setVisible(on);
    const StrokeOptions o = strokeOptionsForRound({m_strokeOffCard->isChecked(), m_strokeOffPositions->isChecked(),
                                                   m_halfStrokes->isChecked(), false},
                                                  m_session.ninehole() > 0 || shape.roundRobin);
    m_halfStrokes->setChecked(o.halfStrokes);
    m_halfStrokes->setEnabled(o.halfStrokesEnabled);
    const MatchBoxControls controls = matchBoxControls(on);
    // Match play changes how the card count steps (through matchBoxControls). Team numbers are
    // offered only for team play, and ticked only while matchBoxControls allows them.
    m_cardCount->setMinimum(controls.cardCountMinimum);
    m_cardCount->setSingleStep(controls.cardCountStep);
    m_teamNumber->setEnabled(controls.teamNumberEnabled && shape.playersPerTeam > 1);
    if (!controls.teamNumberEnabled)
        m_teamNumber->setChecked(false);
    m_loading = previous;
}

void TeeSheetPrintPages::refreshCardControls()
{
    const CurrentTournament* tournament = m_context.currentTournament();
    const CardControls c = cardControls({.type = CardType(m_cardType->currentIndex()),
                                         .duplex = m_duplex->isChecked(),
                                         .backSide = m_backSide->isChecked(),
                                         .severalTees = tournament && tournament->fields().multipleCourses,
                                         .dispteecolor = m_settings.teeColors});
    const bool previous = m_loading;
    m_loading = true;
    m_design->setEnabled(c.designEnabled);
    m_duplex->setEnabled(c.duplexEnabled);
    m_duplex->setChecked(c.duplexTicked);
    m_backSide->setEnabled(c.backSideEnabled);
    m_backSide->setChecked(c.backSideTicked);
    m_adjustMargins->setEnabled(c.adjustMarginsEnabled);
    if (!c.adjustMarginsEnabled)
        m_adjustMargins->setChecked(false);
    // The margin fields show only while adjusting is ticked, and adjusting is unticked whenever
    // the card type cannot use it.
    m_marginPanel->setVisible(m_adjustMargins->isChecked());
    m_textPanel->setVisible(c.textLinesShown);
    m_teeColors->setEnabled(c.teeColorsEnabled);
    m_teeColors->setChecked(c.teeColorsTicked);
    if (m_matchBox) {
        // Some card types fix cards-per at 1; others show the session's count, which this method
        // does not change.
        m_cardsPer->setValue(c.cardsPerFixed ? 1 : m_session.cardsPer());
        m_cardsPer->setEnabled(!c.cardsPerFixed);
    }
    m_loading = previous;
}

void TeeSheetPrintPages::designCardBack()
{
    const CurrentTournament* tournament = m_context.currentTournament();
    const TeeSheetShape& shape = m_session.shape();
    CardBackStart start;
    // The back design is keyed by tournament and card type index, so each type keeps its own back.
    start.key = {shape.key, m_cardType->currentIndex()};
    start.title = tournament ? tournament->fields().LB_Event : QString();
    start.roundLabel = roundLabel(shape.roundRobin, m_session.rrRoundNo(), shape.leagueNight,
                                  m_session.leagueRound(), m_session.round());
    start.roundShown = m_roundNumber->isChecked();
    openCardBackEditor(m_context, start, m_pages->window());
}

void TeeSheetPrintPages::refreshRosterControls()
{
    const bool previous = m_loading;
    m_loading = true;
    // Range id 0 is "All by hole/time" and id 5 is "All by name"; with no range chosen (-1) both
    // are false.
    const RosterControls c = rosterControls({.allByHoleTime = m_rosterRanges->checkedId() == 0,
                                             .allByName = m_rosterRanges->checkedId() == kAllByName,
                                             .xsomePerRow = m_xsomePerRow->isChecked(),
                                             .smallFont = m_smallFont->isChecked(),
                                             .xsome = m_session.setup().xsome});
    m_xsomePerRow->setChecked(c.xsomePerRow);
    m_xsomePerRow->setEnabled(c.xsomePerRowEnabled);
    m_smallFont->setChecked(c.smallFont);
    // JPG needs both the roster rules and an installed opener.
    m_jpg->setEnabled(c.jpgEnabled && jpgRosterOpener());
    m_roundNames->setVisible(c.roundNamesShown);
    m_roundNamePanel->setVisible(c.roundNamesShown && m_roundNames->isChecked());
    // Only names for rounds that exist can be edited: a 3-round event enables Round 1 to Round 3.
    for (int r = 0; r < 6; ++r)
        m_roundNameEdits[std::size_t(r)]->setEnabled(r < m_session.shape().rounds);
    m_partners->setVisible(c.partnersShown);
    m_partnerPanel->setVisible(c.partnersShown);
    m_loading = previous;
}

void TeeSheetPrintPages::refreshBoardControls()
{
    // Same per-team-size index as buildBoardPage, so paper and font sizes match what was stored.
    const int ppt = std::clamp(m_session.shape().playersPerTeam, 1, 5) - 1;
    const int paper = m_settings.paper[std::size_t(ppt)];
    m_boxCount->setMaximum(boxCountMaximum(paper));
    m_boxCaption->setText(boxCountCaption(paper));
    m_boardFontLabel->setText(fontLabel(false, m_settings.board));
    m_bannerFontLabel->setText(fontLabel(true, m_settings.banner));
}

void TeeSheetPrintPages::refreshRangeChoices()
{
    const TeeTimeSetup& setup = m_session.setup();
    const int groups = startGroupsUsed(setup);
    const int selected = m_session.selected();
    const bool teams = m_session.shape().playersPerTeam > 1;
    // With no team selected (-1) the name is empty and the individual captions show only their
    // fixed words.
    QString name = selected >= 0 ? m_session.tree().teams()[std::size_t(selected)].record.name.trimmed() : QString();
    const struct
    {
        QButtonGroup* group;
        const char* word;
    } tabs[] = {{m_cardRanges, "Scorecard for "}, {m_signRanges, "Cart Sign for "}, {m_boardRanges, "Scoreboard for "}};
    for (const auto& tab : tabs) {
        // With team play and "Smith" selected, the card captions read "Scorecard for Smith team"
        // and "Scorecard for Smith team and below".
        tab.group->button(kIndividual)->setText(QString::fromLatin1(tab.word) + name
                                                + (teams ? QStringLiteral(" team") : QString()));
        tab.group->button(kOnDown)->setText(QString::fromLatin1(tab.word) + name
                                            + (teams ? QStringLiteral(" team and below") : QStringLiteral(" and below")));
    }
    // Group buttons show only when more than one start group is in use, and only up to that
    // number: 3 groups show ids 1–3, while 1 group shows none.
    for (QButtonGroup* group : {m_cardRanges, m_signRanges, m_boardRanges, m_rosterRanges})
        for (int g = 1; g <= 4; ++g)
            group->button(g)->setVisible(groups > 1 && g <= groups);
}

void TeeSheetPrintPages::pageOpened(int page)
{
    m_loading = true;
    for (QButtonGroup* group : {m_cardRanges, m_signRanges, m_boardRanges, m_rosterRanges}) {
        // An exclusive group will not let its checked button be unticked, so exclusivity is
        // dropped while clearing and then restored.
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons())
            button->setChecked(false);
        group->setExclusive(true);
    }
    m_backSide->setChecked(false);
    m_xsomePerRow->setEnabled(true);
    m_xsomePerRow->setChecked(false);
    m_smallFont->setEnabled(true);
    m_smallFont->setChecked(false);
    // Every print button starts disabled, including JPG; choosing a range is what enables them
    // again, through rangeChosen.
    for (QPushButton* button : {m_cardPrint, m_signPrint, m_rosterPrint, m_boardPrint, m_jpg})
        button->setEnabled(false);
    m_roundNamePanel->hide();
    m_partnerPanel->hide();
    m_roundNames->hide();
    m_partners->hide();
    // m_loading is cleared before the calls below on purpose, so their changes reach the normal
    // handlers.
    m_loading = false;
    refreshRangeChoices();
    if (page == BoardPage && m_host.showHdcps)
        m_showHandicaps->setChecked(m_host.showHdcps());
    // Opening cards or signs with match play on resets cards-per to 2. Because loading is off,
    // this goes through the spin's handler and setCardsPer.
    if ((page == CardsPage || page == SignsPage) && m_session.matchBox() && m_cardsPer->value() != 2)
        m_cardsPer->setValue(2);
    refreshCardControls();
}

void TeeSheetPrintPages::roundShown()
{
    refreshMatchControls();
    refreshRangeChoices();
    // The first round shown sets every starting box; later rounds refresh only round number and
    // team handicap.
    showCardStart(!m_cardsStarted);
    m_cardsStarted = true;
}

void TeeSheetPrintPages::showCardStart(bool whole)
{
    const CurrentTournament* tournament = m_context.currentTournament();
    const PrintOptions start = cardTabOptions(m_settings, m_session,
                                              {.type = CardType(m_cardType->currentIndex()),
                                               .duplex = m_duplex->isChecked(),
                                               .severalTees = tournament && tournament->fields().multipleCourses});
    const TeeSheetShape& shape = m_session.shape();
    m_roundNumber->setChecked(start.roundNumber);
    m_roundNumber->setEnabled(roundNumberDefault(shape.rounds, shape.roundRobin, shape.leagueNight).enabled);
    m_teamHandicap->setChecked(start.teamHandicap);
    m_teamHandicap->setEnabled(
        teamHandicapDefault(shape.playersPerTeam, shape.formats[std::size_t(m_session.round() - 1)]).enabled);
    if (!whole)
        return; // the other boxes keep what the operator chose in an earlier round
    m_strokes->setChecked(start.individualStrokes);
    m_startTime->setChecked(start.startTime);
    m_startHole->setChecked(start.startHole);
    m_finishTime->setChecked(start.finishTime);
    m_teamNumber->setChecked(start.teamNumber);
}

void TeeSheetPrintPages::selectionChanged()
{
    refreshRangeChoices();
}

void TeeSheetPrintPages::groupSizeChanged()
{
    const Copies copies = resetCopies(m_session.shape().playersPerTeam, m_session.matchBox());
    const std::pair<QSpinBox*, int> spins[] = {
        {m_cardCopies, copies.cards}, {m_signCopies, copies.signs}, {m_rosterCopies, copies.roster},
        {m_boardCopies, copies.board}};
    for (const auto& [spin, value] : spins) {
        // "previous" is set before the value so the copies stepping sees no move and keeps the
        // reset count.
        spin->setProperty("previous", value);
        spin->setValue(value);
    }
    const bool individual = playersPerSignShown(m_session.shape().playersPerTeam);
    m_perSignPanel->setVisible(individual);
    // xsome 4 gives One, Two and Four with all three radios visible; a twosome gives One and Two
    // and hides the third.
    const QStringList choices = playersPerSignChoices(m_session.setup().xsome);
    for (int k = 0; k < 3; ++k) {
        m_perSign->button(k)->setVisible(k < choices.size());
        if (k < choices.size())
            m_perSign->button(k)->setText(choices[k]);
    }
    // Every resize selects the second choice, "Two".
    m_perSign->button(1)->setChecked(true);
    refreshMatchControls();
}

RangeChoice TeeSheetPrintPages::choiceOf(QButtonGroup* group, bool roster) const
{
    const int id = group->checkedId();
    // No choice (-1), ALL or roster "All by name" all give All; "All by name" is carried
    // separately in PrintOptions.allByName. Ids 1–6 convert directly to RangeChoice.
    if (id <= 0 || (roster && id == kAllByName))
        return RangeChoice::All;
    return RangeChoice(id);
}

void TeeSheetPrintPages::rangeChosen(int page)
{
    switch (page) {
    // Each page checks whether its report can run with the current options; only the roster also
    // refreshes its option boxes after a range change.
    case CardsPage: m_cardPrint->setEnabled(reportsAvailable(cardReports(optionsFor(page)))); break;
    case SignsPage: m_signPrint->setEnabled(printReport(PrintReport::CartSigns)); break;
    case RosterPage:
        m_rosterPrint->setEnabled(printReport(rosterReport(optionsFor(page), false)));
        refreshRosterControls();
        break;
    case BoardPage: m_boardPrint->setEnabled(printReport(PrintReport::Scoreboard)); break;
    }
}

PrintOptions TeeSheetPrintPages::optionsFor(int page) const
{
    PrintOptions o;
    o.individualStrokes = m_strokes->isChecked();
    o.roundNumber = m_roundNumber->isChecked();
    o.startTime = m_startTime->isChecked();
    o.startHole = m_startHole->isChecked();
    o.finishTime = m_finishTime->isChecked();
    o.teamHandicap = m_teamHandicap->isChecked();
    o.teamNumber = m_teamNumber->isChecked();
    o.teeBoxColors = m_teeColors->isChecked();
    // Stroke boxes belong to the match panel and read as unticked when it was never built.
    o.strokeOffCardLow = m_strokeOffCard && m_strokeOffCard->isChecked();
    o.strokeOffLowPositions = m_strokeOffPositions && m_strokeOffPositions->isChecked();
    o.halfStrokes = m_halfStrokes && m_halfStrokes->isChecked();
    o.cardType = m_cardType->currentIndex();
    o.duplex = m_duplex->isChecked();
    o.backSide = m_backSide->isChecked();
    o.cardsPer = spinValue(m_cardsPer);
    // Any page other than cards, signs or roster, including a banner, uses the board copies.
    o.copies = page == CardsPage ? m_cardCopies->value()
               : page == SignsPage ? m_signCopies->value()
               : page == RosterPage ? m_rosterCopies->value()
                                    : m_boardCopies->value();
    // With no sign choice (-1) the first choice, "One", is sent.
    o.playersPerSignChoice = std::max(0, m_perSign->checkedId());
    o.smallFontColumns = m_smallFont->isChecked();
    o.xsomePerRow = m_xsomePerRow->isChecked();
    o.customRoundNames = m_roundNames->isChecked();
    o.allByName = m_rosterRanges->checkedId() == kAllByName;
    for (int r = 0; r < 6; ++r)
        o.showPartners[std::size_t(r)] = m_partnerBoxes[std::size_t(r)]->isChecked();
    o.showHandicaps = m_showHandicaps->isChecked();
    o.letters = m_letters->currentIndex();
    o.titleFlight = m_titleFlight->currentIndex();
    o.bannerText = m_bannerText->text();
    o.displayTimeHole = m_displayTimeHole->isChecked();
    o.highBoxHeight = m_highBox->isChecked();
    o.rosterFlight = m_flight->currentIndex();
    // The scoring-code box of the other tab is ignored, so a card print never carries the sign
    // tab's choice.
    o.scoringCode = (page == CardsPage && m_cardScoringCode->isChecked())
                    || (page == SignsPage && m_signScoringCode->isChecked());
    return o;
}

SnapshotRequest TeeSheetPrintPages::requestFor(int page) const
{
    QButtonGroup* ranges = page == CardsPage ? m_cardRanges
                           : page == SignsPage ? m_signRanges
                           : page == RosterPage ? m_rosterRanges
                                                : m_boardRanges;
    const PrintTab tab = page == CardsPage    ? PrintTab::Cards
                         : page == SignsPage  ? PrintTab::Signs
                         : page == RosterPage ? PrintTab::Roster
                                              : PrintTab::Board;
    // The roster has no count spin and always asks for one.
    const int count = page == CardsPage   ? m_cardCount->value()
                      : page == SignsPage ? m_signCount->value()
                      : page == BoardPage ? m_boardCount->value()
                                          : 1;
    SnapshotRequest request = snapshotRequest(m_context.dm(), m_session, tab, optionsFor(page), m_settings,
                                              {.choice = choiceOf(ranges, page == RosterPage), .count = count});
    // The club address is attached after building so scoringLinks can form the phone links.
    request.clubAddress = m_context.clubNetworkAddress();
    return request;
}

void TeeSheetPrintPages::preview(int page, bool banner)
{
    if (page == RosterPage) {
        const int round = m_session.round();
        const TeeSheetShape& shape = m_session.shape();
        // The round menu appears only for a per-row roster in a multi-round event that is not the
        // last round, without small font or "All by name".
        if (multiRoundRosterOffered(shape.rounds, round, m_rosterRanges->checkedId() == kAllByName,
                                    m_smallFont->isChecked(), m_xsomePerRow->isChecked())) {
            QMenu menu;
            menu.setObjectName(QStringLiteral("RosterRoundsMenu"));
            for (const RosterRoundItem& item : multiRoundRosterItems(shape.rounds, round))
                menu.addAction(item.caption, this, [this, thru = item.thruRound] { previewRoster(thru); });
            // The menu opens just below the button, and each action previews through its own last
            // round.
            menu.exec(m_rosterPrint->mapToGlobal(QPoint(0, m_rosterPrint->height())));
            return;
        }
        // A per-row roster covers just the round shown; other layouts pass 0, meaning no per-round
        // snapshots.
        previewRoster(m_xsomePerRow->isChecked() ? round : 0);
        return;
    }
    CurrentTournament* tournament = m_context.currentTournament();
    if (!tournament)
        return;
    QString error;
    const auto snapshot =
        buildPrintSnapshot(m_context.dm(), m_session, tournament->fields(), m_context.settings(), requestFor(page), &error);
    if (!snapshot) {
        m_context.showError(QStringLiteral("The print-out could not be prepared:\n") + error);
        return;
    }
    // services must outlive dispatch because the preview lambda captures it by reference.
    report::ReportEnvironment environment = m_context.reportEnvironment(snapshot->useSponsor);
    report::ReportServices services(environment);
    PrintDispatch dispatch(m_context.dm(), {.preview = [&](const report::PageModel& pages, const QString& word) {
                                                return services.preview(pages, previewOptions(word));
                                            },
                                            .printerCheck = &report::printdialogshow,
                                            .printer = &report::currentPrinter()});
    bool ran = false;
    if (banner)
        ran = dispatch.banner(*snapshot, &error);
    else if (page == CardsPage)
        ran = dispatch.scoreCards(*snapshot, &error);
    else if (page == SignsPage)
        ran = dispatch.cartSigns(*snapshot, &error);
    else
        ran = dispatch.scoreboard(*snapshot, &error);
    m_context.rememberReportFolder(environment);
    // A run that stops without a message, such as the print dialog being cancelled, shows no
    // error.
    if (!ran && !error.isEmpty())
        m_context.showError(error);
}

void TeeSheetPrintPages::previewRoster(int thruRound)
{
    CurrentTournament* tournament = m_context.currentTournament();
    if (!tournament)
        return;
    SnapshotRequest request = requestFor(RosterPage);
    request.options.rosterThruRound = thruRound;
    QString error;
    const auto snapshot =
        buildPrintSnapshot(m_context.dm(), m_session, tournament->fields(), m_context.settings(), request, &error);
    std::vector<PrintSnapshot> rounds;
    // Round 2 thru 4 builds snapshots for rounds 2, 3 and 4. The loop stops at the first round
    // that fails, and is skipped when the main snapshot failed or thruRound is 0.
    for (int r = m_session.round(); snapshot && thruRound > 0 && r <= thruRound; ++r) {
        auto round = buildRoundSnapshot(m_context.dm(), m_session, r, tournament->fields(), m_context.settings(),
                                        request, &error);
        if (!round)
            break;
        rounds.push_back(std::move(*round));
    }
    // A short list means some round failed, so the count must equal thruRound − round + 1, which
    // is 3 in that example. With thruRound 0 the list is empty and not checked.
    if (!snapshot || (thruRound > 0 && int(rounds.size()) != thruRound - m_session.round() + 1)) {
        m_context.showError(QStringLiteral("The tee roster could not be prepared:\n") + error);
        return;
    }
    report::ReportEnvironment environment = m_context.reportEnvironment(snapshot->useSponsor);
    report::ReportServices services(environment);
    PrintDispatch dispatch(m_context.dm(),
                           {.preview = [&](const report::PageModel& pages,
                                           const QString& word) { return services.preview(pages, previewOptions(word)); },
                            .askYesNo = [this](const QString& question) { return m_context.askYesNo(question); },
                            .printerCheck = &report::printdialogshow,
                            .printer = &report::currentPrinter(),
                            .emailBCCList = m_context.switches().EmailBCCList,
                            .senderAddress = LoadMailSettings().sender,
                            .previewEmailed = [&](const report::PageModel& pages, const QString& word,
                                                  const QString& bccstr) {
                                report::PreviewOptions options = previewOptions(word);
                                // Saving the e-mailed preview goes through saveAndEmailRoster with
                                // the blind-copy list that dispatch produced.
                                options.saveHandler = [this, bccstr](report::ReportPreview& shown) {
                                    saveAndEmailRoster(shown, bccstr);
                                };
                                return services.preview(pages, options);
                            }});
    if (!dispatch.roster(*snapshot, rounds, &error))
        m_context.showError(error);
    m_context.rememberReportFolder(environment);
}

void TeeSheetPrintPages::saveAndEmailRoster(report::ReportPreview& shown, const QString& bccstr)
{
    QString folder = shown.reportFolder();
    const report::PdfSaveResult saved = report::savePdfFromPreview(shown.pages(), folder, &shown);
    // The folder is stored back even when nothing was saved, keeping whatever folder the save
    // dialog left.
    shown.setReportFolder(folder);
    if (!saved.saved)
        return;
    // Mail is sent only for a saved file, and an empty failure text means it went.
    const QString failure = emailSavedRoster(saved.fileName, bccstr);
    if (!failure.isEmpty())
        m_context.showError(failure);
}

void TeeSheetPrintPages::chooseFont(bool banner)
{
    BoardFont& font = banner ? m_settings.banner : m_settings.board;
    QFont current(font.name, font.size);
    ApplyFontStyles(current, StyleCodeToFontStyles(font.style));
    QFontDialog dialog(current);
    if (execModal(dialog) != QDialog::Accepted)
        return;
    const QFont chosen = dialog.selectedFont();
    font.name = chosen.family();
    font.size = boardFontSize(chosen.pointSize());
    font.style = FontStylesToStyleCode(FontStylesOf(chosen));
    // Only board font sizes are kept per team size; banner size is stored in the banner font
    // alone.
    if (!banner)
        m_settings.boardSizes[std::size_t(std::clamp(m_session.shape().playersPerTeam, 1, 5) - 1)] = font.size;
    refreshBoardControls();
}

void TeeSheetPrintPages::chooseColour(QPushButton* box, int& colour)
{
    QColorDialog dialog(fromWindowsColour(colour));
    if (execModal(dialog) != QDialog::Accepted)
        return;
    // On cancel the colour and its box stay as they were.
    colour = toWindowsColour(dialog.selectedColor());
    showColour(box, colour);
}

void TeeSheetPrintPages::storeSettings()
{
    m_settings.leftMargin = m_leftMargin->value();
    m_settings.topMargin = m_topMargin->value();
    m_settings.rowHeight = m_rowHeight->value();
    m_settings.customText1 = m_text1->text();
    m_settings.customText2 = m_text2->text();
    m_settings.cardType = m_cardType->currentIndex();
    m_settings.individualStrokes = m_strokes->isChecked();
    m_settings.finishTime = m_finishTime->isChecked();
    m_settings.teamNumber = m_teamNumber->isChecked();
    m_settings.teeColors = m_teeColors->isChecked();
    m_settings.backNineStars = m_session.backNineStars;
    m_settings.bannerHeight = m_bannerHeight->value();
    m_settings.gridWidth = m_gridWidth->value();
    m_settings.boxCount = m_boxCount->value();
    // Tee-colour saving is flagged only when that box is both visible and enabled.
    storePrintSettings(m_settings, m_context.settings(), m_teeColors->isVisible() && m_teeColors->isEnabled());
}

} // namespace pinvale::teesheet

#include "moc_TeeSheetPrintPages.cpp"
