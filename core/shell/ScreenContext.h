#pragma once

#include "core/database/Domain.h"
#include "core/database/SettingsRow.h"
#include "core/report/ReportServices.h"
#include "core/shell/AreaRegistry.h"
#include "core/shell/ColourTheme.h"
#include "core/shell/CurrentTournament.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace pinvale {

class TDM;

// Switches that last for one run of the program (none is stored).
struct RunSwitches
{
    bool EmailBCCList = true;          // blind copies of result e-mails go to the players
    bool EnableCourseAndFormat = false; // course and format may change after scores exist
    bool facility_confirmed = false;
    bool LBthreadStarted = false;       // the scrolling leader board is open
    bool LBInResults = false;           // ... and was opened from the results form
    bool ResultsReady = false;          // the results form has finished showing itself (false during its show)
    bool closing = false;
    bool SF_HiLi = false, SF_eags = false, SF_birds = false, SF_bogs = false, SF_dbogs = false, SF_pars = false,
         SF_Skins = false;

    // League hand-over to the tournament editor.
    bool CreateTournamentFromLeagueFrm = false;
    int CreateFromLeagueFrmIDX = NO_LEAGUE;
    int CreateFromLeagueFrmRND = 0;
    int CreateFromLeagueNORNDS = 0;

    // League set-up opened from the membership screen: set by that screen just before it creates league set-up,
    // which takes both (and clears them). When league set-up hands a round to the tournament editor it closes the
    // membership screen through closeMembership.
    bool LeaguesFromMembers = false;
    std::function<void()> closeMembership;

    // The member the handicap review opens on: set by the membership screen just before it creates the review,
    // which takes it (and clears it).
    std::optional<int> HandicapReviewMember;
};

// What every area screen, dialog and report run gets from the program: the data module, the settings fields, the
// run switches, the theme tones, the report environment and the questions and messages. The main window makes
// one and hands it to every screen it opens; a test makes one over a test database without a main window.
class ScreenContext
{
public:
    ScreenContext(TDM& dm, SettingsFields& settings, RunSwitches& switches);

    TDM& dm() const { return m_dm; }
    SettingsFields& settings() const { return m_settings; }
    RunSwitches& switches() const { return m_switches; }

    // The tones of the colour theme in use.
    ThemeTones tones() const;

    // The window questions and messages belong to (none in a test).
    QWidget* window() const { return m_window; }
    void setWindow(QWidget* window) { m_window = window; }

    // Questions and messages over the program's window, through the prompt seam. A message that carries the
    // lost-connection text is shown once per loss: every statement after it fails with the same text until the next
    // command reconnects, and each screen the user leaves meanwhile would otherwise say it again.
    bool askYesNo(const QString& text) const;
    void inform(const QString& text) const;
    void showError(const QString& text) const;
    // True when `text` carries the lost-connection text and this loss was told already; the first asking counts
    // as telling it.
    bool lossAlreadyTold(const QString& text) const;
    // A main-window command starts: a loss found from here on is news again.
    void commandStarting() const { m_lossTold = false; }
    // A command starts that works on the database (one of the main window, or one of a screen that opens other
    // screens): as commandStarting, and a connection found lost is opened again first. What became of it is told
    // through `tell` (inform when none is given); false when the connection could not be opened again and the
    // command cannot run.
    bool startCommand(const std::function<void(const QString&)>& tell = {}) const;

    // What a report run takes: the club or current sponsor, the PDF question and the remembered report folder
    // (the tournament's "Use Sponsor" comes from the caller); and the folder of the last PDF save taken back after
    // it, to be stored with the settings.
    report::ReportEnvironment reportEnvironment(bool useSponsor) const;
    void rememberReportFolder(const report::ReportEnvironment& used);

    // The switches that the main window shows: setting them lets it show the change.
    void setEmailBCCList(bool on);
    void setEnableCourseAndFormat(bool on);

    // The current tournament while the tournament editor is open, else none.
    CurrentTournament* currentTournament() const;
    void setCurrentTournament(CurrentTournament* tournament);

    // A screen changed the club's name or logo.
    void clubChanged() const;

    // The services the program runs for its whole run beside its screens (the board on the club's network), each
    // found by its class; a run without one (a test of a single screen) finds none. `stop` ends what the service
    // writes to the database: the program's end runs it before the data module closes and writes the day's backup.
    void addService(QObject* service, std::function<void()> stop = {})
    {
        m_services.emplace_back(service);
        if (stop)
            m_serviceStops.push_back(std::move(stop));
    }
    // Before the backup: nothing a service takes in (a phone's save) is written after it.
    void stopServices()
    {
        for (const std::function<void()>& stop : m_serviceStops)
            stop();
    }
    template <class Service>
    Service* service() const
    {
        for (const QPointer<QObject>& each : m_services)
            if (auto* found = qobject_cast<Service*>(each.data()))
                return found;
        return nullptr;
    }

    // The program's address on the club network while it serves the board there ("http://192.168.1.20:8080/"),
    // else empty; unset in a run without that service. Phones reach the round's scoring pages under it.
    std::function<QString()> clubAddress;
    QString clubNetworkAddress() const { return clubAddress ? clubAddress() : QString(); }

    // Set by the main window: how it shows a changed switch or club.
    std::function<void()> onSwitchesChanged;
    std::function<void()> onClubChanged;
    // Shows a screen that another screen opened as the main window shows its own area screens (unset without a
    // main window).
    std::function<void(QWidget*)> onHostScreen;
    // Runs the main window's command of an area as its own button does, checks and questions included (unset
    // without a main window).
    std::function<void(Area)> onOpenArea;
    // Hears of a window a screen opened beside the main window (a leader board): the main window closes it before
    // it closes itself, since a window left open would keep the program running (unset without a main window).
    std::function<void(QWidget*)> onWindowOpened;

private:
    TDM& m_dm;
    SettingsFields& m_settings;
    RunSwitches& m_switches;
    QWidget* m_window = nullptr;
    QPointer<CurrentTournament> m_tournament;
    std::vector<QPointer<QObject>> m_services;
    std::vector<std::function<void()>> m_serviceStops;
    mutable bool m_lossTold = false;
};

} // namespace pinvale
