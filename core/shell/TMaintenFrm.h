#pragma once

#include "core/shell/AreaScreen.h"
#include "core/shell/MaintenanceSettings.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class QTabWidget;

namespace pinvale {

class PictureLabel;
class RowModel;
class TDM;
class ScreenContext;
struct SettingsFields;

// The maintenance screen: removing old tournaments and the auto-delete setting, the tournament handicap formula
// and the custom points scheme, the PDF prompt, the round time, the course/format switch, the club's name and
// logo, the sponsors, and clearing the club's tournament handicap scores. Closing it hands its settings to the
// program and stores the formula and points (a refused formula or scheme keeps the values it opened with).
class TMaintenFrm : public AreaScreen
{
    Q_OBJECT
public:
    explicit TMaintenFrm(ScreenContext& context, QWidget* parent = nullptr);

    // Commands (buttons and the "Options" menu).
    void RemoveTournamentsClick();
    void ChangeFacilityClick();
    void ChangeClubLogoClick();
    void ResetLogoClick();
    void ChangeSponsorLogoClick();
    void SponsorChosen(int index);
    void EditSponsorClick();
    void RemoveSponsorClick();
    void ClearHdcpClick();
    void FlightNamesClick();
    // The template's card back of a card type: the portrait back, or the back of the PGA and landscape cards.
    void CardBackClick(int cardType);
    static constexpr int kPortraitBack = 2;
    static constexpr int kPgaBack = 3;

    // The FACILID of the selected sponsor, 0 when none is selected.
    int selectedSponsor() const;
    // Rebuilds the sponsor list and selects the sponsor `id` (none when it is not in the list).
    void build_sponsors(int id);
    void loadTournaments();

    QTableView* TournamentGrid = nullptr;
    QPushButton* RemoveButton = nullptr;
    QCheckBox* AutoDeleteCB = nullptr;
    QSpinBox* AutoDays = nullptr;
    QCheckBox* PdfCB = nullptr;
    QSpinBox* Minutes = nullptr;
    QCheckBox* EnableCourseCB = nullptr;
    QSpinBox* KeepLast = nullptr;
    QSpinBox* HighsRemoved = nullptr;
    QSpinBox* LowsRemoved = nullptr;
    std::array<QSpinBox*, 8> Points{};
    QComboBox* SponsorList = nullptr;
    QTabWidget* Pages = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTournamentList(QWidget* host);
    void buildSettings(QWidget* host);
    void buildPages(QWidget* host);
    void buildCommands(QWidget* host);
    MaintenanceValues enteredValues() const;
    void showValues(const MaintenanceValues& values);
    void refreshClubPage();
    void refreshSponsorPage();

    SettingsFields& m_settings;
    TDM& m_dm;
    RowModel* m_tournaments = nullptr;
    MaintenanceValues m_opened;
    int m_currentSponsor = 0;
    QLabel* m_clubName1 = nullptr;
    QLabel* m_clubName2 = nullptr;
    PictureLabel* m_clubLogo = nullptr;
    QLabel* m_sponsorName1 = nullptr;
    QLabel* m_sponsorName2 = nullptr;
    PictureLabel* m_sponsorLogo = nullptr;
};

} // namespace pinvale
