#pragma once

#include "setup/tournament/NewTournamentForm.h"

#include <QDialog>

#include <array>
#include <optional>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace pinvale {

class ScreenContext;

// "New Tournament": date, title, league or round robin, handicap index and posting of a new tournament. The rules
// live in NewTournamentForm; the dialog shows its state and hands each answer to it.
class TNEW_EventFRM : public QDialog
{
    Q_OBJECT

public:
    TNEW_EventFRM(ScreenContext& context, NewTournamentForm form, QWidget* parent = nullptr);

    // Runs the dialog for the editor; the answers after "OK", none after "Cancel".
    static std::optional<NewTournamentAnswers> ask(ScreenContext& context, const std::vector<TLeagueObj>& leagues,
                                                   const std::optional<LeagueHandOver>& handOver, QWidget* parent);

    NewTournamentForm& form() { return m_form; }
    int retval = 0;

    QDateEdit* DateEdit = nullptr;
    QLineEdit* ED_Title = nullptr;
    std::array<QRadioButton*, 2> LeagueRG{};  // Yes, No
    std::array<QRadioButton*, 2> RobinRG{};   // Yes, No
    QWidget* LeagPanel = nullptr;
    QComboBox* ED_League = nullptr;
    QLabel* RoundLabel = nullptr;
    QSpinBox* LeagRndSpin = nullptr;
    std::array<QRadioButton*, 3> HdcpRG{};
    std::array<QRadioButton*, 2> PostRG{};    // Yes, No
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void showState();

private:
    void build();
    void connectControls();
    void OKBtnClick();

    ScreenContext& m_context;
    NewTournamentForm m_form;
    QButtonGroup* m_league = nullptr;
    QButtonGroup* m_robin = nullptr;
    QButtonGroup* m_hdcp = nullptr;
    QButtonGroup* m_post = nullptr;
};

} // namespace pinvale
