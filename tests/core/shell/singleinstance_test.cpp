/*
 * Tests the single-instance lock: the first copy claims a key, later copies fail to claim it and
 * call notifyRunning with their program path instead. Each gets back an Answer saying whether the
 * first copy answered, whether it raised its window, and its process id.
 */
#include "core/shell/SingleInstance.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace pinvale;

namespace {

QString uniqueKey()
{
    // A fresh UUID keeps each test's key apart from every other test's and every other run's lock.
    return QStringLiteral("PinvaleTest-") + QUuid::createUuid().toString(QUuid::Id128);
}

// A second start runs in its own thread, as it would in its own process, while the first keeps its event loop.
SingleInstance::Answer secondStart(const QString& key, const QString& path)
{
    std::atomic<bool> done{false};
    // claimed starts true so that the EXPECT_FALSE below fails if the thread never reaches its
    // claim.
    bool claimed = true;
    SingleInstance::Answer answer;
    std::thread second([&] {
        SingleInstance other(key);
        claimed = other.claim();
        answer = other.notifyRunning(path, 2000);
        done = true;
    });
    // The first copy's event loop keeps turning in 10 ms steps, up to about two seconds, so it can
    // take the second copy's request and answer it; done ends the wait early.
    for (int i = 0; i < 200 && !done; ++i)
        QTest::qWait(10);
    second.join();
    // One more short turn of the event loop after the join, before the caller reads its signal
    // count.
    QTest::qWait(20);
    EXPECT_FALSE(claimed);
    return answer;
}

TEST(SingleInstance, OnlyTheFirstStartClaims)
{
    const QString key = uniqueKey();
    SingleInstance first(key);
    ASSERT_TRUE(first.claim());
    SingleInstance second(key);
    EXPECT_FALSE(second.claim());
}

TEST(SingleInstance, SecondStartOfTheSameProgramRaisesTheFirst)
{
    const QString key = uniqueKey();
    SingleInstance first(key);
    ASSERT_TRUE(first.claim());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    const SingleInstance::Answer answer = secondStart(key, QCoreApplication::applicationFilePath());
    EXPECT_EQ(raised.count(), 1);
    EXPECT_TRUE(answer.answered);
    EXPECT_TRUE(answer.raised);
    // Both copies live in this one test process, so the id the first copy sends back is this
    // process's own.
    EXPECT_EQ(answer.process, QCoreApplication::applicationPid());
}

TEST(SingleInstance, CopyInstalledElsewhereEndsSilently)
{
    const QString key = uniqueKey();
    SingleInstance first(key);
    ASSERT_TRUE(first.claim());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    // A program path other than this program's own makes the first copy answer without raising its
    // window.
    const SingleInstance::Answer answer = secondStart(key, QStringLiteral("/opt/elsewhere/vorl"));
    EXPECT_EQ(raised.count(), 0);
    EXPECT_TRUE(answer.answered);
    EXPECT_FALSE(answer.raised);
}

TEST(SingleInstance, AFirstCopyThatDoesNotAnswerIsNamedFromItsLock)
{
    const QString key = uniqueKey();
    SingleInstance first(key);
    ASSERT_TRUE(first.claim());
    // Asked from this thread, the first copy's event loop cannot run: it holds the lock but gives no answer.
    SingleInstance second(key);
    ASSERT_FALSE(second.claim());
    // With no event loop turning, the 200 ms wait runs out, yet the process id still comes back
    // without the first copy's help.
    const SingleInstance::Answer answer = second.notifyRunning(QCoreApplication::applicationFilePath(), 200);
    EXPECT_FALSE(answer.answered);
    EXPECT_EQ(answer.process, QCoreApplication::applicationPid());
}

TEST(SingleInstance, TheSecondStartsLineSaysWhatHappened)
{
    const struct
    {
        SingleInstance::Answer answer;
        const char* text;
    } cases[] = {
        {{true, true, 4242}, "Pinvale is already running (process 4242); its window was brought to the front."},
        {{true, false, 4242}, "Pinvale is already running (process 4242) from another program file."},
        {{false, false, 4242}, "Pinvale is already running (process 4242) but does not answer"},
        {{false, false, 0}, "Pinvale is already running (process unknown) but does not answer"},
    };
    // startsWith lets each line carry more words after the checked text, and a failure prints the
    // whole line.
    for (const auto& c : cases)
        EXPECT_TRUE(SingleInstance::secondStartText(c.answer).startsWith(QLatin1String(c.text)))
            << SingleInstance::secondStartText(c.answer).toStdString();
}

TEST(SingleInstance, SecondStartWithNoListenerEndsSilently)
{
    SingleInstance lonely(uniqueKey());
    // With no copy holding the key, the call only has to return within its 100 ms; its answer is
    // not checked.
    lonely.notifyRunning(QCoreApplication::applicationFilePath(), 100);
    SUCCEED();
}

TEST(SingleInstance, ReleasedLockLetsTheNextStartClaim)
{
    const QString key = uniqueKey();
    {
        SingleInstance first(key);
        ASSERT_TRUE(first.claim());
    }
    SingleInstance next(key);
    EXPECT_TRUE(next.claim());
}

} // namespace
