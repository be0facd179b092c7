/*
 * Builds the "Courses/Tees" group box on one grid layout. Row 0 holds the group headings and "Back
 * Nine". Rows 1 to 6 hold one round each: its label, a course combo per tee group and its
 * back-nine box. Row 7 holds the multiple-courses line, and row 8 is a stretch row. The widgets
 * are public so the editor can fill, show and hide them. The combos start with no items until
 * setCourseItems gives all of them one shared model. After combos are shown or hidden,
 * arrangeColumns must be called again so only columns with a shown combo take width.
 */
#include "setup/tournament/CourseGrid.h"

#include "core/util/DesignFonts.h"
#include "setup/tournament/EditorWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace pinvale {
namespace {

// The letters go into the combo object names, indexed like course[group]: 0 = R through 3 = Z.
constexpr std::array<char, CourseGrid::kGroups> kGroupLetter = {'R', 'X', 'Y', 'Z'};
// Column 0 holds the round labels and columns 1 to 4 the groups, so "Back Nine" is column 5.
constexpr int kBackNineColumn = CourseGrid::kGroups + 1;

} // namespace

CourseGrid::CourseGrid(QWidget* parent) : QGroupBox(QStringLiteral("Courses/Tees"), parent)
{
    setObjectName(QStringLiteral("CourseGroup"));
    setFont(arial(13, true));
    auto* rows = new QWidget(this);
    m_grid = new QGridLayout(rows);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(2);

    for (int group = 0; group < kGroups; ++group) {
        groupLabel[group] = new QLabel(QStringLiteral("Group %1").arg(group + 1), rows);
        groupLabel[group]->setObjectName(QStringLiteral("GroupLab%1").arg(group + 1));
        groupLabel[group]->setFont(arial(12, true));
        m_grid->addWidget(groupLabel[group], 0, group + 1);
    }
    backNineLabel = new QLabel(QStringLiteral("Back Nine"), rows);
    backNineLabel->setObjectName(QStringLiteral("BackNineLab"));
    backNineLabel->setFont(arial(12, true));
    m_grid->addWidget(backNineLabel, 0, kBackNineColumn);

    for (int round = 0; round < 6; ++round) {
        roundLabel[round] = new QLabel(QStringLiteral("Round %1").arg(round + 1), rows);
        roundLabel[round]->setObjectName(QStringLiteral("CourseRoundLab%1").arg(round + 1));
        roundLabel[round]->setFont(arial(12, true));
        m_grid->addWidget(roundLabel[round], round + 1, 0);
        for (int group = 0; group < kGroups; ++group) {
            // The name joins the group letter and the 1-based round: group 1, round index 2 gives
            // "Course_X3". The combo starts with no items.
            course[group][round] = makeDropDown(
                rows, QStringLiteral("Course_%1%2").arg(QLatin1Char(kGroupLetter[group])).arg(round + 1), {}, arial(12));
            m_grid->addWidget(course[group][round], round + 1, group + 1);
        }
        backNine[round] = new QCheckBox(rows);
        backNine[round]->setObjectName(QStringLiteral("BN%1").arg(round + 1));
        m_grid->addWidget(backNine[round], round + 1, kBackNineColumn, Qt::AlignCenter);
    }
    // Keeps the round-label column at least 58 wide even when the group columns stretch.
    m_grid->setColumnMinimumWidth(0, 58);

    auto* below = new QWidget(rows);
    auto* belowLine = new QHBoxLayout(below);
    belowLine->setContentsMargins(0, 4, 0, 0);
    MultCB = new QCheckBox(QStringLiteral("Multiple Courses/Tees per Round"), below);
    MultCB->setObjectName(QStringLiteral("MultCB"));
    MultCB->setFont(arial(12, true));
    belowLine->addWidget(MultCB);
    CoursePanel = new QWidget(below);
    CoursePanel->setObjectName(QStringLiteral("CoursePanel"));
    auto* panelLine = new QHBoxLayout(CoursePanel);
    panelLine->setContentsMargins(8, 0, 0, 0);
    auto* countLabel = new QLabel(QStringLiteral("Groups:"), CoursePanel);
    countLabel->setFont(arial(12));
    panelLine->addWidget(countLabel);
    CourseQuantity = makeArrowSpin(CoursePanel, QStringLiteral("CourseQuantity"), 2, 4, 1, {}, arial(12));
    CourseQuantity->setFixedWidth(48);
    panelLine->addWidget(CourseQuantity);
    skin_spanCB = new QCheckBox(QStringLiteral("Skins/Junk  span tees"), CoursePanel);
    skin_spanCB->setObjectName(QStringLiteral("skin_spanCB"));
    skin_spanCB->setFont(arial(12));
    panelLine->addWidget(skin_spanCB);
    belowLine->addWidget(CoursePanel);
    belowLine->addStretch(1);
    // The line below the rounds spans all six columns of row 7.
    m_grid->addWidget(below, 7, 0, 1, kBackNineColumn + 1);
    // The room that rounds not shown leave stays below the shown ones.
    m_grid->setRowStretch(8, 1);

    // The grid lives in its own widget, which this outer layout places inside the group box's
    // margins.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addWidget(rows);
    arrangeColumns();
}

void CourseGrid::setCourseItems(QAbstractItemModel* items)
{
    // All 24 combos get the same model, and each is left with no course chosen after the model
    // changes.
    for (auto& column : course)
        for (QComboBox* combo : column) {
            combo->setModel(items);
            combo->setCurrentIndex(-1);
        }
}

void CourseGrid::arrangeColumns()
{
    // A group column stretches when any of its six combos is not explicitly hidden. isHidden does
    // not depend on the parents being visible, so this also works before the box is first shown.
    for (int group = 0; group < kGroups; ++group) {
        bool shown = false;
        for (QComboBox* combo : course[group])
            shown = shown || !combo->isHidden();
        // A stretch of 0 lets a fully hidden column give its room to the shown ones.
        m_grid->setColumnStretch(group + 1, shown ? 1 : 0);
    }
}

} // namespace pinvale

#include "moc_CourseGrid.cpp"
