#include "output/board/BoardSession.h"

#include "output/board/GamePage.h"
#include "scoring/results/GameCode.h"
#include "scoring/results/ResultsSession.h"

namespace pinvale::board {

BoardSession::BoardSession(TDM& dm) : m_dm(dm), m_repository(dm) {}

bool BoardSession::choose(const TournamentItem& item, bool fromStart, ChoiceBoxes& boxes,
                          const PageChoices& choices, QString* error)
{
    m_key = item.key;
    m_eventName = item.name.left(37);
    const std::optional<int> rounds = m_repository.lastScoredRound(m_key, error);
    if (!rounds)
        return false;
    m_roundsScored = *rounds;
    ChoiceFacts facts;
    QString why;
    m_main = m_repository.mainEvent(m_key, &why);
    if (!m_main && !why.isEmpty())
        return error ? (*error = why, false) : false;
    m_league.reset();
    if (item.league >= 0) {
        m_league = m_repository.leagueRound(item.league, item.leagueRound, &why);
        if (!m_league && !why.isEmpty())
            return error ? (*error = why, false) : false;
        if (m_league)
            m_league->ppt = item.ppt;
    }
    const std::optional<bool> teamJunk = m_repository.teamJunk(m_key, error);
    if (!teamJunk || !requeryTeamSkins(error))
        return false;
    m_teamJunk = *teamJunk;
    facts.main = m_main;
    facts.league = m_league;
    facts.teamSkins = teamSkins();
    facts.teamJunk = m_teamJunk;
    boxes = chooseTournament(boxes, facts, fromStart);
    PageChoices shown = choices;
    if (!fromStart) {
        shown.frontBack = boxes.frontBack;
        shown.roundsIndex = 0;
    }
    return requeryGames(shown, error).has_value();
}

RoundRange BoardSession::roundRange(int roundsIndex) const
{
    return board::roundRange(roundsIndex, m_roundsScored);
}

bool BoardSession::individualSkins() const
{
    return m_main && (m_main->grossSkins == 1 || m_main->netSkins >= 1);
}

bool BoardSession::leagueNight() const
{
    return m_league && (m_league->medal < 0 || !m_main || m_main->leagueRound != 1);
}

std::optional<int> BoardSession::requeryGames(const PageChoices& choices, QString* error)
{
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
    return static_cast<int>(m_games.size());
}

std::optional<int> BoardSession::requeryTeamSkins(QString* error)
{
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
    if (m_main) {
        main.nineHole = m_main->nineHole;
        main.backNine = m_main->backNine;
    }
    results::RankingChoices ranking;
    ranking.tieRule = choices.tieRule;
    ranking.parRelative = choices.parRelative;
    ranking.showHandicaps = choices.showHandicaps;
    ranking.leaderBoard = true;
    auto entries = results::rankGame(m_dm, m_key, game, main, ranking, error);
    if (!entries)
        return std::nullopt;
    results::PayGame pay;
    pay.purse = game.purse;
    pay.places = game.places;
    pay.basePay = game.basePay;
    pay.percent = game.percent;
    results::pay(*entries, pay, choices.basePay, currencyConversion(choices.truncate, choices.round));
    return entries;
}

std::optional<BoardPage> BoardSession::buildGame(int index, const PageChoices& choices, QString* error)
{
    if (index < 0 || index >= static_cast<int>(m_games.size()))
        return std::nullopt;
    const results::GameRow& game = m_games[static_cast<std::size_t>(index)];
    auto entries = rankAndPay(game, choices, error);
    if (!entries)
        return std::nullopt;
    for (const results::TTObj& entry : *entries)
        if (!entry.rmvd)
            m_money.addEntry(entry);
    if (game.code == 0 && game.thernd == 1)
        m_medal = *entries;
    GamePageInput input;
    input.eventName = m_eventName;
    input.game = game;
    input.entries = &*entries;
    input.spaceBetween = choices.spaceBetween;
    return gamePage(input);
}

BoardPage BoardSession::noticePage() const
{
    BoardPage page;
    page.kind = PageKind::Notice;
    page.rows.push_back(textRow({}, QStringLiteral("No events checked")));
    page.rows.push_back(textRow({}, QStringLiteral("Select under Results")));
    return page;
}

} // namespace pinvale::board
