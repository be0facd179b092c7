// How the tournament editor's controls reach its model: each control is tied to its state in the model and, where
// the model has one, to the handler that a user's change runs.
#include "setup/tournament/TEventFrm.h"

#include "setup/tournament/CourseGrid.h"
#include "setup/tournament/FormatRows.h"
#include "setup/tournament/RoundRobinPage.h"
#include "setup/tournament/TournamentEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace pinvale {

// Runs the command only if one was given, because bindings made without a handler pass an empty
// Handler. The state is shown either way, so the controls reflect every change the model made,
// including changes to controls other than the one the user touched.
void TEventFrm::run(const Handler& command)
{
    if (command)
        command();
    showState();
}

void TEventFrm::bindCheck(QCheckBox* box, CheckAccess control, Handler handler)
{
    // The binding is recorded so the pass that shows the state can find this box's member again.
    m_checks.push_back({box, control});
    // clicked: only the user's click, never a box set while the state is shown.
    connect(box, &QCheckBox::clicked, this, [this, control, handler](bool on) {
        // The new value is written into the state before the handler runs, so the handler already
        // sees it.
        control(m_editor->state()).checked = on;
        run(handler);
    });
}

void TEventFrm::bindSpin(QSpinBox* spin, SpinAccess control, Handler handler)
{
    m_spins.push_back({spin, control});
    // Showing the state blocks the spin's signals, so only the user's change arrives here.
    connect(spin, &QSpinBox::valueChanged, this, [this, control, handler](int value) {
        // The value goes through the control's own set rather than straight into a field, and the
        // handler runs only after that.
        control(m_editor->state()).set(value);
        run(handler);
    });
}

void TEventFrm::bindCombo(QComboBox* combo, ComboAccess control, Handler handler)
{
    m_combos.push_back({combo, control});
    // activated comes only from a user's pick, not from a programmatic setCurrentIndex, so showing
    // the state does not loop back here.
    connect(combo, &QComboBox::activated, this, [this, control, handler](int index) {
        control(m_editor->state()).choose(index);
        run(handler);
    });
}

void TEventFrm::bindChoice(QComboBox* combo, ChoiceAccess control, Handler handler)
{
    m_choices.push_back({combo, control});
    connect(combo, &QComboBox::activated, this, [this, control, handler](int index) {
        // A choice stores the raw index directly, where a combo's index goes through choose.
        control(m_editor->state()).index = index;
        run(handler);
    });
}

void TEventFrm::bindControls()
{
    // Each control is tied to its member of the state (a member pointer reads as the state's accessor).
    TournamentEditor& e = *m_editor;
    bindSpin(FlightSpin, &EditorState::flightCount);
    bindCheck(FLvsFL, &EditorState::flightVsFlightOnly);

    // The main and secondary round-count spins (NOR_Main and NOR_Sec) share the one NOR_Change
    // handler.
    bindSpin(NOR_Main, &EditorState::mainRounds, [&e] { e.NOR_Change(); });
    bindCheck(CheckBox1, &EditorState::nineHoleRounds, [&e] { e.CheckBox1Click(); });
    bindCheck(AVGHDCPCB, &EditorState::handicapOffAverageSlope);
    bindCheck(SponsorCB, &EditorState::useSponsor);
    bindSpin(SR_Sec, &EditorState::secondaryStartRound, [&e] { e.SR_SecChange(); });
    bindSpin(NOR_Sec, &EditorState::secondaryRounds, [&e] { e.NOR_Change(); });
    bindCheck(Sec_FlightChk, &EditorState::flightSecondaryEvent, [&e] { e.Sec_FlightChkClick(); });
    bindCheck(Blindbox, &EditorState::teamDraw);

    // One handler is shared by JunkBox, ParBet and SkinValidate, so a click on any of the three
    // runs JunkBoxClick.
    const Handler junk = [&e] { e.JunkBoxClick(); };
    // SkinchkClick takes 1, 2 or 3 to tell which skins box was clicked: gross, net or half net.
    bindCheck(SkinChk1, &EditorState::grossSkins, [&e] { e.SkinchkClick(1); });
    bindCheck(Skinchk2, &EditorState::netSkins, [&e] { e.SkinchkClick(2); });
    bindCheck(Skinchk3, &EditorState::halfNetSkins, [&e] { e.SkinchkClick(3); });
    bindCheck(JunkBox, &EditorState::junk, junk);
    bindCheck(ParBet, &EditorState::parBetter, junk);
    bindCheck(SkinValidate, &EditorState::validateSkins, junk);
    bindCheck(GrsBox, &EditorState::grossPlay);
    bindCheck(NetBox, &EditorState::netPlay);
    bindCheck(TSkinChk, &EditorState::teamSkins, [&e] { e.TSkinChkClick(); });
    bindCheck(TJunkChk, &EditorState::teamJunk);
    bindCheck(Walkers, &EditorState::noteWalkerRider);
    bindSpin(ED_plyrs, &EditorState::playersPerTeam, [&e] { e.ED_plyrsChange(); });
    bindCombo(THCombo, &EditorState::teamHandicapPercent);

    bindCombo(CapCombo, &EditorState::handicapPercentMen, [&e] { e.CapComboChange(); });
    bindCombo(CapWCombo, &EditorState::handicapPercentWomen);
    // The button ids 0..2 given in buildHandicapPanel are the kind itself, so a click on "League"
    // (id 2) calls choose(2). No model handler runs, only the show.
    connect(m_hdcpChoice, &QButtonGroup::idClicked, this, [this](int kind) {
        m_editor->state().handicapIndexKind.choose(kind);
        showState();
    });
    bindCheck(CBPost, &EditorState::postForHandicaps);

    bindCheck(LeagueChk, &EditorState::leagueRound, [&e] { e.LeagueChkClick(); });
    bindCombo(ED_League, &EditorState::leagueChoice, [&e] { e.ED_LeagueChange(); });
    // The league round is not bound to a state member. Its value goes straight to setLeagueRound
    // inside run.
    connect(LeagRndSpin, &QSpinBox::valueChanged, this,
            [this](int round) { run([this, round] { m_editor->setLeagueRound(round); }); });

    bindCourses();
    bindFormats();
}

