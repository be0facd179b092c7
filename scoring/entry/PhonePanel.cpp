#include "scoring/entry/PhonePanel.h"

#include "core/database/ScoresChangeMarker.h"
#include "core/shell/ScreenContext.h"
#include "core/util/ScreenBuilder.h"
#include "scoring/entry/ScoreEntrySession.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pinvale::scoring {

namespace {

// As often as the board on the club network reads the marker: a phone's hole shows at the desk within it.
constexpr int kMarkerMs = 500;

} // namespace

struct PhonePanel::Reader : QObject
{
    explicit Reader(TDM::Login login) : connection(std::move(login), QStringLiteral("pinvale-phonedesk")) {}
    ReadOnlyConnection connection;
};

PhonePanel::PhonePanel(ScreenContext& context, ScoreEntrySession& session, QWidget* parent)
    : QWidget(parent), m_context(context), m_session(session), m_desk(context.dm())
{
    setObjectName(QStringLiteral("PhonePanel"));
    m_box = makeCheckBox(this, QStringLiteral("PhonesBox"), QStringLiteral("Scores from phones"), {0, 0, 210, 22});
    m_note = makeLabel(this, QStringLiteral("PhonesNote"), {}, {0, 24, 210, 34});
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);
    m_lock = makeButton(this, QStringLiteral("PhoneLockBtn"), QStringLiteral("Lock card"), {0, 60, 102, 28});
    m_writes = makeButton(this, QStringLiteral("PhoneWritesBtn"), QStringLiteral("Phone writes"), {108, 60, 102, 28});
    // The keys of the card being typed stay where they go.
    for (QWidget* control : std::initializer_list<QWidget*>{m_box, m_lock, m_writes})
        control->setFocusPolicy(Qt::NoFocus);
    connect(m_box, &QCheckBox::clicked, this, &PhonePanel::boxClicked);
    connect(m_lock, &QPushButton::clicked, this, &PhonePanel::lockClicked);
    connect(m_writes, &QPushButton::clicked, this, &PhonePanel::showWrites);
    m_reader = new Reader(context.dm().login());
    m_reads = std::make_unique<WorkerThread>(QStringLiteral("phonedesk"), m_reader);
    m_poll.setInterval(kMarkerMs);
    connect(&m_poll, &QTimer::timeout, this, &PhonePanel::poll);
    m_poll.start();
    showState();
}

PhonePanel::~PhonePanel()
{
    m_poll.stop();
    // Waits for a reading under way: its answer, posted to this panel, goes with it.
    m_reads.reset();
}

int PhonePanel::currentPlayer() const
{
    const int row = m_session.currentRow();
    if (row < 0 || row >= int(m_session.facts().size()))
        return 0;
    return m_session.facts()[std::size_t(row)].playerId;
}

void PhonePanel::rowsRead()
{
    const int round = m_session.round();
    // A round no phone ever wrote to and closed to them is read again only when another round is shown: a post
    // costs nothing more. One a phone wrote to is, for the holes the desk may have typed over.
    if (m_roundRead != round || m_desk.isOpen() || m_desk.hasWrites()) {
        deskSet();
        // The rows just read hold every change up to now: the poll looks for those after.
        m_marker = changeMarker(m_context.dm(), m_session.state().key);
        refreshDesk();
    }
    showState();
    emit marksChanged();
}

void PhonePanel::refreshDesk()
{
    deskSet();
    const int round = m_session.round();
    const std::optional<QString> marker = phoneStateMarker(m_context.dm(), m_session.state().key, round);
    QString error;
    if (m_desk.refresh(m_session.state().key, round, &error)) {
        m_roundRead = round;
        m_phoneMarker = marker;
    } else if (m_roundRead != round) {
        m_roundRead.reset();
        m_phoneMarker.reset();
    }
}

void PhonePanel::cardPosted()
{
    if (!m_desk.isOpen())
        return;
    const int round = m_session.round();
    QString error;
    const std::optional<bool> closed = m_desk.closeWhenComplete(m_session.state().key, round, &error);
    if (!closed) {
        m_context.showError(
            QStringLiteral("Whether every card of round %1 is in could not be read: %2").arg(round).arg(error));
        return;
    }
    if (!*closed)
        return;
    deskSet();
    m_phoneMarker = phoneStateMarker(m_context.dm(), m_session.state().key, round);
    showState();
    emit marksChanged();
    m_context.inform(QStringLiteral("Every card of round %1 is posted: the round is closed to phones, and their "
                                    "links no longer open the cards.")
                         .arg(round));
}

void PhonePanel::rowShown()
{
    showState();
}

void PhonePanel::showState()
{
    const PhoneOffer offer = phoneOffer(m_context.clubNetworkAddress());
    const bool open = m_desk.isOpen();
    m_box->setChecked(open);
    // An open round can always be closed, even once the board left the network.
    m_box->setEnabled(offer.offered || open);
    m_note->setText(open ? m_desk.countText() : offer.note);
    const QString lock = open ? m_desk.lockCaption(currentPlayer()) : QString();
    m_lock->setText(lock.isEmpty() ? QStringLiteral("Lock card") : lock);
    m_lock->setEnabled(!lock.isEmpty());
    // The list is the chair's to read at any time: while phones write, and when a card is disputed after the close.
    m_writes->setEnabled(true);
}

