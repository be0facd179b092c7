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
    return QStringLiteral("PinvaleTest-") + QUuid::createUuid().toString(QUuid::Id128);
}

// A second start runs in its own thread, as it would in its own process, while the first keeps its event loop.
void secondStart(const QString& key, const QString& path)
{
    std::atomic<bool> done{false};
    bool claimed = true;
    std::thread second([&] {
        SingleInstance other(key);
        claimed = other.claim();
        other.notifyRunning(path, 2000);
        done = true;
    });
    for (int i = 0; i < 200 && !done; ++i)
        QTest::qWait(10);
    second.join();
    QTest::qWait(20);
    EXPECT_FALSE(claimed);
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
    secondStart(key, QCoreApplication::applicationFilePath());
    EXPECT_EQ(raised.count(), 1);
}

TEST(SingleInstance, CopyInstalledElsewhereEndsSilently)
{
    const QString key = uniqueKey();
    SingleInstance first(key);
    ASSERT_TRUE(first.claim());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    secondStart(key, QStringLiteral("/opt/elsewhere/vorl"));
    EXPECT_EQ(raised.count(), 0);
}

TEST(SingleInstance, SecondStartWithNoListenerEndsSilently)
{
    SingleInstance lonely(uniqueKey());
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