void TEventFrm::bindCourses()
{
    TournamentEditor& e = *m_editor;
    // Each tee group gets one course combo per round. Only the first round's combo has a handler,
    // and it is told the group 1-based: group 0 calls Course_R1Change(1).
    for (int group = 0; group < kTeeGroupCount; ++group) {
        for (int round = 0; round < kRoundCount; ++round) {
            // Left empty for rounds after the first, so run skips the model call and only shows
            // the state.
            Handler handler;
            if (round == 0)
                handler = [&e, group] { e.Course_R1Change(group + 1); };
            bindChoice(
                courses->course[group][round],
                [group, round](EditorState& s) -> ChoiceControl& { return s.course[group][round]; }, handler);
        }
        // Each group's round-robin course combo calls Course_RRChange with the 1-based group.
        bindChoice(
            roundRobin->course[group], [group](EditorState& s) -> ChoiceControl& { return s.roundRobinCourse[group]; },
            [&e, group] { e.Course_RRChange(group + 1); });
    }
    // The back-nine boxes, one per round, have no handler.
    for (int round = 0; round < kRoundCount; ++round)
        bindCheck(courses->backNine[round], [round](EditorState& s) -> CheckControl& { return s.backNine[round]; });
    bindCheck(courses->MultCB, &EditorState::multipleCourses, [&e] { e.MultCBClick(); });
    bindSpin(courses->CourseQuantity, &EditorState::coursesPerRound, [&e] { e.CourseQuantityChange(); });
    bindCheck(courses->skin_spanCB, &EditorState::skinsSpanTees, [&e] { e.skin_spanCBClick(); });
    bindCheck(roundRobin->MultCB_RR, &EditorState::multipleRoundRobinCourses, [&e] { e.MultCB_RRClick(); });
    bindSpin(roundRobin->CourseQuantityRR, &EditorState::roundRobinCoursesPerRound,
             [&e] { e.CourseQuantityRRChange(); });
    bindSpin(roundRobin->SpinRR, &EditorState::teamsPerGroup);
}

void TEventFrm::bindFormats()
{
    TournamentEditor& e = *m_editor;
    // Each format row passes its row 1-based to the model: row 0 calls formatChange(1),
    // quotaClick(1) and customClick(1). The points combo has no handler.
    for (int row = 0; row < kRoundCount; ++row) {
        bindCombo(
            formats->Format_R[row], [row](EditorState& s) -> ComboControl& { return s.formatRows[row].format; },
            [&e, row] { e.formatChange(row + 1); });
        bindCombo(formats->Points_R[row],
                  [row](EditorState& s) -> ComboControl& { return s.formatRows[row].points; });
        bindCheck(
            formats->qta[row], [row](EditorState& s) -> CheckControl& { return s.formatRows[row].quota; },
            [&e, row] { e.quotaClick(row + 1); });
        // The row's button has no state member; a click only runs customClick, then shows the
        // state.
        connect(formats->Button[row], &QPushButton::clicked, this, [this, row] {
            run([this, row] { m_editor->customClick(row + 1); });
        });
    }
    bindCombo(formats->QCB, &EditorState::quotaBase);
}

} // namespace pinvale
