#pragma once

#include "core/database/Domain.h"
#include "core/database/ReadingThread.h"
#include "core/database/TDM.h"
#include "output/board/BoardSession.h"
#include "output/board/BoardSettings.h"
#include "output/web/BoardSnapshot.h"
#include "output/web/BoardWebPages.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// The board's builder: lives on a thread of its own with a connection of its own, so that reading the database and
// building the board never holds the screen's thread, however slow the server or busy the machine.
namespace pinvale::web {

// What the tournament editor chose, as the screen's thread saw it last: the tournament open in the editor, else
// the place in the tournament list the editor last closed on (1 the newest), and the club's tie break and base pay.
struct EditorChoice
{
    std::optional<TournamentKey> open;
    int index = -1;
    int tiebreak = 0;
    int basepay = 0;
    friend bool operator==(const EditorChoice&, const EditorChoice&) = default;
};

class BoardBuilder : public QObject
{
    Q_OBJECT
public:
    using Publish = std::function<void(std::shared_ptr<const BoardSnapshot>)>;
    BoardBuilder(TDM::Login login, Publish publish, int markerMs);
    ~BoardBuilder() override;

    // Everything below runs on the builder's thread.

    // Opens the builder's connection, builds the first board and reads the marker on its own from then on.
    bool begin(QString* error = nullptr);
    // Stops reading and closes the connection.
    void end();

    void follow(const WebBoardChoices& choices, const board::BoardLook& look);
    void followEditor(const EditorChoice& choice);

    // Reads the change marker (and the settings) and, when one moved (or `force`), builds and publishes the board
    // again. False with the reason when the database could not be read; the last board published stays.
    bool refresh(bool force = false, QString* error = nullptr);

    // Any thread: the last board's number.
    quint64 version() const { return m_version.load(); }

private:
    bool openConnection(QString* error);
    bool chooseEditorTournament(QString* error);
    bool readSettings(bool& moved, QString* error);
    bool rebuild(QString* error);

    Publish m_publish;
    ReadOnlyConnection m_connection;
    TDM* m_dm = nullptr; // m_connection's, while usable
    std::unique_ptr<board::BoardSession> m_session;
    QTimer* m_poll = nullptr;

    std::optional<WebBoardChoices> m_choices;
    bool m_followsWindow = false;      // a board window set the choices
    EditorChoice m_editor;             // the editor's choice as last handed over
    std::optional<EditorChoice> m_editorShown; // the choice the board was last built for
    std::optional<board::BoardLook> m_windowLook; // the look a board window set
    std::optional<board::BoardSettings> m_stored; // the board's settings as the settings row last held them
    QString m_currency;
    QDateTime m_iniStamp; // pinvale.ini's change time when the currency was read
    bool m_iniRead = false;
    std::optional<QString> m_marker;
    std::atomic<quint64> m_version{0};
};

} // namespace pinvale::web
