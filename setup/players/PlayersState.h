#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <vector>

// What the players screen shows and enables, worked out from the game shown and the field: pure functions that the
// screen applies to its controls and that tests check without a window.
namespace pinvale::players {

// The EVENT settings of one game that the screen reads.
struct GameSettings
{
    int game = 0;
    QString name;
    int plyers_per_tm = 1;
    int start_round = 1;
    int no_rounds = 1;
    int mult_course = 1;
    int flights = 1;
    int blind = 0; // 0 no blind draw, 1 teams drawn, 2 not drawn yet
    int endRound() const { return start_round + no_rounds - 1; }
};

// The main event's settings that decide the heading (read whichever game is shown).
struct MainSettings
{
    int hdcp_typ = 0, hdcp_pct = 0, hdcp_pct_w = 0;
    int mult_course = 1, flights = 1, plyers_per_tm = 1;
    int skins = 0, netskins = 0, tm_skins = 0, ind_grs = 0, ind_net = 0, note_walkers = 0;
};

// "Full", " 95%" .. " 70%" for the allowance codes 0..6; "Full" for any other code.
QString allowanceText(int code);

// The two-row heading over the roster and the roster columns it shows. The women's allowance stands at the right
// of column 2, over the female box, with "Walk" at the right of column 1, just left of the walker box: column 2 is
// too narrow for both.
struct Heading
{
    std::array<QString, 9> top, bottom;
    std::array<Qt::Alignment, 9> bottomAlignment = [] {
        std::array<Qt::Alignment, 9> left;
        left.fill(Qt::AlignLeft | Qt::AlignVCenter);
        return left;
    }();
    bool courseGroup = false, walker = false, female = false;
    bool grossSkins = false, netSkins = false, indivGross = false, indivNet = false;
    bool teamSkins = false; // column 2 reads "Team" / "Skins"
    bool flight = false;    // column 8 reads "Flight"
};
Heading heading(const MainSettings& main, const GameSettings& shown);

// Widths of the heading's nine columns: d = the name box's offset from the roster's left edge.
std::array<int, 9> headingWidths(int nameOffset, int nameWidth, int rosterWidth);
// Left edge of "Last name first": 8 pixels right of column 2's end.
int lastNameFirstLeft(const std::array<int, 9>& widths);

// The layout of the add, remove and move buttons for the game shown.
struct LayoutInput
{
    int game = 0;
    int plyers_per_tm = 1;
    int blind = 0;
    bool closedLeagueMain = false; // main event of a closed league's round
    bool secFlightChk = false;      // the editor's secondary-flight box
};
struct Layout
{
    QString teamDrawCaption; // "Team Draw" or "Team ReDraw"
    bool teamDrawEnabled = false;
    bool blindButtons = false;   // "< Add Player", "Add Player", "Remove Player" of a blind draw
    bool normalButtons = true;   // the member and non-member add buttons and both remove buttons
    bool undrawnBlind = false;   // the screen's `blind`
    bool flightingEnabled = true;
    bool orderEnabled = true;
    bool position = true;        // position text
    QString addCaptainCaption, removeTeamCaption;
    bool addTeam = false;        // "<< Add Team"
    bool addCaptain = true;
    bool playerButtons = true;   // "< Add Player", "Add Player", "Remove Player "
    bool replace = true, replaceBlank = true;
    bool members = true, nonMembers = true, removePanel = true;
    bool teamMoves = true, playerMoves = true;
    QString teamUpCaption, teamDownCaption;
};
Layout layout(const LayoutInput& in);

// glob_player: the first free position code (10, 11, ...) of a team holding `positions` (ascending, the captain's 1
// first), or 1 when the team is full or the roster empty.
int nextFreePosition(const std::vector<int>& positions, int playersPerTeam, bool rosterEmpty);

// Button state after a change of the current entry.
struct ButtonInput
{
    bool rosterEmpty = true;
    bool memberListEmpty = true;
    bool firstPlayer = false; // the current entry is its team's first player
    bool firstRow = false;    // the current entry is the roster's first row
    int glob_player = 1;
    int blind = 0;
    bool scoresExist = false;
};
struct ButtonState
{
    bool addCaptain = true, addPlayerMember = false, addPlayerBlank = false, blindAddMember = false;
    bool replace = false, replaceBlank = false, removeAll = false, exportPlayers = false, teamDraw = false;
    bool removePlayer = false, removeTeam = false;
    bool teamUp = false, teamDown = false, playerUp = false, playerDown = false;
    bool importMenu = false;
};
ButtonState buttonState(const ButtonInput& in);

// The game menus: the game popup, "Remove Secondary Events" and the flight items.
struct GameMenus
{
    std::vector<QString> games;          // popup items, games 0, 1, ... while they exist
    std::vector<bool> removalEnabled;    // per secondary event 1..n (index 0 = game 1)
    bool removeAllVisible = false, removeAllEnabled = false;
    bool removalMenuEnabled = false;
    bool gameButtonEnabled = false;
    bool flightByHdcp = false, flightByScore = false, orderFlight = false;
};
GameMenus gameMenus(const std::vector<GameSettings>& games, int shown, int openedOn, bool scoresExist);

// The non-member add captions for n blanks.
QString addBlankCaption(int n, bool singlePlayers);
QString blindAddCaption(int n);

// One rating list line set: GETRATSLP's outputs for a round.
struct RatingSlope
{
    int cs = 1;
    int ar = 0;
    std::array<int, 4> slope{};
    std::array<QString, 4> rating{}; // as the database gives the NUMERIC, kept decimal
};
// A rating shown to one decimal, rounded half up in decimal ("71.35" shows "71.4").
QString ratingText(const QString& rating);
QStringList ratingLines(const RatingSlope& rs);

// The member list column and order captions of a secondary event.
QStringList memberOrderChoices(bool mainHasTeams, int roundsWithStandings, int startRound);

// Position and flight texts of a roster row.
struct RowTexts
{
    QString position;
    QString flight;
};
RowTexts rowTexts(int plyerid, int position, int sk_r2, const QString& theFlight, bool teams, bool teamSkinsShown,
                  bool flightShown);

// Colours (Windows values) of a roster panel by course group, of the current entry's panel, and of the member
// list's women rows.
int coursePanelColour(int group); // -1: the button face colour
inline constexpr int kCurrentRowColour = 13172735;
inline constexpr int kWomenRowColour = 13224651;

// The index and handicap as their boxes show them: the index to one decimal, the handicap whole; empty when none.
QString indexText(const QVariant& stored);
QString handicapText(const QVariant& stored);

// What one roster panel shows, worked out from its stored row and the game shown.
struct RosterRowView
{
    bool filled = false; // an entry stands in the row; an empty panel shows nothing
    bool courseGroupShown = false, courseGroupEnabled = false;
    int courseGroup = 1;
    bool positionShown = false;
    QString position;
    bool walkerShown = false, walker = false;
    bool femaleShown = false, female = false;
    QString name, index, handicap;
    bool nameReadOnly = true, indexReadOnly = true, handicapReadOnly = true;
    bool grossSkinsShown = false, grossSkins = false;
    bool netSkinsShown = false, netSkins = false;
    bool indivGrossShown = false, indivGross = false;
    bool indivNetShown = false, indivNet = false;
    bool flightShown = false;
    QString flight, flightHint;
    int fill = -1; // Windows colour of the panel; -1: the button face colour
};

// The member name guard: true when typing changed a member's name into a text that holds neither the name it had
// on entering the row nor the member's stored name (as stored or reordered).
bool nameGuardRefuses(const QString& typed, const QString& onEntering, const QString& memberName);
inline const QString kMemberNameMessage = QStringLiteral("Cannot change a member name! Use a Replace button.");

// "Refresh ... Indexes." by the editor's index source.
QString refreshIndexesCaption(int hdcpSource);
QString flightByScoreCaption(int rounds, int lastRoundScored);

} // namespace pinvale::players
