#include "tests/support/BoxWatch.h"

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

// A modal window is met once it shows and its own event loop runs (the step that opened it waits in there, as the
// program does): the check is queued to that loop.
bool BoxWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal() && qobject_cast<QDialog*>(window)) {
            QPointer<QWidget> shown(window);
            QTimer::singleShot(0, this, [this, shown] {
                if (shown && shown->isVisible())
                    meet(shown);
            });
        }
    }
    return false;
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
