#pragma once

#include "output/board/BoardSettings.h"
#include "output/web/BoardBuilder.h"
#include "output/web/BoardHttpServer.h"
#include "output/web/BoardWebPages.h"
#include "output/web/PhoneScoring.h"
#include "output/web/WebServing.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace pinvale {
class ScreenContext;
class TDM;
struct SettingsFields;
}

// The leader board on the club's network. A thread of the board's own, with its own connection, reads a cheap change
// marker twice a second and, only when it moved, builds the board again through the board's own session and
// publishes it as JSON; the web server's threads answer every phone from the latest board alone. Neither touches
// the screen's thread, whose timer only hands over what the tournament editor chose, so score entry goes on at its
// pace however slow the database server and however many phones watch.
namespace pinvale::web {

// Half a second: the marker is one indexed read of the tournament's scores, and a post reaches the phones within
// this, the build and the page's own half-second poll.
inline constexpr int kChangeMarkerMs = 500;

class BoardWebService : public QObject
{
    Q_OBJECT
public:
    BoardWebService(TDM& dm, const SettingsFields& settings);
    ~BoardWebService() override;

    bool start(const WebServing& serving, QString* error = nullptr);
    void stop();
    bool running() const { return m_server.running(); }
    quint16 port() const { return m_server.port(); }
    // The web server's route table: routes beside the board's (the phones' score entry) are added here.
    HttpRoutes& routes() { return m_server.routes(); }
    // The address to open, while serving (empty otherwise).
    QString address() const;

    // The tournament and choices the board window set; until it sets them, the tournament chosen in the tournament
    // editor (followed as the editor chooses another) with the boxes choosing it sets.
    void follow(const WebBoardChoices& choices, const board::BoardLook& look);
    // The tournament open in the tournament editor, when one is chosen there; without it (or while it gives
    // nothing) the editor's last choice as the settings keep it.
    void watchEditor(std::function<std::optional<TournamentKey>()> openInEditor);

    // Hands over the editor's choice and waits while the board's thread reads the change marker and, when it moved
    // (or `force`), builds and publishes the board again. False with the reason when the database could not be
    // read; the last board published stays.
    bool refresh(bool force = false, QString* error = nullptr);
    quint64 version() const { return m_builder->version(); }
    std::shared_ptr<const BoardSnapshot> latest() const { return m_server.latest(); }

signals:
    void servingChanged();

private:
    // The editor's choice as the screen's thread holds it now, handed to the board's thread when it changed.
    void handOverEditorChoice();

    TDM& m_dm;
    const SettingsFields& m_settings;
    std::function<std::optional<TournamentKey>()> m_openInEditor;
    std::optional<EditorChoice> m_handedOver;
    QHostAddress m_bind;
    QTimer m_watch; // the editor's choice, read from memory only
    BoardBuilder* m_builder = nullptr; // lives on m_builderThread, which deletes it
    std::unique_ptr<WorkerThread> m_builderThread;
    // Before the server: its routes call the phones' service, which the server's end outlives.
    std::unique_ptr<PhoneScoring> m_phones;
    BoardWebServer m_server;
};

// The program's service for its whole run: serving from the start when pinvale.ini sets `web/port`; a port that
// cannot be used is told and the program goes on without it.
std::unique_ptr<BoardWebService> boardWebForProgram(ScreenContext& context);

} // namespace pinvale::web
