#pragma once

#include "core/database/DatabaseStartup.h"
#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/report/ReportServices.h"
#include "core/shell/AreaRegistry.h"
#include "core/shell/ScreenContext.h"
#include "core/util/TimeOfDay.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace pinvale {

class PictureLabel;
class SplashForm;

// The main window: the program's home screen and the owner of the state every screen reads and writes through
// the screen context. Its settings fields mirror the REGISTRY row; runStartup() is the start-up sequence, and the
// start tasks run when the window is first shown. Area screens open as children over its client area.
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMainForm(SplashForm* splash = nullptr, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The start-up sequence. False when no login succeeded (the message was shown) or the start stopped on request:
    // the program must end.
    bool runStartup(const LoginConfig& config = loginConfigFromIni());
    // After a false runStartup: it stopped on request (a termination signal between its steps) rather than failed.
    bool startStoppedOnRequest() const { return m_startStopped; }
    // Asked between the steps of the start-up: true stops it as soon as it can stop cleanly.
    std::function<bool()> stopRequested;
    // A complete new database a first start copies instead of creating every object (none: created).
    QString templateDatabase;

    // What an end that cannot wait any longer keeps: the settings row, the last commit and the backup copy that
    // follows the disconnection.
    void writeWhatItCan();
    // Closes the data module once the window is gone, which writes the day's backup copy; false when that copy
    // could not be written or the close could not store the settings and the last changes (the run then ends with a
    // failure, its messages having said why).
    bool closeDataModule();

    // The start tasks of the first show: report folders, the ten leagues, auto-delete of old tournaments, the
    // score triggers and the current sponsor. Every task runs; those that failed are told in one message.
    bool runStartTasks(const QDateTime& now = QDateTime::currentDateTime());

    TDM& dm() { return *m_dm; }
    // What the screens opened from this window work through.
    ScreenContext& context() { return m_context; }

    // The settings row's fields and the switches of this run.
    SettingsFields settings;
    RunSwitches switches;
    // The fields as last read or saved: a save writes only what this machine changed since.
    SettingsFields settingsAsRead;

    // A second start of the same program asked for this window.
    void User();

    // The facility gate: true when the club has a name (asking for it as long as the user wants to).
    // What every command does first: a lost connection is opened again once, and said whether it could.
    bool startCommand();
    bool check_facility();

    // Area commands (each large button and its twin in the top bar run the same one).
    void But1Click();     // Tournaments
    void But2Click();     // Membership
    void But10Click();    // Leagues
    void But3Click();     // Courses
    void But4Click();     // Maintenance
    void Button8Click();  // Leader Board
    void HelpBClick();    // Information
    void But5Click();     // About
    void ExitBtnClick();

    // The two run switches behind the title labels, and the repair and upgrade commands behind the small labels.
    void Label1DblClick();
    void Label2DblClick();
    void Label4Click();
    void Label5Click();
    // The switches as other screens set them (the label shows the state).
    void setEmailBCCList(bool on);
    void setEnableCourseAndFormat(bool on);

    // Sets the colour theme: tones, panels and the combo (without running its handler).
    void selectColourTheme(int index);

    // Opens a screen over the client area; it is released when it closes.
    void hostAreaScreen(QWidget* screen);
    QRect areaGeometry() const;
    // The screens open (not yet closed) over the client area.
    QList<QWidget*> areaScreens() const;

    // Shows the club's name lines and logo again (after they changed).
    void refreshClub();

    // Where messages go (a message box unless a test catches them).
    std::function<void(const QString&)> showMessage;
    // The "Database Login" dialog after a refused login, and the question after a failure no login mends.
    LoginDialogFn loginDialog;
    RetryLoginFn retryLogin;

    // Files of the run.
    QString dbfile, afterdb, beforedb;
    bool databaseIsGood = false;
    QString version;
    int updateDDBprogress = 0;

    // The program's fixed date pattern for SQL text and fixed texts, and its time of day (a 12-hour clock without
    // AM/PM, which no Qt pattern gives).
    static constexpr const char* ourDateFormat = "M/d/yyyy";
    static constexpr QString (*ourTimeFormat)(const QTime&) = &timeOfDayText;

    // The client area the controls are laid out for.
    static QSize designSize() { return {1022, 680}; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    // A long command's progress line in the busy bar; an empty text ends it.
    void showProgress(const QString& text, int done, int total);
    QPushButton* makeLargeButton(const QString& name, const QString& text, int y);
    void wireArea(QPushButton* large, QPushButton* top, void (TMainForm::*handler)());
    void updateAreaButtons();
    void openArea(Area area);
    // The command of an area's button, for screens that hand over to another area.
    void runAreaCommand(Area area);
    void setLabelOpaque(QLabel* label, bool opaque);
    void ColorComboChange(int index);
    // An area's command: the facility gate, then what the area's rows decide.
    void runGatedArea(Area area);
    void setStatus(const QString& text);
    void hideStatus();
    // Where the start-up's messages and dialogs go: above the splash while it shows.
    QWidget* messageParent();
    void runStartTasksOnce();

    void showSwitches();
    // The close's work on the database, its messages told; a close that could not store it is remembered.
    void runCloseTasks();

    SplashForm* m_splash = nullptr;
    std::unique_ptr<TDM> m_dm;
    ScreenContext m_context;
    bool m_connected = false;      // the start-up sequence has logged in and finished
    bool m_startStopped = false;   // the start-up sequence stopped on request
    bool m_backupFailed = false;   // the day's backup copy at close could not be written
    bool m_closeNotStored = false; // the close could not store the settings or the last changes
    bool m_startTasksDone = false; // the start tasks of the first show have run
    // The windows opened beside this one (leader boards, from its own button or from Results): closed before it.
    QList<QPointer<QWidget>> m_ownWindows;

    QWidget* m_backdrop = nullptr;
    QFrame* m_leftPanel = nullptr;
    QFrame* m_rightPanel = nullptr;
    QLabel* m_clubName1 = nullptr;
    QLabel* m_clubName2 = nullptr;
    PictureLabel* m_clubLogo = nullptr;
    QLabel* m_versionLabel = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label3 = nullptr;
    QLabel* m_label4 = nullptr;
    QComboBox* m_colorCombo = nullptr;
    QProgressBar* m_progressBar = nullptr;
    struct AreaButtons
    {
        Area area;
        QPushButton* large;
        QPushButton* top;
    };
    std::vector<AreaButtons> m_areaButtons;
    QPushButton* m_button8 = nullptr;
};

} // namespace pinvale
