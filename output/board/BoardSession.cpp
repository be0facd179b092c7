/*
 * Holds one leader board cycle's state for a chosen tournament and builds each board page from the
 * database. choose reads the main event, league round, team junk games and team skins list, sets
 * the option boxes and fills the game list, so it has to run before any build call. buildGame,
 * buildIndividualSkins and buildTeamSkins first withdraw their own money source from m_money and
 * then add that page's money under it. The skins pages also keep each round's per-skin pot value
 * in m_pots, and addJunkMoney reads those pots for junk paid at a skin's value, so the skins pages
 * come before the junk money within a cycle.
 */
#include "output/board/BoardSession.h"

#include "output/board/GamePage.h"
#include "output/board/LeaguePages.h"
#include "output/board/SkinsPage.h"
#include "scoring/results/GameCode.h"
#include "scoring/results/LeagueNight.h"
#include "scoring/results/ResultsSession.h"
#include "scoring/results/SkinsRepository.h"
#include "setup/tournament/EventRepository.h"

namespace pinvale::board {

BoardSession::BoardSession(TDM& dm) : m_dm(dm), m_repository(dm) {}

bool BoardSession::choose(const TournamentItem& item, bool fromStart, ChoiceBoxes& boxes,
                          const PageChoices& choices, QString* error)
{
    m_key = item.key;
    // The event name is cut to 37 characters; every page title is built from it.
    m_eventName = item.name.left(37);
    // A failed read leaves the reason in error and stops the choice, with the rest of the session
    // not yet re-read.
    const std::optional<int> rounds = m_repository.lastScoredRound(m_key, error);
    if (!rounds)
        return false;
    m_roundsScored = *rounds;
    ChoiceFacts facts;
    QString why;
    // No main event with an empty reason is a tournament without one, not an error; only a
    // non-empty reason stops the choice.
    m_main = m_repository.mainEvent(m_key, &why);
    if (!m_main && !why.isEmpty())
        return error ? (*error = why, false) : false;
    // Cleared first so a league round of the previously chosen tournament cannot stay when this
    // item has none (league below 0).
    m_league.reset();
    if (item.league >= 0) {
        m_league = m_repository.leagueRound(item.league, item.leagueRound, &why);
        if (!m_league && !why.isEmpty())
            return error ? (*error = why, false) : false;
        // Points per team come from the tournament item, not from the league round as read.
        if (m_league)
            m_league->ppt = item.ppt;
    }
    const auto teamJunk = m_repository.teamJunkGames(m_key, error);
    if (!teamJunk || !requeryTeamSkins(error))
        return false;
    m_teamJunkGames = *teamJunk;
    m_teamJunk = !m_teamJunkGames.empty();
    facts.main = m_main;
    facts.league = m_league;
    facts.teamSkins = teamSkins();
    facts.teamJunk = m_teamJunk;
    boxes = chooseTournament(boxes, facts, fromStart);
    PageChoices shown = choices;
    // Not from START, the game query follows the front/back box just set, and the rounds index
    // goes back to its first entry.
    if (!fromStart) {
        shown.frontBack = boxes.frontBack;
        shown.roundsIndex = 0;
    }
    return requeryGames(shown, error).has_value();
}

RoundRange BoardSession::roundRange(int roundsIndex) const
{
    // Maps the "Rounds to Display" index onto the rounds scored so far.
    return board::roundRange(roundsIndex, m_roundsScored);
}

bool BoardSession::individualSkins() const
{
    // Gross skins only at stored value 1, net skins at any value from 1 up.
    return m_main && (m_main->grossSkins == 1 || m_main->netSkins >= 1);
}

bool BoardSession::leagueNight() const
{
    // Also true when there is no main event, or the main event is in a league round other than 1.
    return m_league && (m_league->medal < 0 || !m_main || m_main->leagueRound != 1);
}

std::optional<int> BoardSession::requeryGames(const PageChoices& choices, QString* error)
{
    // Every requery empties the money winners, so each list cycle starts its money from nothing.
    m_money.clear();
    GameListRequest request;
    request.key = m_key;
    request.frontBack = choices.frontBack;
    request.leagueMedalMain = leagueMedalMainEvent(m_league);
    request.rounds = filterRounds(choices.roundsIndex, m_roundsScored);
    auto games = m_repository.games(request, error);
    if (!games)
        return std::nullopt;
    m_games = std::move(*games);
    // The count of games in the new list.
    return static_cast<int>(m_games.size());
}

std::optional<int> BoardSession::requeryTeamSkins(QString* error)
{
    // Each team game's per-round pots are zeroed, so junk paid at a skin's value cannot use pots
    // of a list that was replaced.
    for (auto& game : m_pots.team)
        game.fill(Fraction());
    auto games = m_repository.teamSkinsGames(m_key, error);
    if (!games)
        return std::nullopt;
    m_teamSkinsGames = std::move(*games);
    return static_cast<int>(m_teamSkinsGames.size());
}

std::optional<std::vector<results::TTObj>> BoardSession::rankAndPay(const results::GameRow& game,
                                                                    const PageChoices& choices, QString* error)
{
    results::MainEventSettings main;
    // Without a main event, rankGame gets the default nine-hole and back-nine settings.
    if (m_main) {
        main.nineHole = m_main->nineHole;
        main.backNine = m_main->backNine;
    }
    main.leagueNight = m_league.has_value(); // a closed league's night: its empty team slots are no entries
    results::RankingChoices ranking;
    ranking.tieRule = choices.tieRule;
    ranking.parRelative = choices.parRelative;
    ranking.showHandicaps = choices.showHandicaps;
    // Ranking is always asked for in leader board form on this path.
    ranking.leaderBoard = true;
    auto entries = results::rankGame(m_dm, m_key, game, main, ranking, error);
    if (!entries)
        return std::nullopt;
    results::PayGame pay;
    pay.purse = game.purse;
    pay.places = game.places;
    pay.basePay = game.basePay;
    pay.percent = game.percent;
    // The payout of the game just ranked is kept for lastPayout(), replacing the previous game's.
    m_lastPayout = results::pay(*entries, pay, choices.basePay, currencyConversion(choices.truncate, choices.round));
    return entries;
}

std::optional<BoardPage> BoardSession::buildGame(int index, const PageChoices& choices, QString* error)
{
    // An index outside the list gives no page and leaves error untouched.
    if (index < 0 || index >= static_cast<int>(m_games.size()))
        return std::nullopt;
    const results::GameRow& game = m_games[static_cast<std::size_t>(index)];
    auto entries = rankAndPay(game, choices, error);
    if (!entries)
        return std::nullopt;
    const MoneySource source{MoneySource::Kind::Game, index};
    m_money.withdraw(source);
    // Removed entries take no money onto the money winners.
    for (const results::TTObj& entry : *entries)
        if (!entry.rmvd)
            m_money.addEntry(source, entry);
    // The main event's round 1 medal game (code 0, round 1) is kept as the medal entries that
    // buildLeagueNight shows for a medal-play night, so that game's page must be built first.
    if (game.code == 0 && game.thernd == 1)
        m_medal = *entries;
    GamePageInput input;
    input.eventName = m_eventName;
    input.game = game;
    // Points at the local entries, which outlive the gamePage call below.
    input.entries = &*entries;
    input.spaceBetween = choices.spaceBetween;
    // Entries without a total in the round being played are out on the course or yet to start, not out of it.
    std::optional<HolesInPlay> inPlay;
    // Holes in play are read only when some entry has no total yet.
    if (std::any_of(entries->begin(), entries->end(), [](const auto& e) { return e.total == results::DNF_MARK; })) {
        inPlay = m_repository.holesInPlay(m_key, error);
        if (!inPlay)
            return std::nullopt;
        // Progress is shown only when the round being played is this game's round; otherwise the
        // entries stay "(DNF)".
        if (inPlay->round == game.thernd) {
            input.holesInPlay = &inPlay->holes;
            // Without a main event the round counts as 18 holes.
            input.holesPerRound = m_main && m_main->nineHole ? 9 : 18;
        }
    }
    return gamePage(input);
}

BoardPage BoardSession::noticePage() const
{
    BoardPage page;
    page.kind = PageKind::Notice;
    // Two text rows with empty first columns.
    page.rows.push_back(textRow({}, QStringLiteral("No events checked")));
    page.rows.push_back(textRow({}, QStringLiteral("Select under Results")));
    return page;
}

std::optional<BoardPage> BoardSession::buildLeagueNight(int* rowgroup, QString* error)
{
    BoardPage page;
    page.kind = PageKind::LeagueNight;
    // The league night page always splits its columns in two shares, including the empty pages
    // returned below.
    page.columnShares = 2;
    // No league round: an empty page, not an error.
    if (!m_league)
        return page;
    // The round's settings are read again: the league set-up may have changed them.
    QString why;
    // A re-read that finds nothing without a reason keeps the round as chosen; the points per team
    // stay those of the tournament item.
    if (auto again = m_repository.leagueRound(m_league->id, m_league->round, &why)) {
        again->ppt = m_league->ppt;
        m_league = *again;
    } else if (!why.isEmpty()) {
        return error ? (*error = why, std::nullopt) : std::nullopt;
    }
    const LeagueRound& league = *m_league;
    const results::LeagueOptions options = leagueOptions(league);
    // A round with no scoring option chosen gives an empty page.
    if (!options.anyChosen())
        return page;
    // Field chosen means a medal-play night: the kept round 1 medal entries scored against the
    // medal setting plus one, paged one row at a time.
    if (options.fieldChosen()) {
        if (rowgroup)
            *rowgroup = 1;
        return leagueMedalPage(m_medal, league.medal + 1);
    }
    // Rows per paging group become points per team plus 4 only when A points or A extras are set;
    // otherwise the caller's value stays.
    if (rowgroup && (league.aPoints > 0 || league.aExtras > 0))
        *rowgroup = league.ppt + 4;
    const auto pairings = results::scorePairings(m_dm, m_key, options, false, error);
    if (!pairings)
        return std::nullopt;
    std::vector<LeagueMatch> matches;
    for (const results::ScoredPairing& pairing : *pairings)
        matches.push_back(leagueMatch(pairing, options));
    return leagueNightPage(matches, options.teamChosen(), options.playerChosen());
}

std::optional<BoardPage> BoardSession::buildSeason(QString* error)
{
    if (!m_league)
        return BoardPage{};
    // The season runs to the main event's league round when there is a main event, else to the
    // league round chosen.
    const int endRound = m_main ? m_main->leagueRound : m_league->round;
    auto teams = readSeason(m_dm, m_league->id, endRound, m_league->ppt, error);
    if (!teams)
        return std::nullopt;
    return seasonPage(m_league->name, endRound, std::move(*teams));
}

results::SkinsRequest BoardSession::skinsRequest(const PageChoices& choices) const
{
    results::SkinsRequest request;
    request.key = m_key;
    request.conversion = currencyConversion(choices.truncate, choices.round);
    if (m_main) {
        // Net kind 2 only at stored net skins 2; any other value, 0 included, asks for kind 1.
        request.netKind = m_main->netSkins == 2 ? 2 : 1;
        request.courseGroups = m_main->courseGroups;
        request.flights = m_main->flights;
        // The course table is copied into the lambda, but the lambda also captures this for the
        // repository, so the request must not outlive the session.
        const std::array<std::array<int, 6>, 4> courses = m_main->courses;
        request.courseText = [this, courses](int round, int group) {
            // Rounds 1 to 6 and course groups 1 to 4 only; e.g. round 3, group 2 reads
            // courses[1][2], and an id of 0 or below gives no text.
            if (round < 1 || round > 6 || group < 1 || group > 4)
                return QString();
            const int id = courses[static_cast<std::size_t>(group - 1)][static_cast<std::size_t>(round - 1)];
            return id > 0 ? m_repository.courseName(id) : QString();
        };
    }
    // Flight names are read only for more than one flight.
    if (request.flights > 1)
        request.flightNames = EventRepository(m_dm).flightNames(m_key);
    return request;
}

namespace {

// Junk counted as skins of each round, from the stored counts of a junk row.
void addPooledJunk(const results::JunkSettings& junk, results::SkinsRequest& request)
{
    // Only a gross or net skins purse adds its counts to the request; any other purse leaves both
    // arrays as they were.
    for (std::size_t r = 0; r < 6; ++r) {
        if (junk.purse == results::JunkPurse::GrossSkins)
            request.grossJunk[r] = junk.counts[r];
        else if (junk.purse == results::JunkPurse::NetSkins)
            request.netJunk[r] = junk.counts[r];
    }
}

// The exact value of a skin of every round played as one group, by kind (0 gross, 1 net).
void keepPots(const results::SkinsResult& result, std::array<Fraction, 6>& gross, std::array<Fraction, 6>* net)
{
    // The first header of each run with the same round and the same net flag is that round's
    // heading; only headings with a pot and a round from 1 to 6 are kept, and a later heading of
    // the same round and kind overwrites an earlier one.
    const results::SkinHeader* previous = nullptr;
    for (const results::SkinHeader& header : result.tree) {
        const bool roundHeading =
            !previous || previous->obj.rndno != header.obj.rndno || previous->obj.net != header.obj.net;
        previous = &header;
        const int round = header.obj.rndno;
        if (!roundHeading || !header.pot || round < 1 || round > 6)
            continue;
        // With no net array, as for team skins, net headings go into the single array.
        auto& pots = header.obj.net == 0 || !net ? gross : *net;
        pots[static_cast<std::size_t>(round - 1)] = skinPotValue(header);
    }
}

} // namespace

std::optional<BoardPage> BoardSession::buildIndividualSkins(const PageChoices& choices, QString* error)
{
    BoardPage page;
    page.kind = PageKind::Skins;
    page.title = m_eventName + QStringLiteral(" - Indiv. Skins");
    // Both pots are zeroed before any early return, so junk cannot be paid at the value of an
    // earlier build.
    m_pots.gross.fill(Fraction());
    m_pots.net.fill(Fraction());
    const results::SkinsRepository repository(m_dm, m_key);
    const auto settings = repository.readSettings(results::kIndividualSkinsCode);
    if (!settings.error.isEmpty())
        return error ? (*error = settings.error, std::nullopt) : std::nullopt;
    // No stored settings or no main event: an empty titled page with zero pots.
    if (!settings.value || !m_main)
        return page;
    results::SkinsRequest request = skinsRequest(choices);
    const RoundRange range = roundRange(choices.roundsIndex);
    request.firstRound = range.startRnd;
    request.lastRound = range.endRnd;
    request.settings = *settings.value;
    // Gross skins need both the stored setting and the tournament's gross skins.
    request.settings.gross = request.settings.gross && m_main->grossSkins > 0;
    // Net skins at any stored value above 0; net or half net is the tournament's choice.
    request.settings.net = request.settings.storedNet > 0 && m_main->netSkins > 0;
    // Pooled junk comes from the individual junk row (code 0) only when the tournament has junk at
    // value 1.
    if (m_main->junk == 1) {
        const auto junk = repository.readJunk(0);
        if (!junk.error.isEmpty())
            return error ? (*error = junk.error, std::nullopt) : std::nullopt;
        if (junk.value)
            addPooledJunk(*junk.value, request);
    }
    results::DatabaseSkinSource source(m_dm, m_key);
    const results::SkinsResult result = results::calculateSkins(request, source);
    if (!result.error.isEmpty())
        return error ? (*error = result.error, std::nullopt) : std::nullopt;
    // Rows are split by flight only when there are several flights and the settings ask for skins
    // within flights.
    page.rows = skinsRows(result, {false, {}, request.flights > 1 && request.settings.withinFlights});
    keepPots(result, m_pots.gross, &m_pots.net);
    // Individual skins use the single source index 0.
    const MoneySource credits{MoneySource::Kind::IndividualSkins, 0};
    m_money.withdraw(credits);
    for (const results::SkinWinning& winning : result.winnings)
        m_money.credit(credits, winning.id, winning.name, winning.cents);
    return page;
}

std::optional<BoardPage> BoardSession::buildTeamSkins(int index, const PageChoices& choices, QString* error)
{
    if (index < 0 || index >= static_cast<int>(m_teamSkinsGames.size()))
        return std::nullopt;
    const TeamSkinsGame& game = m_teamSkinsGames[static_cast<std::size_t>(index)];
    BoardPage page;
    page.kind = PageKind::TeamSkins;
    // A game number outside 0 to kGameCount gives an empty page, with no pots touched.
    if (game.game < 0 || game.game >= kGameCount)
        return page;
    auto& pots = m_pots.team[static_cast<std::size_t>(game.game)];
    pots.fill(Fraction());
    const int code = results::teamSkinsCode(game.game);
    const auto rounds = m_repository.teamSkinsRounds(m_key, code, error);
    if (!rounds)
        return std::nullopt;
    const auto [firstRound, roundsFinished, ppt] = *rounds;
    // Points per team of 1 is titled Format Skins, anything else Team Skins.
    page.title = eventAndGame(m_eventName, game.name)
                 + (ppt == 1 ? QStringLiteral(" - Format Skins") : QStringLiteral(" - Team Skins"));
    const results::SkinsRepository repository(m_dm, m_key);
    const auto settings = repository.readSettings(code);
    if (!settings.error.isEmpty())
        return error ? (*error = settings.error, std::nullopt) : std::nullopt;
    // No settings or no round finished: an empty page with this game's pots left at zero.
    if (!settings.value || roundsFinished <= 0)
        return page;
    results::SkinsRequest request = skinsRequest(choices);
    request.team = true;
    request.game = game.game;
    request.gameName = game.name;
    request.firstRound = firstRound;
    // E.g. first round 2 with 3 rounds finished gives rounds 2 to 4.
    request.lastRound = firstRound + roundsFinished - 1;
    request.settings = *settings.value;
    if (m_teamJunk) {
        const auto junk = repository.readJunk(code);
        if (!junk.error.isEmpty())
            return error ? (*error = junk.error, std::nullopt) : std::nullopt;
        // Any purse other than the game's own adds the junk counts to the gross skins.
        if (junk.value && junk.value->purse != results::JunkPurse::Own)
            for (std::size_t r = 0; r < 6; ++r)
                request.grossJunk[r] = junk.value->counts[r];
    }
    results::DatabaseSkinSource source(m_dm, m_key);
    const results::SkinsResult result = results::calculateSkins(request, source);
    if (!result.error.isEmpty())
        return error ? (*error = result.error, std::nullopt) : std::nullopt;
    page.rows = skinsRows(result, {true, game.name, request.flights > 1 && request.settings.withinFlights});
    // Team games keep gross and net in one pot array per game.
    keepPots(result, pots, nullptr);
    // The money source is keyed by the list index, not the game number.
    const MoneySource credits{MoneySource::Kind::TeamSkins, index};
    m_money.withdraw(credits);
    for (const results::SkinWinning& winning : result.winnings)
        m_money.credit(credits, winning.id, winning.name, winning.cents);
    return page;
}

bool BoardSession::addJunkMoney(const PageChoices& choices, QString* error)
{
    const RoundRange range = roundRange(choices.roundsIndex);
    const CurrencyConversion conversion = currencyConversion(choices.truncate, choices.round);
    const results::SkinsRepository repository(m_dm, m_key);
    // Junk of a pooled purse is worth the kept skin pot of that round; junk of its own purse is
    // the round's purse in cents shared by the round's count, e.g. purse 30 with count 4 gives
    // 3000/4 = 750 cents, and no purse or count gives zero.
    const auto roundValue = [](const results::JunkSettings& junk, int r, const Fraction& pot) {
        const std::size_t at = static_cast<std::size_t>(r - 1);
        if (junk.purse != results::JunkPurse::Own)
            return pot;
        const int count = junk.counts[at];
        return junk.purses[at] > 0 && count >= 1 ? Fraction(qint64(junk.purses[at]) * 100, count) : Fraction();
    };
    if (thereIsJunk()) {
        const auto junk = repository.readJunk(0);
        if (!junk.error.isEmpty())
            return error ? (*error = junk.error, false) : false;
        // Rounds are clipped to 1 to 6 within the range shown; with no junk row the loop does not
        // run.
        for (int r = std::max(1, range.startRnd); junk.value && r <= std::min(6, range.endRnd); ++r) {
            const std::size_t at = static_cast<std::size_t>(r - 1);
            // The net pot is taken only for a net skins purse; an own purse ignores the pot.
            const Fraction pot = junk.value->purse == results::JunkPurse::NetSkins ? m_pots.net[at] : m_pots.gross[at];
            const Fraction value = roundValue(*junk.value, r, pot);
            const auto lines = repository.playerJunk(r, error);
            if (!lines)
                return false;
            for (const results::JunkLine& line : *lines)
                if (line.junk.value_or(0) > 0)
                    m_money.add(line.key, line.name, ConvertCents(value * *line.junk, conversion), true);
        }
    }
    results::DatabaseSkinSource source(m_dm, m_key);
    for (int game : m_teamJunkGames) {
        const auto junk = repository.readJunk(results::teamSkinsCode(game));
        if (!junk.error.isEmpty())
            return error ? (*error = junk.error, false) : false;
        if (!junk.value)
            continue;
        for (int r = std::max(1, range.startRnd); r <= std::min(6, range.endRnd); ++r) {
            const Fraction value =
                roundValue(*junk.value, r, m_pots.team[static_cast<std::size_t>(game)][static_cast<std::size_t>(r - 1)]);
            const auto lines = repository.teamJunk(game, r, error);
            if (!lines)
                return false;
            for (const results::JunkLine& line : *lines) {
                if (line.junk.value_or(0) <= 0)
                    continue;
                // Team junk is shared among the team's members read from the skins source.
                const auto members = source.teamMembers(game, line.key, error);
                if (!members)
                    return false;
                // A team with no members read gets nothing.
                if (members->empty())
                    continue;
                // E.g. value 500 cents, 3 junk and 4 members gives 375 cents to each member.
                const qint64 share =
                    ConvertCents(value * *line.junk / Fraction(static_cast<__int128>(members->size())), conversion);
                for (const results::TeamMember& member : *members)
                    m_money.add(member.id, member.name, share, true);
            }
        }
    }
    return true;
}

} // namespace pinvale::board
