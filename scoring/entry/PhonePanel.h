#pragma once

#include "core/database/ReadingThread.h"
#include "scoring/phones/PhoneDesk.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;

namespace pinvale {
class ScreenContext;
}

namespace pinvale::scoring {

class ScoreEntrySession;

// Score entry's "Scores from phones" for the round shown: the box that opens the round to the groups' phones and
// closes it, the count of groups reporting, the lock of the current player's group's card and the window of the
// phones' writes. It reads the round's phone state marker as often as the board reads its marker, so that what
// another computer did (the round opened or closed, a card locked, a phone's write) shows here at the next read,
// and follows the board's start and stop on this computer. While the round is open it reads the scores' change
// marker as the board does and, when it moved, has the session read the rows again. These reads are made on a
// thread of the panel's own with a connection of its own, as the board's are, so that the keys typed into the card
// are answered while a read waits on a slow or busy server. The decisions are the desk's (PhoneDesk) and the
// session's.
class PhonePanel : public QWidget
{
    Q_OBJECT
public:
    PhonePanel(ScreenContext& context, ScoreEntrySession& session, QWidget* parent);
    ~PhonePanel() override;

    const PhoneDesk& desk() const { return m_desk; }

    // The session read its rows again (another round, a post, a phone's write): the desk follows.
    void rowsRead();
    // The desk posted a card: the round's last card closes the round to phones.
    void cardPosted();
    // The current row changed: the lock follows its player's group.
    void rowShown();

signals:
    // The holes marked as a phone's may have changed: the grid paints again.
    void marksChanged();

private:
    void boxClicked(bool on);
    void lockClicked();
    void showWrites();
    void poll();
    // What the reads' thread read, for the round and at the state of the desk given.
    void received(const PhoneStateReading& reading, const TournamentKey& key, int round, quint64 generation);
    // Reads the desk again at the round's phone state as it is now.
    void refreshDesk();
    // The desk or its markers were set on the screen's thread: a reading under way is of before.
    void deskSet() { ++m_generation; }
    void showState();
    int currentPlayer() const;

    ScreenContext& m_context;
    ScoreEntrySession& m_session;
    PhoneDesk m_desk;
    std::optional<int> m_roundRead; // the round the desk last read
    std::optional<QString> m_marker;      // the scores' change marker the rows were read at
    std::optional<QString> m_phoneMarker; // the round's phone state the desk was read at
    QTimer m_poll;
    // The poll's reads: their thread's worker, owned by the thread.
    struct Reader;
    Reader* m_reader = nullptr;
    std::unique_ptr<WorkerThread> m_reads;
    bool m_reading = false;   // a reading is under way
    quint64 m_generation = 0; // moves whenever the screen's thread sets the desk
    QCheckBox* m_box = nullptr;
    QLabel* m_note = nullptr;
    QPushButton* m_lock = nullptr;
    QPushButton* m_writes = nullptr;
    QPointer<QDialog> m_writesWindow;
};

} // namespace pinvale::scoring
