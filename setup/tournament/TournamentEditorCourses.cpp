/*
 * Maps the course combos, one per tee group and round, onto the loaded course list, and keeps
 * group visibility, course counts and round-robin combos consistent as boxes and counts change.
 * loadCourses fills the state from a stored event. The change handlers update m_state and then
 * call mirrorControls. Turning multiple courses on, or changing the count, ends in
 * CourseQuantityChange. That handler shows a later group only when the count exceeds its
 * zero-based index, and warns when the count drops below glob_CourseQuantity.
 */
#include "setup/tournament/TournamentEditor.h"

#include "core/shell/ScreenContext.h"

#include <algorithm>

namespace pinvale {

// Group and round are zero-based here. Returns null for an out-of-range group or round, for a
// combo with no selection (-1), or for an index past the course list.
const CourseListEntry* TournamentEditor::courseOf(int group, int round) const
{
    if (group < 0 || group >= kTeeGroupCount || round < 0 || round >= kRoundCount)
        return nullptr;
    const int index = m_state.course[group][round].index;
    return index >= 0 && index < int(m_courses.size()) ? &m_courses[index] : nullptr;
}

// Linear search for the list position of a course id. An absent or negative id, or one that is not
// listed, gives -1, meaning no selection.
int TournamentEditor::courseIndexOf(std::optional<int> id) const
{
    if (!id || *id < 0)
        return -1;
    for (int k = 0; k < int(m_courses.size()); ++k)
        if (m_courses[k].id == *id)
            return k;
    return -1;
}

void TournamentEditor::loadCourses(const EventRecord& row)
{
    EditorState& s = m_state;
    // Loads every round's combo for one group, then seeds that group's round-robin combo from its
    // round one.
    const auto loadGroup = [&](int group) {
        for (int r = 0; r < kRoundCount; ++r)
            s.course[group][r].index = courseIndexOf(row.course[group][r]);
        s.roundRobinCourse[group].index = s.course[group][0].index;
    };
    loadGroup(0);
    // The stored group count is clamped to 1..kTeeGroupCount, and an absent value means one; e.g.
    // a stored 3 loads groups 0, 1 and 2 and shows their labels.
    const int groups = std::clamp(row.multCourse.value_or(1), 1, kTeeGroupCount);
    if (groups > 1) {
        s.multipleCourses.checked = s.multipleRoundRobinCourses.checked = true;
        s.coursesPerRound.set(groups);
        m_fields.glob_CourseQuantity = s.coursesPerRound.value;
        s.roundRobinCoursesPerRound.set(groups);
        m_fields.tourncourseqty = s.coursesPerRound.value;
        s.countPanel = true;
        s.skinsSpanTees.checked = row.skinSpanTee == 1;
        s.roundRobinCoursesPerRound.visible = true;
        loadGroup(1);
        s.groupLabel[0] = s.groupLabel[1] = true;
    } else {
        m_fields.tourncourseqty = 1;
        s.multipleCourses.checked = s.multipleRoundRobinCourses.checked = false;
        s.countPanel = false;
        s.roundRobinCoursesPerRound.visible = false;
        s.groupLabel.fill(false);
    }
    // Groups three and four load only when the count reaches them. The single-group branch above
    // has already cleared every label.
    if (groups > 2) {
        loadGroup(2);
        s.groupLabel[2] = true;
    }
    if (groups > 3) {
        loadGroup(3);
        s.groupLabel[3] = true;
    }
}

// The group is one-based. Each later round within the main round count that has no course yet
// takes round one's course. Picking round one therefore fills blanks and leaves rounds already
// chosen alone.
void TournamentEditor::Course_R1Change(int group)
{
    if (group < 1 || group > kTeeGroupCount)
        return;
    auto& combos = m_state.course[group - 1];
    for (int r = 1; r < m_state.mainRounds.value && r < kRoundCount; ++r)
        if (combos[r].index < 0)
            combos[r].index = combos[0].index;
    mirrorControls();
}

// Copies the one-based group's round-robin combo into its round-one combo. Course_R1Change is not
// run, so blank later rounds stay blank.
void TournamentEditor::Course_RRChange(int group)
{
    if (group < 1 || group > kTeeGroupCount)
        return;
    m_state.course[group - 1][0].index = m_state.roundRobinCourse[group - 1].index;
    mirrorControls();
}

// Acts only when the two boxes disagree. MultCBClick copies the main box back, so the two click
// handlers cannot keep calling each other.
void TournamentEditor::MultCB_RRClick()
{
    if (m_state.multipleCourses.checked != m_state.multipleRoundRobinCourses.checked) {
        m_state.multipleCourses.checked = m_state.multipleRoundRobinCourses.checked;
        MultCBClick();
    }
}

void TournamentEditor::CourseQuantityRRChange()
{
    setCourseQuantity(m_state.roundRobinCoursesPerRound.value);
}

// CourseQuantityChange runs only when set actually changed the value, so setting the same count
// again does nothing further.
void TournamentEditor::setCourseQuantity(int count)
{
    const int before = m_state.coursesPerRound.value;
    m_state.coursesPerRound.set(count);
    if (m_state.coursesPerRound.value != before)
        CourseQuantityChange();
}

void TournamentEditor::MultCBClick()
{
    EditorState& s = m_state;
    s.multipleRoundRobinCourses.checked = s.multipleCourses.checked;
    if (s.multipleCourses.checked) {
        m_fields.MultTeeWarn = false;
        s.countPanel = true;
        s.roundRobinCoursesPerRound.visible = true;
        s.coursesPerRound.visible = true;
        for (ChoiceControl& combo : s.course[1])
            combo.visible = true;
        s.roundRobinCourse[1].visible = true;
        s.groupLabel[0] = s.groupLabel[1] = true;
        // Shows or hides groups three and four according to the current count.
        CourseQuantityChange();
    } else {
        m_fields.rat_adj = 0;
        s.countPanel = false;
        s.roundRobinCoursesPerRound.visible = false;
        // At two or fewer groups, resetting the count to two raises or keeps it, so no lowering
        // warning comes through the count. The box warns itself instead, but only when MultTeeWarn
        // is set.
        if (s.coursesPerRound.value <= 2 && m_fields.MultTeeWarn)
            WarnHdcpRecalc(true);
        // Lowering the count from three or four runs its own change, which warns through the count.
        s.roundRobinCoursesPerRound.set(2);
        setCourseQuantity(2);
        // Every group after the first is hidden. Its selections are kept.
        for (int g = 1; g < kTeeGroupCount; ++g) {
            for (ChoiceControl& combo : s.course[g])
                combo.visible = false;
            s.roundRobinCourse[g].visible = false;
        }
        s.groupLabel.fill(false);
    }
    mirrorControls();
}

void TournamentEditor::CourseQuantityChange()
{
    EditorState& s = m_state;
    const int count = s.coursesPerRound.value;
    s.roundRobinCoursesPerRound.set(count);
    if (s.multipleCourses.checked)
        for (int g = 2; g < kTeeGroupCount; ++g) {
            // Zero-based group g shows when the count exceeds g; e.g. a count of 3 shows group 2
            // and hides group 3.
            const bool shown = count > g;
            for (ChoiceControl& combo : s.course[g])
                combo.visible = shown;
            s.roundRobinCourse[g].visible = shown;
            s.groupLabel[g] = shown;
        }
    // Any drop below glob_CourseQuantity raises the recalculation warning.
    if (count < m_fields.glob_CourseQuantity)
        WarnHdcpRecalc(false);
    mirrorControls();
}

void TournamentEditor::WarnHdcpRecalc(bool fromMultipleBox)
{
    // Warns only once players exist. The text sent from the multiple-courses box carries a leading
    // asterisk.
    if (!m_fields.alreadyplayers)
        return;
    m_context.showError(fromMultipleBox
                            ? QStringLiteral("*Might need to recalculate all hdcps from indexes under \"Players\".")
                            : QStringLiteral("Might need to recalculate all hdcps from indexes under \"Players\"."));
}

void TournamentEditor::CheckBox1Click()
{
    // The back-nine label and boxes follow the nine-hole box, and then the round rows are laid out
    // again.
    m_state.backNineLabel = m_state.nineHoleRounds.checked;
    for (CheckControl& box : m_state.backNine)
        box.visible = m_state.nineHoleRounds.checked;
    ShowRoundRows();
    mirrorControls();
}

// Round and group are one-based here. Gives an empty string when round one of group one has no
// course, when the hole fails isHole, or when the course stores no par for that hole.
QString TournamentEditor::getHolePar(int round, int group, int hole) const
{
    if (!courseOf(0, 0) || !isHole(hole))
        return {};
    const CourseListEntry* course = courseOf(group - 1, round - 1);
    if (!course || !course->par[hole - 1])
        return {};
    return QString::number(*course->par[hole - 1]);
}

QString TournamentEditor::getcoursetext(int round, int group) const
{
    const CourseListEntry* course = courseOf(group - 1, round - 1);
    // Gives the upper-cased course name followed by two spaces, or just the two spaces when no
    // course is set.
    return (course ? course->name.toUpper() : QString()) + QStringLiteral("  ");
}

} // namespace pinvale
