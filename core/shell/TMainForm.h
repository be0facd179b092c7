#pragma once

#include "core/database/DatabaseStartup.h"
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QLabel;

namespace pinvale {

class SplashForm;

// The main window: the program's home screen and the shared state that every screen reads and writes. Its
// settings fields mirror the REGISTRY row (SettingsFields); runStartup() is the start-up sequence.
class TMainForm : public QMainWindow, public SettingsFields
{
    Q_OBJECT
public:
    explicit TMainForm(SplashForm* splash = nullptr, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The start-up sequence. False when no login succeeded: the message was shown and the program must end.
    bool runStartup(const LoginConfig& config = loginConfigFromIni());

    TDM& dm() { return *m_dm; }

    // Saves the settings row and commits (the orderly close).
    void do_param_table();

    // A second start of the same program asked for this window.
    void User();

    // Where messages go (a message box unless a test catches them).
    std::function<void(const QString&)> showMessage;
    // The "Database Login" dialog (a test may answer it).
    LoginDialogFn loginDialog;

    // Files of the run.
    QString dbfile, afterdb, beforedb;
    bool databaseIsGood = false;
    QString version;
    int updateDDBprogress = 0;

    // Switches that last for one run.
    bool EmailBCCList = true;
    bool EnableCourseAndFormat = false;
    bool facility_confirmed = false;
    bool LBthreadStarted = false;
    bool LBInResults = false;
    bool closing = false;
    bool SF_HiLi = false, SF_eags = false, SF_birds = false, SF_bogs = false, SF_dbogs = false, SF_pars = false,
         SF_Skins = false;

    // League hand-over to the tournament editor.
    bool CreateTournamentFromLeagueFrm = false;
    int CreateFromLeagueFrmIDX = -1;
    int CreateFromLeagueFrmRND = 0;
    int CreateFromLeagueNORNDS = 0;

    // The program's fixed date and time patterns for SQL text and fixed texts.
    static constexpr const char* ourDateFormat = "M/d/yyyy";
    static constexpr const char* ourTimeFormat = "h:mm";

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setStatus(const QString& text);
    void hideStatus();

    SplashForm* m_splash = nullptr;
    std::unique_ptr<TDM> m_dm;
    QLabel* m_versionLabel = nullptr;
};

extern TMainForm* MainForm;

} // namespace pinvale
