#pragma once

#include "core/util/LeagueObj.h"

#include <QString>

#include <optional>
#include <vector>

namespace pinvale {

class TDM;

// One league round's match-point settings (a LEAGPARAMS row; the same seven columns in LEAGUE hold the league's
// current ones).
struct LeagueRoundParams
{
    int points = -1, extras = -1, medal = -1, abcpoints = -1, abcextras = -1;
    int abcnet = 0, abcofflow = 0;

    bool operator==(const LeagueRoundParams&) const = default;
};

LeagueRoundParams roundParamsOf(const TLeagueObj& league);
void setRoundParams(TLeagueObj& league, const LeagueRoundParams& params);

// What a league round's save writes into its LEAGUE row.
struct LeagueProgress
{
    int leagueId = -1;
    int round = 1;
    bool roundChanged = false; // the round was set in the editor: LASTRND takes it even when lower
    bool nineHole = false;
    int format = -1;           // round 1's format index, -1 for "Custom" or none
    int pointFmt = 0;
    std::optional<LeagueRoundParams> params; // also stored for the round when given
};

// The LEAGUE and LEAGPARAMS reads and writes of the tournament editor, every value bound; nothing is committed
// here (the editor's save commits).
class LeagueRoundStore
{
public:
    explicit LeagueRoundStore(TDM& dm) : m_dm(dm) {}

    // One item per LEAGUE row with ID 0..9, by ID; empty columns take their defaults.
    std::vector<TLeagueObj> leagues(QString* error = nullptr) const;

    // The round's settings; a missing row is created from `fallback`, which is then returned.
    std::optional<LeagueRoundParams> roundParams(int leagueId, int round, const LeagueRoundParams& fallback,
                                                 QString* error = nullptr);

    // The league's progress after a save of one of its rounds. A row another machine is writing this moment is
    // waited for and written after it.
    bool storeProgress(const LeagueProgress& progress, QString* error = nullptr);

    // LEAGUE COURSEID := course (-1 for none).
    bool storeCourse(int leagueId, int courseId, QString* error = nullptr);

private:
    bool storeProgressOnce(const LeagueProgress& progress, QString* error);

    TDM& m_dm;
};

} // namespace pinvale
