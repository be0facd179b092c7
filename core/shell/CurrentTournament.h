#pragma once

#include "core/util/LeagueObj.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <array>

namespace pinvale {

// The program's title: the main window's caption while no tournament is named in it.
inline const QString kProgramTitle = QStringLiteral("VYX Pinvale");

// The program's one current tournament: what the tournament editor holds while it is open, read (and where said,
// written) by every other screen and report. Names follow the editor's own fields; the control values are the
// editor's boxes and spins as they stand now, not as last stored.
struct TournamentFields
{
    // Key and game shown.
    QDate plyfld;
    int plyfldno = 0;
    int tourn_no = -1;     // 0 main event, 1..8 secondary, -1 none chosen
    int start_round = 1;   // first tournament round of the game shown
    int numsecondarys = 0;

    // Main event.
    int main_rnds = 1, main_ppt = 1, main_flights = 1, sec_flights = 1;
    int team_cnt = 0;
    int tourncourseqty = 1, glob_CourseQuantity = 1, main_mc = 1;
    int main_skins = 0, main_netskins = 0, main_tm_skins = 0, main_sponsor = 0, main_avgHdcp = 0;
    int main_blind = 0, sec_blind = 0, itsblind = 0;
    int rat_adj = 0;
    int net1 = 0, net2 = 0;
    bool newevent = false;
    bool RoundRobinEvent = false;
    bool MultTeeWarn = false;

    // Scores already posted (recounted by the locking step).
    bool alreadyplayers = false;
    int alreadyscores = 0;
    std::array<bool, 6> rnds_scored{};
    int lastrndscored = 0;

    // Formats of the main event's rounds: FORMAT_CODE per round; per round and hole true when every ball counts
    // (false on a team-score hole); per round: team-score holes on the front / back nine; Custom per-hole format.
    std::array<int, 6> theformat{};
    std::array<std::array<bool, 18>, 6> round_format{};
    std::array<std::array<bool, 2>, 6> round_format_nines{};
    std::array<bool, 6> round_format_custom{};
    int frn = 0, hfrndno = 0;
    bool enblcust = false; // hand-over to the per-hole format editor

    // Hand-over to the tee sheet: course id, round and FORMAT_CODE of the round opened first.
    int ttcourseno = -1, ttrndno = 1, ttformat_number = 0;

    // Flight names A..P.
    std::array<QString, 16> flgt_arry;

    // League round state.
    bool league_event = false, mainclosedleague = false;
    int leagrnd = 1, leagnornds = 0, leagtpd = 0, leagppt = 0, leagdivs = 0, leagnumteams = 0, leagteebox = 0;
    bool leagopen = false, leaghasdivs = false, leagsave = false;
    int glob_leagIDX = -1;

    // Options of the results form for the main event: written by the results form, stored at the next save.
    int event_t0_fbnines = 0, event_t0_trunkdoll = 0, event_t0_rounddoll = 0, event_t0_rp_results = 0;

    // Names and list positions.
    QString LB_Event;    // tournament name, the title of every report
    QString LB_Gme;      // name of the game shown
    QString LB_Date;     // date of play in the short date format
    QString gameName;    // name of the game shown (as in the game list)
    int eventIndex = -1; // position in the tournament list: 0 "Add New Tournament", 1 the newest tournament
    TLeagueObj league;   // the chosen league (id -1: none)

