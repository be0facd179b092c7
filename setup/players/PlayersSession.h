#pragma once

#include "setup/flights/FlightChange.h"
#include "core/database/RowModel.h"
#include "setup/players/FieldQueries.h"
#include "setup/players/FieldService.h"
#include "setup/players/PlayersState.h"
#include "setup/players/RoundWithdrawal.h"

#include <QObject>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pinvale {
class CurrentTournament;
class EditBuffer;
class ScreenContext;
} // namespace pinvale

namespace pinvale::players {

// The boxes of a roster row that the operator edits.
enum class RosterBox
{
    Name,
    Index,
    Handicap,
    CourseGroup,
    Walker,
    Female,
    GrossSkins,
    NetSkins,
    IndividualGross,
    IndividualNet,
};

// The players screen without its window: the game shown and what follows from it (heading, layout, menus, rating
// lists), the roster and the member list, the current entry and the button state, and every command. The screen
// applies what it holds to its controls and passes the operator's actions in; a command that fails leaves the
// field as it was and shows the database's text through the context.
class PlayersSession : public QObject
{
    Q_OBJECT
public:
    explicit PlayersSession(ScreenContext& context, QObject* parent = nullptr);
    ~PlayersSession() override;

    // The "Attention" confirmation (two lines; true for OK). Without one the context's Yes/No question asks.
    std::function<bool(const QString&, const QString&)> confirm;

    // Showing: reads the editor, loads its game. False without a current tournament.
    bool show();
    // Loads game `game` (the game popup): the flight items follow the game menus. Right after a team draw they
    // follow the blind layout instead (flighting disabled), until the next load. The current row is the entry
    // `plyerid`'s when the roster holds it, else the first.
    enum class LoadCause { Load, TeamDraw };
    void loadGame(int game, LoadCause cause = LoadCause::Load, int plyerid = 0);
    // The rating tab chosen: 1..6 for "Rd 1".."Rd 6", 7 for "Avg".
    void selectTab(int tab);

    CurrentTournament* tournament() const;
    const TournamentKey& key() const { return m_key; }
    int tourn_no() const { return m_game.game; }
    int entrytourn() const { return m_entrytourn; }
    const GameSettings& game() const { return m_game; }
    const MainSettings& main() const { return m_main; }
    const std::vector<GameSettings>& games() const { return m_games; }
    const Heading& heading() const { return m_heading; }
    const Layout& layout() const { return m_layout; }
    const GameMenus& menus() const { return m_menus; }
    const ButtonState& buttons() const { return m_buttons; }
    int glob_player() const { return m_globPlayer; }
    int count() const { return m_count; }
    int tab() const { return m_tab; }
    int roundShown() const { return m_tab == 7 ? m_game.start_round : m_tab; }
    // Name, index, handicap and course group can be edited (main event on "Rd 1" or "Avg").
    bool editable() const;
    bool handicapEditable() const;
    bool mainShown() const { return m_game.game == kMainEvent; }
    std::array<bool, 7> tabsVisible() const { return m_tabVisible; }
    const std::array<QStringList, 7>& ratingLists() const { return m_ratingLines; }
    int courseCount() const { return m_courseCount; }
    QString courseNames() const;
    bool lastFirst() const { return m_lastFirst; }

    // Blanks to add ("Adjust # to add"): 1..10.
    int blanksToAdd() const { return m_blanks; }
    void setBlanksToAdd(int n);

