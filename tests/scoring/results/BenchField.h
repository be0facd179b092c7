/*
 * Builds the whole field in the constructor, in a fixed order: course, main event, members and
 * entries, flights, the eight secondary games with their teams, every card of every round, a
 * commit, and only then the tournament fields and the screen context. Each database step goes
 * through must, so the first failing step stops construction with an exception naming that step.
 */
#pragma once

// The field of the results benchmarks: 144 members in 36 four-player teams play four rounds of a main event (three
// flights, individual gross and net games) and eight secondary games, every card posted through POSTPROC.
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/shell/ScreenContext.h"
#include "tests/support/FakeCurrentTournament.h"
#include "tests/core/database/ScoringFixture.h"

#include <array>
#include <memory>
#include <stdexcept>

namespace pinvale::test {

constexpr int kPlayers = 144;
constexpr int kRounds = 4;

// Throws std::runtime_error carrying the step's name, so a failed setup aborts the constructor
// rather than leaving a half-built field.
inline void must(bool ok, const char* step)
{
    if (!ok)
        throw std::runtime_error(step);
}

class BenchField
{
public:
    BenchField()
    {
        must(insertCourse(db), "course");
        game(0, 4, 4000);
        must(db.exec(QStringLiteral("UPDATE EVENT SET FLIGHTS = 3, IND_GRS = 1, IND_NET = 1 WHERE TOURN_NO = 0")),
             "main event options");
        for (int i = 0; i < kPlayers; ++i) {
            Entry entry;
            entry.pid = i + 1;
            entry.name = QStringLiteral("Member %1").arg(entry.pid);
            entry.team = 1 + i / 4;
            // The first player of each team has position 1 and the others 10, 11 and 12; for
            // example, i = 5 is team 2, position 10.
            entry.position = i % 4 == 0 ? 1 : 9 + i % 4;
            entry.hdcp = i * 7 % 25;
            // The index runs from 2.0 to 31.9; for example, i = 9 gives 333 % 300 = 33, so 5.3.
            must(insertMember(db, entry.pid, entry.name, 2.0 + (i * 37 % 300) / 10.0), "member");
            must(addEntry(db, entry) == entry.pid + 1, "entry");
        }
        must(db.exec(QStringLiteral("EXECUTE PROCEDURE FLIGHT(?, ?, 3)"), {kPf, kPfn}), "flights");
        for (int k = 1; k <= 8; ++k) {
            // Games cycle through two players (k = 1, 4, 7), one player (k = 2, 5, 8) and four
            // players (k = 3, 6), each with its own format.
            const int ppt = k % 3 == 0 ? 4 : k % 3 == 1 ? 2 : 1;
            game(k, ppt, ppt == 4 ? 4000 : ppt == 2 ? 2004 : 1000);
            must(db.exec(QStringLiteral("EXECUTE PROCEDURE SECPORT(?, ?, 1, ?, ?, ?)"), {kPf, kPfn, k, ppt, kRounds}),
                 "secondary teams");
        }
        for (int rnd = 1; rnd <= kRounds; ++rnd)
            for (int id = 1; id <= kPlayers; ++id)
                post(id, rnd);
        must(db.dm().commitRetaining(), "commit");

        tournament.state.plyfld = kPf;
        tournament.state.plyfldno = kPfn;
        tournament.state.tourn_no = 0;
        tournament.state.main_rnds = kRounds;
        tournament.state.main_flights = 3;
        tournament.state.alreadyscores = kRounds;
        // All 16 flight names are filled, "A - Flight" through "P - Flight", although the event
        // has three flights.
        for (int k = 0; k < 16; ++k)
            tournament.state.flgt_arry[std::size_t(k)] = QStringLiteral("%1 - Flight").arg(QChar('A' + k));
        // Built after the tournament fields are set, so the context is handed a filled tournament.
        context = std::make_unique<ScreenContext>(db.dm(), settings, switches);
        context->setCurrentTournament(&tournament);
    }

    void game(int k, int ppt, int format)
    {
        EventSpec spec;
        spec.game = k;
        spec.name = k == 0 ? QStringLiteral("Bench Open") : QStringLiteral("Game %1").arg(k);
        spec.rounds = kRounds;
        spec.playersPerTeam = ppt;
        spec.formats.fill(format);
        must(insertEvent(db, spec), "game");
    }

    // A card that varies by player, round and hole, posted as score entry posts it.
    void post(int id, int rnd)
    {
        const CourseSpec course;
        std::array<int, 18> holes{};
        for (int h = 1; h <= 18; ++h)
            holes[std::size_t(h - 1)] = course.par[std::size_t(h - 1)] + (id * 7 + h * 3 + rnd * 5) % 5 - 1;
        must(setHoles(db, id, rnd, holes), "card");
        // The fifth argument is the hole 9 score, as the other fixtures pass it.
        must(db.exec(QStringLiteral("EXECUTE PROCEDURE POSTPROC(?, ?, ?, ?, ?, 0)"), {kPf, kPfn, id, rnd, holes[8]}),
             "post");
    }

    TestDatabase db;
    SettingsFields settings;
    RunSwitches switches;
    FakeCurrentTournament tournament;
    std::unique_ptr<ScreenContext> context;
};

} // namespace pinvale::test
