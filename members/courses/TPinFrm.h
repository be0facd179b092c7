#pragma once

#include "core/shell/AreaScreen.h"
#include "members/courses/CourseRepository.h"
#include "members/courses/TQRPinFrm.h"

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace pinvale {

// Pin placement of one course row: where the pin stands on each of the 18 greens, and the pin sheet printed from
// it. Leaving the screen, however it happens, stores the positions.
class TPinFrm : public AreaScreen
{
    Q_OBJECT
public:
    TPinFrm(ScreenContext& context, int courseId, QWidget* parent = nullptr);

    void PrevButClick();
    void PrntButClick();
    void TournamentCBClick(bool checked);

    // What the pin sheet prints, as the screen stands.
    PinSheetData sheetData() const;

    std::array<QSpinBox*, kHoleCount> F{}, W{};
    std::array<QRadioButton*, kHoleCount> L{}, R{};
    QDateEdit* DateEdit = nullptr;
    QLineEdit* HeaderEdit = nullptr;
    QCheckBox* TournamentCB = nullptr;
    QComboBox* TournamentList = nullptr;
    QRadioButton* GraphicalRB = nullptr;
    QRadioButton* TextualRB = nullptr;

signals:
    void pinsStored();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildHoles();
    void buildSettings();
    void buildCommands();
    void storePins();

    CourseRepository m_courses;
    CourseRow m_course;
    bool m_stored = false;
};

} // namespace pinvale
