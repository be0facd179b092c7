#pragma once

#include "core/shell/CurrentTournament.h"
#include "core/shell/TournamentScreens.h"
#include "setup/tournament/EditorState.h"
#include "setup/tournament/EditorLocks.h"
#include "setup/tournament/EventRepository.h"
#include "setup/tournament/FormatCodes.h"
#include "setup/tournament/LeagueRoundStore.h"
#include "setup/tournament/NewTournamentForm.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pinvale {

class ScreenContext;

// The tournament editor's model: every control's state, the current tournament's fields and the editor's commands.
// The screen mirrors `state()`: it writes a user's change into the state and runs the matching handler, then
// shows the state again (on `changed` or after each call).
class TournamentEditor : public CurrentTournament
{
    Q_OBJECT

public:
    explicit TournamentEditor(ScreenContext& context, QObject* parent = nullptr);
    ~TournamentEditor() override;

    EditorState& state() { return m_state; }
    const EditorState& state() const { return m_state; }
    const std::vector<CourseListEntry>& courseList() const { return m_courses; }

    // Dialogs the screen runs for the model; unset, "New Tournament" and "New Game" count as cancelled. The
    // "New Tournament" dialog gets the league items and the league screen's hand-over.
    std::function<std::optional<NewTournamentAnswers>(const std::vector<TLeagueObj>& leagues,
                                                      const std::optional<LeagueHandOver>& handOver)>
        askNewTournament;
    std::function<std::optional<QString>()> askNewGameName;
    // The "Attention" confirmation with its two lines; unset counts as cancelled.
    std::function<bool(const QString& line1, const QString& line2)> askAttention;

    // --- CurrentTournament ---
    // The fields with the controls as they stand now.
    const TournamentFields& fields() const override;
    TournamentFields& fields() override;
    bool SaveTheEvent() override;
    void DecideWhatsEnabled() override;
    void ED_GameChg(int game) override;
    QString getcoursetext(int round, int group) const override;
    QString getHolePar(int round, int group, int hole) const override;
    void LoadFlightNames() override;
    void SetMainCaption(bool withEvent) override;
    void openRoundOneTeeSheet() override;
    void saveleagInfo(int points, int extras, int medal, int abcpoints, int abcextras, int abcnet,
                      bool abcofflow) override;
    void setSkinsSpanTees(bool on) override;
    void setLeagueRound(int round) override;
    void perHoleFormatClosed(bool formatStored) override;
    void setHandicapAllowances(int men, int women, bool offAvg) override;

    // --- Life ---
    // Showing the editor: lists filled, the remembered tournament chosen and loaded; sets the context's current
    // tournament.
    void show();
    // "Back": true when the editor may close (nothing chosen, or the save went through); then the remembered list
    // position is stored, the context's current tournament cleared and EditorClosed signalled.
    bool close();

    // --- Saving (with the sender that matters) ---
    enum class SaveSender
    {
        Other,
        EventsButton, // "Events": the event-name check is skipped
    };
    bool SaveTheEvent(SaveSender sender);
    void LoadTheEvent(bool newEvent);
    void ResetEditor();
    void FillTournamentList();
    void FillEventList();
    // The shared course list: every COURSE row, deleted ones too, by name.
    void DeriveCourseList();
    // Format lists of the team size shown, every row emptied.
    void FillFormatLists();
    // The main window's caption SetMainCaption shows.
    QString mainCaptionText(bool withEvent) const override;

    // --- Tournament and game choice ---
    // Choosing item `index` of the tournament list (0 "Add New Tournament").
    void chooseTournament(int index);
    void tournamentsButton();   // "Tournaments"
    void addTournamentButton(); // " Add " beside "Tournaments"
    void eventsButton();        // "Events"
    void addEventButton();      // " Add " beside "Events"
    // The creation core with the dialog's answers; false when cancelled (nothing answered) or the first save failed.
    bool NewTournament();
    bool createTournament(const NewTournamentAnswers& answers);
    void DeleteTournament1Click(); // after "Are you sure you want to delete this tournament?"
    // "Delete Secondary Events": item 0 "All", item k secondary event k.
    void DelAll1Click(int item);

    // Name edits: entering keeps the name; leaving an empty edit puts it back; leaving a changed tournament name
    // with secondary events renames every row.
    void enterTournamentName();
    void leaveTournamentName();
    void enterGameName();
    void leaveGameName();

