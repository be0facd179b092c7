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

void TEventFrm::run(const Handler& command)
{
    if (command)
        command();
    showState();
}

void TEventFrm::bindCheck(QCheckBox* box, CheckAccess control, Handler handler)
{
    m_checks.push_back({box, control});
    // clicked: only the user's click, never a box set while the state is shown.
    connect(box, &QCheckBox::clicked, this, [this, control, handler](bool on) {
        control(m_editor->state()).checked = on;
        run(handler);
    });
}

void TEventFrm::bindSpin(QSpinBox* spin, SpinAccess control, Handler handler)
{
    m_spins.push_back({spin, control});
    // Showing the state blocks the spin's signals, so only the user's change arrives here.
    connect(spin, &QSpinBox::valueChanged, this, [this, control, handler](int value) {
        control(m_editor->state()).set(value);
        run(handler);
    });
}

void TEventFrm::bindCombo(QComboBox* combo, ComboAccess control, Handler handler)
{
    m_combos.push_back({combo, control});
    connect(combo, &QComboBox::activated, this, [this, control, handler](int index) {
        control(m_editor->state()).choose(index);
        run(handler);
    });
}

void TEventFrm::bindChoice(QComboBox* combo, ChoiceAccess control, Handler handler)
{
    m_choices.push_back({combo, control});
    connect(combo, &QComboBox::activated, this, [this, control, handler](int index) {
        control(m_editor->state()).index = index;
        run(handler);
    });
}

void TEventFrm::bindControls()
{
    TournamentEditor& e = *m_editor;
    bindSpin(FlightSpin, [](EditorState& s) -> SpinControl& { return s.flightCount; });
    bindCheck(FLvsFL, [](EditorState& s) -> CheckControl& { return s.flightVsFlightOnly; });

    bindSpin(
        NOR_Main, [](EditorState& s) -> SpinControl& { return s.mainRounds; }, [&e] { e.NOR_Change(); });
    bindCheck(
        CheckBox1, [](EditorState& s) -> CheckControl& { return s.nineHoleRounds; }, [&e] { e.CheckBox1Click(); });
    bindCheck(AVGHDCPCB, [](EditorState& s) -> CheckControl& { return s.handicapOffAverageSlope; });
    bindCheck(SponsorCB, [](EditorState& s) -> CheckControl& { return s.useSponsor; });
    bindSpin(
        SR_Sec, [](EditorState& s) -> SpinControl& { return s.secondaryStartRound; }, [&e] { e.SR_SecChange(); });
    bindSpin(
        NOR_Sec, [](EditorState& s) -> SpinControl& { return s.secondaryRounds; }, [&e] { e.NOR_Change(); });
    bindCheck(
        Sec_FlightChk, [](EditorState& s) -> CheckControl& { return s.flightSecondaryEvent; },
        [&e] { e.Sec_FlightChkClick(); });
    bindCheck(Blindbox, [](EditorState& s) -> CheckControl& { return s.teamDraw; });

    const Handler junk = [&e] { e.JunkBoxClick(); };
    bindCheck(
        SkinChk1, [](EditorState& s) -> CheckControl& { return s.grossSkins; }, [&e] { e.SkinchkClick(1); });
    bindCheck(
        Skinchk2, [](EditorState& s) -> CheckControl& { return s.netSkins; }, [&e] { e.SkinchkClick(2); });
    bindCheck(
        Skinchk3, [](EditorState& s) -> CheckControl& { return s.halfNetSkins; }, [&e] { e.SkinchkClick(3); });
    bindCheck(
        JunkBox, [](EditorState& s) -> CheckControl& { return s.junk; }, junk);
    bindCheck(
        ParBet, [](EditorState& s) -> CheckControl& { return s.parBetter; }, junk);
    bindCheck(
        SkinValidate, [](EditorState& s) -> CheckControl& { return s.validateSkins; }, junk);
    bindCheck(GrsBox, [](EditorState& s) -> CheckControl& { return s.grossPlay; });
    bindCheck(NetBox, [](EditorState& s) -> CheckControl& { return s.netPlay; });
    bindCheck(
        TSkinChk, [](EditorState& s) -> CheckControl& { return s.teamSkins; }, [&e] { e.TSkinChkClick(); });
    bindCheck(TJunkChk, [](EditorState& s) -> CheckControl& { return s.teamJunk; });
    bindCheck(Walkers, [](EditorState& s) -> CheckControl& { return s.noteWalkerRider; });
    bindSpin(
        ED_plyrs, [](EditorState& s) -> SpinControl& { return s.playersPerTeam; }, [&e] { e.ED_plyrsChange(); });
    bindCombo(THCombo, [](EditorState& s) -> ComboControl& { return s.teamHandicapPercent; });

    bindCombo(
        CapCombo, [](EditorState& s) -> ComboControl& { return s.handicapPercentMen; }, [&e] { e.CapComboChange(); });
    bindCombo(CapWCombo, [](EditorState& s) -> ComboControl& { return s.handicapPercentWomen; });
    connect(m_hdcpChoice, &QButtonGroup::idClicked, this, [this](int kind) {
        m_editor->state().handicapIndexKind.choose(kind);
        showState();
    });
    bindCheck(CBPost, [](EditorState& s) -> CheckControl& { return s.postForHandicaps; });

    bindCheck(
        LeagueChk, [](EditorState& s) -> CheckControl& { return s.leagueRound; }, [&e] { e.LeagueChkClick(); });
    bindCombo(
        ED_League, [](EditorState& s) -> ComboControl& { return s.leagueChoice; }, [&e] { e.ED_LeagueChange(); });
    connect(LeagRndSpin, &QSpinBox::valueChanged, this, [this](int round) { run([this, round] {
                m_editor->setLeagueRound(round);
            }); });

    bindCourses();
    bindFormats();
}

