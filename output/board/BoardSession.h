#pragma once

#include "output/board/BoardChoice.h"
#include "output/board/BoardPage.h"
#include "output/board/BoardRepository.h"
#include "output/board/MoneyWinners.h"
#include "scoring/results/Payout.h"
#include "scoring/results/Ranking.h"
#include "scoring/results/SkinsCalculator.h"

#include <array>
#include <optional>
#include <vector>

namespace pinvale {
class TDM;
}

// What the board shows, without its window: the tournament chosen, the lists of the cycle and every page built from
// the database through the results form's engines, with the board's own options.
namespace pinvale::board {

// The settings page's choices that decide a page.
struct PageChoices
{
    results::TieRule tieRule = results::TieRule::None;
    results::BasePayChoice basePay = results::BasePayChoice::AllFinishers;
    bool parRelative = false;
    bool showHandicaps = false;
    bool spaceBetween = false;
    bool truncate = false;
    bool round = false;
    bool frontBack = false;
    int roundsIndex = 0; // "Rounds to Display"
};

class BoardSession
{
public:
    explicit BoardSession(TDM& dm);

    // ED_eventChange over the item chosen: reads the tournament and the lists, sets the option boxes (kept from
    // START). False with the reason on a read error.
    bool choose(const TournamentItem& item, bool fromStart, ChoiceBoxes& boxes, const PageChoices& choices,
                QString* error = nullptr);
    bool chosen() const { return m_key.isValid(); }
    const TournamentKey& key() const { return m_key; }
    const QString& eventName() const { return m_eventName; }
    void setEventName(const QString& name) { m_eventName = name; }
    const std::optional<MainEventFacts>& mainEvent() const { return m_main; }
    const std::optional<LeagueRound>& league() const { return m_league; }
    int roundsScored() const { return m_roundsScored; }
    RoundRange roundRange(int roundsIndex) const;
    bool thereIsJunk() const { return m_main && m_main->junk == 1; }
    bool thereIsTeamJunk() const { return m_teamJunk; }
    bool individualSkins() const;
    bool teamSkins() const { return !m_teamSkinsGames.empty(); }
    // Match play, or not the medal round 1 of its league.
    bool leagueNight() const;

    // resetQR1 and resetIBQDW: the lists re-read and the money winners emptied.
    std::optional<int> requeryGames(const PageChoices& choices, QString* error = nullptr);
    std::optional<int> requeryTeamSkins(QString* error = nullptr);
    const std::vector<results::GameRow>& games() const { return m_games; }

    // FillUpSG: game `index` ranked and paid onto a page, its money to the money winners; the main event's round 1
    // also kept for the league's medal points.
    std::optional<BoardPage> buildGame(int index, const PageChoices& choices, QString* error = nullptr);
    // calcskins and Team_calcskins through the shared calculator; their money to the money winners and each
    // pot's value per skin kept for the junk paid at a skin's value.
    std::optional<BoardPage> buildIndividualSkins(const PageChoices& choices, QString* error = nullptr);
    std::optional<BoardPage> buildTeamSkins(int index, const PageChoices& choices, QString* error = nullptr);
    // addJunkMoney: the stored junk of the rounds shown, each player's whole junk converted once.
    bool addJunkMoney(const PageChoices& choices, QString* error = nullptr);

    // CreateLeagueTree: the medal points of a medal-play night, or the round's teams paired in tee order and scored
    // by the league scorer under the round's stored settings; and its rows per paging group (left as it is for a
    // night without player matches). LSeasonResults through the tournament's league round.
    std::optional<BoardPage> buildLeagueNight(int* rowgroup, QString* error = nullptr);
    std::optional<BoardPage> buildSeason(QString* error = nullptr);

    // The page shown while no game is ticked.
    BoardPage noticePage() const;
    BoardPage moneyPage() const { return moneyWinnersPage(m_money, m_eventName); }
    MoneyWinners& money() { return m_money; }
    const MoneyWinners& money() const { return m_money; }
    int teamSkinsCount() const { return static_cast<int>(m_teamSkinsGames.size()); }
    const std::vector<TeamSkinsGame>& teamSkinsGames() const { return m_teamSkinsGames; }
    const std::vector<results::TTObj>& medalEntries() const { return m_medal; }
    // The last game page's payout: what its places held and what its conversion left to nobody.
    const results::PayOutcome& lastPayout() const { return m_lastPayout; }

private:
    results::SkinsRequest skinsRequest(const PageChoices& choices) const;
    std::optional<std::vector<results::TTObj>> rankAndPay(const results::GameRow& game, const PageChoices& choices,
                                                          QString* error);

    TDM& m_dm;
    BoardRepository m_repository;
    TournamentKey m_key;
    QString m_eventName;
    int m_roundsScored = 0;
    std::optional<MainEventFacts> m_main;
    std::optional<LeagueRound> m_league;
    bool m_teamJunk = false;
    std::vector<int> m_teamJunkGames;
    // Cents per skin of the rounds played as one group, left by the skins pages of this cycle.
    struct SkinPots
    {
        std::array<Fraction, 6> gross{}, net{};
        std::array<std::array<Fraction, 6>, kGameCount> team{};
    } m_pots;
    std::vector<results::GameRow> m_games;
    std::vector<TeamSkinsGame> m_teamSkinsGames;
    MoneyWinners m_money;
    std::vector<results::TTObj> m_medal; // SG2
    results::PayOutcome m_lastPayout;
};

} // namespace pinvale::board
