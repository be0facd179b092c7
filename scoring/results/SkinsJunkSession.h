#pragma once

#include "scoring/results/CataloguePlan.h"
#include "scoring/results/Junk.h"
#include "scoring/results/SkinsJunkMenus.h"
#include "scoring/results/SkinsRepository.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// What the "Skins/Junk" tab decides, without its window: the settings and junk rows of the tournament held as values,
// the skins of the main event and of one game calculated with their junk, the junk grids and their money, and the
// posting and commit after every sub-page change. Everything the old unit kept in globals (the course groups, the
// flights, the sub-page on top, merged pay's round filter) is an input here.
namespace pinvale::results {

struct SkinsJunkSetup
{
    TournamentKey key;
    int rounds = 1;            // rounds of the tournament
    int flights = 1;           // the editor's "Flights:"
    std::array<QString, 16> flightNames;
    bool multipleCourses = false;
    int courseQuantity = 1;
    bool halfNet = false;      // "...50% Net"
    SkinsJunkOptions options;  // junk, span tees, skins, team skins, team junk
    CurrencyConversion conversion = CurrencyConversion::Cents;
    std::vector<CatalogueGame> games; // the games with team skins, in the event choice's order
    std::function<QString(int round, int group)> courseText;
    std::vector<CatalogueGame> allGames; // every game of the catalogue, for the skins window
};

// One junk grid as shown: its lines, the value per junk and each line's money.
struct JunkGrid
{
    int round = 1;
    std::vector<JunkLine> lines;
    qint64 value = 0; // cents per junk
    int count = 0;    // junk of the round
    std::optional<qint64> money(std::size_t line) const { return junkMoney(lines.at(line).junk, value); }
};

class SkinsJunkSession
{
public:
    SkinsJunkSession(TDM& dm, SkinsJunkSetup setup);

    const SkinsJunkSetup& setup() const { return m_setup; }
    // The results form's currency boxes changed: later calculations and junk grids convert with `conversion`.
    void setConversion(CurrencyConversion conversion) { m_setup.conversion = conversion; }
    SkinsJunkMenus menus() const { return skins_junk_menus(m_setup.options); }

    // Reads the individual rows and the first game's; each missing or unreadable row gives a line naming it.
    QStringList load();
    bool individualReady() const { return m_individual.has_value(); }
    bool junkReady() const { return m_junk.has_value(); }
    bool teamReady() const { return m_team.has_value() && m_teamJunk.has_value(); }
    // Why a page's rows are not ready, as load and chooseGame named it; empty while they are.
    const QString& individualProblem() const { return m_individualProblem; }
    const QString& junkProblem() const { return m_junkProblem; }
    const QString& teamProblem() const { return m_teamProblem; }

    SkinsSettings& individual() { return *m_individual; }
    JunkSettings& junk() { return *m_junk; }
    SkinsSettings& team() { return *m_team; }
    JunkSettings& teamJunk() { return *m_teamJunk; }

    // Course groups the skins are split by: 1 while spanning tees or with one course a round.
    int courseGroups(bool spanTees) const;

    // The event choice: the game of entry `index`; its rows are read (a missing row gives its line).
    QString chooseGame(int index);
    int gameIndex() const { return m_gameIndex; }
    // True when a team of the chosen game plays one of its rounds on more than one course group.
    std::optional<bool> gameHasMixedTeams(QString* error) const;
    const CatalogueGame* game() const;

    // Calculations; on a procedure failure the previous result stays and the reason is returned.
    std::optional<QString> calculateIndividual(bool spanTees, const std::array<bool, kRoundCount>& roundFilter = kAllRounds);
    // A split calculation of a game with mixed teams gives nothing (mixedTeams set in the result).
    std::optional<QString> calculateTeam(bool spanTees, const std::array<bool, kRoundCount>& roundFilter = kAllRounds);
    const SkinsResult& individualResult() const { return m_individualResult; }
    const SkinsResult& teamResult() const { return m_teamResult; }
    bool skinsCalculated() const { return m_skinsCalculated; }

    // The junk grids: loaded, the round's count written to J<r>_COUNT, the value worked out. When junk counts as
    // skins the skins are calculated first (with `spanTees`) so that the value includes the junk.
    // Without `withMoney` (a round change before any skins calculation) the grid shows no money.
    std::optional<JunkGrid> playerJunk(int round, bool spanTees, bool withMoney, QString* error);
    // The last round of `first` .. `last` with a score posted: the round a junk page opens on (`first` when none).
    int lastScoredRound(int first, int last) const;
    std::optional<JunkGrid> teamJunkGrid(int round, bool spanTees, bool withMoney, QString* error);
    // "+" / "-" on a line: false (nothing written) when refused or when the write fails (`error` set then).
    bool stepPlayerJunk(int round, int playerId, int step, QString* error);
    bool stepTeamJunk(int round, int team, int step, QString* error);

    // post_skins_junk and the commit retaining after a sub-page change: the rows as they stand are written.
    bool post(QString* error);

    static constexpr std::array<bool, kRoundCount> kAllRounds{true, true, true, true, true, true};

private:
    // The chosen game's rows read; the reason when one is missing or unreadable.
    QString readGame();
    SkinsRequest request(bool spanTees, const std::array<bool, kRoundCount>& roundFilter) const;
    std::optional<int> roundJunk(int round, QString* error) const;
    std::optional<int> teamRoundJunk(int round, QString* error) const;
    // A round's junk lines as a grid with their count, the count kept in `settings` and written to game `code`'s row.
    std::optional<JunkGrid> countedGrid(int round, std::optional<std::vector<JunkLine>> lines, JunkSettings& settings,
                                        int code, QString* error);
    // Junk counted as skins joins its round's pot: each round's count (the team junk of the chosen game with
    // `team`) is read, kept in `junk`, written to game `code`'s row and put into `pots`. The reason when one fails.
    std::optional<QString> addJunkToPots(JunkSettings& junk, int code, std::pair<int, int> rounds, bool team,
                                         std::array<int, kRoundCount>& pots);
    // The skins of the request; kept in `into` when they could be worked out, else the reason.
    std::optional<QString> runSkins(const SkinsRequest& request, SkinsResult& into);

    TDM& m_dm;
    SkinsJunkSetup m_setup;
    SkinsRepository m_repository;
    std::optional<SkinsSettings> m_individual, m_team;
    std::optional<JunkSettings> m_junk, m_teamJunk;
    QString m_individualProblem, m_junkProblem, m_teamProblem;
    int m_gameIndex = -1;
    SkinsResult m_individualResult, m_teamResult;
    bool m_skinsCalculated = false;
};

} // namespace pinvale::results