    // The member list: "List" (main event), "Order By" and "Course Filter" (secondary events).
    RowModel& roster() { return *m_roster; }
    RowModel& memberList() { return *m_members; }
    void setGender(Gender list);
    void setMemberOrder(MemberOrder order);
    void setCourseFilter(int group);
    QStringList memberOrderCaptions() const { return m_orderCaptions; }
    // The secondary member list's "Score" column: the game starts after the rounds that have standings.
    bool scoreColumnShown() const { return m_scoreColumn; }
    Gender gender() const { return m_gender; }
    MemberOrder memberOrder() const { return m_order; }

    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    int memberRow() const { return m_memberRow; }
    void setMemberRow(int row);
    QVariant value(int row, const QString& field) const { return m_roster->value(row, field); }
    RosterEntry entryAt(int row) const;
    RowTexts rowTexts(int row) const;
    // What roster row `row` shows; a row past the roster's end is empty.
    RosterRowView rowView(int row) const;
    // The course group box's items, "1" up to the game's groups (at least two).
    QStringList courseGroupItems() const;
    // "Course Filter" of a secondary event's member list: shown when the main event has two or more course groups,
    // with "None" and one choice per group.
    bool courseFilterShown() const;
    int courseFilterChoices() const;
    // "<< Add Team" of a secondary event: the selected player is a main-event first player and the teams are of one
    // size.
    bool addTeamEnabled() const;
    // The line of a rating list of `lines` lines that marks the current entry's course group.
    int ratingMark(int lines) const;

    // The searches: the first roster row, or member list row, whose name starts with `text` (any case), -1 when
    // none; and the name a row shows. The member list names by PNAME in the main event, by ZNAME in a secondary.
    int rosterRowStartingWith(const QString& text) const;
    QString rosterName(int row) const;
    // The flight letter stored for the entry of a roster row (THE_FLIGHT).
    QString flightOf(int row) const;
    int memberRowStartingWith(const QString& text) const;
    QString memberName(int row) const;

    // Commands of the buttons and menus. False when nothing changed (refused, or the database's text shown).
    bool addCaptain();         // "<< Add Captain" (single players: "< Add Player")
    bool addPlayer();          // "< Add Player"
    bool addTeam();            // "<< Add Team"
    bool addBlankTeams();      // "Add n Teams"
    bool addBlankPlayer();     // "Add Player"
    bool blindAddMember();     // blind "< Add Player"
    // The same commands over several members chosen together in the member list (its rows), added one after the
    // other in the list's order: "<< Add Captain" makes the first the captain of a new team and fills that team
    // with the next ones, a full team giving way to a new one (single players: each an entry of his own); "< Add
    // Player" puts them into the current team while it has room; the blind "< Add Player" adds each. False when
    // none was added or an add failed (the ones before it stay).
    enum class MemberAdd { Captains, IntoCurrentTeam, Blind };
    bool addMembers(MemberAdd how, std::vector<int> memberRows);
    // The caption over the rating list: the tee box it marks is the current entry's.
    QString teeBoxCaption() const;
    bool blindAddBlanks();     // blind "Add n Players"
    bool removePlayer();       // "Remove Player "
    bool removeTeam();         // "Remove Team "
    bool replaceWithMember();  // "<< Replace << "
    bool replaceWithBlank();   // "Replace w Blank"
    bool removeAllPlayers();
    bool removeSecondaryEvents(int tx);
    bool moveTeam(bool up);
    bool movePlayer(bool up);
    bool dropPlayer(int sourceRow, int targetRow);
    bool order(int capornme);
    bool orderByFlight();
    bool clickPosition(int row); // team skins toggle on a captain
    bool resetNames(bool lastFirst);
    // "Withdraw from round N on" / "Put back into round N" for the current entry of the main event: her later rounds'
    // places stay empty, the rounds before as they were (RoundWithdrawal). A player of a team is asked about first,
    // the question saying whether her team plays on short-handed or withdraws with her. Her row then shows "WD R<N>".
    struct WithdrawalChoices
    {
        std::vector<int> withdraw;     // the rounds she can be withdrawn from
        std::optional<int> putBack;    // the round she is withdrawn from, which she can be put back into
    };
    WithdrawalChoices withdrawalChoices() const;
    bool withdrawFromRound(int round);
    bool putBackIntoRound(int round);
    // "Change Flight" for the entry of roster row `row` (main event): the letter on the chosen teams, the roster
    // refreshed back on that entry.
    bool changeFlight(int row, const flights::FlightChoice& choice);

    // A box of roster row `row` left or clicked, holding `shown`: its text (name, index, handicap), its tick, or
    // the course group 1..4. Saved when its value differs from the stored one (a course group chosen is always
    // written, so that leaving the box can offer it to the players below); an unchanged box writes nothing.
    bool boxEdited(int row, RosterBox box, const QVariant& shown);

