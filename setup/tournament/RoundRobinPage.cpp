/*
 * Lays out the round-robin page with fixed pixel geometry: a centred title, four course drop-downs
 * under their group labels, a multiple-courses check box with its course-count spin, a
 * teams-per-group spin and two text notes. setCourseItems points all four combos at one model and
 * leaves each of them with no course selected.
 */
#include "setup/tournament/RoundRobinPage.h"

#include "core/util/DesignFonts.h"
#include "core/util/ScreenBuilder.h"
#include "core/util/ScreenPalette.h"
#include "setup/tournament/EditorWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

namespace pinvale {
namespace {

// Each string is one line of the note as laid out. The empty entries sit between paragraphs.
const QStringList kPairingNote = {
    QStringLiteral("Round Robin pairing is available for two-man teams of 6,8 or 10 team groups. Add your two-man "
                   "teams to the "),
    QStringLiteral("event under 'Players'. Groups that start on the front nine for odd-numbered rounds start on the "
                   "back for "),
    QStringLiteral("even-numbered rounds and visa versa. If you want the players to turn from hole 9 to 1 and hole 18 "
                   "to 10 then make"),
    QStringLiteral("sure to check a second start group for those players going out the back and also click the 'Round "
                   "Robin Front- Back "),
    QStringLiteral("Nine Play' found under Score Cards. Card handicaps can be marked off the low handicap of the card "
                   "if desired. "),
    QString(),
    QStringLiteral("Order the teams under 'Tee Box',  where the teams per group are contiguous, (ie. for a 6 team "
                   "group the first 6 teams"),
    QStringLiteral("comprise group 1,the second 6 teams comprise group 2 etc.). Once you have the proper order, click "
                   "the 'Round Robin'"),
    QStringLiteral("button. A view of all pairings for all groups is displayed by round and by team. Print options "
                   "include match and hole "),
    QStringLiteral("assignment reports for all rounds by team, all groups by round, select groups, select teams etc. "
                   "Creating flights out of "),
    QStringLiteral("each group can make it easier to manage and is recommended."),
    QString(),
    QStringLiteral("It is also recommended that you print cart signs without the hole assignment displayed. This way "
                   "only one cart sign per "),
    QStringLiteral("team is needed for the event. The match and hole assignment report per team will let each team "
                   "know it's "),
    QStringLiteral("opponent and hole assignment for all rounds. Scorecards can be printed per round with matched teams "
                   "on one card. "),
    QStringLiteral("Change round number at the right of the Round Robin button to print scorecards for a given round."),
};

// The flight note is shown in bold under the pairing note.
const QStringList kFlightNote = {
    QStringLiteral("It is recommended to flight your round robin groups for easier handling. Order your flights from "),
    QStringLiteral("A to * and your pairng sheets will list Flight names instead of generic Group 1 through Group #."),
};

} // namespace

RoundRobinPage::RoundRobinPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RoundRobinPage"));
    QLabel* title = makeLabel(this, QStringLiteral("RRTitle"), QStringLiteral("Round Robin Event"),
                              QRect(0, 0, 772, 30), arial(20, true), Qt::AlignCenter);
    // The title spans the page's 772-pixel width, centred, in dark blue.
    setTextColour(title, Qt::darkBlue);

    // groupNames and comboNames are indexed by group, in the same order as the course and
    // groupLabel arrays.
    const QStringList groupNames = {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third"),
                                    QStringLiteral("Fourth")};
    const QStringList comboNames = {QStringLiteral("Course_RR"), QStringLiteral("Course_rrX"),
                                    QStringLiteral("Course_rrY"), QStringLiteral("Course_RRZ")};
    makeLabel(this, {}, QStringLiteral("Course"), QRect(8, 56, 70, 24), arial(13, true));
    for (int group = 0; group < 4; ++group) {
        // The four columns sit 172 pixels apart and are 168 wide: x is 80, 252, 424 and 596, so
        // the last one ends at 764.
        const int x = 80 + group * 172;
        // The labels are given the object names RRGroupLab1 through RRGroupLab4.
        groupLabel[group] = makeLabel(this, QStringLiteral("RRGroupLab%1").arg(group + 1), groupNames[group],
                                      QRect(x, 36, 168, 20), arial(12, true));
        course[group] = makeDropDown(this, comboNames[group], QRect(x, 56, 168, 24), arial(12));
    }
    MultCB_RR = makeCheckBox(this, QStringLiteral("MultCB_RR"), QStringLiteral("Multiple Courses per Round"),
                             QRect(8, 90, 240, 24), arial(12, true));
    CourseQuantityRR = makeArrowSpin(this, QStringLiteral("CourseQuantityRR"), 2, 4, 1, QRect(250, 90, 48, 24),
                                     arial(12));
    makeLabel(this, {}, QStringLiteral("Teams per Group"), QRect(330, 90, 130, 24), arial(12, true));
    // The 6, 10 and 2 passed here match the 6, 8 or 10 team groups that the pairing note names.
    SpinRR = makeArrowSpin(this, QStringLiteral("SpinRR"), 6, 10, 2, QRect(460, 90, 52, 24), arial(12));

    // The pairing note ends at y 424, just above the flight note at 430.
    makeNote(this, QStringLiteral("RRNote"), kPairingNote, QRect(8, 124, 756, 300), arial(12));
    makeNote(this, QStringLiteral("RRFlightNote"), kFlightNote, QRect(8, 430, 756, 44), arial(12, true));
}

void RoundRobinPage::setCourseItems(QAbstractItemModel* items)
{
    for (QComboBox* combo : course) {
        // All four combos share the one model, so a change to its items shows in each of them.
        combo->setModel(items);
        // An index of -1 means no current item, so no course appears chosen until one is set.
        combo->setCurrentIndex(-1);
    }
}

} // namespace pinvale

#include "moc_RoundRobinPage.cpp"
