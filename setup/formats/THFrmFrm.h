#pragma once

#include "core/shell/AreaScreen.h"
#include "setup/formats/PerHoleSession.h"

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QCheckBox;
class QPushButton;

namespace pinvale {

class THLittleFrm;

// "Per Hole Custom Formatting": the formats of a Custom round, hole by hole, for the round the tournament editor
// named. "Back" stores them when every played hole has one.
class THFrmFrm : public AreaScreen
{
    Q_OBJECT
public:
    explicit THFrmFrm(ScreenContext& context, QWidget* parent = nullptr);
    ~THFrmFrm() override;

    const formats::PerHoleSession* session() const { return m_session.get(); }

    void BitBtn1Click(); // "Back"
    void ClrButClick();  // "Clear"

private:
    struct HoleControls
    {
        QGroupBox* box = nullptr;
        QComboBox* format = nullptr;
        QComboBox* points = nullptr;
        QLabel* pointsLabel = nullptr;
    };

    void buildControls();
    void FormShow();
    void showHole(int h);
    void showHoles();
    void formatChosen(int h, int index);

    std::unique_ptr<formats::PerHoleSession> m_session;
    std::array<HoleControls, formats::kHoles> m_holes;
    QGroupBox* FrontNine = nullptr;
    QGroupBox* BackNine = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* Q_H0 = nullptr;
    QLabel* QL_H0 = nullptr;
    QPushButton* ClrBut = nullptr;
    THLittleFrm* m_copyDialog = nullptr;
    bool m_copyOn = false;
    bool m_closed = false;
};

} // namespace pinvale
