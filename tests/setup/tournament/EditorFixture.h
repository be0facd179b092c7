#pragma once

#include "core/database/SettingsRow.h"
#include "core/shell/ScreenContext.h"
#include "core/util/Prompt.h"
#include "setup/tournament/TournamentEditor.h"
#include "tests/support/SqlRows.h"

#include <gtest/gtest.h>

#include <memory>

namespace pinvale::test {

inline const QDate kPlayDay(2026, 7, 4);

// The tournament editor over a fresh template database with three courses (Lakes 1, Pines 2, Ridge 3: par 3 on
// hole 7 of Pines), shown with nothing chosen.
class EditorFixture : public ::testing::Test
{
protected:
    TestDatabase db;
    SettingsFields settings;
    RunSwitches switches;
    ScreenContext context{db.dm(), settings, switches};
    PromptScript prompts;
    std::unique_ptr<TournamentEditor> editor;

    void SetUp() override
    {
        run(db, "INSERT INTO COURSE (ID, NAME, PAR7, SLOPE) VALUES (1, 'Lakes', 4, 120)");
        run(db, "INSERT INTO COURSE (ID, NAME, PAR7, SLOPE) VALUES (2, 'Pines', 3, 125)");
        run(db, "INSERT INTO COURSE (ID, NAME, PAR7, SLOPE, DELETED) VALUES (3, 'Ridge', 5, 130, 1)");
        db.dm().commitRetaining();
        openEditor();
    }

    void openEditor()
    {
        editor = std::make_unique<TournamentEditor>(context);
        editor->show();
    }

    // A new editor shown on the tournament chosen now (as leaving and coming back does), without saving.
    void reopen()
    {
        settings.eventidx = editor->state().tournamentChoice.index;
        openEditor();
    }

    EditorState& state() { return editor->state(); }
    const TournamentFields& fields() { return editor->fields(); }

    // Creates a tournament through the creation core; the main event is named after it.
    void create(const QString& title = "Summer Open", const QDate& date = kPlayDay)
    {
        NewTournamentAnswers answers;
        answers.date = date;
        answers.title = title;
        ASSERT_TRUE(editor->createTournament(answers)) << prompts.errors.join('\n').toStdString();
    }

    // A main event of `rounds` rounds with a name, round 1 on Lakes (later rounds filled from it) and the first
    // format of the list in every round: a save goes through.
    void makeSavable(int rounds = 1)
    {
        state().gameName = "Low Net";
        state().mainRounds.set(rounds);
        editor->NOR_Change();
        state().course[0][0].index = 0; // Lakes
        editor->Course_R1Change(1);
        state().formatRows[0].format.index = 1;
        editor->formatChange(1);
    }

    // Creates a savable tournament and saves it.
    void createSaved(int rounds = 1, const QString& title = "Summer Open")
    {
        create(title);
        makeSavable(rounds);
        ASSERT_TRUE(editor->SaveTheEvent()) << prompts.errors.join('\n').toStdString();
    }

    TournamentKey currentKey() { return {fields().plyfld, fields().plyfldno}; }

    QVariantMap eventRow(int game = 0)
    {
        return row(db, "SELECT * FROM EVENT WHERE PLYFLD = ? AND PLYFLDNO = ? AND TOURN_NO = ?",
                   {fields().plyfld, fields().plyfldno, game});
    }

    // An entry of game `game` in round `round`, with a posted team total when `scored`.
    void addEntry(int game, int round, bool scored = false)
    {
        run(db, QString("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, T%1_TM) VALUES (?, ?, 5, ?, 1)").arg(game),
            {fields().plyfld, fields().plyfldno, round});
        if (scored) {
            const QString teams = game == 0 ? QString("T0_TM") : QString("T0_TM, T%1_TM").arg(game);
            const QString ones = game == 0 ? QString("1") : QString("1, 1");
            run(db,
                QString("INSERT INTO SCORES (PLYFLD, PLYFLDNO, PLYERID, RNDNO, H_TOT, %1) VALUES (?, ?, -99, ?, 72, %2)")
                    .arg(teams, ones),
                {fields().plyfld, fields().plyfldno, round});
        }
    }

    // Adds secondary event `name` through the event list and its "New Game" answer; its round 1 plays the
    // first format of the list.
    void addSecondary(const QString& name)
    {
        editor->askNewGameName = [name] { return std::optional<QString>(name); };
        editor->ED_GameChg(int(state().gameChoice.items.size()) - 1);
        state().formatRows[0].format.index = 0;
        editor->formatChange(1);
    }
};

} // namespace pinvale::test
