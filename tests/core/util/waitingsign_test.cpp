// The waiting sign of the writes: shown once for a change however many writes it makes, and only for writes that
// may wait.
#include "core/util/WaitingSign.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace pinvale;

namespace {

TEST(WaitingSign, ShownOnceAroundTheOutermostScopeThatMayWaitAndOnlyWhileItsOwnerLives)
{
    std::vector<bool> shown;
    auto owner = std::make_unique<QObject>();
    RegisterWaitingSign(owner.get(), [&shown](bool waiting) { shown.push_back(waiting); });
    {
        const WaitingSignScope local(false);
        EXPECT_TRUE(shown.empty()) << "nothing to wait for";
    }
    {
        const WaitingSignScope change(true);
        {
            const WaitingSignScope write(true);
            const WaitingSignScope another(true);
        }
        EXPECT_EQ(shown, std::vector<bool>{true});
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    {
        const WaitingSignScope inner(false);
        const WaitingSignScope change(true);
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false})) << "a scope that may not wait hides nothing";

    owner.reset();
    {
        const WaitingSignScope change(true);
    }
    EXPECT_EQ(shown.size(), 4u) << "no sign once its window is gone";
    RegisterWaitingSign(nullptr, {});
}

} // namespace
