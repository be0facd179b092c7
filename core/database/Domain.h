#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The constants of the club's data that SQL, procedures and screens share, and the fixed tables of the column names
// that depend on a hole, a game or a round. A column name that depends on a number comes from one of these tables
// only; a number outside its table gives an empty name, which no statement accepts.
namespace pinvale {

// Player ids: members from 1 up, non-members of one tournament from FIRST_NONMEMBER_ID up, and the summary row of a
// team in SCORES and LGSCORE.
inline constexpr int TEAM_PLYERID = -99;
inline constexpr int FIRST_NONMEMBER_ID = 90001;
// Members take ids 1 to LAST_MEMBER_ID; a new member beyond it would take an id of the non-member range.
inline constexpr int LAST_MEMBER_ID = 89999;

constexpr bool isNonMemberId(int id)
{
    return id >= FIRST_NONMEMBER_ID;
}

// Position within a team (Tk_CP): the first player, and a team's summary row.
inline constexpr int kCaptainPosition = 1;
inline constexpr int kTeamRowPosition = 20;

// SCORES.TEEORDER of a team not yet ordered, and the standing (CX0) of an entry that missed the cut.
inline constexpr int ORDER_UNSET = 9999;
inline constexpr int CUT_MARK = 9998;

// A player withdrawn from a round on (entered alone): her team's rows of those rounds carry CUT_MARK in CX0 and
// RPX0 as those of a team that missed the cut do, which every tee sheet, card and score entry of a round leaves
// out and the totals triggers keep, but without the cut's CH_TOT 1, which tells the two apart. The condition that
// a SCORES row carries the withdrawal, for a statement's WHERE (`alias` names the table when given).
QString withdrawnCondition(const QString& alias = {});

// The league of a tournament that is no league round, and of the club's own handicap history.
inline constexpr int NO_LEAGUE = -1;
inline constexpr int kLeagueCount = 10;      // league ids 0 to 9
inline constexpr int kLeagueRoundCount = 24; // league rounds 1 to 24

// Games: 0 the main event, 1 to 8 the secondary events.
inline constexpr int kMainEvent = 0;
inline constexpr int kGameCount = 9;
inline constexpr int kHoleCount = 18;
inline constexpr int kRoundCount = 6;

constexpr bool isGame(int game)
{
    return game >= 0 && game < kGameCount;
}

constexpr bool isHole(int hole)
{
    return hole >= 1 && hole <= kHoleCount;
}

constexpr bool isRound(int round)
{
    return round >= 1 && round <= kRoundCount;
}

// A tournament: its date of play (PLYFLD) and its number on that date (PLYFLDNO).
struct TournamentKey
{
    QDate plyfld;
    int plyfldno = 0;

    bool isValid() const { return plyfld.isValid(); }
    // The two values in the order "PLYFLD = ? AND PLYFLDNO = ?" binds them.
    QVariantList bindValues() const { return {plyfld, plyfldno}; }

    friend bool operator==(const TournamentKey& a, const TournamentKey& b)
    {
        return a.plyfld == b.plyfld && a.plyfldno == b.plyfldno;
    }
    friend bool operator!=(const TournamentKey& a, const TournamentKey& b) { return !(a == b); }
    friend bool operator<(const TournamentKey& a, const TournamentKey& b)
    {
        return a.plyfld != b.plyfld ? a.plyfld < b.plyfld : a.plyfldno < b.plyfldno;
    }
};

// A league whose divisions are not full keeps blank entries (no name) in the team slots left over. A slot whose
// entries (`names`, their ZNAMEs) name no player is no team on a league night: no match, card, sign or line.
bool emptyTeamSlot(const QStringList& names);

// Per hole 1..18.
QString holeColumn(int hole);       // SCORES: H_1 .. H_18
QString parColumn(int hole);        // COURSE: PAR1 .. PAR18
QString capColumn(int hole);        // COURSE: CAP1 .. CAP18 (stroke index)
QString yardageColumn(int hole);    // COURSE: YDG1 .. YDG18
QString holeFormatColumn(int hole); // FORMAT: HOLE1 .. HOLE18

// Per game 0..8 (SCORES).
QString teamColumn(int game);     // T0_TM .. T8_TM: the team in the game, empty when not entered
QString teamColumnList();         // "T0_TM, T1_TM, .., T8_TM": every game's team column, for a select list
QString positionColumn(int game); // T0_CP .. T8_CP: the position within that team
QString cumulativeColumn(int game);       // C0TOT .. C8TOT: a row's total through its round
QString parCumulativeColumn(int game);    // RP0TOT .. RP8TOT: the same against par
QString standingColumn(int game);         // CX0 .. CX8: a team row's standing through its round (9998 marks a missed cut in CX0)
QString parStandingColumn(int game);      // RPX0 .. RPX8
QString frontStandingColumn(int game);    // FX0 .. FX8: the team's front nine of the round
QString parFrontStandingColumn(int game); // RP_FX0 .. RP_FX8
QString backStandingColumn(int game);     // BX0 .. BX8: the team's back nine of the round
QString parBackStandingColumn(int game);  // RP_BX0 .. RP_BX8

// Per round 1..6 (EVENT).
QString roundFormatColumn(int round); // R1_FORMAT .. R6_FORMAT
QString roundNineColumn(int round);   // F_OR_B1 .. F_OR_B6
// The COURSE id of course group 1..4 in a round: R<r>_COURSE, X<r>_COURSE, Y<r>_COURSE, Z<r>_COURSE.
QString roundCourseColumn(int group, int round);

// Per league round 1..24.
QString leagueResultColumn(int round); // LGSCORE: H_1 .. H_24, a team's result of the round
QString leagueRoundColumn(int round);  // LEAGUE: R1 .. R24
QString leagueOrderColumn(int round);  // LGSCORE: ORD1 .. ORD24, a team's tee order in the league round

} // namespace pinvale
