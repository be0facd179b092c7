#include "tests/support/BoxWatch.h"

#include "tests/support/StepTimeLimit.h"
#include "tests/support/UserActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

namespace pinvale::test {
namespace {

BoxWatch* activeWatch = nullptr;

QString captionOf(QString text)
{
    return text.remove(u'&');
}

// A modal window as a failure names it: a message box by its text, a dialog by its class and title.
QString boxNamed(const QWidget* window)
{
    if (const auto* box = qobject_cast<const QMessageBox*>(window))
        return QStringLiteral("\"%1\"").arg(box->text());
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
}

// How a dialog that was not run by exec() came on the screen.
QString howShownWrongly(bool modal, bool ownLoop)
{
    if (!modal && ownLoop)
        return QStringLiteral("shown by show() and waited for in a local event loop: it is not modal, so the windows "
                              "behind it take clicks and keys meanwhile");
    if (!modal)
        return QStringLiteral("shown by show(), and the call that showed it went on without waiting for its answer");
    return QStringLiteral("shown modally by show() or open(), and the call that showed it went on without waiting "
                          "for its answer");
}

} // namespace

BoxWatch::BoxWatch() : m_previous(activeWatch), m_testLoopLevel(QThread::currentThread()->loopLevel())
{
    activeWatch = this;
    qApp->installEventFilter(this);
}

BoxWatch::~BoxWatch()
{
    qApp->removeEventFilter(this);
    activeWatch = m_previous;
}

BoxWatch* BoxWatch::active()
{
    return activeWatch;
}

int BoxWatch::expectMessage(const QString& text, const QString& button, std::function<void(const QString&)> met)
{
    m_expected.push_back({++m_numbered, text, false, button, std::move(met)});
    return m_numbered;
}

int BoxWatch::expectAnyMessage(const QString& button, std::function<void(const QString&)> met)
{
    m_expected.push_back({++m_numbered, QString(), true, button, std::move(met)});
    return m_numbered;
}

bool BoxWatch::withdraw(int expectation)
{
    return std::erase_if(m_expected, [&](const Expected& e) { return e.number == expectation; }) > 0;
}

QStringList BoxWatch::takeUnmet()
{
    QStringList unmet;
    for (const Expected& e : m_expected)
        unmet << QStringLiteral("\"%1\" (%2)").arg(e.any ? QStringLiteral("any message") : e.text, e.button);
    m_expected.clear();
    return unmet;
}

QStringList BoxWatch::takeUnexpected()
{
    m_pendingThrow = false;
    m_firstPending.clear();
    return std::exchange(m_unexpected, {});
}

QString BoxWatch::takePendingThrow()
{
    if (!m_pendingThrow)
        return {};
    m_pendingThrow = false;
    return std::exchange(m_firstPending, {});
}

// A dialog is met once it shows and the call that showed it has either started an event loop under it (the step
// that opened it waits in there, as the program does) or gone on: the check is queued behind the call. A dialog the
// test shows itself (no hand acting) is its own business.
bool BoxWatch::eventFilter(QObject* watched, QEvent* event)
{
    const bool shows = event->type() == QEvent::Show, hides = event->type() == QEvent::Hide;
    if ((!shows && !hides) || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !qobject_cast<QDialog*>(window))
        return false;
    if (shows) {
        std::erase_if(m_shownOrder, [&](const QPointer<QWidget>& w) { return !w || w == window; });
        m_shownOrder.emplace_back(window);
    }
    if (shows && (window->isModal() || handActing())) {
        const int shownAt = QThread::currentThread()->loopLevel();
        const bool byProgram = handActing();
        QPointer<QWidget> shown(window);
        QTimer::singleShot(0, this, [this, shown, shownAt, byProgram] {
            if (!shown || !shown->isVisible())
                return;
            // An event loop started under it since it showed, and no dialog shown after it is up: the loop is the
            // one its call waits in. A later dialog's loop tells that the call went on instead.
            const bool ownLoop = QThread::currentThread()->loopLevel() > shownAt && !shownLater(shown);
            if (!byProgram || (shown->isModal() && ownLoop)) {
                meet(shown);
                return;
            }
            unexpected(shown, QStringLiteral("the dialog %1 was %2: a dialog the program asks in runs modally, by "
                                             "exec(), until it is answered")
                                  .arg(boxNamed(shown), howShownWrongly(shown->isModal(), ownLoop)));
        });
    }
    noteScreen(shows ? window : nullptr);
    return false;
}

bool BoxWatch::shownLater(const QWidget* dialog) const
{
    const auto at = std::find(m_shownOrder.begin(), m_shownOrder.end(), dialog);
    return at != m_shownOrder.end()
           && std::any_of(std::next(at), m_shownOrder.end(), [](const QPointer<QWidget>& w) { return w && w->isVisible(); });
}

// The dialogs and boxes up, for the report of a step that runs out of time.
void BoxWatch::noteScreen(QWidget* showing)
{
    QStringList up;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(window) && (window->isVisible() || window == showing))
            up << QStringLiteral("%1 (%2)").arg(boxNamed(window),
                                                window->isModal() ? QStringLiteral("modal")
                                                                  : QStringLiteral("not modal: shown by show()"));
    StepTimeLimit::noteScreen(up.join(QStringLiteral("; ")).toStdString());
}

void BoxWatch::meet(QWidget* window)
{
    // The window system makes the box the active window a moment after it shows: the user's keys go there then.
    QElapsedTimer waited;
    waited.start();
    QPointer<QWidget> shown(window);
    while (shown && shown->isVisible() && QApplication::activeWindow() != window && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!shown || !shown->isVisible())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        const QString text = box->text();
        const auto expected = std::find_if(m_expected.begin(), m_expected.end(), [&](const Expected& e) {
            return e.any || text.contains(e.text);
        });
        if (expected == m_expected.end()) {
            unexpected(box, QStringLiteral("a message box no step expects: %1").arg(boxNamed(box)));
            return;
        }
        const Expected answer = *expected;
        m_expected.erase(expected);
        if (const QString problem = markupProblem(*box); !problem.isEmpty())
            ADD_FAILURE() << problem.toStdString();
        if (answer.met)
            answer.met(text);
        QStringList offered;
        for (QAbstractButton* button : box->buttons()) {
            offered << captionOf(button->text());
            if (captionOf(button->text()) == answer.button) {
                clickOn(button);
                return;
            }
        }
        unexpected(box, QStringLiteral("the box %1 has no button \"%2\"; it offers: %3")
                            .arg(boxNamed(box), answer.button, offered.join(QStringLiteral(" | "))));
        return;
    }
    const QString described = boxNamed(window);
    if (onDialog)
        onDialog(*static_cast<QDialog*>(window));
    settle();
    if (window->isVisible())
        unexpected(window, QStringLiteral("a dialog no step answers: %1").arg(described));
}

// The failure is told at once; the box then takes what the user still types, and Escape.
void BoxWatch::unexpected(QWidget* window, const QString& what)
{
    ADD_FAILURE() << what.toStdString();
    m_unexpected << what;
    ++m_count;
    if (!m_pendingThrow)
        m_firstPending = what;
    m_pendingThrow = true;
    QPointer<QWidget> box(window);
    typeKeysLeft();
    if (box && box->isVisible()) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box.data(), Qt::Key_Escape);
    }
    // A box that Escape does not close (no button takes it) is put away, so that the walk does not wait for ever.
    if (box && box->isVisible())
        static_cast<QDialog*>(box.data())->reject();
}

} // namespace pinvale::test
