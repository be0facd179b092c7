#include "output/web/BoardBuilder.h"

#include "core/database/ScoresChangeMarker.h"
#include "core/util/IniSettings.h"
#include "output/web/GolferTexts.h"

#include <QFileInfo>
#include <QLocale>

namespace pinvale::web {

BoardBuilder::BoardBuilder(TDM::Login login, Publish publish, int markerMs)
    : m_publish(std::move(publish)), m_connection(std::move(login), QStringLiteral("pinvale-board")),
      m_poll(new QTimer(this))
{
    m_poll->setInterval(markerMs);
    QObject::connect(m_poll, &QTimer::timeout, this, [this] { refresh(); });
}

BoardBuilder::~BoardBuilder()
{
    end();
}

bool BoardBuilder::openConnection(QString* error)
{
    if (m_dm && m_connection.usable())
        return true;
    m_session.reset();
    QString why;
    m_dm = m_connection.use(&why);
    if (!m_dm) {
        if (error)
            *error = QStringLiteral("The board's connection to the database could not be opened: ") + why;
        return false;
    }
    m_session = std::make_unique<board::BoardSession>(*m_dm);
    // A new session has chosen nothing yet: the tournament is chosen again on it.
    m_editorShown.reset();
    m_marker.reset();
    return true;
}

bool BoardBuilder::begin(QString* error)
{
    m_marker.reset();
    m_editorShown.reset();
    const bool built = refresh(true, error);
    m_poll->start();
    return built;
}

void BoardBuilder::end()
{
    m_poll->stop();
    m_session.reset();
    m_connection.close();
    m_dm = nullptr;
}

void BoardBuilder::follow(const WebBoardChoices& choices, const board::BoardLook& look)
{
    m_choices = choices;
    m_followsWindow = true;
    m_windowLook = look;
    m_marker.reset();
    if (m_poll->isActive())
        refresh(true);
}

void BoardBuilder::followEditor(const EditorChoice& choice)
{
    m_editor = choice;
}

bool BoardBuilder::chooseEditorTournament(QString* error)
{
    m_choices.reset();
    const auto items = board::BoardRepository(*m_dm).tournaments(error);
    if (!items)
        return false;
    const board::TournamentItem* item = nullptr;
    if (m_editor.open) {
        for (const board::TournamentItem& each : *items)
            if (each.key == *m_editor.open)
                item = &each;
    } else if (m_editor.index >= 1 && m_editor.index <= static_cast<int>(items->size())) {
        item = &(*items)[static_cast<std::size_t>(m_editor.index - 1)];
    }
    if (!item)
        return true; // nothing to show yet: the notice page
    board::ChoiceBoxes boxes;
    if (!m_session->choose(*item, false, boxes, board::PageChoices{}, error))
        return false;
    m_choices = defaultWebChoices(*item, boxes, m_editor.tiebreak, m_editor.basepay);
    return true;
}

bool BoardBuilder::readSettings(bool& moved, QString* error)
{
    // The board's look and pause as the settings page stores them: one row, read with the marker.
    const auto stored = board::readBoardSettings(*m_dm, error);
    if (!stored)
        return false;
    if (!m_stored || !(*m_stored == *stored)) {
        m_stored = *stored;
        moved = true;
    }
    // pinvale.ini is read again only when the file changed.
    const std::unique_ptr<QSettings> ini = openIniSettings();
    const QFileInfo file(ini->fileName());
    const QDateTime stamp = file.exists() ? file.lastModified() : QDateTime();
    if (!m_iniRead || stamp != m_iniStamp) {
        const QString currency = boardCurrency(*ini, QLocale::system());
        moved = moved || !m_iniRead || currency != m_currency;
        m_currency = currency;
        m_iniStamp = stamp;
        m_iniRead = true;
    }
    return true;
}

bool BoardBuilder::refresh(bool force, QString* error)
{
    if (!openConnection(error))
        return false;
    bool moved = force;
    if (!readSettings(moved, error))
        return false;
    // Until a board window sets the choices, the board shows the tournament the editor chose, as it chooses it.
    if (!m_followsWindow && (!m_editorShown || !(*m_editorShown == m_editor))) {
        if (!chooseEditorTournament(error))
            return false;
        m_editorShown = m_editor;
        m_marker.reset();
        moved = true;
    }
    std::optional<QString> marker;
    if (m_choices) {
        marker = changeMarker(*m_dm, m_choices->item.key, error);
        if (!marker)
            return false;
        moved = moved || marker != m_marker;
    }
    if (!moved && m_version.load() > 0)
        return true;
    // The marker is taken as seen only with the board built from it: a failed build is tried again at the next
    // reading, not left until something else moves.
    if (!rebuild(error))
        return false;
    m_marker = marker;
    return true;
}

bool BoardBuilder::rebuild(QString* error)
{
    WebBoardContent content;
    content.look = m_windowLook ? *m_windowLook : m_stored->look;
    if (m_choices) {
        const auto pages = cyclePages(*m_session, *m_choices, error);
        if (!pages)
            return false;
        const auto holes = holesPlayed(*m_dm, m_choices->item.key, error);
        if (!holes)
            return false;
        auto live = readLiveRound(*m_dm, m_choices->item.key, m_session->mainEvent(), error);
        if (!live)
            return false;
        auto games = gamePageFigures(*m_dm, *m_session, *m_choices, *live, error);
        if (!games)
            return false;
        const auto lastScore = lastScoreStored(*m_dm, m_choices->item.key, error);
        if (!lastScore)
            return false;
        content.pages = *pages;
        content.holes = *holes;
        content.eventName = m_session->eventName();
        content.holesPerRound = live->holesPerRound;
        content.live = std::move(*live);
        content.games = std::move(*games);
        content.lastScore = lastScoreText(*lastScore, QDate::currentDate());
    } else {
        content.pages.push_back(m_session->noticePage());
    }
    content.currency = m_currency;
    // The wall's time on each page follows the board's "Page Pause" as the settings page last stored it.
    content.pauseSeconds = board::clamped(*m_stored).pause;
    content.version = m_version.load() + 1;
    m_publish(BoardSnapshot::of(content.version, boardJson(content)));
    m_version.store(content.version);
    return true;
}

} // namespace pinvale::web

#include "moc_BoardBuilder.cpp"
