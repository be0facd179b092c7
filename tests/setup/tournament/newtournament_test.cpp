// The "New Tournament" dialog's rules and checks, and what creating a tournament leaves in the editor.
#include "setup/tournament/NewTournamentForm.h"
#include "tests/setup/tournament/LeagueRoundFixture.h"

#include <functional>

namespace pinvale {
namespace {

// A fixed day, so the "date not changed" question does not depend on the clock.
const QDate kToday(2026, 6, 1);

// A closed league with last round 6 of 10 and an open league. The closed one gives round 7 by
// default.
std::vector<TLeagueObj> formLeagues()
{
    TLeagueObj closed{.id = 0, .name = "Tuesday Men", .lastrd = 6, .nornds = 10};
    TLeagueObj open{.id = 1, .name = "Twilight", .nornds = 12, .openleag = true};
    return {closed, open};
}

// The form as shown, with a title and another date: OK closes it without a question.
NewTournamentForm shownForm(std::optional<LeagueHandOver> handOver = std::nullopt)
{
    NewTournamentForm form(formLeagues(), kToday, handOver);
    form.FormShow();
    form.title = "Club Cup";
    // Five days after kToday, so OK raises no date question.
    form.date = kToday.addDays(5);
    return form;
}

// One check case: a name for the test, a change applied to a complete form, and the expected
// message, where an empty message means accepted.
struct CheckCase
{
    const char* name;
    std::function<void(NewTournamentForm&)> change;
    QString message;
};

class NewTournamentChecks : public ::testing::TestWithParam<CheckCase>
{
};

// refusal() is empty when the form is accepted, so value_or turns that into an empty string that
// matches the Complete case.
TEST_P(NewTournamentChecks, RefuseWithTheFirstFailedChecksMessage)
{
    NewTournamentForm form = shownForm();
    GetParam().change(form);
    EXPECT_EQ(form.refusal().value_or(QString()), GetParam().message);
}

// Cases that break several answers expect the message of the check that comes first. That fixes
// the order: title, league play, round robin, handicap index, posting, league, then round.
INSTANTIATE_TEST_SUITE_P(
    InOrder, NewTournamentChecks,
    ::testing::Values(
        CheckCase{"Complete", [](NewTournamentForm&) {}, QString()},
        CheckCase{"EmptyTitle", [](NewTournamentForm& f) { f.title.clear(); }, "Invalid Tournament Name!"},
        CheckCase{"TwoLettersAfterTrimming", [](NewTournamentForm& f) { f.title = "Ab  "; },
                  "Invalid Tournament Name!"},
        CheckCase{"LeadingBlank", [](NewTournamentForm& f) { f.title = " Club Cup"; }, "Invalid Tournament Name!"},
        CheckCase{"TitleBeforeEveryAnswer",
                  [](NewTournamentForm& f) {
                      f.title.clear();
                      f.leaguePlay.reset();
                      f.postScores.reset();
                  },
                  "Invalid Tournament Name!"},
        CheckCase{"LeaguePlayUnanswered",
                  [](NewTournamentForm& f) {
                      // With both league play and round robin unanswered, the league-play message
                      // is the one given.
                      f.leaguePlay.reset();
                      f.roundRobin.reset();
                  },
                  "Must note whether tournament is League play!"},
        CheckCase{"RoundRobinUnanswered", [](NewTournamentForm& f) { f.roundRobin.reset(); },
                  "Must note whether tournament is Round Robin format!"},
        CheckCase{"HandicapIndexUnchosen",
                  [](NewTournamentForm& f) {
                      // Index -1 means no handicap index has been chosen.
                      f.handicapIndex.index = -1;
                      f.postScores.reset();
                  },
                  "Must note which handicap index to use!"},
        CheckCase{"PostUnanswered", [](NewTournamentForm& f) { f.postScores.reset(); },
                  "Must note if scores to post for tournament hdcp calcuations!"},
        CheckCase{"LeagueWithoutALeague",
                  [](NewTournamentForm& f) {
                      // LeagueRGClick runs the handler for a Yes answer, which shows the league
                      // panel while no league is chosen yet.
                      f.leaguePlay = true;
                      f.LeagueRGClick();
                  },
                  "Must specify a league!"},
        CheckCase{"ClosedLeagueWithoutARound",
                  [](NewTournamentForm& f) {
                      f.leaguePlay = true;
                      f.LeagueRGClick();
                      f.league.choose(0);
                      f.ED_LeagueChange();
                      // A closed league's round of 0 is refused.
                      f.round.value = 0;
                  },
                  "Must specify league round number!"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(NewTournamentForm, ShowsTheDefaultsAndTheAnswersFollowEachOther)
{
    NewTournamentForm form(formLeagues(), kToday, std::nullopt);
    form.FormShow();
    EXPECT_EQ(form.leaguePlay, false);
    EXPECT_EQ(form.roundRobin, false);
    EXPECT_EQ(form.postScores, true);
    EXPECT_EQ(form.date, kToday);
    EXPECT_FALSE(form.leaguePanel);
    EXPECT_EQ(form.handicapIndex.items, (QStringList{"Registered", "Tournament"}));
    EXPECT_EQ(form.handicapIndex.index, 0);

    // League play Yes adds the League index kind and selects it.
    form.leaguePlay = true;
    form.LeagueRGClick();
    EXPECT_TRUE(form.leaguePanel);
    EXPECT_EQ(form.handicapIndex.text(), "League");

    form.league.choose(0); // closed: the round after the last one played, and the title after it
    form.ED_LeagueChange();
    EXPECT_TRUE(form.closedleag);
    EXPECT_TRUE(form.roundShown);
    EXPECT_EQ(form.round.value, 7);
    EXPECT_EQ(form.round.maximum, 10);
    EXPECT_EQ(form.title, "Tuesday Men-Rnd-7");
    // round.set alone does not retitle the form; LeagRndSpinChange does. Round 9 gives "Tuesday
    // Men-Rnd-9".
    form.round.set(9);
    form.LeagRndSpinChange();
    EXPECT_EQ(form.title, "Tuesday Men-Rnd-9");

    // Choosing the open league hides the round and clears closedleag.
    form.league.choose(1);
    form.ED_LeagueChange();
    EXPECT_FALSE(form.closedleag);
    EXPECT_FALSE(form.roundShown);

    // Answering Yes to round robin turns league play back to No and hides the league panel, so the
    // answers carry no league round.
    form.roundRobin = true;
    form.RobinRGClick();
    EXPECT_EQ(form.leaguePlay, false);
    EXPECT_FALSE(form.leaguePanel);
    EXPECT_FALSE(form.answers().leagueRound);
}

TEST(NewTournamentForm, TodaysDateIsConfirmedAndNoKeepsTheDialogOpen)
{
    // A context over an empty test database. prompts records the questions and errors and supplies
    // the scripted answers.
    SettingsFields settings;
    RunSwitches switches;
    test::TestDatabase db;
    ScreenContext context(db.dm(), settings, switches);
    PromptScript prompts;
    NewTournamentForm form = shownForm();
    EXPECT_TRUE(form.OKBtnClick(context));
    EXPECT_TRUE(prompts.questions.isEmpty());

    // With today's date, the first OK asks and No keeps the form open. The second OK asks again,
    // and Yes accepts.
    form.date = kToday;
    prompts.answers = {false, true};
    EXPECT_FALSE(form.OKBtnClick(context));
    EXPECT_EQ(prompts.questions, QStringList{"Tournament date has not been changed. Is date correct?"});
    EXPECT_TRUE(form.OKBtnClick(context));

    // A refused title stops OK before any date question is asked.
    form.title = "x";
    EXPECT_FALSE(form.OKBtnClick(context));
    EXPECT_EQ(prompts.errors, QStringList{"Invalid Tournament Name!"});
    EXPECT_EQ(prompts.questions.size(), 2) << "no question after a refusal";
}

TEST(NewTournamentForm, TheLeagueHandOverFixesLeagueAndRoundAndNamesTheTitle)
{
    NewTournamentForm form(formLeagues(), kToday, LeagueHandOver{.league = 0, .round = 7, .rounds = 10});
    form.FormShow();
    EXPECT_EQ(form.leaguePlay, true);
    EXPECT_FALSE(form.leaguePlayEnabled);
    EXPECT_EQ(form.league.index, 0);
    EXPECT_FALSE(form.league.enabled);
    EXPECT_EQ(form.round.value, 7);
    EXPECT_EQ(form.title, "Tuesday Men-Rnd-7");
    EXPECT_EQ(form.handicapIndex.text(), "League");
    const NewTournamentAnswers answers = form.answers();
    EXPECT_TRUE(answers.leagueRound);
    EXPECT_TRUE(answers.closedLeague);
    EXPECT_EQ(answers.league, 0);
    EXPECT_EQ(answers.leagueRoundNo, 7);

    // A handed-over round past the league's 10 rounds is shown as 10.
    NewTournamentForm pastTheEnd(formLeagues(), kToday, LeagueHandOver{.league = 0, .round = 11, .rounds = 10});
    pastTheEnd.FormShow();
    EXPECT_EQ(pastTheEnd.round.value, 10);
}

class NewTournamentInEditor : public test::LeagueRoundFixture
{
};

TEST_F(NewTournamentInEditor, ARoundRobinOpensOnItsPageWithTheNameOverTheList)
{
    NewTournamentAnswers robin;
    robin.date = test::kPlayDay;
    robin.title = "Robin Day";
    robin.roundRobin = true;
    // Replacing askNewTournament gives chooseTournament these answers with no dialog.
    editor->askNewTournament = [&](const auto&, const auto&) { return std::optional(robin); };
    editor->chooseTournament(0);
    EXPECT_EQ(state().page, 1);
    EXPECT_FALSE(state().mainEventGroup);
    EXPECT_FALSE(state().leaguePanel);
    EXPECT_EQ(state().formatRows[0].format.index, 0);
    EXPECT_TRUE(state().tournamentNameShown);
    EXPECT_EQ(state().tournamentName, "Robin Day");
    EXPECT_EQ(state().editorCaption, "Robin Day");
    EXPECT_EQ(state().gameName, "Robin Day");
    EXPECT_EQ(state().gameNameTone, GameNameTone::Main);
    EXPECT_EQ(state().handicapIndexKind.items, (QStringList{"Registered", "Tournament"}));
    EXPECT_TRUE(fields().RoundRobinEvent);
}

TEST_F(NewTournamentInEditor, TheLeagueScreensHandOverStartsANewRoundAtOnceAndIsCleared)
{
    // The switches are set as the league screens leave them when they hand over a round.
    switches.CreateTournamentFromLeagueFrm = true;
    switches.CreateFromLeagueFrmIDX = kClosed;
    switches.CreateFromLeagueFrmRND = 7;
    switches.CreateFromLeagueNORNDS = 10;
    std::optional<LeagueHandOver> handed;
    std::vector<TLeagueObj> offered;
    // The editor is rebuilt after the switches are set. Its show() then asks for a new tournament
    // at once, passing the hand-over.
    editor = std::make_unique<TournamentEditor>(context);
    editor->askNewTournament = [&](const std::vector<TLeagueObj>& leagues,
                                   const std::optional<LeagueHandOver>& handOver) {
        offered = leagues;
        handed = handOver;
        // The form is shown and its answers are taken as they are, with no user change.
        NewTournamentForm form(leagues, QDate(2026, 1, 1), handOver);
        form.FormShow();
        return std::optional(form.answers());
    };
    editor->show();
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(handed->league, kClosed);
    EXPECT_EQ(handed->round, 7);
    // All three store items are offered, including the sparse league.
    EXPECT_EQ(offered.size(), 3u);
    // The hand-over switches are reset once they have been used.
    EXPECT_FALSE(switches.CreateTournamentFromLeagueFrm);
    EXPECT_EQ(switches.CreateFromLeagueFrmIDX, NO_LEAGUE);
    EXPECT_EQ(state().tournamentName, "Tuesday Men-Rnd-7");
    EXPECT_EQ(state().leagueChoice.index, kClosed);
    EXPECT_EQ(state().leagueRoundNumber.value, 7);
    EXPECT_TRUE(fields().mainclosedleague);
    EXPECT_EQ(state().playersPerTeam.value, 3);
}

} // namespace
} // namespace pinvale
