#pragma once

#include "teesheet/print/PrintCopies.h"
#include "teesheet/print/PrintRange.h"
#include "teesheet/print/PrintSettings.h"
#include "teesheet/print/PrintSnapshot.h"

#include <QObject>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace pinvale {
class ScreenContext;
namespace report {
class ReportPreview;
}
}

namespace pinvale::teesheet {

class TeeSheetSession;

// The tee sheet's print tabs ("Score Cards", "Cart Signs", "Tee Roster", "Scoreboard") and the match-play panel of
// its Set Up page: what to print and how, each "Preview/Print" run from a snapshot. The decisions are the print
// logic's; this class shows them.
class TeeSheetPrintPages : public QObject
{
    Q_OBJECT
public:
    enum Page
    {
        CardsPage = 1,
        SignsPage = 2,
        RosterPage = 3,
        BoardPage = 5,
    };
    // What the tee sheet does for its print tabs.
    struct Host
    {
        std::function<bool()> saveRound;
        std::function<void()> treeChanged; // the tree was rebuilt
        std::function<bool()> showHdcps;
    };

    TeeSheetPrintPages(ScreenContext& context, TeeSheetSession& session, QTabWidget* pages, Host host,
                       QObject* parent = nullptr);

    // The match box, the cards-per panel and the stroke options on the Set Up page.
    void buildMatchPanel(QWidget* setupPage, const QRect& at);
    // Opening a print tab resets its choices.
    void pageOpened(int page);
    // A round was shown / the selection changed / the playing group size changed.
    void roundShown();
    void selectionChanged();
    void groupSizeChanged();
    // SaveTeeSheetSettings: the settings into the main window's fields.
    void storeSettings();

private:
    void buildCardsPage(QWidget* page);
    void buildSignsPage(QWidget* page);
    void buildRosterPage(QWidget* page);
    void buildBoardPage(QWidget* page);
    QButtonGroup* buildRanges(QWidget* page, const QString& prefix, bool roster);
    QSpinBox* buildCount(QWidget* page, const QString& prefix, const QString& word, QButtonGroup* ranges);
    QSpinBox* buildCopies(QWidget* page, const QString& name, CopiesSpin spin, const QPoint& at);

    void refreshRangeChoices();
    // The Score Cards boxes as the tab starts over the round shown (cardTabOptions, which what prints without the
    // screen calls too): every box for the first round, the boxes the round decides for later ones.
    void showCardStart(bool whole);
    void refreshCardControls();
    void refreshRosterControls();
    // "Design": the card back editor on the tournament's back of the chosen card type.
    void designCardBack();
    void refreshMatchControls();
    void refreshBoardControls();
    void rangeChosen(int page);

    RangeChoice choiceOf(QButtonGroup* group, bool roster) const;
    SnapshotRequest requestFor(int page) const;
    PrintOptions optionsFor(int page) const;
    void preview(int page, bool banner = false);
    void previewRoster(int thruRound);
    // The roster preview's Save: the PDF, then the e-mail with the dispatch's blind copies.
    void saveAndEmailRoster(report::ReportPreview& shown, const QString& bccstr);
    void chooseFont(bool banner);
    void chooseColour(QPushButton* box, int& colour);

    ScreenContext& m_context;
    TeeSheetSession& m_session;
    QTabWidget* m_pages;
    Host m_host;
    TeeSheetPrintSettings m_settings;
    bool m_loading = false;
    bool m_cardsStarted = false; // the Score Cards boxes show a round's start

    // Score cards.
    QButtonGroup* m_cardRanges = nullptr;
    QSpinBox* m_cardCount = nullptr;
    QSpinBox* m_cardCopies = nullptr;
    QComboBox* m_cardType = nullptr;
    QCheckBox *m_duplex = nullptr, *m_backSide = nullptr, *m_adjustMargins = nullptr;
    QPushButton* m_design = nullptr;
    QWidget* m_marginPanel = nullptr;
    QSpinBox *m_leftMargin = nullptr, *m_topMargin = nullptr, *m_rowHeight = nullptr;
    QWidget* m_textPanel = nullptr;
    QLineEdit *m_text1 = nullptr, *m_text2 = nullptr;
    QCheckBox *m_strokes = nullptr, *m_roundNumber = nullptr, *m_startTime = nullptr, *m_startHole = nullptr,
              *m_finishTime = nullptr, *m_teamHandicap = nullptr, *m_teamNumber = nullptr, *m_teeColors = nullptr;
    QPushButton* m_cardPrint = nullptr;

    // Cart signs.
    QButtonGroup* m_signRanges = nullptr;
    QSpinBox* m_signCount = nullptr;
    QSpinBox* m_signCopies = nullptr;
    QWidget* m_perSignPanel = nullptr;
    QButtonGroup* m_perSign = nullptr;
    QCheckBox* m_displayTimeHole = nullptr;
    QCheckBox* m_cardScoringCode = nullptr; // "Scoring code" on the cards
    QCheckBox* m_signScoringCode = nullptr; // ... and on the cart signs
    QPushButton* m_signPrint = nullptr;

    // Tee roster.
    QButtonGroup* m_rosterRanges = nullptr;
    QSpinBox* m_rosterCopies = nullptr;
    QCheckBox *m_smallFont = nullptr, *m_xsomePerRow = nullptr, *m_roundNames = nullptr, *m_partners = nullptr;
    QWidget* m_roundNamePanel = nullptr;
    std::array<QLineEdit*, 6> m_roundNameEdits{};
    QWidget* m_partnerPanel = nullptr;
    std::array<QCheckBox*, 6> m_partnerBoxes{};
    QComboBox* m_flight = nullptr;
    QPushButton* m_rosterPrint = nullptr;
    QPushButton* m_jpg = nullptr;

    // Scoreboard and banner.
    QButtonGroup* m_boardRanges = nullptr;
    QSpinBox* m_boardCount = nullptr;
    QSpinBox* m_boardCopies = nullptr;
    QCheckBox* m_showHandicaps = nullptr;
    QCheckBox* m_highBox = nullptr;
    QLabel *m_boardFontLabel = nullptr, *m_bannerFontLabel = nullptr, *m_boxCaption = nullptr;
    QPushButton *m_gridColour = nullptr, *m_fontColour = nullptr, *m_secondColour = nullptr,
                *m_bannerColour = nullptr;
    QComboBox *m_paper = nullptr, *m_letters = nullptr, *m_titleFlight = nullptr;
    QSpinBox *m_boxCount = nullptr, *m_gridWidth = nullptr, *m_bannerHeight = nullptr;
    QLineEdit* m_bannerText = nullptr;
    QPushButton *m_boardPrint = nullptr, *m_bannerPrint = nullptr;

    // Match play on the Set Up page.
    QCheckBox* m_matchBox = nullptr;
    QWidget* m_cardsPerPanel = nullptr;
    QLabel* m_cardsPerLabel = nullptr;
    QSpinBox* m_cardsPer = nullptr; // shows the session's value for the round
    QWidget* m_strokePanel = nullptr;
    QCheckBox *m_strokeOffCard = nullptr, *m_strokeOffPositions = nullptr, *m_halfStrokes = nullptr;
};

} // namespace pinvale::teesheet
