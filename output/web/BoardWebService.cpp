#include "output/web/BoardWebService.h"

#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/shell/ScreenContext.h"
#include "core/util/IniSettings.h"
#include "core/util/TimeOfDay.h"
#include "output/web/GolferTexts.h"

#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTime>

namespace pinvale::web {

BoardWebService::BoardWebService(TDM& dm, const SettingsFields& settings)
    : m_dm(dm), m_settings(settings), m_session(dm), m_phones(std::make_unique<PhoneScoring>())
{
    // The phones' score entry answers on the same server; every key stays unknown until a round is opened.
    m_phones->addRoutes(m_server.routes());
    m_poll.setInterval(kChangeMarkerMs);
    connect(&m_poll, &QTimer::timeout, this, [this] { refresh(); });
}

BoardWebService::~BoardWebService()
{
    stop();
}

bool BoardWebService::start(const WebServing& serving, QString* error)
{
    stop();
    QString why;
    m_phones->useDatabase(m_dm.login());
    if (!m_server.start(serving.bind, serving.port, &why)) {
        m_phones->stopDatabase();
        if (error)
            *error = QStringLiteral("The leader board cannot be shown on the club network on port %1: %2")
                         .arg(serving.port)
                         .arg(why);
        return false;
    }
    m_bind = serving.bind;
    m_marker.reset();
    refresh(true);
    m_poll.start();
    emit servingChanged();
    return true;
}

void BoardWebService::stop()
{
    if (!m_server.running())
        return;
    m_poll.stop();
    // The phones first: a save queued is refused, the one under way is stored and answered, and nothing a phone
    // sends is written after this (the program's end writes its backup next). The server then sends the answers
    // still on their way and closes.
    m_phones->stopDatabase();
    m_server.stop();
    emit servingChanged();
}

QString BoardWebService::address() const
{
    return running() ? webAddress(m_bind, port()) : QString();
}

void BoardWebService::follow(const WebBoardChoices& choices, const board::BoardLook& look)
{
    m_choices = choices;
    m_followsWindow = true;
    m_look = look;
    m_lookRead = true;
    m_marker.reset();
    if (running())
        refresh(true);
}

bool BoardWebService::chooseLastTournament(QString* error)
{
    m_choices.reset();
    const auto items = board::BoardRepository(m_dm).tournaments(error);
    if (!items)
        return false;
    const int index = m_settings.eventidx - 1;
    if (index < 0 || index >= static_cast<int>(items->size()))
        return true; // nothing to show yet: the notice page
    board::ChoiceBoxes boxes;
    const board::TournamentItem& item = (*items)[static_cast<std::size_t>(index)];
    if (!m_session.choose(item, false, boxes, board::PageChoices{}, error))
        return false;
    m_choices = defaultWebChoices(item, boxes, m_settings.tiebreak, m_settings.basepay);
    return true;
}

bool BoardWebService::refresh(bool force, QString* error)
{
    if (!running())
        return true;
    if (!m_lookRead) {
        if (const auto stored = board::readBoardSettings(m_dm, error))
            m_look = stored->look;
        else
            return false;
        m_lookRead = true;
    }
    // Until a board window sets the choices, the board shows the tournament the editor last chose, whenever the
    // editor chooses it.
    if (!m_followsWindow && (!m_editorChoice || *m_editorChoice != m_settings.eventidx)) {
        if (!chooseLastTournament(error))
            return false;
        m_editorChoice = m_settings.eventidx;
        m_marker.reset();
        force = true;
    }
    std::optional<QString> marker;
    if (m_choices) {
        marker = changeMarker(m_dm, m_choices->item.key, error);
        if (!marker)
            return false;
        if (!force && marker == m_marker)
            return true;
        // A move seen after the first reading is a card posted (or corrected) just now.
        if (m_marker && marker != m_marker)
            m_lastScore = timeOfDayText(QTime::currentTime());
    } else if (!force && m_version > 0) {
        return true;
    }
    // The marker is taken as seen only with the board built from it: a failed build is tried again at the next
    // reading, not left until something else moves.
    if (!rebuild(error))
        return false;
    m_marker = marker;
    return true;
}

bool BoardWebService::rebuild(QString* error)
{
    WebBoardContent content;
    content.look = m_look;
    if (m_choices) {
        const auto pages = cyclePages(m_session, *m_choices, error);
        if (!pages)
            return false;
        const auto holes = holesPlayed(m_dm, m_choices->item.key, error);
        if (!holes)
            return false;
        auto live = readLiveRound(m_dm, m_choices->item.key, m_session.mainEvent(), error);
        if (!live)
            return false;
        auto games = gamePageFigures(m_dm, m_session, *m_choices, *live, error);
        if (!games)
            return false;
        content.pages = *pages;
        content.holes = *holes;
        content.eventName = m_session.eventName();
        content.holesPerRound = live->holesPerRound;
        content.live = std::move(*live);
        content.games = std::move(*games);
    } else {
        content.pages.push_back(m_session.noticePage());
    }
    content.currency = boardCurrency(*openIniSettings(), QLocale::system());
    content.lastScore = m_lastScore;
    // The wall's time on each page follows the board's "Page Pause" as the settings page last stored it.
    if (const auto stored = board::readBoardSettings(m_dm))
        m_pauseSeconds = board::clamped(*stored).pause;
    content.pauseSeconds = m_pauseSeconds;
    content.version = ++m_version;
    m_server.publish(BoardSnapshot::of(content.version, boardJson(content)));
    return true;
}

std::unique_ptr<BoardWebService> boardWebForProgram(ScreenContext& context)
{
    auto service = std::make_unique<BoardWebService>(context.dm(), context.settings());
    QString problem;
    const std::optional<WebServing> serving = webServingFromIni(*openIniSettings(), &problem);
    if (serving)
        service->start(*serving, &problem);
    context.clubAddress = [running = QPointer<BoardWebService>(service.get())] {
        return running ? running->address() : QString();
    };
    // Told once the main window runs, over it.
    if (!problem.isEmpty())
        QTimer::singleShot(0, service.get(), [&context, problem] { context.showError(problem); });
    return service;
}

} // namespace pinvale::web

#include "moc_BoardWebService.cpp"
