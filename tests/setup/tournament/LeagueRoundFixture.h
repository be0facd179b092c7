#pragma once

#include "tests/setup/tournament/EditorFixture.h"

namespace pinvale::test {

// The editor over three leagues: 0 "Tuesday Men", closed, three players a team, ten rounds, six played, on Pines
// (nine holes) with "3 Ball Net Points" and points scheme 2; 1 "Twilight", open; 2 "Sparse", only a name.
class LeagueRoundFixture : public EditorFixture
{
protected:
    static constexpr int kClosed = 0, kOpen = 1, kSparse = 2;
    static constexpr int kNetPoints3 = 13; // "3 Ball Net Points"

    void SetUp() override
    {
        EditorFixture::SetUp();
        run(db, "INSERT INTO LEAGUE (ID, NAME, MFORMAT, PPT, DIVS, TPD, RNDS, LASTRND, COURSEID, NINEHOLE, FORMAT, "
                "POINTFMT, POINTS, EXTRAS, MEDAL, ABCPOINTS, ABCEXTRAS, ABCNET, ABCOFFLOW, DIVISIONS) "
                "VALUES (0, 'Tuesday Men', 0, 3, 2, 6, 10, 6, 2, 1, 13, 2, 1, 2, 0, -1, -1, 0, 0, 1)");
        run(db, "INSERT INTO LEAGUE (ID, NAME, MFORMAT, PPT, RNDS, LASTRND) VALUES (1, 'Twilight', 1, 1, 12, 0)");
        run(db, "INSERT INTO LEAGUE (ID, NAME) VALUES (2, 'Sparse')");
        db.dm().commitRetaining();
        openEditor();
    }

    NewTournamentAnswers leagueRound(int league, int round, const QString& title = "League Night")
    {
        NewTournamentAnswers answers;
        answers.date = kPlayDay;
        answers.title = title;
        answers.leagueRound = true;
        answers.league = league;
        answers.leagueRoundNo = round;
        answers.handicapIndex = 2;
        return answers;
    }

    void createRound(int league, int round, const QString& title = "League Night")
    {
        ASSERT_TRUE(editor->createTournament(leagueRound(league, round, title)))
            << prompts.errors.join('\n').toStdString();
    }

    // The created round with a game name: its saves go through.
    void createSavedRound(int league, int round)
    {
        createRound(league, round);
        state().gameName = "Night Match";
        ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    }

    QVariantMap leagueRow(int id) { return row(db, "SELECT * FROM LEAGUE WHERE ID = ?", {id}); }
    QList<QVariantMap> params(int id)
    {
        return rows(db, "SELECT * FROM LEAGPARAMS WHERE ID = ? ORDER BY ROUND", {id});
    }
};

} // namespace pinvale::test
