/*
 * Prepares a round's skins in the database and builds the hand-overs for the skins window and the
 * results printing dialog from a session's state. Only prepareSkins writes; the two builders only
 * read the session and the lines given.
 */
#include "scoring/entry/ScoreEntryDoors.h"

#include "core/database/TDM.h"
#include "core/database/TotalsTriggers.h"
#include "scoring/entry/ScoreEntrySession.h"

#include <algorithm>

namespace pinvale::scoring {

bool prepareSkins(TDM& dm, const TournamentKey& key, int round, int game, QString* error)
{
    QString why;
    {
        TotalsTriggersOff off(dm);
        if (!off.ok())
            why = QStringLiteral("The totals triggers could not be switched off: ") + off.error();
        else if (!dm.exec(QStringLiteral("EXECUTE PROCEDURE UPDCALL(?, ?, ?, ?)"),
                          QVariantList(key.bindValues()) << round << game, &why))
            why = QStringLiteral("The skins could not be prepared: ") + why;
    }
    if (why.isEmpty())
        return true;
    if (error)
        *error = why;
    return false;
}

SkinsHandOver skinsHandOver(const ScoreEntrySession& session)
{
    const ScoreEntryState state = session.state();
    SkinsHandOver h;
    h.tourn_no = state.game;
    h.plyfld = state.key.plyfld;
    h.plyfldno = state.key.plyfldno;
    h.str_plyfld = state.key.plyfld.toString(QStringLiteral("M/d/yyyy"));
    h.str_plyfldno = QString::number(state.key.plyfldno);
    // Traced: round 2 is handed over as 12.
    h.rndno = state.round + 10;
    for (const GameInfo& g : session.games()) {
        // Numbers outside the game range are skipped so that the index always fits the kGameCount
        // arrays.
        if (!isGame(g.game))
            continue;
        const auto i = static_cast<std::size_t>(g.game);
        h.the_events[i] = g.name;
        h.the_events_ppt[i] = g.playersPerTeam;
        h.the_events_strtRd[i] = g.startRound;
        h.the_events_maxRnd[i] = g.rounds;
        h.the_events_flights[i] = g.flights;
        // This is the highest game number, not the count of games; games 0, 1 and 2 give 2.
        h.the_events_count = std::max(h.the_events_count, g.game);
    }
    h.flightItems = state.flightItems;
    h.flightIndex = session.flight();
    return h;
}

HoleByHolePictures holeByHolePictures(const ScoreEntrySession& session, const std::vector<JPGOBj>& lines,
                                      const QString& tabCaption)
{
    const ScoreEntryState state = session.state();
    HoleByHolePictures h;
    h.thenet = netChoice(session.options().netScores, session.options().halfNet);
    h.game_name = pictureGameName(h.thenet, state.rounds, tabCaption);
    const HoleSpan span = shownHoles(session.nineHoleRounds(), session.backNine());
    h.strthole = span.strthole;
    h.endhole = span.endhole;
    h.rndsfin = h.st_rnd = state.round;
    h.plyfld = state.key.plyfld;
    h.plyfldno = state.key.plyfldno;
    h.lines = lines;
    // Without a shown course the stroke indexes stay all zero.
    if (state.course)
        h.strokeIndexes = state.course->cap;
    return h;
}

} // namespace pinvale::scoring
