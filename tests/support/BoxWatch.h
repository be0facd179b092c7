#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

class QDialog;
class QWidget;

namespace pinvale::test {

// Thrown by a hand of UserActions.h at the test's own level (no event loop of a box or dialog running within it)
// once a box no test expected has shown: the step ends there, as a user stops at a box they did not look for.
class UnexpectedBox : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// While a watch lives, every message box and modal dialog the program shows is met the moment it shows, as a user
// meets it:
// - a message box a test expects (expectMessage, answerQuestion) is answered by a click on the button it names;
// - a dialog (any other modal window) is handed to `onDialog`, which fills it in and closes it as a user does;
// - a dialog the program shows without running it by exec() (shown by show(), waited for in a local event loop or
//   not at all) fails the test at once, naming it and how it was shown: the windows behind a dialog that is not
//   modal take the user's clicks, and a call that does not wait for the answer goes on without it;
// - any other box, a dialog `onDialog` leaves open and a box without the expected button fail the test at once,
//   naming its text or title. The keys a hand had yet to type go to it, as a user's typed blind would, and it is
//   closed with Escape; the hand acting at the test's own level then throws UnexpectedBox.
class BoxWatch : public QObject
{
public:
    BoxWatch();
    ~BoxWatch() override;
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

    // The watch in effect, if any.
    static BoxWatch* active();
    // The event loop level the test's own code runs at (that of the watch's creation): deeper, a box's or dialog's
    // own loop runs under it.
    int testLoopLevel() const { return m_testLoopLevel; }

    // The next message box whose text holds `text` is answered by a click on its button `button` (its caption
    // without the '&' marks); `met` is told the box's whole text. Returns the expectation's number (see withdraw).
    int expectMessage(const QString& text, const QString& button = QStringLiteral("OK"),
                       std::function<void(const QString& shown)> met = {});
    // The same for the next message box whatever its text.
    int expectAnyMessage(const QString& button, std::function<void(const QString& shown)> met = {});
    // The expectation forgotten; true when its box had not shown.
    bool withdraw(int expectation);
    // The expected boxes that have not shown, each as "text" (button), forgotten.
    QStringList takeUnmet();
    // What was met that no test expected since the last call, each as its failure named it; forgotten.
    QStringList takeUnexpected();
    // True while something no test expected has been met and no hand has thrown for it yet.
    bool unexpectedPending() const { return m_pendingThrow; }
    // How many unexpected boxes were met in the watch's life.
    int unexpectedCount() const { return m_count; }
    // The first unexpected box not yet thrown for, marked as thrown; empty when there is none.
    QString takePendingThrow();

    std::function<void(QDialog& dialog)> onDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expected
    {
        int number = 0;
        QString text;
        bool any = false; // any message box, whatever its text
        QString button;
        std::function<void(const QString&)> met;
    };

    void meet(QWidget* window);
    static void noteScreen(QWidget* showing);
    // True when a dialog shown after `dialog` is up.
    bool shownLater(const QWidget* dialog) const;
    void unexpected(QWidget* window, const QString& what);

    std::vector<Expected> m_expected;
    std::vector<QPointer<QWidget>> m_shownOrder; // the dialogs in the order they last showed
    QStringList m_unexpected;
    QString m_firstPending;
    bool m_pendingThrow = false;
    int m_count = 0;
    int m_numbered = 0;
    BoxWatch* m_previous = nullptr;
    int m_testLoopLevel = 0;
};

} // namespace pinvale::test
