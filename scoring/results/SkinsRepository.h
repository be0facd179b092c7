#pragma once

#include "core/database/Domain.h"
#include "scoring/results/Junk.h"
#include "scoring/results/ResultsRowRead.h"
#include "scoring/results/SkinsCalculator.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// The skins and junk rows of one tournament: the settings rows (-309, -410 - g) and their junk columns, the junk
// counts in SCORES, and the skins procedures as the calculator's hole source. Column names come from fixed tables,
// values are bound. The settings rows are made by the game catalogue only: a missing row is reported, never inserted.
namespace pinvale::results {

struct JunkSettings
{
    JunkPurse purse = JunkPurse::Own;                  // JUNK_SKINS, JNET_SKINS
    std::array<int, kRoundCount> purses{}, counts{};   // J<r>_PURSE, J<r>_COUNT
};

// One line of a junk grid: a player's half-net row of a round, or a team's row (shown by its first player).
struct JunkLine
{
    int key = 0; // the player id, or the team number
    QString name;
    std::optional<int> junk;
};

class SkinsRepository
{
public:
    SkinsRepository(TDM& dm, TournamentKey key) : m_dm(dm), m_key(std::move(key)) {}

    RowRead<SkinsSettings> readSettings(int code) const;
    // Team rows (team = true) are written with GRSSKINS 1.
    bool saveSettings(int code, const SkinsSettings& settings, bool team, QString* error = nullptr) const;

    // The junk columns of the main event's row (code 0) or of a team skins row.
    RowRead<JunkSettings> readJunk(int code) const;
    // The purse kind and the purses (the counts are the program's: writeJunkCount).
    bool saveJunk(int code, const JunkSettings& junk, QString* error = nullptr) const;
    bool writeJunkCount(int code, int round, int count, QString* error = nullptr) const;

    // The players (the teams of a game) who play the round: those withdrawn from it or cut before it are left out.
    std::optional<std::vector<JunkLine>> playerJunk(int round, QString* error = nullptr) const;
    bool setPlayerJunk(int round, int playerId, std::optional<int> junk, QString* error = nullptr) const;
    std::optional<std::vector<JunkLine>> teamJunk(int game, int round, QString* error = nullptr) const;
    bool setTeamJunk(int game, int round, int team, std::optional<int> junk, QString* error = nullptr) const;
    // The last round of `first` .. `last` in which a player has a score posted; none when no round has one (or the
    // read failed: error set).
    std::optional<int> lastScoredRound(int first, int last, QString* error = nullptr) const;

private:
    // The junk lines a select gives as (id, name, junk), in its order.
    std::optional<std::vector<JunkLine>> junkLines(const QString& sql, const QVariantList& values,
                                                   QString* error) const;

    TDM& m_dm;
    TournamentKey m_key;
};

// The database's skins procedures, the teams' players and the mixed-team check.
class DatabaseSkinSource : public SkinHoleSource
{
public:
    DatabaseSkinSource(TDM& dm, TournamentKey key);
    ~DatabaseSkinSource() override;

    std::optional<SkinHole> hole(SkinFamily family, int game, const SkinField& field, int hole,
                                 QString* error) override;
    std::optional<std::vector<TeamMember>> teamMembers(int game, int team, QString* error) override;
    std::optional<bool> mixedTeams(int game, int round, QString* error) override;

private:
    TDM& m_dm;
    TournamentKey m_key;
    std::array<std::array<std::unique_ptr<SkinProcedure>, kGameCount>, 3> m_procedures;
};

} // namespace pinvale::results