    // Row editing: the name, index, handicap, course group and boxes of a roster row.
    bool editName(int row, const QString& typed);
    bool editIndex(int row, const QString& typed);
    bool editHandicap(int row, const QString& typed);
    bool editFlag(int row, const char* column, bool on);
    bool editCourseGroup(int row, int group);
    // Leaving the course box after a choice: the question for the players below. True when it was asked.
    bool courseBoxLeft(int row);

    // Closing: commit, name order kept, editor recount, back to the main event, the closing rules.
    void close();

    // The field commands' access: the field service of the game shown, and the refresh after a change (status 0
    // keeps the current entry, 1 selects `pid`).
    FieldService& field() { return *m_field; }
    void repaintgrids(int status, int pid) { repaint(status, pid); }
    // Runs at the end of every load, with true for the load at show (the imports offered on an empty field).
    std::function<void(bool atShow)> afterLoad;

    QString lastError() const { return m_error; }

signals:
    // The roster, the member list or the state changed: the screen shows them again.
    void refreshed();
    // The game shown changed: the screen lays itself out again.
    void gameLoaded();

private:
    // The blind layout's flighting (disabled while teams are undrawn or just drawn) over the game menus' flight items.
    void applyBlindFlighting();
    bool run(const std::function<bool(QString*)>& command);
    // Runs a command that gives the id to select, and selects it in the refreshed roster.
    bool runAndSelect(const std::function<std::optional<int>(QString*)>& command);
    void repaint(int status, int pid);
    // The rest of a refresh once the roster and the member list are read: the count, the entry and the member kept
    // (`memberKey`, `keptRow`, `keptId`: as they stood before the read) or the one `status` and `pid` ask for.
    void settle(int status, int pid, const QVariantList& memberKey, int keptRow, int keptId);
    void refreshButtons();
    void reopenRoster();
    void reopenMembers();
    void buildRatings();
    int rowOfPlyerid(int plyerid) const;
    std::optional<int> memberId() const;
    bool ask(const QString& line1, const QString& line2);
    // Writes the row's edit; `handicapFollows` when the edit may change the entry's playing handicap.
    bool saveRow(int row, const std::function<void(EditBuffer&)>& edit, bool handicapFollows = false);
    RoundWithdrawal withdrawal() const;
    // The main event's last round, and the player's team in it, whichever game is shown.
    int mainEndRound() const;
    std::optional<int> mainTeamOf(int plyerid) const;
    // The first round each withdrawn entry of the main event is withdrawn from, read with the roster.
    void readWithdrawals();
    std::map<int, int> m_withdrawnFrom;

    ScreenContext& m_context;
    TournamentKey m_key;
    std::unique_ptr<FieldService> m_field;
    std::unique_ptr<RowModel> m_roster, m_members;
    std::vector<GameSettings> m_games;
    GameSettings m_game;
    MainSettings m_main;
    Heading m_heading;
    Layout m_layout;
    GameMenus m_menus;
    ButtonState m_buttons;
    std::array<QStringList, 7> m_ratingLines;
    std::array<bool, 7> m_tabVisible{};
    QStringList m_orderCaptions;
    Gender m_gender = Gender::Men;
    MemberOrder m_order = MemberOrder::Team;
    int m_courseFilter = 0;
    int m_memberRound = 1; // the round whose rows a secondary event's member list reads
    int m_entrytourn = 0;
    int m_tab = 1;
    int m_globPlayer = 1;
    int m_count = 0;
    int m_courseCount = 1;
    int m_blanks = 1;
    int m_current = -1;
    int m_memberRow = -1;
    bool m_lastFirst = true;
    bool m_courseQuestions = true;  // until a No
    bool m_courseChosen = false;    // a group was chosen since entering the box
    bool m_loading = false;
    bool m_atShow = false;
    bool m_scoreColumn = false;
    QString m_error;
};

} // namespace pinvale::players
