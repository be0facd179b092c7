/*
 * Builds the context screens use from the data module, settings fields and run switches. Prompts
 * go to the prompt seam over the stored window, and report runs get an environment built from the
 * settings. Changed switches and club details are reported through the main window's hooks when
 * they are set. Messages pass through lossAlreadyTold, which works with startCommand so that the
 * lost-connection text shows once per loss.
 */
#include "core/shell/ScreenContext.h"

#include "core/database/ConnectionRecovery.h"
#include "core/database/TDM.h"
#include "core/shell/CurrentTournament.h"
#include "core/util/Prompt.h"

namespace pinvale {

ScreenContext::ScreenContext(TDM& dm, SettingsFields& settings, RunSwitches& switches)
    : m_dm(dm), m_settings(settings), m_switches(switches)
{
}

ThemeTones ScreenContext::tones() const
{
    return themeTones(m_settings.democount);
}

bool ScreenContext::askYesNo(const QString& text) const
{
    return pinvale::askYesNo(m_window, text);
}

bool ScreenContext::lossAlreadyTold(const QString& text) const
{
    // While the connection is up the flag is cleared, so the next loss is news again.
    if (!m_dm.connectionLost()) {
        m_lossTold = false;
        return false;
    }
    // A text without the lost-connection message neither counts as told nor changes the flag.
    // Example: two errors in a row that carry it; the first returns false and sets the flag, the
    // second returns true.
    if (!text.contains(m_dm.lostMessage()))
        return false;
    const bool told = m_lossTold;
    m_lossTold = true;
    return told;
}

bool ScreenContext::startCommand(const std::function<void(const QString&)>& tell) const
{
    // The flag is cleared before the reconnect attempt, so a loss that the attempt reports is told
    // even if one was told earlier.
    commandStarting();
    const CommandStart start = reconnectBeforeCommand(m_dm);
    if (!start.message.isEmpty())
        tell ? tell(start.message) : inform(start.message);
    return start.proceed;
}

void ScreenContext::inform(const QString& text) const
{
    if (!lossAlreadyTold(text))
        pinvale::inform(m_window, text);
}

void ScreenContext::showError(const QString& text) const
{
    if (!lossAlreadyTold(text))
        pinvale::showError(m_window, text);
}

report::ReportEnvironment ScreenContext::reportEnvironment(bool useSponsor) const
{
    report::ReportEnvironment environment;
    environment.dm = &m_dm;
    environment.sponsor = {useSponsor, m_settings.sponsor_id};
    environment.pdfVerbose = m_settings.pdf_verbose;
    environment.reportDir = m_settings.reportdir;
    environment.parent = m_window;
    return environment;
}

void ScreenContext::rememberReportFolder(const report::ReportEnvironment& used)
{
    // An empty folder leaves the stored one as it was.
    if (!used.reportDir.isEmpty())
        m_settings.reportdir = used.reportDir;
}

void ScreenContext::setEmailBCCList(bool on)
{
    m_switches.EmailBCCList = on;
    // The hook runs only when the main window set it; without one the switch changes without a
    // redraw.
    if (onSwitchesChanged)
        onSwitchesChanged();
}

void ScreenContext::setEnableCourseAndFormat(bool on)
{
    m_switches.EnableCourseAndFormat = on;
    if (onSwitchesChanged)
        onSwitchesChanged();
}

void ScreenContext::clubChanged() const
{
    if (onClubChanged)
        onClubChanged();
}

CurrentTournament* ScreenContext::currentTournament() const
{
    // The QPointer yields null once the tournament object is destroyed, so a closed editor leaves
    // no dangling pointer here.
    return m_tournament.data();
}

void ScreenContext::setCurrentTournament(CurrentTournament* tournament)
{
    m_tournament = tournament;
}

} // namespace pinvale
