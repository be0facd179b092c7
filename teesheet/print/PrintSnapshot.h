#pragma once

#include "core/database/Domain.h"
#include "core/report/HeaderLines.h"
#include "teesheet/EntryQuery.h"
#include "teesheet/PairingTree.h"
#include "teesheet/TeeTimeSetup.h"
#include "teesheet/print/PrintRange.h"
#include "teesheet/print/PrintSettings.h"

#include <QString>
#include <QTime>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace pinvale {
class TDM;
struct TournamentFields;
struct SettingsFields;
}

namespace pinvale::teesheet {

class TeeSheetSession;

// The choices of the print tabs a run reads, as the screen holds them.
struct PrintOptions
{
    // Card display options.
    bool individualStrokes = true, roundNumber = false, startTime = true, startHole = true, finishTime = true,
         teamHandicap = false, teamNumber = true, teeBoxColors = false;
    // "Match Play Strokes Marked".
    bool strokeOffCardLow = false, strokeOffLowPositions = false, halfStrokes = false;
    int cardType = 1;
    bool duplex = false, backSide = false;
    int cardsPer = 1;          // `perspin`
    int copies = 1;            // of the tab printed
    int playersPerSignChoice = 1;
    // Tee roster.
    bool smallFontColumns = false, xsomePerRow = false, customRoundNames = false, allByName = false;
    std::array<bool, 6> showPartners{};
    int rosterThruRound = 0;   // ros_thrurnd (multi-round roster), 0 none
    // Scoreboard and banner.
    bool showHandicaps = false;
    int letters = 0;           // "As is", "Small ", "First Initial", "Small/Initial"
    int titleFlight = 0;       // the title/flight choice
    QString bannerText;
    bool useRRflightnames = false;
    bool displayTimeHole = true; // cart signs: "Display with tee time and/or hole assignment"
    bool highBoxHeight = false;  // scoreboard: "High Box Height"
    int rosterFlight = 0;        // the roster's "Flight" choice: 0 all flights, k flight letter 64 + k
    bool scoringCode = false;    // cards and cart signs: "Scoring code", each group's QR code for its phones

    bool operator==(const PrintOptions&) const = default;
};

// One tee box of the round: the COURSE row (through DWCOURSE) with the sums the cards print.
struct SnapshotCourse
{
    int group = 1;          // course group 1-4
    int courseId = -1;
    QString name;
    std::optional<int> teecolor;
    std::array<int, 18> par{}, cap{}, ydg{};
    int front9 = 0, back9 = 0, total18 = 0;       // yardage
    int parFront = 0, parBack = 0, parTotal = 0;
    bool operator==(const SnapshotCourse&) const = default;
};

// A yardage as the cards print it: yardages are not required, so one left blank (read as 0) prints empty, and so
// does a nine or a total with none given.
QString yardageText(int yards);

// Everything one print run reads, taken once from the screen and the database. Reports take it by const
// reference and read nothing else.
struct PrintSnapshot
{
    // The round.
    TournamentKey key{};
    int round = 1;
    int rrRound = 0;            // rr_round_no, 0 when none
    bool leaguePlay = false;
    int leagueRound = 0;
    int formatCode = 0;
    int ninehole = 0;

    // The range's rows in order, the pairing nodes and the part of them printed.
    std::vector<EntryRow> rows;
    std::vector<PairingTeam> nodes;
    TreeSpan span{};
    int globstartidx = 0;

    // Playing groups and cards.
    int playersPerTeam = 1;
    int xsome = 4;
    int realsome = 4;
    int ppcart = 2;
    int dtimehole = 3;
    bool matchBox = false;
    bool captainsOnly = false;
    bool shotgun = false;
    bool backNineStars = false;
    bool rr9 = false;
    std::array<StartGroupSetup, kStartGroups> startGroups{};
    int startGroupsUsed = 1;
    bool flightsinorder = true;
    int flights = 1;
    std::array<QString, 16> flightNames{};

    // The tournament.
    QString title;
    QString eventDate;
    bool useSponsor = false;
    bool nineHoleRounds = false;
    std::array<bool, 6> backNine{};
    int teamHandicapPercent = 100;
    bool roundRobin = false;
    int rounds = 1;
    std::array<bool, 18> allBallsCount{}; // the round's per-hole format flags
    bool perHoleFormat = false;

    // Tee boxes of the round, club and sponsor, card back, settings.
    std::vector<SnapshotCourse> courses;
    int multCourse = 0;          // DWCOURSE yorn
    report::FacilityLines facility;
    QString cardBackText;
    int finmin = 20;
    std::array<QString, 6> roundNames{};
    TeeSheetPrintSettings settings;
    PrintOptions options;
    // With "Scoring code": the address each team's group opens on its phones, by team (T0_TM).
    std::map<int, QString> scoringLinks;

    bool operator==(const PrintSnapshot&) const = default;

    // The address a team's group opens on its phones; empty without one.
    QString scoringLink(int team) const;

    // The tee box of a course group (the first one when the group has none).
    const SnapshotCourse* course(int group) const;
    // A team slot that holds no player: on a league night a slot left over with blank entries (a league whose
    // divisions are not full), in any round the place of a player withdrawn from it. Such a slot is no team, so the
    // printouts give it no card, sign or line; the slot keeps its place, so the others keep their times.
    bool emptySlot(int team) const;
};

// What a run is cut from.
struct SnapshotRequest
{
    std::optional<PrintRange> range;
    SpanInputs span{};
    PrintOptions options{};
    TeeSheetPrintSettings settings{};
    int ppcart = 2;
    int realsome = 4;
    QString clubAddress; // the program's address on the club network, for "Scoring code"
};

// The percentage of the editor's team handicap choice ("Full" … "70 %").
int teamHandicapPercent(int choice);

// Builds the snapshot of the round the session shows. False with `error` when a read fails.
std::optional<PrintSnapshot> buildPrintSnapshot(TDM& dm, const TeeSheetSession& session,
                                                const TournamentFields& tournament, const SettingsFields& settings,
                                                const SnapshotRequest& request, QString* error = nullptr);

// The snapshot of another round, built as showing that round builds it (its TEETIME row, tee order and times),
// leaving the session as it is.
std::optional<PrintSnapshot> buildRoundSnapshot(TDM& dm, const TeeSheetSession& session, int round,
                                                const TournamentFields& tournament, const SettingsFields& settings,
                                                const SnapshotRequest& request, QString* error = nullptr);

// The card back of a card type: the tournament's CARD row, else the template tournament's (type 1 falls back to
// type 3's), else empty. Read only: no row is begun.
QString cardBackText(TDM& dm, const TournamentKey& key, int cardType, QString* error = nullptr);

// The MATCHORD of a team's rows in a round (0 when it has none): where "Individual player" starts in match play
// with three or five players per team.
int teamMatchord(TDM& dm, const TournamentKey& key, int round, int team);

// R1TEXT … R6TEXT of the settings row.
std::array<QString, 6> readRoundNames(TDM& dm, QString* error = nullptr);
// Posts one round name (50 characters, the column's size) and commits it.
bool saveRoundName(TDM& dm, int round, const QString& name, QString* error = nullptr);
inline constexpr int kRoundNameLength = 50;

} // namespace pinvale::teesheet
