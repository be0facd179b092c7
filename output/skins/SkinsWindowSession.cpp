/*
 * Keeps the skins window's state and works out everything it shows from the hand-over and the
 * current tournament's fields. show() picks the game and round, setUpGame() builds the round and
 * flight choices and the captions with their counts, and fill() builds the heading, asks the skin
 * source for the grids and reads the exclusion lists. Each choice handler changes one value and
 * refills unless show() is running. tieMessage() turns a click on a tie cell into a question for
 * tiedNames(), while cellLook() and reportInput() only read the filled grids. Database failures
 * are kept in the public error field, and the work goes on.
 */
#include "output/skins/SkinsWindowSession.h"

#include "core/shell/CurrentTournament.h"
#include "output/skins/SkinsGridPlan.h"
#include "scoring/results/SkinsRepository.h"

namespace pinvale::output {

namespace {

const QString kTotalField = QStringLiteral("Total Field");

} // namespace

SkinsWindowSession::SkinsWindowSession(TDM& dm, CurrentTournament* tournament, scoring::SkinsHandOver handOver,
                                       std::unique_ptr<results::SkinHoleSource> source)
    : m_dm(dm), m_tournament(tournament), m_handOver(std::move(handOver)), m_source(std::move(source))
{
    // With no source given, a database source keyed by the hand-over's plyfld and plyfldno is
    // used, so fill() always has a source to dereference.
    if (!m_source)
        m_source = std::make_unique<results::DatabaseSkinSource>(
            m_dm, TournamentKey{m_handOver.plyfld, m_handOver.plyfldno});
}

SkinsWindowSession::~SkinsWindowSession() = default;

int SkinsWindowSession::courseGroups() const
{
    // A courseQuantity of 0 or less still gives one course group; without a tournament there is
    // one group.
    return m_tournament ? std::max(1, m_tournament->fields().courseQuantity) : 1;
}

bool SkinsWindowSession::spanning() const
{
    return m_tournament && m_tournament->fields().skinsSpanTees;
}

int SkinsWindowSession::playersPerTeam() const
{
    // The clamp keeps the index inside the per-game hand-over arrays.
    return m_handOver.the_events_ppt[std::size_t(std::clamp(m_game, 0, kGameCount - 1))];
}

void SkinsWindowSession::show()
{
    // While m_showing is set, the choice handlers skip their own fill; show() fills once, after
    // setUpGame().
    m_showing = true;
    gameItems.clear();
    // The list holds games 0 through the_events_count, capped at kGameCount - 1, so
    // the_events_count 2 gives three items. Each name is padded with one space on each side.
    for (int game = 0; game <= std::min(m_handOver.the_events_count, kGameCount - 1); ++game)
        gameItems << u' ' + m_handOver.the_events[std::size_t(game)] + u' ';
    m_game = std::clamp(m_handOver.tourn_no, 0, kGameCount - 1);
    gameIndex = m_game;

    const int first = m_handOver.the_events_strtRd[std::size_t(m_game)];
    // A rndno above 10 carries a requested round: rndno 12 opens round 2. Otherwise the game's
    // first round is used, and setUpGame(true) still resets it when it lies outside the game's
    // rounds.
    m_round = m_handOver.rndno > 10 ? m_handOver.rndno - 10 : first;

    // The span box is shown only when the tournament has multiple courses, and it is checked only
    // when skins also span tees.
    const bool several = m_tournament && m_tournament->fields().multipleCourses;
    spanShown = several;
    spanChecked = several && spanning();
    if (!spanChecked)
        flightIndex = 0;
    setUpGame(true);
    m_showing = false;
    fill();
}

void SkinsWindowSession::gameChanged(int index)
{
    // Passing keepRound false to setUpGame() always sends a new game back to its own first round.
    m_game = std::clamp(index, 0, kGameCount - 1);
    gameIndex = m_game;
    setUpGame(false);
    if (!m_showing)
        fill();
}

void SkinsWindowSession::setUpGame(bool keepRound)
{
    const auto g = std::size_t(m_game);
    const bool halfNet = m_tournament && m_tournament->fields().skinsHalfNet;
    grossCaption = QStringLiteral("GROSS");
    netCaption = halfNet ? QStringLiteral("50% NET") : QStringLiteral("NET");
    const int ppt = playersPerTeam();
    teamCaption = ppt == 1 ? QStringLiteral("Indiv Format Skins") : QStringLiteral("Team Format Skins");

    const int first = m_handOver.the_events_strtRd[g];
    // At least one round is listed even when the game's maxRnd is 0.
    const int rounds = std::max(1, m_handOver.the_events_maxRnd[g]);
    roundItems.clear();
    // A start round of 3 with two rounds gives ".. Round 3" and ".. Round 4", so a combo index
    // plus the start round is the round number.
    for (int k = 0; k < rounds; ++k)
        roundItems << QStringLiteral(".. Round %1").arg(first + k);
    // The round is kept only when keepRound is set and the round lies in [first, first + rounds).
    // With first 1 and 3 rounds, a round of 5 falls back to 1.
    if (!keepRound || m_round < first || m_round >= first + rounds)
        m_round = first;
    roundIndex = m_round - first;

    // Position 0 is always the total field. Flight k follows at position k + 1, but only when the
    // game has more than one flight, and at most 16 flights are listed.
    flightItems = {kTotalField};
    if (m_handOver.the_events_flights[g] > 1) {
        for (int k = 0; k < std::min(16, m_handOver.the_events_flights[g]); ++k) {
            QString name = m_tournament ? m_tournament->fields().flgt_arry[std::size_t(k)] : QString();
            // An empty name in the tournament's flight array falls back to the hand-over's flight
            // item at the same position.
            if (name.isEmpty())
                name = m_handOver.flightItems.value(k + 1);
            flightItems << name;
        }
    }
    // Every game set-up starts on the total field.
    flightIndex = 0;

    const TournamentKey key{m_handOver.plyfld, m_handOver.plyfldno};
    QString failure;
    // When the counts cannot be read, the captions keep their bare text and the failure goes to
    // error.
    if (const auto counts = skinCounts(m_dm, key, m_game, m_round, &failure)) {
        grossCaption += QStringLiteral("  (%1 players)").arg(counts->gross);
        netCaption += QStringLiteral("  (%1 players)").arg(counts->net);
        teamCaption += ppt == 1 ? QStringLiteral("  (%1 players)").arg(counts->team)
                                : QStringLiteral("  (%1 teams)").arg(counts->team);
    } else {
        error = failure;
    }
}

void SkinsWindowSession::roundChanged(int index)
{
    // The combo index is turned back into a round number: index 1 with start round 3 is round 4.
    m_round = index + m_handOver.the_events_strtRd[std::size_t(m_game)];
    roundIndex = index;
    if (!m_showing)
        fill();
}

void SkinsWindowSession::flightChanged(int index)
{
    flightIndex = std::clamp(index, 0, int(flightItems.size()) - 1);
    // Picking a single flight when there are several courses turns spanning on, both in the window
    // and in the tournament's stored setting.
    if (flightIndex > 0 && m_tournament && m_tournament->fields().multipleCourses) {
        spanChecked = true;
        m_tournament->setSkinsSpanTees(true);
    }
    if (!m_showing)
        fill();
}

void SkinsWindowSession::spanClicked(bool on)
{
    spanChecked = on;
    // Turning spanning off goes back to the total field, because a single flight is only offered
    // together with spanning.
    if (!on)
        flightIndex = 0;
    if (m_tournament)
        m_tournament->setSkinsSpanTees(on);
    if (!m_showing)
        fill();
}

void SkinsWindowSession::fill()
{
    // Cleared first so that error reports only this fill's failures.
    error.clear();
    // For example "Skins (Rd 2) (A)" for a flight named A; the total field adds nothing.
    heading = QStringLiteral("Skins (Rd %1)").arg(m_round);
    if (flightIndex > 0)
        heading += QStringLiteral(" (") + flightItems.value(flightIndex) + u')';

    const TournamentFields* fields = m_tournament ? &m_tournament->fields() : nullptr;
    SkinsGridRequest request;
    request.key = {m_handOver.plyfld, m_handOver.plyfldno};
    request.game = m_game;
    request.round = m_round;
    request.courseGroups = courseGroups();
    request.spanning = spanning();
    request.flightPosition = flightIndex;
    request.gross = fields && fields->skinsGross;
    request.net = fields && fields->skinsNet;
    // 2 asks for half net, 1 for full net.
    request.netKind = fields && fields->skinsHalfNet ? 2 : 1;
    request.teamSkins = fields && fields->teamSkins;
    request.playersPerTeam = playersPerTeam();
    const int round = m_round;
    CurrentTournament* tournament = m_tournament;
    // The round and tournament pointer are copied into the callbacks, so they answer for this
    // fill's round; without a tournament they return empty text.
    request.courseText = [tournament, round](int group) {
        return tournament ? tournament->getcoursetext(round, group) : QString();
    };
    request.holePar = [tournament, round](int group, int hole) {
        return tournament ? tournament->getHolePar(round, group, hole) : QString();
    };
    grids = fillSkinsGrids(*m_source, request);
    // A grid failure is kept first; an exclusion-list failure is recorded only when nothing failed
    // before it.
    if (!grids.error.isEmpty())
        error = grids.error;

    // The excluded-teams list is read when team skins are on, and for every game other than the
    // main event.
    const bool teamsListed = request.teamSkins || m_game != kMainEvent;
    QString failure;
    if (const auto lists = excludedFromSkins(m_dm, request.key, m_game, request.gross, request.net, teamsListed,
                                             &failure))
        excluded = *lists;
    else if (error.isEmpty())
        error = failure;
}

std::optional<QString> SkinsWindowSession::tieMessage(bool teamGrid, int row, int column) const
{
    // Only a skin column reacts: column 1 of the team grid, and column 1 (gross) or column 5 (net)
    // of the individual grid.
    const int skinColumn = teamGrid ? 1 : (column == 5 ? 5 : 1);
    if (column != skinColumn)
        return std::nullopt;
    const auto cellAt = [&](int c) -> QString {
        if (teamGrid)
            return row < int(grids.team.size()) ? grids.team[std::size_t(row)][std::size_t(c)] : QString();
        return row < int(grids.individual.size()) ? grids.individual[std::size_t(row)][std::size_t(c)] : QString();
    };
    // Row 0 is the heading, so it never reacts.
    if (row < 1 || !isTieCell(cellAt(column)))
        return std::nullopt;
    const QString holeCell = cellAt(column - 1);
    // The hole is read from the cell left of the count, up to its first "."; the score from the
    // cell to its right. Hole cell "7." and score cell "4" ask who shot 4 on hole 7. A hole
    // outside 1 to 18 gives no message.
    const auto hole = wholeNumberOf(holeCell.left(holeCell.indexOf(u'.')));
    const auto score = wholeNumberOf(cellAt(column + 1));
    if (!hole || !score || *hole < 1 || *hole > 18)
        return std::nullopt;

    const int rowCount = int(teamGrid ? grids.team.size() : grids.individual.size());
    TieQuestion question;
    question.key = {m_handOver.plyfld, m_handOver.plyfldno};
    question.game = m_game;
    question.round = m_round;
    question.kind = teamGrid ? TieKind::Team : (column == 5 ? TieKind::Net : TieKind::Gross);
    question.hole = *hole;
    question.score = *score;
    // The course group comes from the row's position and the grid's row count.
    question.courseGroup = tieGroupOfRow(row, rowCount);
    question.flight = flightLetter(flightIndex);
    question.netKind = m_tournament && m_tournament->fields().skinsHalfNet ? 2 : 1;
    QString failure;
    const auto names = tiedNames(m_dm, question, &failure);
    if (!names)
        return QStringLiteral("The tied players could not be read: ") + failure;

    QString message;
    if (flightIndex > 0)
        message += flightItems.value(flightIndex) + u' ';
    // For example "A Players with 4s on hole# 7", then the course text when a group is known, then
    // a blank line and the names joined by " / ".
    message += (teamGrid ? QStringLiteral("Teams with ") : QStringLiteral("Players with ")) + QString::number(*score) +
               QStringLiteral("s on hole# ") + QString::number(*hole);
    if (question.courseGroup > 0 && m_tournament)
        message += QStringLiteral(" for course ") + m_tournament->getcoursetext(m_round, question.courseGroup) + u' ';
    message += QStringLiteral("\n\n") + names->join(QStringLiteral(" / "));
    return message;
}

int SkinsWindowSession::gridRows(bool teamGrid) const
{
    return int(teamGrid ? grids.team.size() : grids.individual.size());
}

QString SkinsWindowSession::cellText(bool teamGrid, int row, int column) const
{
    const auto r = std::size_t(row), c = std::size_t(column);
    // No bounds check: callers stay within gridRows() and gridColumns().
    return teamGrid ? grids.team[r][c] : grids.individual[r][c];
}

SkinsCellLook SkinsWindowSession::cellLook(bool teamGrid, int row, int column) const
{
    SkinsCellLook look;
    const int rows = gridRows(teamGrid);
    // A long grid is grouped under title rows, one every kRowsPerGroup rows after the heading.
    const bool titleRow = rows > 20 && (row - 1) % kRowsPerGroup == 0;
    const bool skinColumn = column == 1 || (!teamGrid && column == 5);
    look.bold = row == 0;
    // In a grid of more than 20 rows, row 1 is always a title row.
    if (skinColumn && titleRow) {
        look.titleTone = look.bold = look.underline = true;
    } else if (skinColumn && row > 0 && isTieCell(cellText(teamGrid, row, column))) {
        look.tie = look.bold = look.underline = true;
    }
    // Column 3 of the individual grid is the narrow column between the gross columns 0–2 and the
    // net columns 4–6.
    look.divider = !teamGrid && column == 3;
    return look;
}

SkinsGridInput SkinsWindowSession::reportInput(SkinsReport which) const
{
    SkinsGridInput input;
    // The game name keeps its padding spaces from gameItems.
    input.title = heading + QStringLiteral(" for ") + gameItems.value(gameIndex);
    if (which == SkinsReport::Team)
        input.gameLabel = playersPerTeam() == 1 ? QStringLiteral("Format Skins") : QStringLiteral("Team Skins");
    else
        input.gameLabel = QStringLiteral("Individual ") +
                          (which == SkinsReport::IndividualGross ? grossCaption : netCaption);
    if (m_tournament) {
        input.date = m_tournament->fields().LB_Date;
        input.tournamentName = m_tournament->fields().LB_Event;
        input.useSponsor = m_tournament->fields().useSponsor;
    }
    // The individual grid holds gross and net side by side: the net report starts at the net columns.
    input.startColumn = which == SkinsReport::IndividualNet ? 4 : 0;
    // Whole rows are copied; startColumn tells the report where to begin reading them.
    const auto copyRows = [&input](const auto& grid) {
        for (const auto& cells : grid)
            input.rows.push_back(QStringList(cells.begin(), cells.end()));
    };
    if (which == SkinsReport::Team)
        copyRows(grids.team);
    else
        copyRows(grids.individual);
    return input;
}

} // namespace pinvale::output
