#pragma once

#include <QGroupBox>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace pinvale {

// The editor's format area ("Format "): per round row the format, the points scheme with its label, the quota box
// and the "Custom" button; below, the quota base, the format note and "Quota Info".
class FormatRows : public QGroupBox
{
    Q_OBJECT
public:
    explicit FormatRows(QWidget* parent);

    std::array<QLabel*, 6> roundLabel{};
    std::array<QComboBox*, 6> Format_R{};
    std::array<QLabel*, 6> PntLab{};
    std::array<QComboBox*, 6> Points_R{};
    std::array<QLabel*, 6> lqta{};
    std::array<QCheckBox*, 6> qta{};
    std::array<QPushButton*, 6> Button{};
    QLabel* quotaBaseLabel = nullptr;
    QComboBox* QCB = nullptr;
    QPushButton* QuotaInfoBut = nullptr;
};

} // namespace pinvale
