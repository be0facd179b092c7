/*
 * Holds the tournament's skins settings and junk rows, read through the repository as optionals,
 * and works the skins and junk grids out of them. load reads the main event's rows and the first
 * game's, and chooseGame swaps the team rows. Each calculation builds a SkinsRequest, reads,
 * writes and adds junk counts to the round pots when junk counts as skins, then runs
 * calculateSkins on a database hole source. A junk grid writes its round count, and when it is
 * valued from skins it recalculates them first. post writes every held row and then commits.
 */
#include "scoring/results/SkinsJunkSession.h"

#include "core/database/TDM.h"
#include "scoring/results/GameCode.h"

#include <algorithm>

namespace pinvale::results {
namespace {

QString missingRow(const QString& what, int code, const QString& error)
{
    // A non-empty error means the read failed; an empty one means the row simply does not exist.
    if (!error.isEmpty())
        return QStringLiteral("The %1 row (%2) could not be read: %3").arg(what).arg(code).arg(error);
    return QStringLiteral("The %1 row (%2) is missing: its page is disabled.").arg(what).arg(code);
}

// The junk of a round's lines (an empty count as 0).
int junkOfLines(const std::vector<JunkLine>& lines)
{
    std::vector<std::optional<int>> counts;
    counts.reserve(lines.size());
    for (const JunkLine& line : lines)
        counts.push_back(line.junk);
    return junkSum(counts);
}

std::size_t roundAt(int round)
{
    // Rounds are 1-based and the arrays 0-based, so round 1 maps to index 0. Callers keep rounds
    // within 1..kRoundCount: requests cap lastRound, and the grids check isRound.
    return static_cast<std::size_t>(round - 1);
}

// A calculation that returned no failure; else its reason goes to `error`.
bool succeeded(const std::optional<QString>& failure, QString* error)
{
    // With a null `error` the reason is dropped, but the failure is still returned.
    if (failure && error)
        *error = *failure;
    return !failure;
}

} // namespace

// m_repository is built from m_setup.key, which works because m_setup is declared, and so
// initialised, before m_repository.
SkinsJunkSession::SkinsJunkSession(TDM& dm, SkinsJunkSetup setup)
    : m_dm(dm), m_setup(std::move(setup)), m_repository(dm, m_setup.key)
{
}

QStringList SkinsJunkSession::load()
{
    QStringList problems;
    m_individualProblem.clear();
    // Without individual skins the row is not read, and m_individual keeps whatever an earlier
    // load left.
    if (m_setup.options.skins) {
        const auto read = m_repository.readSettings(kIndividualSkinsCode);
        m_individual = read.value;
        if (!read.value) {
            m_individualProblem = missingRow(QStringLiteral("individual skins settings"), kIndividualSkinsCode, read.error);
            problems << m_individualProblem;
        }
    }
    const auto junk = m_repository.readJunk(0);
    m_junk = junk.value;
    // The junk problem is always recorded, but it is listed only when individual junk is in play.
    m_junkProblem = junk.value ? QString() : missingRow(QStringLiteral("main event's junk"), 0, junk.error);
    if (!junk.value && menus().individualJunk)
        problems << m_junkProblem;
    if (m_setup.options.teamSkins && !m_setup.games.empty()) {
        const QString problem = chooseGame(0);
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems;
}

int SkinsJunkSession::courseGroups(bool spanTees) const
{
    if (spanTees || !m_setup.multipleCourses)
        return 1;
    // The limit of 4 matches the four course-group arrays of SkinsSettings. For example, a
    // quantity of 6 gives 4 and a quantity of 0 gives 1.
    return std::clamp(m_setup.courseQuantity, 1, 4);
}

const CatalogueGame* SkinsJunkSession::game() const
{
    // m_gameIndex starts at -1, so there is no game until chooseGame runs.
    if (m_gameIndex < 0 || m_gameIndex >= static_cast<int>(m_setup.games.size()))
        return nullptr;
    return &m_setup.games[static_cast<std::size_t>(m_gameIndex)];
}

QString SkinsJunkSession::chooseGame(int index)
{
    // The index is kept even when it is out of range. The old game's rows and result are cleared
    // first, so a failed read leaves teamReady false rather than showing the previous game.
    m_gameIndex = index;
    m_team.reset();
    m_teamJunk.reset();
    m_teamResult = {};
    m_teamProblem = readGame();
    return m_teamProblem;
}

QString SkinsJunkSession::readGame()
{
    const CatalogueGame* chosen = game();
    if (!chosen)
        return QStringLiteral("There is no game %1 with team skins.").arg(m_gameIndex);
    const int code = teamSkinsCode(chosen->number);
    const auto settings = m_repository.readSettings(code);
    if (!settings.value)
        return missingRow(QStringLiteral("team skins settings"), code, settings.error);
    const auto junk = m_repository.readJunk(code);
    if (!junk.value)
        return missingRow(QStringLiteral("team junk"), code, junk.error);
    // Both rows are assigned only after both reads succeed, so the team rows are all or nothing.
    m_team = settings.value;
    m_teamJunk = junk.value;
    return {};
}

std::optional<bool> SkinsJunkSession::gameHasMixedTeams(QString* error) const
{
    const CatalogueGame* chosen = game();
    if (!chosen)
        return false;
    DatabaseSkinSource source(m_dm, m_setup.key);
    // Example: a game with startRound 2 and 3 rounds in a 4-round tournament checks rounds 2..4.
    // The loop stops at the first mixed round or at the first failure, which returns nullopt.
    const int last = std::min({m_setup.rounds, chosen->startRound + chosen->rounds - 1, kRoundCount});
    for (int round = chosen->startRound; round <= last; ++round) {
        const auto mixed = source.mixedTeams(chosen->number, round, error);
        if (!mixed || *mixed)
            return mixed;
    }
    return false;
}

SkinsRequest SkinsJunkSession::request(bool spanTees, const std::array<bool, kRoundCount>& roundFilter) const
{
    SkinsRequest request;
    request.key = m_setup.key;
    // firstRound stays at 1. The settings, team flag and game are left for the caller to fill.
    request.lastRound = std::min(m_setup.rounds, kRoundCount);
    request.netKind = m_setup.halfNet ? 2 : 1;
    request.courseGroups = courseGroups(spanTees);
    request.flights = m_setup.flights;
    request.flightNames = m_setup.flightNames;
    request.roundFilter = roundFilter;
    request.conversion = m_setup.conversion;
    request.courseText = m_setup.courseText;
    return request;
}

std::optional<int> SkinsJunkSession::roundJunk(int round, QString* error) const
{
    const auto lines = m_repository.playerJunk(round, error);
    if (!lines)
        return std::nullopt;
    return junkOfLines(*lines);
}

std::optional<int> SkinsJunkSession::teamRoundJunk(int round, QString* error) const
{
    const CatalogueGame* chosen = game();
    // With no game chosen the junk is 0, not a failure.
    if (!chosen)
        return 0;
    const auto lines = m_repository.teamJunk(chosen->number, round, error);
    if (!lines)
        return std::nullopt;
    return junkOfLines(*lines);
}

std::optional<QString> SkinsJunkSession::calculateIndividual(bool spanTees,
                                                             const std::array<bool, kRoundCount>& roundFilter)
{
    if (!m_individual)
        return QStringLiteral("The individual skins settings row (%1) is missing.").arg(kIndividualSkinsCode);
    SkinsRequest req = request(spanTees, roundFilter);
    req.settings = *m_individual;
    // Junk counted as skins joins its round's pot, and the round's count is written on the way.
    if (menus().individualJunk && m_junk && m_junk->purse != JunkPurse::Own)
        if (auto failed = addJunkToPots(*m_junk, 0, {1, req.lastRound}, false,
                                        m_junk->purse == JunkPurse::GrossSkins ? req.grossJunk : req.netJunk))
            return failed;
    return runSkins(req, m_individualResult);
}

std::optional<QString> SkinsJunkSession::calculateTeam(bool spanTees, const std::array<bool, kRoundCount>& roundFilter)
{
    const CatalogueGame* chosen = game();
    if (!chosen || !m_team)
        return QStringLiteral("No game with team skins settings is chosen.");
    SkinsRequest req = request(spanTees, roundFilter);
    req.team = true;
    req.game = chosen->number;
    req.gameName = chosen->name;
    req.firstRound = chosen->startRound;
    req.lastRound = std::min({m_setup.rounds, chosen->startRound + chosen->rounds - 1, kRoundCount});
    req.settings = *m_team;
    // Team skins use only the gross columns, so gross is forced on whatever the row holds.
    req.settings.gross = true;
    // Team junk is added only for a game that has team junk and whose purse is GrossSkins.
    if (chosen->teamJunk && m_teamJunk && m_teamJunk->purse == JunkPurse::GrossSkins)
        if (auto failed = addJunkToPots(*m_teamJunk, teamSkinsCode(chosen->number), {req.firstRound, req.lastRound},
                                        true, req.grossJunk))
            return failed;
    return runSkins(req, m_teamResult);
}

std::optional<QString> SkinsJunkSession::addJunkToPots(JunkSettings& junk, int code, std::pair<int, int> rounds,
                                                       bool team, std::array<int, kRoundCount>& pots)
{
    const QString what = team ? QStringLiteral("team junk") : QStringLiteral("junk");
    // On a failure the loop stops, and the counts of earlier rounds stay written and kept in
    // `junk`.
    for (int round = rounds.first; round <= rounds.second; ++round) {
        QString error;
        const auto count = team ? teamRoundJunk(round, &error) : roundJunk(round, &error);
        if (!count)
            return QStringLiteral("The %1 of round %2 could not be read: %3").arg(what).arg(round).arg(error);
        junk.counts[roundAt(round)] = *count;
        if (!m_repository.writeJunkCount(code, round, *count, &error))
            return QStringLiteral("The %1 count of round %2 could not be written: %3").arg(what).arg(round).arg(error);
        pots[roundAt(round)] = *count;
    }
    return std::nullopt;
}

std::optional<QString> SkinsJunkSession::runSkins(const SkinsRequest& request, SkinsResult& into)
{
    DatabaseSkinSource source(m_dm, m_setup.key);
    SkinsResult result = calculateSkins(request, source);
    // The result is moved in only when it has no error, so a failure leaves the previous result in
    // place. A mixed-teams result has no error and is stored.
    if (!result.error.isEmpty())
        return result.error;
    into = std::move(result);
    m_skinsCalculated = true;
    return std::nullopt;
}

std::optional<JunkGrid> SkinsJunkSession::countedGrid(int round, std::optional<std::vector<JunkLine>> lines,
                                                      JunkSettings& settings, int code, QString* error)
{
    if (!lines)
        return std::nullopt;
    JunkGrid grid;
    grid.round = round;
    grid.lines = std::move(*lines);
    grid.count = junkOfLines(grid.lines);
    // The count is kept in `settings` even when the write below fails.
    settings.counts[roundAt(round)] = grid.count;
    if (!m_repository.writeJunkCount(code, round, grid.count, error))
        return std::nullopt;
    return grid;
}

int SkinsJunkSession::lastScoredRound(int first, int last) const
{
    // A failed or empty query falls back to `first`.
    return m_repository.lastScoredRound(first, last).value_or(first);
}

std::optional<JunkGrid> SkinsJunkSession::playerJunk(int round, bool spanTees, bool withMoney, QString* error)
{
    if (!m_junk || !isRound(round))
        return std::nullopt;
    std::optional<JunkGrid> grid = countedGrid(round, m_repository.playerJunk(round, error), *m_junk, 0, error);
    if (!grid || !withMoney)
        return grid;
    qint64 gross = 0, net = 0;
    // Skins are recalculated with every round chosen, so the value per skin includes this round's
    // junk. Without individual settings, gross and net stay 0.
    if (m_junk->purse != JunkPurse::Own && m_individual) {
        if (!succeeded(calculateIndividual(spanTees), error))
            return std::nullopt;
        // Example: round 3 reads index 2 of the per-round values.
        gross = m_individualResult.grossValue[roundAt(round)];
        net = m_individualResult.netValue[roundAt(round)];
    }
    grid->value = junkValue(m_junk->purse, m_junk->purses[roundAt(round)], grid->count, gross, net, m_setup.conversion);
    return grid;
}

std::optional<JunkGrid> SkinsJunkSession::teamJunkGrid(int round, bool spanTees, bool withMoney, QString* error)
{
    const CatalogueGame* chosen = game();
    if (!chosen || !m_teamJunk || !isRound(round))
        return std::nullopt;
    std::optional<JunkGrid> grid = countedGrid(round, m_repository.teamJunk(chosen->number, round, error),
                                               *m_teamJunk, teamSkinsCode(chosen->number), error);
    if (!grid || !withMoney)
        return grid;
    qint64 value = 0;
    if (m_teamJunk->purse != JunkPurse::Own) {
        if (!succeeded(calculateTeam(spanTees), error))
            return std::nullopt;
        value = m_teamResult.grossValue[roundAt(round)];
    }
    // Team skins carry only gross values, so any purse other than Own is valued as GrossSkins,
    // with the net value 0.
    grid->value = junkValue(m_teamJunk->purse == JunkPurse::Own ? JunkPurse::Own : JunkPurse::GrossSkins,
                            m_teamJunk->purses[roundAt(round)], grid->count, value, 0, m_setup.conversion);
    return grid;
}

bool SkinsJunkSession::stepPlayerJunk(int round, int playerId, int step, QString* error)
{
    // The lines are read again so that the step starts from the stored value.
    const auto lines = m_repository.playerJunk(round, error);
    if (!lines)
        return false;
    const auto line = std::find_if(lines->begin(), lines->end(), [playerId](const JunkLine& l) { return l.key == playerId; });
    // An unknown player gives false and leaves `error` untouched.
    if (line == lines->end())
        return false;
    // A nullopt from steppedJunk means the step is refused. Individual junk is capped at
    // kIndividualJunkMax, while team junk has no cap.
    const auto next = steppedJunk(line->junk, step, kIndividualJunkMax);
    return next && m_repository.setPlayerJunk(round, playerId, next, error);
}

bool SkinsJunkSession::stepTeamJunk(int round, int team, int step, QString* error)
{
    const CatalogueGame* chosen = game();
    if (!chosen)
        return false;
    const auto lines = m_repository.teamJunk(chosen->number, round, error);
    if (!lines)
        return false;
    const auto line = std::find_if(lines->begin(), lines->end(), [team](const JunkLine& l) { return l.key == team; });
    if (line == lines->end())
        return false;
    const auto next = steppedJunk(line->junk, step, std::nullopt);
    return next && m_repository.setTeamJunk(chosen->number, round, team, next, error);
}

bool SkinsJunkSession::post(QString* error)
{
    // Only the rows that are held are written, in this order: individual settings, the main
    // event's junk (code 0), then the chosen game's rows. The first failure returns before the
    // commit.
    if (m_individual && !m_repository.saveSettings(kIndividualSkinsCode, *m_individual, false, error))
        return false;
    if (m_junk && !m_repository.saveJunk(0, *m_junk, error))
        return false;
    if (const CatalogueGame* chosen = game()) {
        const int code = teamSkinsCode(chosen->number);
        if (m_team && !m_repository.saveSettings(code, *m_team, true, error))
            return false;
        if (m_teamJunk && !m_repository.saveJunk(code, *m_teamJunk, error))
            return false;
    }
    return m_dm.commitRetaining(error);
}

} // namespace pinvale::results
