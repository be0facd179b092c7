#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace pinvale::players {

// One roster row of the players screen: course group, position, walker and female boxes, name, index, handicap,
// the skins boxes and the flight letter. The screen fills it from the roster and hears the operator's edits.
class RosterPanel : public QWidget
{
    Q_OBJECT
public:
    explicit RosterPanel(int slot, QWidget* parent = nullptr);

    int slot() const { return m_slot; }

    QComboBox* DBComboBox1 = nullptr;
    QLabel* posi = nullptr;
    QCheckBox* WKR = nullptr;
    QCheckBox* FEM = nullptr;
    QLineEdit* pnme = nullptr;
    QLineEdit* Cap = nullptr;
    QLineEdit* Hdcp = nullptr;
    QCheckBox* SK1 = nullptr;
    QCheckBox* SK2 = nullptr;
    QCheckBox* SK3 = nullptr;
    QCheckBox* SK5 = nullptr;
    QLabel* FLGT_TDB = nullptr;

    static constexpr int kHeight = 30;
    static constexpr int kWidth = 624;

signals:
    void entered(int slot);             // a control of the panel took the focus, or the panel was clicked
    void positionClicked(int slot);
    void flightClicked(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_slot = 0;
};

} // namespace pinvale::players
