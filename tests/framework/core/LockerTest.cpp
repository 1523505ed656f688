/*
 * Checks when a lock count reports to its handler, which adds + for a lock and - for an unlock to
 * one string, so that both order and number of calls show.
 */
#include "framework/core/Locker.h"

namespace Nivora {

namespace {

struct Handler : Object, ILockerHandler {
    void OnLocked(Locker&) override { calls += "+"; }
    void OnUnlocked(Locker&) override { calls += "-"; }
    std::string calls;
};

TEST(Locker, ReportsOnlyTheFirstLockAndTheLastUnlock) {
    auto handler = Make<Handler>();
    const auto locker = Make<Locker>(handler);
    const auto first = locker->HandledLock();
    const auto second = locker->HandledLock();
    first->Dispose();
    // Disposing the same handle twice must release one lock, or second's lock would be lost and a
    // minus logged here.
    first->Dispose();
    EXPECT_EQ(handler->calls, "+");
    second->Dispose();
    EXPECT_EQ(handler->calls, "+-");

    const auto late = locker->HandledLock();
    handler = nullptr;
    EXPECT_NO_THROW(late->Dispose());
}

TEST(Locker, AThresholdAndASpareUnlockEachTakeOneMoreLock) {
    const auto handler = Make<Handler>();
    const auto locker = Make<Locker>(handler, 1);
    // The count goes to -1, then 0 and 1, which does not exceed the threshold of 1; the third lock
    // makes it 2.
    locker->Unlock();
    locker->Lock();
    locker->Lock();
    EXPECT_FALSE(locker->IsLocked());
    locker->Lock();
    EXPECT_EQ(handler->calls, "+");
}

} // namespace

} // namespace Nivora
