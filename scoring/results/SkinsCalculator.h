#pragma once

#include "core/database/Domain.h"
#include "core/database/SkinProcedure.h"
#include "core/util/ExactMoney.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// Individual and team skins of a tournament: which holes were won outright (asked of a hole source, in the program
// the database's skins procedures), the tree of rounds or course groups with their skins, each pot divided into a
// whole number of cents per skin, and every player's winnings. Nothing is carried from a tied hole, and a pot's
// remainder (purse less the skins paid) goes to nobody.
namespace pinvale::results {

// A skins settings row: the individual skins of the main event (GAME_CODE -309) or the team skins of a game
// (-410 - game, where only the gross columns count). Purses in whole currency units.
struct SkinsSettings
{
    bool gross = false, net = false; // GRSSKINS, NETSKINS
    std::array<bool, kRoundCount> rounds{};             // R1..R6
    std::array<int, kRoundCount> grossPurse{}, netPurse{}; // GPURSE_R<r>, NPURSE_R<r>
    std::array<bool, 4> groups{};                         // C1..C4
    std::array<std::array<int, kRoundCount>, 4> groupGrossPurse{}, groupNetPurse{}; // C<k>_GPURSE_R<r>, ...NPURSE
    bool withinFlights = false; // FLIGHTED_SKINS
    int storedNet = 0;          // NETSKINS as stored: the leader board takes net skins at any value above 0
};

// What every node of a skins tree carries (a header's pay is its value per skin; a skin node's pay the same value
// copied from its header, skincount its header's number of skins on the first skin under a header).
struct ZTObj
{
    int rndno = 0;
    int net = 0;     // 0 gross, 1 net, 2 50 % net; always 0 for team skins
    int hole = 0;    // 0 on a header
    int id = 0;      // the winner's player id, or the team number
    int score = 0;
    int tourn_no = 0;
    qint64 pay = 0;  // cents
    int skincount = 0;
    std::vector<int> pids;     // team skins: every player of the team, in team order
    std::vector<QString> pnms;
    QString name;              // at most 42 characters
};

struct SkinNode
{
    QString text;
    ZTObj obj;
};

// A top-level node: a round (and kind), or one course group of a split round.
struct SkinHeader
{
    QString text;
    ZTObj obj;
    std::vector<SkinNode> skins;
    bool pot = false;              // skins are paid from this node's purse
    int paidCount = 0;             // skins paid, junk counted as skins included
    qint64 purseCents = 0;
    qint64 remainderCents = 0;     // purse - paidCount x value; negative only when rounding to whole units
};

struct TeamMember
{
    int id = 0;
    QString name;
};

// Where the calculation asks which hole was won, who plays in a team and whether teams are mixed.
class SkinHoleSource
{
public:
    virtual ~SkinHoleSource() = default;
    virtual std::optional<SkinHole> hole(SkinFamily family, int game, const SkinField& field, int hole,
                                         QString* error) = 0;
    // Every player of a team over all rounds, in team order (team skins).
    virtual std::optional<std::vector<TeamMember>> teamMembers(int game, int team, QString* error) = 0;
    // True when a team of the game plays one round on more than one course group.
    virtual std::optional<bool> mixedTeams(int game, int round, QString* error) = 0;
};

struct SkinsRequest
{
    TournamentKey key;
    bool team = false;
    int game = 0;     // team skins: the game 0..8
    QString gameName; // team skins: shown in the round headers
    int firstRound = 1, lastRound = 1;
    int netKind = 1;  // 1 net, 2 50 % net
    SkinsSettings settings;
    int courseGroups = 1; // 1: every group together ("Span Tees" or one course a round)
    int flights = 1;
    std::array<QString, 16> flightNames;
    std::array<bool, kRoundCount> roundFilter{true, true, true, true, true, true}; // merged pay's round choice
    // Junk counted as skins of a round (individual: gross and net kinds; team skins: grossJunk).
    std::array<int, kRoundCount> grossJunk{}, netJunk{};
    CurrencyConversion conversion = CurrencyConversion::Cents;
    std::function<QString(int round, int group)> courseText;
};

struct SkinWinning
{
    int id = 0;
    QString name;
    qint64 cents = 0;
};

struct SkinsResult
{
    std::vector<SkinHeader> tree;
    std::vector<ZTObj> sklist; // skin nodes in tree order
    // Cents per skin of rounds played as one group (team skins: grossValue); 0 elsewhere.
    std::array<qint64, kRoundCount> grossValue{}, netValue{};
    std::vector<SkinWinning> winnings; // largest first
    bool mixedTeams = false;           // a split team calculation of a game with mixed teams: nothing calculated
    QString error;                     // a procedure failed: nothing calculated
};

SkinsResult calculateSkins(const SkinsRequest& request, SkinHoleSource& source);

// "3----(2) " and "12--(3) ": the opening of a skin node's text, lined up.
QString skinOpening(int hole, int score);
// ", 3 at $33.33/skin"
QString paymentSuffix(int count, qint64 cents);

// The message a split calculation of a game with mixed teams gives.
QString mixedTeamsMessage();

} // namespace pinvale::results