void PhonePanel::boxClicked(bool on)
{
    QString error;
    if (!m_desk.setOpen(m_session.state().key, m_session.round(), on, &error))
        m_context.showError(QStringLiteral("Round %1 could not be %2 to phones: %3")
                                .arg(m_session.round())
                                .arg(on ? QStringLiteral("opened") : QStringLiteral("closed"), error));
    deskSet();
    m_roundRead = m_session.round();
    m_phoneMarker = phoneStateMarker(m_context.dm(), m_session.state().key, m_session.round());
    if (m_desk.isOpen())
        m_marker = changeMarker(m_context.dm(), m_session.state().key);
    showState();
    emit marksChanged();
}

void PhonePanel::lockClicked()
{
    const int player = currentPlayer();
    const PhoneGroup* group = m_desk.groupOf(player);
    const bool lock = !group || !group->locked;
    QString error;
    if (!m_desk.setLocked(m_session.state().key, m_session.round(), player, lock, &error))
        m_context.showError(QStringLiteral("The card could not be %1: %2")
                                .arg(lock ? QStringLiteral("locked") : QStringLiteral("unlocked"), error));
    deskSet();
    m_phoneMarker = phoneStateMarker(m_context.dm(), m_session.state().key, m_session.round());
    showState();
}

void PhonePanel::poll()
{
    // Not under a question: the rows the question is about stay as they are until it is answered.
    if (QApplication::activeModalWidget())
        return;
    // The board may have started or stopped on this computer since.
    showState();
    if (m_reading)
        return;
    m_reading = true;
    const TournamentKey key = m_session.state().key;
    const int round = m_session.round();
    const bool scores = m_desk.isOpen();
    m_reads->post([reader = m_reader, panel = this, key, round, scores, known = m_phoneMarker,
                   generation = m_generation] {
        PhoneStateReading reading;
        if (TDM* dm = reader->connection.use())
            reading = readPhoneState(*dm, key, round, scores, known);
        QMetaObject::invokeMethod(panel, [=] { panel->received(reading, key, round, generation); });
    });
}

void PhonePanel::received(const PhoneStateReading& reading, const TournamentKey& key, int round, quint64 generation)
{
    m_reading = false;
    // Read before the desk was set here, or for a round no longer shown: the next read follows.
    if (generation != m_generation || round != m_session.round() || !(key == m_session.state().key))
        return;
    if (QApplication::activeModalWidget())
        return;
    if (m_desk.isOpen() && reading.scores && reading.scores != m_marker) {
        m_session.rereadKeepingTyped(); // rowsRead() takes the markers the rows and the desk were read at
        m_marker = reading.scores;
        return;
    }
    if (reading.phones && reading.phones != m_phoneMarker && reading.view) {
        const bool wasOpen = m_desk.isOpen();
        m_desk.show(*reading.view);
        m_roundRead = round;
        m_phoneMarker = reading.phones;
        if (m_desk.isOpen() && !wasOpen)
            m_session.rereadKeepingTyped(); // opened elsewhere: the holes stored meanwhile come in, and are followed
        emit marksChanged();
    }
    showState();
}

void PhonePanel::showWrites()
{
    refreshDesk();
    showState();
    if (!m_writesWindow) {
        m_writesWindow = new QDialog(window());
        m_writesWindow->setObjectName(QStringLiteral("PhoneWritesWindow"));
        m_writesWindow->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(m_writesWindow);
        auto* table = new QTableWidget(m_writesWindow);
        table->setObjectName(QStringLiteral("PhoneWritesTable"));
        table->setColumnCount(5);
        table->setHorizontalHeaderLabels(
            {QStringLiteral("Time"), QStringLiteral("Address"), QStringLiteral("Player"), QStringLiteral("Hole"),
             QStringLiteral("Strokes")});
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        layout->addWidget(table);
        auto* close = new QPushButton(QStringLiteral("Close"), m_writesWindow);
        close->setObjectName(QStringLiteral("PhoneWritesClose"));
        connect(close, &QPushButton::clicked, m_writesWindow.data(), &QDialog::close);
        layout->addWidget(close);
        m_writesWindow->resize(520, 360);
    }
    m_writesWindow->setWindowTitle(QStringLiteral("Phone writes, round %1").arg(m_session.round()));
    auto* table = m_writesWindow->findChild<QTableWidget*>(QStringLiteral("PhoneWritesTable"));
    const std::vector<PhoneWriteLine> lines = m_desk.writeLines();
    table->setRowCount(int(lines.size()));
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const PhoneWriteLine& line = lines[r];
        const QStringList cells{line.time, line.address, line.player, QString::number(line.hole), line.change};
        for (int c = 0; c < cells.size(); ++c)
            table->setItem(int(r), c, new QTableWidgetItem(cells[c]));
    }
    table->resizeColumnsToContents();
    m_writesWindow->show();
    m_writesWindow->raise();
}

} // namespace pinvale::scoring
