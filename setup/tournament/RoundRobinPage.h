#pragma once

#include <QWidget>

#include <array>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace pinvale {

// The editor's second page, shown for a round-robin tournament in place of the first: the course and the tee
// groups of round 1, the teams per group and two notes on running a round robin.
class RoundRobinPage : public QWidget
{
    Q_OBJECT
public:
    explicit RoundRobinPage(QWidget* parent);

    void setCourseItems(QAbstractItemModel* items);

    // course[0..3]: Course_RR, Course_rrX, Course_rrY, Course_RRZ; groupLabel[0..3]: "First" .. "Fourth".
    std::array<QComboBox*, 4> course{};
    std::array<QLabel*, 4> groupLabel{};
    QCheckBox* MultCB_RR = nullptr;
    QSpinBox* CourseQuantityRR = nullptr;
    QSpinBox* SpinRR = nullptr;
};

} // namespace pinvale