    // Boxes and spins as they stand now.
    bool nineHoleRounds = false;        // "Nine hole rounds"
    std::array<bool, 6> backNine{};     // "Back Nine" per round
    bool skinsGross = false;            // "Gross"
    bool skinsNet = false;              // " Net"
    bool skinsHalfNet = false;          // "...50% Net"
    bool junk = false;                  // "Junk"
    bool teamSkins = false, teamJunk = false;
    bool multipleCourses = false;       // "Multiple Courses/Tees per Round"
    bool skinsSpanTees = false;         // "Skins/Junk  span tees"
    bool useSponsor = false;            // "Use Sponsor"
    bool flightVsFlightOnly = false;    // "use for FL vs FL only"
    bool noteWalkers = false;           // "Note Walker / Rider"
    int flightSpin = 1;                 // "Flights:" (1 = none)
    int courseQuantity = 1;             // tee groups per round
    int playersPerTeam = 1;             // "Players/Team:"
    int leagueRoundSpin = 1;            // "League Round"
    int roundsMain = 1;                 // rounds of the main event as shown
    int roundsSecondary = 1, startRoundSecondary = 1;
    int teamsPerGroup = 0;              // round robin: 6, 8 or 10
    // COURSE id of tee group g (0..3: R, X, Y, Z) of round r (0..5), -1 when none is chosen.
    std::array<std::array<int, 4>, 6> courseIds = [] {
        std::array<std::array<int, 4>, 6> none{};
        for (auto& round : none)
            round.fill(-1);
        return none;
    }();
    int hdcpSource = 0;                 // "Handicap Index": 0 member, 1 tournament, 2 league index
    int menAllowance = 0, womenAllowance = 0; // "HDCP%" men and women: 0 "Full" .. 6 "70%"
    bool hdcpOffAvg = false;            // "Hdcp off avg slope"
    bool secFlightCheck = false;        // "Flight Secondary Event"
    int teamHandicapChoice = 0;         // "THCombo": 0 "Full", 1 "95%" … 6 "70 %"
};

// The current tournament as other screens see it. The tournament editor implements it and hands it to the screen
// context while it is open; tests use a fake.
class CurrentTournament : public QObject
{
    Q_OBJECT

public:
    enum class Change
    {
        Chosen,         // a stored tournament was chosen
        Created,        // a new tournament was created
        Deleted,
        None,           // nothing is chosen any more
        GameSwitched,
        Saved,
        LocksRecounted, // DecideWhatsEnabled ran
        FlightNames,
        OptionSet,      // an option was set from another screen
        EditorClosed,
    };
    Q_ENUM(Change)

    using QObject::QObject;

    virtual const TournamentFields& fields() const = 0;
    // For the few fields others write: the results options, the tee sheet's league round and save flag.
    virtual TournamentFields& fields() = 0;

    // Validates and stores the game shown; false (after its message) when refused.
    virtual bool SaveTheEvent() = 0;
    // Recounts the scored rounds and locks or enables the editor's controls.
    virtual void DecideWhatsEnabled() = 0;
    // Shows game k (0 the main event) as choosing it in the game list does.
    virtual void ED_GameChg(int game) = 0;
    // "COURSE NAME  " of round r (1..6), tee group c (1..4); "" when none.
    virtual QString getcoursetext(int round, int group) const = 0;
    // The par of hole h of that course as text, "" when there is none.
    virtual QString getHolePar(int round, int group, int hole) const = 0;
    virtual void LoadFlightNames() = 0;
    // The main window's caption: program title, tournament name and date (with the game name when withEvent).
    virtual void SetMainCaption(bool withEvent) = 0;
    // The caption's text itself: the program's title alone while no tournament is chosen.
    virtual QString mainCaptionText(bool withEvent) const = 0;
    // The tee sheet of round 1, as the editor's own command opens it.
    virtual void openRoundOneTeeSheet() = 0;
    virtual void saveleagInfo(int points, int extras, int medal, int abcpoints, int abcextras, int abcnet,
                              bool abcofflow) = 0;
    // Sets "Skins/Junk  span tees" and runs its handler.
    virtual void setSkinsSpanTees(bool on) = 0;
    // Sets the league round spin and runs its handler.
    virtual void setLeagueRound(int round) = 0;
    // The per-hole format editor of round line frn closed: the line keeps its "Custom" choice and shows its
    // per-hole button when the round's formats are stored, and loses the choice when none are.
    virtual void perHoleFormatClosed(bool formatStored) = 0;
    // Sets the handicap allowance boxes (men, women: 0 "Full" .. 6 "70 %") and "Hdcp off avg slope", as the
    // players screen's recalculation hands them back before it saves.
    virtual void setHandicapAllowances(int men, int women, bool offAvg) = 0;

signals:
    void changed(pinvale::CurrentTournament::Change kind);
};

} // namespace pinvale