void TEventFrm::bindCourses()
{
    TournamentEditor& e = *m_editor;
    for (int group = 0; group < kTeeGroupCount; ++group) {
        for (int round = 0; round < kRoundCount; ++round) {
            Handler handler;
            if (round == 0)
                handler = [&e, group] { e.Course_R1Change(group + 1); };
            bindChoice(
                courses->course[group][round],
                [group, round](EditorState& s) -> ChoiceControl& { return s.course[group][round]; }, handler);
        }
        bindChoice(
            roundRobin->course[group], [group](EditorState& s) -> ChoiceControl& { return s.roundRobinCourse[group]; },
            [&e, group] { e.Course_RRChange(group + 1); });
    }
    for (int round = 0; round < kRoundCount; ++round)
        bindCheck(courses->backNine[round], [round](EditorState& s) -> CheckControl& { return s.backNine[round]; });
    bindCheck(
        courses->MultCB, [](EditorState& s) -> CheckControl& { return s.multipleCourses; }, [&e] { e.MultCBClick(); });
    bindSpin(
        courses->CourseQuantity, [](EditorState& s) -> SpinControl& { return s.coursesPerRound; },
        [&e] { e.CourseQuantityChange(); });
    bindCheck(
        courses->skin_spanCB, [](EditorState& s) -> CheckControl& { return s.skinsSpanTees; },
        [&e] { e.skin_spanCBClick(); });
    bindCheck(
        roundRobin->MultCB_RR, [](EditorState& s) -> CheckControl& { return s.multipleRoundRobinCourses; },
        [&e] { e.MultCB_RRClick(); });
    bindSpin(
        roundRobin->CourseQuantityRR, [](EditorState& s) -> SpinControl& { return s.roundRobinCoursesPerRound; },
        [&e] { e.CourseQuantityRRChange(); });
    bindSpin(roundRobin->SpinRR, [](EditorState& s) -> SpinControl& { return s.teamsPerGroup; });
}

void TEventFrm::bindFormats()
{
    TournamentEditor& e = *m_editor;
    for (int row = 0; row < kRoundCount; ++row) {
        bindCombo(
            formats->Format_R[row], [row](EditorState& s) -> ComboControl& { return s.formatRows[row].format; },
            [&e, row] { e.formatChange(row + 1); });
        bindCombo(formats->Points_R[row],
                  [row](EditorState& s) -> ComboControl& { return s.formatRows[row].points; });
        bindCheck(
            formats->qta[row], [row](EditorState& s) -> CheckControl& { return s.formatRows[row].quota; },
            [&e, row] { e.quotaClick(row + 1); });
        connect(formats->Button[row], &QPushButton::clicked, this, [this, row] {
            run([this, row] { m_editor->customClick(row + 1); });
        });
    }
    bindCombo(formats->QCB, [](EditorState& s) -> ComboControl& { return s.quotaBase; });
}

} // namespace pinvale
