#pragma once

#include "core/database/Domain.h"
#include "core/util/LeagueObj.h"
#include "setup/tournament/EditorControls.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace pinvale {

class ScreenContext;

// The answers of the "New Tournament" dialog.
struct NewTournamentAnswers
{
    QDate date;
    QString title;
    bool leagueRound = false;
    int league = NO_LEAGUE;  // league combo index when leagueRound
    int leagueRoundNo = 1;   // round of a closed league
    bool closedLeague = false;
    bool roundRobin = false;
    int handicapIndex = 0;   // 0 Registered, 1 Tournament, 2 League
    bool postScores = true;
};

// The league screen's request to start a tournament for one of its rounds.
struct LeagueHandOver
{
    int league = NO_LEAGUE;
    int round = 1;
    int rounds = 1;
};

// The "New Tournament" dialog's model: its controls' state and every rule between them; the dialog only shows it.
class NewTournamentForm
{
public:
    static constexpr int kTitleLength = 40;
    static constexpr int kMaxLeagueRound = 24;

    NewTournamentForm(std::vector<TLeagueObj> leagues, QDate today, std::optional<LeagueHandOver> handOver);

    QDate date;
    QString title;
    std::optional<bool> leaguePlay;   // "League Play ?" (unanswered until the show)
    std::optional<bool> roundRobin;   // "Round Robin Format ?"
    std::optional<bool> postScores;   // "Post Scores for Tourn Hdcps ?"
    ComboControl handicapIndex;       // "Member Handicap Index to Use"
    bool leaguePanel = false;
    ComboControl league;              // "League:" (item index = league id)
    SpinControl round{.value = 1, .minimum = 1, .maximum = kMaxLeagueRound}; // "Round #"
    bool roundShown = false;          // "Round #" with its spin
    bool closedleag = false;
    bool leaguePlayEnabled = true;

    // The dialog's show: the defaults, or the hand-over's league and round, locked.
    void FormShow();
    void LeagueRGClick();    // after "League Play ?" was answered
    void RobinRGClick();     // after "Round Robin Format ?" was answered
    void ED_LeagueChange();  // after a league was chosen
    void LeagRndSpinChange(); // after the round changed

    // The first failed check's message, none when the answers are complete.
    std::optional<QString> refusal() const;
    // "OK": the checks, then the date question; true when the dialog closes with the answers.
    bool OKBtnClick(const ScreenContext& context) const;
    NewTournamentAnswers answers() const;

private:
    const TLeagueObj* chosenLeague() const;
    void nameAfterRound();

    std::vector<TLeagueObj> m_leagues;
    QDate m_today;
    std::optional<LeagueHandOver> m_handOver;
};

// The name of a league round's tournament: "<league>-Rnd-<round>".
QString leagueRoundTitle(const QString& league, int round);

} // namespace pinvale
