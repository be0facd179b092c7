#pragma once

#include "core/shell/AreaScreen.h"

#include <QColor>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QStandardItemModel;
class QWidget;

namespace pinvale {

class CourseGrid;
class DropDownList;
class FormatRows;
class RoundRobinPage;
class TournamentEditor;
struct CheckControl;
struct ChoiceControl;
struct ComboControl;
struct EditorState;
struct SpinControl;

// The colour that marks a secondary event: the label beside the date, and a tint of it behind the game name.
inline const QColor kSecondaryEventColour{128, 0, 0};
inline const QColor kSecondaryEventPaper{240, 214, 214};

// The tournament editor ("Tournaments"): the program's current tournament, chosen, created, changed and deleted
// here. The screen only shows the editor model's state and hands every user action to it.
class TEventFrm : public AreaScreen
{
    Q_OBJECT
public:
    explicit TEventFrm(ScreenContext& context, QWidget* parent = nullptr);
    ~TEventFrm() override;

    TournamentEditor& editor() const { return *m_editor; }

    // Shows the model's state in every control (after each user action and on the model's change signal).
    void showState();

    // Top: date, secondary-event mark, tournament and game lists with their name edits.
    QLabel* LB_Date = nullptr;
    QLabel* SecEventLabel = nullptr;
    QWidget* TopPanel = nullptr;
    DropDownList* ED_event = nullptr;
    QLineEdit* LB_Event = nullptr;
    QComboBox* ED_Gme = nullptr;
    QLineEdit* LB_Gme = nullptr;
    QPushButton* EvBtn1 = nullptr;
    QLabel* Label12 = nullptr; // " Add " a tournament
    QPushButton* GmBtn1 = nullptr;
    QLabel* Label9 = nullptr; // " Add " a secondary event

    // League panel.
    QWidget* LeagPan = nullptr;
    QCheckBox* LeagueChk = nullptr;
    QComboBox* ED_League = nullptr;
    QSpinBox* LeagRndSpin = nullptr;
    QLabel* LeagNote = nullptr;

    // Flights panel.
    QWidget* FlightPanel = nullptr;
    QLabel* FlightLabel = nullptr;
    QSpinBox* FlightSpin = nullptr;
    QPushButton* XBut = nullptr;
    QCheckBox* FLvsFL = nullptr;

    // Main event / secondary event groups and the team draw.
    QGroupBox* MainGroup = nullptr;
    QSpinBox* NOR_Main = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "Nine hole rounds"
    QCheckBox* AVGHDCPCB = nullptr;
    QCheckBox* SponsorCB = nullptr;
    QGroupBox* SecGroup = nullptr;
    QSpinBox* SR_Sec = nullptr;
    QSpinBox* NOR_Sec = nullptr;
    QCheckBox* Sec_FlightChk = nullptr;
    QCheckBox* Blindbox = nullptr;

    // The two pages.
    QStackedWidget* Pages = nullptr;
    QGroupBox* SkinsGroup = nullptr;
    QCheckBox* SkinChk1 = nullptr;
    QCheckBox* Skinchk2 = nullptr;
    QCheckBox* Skinchk3 = nullptr;
    QCheckBox* JunkBox = nullptr;
    QCheckBox* ParBet = nullptr;
    QCheckBox* SkinValidate = nullptr;
    QGroupBox* PlayGroup = nullptr;
    QCheckBox* GrsBox = nullptr;
    QCheckBox* NetBox = nullptr;
    QGroupBox* TeamSkinCB = nullptr;
    QCheckBox* TSkinChk = nullptr;
    QCheckBox* TJunkChk = nullptr;
    QSpinBox* ED_plyrs = nullptr;
    QCheckBox* Walkers = nullptr;
    QWidget* THPanel = nullptr;
    QComboBox* THCombo = nullptr;
    FormatRows* formats = nullptr;
    CourseGrid* courses = nullptr;
    RoundRobinPage* roundRobin = nullptr;

    // Handicap panel, the posting panel and the lock note.
    QWidget* HdcpPanel = nullptr;
    QGroupBox* HdcpBox = nullptr;
    std::array<QRadioButton*, 3> hdcpIndex{};
    QComboBox* CapCombo = nullptr;
    QComboBox* CapWCombo = nullptr;
    QWidget* PostPanel = nullptr;
    QCheckBox* CBPost = nullptr;
    QPlainTextEdit* memoinfo = nullptr;

    // Commands and their menus.
    QPushButton* BitBtn1 = nullptr;
    QPushButton* PlayBut = nullptr;
    QPushButton* TeeBut = nullptr;
    QPushButton* ScrBut = nullptr;
    QPushButton* ResBut = nullptr;
    QPushButton* UtilBut = nullptr;
    QMenu* teepop = nullptr;
    QMenu* Scrpop = nullptr;
    QMenu* utilpop = nullptr;
    QMenu* signageMenu = nullptr;
    QMenu* deleteSecondaryMenu = nullptr;
    QAction* DeleteTournament1 = nullptr;
    std::array<QAction*, 6> teeRound{};
    std::array<QAction*, 6> scoreRound{};
    std::array<QAction*, 3> signage{};
    std::array<QAction*, 9> deleteSecondary{}; // "All", then secondary events 1..8

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using CheckAccess = std::function<CheckControl&(EditorState&)>;
    using SpinAccess = std::function<SpinControl&(EditorState&)>;
    using ComboAccess = std::function<ComboControl&(EditorState&)>;
    using ChoiceAccess = std::function<ChoiceControl&(EditorState&)>;
    using Handler = std::function<void()>;

    struct CheckBinding
    {
        QCheckBox* box;
        CheckAccess control;
    };
    struct SpinBinding
    {
        QSpinBox* spin;
        SpinAccess control;
    };
    struct ComboBinding
    {
        QComboBox* combo;
        ComboAccess control;
    };
    struct ChoiceBinding
    {
        QComboBox* combo;
        ChoiceAccess control;
    };

    void buildTop();
    void buildLeaguePanel();
    void buildFlightPanel();
    void buildEventGroups();
    void buildPages();
    void buildOptions(QWidget* page);
    void buildHandicapPanel();
    void buildCommands();
    void buildMenus();

    // A user's change goes into the model's state, then the model's handler runs, then the state is shown.
    void bindCheck(QCheckBox* box, CheckAccess control, Handler handler = {});
    void bindSpin(QSpinBox* spin, SpinAccess control, Handler handler = {});
    void bindCombo(QComboBox* combo, ComboAccess control, Handler handler = {});
    void bindChoice(QComboBox* combo, ChoiceAccess control, Handler handler = {});
    void bindControls();
    void bindCourses();
    void bindFormats();
    void connectCommands();
    void connectNames();
    // Runs a model command, then shows the state.
    void run(const Handler& command);

    void showNames(const EditorState& state);
    void showGroups(const EditorState& state);
    void showCourses(const EditorState& state);
    void showFormats(const EditorState& state);
    void showCommands(const EditorState& state);
    void popUnder(QMenu* menu, QPushButton* button);

    std::unique_ptr<TournamentEditor> m_editor;
    std::vector<CheckBinding> m_checks;
    std::vector<SpinBinding> m_spins;
    std::vector<ComboBinding> m_combos;
    std::vector<ChoiceBinding> m_choices;
    bool m_closing = false;

    QStandardItemModel* m_courseItems = nullptr;
    QButtonGroup* m_hdcpChoice = nullptr;
};

} // namespace pinvale
