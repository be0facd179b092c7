#include "output/web/BoardWebService.h"

#include "core/database/SettingsRow.h"
#include "core/database/TDM.h"
#include "core/shell/ScreenContext.h"
#include "core/util/IniSettings.h"

#include <QPointer>
#include <QSettings>

namespace pinvale::web {

BoardWebService::BoardWebService(TDM& dm, const SettingsFields& settings)
    : m_dm(dm), m_settings(settings), m_phones(std::make_unique<PhoneScoring>())
{
    // The phones' score entry answers on the same server; every key stays unknown until a round is opened.
    m_phones->addRoutes(m_server.routes());
    // Made here, then moved: the builder's timer and connection belong to the board's thread from then on.
    m_builder = new BoardBuilder(
        dm.login(), [this](std::shared_ptr<const BoardSnapshot> board) { m_server.publish(std::move(board)); },
        kChangeMarkerMs);
    m_builderThread = std::make_unique<WorkerThread>(QStringLiteral("board"), m_builder);
    m_watch.setInterval(kChangeMarkerMs);
    connect(&m_watch, &QTimer::timeout, this, [this] { handOverEditorChoice(); });
}

BoardWebService::~BoardWebService()
{
    stop();
    m_builderThread.reset();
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
    handOverEditorChoice();
    // The first board is built before start returns: a page opened at once finds it.
    m_builderThread->runAndWait([builder = m_builder] { builder->begin(); });
    m_watch.start();
    emit servingChanged();
    return true;
}

void BoardWebService::stop()
{
    if (!m_server.running())
        return;
    m_watch.stop();
    m_builderThread->runAndWait([builder = m_builder] { builder->end(); });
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
    m_builderThread->post([builder = m_builder, choices, look] { builder->follow(choices, look); });
}

void BoardWebService::watchEditor(std::function<std::optional<TournamentKey>()> openInEditor)
{
    m_openInEditor = std::move(openInEditor);
    handOverEditorChoice();
}

void BoardWebService::handOverEditorChoice()
{
    EditorChoice choice;
    if (m_openInEditor)
        choice.open = m_openInEditor();
    choice.index = m_settings.eventidx;
    choice.tiebreak = m_settings.tiebreak;
    choice.basepay = m_settings.basepay;
    if (m_handedOver && *m_handedOver == choice)
        return;
    m_handedOver = choice;
    m_builderThread->post([builder = m_builder, choice] { builder->followEditor(choice); });
}

bool BoardWebService::refresh(bool force, QString* error)
{
    if (!running())
        return true;
    handOverEditorChoice();
    bool built = false;
    QString why;
    m_builderThread->runAndWait([&, builder = m_builder] { built = builder->refresh(force, &why); });
    if (!built && error)
        *error = why;
    return built;
}

std::unique_ptr<BoardWebService> boardWebForProgram(ScreenContext& context)
{
    auto service = std::make_unique<BoardWebService>(context.dm(), context.settings());
    QString problem;
    const std::optional<WebServing> serving = webServingFromIni(*openIniSettings(), &problem);
    // The tournament open in the editor, as soon as it is chosen there: read from memory on the screen's thread.
    service->watchEditor([&context]() -> std::optional<TournamentKey> {
        const CurrentTournament* tournament = context.currentTournament();
        if (!tournament || tournament->fields().eventIndex < 1 || !tournament->fields().plyfld.isValid())
            return std::nullopt;
        return TournamentKey{tournament->fields().plyfld, tournament->fields().plyfldno};
    });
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
