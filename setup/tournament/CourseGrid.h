#pragma once

#include "core/database/Domain.h"

#include <QGroupBox>

#include <array>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QWidget;

namespace pinvale {

// The editor's "Courses/Tees" area: for each round (rows) the course of each tee group (columns R, X, Y, Z), the
// "Back Nine" box of the round, and below them "Multiple Courses/Tees per Round" with the tee-group count and
// "Skins/Junk  span tees". The combos share one list of courses; hidden columns give their room to the others.
class CourseGrid : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr int kGroups = 4;

    explicit CourseGrid(QWidget* parent);

    // Gives every combo the one list of courses.
    void setCourseItems(QAbstractItemModel* items);
    // Lets the shown group columns share the width (after a change of which combos are shown).
    void arrangeColumns();

    // course[group][round]: group 0..3 = R, X, Y, Z; round 0..5.
    std::array<std::array<QComboBox*, 6>, kGroups> course{};
    std::array<QLabel*, 6> roundLabel{};
    std::array<QLabel*, kGroups> groupLabel{};
    QLabel* backNineLabel = nullptr;
    std::array<QCheckBox*, 6> backNine{};
    QCheckBox* MultCB = nullptr;
    QWidget* CoursePanel = nullptr;
    QSpinBox* CourseQuantity = nullptr;
    QCheckBox* skin_spanCB = nullptr;

private:
    QGridLayout* m_grid = nullptr;
};

} // namespace pinvale
