#pragma once

#include "output/board/BoardSession.h"
#include "output/board/BoardSettings.h"
#include "output/web/BoardHttpServer.h"
#include "output/web/BoardWebPages.h"
#include "output/web/PhoneScoring.h"
#include "output/web/WebServing.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace pinvale {
class ScreenContext;
class TDM;
struct SettingsFields;
}

// The leader board on the club's network. The screen's thread reads a cheap change marker twice a second and, only
// when it moved, builds the board again through the board's own session and publishes it as JSON; the web server's
// thread answers every phone from the latest board alone, so no request touches the database or the screen's
// thread and score entry goes on at its pace however many phones watch.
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

    // The tournament and choices the board window set; until it sets them, the tournament last chosen in the
    // tournament editor (followed as the editor chooses another) with the boxes choosing it sets.
    void follow(const WebBoardChoices& choices, const board::BoardLook& look);

    // Reads the change marker and, when it moved (or `force`), builds and publishes the board again. False with the
    // reason when the database could not be read; the last board published stays.
    bool refresh(bool force = false, QString* error = nullptr);
    quint64 version() const { return m_version; }
    std::shared_ptr<const BoardSnapshot> latest() const { return m_server.latest(); }

signals:
    void servingChanged();

private:
    bool chooseLastTournament(QString* error);
    bool rebuild(QString* error);

    TDM& m_dm;
    const SettingsFields& m_settings;
    board::BoardSession m_session;
    std::optional<WebBoardChoices> m_choices;
    bool m_followsWindow = false;       // a board window set the choices
    std::optional<int> m_editorChoice;  // the editor's tournament the choices were made for
    board::BoardLook m_look;
    bool m_lookRead = false;
    int m_pauseSeconds = 6;
    QString m_lastScore; // when the scores last moved
    std::optional<QString> m_marker;
    quint64 m_version = 0;
    QHostAddress m_bind;
    QTimer m_poll;
    // Before the server: its routes call the phones' service, which the server's end outlives.
    std::unique_ptr<PhoneScoring> m_phones;
    BoardWebServer m_server;
};

// The program's service for its whole run: serving from the start when pinvale.ini sets `web/port`; a port that
// cannot be used is told and the program goes on without it.
std::unique_ptr<BoardWebService> boardWebForProgram(ScreenContext& context);

} // namespace pinvale::web