    // --- Handlers (the screen has put the user's change into the state first) ---
    void NOR_Change();         // either round count
    void SR_SecChange();
    void ED_plyrsChange();
    void Sec_FlightChkClick();
    void CheckBox1Click();     // "Nine hole rounds"
    void MultCBClick();
    void CourseQuantityChange();
    void Course_R1Change(int group); // round 1's combo of group 1..4
    void Course_RRChange(int group); // the round-robin combo of group 1..4
    void MultCB_RRClick();
    void CourseQuantityRRChange();
    void WarnHdcpRecalc(bool fromMultipleBox);
    void SkinchkClick();         // refreshes "Junk"
    void SkinchkClick(int box);  // the user ticked or unticked skins box 1 "Gross", 2 " Net", 3 "...50% Net"
    void JunkBoxClick();
    void skin_spanCBClick();
    void TSkinChkClick();
    void CapComboChange();
    // League rounds.
    void ED_LeagueChange();
    void LeagueChkClick();
    void LeagRndSpinChange();
    void SaveLeagueCourse();
    void SelectLeagueCourse(int courseId);
    // True when the editor may close; on an empty closed-league round the field is built and round 1's tee sheet
    // opened instead.
    bool leaguedealtwith();
    void formatChange(int row);      // a format combo (row 1..6)
    void customClick(int row);       // "Custom" of row 1..6: hand-over to the per-hole editor
    void quotaClick(int row);        // a quota box (row 1..6)
    // Hand-over to the per-hole editor for row 1..6; opens it (open) or shows the row's "Custom" button.
    void DecideCustomFormat(int row, bool open);
    void ShowEventBoxes();
    void ShowRoundRows();

    // --- Navigation ---
    bool isCommandAvailable(TournamentScreen screen) const;
    // The command that opens `screen` may run: it is available and the connection is usable (opened again first
    // when it was lost).
    bool startsCommand(TournamentScreen screen);
    void PlayButClick();
    // "Tee Box" drops its menu: flight names loaded, game saved; with one round the tee sheet of round 1 opens
    // at once. True when the menu is to be shown.
    bool teeMenuOpening();
    void teeSheetRound(int round); // "Round k" of the tee-sheet menu
    // The fields the tee sheet opens round `round` with, taken from the stored event: flight names, entries,
    // the main event's formats and per-hole flags, the round and its course. What prints without the screen
    // calls it too, so that it starts from what the tee sheet starts from. False when the event cannot be read.
    bool teeSheetFields(int round, QString* error = nullptr);
    bool scoreMenuOpening();       // true when the menu is to be shown (more than one round)
    void ScoreButClick(int round);
    void XResButClick();
    void XButClick();

signals:
    // The main window's caption to show.
    void mainCaption(const QString& caption);

private:
    bool tournamentChosen() const; // a tournament of the list is chosen, or one is being created
    bool secondaryShown() const;
    TournamentKey key() const;
    void fillLeagueList();
    const TLeagueObj* chosenLeague() const;
    bool leagueRoundActive() const;
    void LoadLeagueRoundParams();
    void nameClosedLeagueRound();
    // Empty, or the name the program gives a round of this league: a name the user did not give.
    static bool isLeagueRoundName(const TLeagueObj& league, const QString& name);
    // The "League Round" box as it stands: its caption and the round spin follow it; the note is decided later.
    void showLeagueRoundBox();
    void takeClosedLeagueSettings(const TLeagueObj& league);
    bool saveBeforeSwitching();
    // Copies the controls into the current tournament's fields.
    void mirrorControls() const;
    std::optional<QString> saveRefusal(SaveSender sender) const;
    std::optional<QString> teamScoreRefusal() const;
    // A save refused because another computer changed the game's row since it was read: the operator chooses the
    // stored row (loaded into the controls) or the typing, which the next save writes over the other's change.
    void settleChangedElsewhere(const QString& message, const EventRecord& read, const EventRecord& typed,
                                const EventRecord& meanwhile);
    const CourseListEntry* courseOf(int group, int round) const; // 0-based; none when nothing is chosen
    int courseIndexOf(std::optional<int> id) const;
    void loadCourses(const EventRecord& row);
    void setCourseQuantity(int count);
    FormatRowState formatRowState(int row) const; // 0-based
    void applyFormatRow(int row, const FormatRowState& state);
    void refreshFormatPanels();
    EditorLockInput lockInput(const EditorLockCounts& counts) const;
    void applyLocks(const EditorLockState& locks);
    bool openScreen(TournamentScreen screen, int round);
    int roundsOfGame() const;

    ScreenContext& m_context;
    EventRepository m_repository;
    std::optional<EventRecord> m_eventRead; // the game's row as loaded or last saved: what a save compares with
    EditorState m_state;
    mutable TournamentFields m_fields; // the control mirrors follow the state whenever they are read
    std::vector<CourseListEntry> m_courses;
    std::vector<TournamentListEntry> m_tournaments;
    LeagueRoundStore m_leagueStore;
    std::vector<TLeagueObj> m_leagues; // by league id (id -1 where a row is missing)
    QStringList m_gameNames;
    bool m_eventLoading = false;
    bool m_creating = false;
    QString m_nameBeforeEdit;
};

} // namespace pinvale
