/*
 * Holds the New Tournament dialog's control state and the rules that link the controls, without
 * any widgets. The constructor fills the league combo from the given leagues. FormShow sets the
 * defaults, or for a league hand-over locks the league and round, then ends with LeagueRGClick so
 * the handicap-index choices match the league answer. Choosing a league or moving the round spin
 * renames the title for closed leagues. refusal checks the answers in a fixed order, OKBtnClick
 * shows the first failure or asks about an unchanged date, and answers packs the result.
 */
#include "setup/tournament/NewTournamentForm.h"

#include "core/shell/ScreenContext.h"

#include <algorithm>

namespace pinvale {

namespace {

const QString kRegistered = QStringLiteral("Registered");
const QString kTournament = QStringLiteral("Tournament");
const QString kLeague = QStringLiteral("League");

} // namespace

// For example, "Spring" and round 3 give "Spring-Rnd-3".
QString leagueRoundTitle(const QString& league, int round)
{
    return league + QStringLiteral("-Rnd-") + QString::number(round);
}

NewTournamentForm::NewTournamentForm(std::vector<TLeagueObj> leagues, QDate today,
                                     std::optional<LeagueHandOver> handOver)
    : m_leagues(std::move(leagues)), m_today(today), m_handOver(handOver)
{
    // A combo item's index equals its position in m_leagues, which chosenLeague relies on.
    for (const TLeagueObj& item : m_leagues)
        league.items << item.name;
    handicapIndex.items = {kRegistered, kTournament};
}

const TLeagueObj* NewTournamentForm::chosenLeague() const
{
    // Returns null when no item is chosen, when the index is past the list, or when the league
    // there has a negative id.
    if (!league.hasChoice() || league.index >= int(m_leagues.size()) || m_leagues[league.index].id < 0)
        return nullptr;
    return &m_leagues[league.index];
}

void NewTournamentForm::nameAfterRound()
{
    if (const TLeagueObj* chosen = chosenLeague())
        title = leagueRoundTitle(chosen->name, round.value).left(kTitleLength);
}

void NewTournamentForm::FormShow()
{
    // Outside a hand-over, "League Play ?" is answered no at show time instead of staying
    // unanswered.
    leaguePlay = false;
    leaguePanel = false;
    if (m_handOver && m_handOver->league >= 0) {
        leaguePlay = true;
        leaguePanel = true;
        league.choose(m_handOver->league);
        const TLeagueObj* chosen = chosenLeague();
        // If the hand-over index finds no league, closedleag stays false and the round spin stays
        // hidden.
        closedleag = chosen && !chosen->openleag;
        roundShown = closedleag;
        // The spin's maximum is kept within 1..kMaxLeagueRound; for example, rounds 30 gives 24
        // and rounds 0 gives 1.
        round.setMaximum(std::clamp(m_handOver->rounds, 1, kMaxLeagueRound));
        round.set(m_handOver->round);
        nameAfterRound();
        leaguePlayEnabled = false;
        league.enabled = false;
    }
    roundRobin = false;
    handicapIndex.choose(0);
    postScores = true;
    date = m_today;
    // LeagueRGClick runs last and overrides the choose(0) above: League (index 2) for league play,
    // Registered (index 0) otherwise.
    LeagueRGClick();
}

void NewTournamentForm::LeagueRGClick()
{
    if (leaguePlay == true) {
        leaguePanel = true;
        // League play and round robin exclude each other; RobinRGClick applies the reverse.
        roundRobin = false;
        handicapIndex.items = {kRegistered, kTournament, kLeague};
        // Index 2 is "League", matching the handicapIndex numbering in NewTournamentAnswers.
        handicapIndex.choose(2);
    } else {
        leaguePanel = false;
        handicapIndex.items = {kRegistered, kTournament};
        handicapIndex.choose(0);
    }
}

void NewTournamentForm::RobinRGClick()
{
    if (roundRobin == true) {
        leaguePlay = false;
        leaguePanel = false;
    }
}

void NewTournamentForm::ED_LeagueChange()
{
    const TLeagueObj* chosen = chosenLeague();
    if (!chosen)
        return;
    closedleag = !chosen->openleag;
    roundShown = closedleag;
    // For an open league, the round spin is neither limited nor used for the title.
    if (!closedleag)
        return;
    round.setMaximum(std::clamp(chosen->nornds, 1, kMaxLeagueRound));
    // This proposes the round after the last one played; for example, lastrd 3 gives 4.
    round.set(chosen->lastrd + 1);
    nameAfterRound();
}

void NewTournamentForm::LeagRndSpinChange()
{
    if (closedleag)
        nameAfterRound();
}

std::optional<QString> NewTournamentForm::refusal() const
{
    // For example, " ab " trims to 2 characters and is refused; any leading space is refused even
    // when the name is long enough.
    if (title.trimmed().size() < 3 || title.startsWith(QLatin1Char(' ')))
        return QStringLiteral("Invalid Tournament Name!");
    // These four checks test whether the question was answered at all; a "no" answer passes.
    if (!leaguePlay)
        return QStringLiteral("Must note whether tournament is League play!");
    if (!roundRobin)
        return QStringLiteral("Must note whether tournament is Round Robin format!");
    if (!handicapIndex.hasChoice())
        return QStringLiteral("Must note which handicap index to use!");
    if (!postScores)
        return QStringLiteral("Must note if scores to post for tournament hdcp calcuations!");
    // Reached only after leaguePlay holds an answer, so dereferencing it reads that answer.
    if (*leaguePlay && !chosenLeague())
        return QStringLiteral("Must specify a league!");
    if (*leaguePlay && closedleag && round.value < 1)
        return QStringLiteral("Must specify league round number!");
    return std::nullopt;
}

bool NewTournamentForm::OKBtnClick(const ScreenContext& context) const
{
    if (const auto refused = refusal()) {
        context.showError(*refused);
        return false;
    }
    // If the date is still today and the user answers no, the dialog stays open so the date can be
    // changed.
    if (date == m_today && !context.askYesNo(QStringLiteral("Tournament date has not been changed. Is date correct?")))
        return false;
    return true;
}

NewTournamentAnswers NewTournamentForm::answers() const
{
    NewTournamentAnswers answers;
    answers.date = date;
    answers.title = title;
    answers.leagueRound = leaguePlay == true;
    // Without league play the combo index is replaced by NO_LEAGUE.
    answers.league = answers.leagueRound ? league.index : NO_LEAGUE;
    answers.leagueRoundNo = round.value;
    answers.closedLeague = answers.leagueRound && closedleag;
    answers.roundRobin = roundRobin == true;
    // A negative combo index becomes 0, which is Registered.
    answers.handicapIndex = std::max(0, handicapIndex.index);
    answers.postScores = postScores == true;
    return answers;
}

} // namespace pinvale
